#pragma once
// The game's one random source, with the rounding helpers its draws are written in.

#include <QtGlobal>
#include <vector>

// Uniform in [0, 1). Scripted draws, when queued, come first.
double randomFraction();
// Reseeds the generator from the clock; scripted draws stay queued.
void reseedRandom();
// Nearest integer, halves to the even neighbour.
int roundHalfToEven(double x);
// Largest integer not above x.
int floorToInt(double x);

// Test seam: the next draws of randomFraction() return these values, in order.
void queueRandomDraws(const std::vector<double>& draws);
// Drops any queued draws.
void clearRandomDraws();
// Screenshot seam: reseeds now from seed, and every later reseedRandom from the numbers after it
// instead of the clock, so a run that draws the same way repeats exactly.
void fixRandomSeeds(quint64 seed);

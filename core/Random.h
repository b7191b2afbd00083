#pragma once
// The game's one random source, with the rounding helpers its draws are written in.

#include <QtGlobal>
#include <vector>

// Uniform in [0, 1). Scripted draws, when queued, come first.
double Rnd();
// Reseeds the generator from the clock; scripted draws stay queued.
void Randomize();
// Nearest integer, halves to the even neighbour.
int Round(double x);
// Largest integer not above x.
int Int(double x);

// Test seam: the next draws of Rnd() return these values, in order.
void rndScript(const std::vector<double>& draws);
// Drops any queued draws.
void rndClearScript();
// Screenshot seam: reseeds now from seed, and every later Randomize from the numbers after it
// instead of the clock, so a run that draws the same way repeats exactly.
void rndFixSeeds(quint64 seed);

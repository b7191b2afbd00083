#include "core/Random.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <chrono>
#include <cmath>
#include <deque>
#include <limits>

namespace {
// A small, fast generator (xoshiro256**), so that reseeding, which the game does before every
// random file pick, costs next to nothing.
class Generator {
public:
    explicit Generator(quint64 seed) { reseed(seed); }
    void reseed(quint64 seed)
    {
        // SplitMix64 spreads one number over the whole state.
        for (quint64& word : m_state) {
            seed += 0x9e3779b97f4a7c15ULL;
            quint64 z = seed;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
            word = z ^ (z >> 31);
        }
    }
    double generateDouble() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

private:
    static quint64 rotl(quint64 x, int k) { return (x << k) | (x >> (64 - k)); }
    quint64 next()
    {
        const quint64 result = rotl(m_state[1] * 5, 7) * 9;
        const quint64 t = m_state[1] << 17;
        m_state[2] ^= m_state[0];
        m_state[3] ^= m_state[1];
        m_state[1] ^= m_state[2];
        m_state[0] ^= m_state[3];
        m_state[2] ^= t;
        m_state[3] = rotl(m_state[3], 45);
        return result;
    }
    quint64 m_state[4];
};

// The clock in nanoseconds, mixed with a number the system drew once for this process, so that two
// runs started in the same instant still differ.
quint64 clockSeed()
{
    static const quint64 processSalt = QRandomGenerator::system()->generate64();
    static quint64 reseeds = 0;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<quint64>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count())
           ^ (static_cast<quint64>(QDateTime::currentMSecsSinceEpoch()) << 20) ^ processSalt
           ^ (++reseeds * 0xd1b54a32d192ed03ULL);
}

// Set by fixRandomSeeds: the seeds every later reseed takes, in turn, instead of the clock.
bool g_fixedSeeds = false;
quint64 g_nextSeed = 0;

quint64 nextSeed()
{
    return g_fixedSeeds ? g_nextSeed++ : clockSeed();
}

Generator& generator()
{
    static Generator gen(clockSeed());
    return gen;
}

std::deque<double>& script()
{
    static std::deque<double> queued;
    return queued;
}

int saturate(double x)
{
    if (std::isnan(x))
        return 0;
    if (x >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (x <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(x);
}
} // namespace

double randomFraction()
{
    if (!script().empty()) {
        const double next = script().front();
        script().pop_front();
        return next;
    }
    return generator().generateDouble();
}

void reseedRandom()
{
    generator().reseed(nextSeed());
}

int roundHalfToEven(double x)
{
    return saturate(std::nearbyint(x)); // the default rounding mode sends halves to even
}

int floorToInt(double x)
{
    return saturate(std::floor(x));
}

void queueRandomDraws(const std::vector<double>& draws)
{
    script().insert(script().end(), draws.begin(), draws.end());
}

void clearRandomDraws()
{
    script().clear();
}

void fixRandomSeeds(quint64 seed)
{
    g_fixedSeeds = true;
    g_nextSeed = seed;
    generator().reseed(g_nextSeed++);
}

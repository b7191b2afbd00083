#include "core/Random.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <cmath>
#include <deque>
#include <limits>

namespace {
QRandomGenerator& generator()
{
    static QRandomGenerator gen(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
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

double Rnd()
{
    if (!script().empty()) {
        const double next = script().front();
        script().pop_front();
        return next;
    }
    return generator().generateDouble();
}

void Randomize()
{
    generator().seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch())
                     ^ static_cast<quint32>(QRandomGenerator::system()->generate()));
}

int Round(double x)
{
    return saturate(std::nearbyint(x));   // the default rounding mode sends halves to even
}

int Int(double x)
{
    return saturate(std::floor(x));
}

void rndScript(const std::vector<double>& draws)
{
    script().insert(script().end(), draws.begin(), draws.end());
}

void rndClearScript()
{
    script().clear();
}

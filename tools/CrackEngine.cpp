#include "tools/CrackEngine.h"

#include "core/Durations.h"
#include "core/Random.h"

namespace CrackEngine {

namespace {
// The most ticks a crack can take: every slot run through the whole alphabet.
constexpr int MostTicks = Slots * Letters;
} // namespace

std::optional<int> tickIntervalMs(qint32 cpuspeed)
{
    if (cpuspeed <= 0)
        return std::nullopt;
    return qMax(1, roundHalfToEven(10.0 / cpuspeed * 3000));
}

void Engine::clearSlots()
{
    m_letters.fill(QLatin1Char('?'));
    m_matched.fill(false);
}

void Engine::start(const QString& password)
{
    clearSlots();
    m_password = password.trimmed().toLower();
    m_complete = false;
    slotPosition = 1;
    letterNumber = 1;
}

Tick Engine::tick()
{
    Tick tick;
    // Past the eighth slot, or once the crack is complete, nothing changes any more.
    if (slotPosition < 1 || slotPosition > Slots || m_complete) {
        ++letterNumber;
        return tick;
    }
    const QChar shown(u'A' + letterNumber - 1);
    ++letterNumber;
    tick.slot = slotPosition;
    m_letters[slotPosition] = shown;
    const QChar wanted = slotPosition <= m_password.size() ? m_password.at(slotPosition - 1) : QChar();
    if (shown.toLower() == wanted) {
        m_matched[slotPosition] = true;
        tick.matched = true;
        if (slotPosition == Slots) {
            m_complete = true;
            tick.complete = true;
            return tick;
        }
        ++slotPosition;
        letterNumber = 1;
        return tick;
    }
    // The slot has shown "Z" without a match: it stays unmatched and the next one begins.
    if (letterNumber == Letters + 1) {
        ++slotPosition;
        letterNumber = 1;
    }
    return tick;
}

QString Engine::foundPassword() const
{
    QString found;
    for (int slot = 1; slot <= Slots; ++slot)
        found += m_letters[slot].toLower();
    return found;
}

std::optional<int> ticksToCrack(const QString& password)
{
    Engine engine;
    engine.start(password);
    for (int ticks = 1; ticks <= MostTicks; ++ticks) {
        if (engine.tick().complete)
            return ticks;
    }
    return std::nullopt;
}

std::optional<qint64> designedCrackMs(const QString& password, qint32 cpuspeed)
{
    const std::optional<int> ticks = ticksToCrack(password);
    const std::optional<int> interval = tickIntervalMs(cpuspeed);
    if (!ticks || !interval)
        return std::nullopt;
    return Durations::CrackFirstTickMs + qint64(*ticks - 1) * *interval;
}

} // namespace CrackEngine

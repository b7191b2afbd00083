#include "core/PaceTimer.h"

#include <QElapsedTimer>
#include <limits>

namespace {

constexpr qint64 NsPerMs = 1000000;

qint64 monotonicNow()
{
    static QElapsedTimer since = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return since.nsecsElapsed();
}

} // namespace

PaceTimer::PaceTimer(QObject* parent)
    : QObject(parent),
      m_clock(monotonicNow)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &PaceTimer::fire);
}

void PaceTimer::setInterval(int ms)
{
    m_intervalMs = qMax(0, ms);
}

void PaceTimer::start(int ms)
{
    setInterval(ms);
    start();
}

void PaceTimer::start()
{
    ++m_starts;
    m_active = true;
    m_deadline = m_clock() + qint64(m_intervalMs) * NsPerMs;
    arm();
}

void PaceTimer::stop()
{
    ++m_starts;
    m_active = false;
    m_timer.stop();
}

void PaceTimer::setClock(Clock clock)
{
    m_clock = clock ? std::move(clock) : Clock(monotonicNow);
}

void PaceTimer::fire()
{
    if (!m_active)
        return;
    const quint64 started = m_starts;
    emit timeout();
    // A handler that stopped or restarted the timer has made its own schedule.
    if (m_active && started == m_starts)
        scheduleNext();
}

void PaceTimer::scheduleNext()
{
    const qint64 interval = qint64(m_intervalMs) * NsPerMs;
    const qint64 now = m_clock();
    m_deadline += interval;
    // This tick came more than one interval late: it was the one taken, and the pace starts again
    // from now instead of firing the ticks it missed one after another.
    if (m_deadline < now)
        m_deadline = now + interval;
    arm();
}

void PaceTimer::arm()
{
    const qint64 left = m_deadline - m_clock();
    // Whole milliseconds, rounded up so a tick never comes before its deadline.
    const qint64 ms = left <= 0 ? 0 : (left + NsPerMs - 1) / NsPerMs;
    m_timer.start(int(qMin<qint64>(ms, std::numeric_limits<int>::max())));
}

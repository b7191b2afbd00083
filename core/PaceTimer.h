#pragma once
// A repeating timer for the timers whose pace is gameplay (the cracker, the trace, the game clock):
// each tick is scheduled against the deadline it should have had, the last deadline plus the
// interval as it stands after the tick, so neither a handler's own time nor the event loop's
// lateness adds up over a crack or a trace. A tick that falls more than one interval behind (the
// machine stalled) is taken once and the schedule starts again from then: no burst of ticks.
// The interface follows QTimer's, so a window keeps `clockTimer.start()`, `setInterval`, `stop`.

#include <QObject>
#include <QTimer>
#include <functional>

class PaceTimer : public QObject {
    Q_OBJECT
public:
    // Nanoseconds on a monotonic clock.
    using Clock = std::function<qint64()>;

    explicit PaceTimer(QObject* parent = nullptr);

    // The interval of the ticks that follow. A running timer keeps its last deadline: the next
    // tick falls one new interval after it, as when a tick handler sets the pace of the next.
    void setInterval(int ms);
    int interval() const { return m_intervalMs; }
    // (Re)starts the schedule: the first tick one interval from now.
    void start();
    void start(int ms);
    void stop();
    bool isActive() const { return m_active; }

    // The tick as the timer takes it: timeout(), then the next deadline. Tests call it directly.
    void fire();
    // Test seams: the clock the schedule reads, and the deadline of the next tick on it.
    void setClock(Clock clock);
    qint64 nextDeadline() const { return m_deadline; }

signals:
    void timeout();

private:
    void scheduleNext();
    void arm();

    QTimer m_timer;
    Clock m_clock;
    qint64 m_deadline = 0;
    int m_intervalMs = 0;
    bool m_active = false;
    quint64 m_starts = 0; // counts starts and stops, so a handler that restarts keeps its schedule
};

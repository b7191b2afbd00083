#include "core/PaceTimer.h"

#include <QAbstractEventDispatcher>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr qint64 Ms = 1000000;

// A pace timer on a clock the test moves by hand; each tick records the clock's time.
struct ScriptedPace {
    PaceTimer timer;
    qint64 now = 0;
    QList<qint64> ticks;
    std::function<void()> onTick;

    ScriptedPace()
    {
        timer.setClock([this] { return now; });
        QObject::connect(&timer, &PaceTimer::timeout, [this] {
            ticks.append(now / Ms);
            if (onTick)
                onTick();
        });
    }
    // The event loop's delivery of the next tick, late by this much.
    void deliver(qint64 lateMs = 0)
    {
        now = timer.nextDeadline() + lateMs * Ms;
        timer.fire();
    }
};

// An event loop that runs nothing and notes the interval each timer is armed with.
class ArmRecorder : public QAbstractEventDispatcher {
public:
    explicit ArmRecorder(QList<qint64>& armed)
        : m_armed(armed)
    { }
    bool processEvents(QEventLoop::ProcessEventsFlags) override { return false; }
    void registerSocketNotifier(QSocketNotifier*) override { }
    void unregisterSocketNotifier(QSocketNotifier*) override { }
    void registerTimer(int, qint64 interval, Qt::TimerType, QObject*) override { m_armed.append(interval); }
    bool unregisterTimer(int) override { return true; }
    bool unregisterTimers(QObject*) override { return true; }
    QList<TimerInfo> registeredTimers(QObject*) const override { return {}; }
    int remainingTime(int) override { return -1; }
    void wakeUp() override { }
    void interrupt() override { }

private:
    QList<qint64>& m_armed;
};

// Runs `steps` on a thread of its own whose event loop only notes the timers armed on it: what the
// pace timer asks of the event loop, with no real time waited.
QList<qint64> armedWhile(const std::function<void()>& steps)
{
    QList<qint64> armed;
    const std::unique_ptr<QThread> thread(QThread::create(steps));
    thread->setEventDispatcher(new ArmRecorder(armed)); // the thread deletes it when it ends
    thread->start();
    thread->wait();
    return armed;
}

// A clock that gives these readings one after the other, then the last one again.
PaceTimer::Clock readings(QList<qint64> times)
{
    return [times]() mutable { return times.size() > 1 ? times.takeFirst() : times.first(); };
}

} // namespace

TEST(PaceTimerTest, TicksKeepTheirDeadlinesWhateverTheLateness)
{
    // The cracker's pace: a first letter after 100 ms, the following ones every 300 ms, the
    // interval set again by every tick. Late deliveries and slow handlers must not add up.
    ScriptedPace pace;
    pace.onTick = [&] {
        pace.now += 7 * Ms; // the handler's own time
        pace.timer.setInterval(300);
    };
    pace.timer.start(100);
    const qint64 late[] = {3, 0, 12, 1, 40, 0};
    for (qint64 ms : late)
        pace.deliver(ms);
    EXPECT_EQ(pace.ticks, (QList<qint64>{103, 400, 712, 1001, 1340, 1600}));
    EXPECT_EQ(pace.timer.nextDeadline(), 1900 * Ms);
}

TEST(PaceTimerTest, ANewIntervalCountsFromTheLastDeadline)
{
    // The clock switching to fast mode between two minutes: the next minute falls 500 ms after
    // the last one was due, not 500 ms after the switch.
    ScriptedPace pace;
    pace.timer.start(1000);
    pace.deliver(20);
    pace.now += 300 * Ms;
    pace.timer.setInterval(500);
    EXPECT_EQ(pace.timer.nextDeadline(), 2000 * Ms); // the minute already scheduled stands
    pace.deliver();
    EXPECT_EQ(pace.timer.nextDeadline(), 2500 * Ms);
}

TEST(PaceTimerTest, AStallTakesOneTickAndRestartsThePace)
{
    // A machine that stalled for five intervals gets one tick, then the pace from then on.
    ScriptedPace pace;
    pace.timer.start(1000);
    pace.deliver();
    pace.deliver(5000);
    EXPECT_EQ(pace.ticks, (QList<qint64>{1000, 7000}));
    EXPECT_EQ(pace.timer.nextDeadline(), 8000 * Ms);
    // Up to one interval late is caught up at once, keeping the schedule.
    pace.deliver(900);
    EXPECT_EQ(pace.timer.nextDeadline(), 9000 * Ms);
}

TEST(PaceTimerTest, HandlersThatStopOrRestartKeepTheirSchedule)
{
    ScriptedPace pace;
    pace.onTick = [&] { pace.timer.stop(); };
    pace.timer.start(300);
    pace.deliver();
    EXPECT_FALSE(pace.timer.isActive());
    pace.timer.fire(); // a tick already queued when the timer stopped is dropped
    EXPECT_EQ(pace.ticks.size(), 1);

    pace.onTick = [&] { pace.timer.start(100); };
    pace.now = 10000 * Ms;
    pace.timer.start(300);
    pace.deliver(50);
    EXPECT_TRUE(pace.timer.isActive());
    EXPECT_EQ(pace.timer.nextDeadline(), 10450 * Ms); // 100 ms after the restart, not 300 after the deadline
}

// The event loop is asked for the whole milliseconds left to the deadline, rounded up: a tick comes
// neither a millisecond before its deadline nor a millisecond after the one it could keep.
TEST(PaceTimerTest, ArmsTheEventLoopToTheMillisecond)
{
    // Time left to the deadline when the timer is armed, and the milliseconds asked for.
    const struct {
        qint64 left;
        qint64 armed;
    } cases[]
        = {{300 * Ms, 300}, {300 * Ms - 1, 300}, {299 * Ms + 1, 300}, {299 * Ms, 299}, {1, 1}, {0, 0}, {-5 * Ms, 0}};
    QList<qint64> expected;
    for (const auto& c : cases)
        expected << c.armed;
    EXPECT_EQ(armedWhile([&] {
                  for (const auto& c : cases) {
                      // The start reads the clock for the deadline, the arming again a moment later.
                      PaceTimer timer;
                      timer.setClock(readings({0, 300 * Ms - c.left}));
                      timer.start(300);
                      EXPECT_EQ(timer.nextDeadline(), 300 * Ms);
                  }
              }),
              expected);

    // A tick delivered 0.4 ms late, the timer armed again 2.3 ms after that: the next deadline
    // stands 300 ms after the last, 297.3 ms away, and 298 are asked for.
    EXPECT_EQ(armedWhile([] {
                  PaceTimer timer;
                  timer.setClock(readings({0, 0, 300 * Ms + 400000, 300 * Ms + 2700000}));
                  timer.start(300);
                  timer.fire();
                  EXPECT_EQ(timer.nextDeadline(), 600 * Ms);
              }),
              (QList<qint64>{300, 298}));
}

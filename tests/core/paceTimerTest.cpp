#include "core/PaceTimer.h"

#include <gtest/gtest.h>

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

} // namespace

TEST(PaceTimerTest, TicksKeepTheirDeadlinesWhateverTheLateness)
{
    // The cracker's pace: a first letter after 100 ms, the following ones every 300 ms, the
    // interval set again by every tick. Late deliveries and slow handlers must not add up.
    ScriptedPace pace;
    pace.onTick = [&] {
        pace.now += 7 * Ms;   // the handler's own time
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
    EXPECT_EQ(pace.timer.nextDeadline(), 2000 * Ms);   // the minute already scheduled stands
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
    pace.timer.fire();   // a tick already queued when the timer stopped is dropped
    EXPECT_EQ(pace.ticks.size(), 1);

    pace.onTick = [&] { pace.timer.start(100); };
    pace.now = 10000 * Ms;
    pace.timer.start(300);
    pace.deliver(50);
    EXPECT_TRUE(pace.timer.isActive());
    EXPECT_EQ(pace.timer.nextDeadline(), 10450 * Ms);   // 100 ms after the restart, not 300 after the deadline
}

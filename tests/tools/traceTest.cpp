// The trace engine: the countdown, its warnings, light and bar, the key that stops it and the
// caught sequence, as the control center would be asked to show them.
#include "tools/Trace.h"
#include "core/Settings.h"
#include "support/gameFixture.h"
#include "support/recordingSoundDevice.h"
#include "support/records.h"

#include <limits>

namespace { } // namespace

class TraceTest : public GameFixture {
protected:
    // Runs one tick and returns what it asked of the control center.
    QStringList tick()
    {
        // Cleared first, so the returned list holds only what this one tick asked of the control
        // center.
        recorder.calls.clear();
        Trace::traceTick();
        return recorder.calls;
    }
};

TEST_F(TraceTest, StartShowsTheFullBarOrangeLightAndWarning)
{
    // A trace time of 20 under key 7: starting loads the bar, shows the orange light and posts the
    // warning, in that order, and no tick has run yet.
    Trace::startTrace(serverWithTrace(20), 7, TraceOwner::Cracker);
    EXPECT_EQ(recorder.calls, QStringList({QStringLiteral("Load_Trace_Bar"), QStringLiteral("Show_Orange_Light"),
                                           QStringLiteral("showNotice(Warning: Trace in progress...)")}));
    const TraceStateRecord& trace = game.traceState;
    EXPECT_TRUE(trace.running);
    EXPECT_EQ(trace.owner, TraceOwner::Cracker);
    EXPECT_EQ(trace.ownerKey, 7);
    EXPECT_EQ(trace.secondsLeft, 20);
}

TEST_F(TraceTest, TwentySecondTraceCountsDownWarnsTurnsRedAndCatches)
{
    recorder.m_controlCenterOpen = true;
    Trace::startTrace(serverWithTrace(20), 3, TraceOwner::Connection);
    const QStringList warning{QStringLiteral("showNotice(Trace Warning)"), QStringLiteral("setCaptionColor(255,0,0)"),
                              QStringLiteral("Flash_Caption")};
    // The first tick shows 19 and the twentieth shows 0. The warning (notice, red caption, flash)
    // comes only at 15 and 8, and always before the red light. The red light then repeats on every
    // tick from 15 down. The cut is 36 minus the number shown, so 19 cuts 17.
    for (int shown = 19; shown >= 0; --shown) {
        QStringList expected;
        if (shown == 15 || shown == 8)
            expected << warning;
        if (shown <= 15)
            expected << QStringLiteral("Show_Red_Light");
        expected << QStringLiteral("setTraceCount(%1)").arg(shown)
                 << QStringLiteral("removeTraceSegments(%1)").arg(36 - shown);
        EXPECT_EQ(tick(), expected) << "counter " << shown;
    }
    EXPECT_FALSE(game.closingAllTools);

    // The tick after 0 is the catch itself. It takes secondsLeft to -1 and, only now, sets
    // closingAllTools.
    EXPECT_EQ(tick(), QStringList({QStringLiteral("stopCareerTimers"), QStringLiteral("showCaughtScreen"),
                                   QStringLiteral("Unload_All_Tools"), QStringLiteral("closeControlCenter"),
                                   QStringLiteral("restoreMainMenu")}));
    EXPECT_TRUE(game.closingAllTools);
    EXPECT_EQ(game.traceState.secondsLeft, -1);
}

TEST_F(TraceTest, ALongTraceKeepsTheFullBarUntilItComesDownTo35)
{
    Trace::startTrace(serverWithTrace(40), 0, TraceOwner::Connection);
    // Above 36, a tick sends no cut request at all. At 36 it sends a cut of 0, and at 35 a cut of
    // 1. No red light appears because the count is still above 15.
    EXPECT_TRUE(tick().filter(QStringLiteral("removeTraceSegments")).isEmpty()); // 39
    EXPECT_TRUE(tick().filter(QStringLiteral("removeTraceSegments")).isEmpty()); // 38
    EXPECT_TRUE(tick().filter(QStringLiteral("removeTraceSegments")).isEmpty()); // 37
    EXPECT_EQ(tick().filter(QStringLiteral("removeTraceSegments")),
              QStringList{QStringLiteral("removeTraceSegments(0)")}); // 36: nothing cut
    EXPECT_EQ(tick(), QStringList({QStringLiteral("setTraceCount(35)"), QStringLiteral("removeTraceSegments(1)")}));
}

TEST_F(TraceTest, ATraceOfZeroSecondsCatchesOnTheFirstTick)
{
    // A trace of 0 seconds goes straight to -1 on its first tick, which is a catch.
    Trace::startTrace(serverWithTrace(0), 0, TraceOwner::Connection);
    EXPECT_TRUE(tick().contains(QStringLiteral("showCaughtScreen")));
}

TEST_F(TraceTest, TheAutomaticProxyLengthensNewTracesByHalfRoundedToEven)
{
    // The half is rounded to even and then added: 25 gains 12.5 rounded to 12, giving 37; 27 gains
    // 14, giving 41; 5 gains 2, giving 7; 3 gains 2, giving 5; 1 gains 0, giving 1.
    const int cases[][2] = {{30, 45}, {25, 37}, {27, 41}, {5, 7}, {3, 5}, {1, 1}, {0, 0}};
    for (const auto& c : cases) {
        // Set again before each start because the proxy is read when a trace starts.
        game.traceState.proxyActive = true;
        Trace::startTrace(serverWithTrace(c[0]), 0, TraceOwner::Connection);
        EXPECT_EQ(game.traceState.secondsLeft, c[1]) << c[0];
    }
    // Closing the proxy while the trace runs changes nothing in it.
    game.traceState.proxyActive = false;
    // The last case started at 0, so one tick brings it to -1. The lengthening is neither undone
    // nor applied again.
    tick();
    EXPECT_EQ(game.traceState.secondsLeft, -1);
}

TEST_F(TraceTest, OnlyTheKeyThatStartedTheTraceStopsIt)
{
    Trace::startTrace(serverWithTrace(30), 6, TraceOwner::Cracker);
    recorder.calls.clear();
    // Neither key matches the owner key 6, so both calls change nothing and ask for nothing.
    Trace::stopTrace(0);
    Trace::stopTrace(5);
    EXPECT_TRUE(recorder.calls.isEmpty());
    EXPECT_TRUE(game.traceState.running);
    EXPECT_EQ(game.traceState.owner, TraceOwner::Cracker);

    Trace::stopTrace(6);
    // The matching key posts the loss, blanks the count, closes the server's files and shows the
    // blue light, in that order.
    EXPECT_EQ(recorder.calls,
              QStringList({QStringLiteral("showNotice(Trace Lost...)"), QStringLiteral("setTraceCount()"),
                           QStringLiteral("closeServerFiles"), QStringLiteral("Show_Blue_Light")}));
    EXPECT_FALSE(game.traceState.running);
    EXPECT_EQ(game.traceState.owner, TraceOwner::None);
    // No tick ran, so the 30 set at the start is still there.
    EXPECT_EQ(game.traceState.secondsLeft, 30); // kept after the trace ends
}

TEST_F(TraceTest, AConnectionAttemptReplacesACracksTraceAndTheCracksEndNoLongerStopsIt)
{
    Trace::startTrace(serverWithTrace(60), 4, TraceOwner::Cracker);
    tick();
    // The new start takes the owner and sets the time from its own server, 25, rather than keeping
    // the 59 left on the crack's trace.
    Trace::startTrace(serverWithTrace(25), 0, TraceOwner::Connection);
    EXPECT_EQ(game.traceState.secondsLeft, 25);
    EXPECT_EQ(game.traceState.owner, TraceOwner::Connection);
    // The owner key is now 0, so the crack's key 4 no longer stops the trace.
    Trace::stopTrace(4);
    EXPECT_TRUE(game.traceState.running);
}

TEST_F(TraceTest, StoppingWithKeyZeroBeforeAnyTraceStillReportsTheTraceLost)
{
    // With no trace running, key 0 still counts as a stop and runs the full loss sequence.
    Trace::stopTrace(0);
    EXPECT_EQ(recorder.calls,
              QStringList({QStringLiteral("showNotice(Trace Lost...)"), QStringLiteral("setTraceCount()"),
                           QStringLiteral("closeServerFiles"), QStringLiteral("Show_Blue_Light")}));
}

TEST_F(TraceTest, CaughtSequenceClosesEverythingAndSavesNothing)
{
    recorder.m_controlCenterOpen = true;
    Trace::catchAgent();
    EXPECT_EQ(recorder.calls, QStringList({QStringLiteral("stopCareerTimers"), QStringLiteral("showCaughtScreen"),
                                           QStringLiteral("Unload_All_Tools"), QStringLiteral("closeControlCenter"),
                                           QStringLiteral("restoreMainMenu")}));
    EXPECT_TRUE(game.closingAllTools);

    // The caught screen already closed the control center: it is not closed twice.
    recorder.calls.clear();
    Trace::catchAgent();
    EXPECT_EQ(recorder.calls, QStringList({QStringLiteral("stopCareerTimers"), QStringLiteral("showCaughtScreen"),
                                           QStringLiteral("Unload_All_Tools"), QStringLiteral("restoreMainMenu")}));
}

TEST_F(TraceTest, CaughtAgentHearsTheMenuMusicWhenPlayMusicIsOn)
{
    RecordingSoundDevice device;
    // With the music setting on, a catch stops the current music and opens this file from the data
    // folder.
    const QString menuMusic = folder() + QStringLiteral("/id/mid/si-1.mid");
    struct Case {
        const char* stored; // nullptr: the setting is absent
        bool plays;
    };
    // The absent case runs first, before any value is written, and it plays like "1".
    for (const Case& c : {Case{nullptr, true}, Case{"1", true}, Case{"0", false}}) {
        if (c.stored)
            Settings::writeSetting("Telvora", "Settings", "PlayMusic", QLatin1String(c.stored));
        device.calls.clear();
        recorder.calls.clear();
        Trace::catchAgent();
        EXPECT_TRUE(recorder.calls.contains(QStringLiteral("showCaughtScreen")));
        EXPECT_EQ(device.calls,
                  c.plays ? RecordingSoundDevice::stopMusic() << "openPlayer " + menuMusic : QStringList())
            << (c.stored ? c.stored : "absent");
    }
}

TEST_F(TraceTest, ACatchEndsATraceThatNoToolWindowOwns)
{
    // The catch clears both running and the owner, even though key 4 belongs to no open tool.
    Trace::startTrace(serverWithTrace(0), 4, TraceOwner::Connection);
    EXPECT_TRUE(tick().contains(QStringLiteral("showCaughtScreen")));
    EXPECT_FALSE(game.traceState.running);
    EXPECT_EQ(game.traceState.owner, TraceOwner::None);
}

TEST_F(TraceTest, TraceTimesFromACraftedFileNeitherOverflowNorEscapeTheCatch)
{
    // Extremes do not wrap. With the proxy on, most stays most rather than overflowing, and least
    // stays least. A negative time catches on the first tick. With the proxy, -3 gains -1.5
    // rounded to -2, giving -5.
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    const struct {
        int tracetime;
        bool proxy;
        int started;
        bool caughtOnFirstTick;
    } cases[] = {
        {most, true, most, false},   {most, false, most, false}, {least, true, least, true},
        {least, false, least, true}, {-5, false, -5, true},      {-3, true, -5, true},
    };
    for (const auto& c : cases) {
        game.traceState.proxyActive = c.proxy;
        Trace::startTrace(serverWithTrace(c.tracetime), 0, TraceOwner::Connection);
        EXPECT_EQ(game.traceState.secondsLeft, c.started) << c.tracetime;
        EXPECT_EQ(tick().contains(QStringLiteral("showCaughtScreen")), c.caughtOnFirstTick) << c.tracetime;
    }
}

namespace {
// A desktop whose caught screen is a moment in which other timers tick: one of them catches again.
class NestedCatchDesktop : public RecorderDesktop {
public:
    void showCaughtScreen() override
    {
        RecorderDesktop::showCaughtScreen();
        // The inner catch runs only while the first screen is up. The expected calls show that it
        // adds one more stopCareerTimers and nothing else, after which the outer sequence goes on.
        if (calls.count(QStringLiteral("showCaughtScreen")) == 1)
            Trace::catchAgent();
    }
};
} // namespace

TEST_F(TraceTest, ASecondCatchWhileTheCaughtScreenIsUpAddsNoSecondScreen)
{
    NestedCatchDesktop nested;
    setDesktop(&nested);
    Trace::catchAgent();
    EXPECT_EQ(nested.calls, QStringList({QStringLiteral("stopCareerTimers"), QStringLiteral("showCaughtScreen"),
                                         QStringLiteral("stopCareerTimers"), QStringLiteral("Unload_All_Tools"),
                                         QStringLiteral("restoreMainMenu")}));
    // nested is destroyed when the test ends, so the fixture is pointed back at its own recorder.
    setDesktop(&recorder);
}

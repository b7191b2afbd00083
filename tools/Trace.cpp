/*
 * Runs the trace countdown held in gameState().traceState. startTrace fills the bar and loads the
 * server's trace time, traceTick counts one second down and updates the display, and a count below
 * zero runs catchAgent. ownerKey records which caller may stop the trace, and catchAgent refuses
 * to re-enter while its caught screen is up.
 */
#include "tools/Trace.h"

#include "core/Desktop.h"
#include "core/Random.h"
#include "core/Settings.h"
#include "sound/Sound.h"

#include <algorithm>
#include <limits>

namespace Trace {

namespace {
// Segments in the full bar; traceTick cuts it once the count is at most this.
constexpr int BarSegments = 36;
// The caught screen is up: a second catch (a midnight with no cash behind it) adds nothing.
bool g_caughtRunning = false;
} // namespace

void startTrace(const ServerRecord& server, int key, TraceOwner owner)
{
    TraceStateRecord& trace = gameState().traceState;
    desktop().traceDisplay().fillTraceBar();
    trace.owner = owner;
    trace.secondsLeft = server.traceSeconds;
    // The proxy adds half again, rounded half to even: 20 s becomes 30 s, and 25 s becomes 37 s
    // because 12.5 rounds to 12.
    if (trace.proxyActive) {
        // Summed wide: a trace time near the 32-bit limit stays at the limit.
        const qint64 t = trace.secondsLeft;
        trace.secondsLeft = int(std::clamp<qint64>(t + roundHalfToEven(t / 2.0), std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
    }
    // stopTrace compares its key with this, so only the latest starter can stop the trace.
    trace.ownerKey = key;
    desktop().traceDisplay().showOrangeLight();
    trace.running = true;
    desktop().traceDisplay().showNotice(QStringLiteral("Warning: Trace in progress..."));
}

void stopTrace(int key)
{
    TraceStateRecord& trace = gameState().traceState;
    if (key != trace.ownerKey)
        return;
    trace.owner = TraceOwner::None;
    trace.running = false;
    desktop().traceDisplay().showNotice(QStringLiteral("Trace Lost..."));
    desktop().traceDisplay().setTraceCount(QString());
    desktop().serverFiles().closeServerFiles();
    desktop().traceDisplay().showBlueLight();
}

void traceTick()
{
    TraceStateRecord& trace = gameState().traceState;
    // Guarded so a count at the int minimum is not decremented past it.
    if (trace.secondsLeft > std::numeric_limits<int>::min())
        --trace.secondsLeft;
    const int remaining = trace.secondsLeft;
    // A trace loaded with 0 s is caught on its first tick, since 0 drops to -1.
    if (remaining < 0) {
        catchAgent();
        return;
    }
    if (remaining == 15 || remaining == 8) {
        desktop().traceDisplay().showNotice(QStringLiteral("Trace Warning"));
        desktop().traceDisplay().setCaptionColor(255, 0, 0);
        desktop().traceDisplay().flashCaption();
    }
    if (remaining <= 15)
        desktop().traceDisplay().showRedLight();
    desktop().traceDisplay().setTraceCount(QString::number(remaining));
    if (remaining < BarSegments + 1)
        cutTraceBar(remaining);
}

void cutTraceBar(int remaining)
{
    // Counts 0..35 remove 36 minus the count, so 10 left removes 26; any other count removes none.
    const int cut = (remaining >= 0 && remaining <= BarSegments - 1) ? BarSegments - remaining : 0;
    desktop().traceDisplay().removeTraceSegments(cut);
}

void catchAgent()
{
    desktop().controlCenter().stopCareerTimers();
    gameState().closingAllTools = true;
    // Timers are stopped and closingAllTools is set before this guard, so a call during the caught
    // screen still does both and then returns.
    if (g_caughtRunning)
        return;
    g_caughtRunning = true;
    desktop().showCaughtScreen();
    g_caughtRunning = false;

    gameState().closingAllTools = true;
    desktop().closeAllToolWindows();
    // A trace whose tool had no window to unload ends with the career all the same.
    TraceStateRecord& trace = gameState().traceState;
    trace.owner = TraceOwner::None;
    trace.running = false;
    if (desktop().controlCenterOpen())
        desktop().controlCenter().closeControlCenter();
    desktop().mainMenu().restoreMainMenu();
    if (Settings::musicOn())
        Sound::playMenuMusic();
}

} // namespace Trace

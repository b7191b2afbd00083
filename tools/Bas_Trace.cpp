/*
 * Runs the trace countdown kept in the game's trace state. A start loads the bar and the server's
 * trace time, each tick counts one down and updates the display, and a count below zero runs the
 * caught sequence. Only the key stored at the start can stop the trace, and the caught sequence
 * cannot be entered a second time while its screen is up.
 */
#include "tools/Bas_Trace.h"

#include "core/Desktop.h"
#include "core/Random.h"
#include "core/Bas_Settings.h"
#include "sound/Bas_Sound.h"

#include <algorithm>
#include <limits>

namespace Bas_Trace {

namespace {
// The trace bar's length in segments; cutting begins once the count is at most this.
constexpr int BarSegments = 36;
// The caught screen is up: a second catch (a midnight with no cash behind it) adds nothing.
bool g_caughtRunning = false;
} // namespace

void Start_Trace(const ServerRecord& server, int key, TraceOwner owner)
{
    TraceStateRecord& trace = Game().TraceState;
    desktop().traceDisplay().Load_Trace_Bar();
    trace.traceOwner = owner;
    trace.traceRemaining = server.tracetime;
    // With the proxy on, the time grows by half, rounded by Round: 20 s becomes 30 s.
    if (trace.proxyActive) {
        // Summed wide: a trace time near the 32-bit limit stays at the limit.
        const qint64 t = trace.traceRemaining;
        trace.traceRemaining = int(std::clamp<qint64>(t + Round(t / 2.0), std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
    }
    // Stop_Trace compares its key with this, and a later start replaces it.
    trace.traceTarget = key;
    desktop().traceDisplay().Show_Orange_Light();
    trace.traceActive = true;
    desktop().traceDisplay().Show_Notice(QStringLiteral("Warning: Trace in progress..."));
}

void Stop_Trace(int key)
{
    TraceStateRecord& trace = Game().TraceState;
    if (key != trace.traceTarget)
        return;
    trace.traceOwner = TraceOwner::None;
    trace.traceActive = false;
    desktop().traceDisplay().Show_Notice(QStringLiteral("Trace Lost..."));
    desktop().traceDisplay().setTraceCount(QString());
    desktop().serverFiles().closeServerFiles();
    desktop().traceDisplay().Show_Blue_Light();
}

void Trace_Tick()
{
    TraceStateRecord& trace = Game().TraceState;
    // The guard keeps the decrement from going below the int minimum.
    if (trace.traceRemaining > std::numeric_limits<int>::min())
        --trace.traceRemaining;
    const int remaining = trace.traceRemaining;
    // A trace started at 0 s is caught on its first tick, since 0 drops to -1.
    if (remaining < 0) {
        Agent_Caught();
        return;
    }
    if (remaining == 15 || remaining == 8) {
        desktop().traceDisplay().Show_Notice(QStringLiteral("Trace Warning"));
        desktop().traceDisplay().setCaptionColor(255, 0, 0);
        desktop().traceDisplay().Flash_Caption();
    }
    if (remaining <= 15)
        desktop().traceDisplay().Show_Red_Light();
    desktop().traceDisplay().setTraceCount(QString::number(remaining));
    if (remaining < BarSegments + 1)
        Cut_Trace_Bar(remaining);
}

void Cut_Trace_Bar(int remaining)
{
    // Counts 0..35 remove 36 minus the count, so 10 left removes 26; 36 or more removes none.
    const int cut = (remaining >= 0 && remaining <= BarSegments - 1) ? BarSegments - remaining : 0;
    desktop().traceDisplay().removeTraceSegments(cut);
}

void Agent_Caught()
{
    desktop().controlCenter().stopCareerTimers();
    Game().CloseAllTools = true;
    // The timers are stopped and CloseAllTools is set before this check, so a call made while the
    // caught screen is up still does both and then returns.
    if (g_caughtRunning)
        return;
    g_caughtRunning = true;
    desktop().showCaughtScreen();
    g_caughtRunning = false;

    Game().CloseAllTools = true;
    desktop().Unload_All_Tools();
    // A trace whose tool had no window to unload ends with the career all the same.
    TraceStateRecord& trace = Game().TraceState;
    trace.traceOwner = TraceOwner::None;
    trace.traceActive = false;
    if (desktop().controlCenterOpen())
        desktop().controlCenter().closeControlCenter();
    desktop().mainMenu().restoreMainMenu();
    if (Bas_Settings::PlayMusic())
        Bas_Sound::Play_Menu_Music();
}

} // namespace Bas_Trace

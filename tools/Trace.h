#pragma once
// The trace: a countdown in whole seconds started by a tool that breaks into a server. Ending the
// operation in time loses it; running out catches the agent and ends the career.

#include "core/GameState.h"

namespace Trace {

// Starts (or replaces) the countdown with the server's trace time for the tool that owns it; key
// identifies the tool that may stop it.
void startTrace(const ServerRecord& server, int key, TraceOwner owner);
// Loses the trace, but only for the tool whose key started it.
void stopTrace(int key);
// One second of a running trace: counter, warnings, red light, shorter bar, or caught.
void traceTick();
// Leaves r segments of the bar standing (a bar longer than 36 s stays full).
void cutTraceBar(int remaining);
// The caught sequence: caught screen, every tool window closed, back to the main menu, no save.
void catchAgent();

} // namespace Trace

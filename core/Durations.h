#pragma once
// Every timer interval of the game, in milliseconds, in one place.

namespace Durations {

// A 1 ms timer of the original design ticks at the finest step its platform had.
constexpr int FinestTickMs = 15;

constexpr int StartupMs = 2500;               // start-up window until the main menu shows
constexpr int ClockMs = 1000;                 // one game minute at normal speed
constexpr int ClockFastMs = 500;              // one game minute in fast mode
constexpr int TraceMs = 1000;                 // trace countdown and idle trace bar
constexpr int AutosaveMs = 60000;             // career saved every minute
constexpr int CaptionMs = 6000;               // notice line cleared
constexpr int FlashMs = 400;                  // one step of the notice flash
constexpr int CloseAllWatchMs = 100;          // tool windows look at closingAllTools
constexpr int NewsViewWatchMs = FinestTickMs; // the news viewer's 1 ms watch
constexpr int MaskScrollMs = FinestTickMs;    // the mask viewer's 1 ms scroll timers
constexpr int CrackFirstTickMs = 100;         // the cracker's first letter; later ones follow the processor
constexpr int TransferDoneMs = 1400;          // the connection's transfer shows done
constexpr int PasswordBlinkMs = 400;          // one step of the password error blink
constexpr int UnknownTargetMs = 4000;         // the unknown-target status stays
constexpr int ConnectTraceShowMs = 100;       // the connection's status follows the trace
constexpr int MarketRefreshMs = 300;          // the Dark Market's sell panel follows the File Ripper
constexpr int ChatReplyMinMs = 1000;          // a chat partner answers after one to four seconds
constexpr int ChatReplyMaxMs = 4000;
constexpr int MenuTickerMs = 420;   // the main menu's ticker moves one line
constexpr int SignUpFirstMs = 1000; // the sign-up's three status texts, one after the other
constexpr int SignUpSecondMs = 1400;
constexpr int SignUpThirdMs = 800;
constexpr int DeleteConfirmMs = 5000; // the load box's delete confirmation stays

} // namespace Durations

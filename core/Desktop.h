#pragma once
// The one door through which rules reach windows. The application installs a desktop made of real
// windows; tests install a recorder; with none installed every call does nothing.
//
// A window that stays open for a while and takes requests (the control center, the main menu)
// is reached through its view (WindowViews.h): the desktop hands out the open window itself, or a
// silent stand-in while it is closed. A window that a request opens afresh has its opening call
// here.

#include "core/WindowViews.h"

#include <QString>

// The message box mode that waits until the player closes the box; any other mode returns at once.
inline constexpr int WaitingBoxMode = 92;

class Desktop {
public:
    virtual ~Desktop() = default;

    // --- Views of the windows that may be open ---------------------------------------------------
    virtual MainMenuView& mainMenu();
    virtual ControlCenterView& controlCenter();
    virtual TraceDisplayView& traceDisplay();
    virtual ServerFilesView& serverFiles();

    // --- Control center ------------------------------------------------------------------------
    virtual bool controlCenterOpen() const { return false; }
    // Opens the control center for the career in GameState, or brings it to the front.
    virtual void openControlCenter() { }
    // Closes every tool window at once (closingAllTools, then each window in a fixed order).
    virtual void closeAllToolWindows() { }

    // --- Windows opened afresh by a request ----------------------------------------------------
    // Shows a titled notice; WaitingBoxMode waits until the player closes it, any other mode returns
    // at once.
    virtual void showMessage(const QString& subject, const QString& text, int mode)
    {
        (void)subject;
        (void)text;
        (void)mode;
    }
    // Opens a new news viewer with this heading and text ("%" marks line breaks).
    virtual void openNewsView(const QString& head, const QString& text)
    {
        (void)head;
        (void)text;
    }
    // Shows the caught screen and returns once the player has clicked it away.
    virtual void showCaughtScreen() { }
    // Opens a new chat window talking to the nickname (the chat board's OPEN).
    virtual void openChatWindow(const QString& talker) { (void)talker; }
};

Desktop& desktop();
// Installs the desktop the rules talk to (nullptr: the silent one). The caller keeps ownership.
void setDesktop(Desktop* d);

// Logs a request for a window the game does not have yet. Every such request goes through here,
// so a search for it lists what is still missing.
void windowNotBuiltYet(const char* window, const QString& request);

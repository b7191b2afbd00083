#pragma once
// The one door through which rules reach windows. The application installs a desktop made of real
// windows; tests install a recorder; with none installed every call does nothing.
// Each subsystem keeps its calls in its own block below.

#include <QPoint>
#include <QString>

class Desktop {
public:
    virtual ~Desktop() = default;

    // --- Message box ---------------------------------------------------------------------------
    // Shows a titled notice; mode 92 waits until the player closes it, any other mode returns at once.
    virtual void Show_Message(const QString& subject, const QString& text, int mode)
    {
        (void)subject; (void)text; (void)mode;
    }

    // --- Main menu -----------------------------------------------------------------------------
    virtual void minimizeMainMenu() {}
    virtual void restoreMainMenu() {}

    // --- Control center ------------------------------------------------------------------------
    virtual bool controlCenterOpen() const { return false; }
    // Opens the control center for the career in GameState, or brings it to the front.
    virtual void openControlCenter() {}
    // Top-left corner of the control center's play area on the screen, in twips (PL, PT).
    virtual QPoint playAreaOrigin() const { return {}; }
    // True while one of the control center's tools lists is unfolded.
    virtual bool toolsListOpen() const { return false; }
    virtual void HideAllTooLs() {}
    virtual void Show_DaTa_LiST() {}
    // The clock timer: stopped by a pause, started again when any message box closes.
    virtual void stopClock() {}
    virtual void startClock() {}
    // A catch stops the clock and the autosave for good, so nothing after it is saved.
    virtual void stopCareerTimers() {}
    // The status bar's time field ("12:01 PM ") and day field ("Day 1"), written by the clock.
    virtual void setTimeField(const QString& text) { (void)text; }
    virtual void setDayField(const QString& text) { (void)text; }
    // Closes every tool window at once (CloseAllTools, then each window in a fixed order).
    virtual void Unload_All_Tools() {}
    // Closes the control center (its closing steps run); nothing when it is not open.
    virtual void closeControlCenter() {}

    // --- Tool windows --------------------------------------------------------------------------

    // --- Boards and news viewer ----------------------------------------------------------------
    // The control center shows DataList again after a window added to it.
    virtual void refreshDataList() {}
    // Opens a new chat window talking to the nickname (the chat board's OPEN).
    virtual void openChatWindow(const QString& talker) { (void)talker; }

    // --- Saved game and mask file --------------------------------------------------------------
    // Refreshes the control center's status bar (which advances the clock one minute).
    virtual void Set_Stats() {}
    // Opens a new news viewer with this heading and text ("%" marks line breaks).
    virtual void openNewsView(const QString& head, const QString& text)
    {
        (void)head; (void)text;
    }

    // --- Trace and caught screen ---------------------------------------------------------------
    // The control center's trace display: the 36-segment bar, the status light, the seconds
    // counter `Label8` and the caption line `SayCap`.
    virtual void LoadTT() {}
    virtual void S_Blue() {}
    virtual void S_Orange() {}
    virtual void S_Red() {}
    virtual void iSay(const QString& text) { (void)text; }
    virtual void FlashON() {}
    virtual void setCaptionColor(int red, int green, int blue) { (void)red; (void)green; (void)blue; }
    virtual void setTraceCount(const QString& text) { (void)text; }
    // Removes the bar's segments tt(1) to tt(upTo); a segment already gone stays gone.
    virtual void removeTraceSegments(int upTo) { (void)upTo; }
    // Closes the server files window if it is open.
    virtual void closeServerFiles() {}
    // Shows the caught screen and returns once the player has clicked it away.
    virtual void showCaughtScreen() {}
};

Desktop& desktop();
// Installs the desktop the rules talk to (nullptr: the silent one). The caller keeps ownership.
void setDesktop(Desktop* d);

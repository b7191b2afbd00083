#pragma once
// What rules may ask of each window they reach. A window implements its view itself; the desktop
// hands out the open window's view, or, while that window is closed, a stand-in whose calls do
// nothing (the base classes below). Adding a call means adding it here and in the window.

#include <QPoint>
#include <QString>

// The main menu, open for the whole run.
class MainMenuView {
public:
    virtual ~MainMenuView() = default;
    virtual void minimizeMainMenu() { }
    virtual void restoreMainMenu() { }
    // A career's control center has opened: the menu leaves the screen (hidden, not in the task
    // bar, so nothing in it can reach the running career) until restoreMainMenu brings it back.
    virtual void hideMainMenu() { }
};

// The control center: its status bar, clock, data list, tools lists and leaving.
class ControlCenterView {
public:
    virtual ~ControlCenterView() = default;
    // Refreshes the status bar (which advances the clock one minute).
    virtual void refreshStatusAndAdvanceClock() { }
    // The status bar's time field ("12:01 PM ") and day field ("Day 1"), written by the clock.
    virtual void setTimeField(const QString& text) { (void)text; }
    virtual void setDayField(const QString& text) { (void)text; }
    // The clock timer: stopped by a pause, started again when any message box closes.
    virtual void stopClock() { }
    virtual void startClock() { }
    // A catch stops the clock and the autosave for good, so nothing after it is saved.
    virtual void stopCareerTimers() { }
    // Shows dataList again after a window added to it.
    virtual void refreshDataList() { }
    // True while one of the tools lists is unfolded.
    virtual bool toolsListOpen() const { return false; }
    virtual void hideToolsLists() { }
    virtual void showDataList() { }
    // Top-left corner of the play area on the screen, in twips (PL, PT).
    virtual QPoint playAreaOrigin() const { return {}; }
    // Closes the control center (its closing steps run).
    virtual void closeControlCenter() { }
};

// The control center's trace display: the 36-segment bar, the status light, the seconds counter
// and the caption line.
class TraceDisplayView {
public:
    virtual ~TraceDisplayView() = default;
    virtual void fillTraceBar() { }
    virtual void showBlueLight() { }
    virtual void showOrangeLight() { }
    virtual void showRedLight() { }
    virtual void showNotice(const QString& text) { (void)text; }
    virtual void flashCaption() { }
    virtual void setCaptionColor(int red, int green, int blue)
    {
        (void)red;
        (void)green;
        (void)blue;
    }
    virtual void setTraceCount(const QString& text) { (void)text; }
    // Removes the bar's segments 1 to upTo; a segment already gone stays gone.
    virtual void removeTraceSegments(int upTo) { (void)upTo; }
};

// The server files window of a connection.
class ServerFilesView {
public:
    virtual ~ServerFilesView() = default;
    virtual void closeServerFiles() { }
    // A file sold at the Dark Market (name trimmed and lower-cased) leaves the window's offer.
    virtual void hideSoldFile(const QString& name) { (void)name; }
};

#pragma once
// The one door through which rules reach windows. The application installs a desktop made of real
// windows; tests install a recorder; with none installed every call does nothing.
// Each subsystem keeps its calls in its own block below.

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
};

Desktop& desktop();
// Installs the desktop the rules talk to (nullptr: the silent one). The caller keeps ownership.
void setDesktop(Desktop* d);

#pragma once
// What the game knows of each window class, written once in the window registry of the shell:
// its name, title and design size, how to build it for a test, and for a tool window how its frame
// differs from the standard one, which tools list entries open it and where it stands when every
// tool window closes at once. The registry hands its table over once at start-up
// (setWindowDescriptions); the tool frame, the tools lists and the other windows
// (applyWindowDescription) read their rows from it.

#include <QRect>
#include <QString>
#include <array>
#include <optional>
#include <span>

class QWidget;

// How a tool window's frame differs from the standard frame.
struct ToolFrame {
    enum class Watch {
        None,
        Standard,
        NewsViewer
    }; // close-all watch: none, the standard 100 ms one, the news viewer's
    enum class Escape { Closes, Nothing, TargetBox }; // TargetBox: only in the control the window names

    bool slot = true; // takes a slot; false: centred on the screen
    Watch watch = Watch::Standard;
    Escape escape = Escape::Closes;
    const char* closeTarget = "Label2"; // the wide close label over the close cross; null for none
    const char* background = "\\id\\i-02.imz";
    int cornerTop = 120;     // top of the two upper corner buttons, twips
    int cornerBottom = 3080; // top of the two lower corner buttons
    QRect lowerButton = QRect(2640, 3120, 930, 150);
    const char* lowerButtonPicture = "\\id\\w-close.imz";
    bool lowerButtonCloses = true;
    bool hover = true; // the pointer over the background folds an open tools list away
};

struct WindowDescription {
    const char* key = nullptr; // the window's key, also its objectName
    const char* title = "";    // the window title as built (a tool window's title label at design); a message
                               // box's is its subject, empty until given
    int width = 3765;          // design size, twips; the standard tool frame's unless given
    int height = 3465;
    QWidget* (*build)() = nullptr;  // a new window with its controls, not shown
    const char* overhang = nullptr; // controls designed to reach past the window's edge, space-separated

    // Tool windows only: the frame's differences. A window without a frame is no tool window.
    std::optional<ToolFrame> frame = std::nullopt;
    // The tools list entries that open the window, and how an entry opens it (null: the window is
    // not built yet, and its entries log the request and open nothing).
    std::array<const char*, 3> entries = {};
    void (*open)(const QString& entry) = nullptr;
    // Place in the close-all order of closeAllToolWindows, from 1; 0: the window is left to close
    // itself on its close-all watch. closeAll (null: every open window of the class closes)
    // closes the window's instances in an order of its own.
    int closeOrder = 0;
    void (*closeAll)() = nullptr;
};

// Hands the registry's table to the windows; once, before the first window is built.
void setWindowDescriptions(std::span<const WindowDescription> table);
// The table handed over; empty before.
std::span<const WindowDescription> windowDescriptions();
// The row of a window class, nullptr for a class without one.
const WindowDescription* windowDescription(const QString& name);
// What a window that is no tool window takes from its row, as it is built: its name as its object
// name, its title (none for the message box, which takes its subject) and its design size, fixed.
// The table must have been handed over with a row for the name.
void applyWindowDescription(QWidget* window, const char* name);

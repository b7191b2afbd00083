#pragma once
// Placement of the two large windows (the main menu and the control center), and how the game's
// small windows stand above them.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Lays out a large window by the "DisplayConf" setting: "1" keeps the design size at the top-left
// of the screen; anything else fills the screen in black and centres the 1024 x 768 design area.
void applyDisplaySetting(QWidget* window, QWidget* designArea);
// What a large window of the game is, which it says of itself once as it is built. The small
// windows stand above the large window open now; while both are open (the main menu minimised
// beneath a career's control center), a career's window comes first.
enum class GameWindowRole { Menu, Career };
void markGameWindow(QWidget* window, GameWindowRole role);

// Keeps one of the game's small windows (a tool window, a message box, the caught screen) above the
// game's own windows and nowhere else, without moving or resizing it; called each time the window
// shows. Among these windows the one shown last stands on top. A window manager keeps it above the
// main menu and the control center, whichever is open (on X11 as a transient of the game's whole
// window group, elsewhere of the large window open as it shows), while another program's window
// may cover it; without a window manager the game's own raising keeps the order
// (raiseTopmostWindows).
void keepAboveGameWindows(QWidget* window);
// The window takes the keyboard once the window system shows it, unless another of the small
// windows was shown after it: the one shown last has the keyboard.
void takeKeyboardWhenShown(QWidget* window);
// After the main menu or the control center came forward: the small windows that are open stand
// above it again, in the order they were shown.
void raiseTopmostWindows();
// The game's window on top: the small window shown last that is still open, else the control
// center during a career, else the main menu; nullptr when none is open.
QWidget* topmostGameWindow();

// A window that holds a design area whole: its size and the area's place in it.
struct DesignAreaFit {
    QSize window;
    QPoint area;
};
// On a screen with room, the window is as large as the design area and the area at its top-left,
// so every control keeps its place. On a screen smaller than the area (a high-resolution screen
// at a large scale) the window is as large as the screen, and the area is centred in it and moved
// no further than keeps the content (in the area's coordinates) inside the window where it fits,
// its left and top first.
DesignAreaFit fitDesignArea(const QSize& screen, const QSize& area, const QRect& content);
// Fits a window at the design size ("DisplayConf" "1") to its screen as fitDesignArea says; at any
// other setting the window fills the screen already, and nothing changes.
void fitToScreen(QWidget* window, QWidget* designArea, const QRect& content);

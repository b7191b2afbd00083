#pragma once
// Placement of the two large windows and the keep-on-top request for small ones.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Lays out a large window by the "DisplayConf" setting: "1" keeps the design size at the top-left
// of the screen; anything else fills the screen in black and centres the 1024 x 768 design area.
void Apply_Display_Conf(QWidget* window, QWidget* designArea);
// Keeps a window above ordinary windows without moving or resizing it.
void Set_Topmost(QWidget* window);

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
void Fit_Design_Area(QWidget* window, QWidget* designArea, const QRect& content);

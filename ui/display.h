#pragma once
// Placement of the two large windows and the keep-on-top request for small ones.

class QWidget;

// Lays out a large window by the "DisplayConf" setting: "1" keeps the design size at the top-left
// of the screen; anything else fills the screen in black and centres the 1024 x 768 design area.
void Apply_Display_Conf(QWidget* window, QWidget* designArea);
// Keeps a window above ordinary windows without moving or resizing it.
void Set_Topmost(QWidget* window);

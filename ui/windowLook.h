#pragma once
// The look and placing every window shares.

class QWidget;

// A black window (its background filled black); with whiteText its own text is white as well.
void setBlackLook(QWidget* window, bool whiteText = false);
// Centres the window on the primary screen.
void centreOnScreen(QWidget* window);

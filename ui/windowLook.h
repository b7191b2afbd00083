#pragma once
// The look and placing every window shares.

class QFont;
class QLabel;
class QString;
class QWidget;

// A black window (its background filled black); with whiteText its own text is white as well.
void setBlackLook(QWidget* window, bool whiteText = false);
// Centres the window on the primary screen as the player sees it, the frame a window manager puts
// around it included: a window not shown yet, whose frame is not known, is centred again once the
// frame is there.
void centreOnScreen(QWidget* window);
// The font at its own pixel size, or as much smaller (down to 6 pixels) as it takes for the text to
// fit the width.
QFont fittedFont(QFont font, const QString& text, int width);
// Sets a label's text in the label's own font, or in as much smaller a size as it takes for the
// whole text to fit the label's width (a heading that names a long address). The label's first
// font is kept as its largest.
void setFittedText(QLabel* label, const QString& text);

#pragma once
// Pictures of the data folder: loaded by content (".imz" says nothing of the format).

#include <QPixmap>
#include <QString>
#include <Qt>

class QLabel;
class QWidget;

// Device pixels to a pixel where the widget is shown; without a widget, on the primary screen.
qreal screenPixelRatio(const QWidget* shownOn = nullptr);

// The picture at program folder + relative path; a null pixmap when it is missing or unreadable.
// On a screen of more than one device pixel to a pixel it is the twice-as-dense drawing
// ("m-01@2x.imz" beside "m-01.imz") where the data folder has one, smoothed to the screen's ratio
// when that is not 2; either way the pixmap keeps the picture's own size in pixels (its device
// pixel ratio says how dense it is).
QPixmap loadPicture(const QString& relative, const QWidget* shownOn = nullptr);
// Puts the picture on a label; a picture that cannot be loaded leaves the label as it was. The label
// is then named for screen readers by what the picture shows (pictureSays).
bool loadPictureInto(QLabel* label, const QString& relative);

// What a screen reader calls a control showing the data folder's picture ("\id\w-lookup.imz": "Look
// up"): what the button does or the picture shows, from the picture catalogue; empty for a picture
// that says nothing (a background).
QString pictureSays(const QString& relative);
// The same for a picture that a store keeps and hands out to controls (the menu images): loaded as
// loadPicture loads it, and remembered so that the control it is given to can tell what it says.
QPixmap loadSharedPicture(const QString& relative);
// What a shared picture says; empty for any other picture.
QString pictureSays(const QPixmap& picture);
// Paints the picture as a window's background; a missing picture leaves the window as it was.
bool loadBackground(QWidget* window, const QString& relative);
// The same for a panel that is shown only now and then (one of several boxes in one place): the
// picture is loaded while the panel is not hidden and let go of each time it is hidden, so only
// the panels on screen hold theirs.
void loadBackgroundWhileShown(QWidget* panel, const QString& relative);

// A black pixmap of the given size in pixels for drawing in code, as dense as the screen the widget
// is shown on: a painter on it draws in pixels and the result stays sharp.
QPixmap drawingPixmap(const QSize& size, const QWidget* shownOn = nullptr);

// An arrow in pale green on black, drawn to size, for an arrow button whose picture the data folder
// does not hold.
QPixmap arrowPicture(const QSize& size, Qt::ArrowType direction, const QWidget* shownOn = nullptr);

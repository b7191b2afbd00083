#pragma once
// Pictures of the data folder: loaded by content (".imz" says nothing of the format).

#include <QPixmap>
#include <QString>
#include <Qt>

class QLabel;
class QWidget;

// The picture at program folder + relative path; a null pixmap when it is missing or unreadable.
QPixmap loadPicture(const QString& relative);
// Puts the picture on a label; a picture that cannot be loaded leaves the label as it was.
bool loadPictureInto(QLabel* label, const QString& relative);
// Paints the picture as a window's background; a missing picture leaves the window as it was.
bool loadBackground(QWidget* window, const QString& relative);

// An arrow in pale green on black, drawn to size, for an arrow button whose picture the data folder
// does not hold.
QPixmap arrowPicture(const QSize& size, Qt::ArrowType direction);

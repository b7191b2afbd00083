#include "ui/pictures.h"

#include "shell/Bas_File_Access.h"

#include <QImageReader>
#include <QLabel>
#include <QPalette>
#include <QWidget>

QPixmap loadPicture(const QString& relative)
{
    QImageReader reader(Bas_File_Access::programPath(relative));
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

bool loadPictureInto(QLabel* label, const QString& relative)
{
    const QPixmap picture = loadPicture(relative);
    if (!label || picture.isNull())
        return false;
    label->setPixmap(picture);
    return true;
}

bool loadBackground(QWidget* window, const QString& relative)
{
    const QPixmap picture = loadPicture(relative);
    if (!window || picture.isNull())
        return false;
    QPalette palette = window->palette();
    palette.setBrush(QPalette::Window, QBrush(picture));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    return true;
}

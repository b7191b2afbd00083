#include "ui/pictures.h"

#include "shell/Bas_File_Access.h"
#include "ui/palette.h"

#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPolygon>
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

QPixmap arrowPicture(const QSize& size, Qt::ArrowType direction)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::black);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(DataGreen);
    const int w = size.width();
    const int h = size.height();
    if (direction == Qt::LeftArrow || direction == Qt::RightArrow) {
        const bool left = direction == Qt::LeftArrow;
        const int tip = left ? 1 : w - 2;
        const int base = left ? w - 2 : 1;
        p.drawPolygon(QPolygon({QPoint(tip, h / 2), QPoint(base, h / 2 - w + 2), QPoint(base, h / 2 + w - 2)}));
    } else {
        const bool up = direction == Qt::UpArrow;
        const int tip = up ? 2 : h - 3;
        const int base = up ? h - 3 : 2;
        p.drawPolygon(QPolygon({QPoint(w / 2, tip), QPoint(1, base), QPoint(w - 2, base)}));
    }
    return pixmap;
}

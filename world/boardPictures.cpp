/*
 * Draws the board window's and news viewer's button pictures on blank pixmaps sized from twips: a
 * bold centred label shrunk to fit its width, or a framed triangle pointing up or down, both in
 * the tool windows' pale green.
 */
#include "world/boardPictures.h"
#include "ui/palette.h"
#include "ui/pictures.h"

#include "ui/twips.h"
#include "ui/windowLook.h"

#include <QFont>
#include <QPainter>
#include <QPolygonF>

namespace {

const QColor PaleGreen = DataGreen;

QPixmap blank(int widthTwips, int heightTwips)
{
    return drawingPixmap(QSize(tw(widthTwips), tw(heightTwips)));
}

} // namespace

QPixmap boardLabelPicture(int widthTwips, int heightTwips, const QString& label)
{
    QPixmap picture = blank(widthTwips, heightTwips);
    QPainter p(&picture);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    const QRect area(0, 0, tw(widthTwips), tw(heightTwips));
    // Pixel size is the area's height, capped at 12; fittedFont then narrows the font so the label
    // fits the width less 2 pixels.
    font.setPixelSize(qMin(area.height(), 12));
    p.setFont(fittedFont(font, label, area.width() - 2));
    p.setPen(PaleGreen);
    p.drawText(area, Qt::AlignCenter, label);
    return picture;
}

QPixmap boardArrowPicture(int widthTwips, int heightTwips, bool up)
{
    QPixmap picture = blank(widthTwips, heightTwips);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double w = tw(widthTwips), h = tw(heightTwips);
    p.setPen(QPen(PaleGreen, 1));
    // The half-pixel offset puts the 1-pixel border on whole pixels while antialiasing is on.
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    p.setBrush(PaleGreen);
    // The triangle stays inside the border: 3 pixels in from each side and 3.5 from top and
    // bottom.
    const double top = 3.5, bottom = h - 3.5, left = 3, right = w - 3;
    if (up)
        p.drawPolygon(QPolygonF({QPointF(w / 2, top), QPointF(right, bottom), QPointF(left, bottom)}));
    else
        p.drawPolygon(QPolygonF({QPointF(left, top), QPointF(right, top), QPointF(w / 2, bottom)}));
    return picture;
}

#pragma once
// Layouts are written in twips, as the game's windows were designed; 15 twips make a pixel.

#include <QFont>
#include <QRect>
#include <QtMath>

constexpr int TwipsPerPixel = 15;

// Twips to whole pixels, to the nearest pixel.
inline int tw(double twips)
{
    return qRound(twips / TwipsPerPixel);
}

inline QRect twRect(double left, double top, double width, double height)
{
    return QRect(tw(left), tw(top), tw(width), tw(height));
}

inline QPoint twPoint(double left, double top)
{
    return QPoint(tw(left), tw(top));
}

// Pixels to twips.
inline int px2tw(int pixels)
{
    return pixels * TwipsPerPixel;
}

// A font given in points as the designs name it ("Verdana", "System"), sized at 96 dots an inch so
// the text fits its box on every screen.
inline QFont designFont(const char* family, double points, bool bold)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    font.setBold(bold);
    return font;
}

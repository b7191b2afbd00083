#pragma once
// The game's colours: black backgrounds, white titles, pale green data text.

#include <QColor>
#include <QPalette>
#include <QWidget>

inline const QColor DataGreen(133, 194, 168);

// Black box with pale green text; a selected entry shows inverted.
inline void applyDataPalette(QWidget* box)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, DataGreen);
    palette.setColor(QPalette::Highlight, DataGreen);
    palette.setColor(QPalette::HighlightedText, Qt::black);
    box->setPalette(palette);
}

// Sets the widget's text colour, leaving its palette untouched when it already has it.
inline void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    if (palette.color(QPalette::WindowText) == colour)
        return;
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

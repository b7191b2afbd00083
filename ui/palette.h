#pragma once
// The game's colours: black backgrounds, white titles, pale green data text.

#include <QAbstractScrollArea>
#include <QColor>
#include <QPalette>
#include <QScrollBar>
#include <QWidget>

inline const QColor DataGreen(133, 194, 168);

// Scroll bars in the same look: a black trough framed in dim green and a dim green handle with a
// pale green edge, at the usual width, so a long list shows no white bar on a black window.
inline void applyDataScrollBars(QAbstractScrollArea* area)
{
    static const QString look = QStringLiteral(
        "QScrollBar:vertical { background: black; width: 16px; margin: 0; border: 1px solid rgb(40, 70, 58); }"
        "QScrollBar:horizontal { background: black; height: 16px; margin: 0; border: 1px solid rgb(40, 70, 58); }"
        "QScrollBar::handle { background: rgb(40, 70, 58); border: 1px solid rgb(133, 194, 168); }"
        "QScrollBar::handle:vertical { min-height: 20px; }"
        "QScrollBar::handle:horizontal { min-width: 20px; }"
        "QScrollBar::handle:hover, QScrollBar::handle:pressed { background: rgb(70, 120, 100); }"
        "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; }"
        "QScrollBar::add-page, QScrollBar::sub-page { background: none; }");
    area->verticalScrollBar()->setStyleSheet(look);
    area->horizontalScrollBar()->setStyleSheet(look);
}

// Black box with pale green text; a selected entry shows inverted. A box that scrolls gets the
// game's scroll bars.
inline void applyDataPalette(QWidget* box)
{
    if (auto* area = qobject_cast<QAbstractScrollArea*>(box))
        applyDataScrollBars(area);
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

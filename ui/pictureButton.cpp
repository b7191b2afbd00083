#include "ui/pictureButton.h"

#include "ui/pictures.h"
#include "ui/twips.h"

#include <QMouseEvent>

namespace {
constexpr int PressedShiftTwips = 20;
}

PictureButton::PictureButton(QWidget* parent)
    : QLabel(parent)
{
    setMouseTracking(true);
}

void PictureButton::loadPictures(const QString& normal, const QString& highlighted)
{
    setPictures(loadPicture(normal, this), highlighted.isEmpty() ? QPixmap() : loadPicture(highlighted, this));
}

void PictureButton::setPictures(const QPixmap& normal, const QPixmap& highlighted)
{
    if (!normal.isNull())
        m_normal = normal;
    if (!highlighted.isNull())
        m_highlightedPicture = highlighted;
    setHighlighted(m_highlighted);
}

void PictureButton::setHighlighted(bool on)
{
    m_highlighted = on;
    const QPixmap& picture = (on && !m_highlightedPicture.isNull()) ? m_highlightedPicture : m_normal;
    if (!picture.isNull())
        setPixmap(picture);
}

void PictureButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_down = true;
    if (m_sinks)
        move(m_rest + QPoint(tw(PressedShiftTwips), tw(PressedShiftTwips)));
    emit pressed();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_down)
        return;
    m_down = false;
    move(m_rest);
    emit released();
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void PictureButton::mouseMoveEvent(QMouseEvent* event)
{
    emit hovered();
    QLabel::mouseMoveEvent(event);
}

void PictureButton::enterEvent(QEnterEvent* event)
{
    if (m_autoHover)
        setHighlighted(true);
    QLabel::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent* event)
{
    if (m_autoHover)
        setHighlighted(false);
    QLabel::leaveEvent(event);
}

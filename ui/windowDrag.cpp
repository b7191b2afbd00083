#include "ui/windowDrag.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

WindowDrag::WindowDrag(QWidget* window)
    : QObject(window),
      m_window(window)
{
    window->installEventFilter(this);
}

void WindowDrag::addHandle(QWidget* handle, std::function<bool(const QPoint&)> startsAt)
{
    if (!handle)
        return;
    m_handles << Handle{handle, std::move(startsAt)};
    handle->installEventFilter(this);
}

bool WindowDrag::startsDrag(QObject* watched, const QPoint& position) const
{
    if (watched == m_window)
        return m_window->childAt(position) == nullptr; // the bare background, not a control on it
    for (const Handle& handle : m_handles) {
        if (handle.widget == watched)
            return !handle.startsAt || handle.startsAt(position);
    }
    return false;
}

bool WindowDrag::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!startsDrag(watched, mouse->position().toPoint()))
            return false;
        m_pressed = true;
        m_dragging = false;
        m_pressGlobal = mouse->globalPosition().toPoint();
        m_startPos = m_window->pos();
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!m_pressed || mouse->buttons() == Qt::NoButton)
            return false;
        const QPoint to = m_startPos + mouse->globalPosition().toPoint() - m_pressGlobal;
        if (!m_dragging) {
            if (to == m_startPos)
                return true;
            // The window system moves the window from here on, from where the pointer is now, and
            // keeps the release. Wayland leaves a window's place to the compositor: where it
            // refuses the move there is none.
            QWindow* handle = m_window->windowHandle();
            const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
            if ((handle && handle->startSystemMove()) || wayland) {
                m_pressed = false;
                return true;
            }
            m_dragging = true;
        }
        m_window->move(to);
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (!m_pressed)
            return false;
        // Pixel positions are whole twips already, so the window stays where the mouse left it.
        m_pressed = false;
        m_dragging = false;
        return true;
    default:
        return false;
    }
}

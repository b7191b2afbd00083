#pragma once
// Moves a borderless window with the mouse: pressing any button on the window's own background or
// on one of its handles (a title label) and moving the mouse with it held hands the move to the
// window system, or, where the platform refuses (offscreen, X11 without a window manager), follows
// the mouse until the button is released. A click alone moves nothing: a window manager told to
// move the window after a quick click (a touchpad's tap) has ended would move it with the pointer
// until the next click. On Wayland only the compositor moves windows.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>

class QWidget;

class WindowDrag : public QObject {
    Q_OBJECT
public:
    explicit WindowDrag(QWidget* window);
    // A control that drags the window like its background does; with startsAt, only a press where
    // it answers true (a position in the handle) drags, and any other press reaches the control.
    void addHandle(QWidget* handle, std::function<bool(const QPoint&)> startsAt = {});
    // The window follows the mouse here, the window system refusing the move.
    bool dragging() const { return m_dragging; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool startsDrag(QObject* watched, const QPoint& position) const;

    QWidget* m_window;
    struct Handle {
        QPointer<QWidget> widget;
        std::function<bool(const QPoint&)> startsAt;
    };
    QList<Handle> m_handles;
    bool m_pressed = false; // a press on the background or a handle, its button still held
    bool m_dragging = false;
    QPoint m_pressGlobal;
    QPoint m_startPos;
};

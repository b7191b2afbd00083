#include "ui/display.h"

#include "core/Settings.h"
#include "ui/twips.h"
#include "ui/windowLook.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

void applyDisplaySetting(QWidget* window, QWidget* designArea)
{
    if (!window || Settings::displaySetting() == QLatin1String("1"))
        return;
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    window->setFixedSize(area.size());
    window->move(area.topLeft());
    setBlackLook(window);
    if (designArea) {
        const double left = (px2tw(area.width()) - 15360.0) / 2.0;
        const double top = (px2tw(area.height()) - 11520.0) / 2.0;
        designArea->move(tw(left), tw(top));
    }
}

namespace {

// One axis of fitDesignArea: where the area starts in a window of that length.
int areaStart(int screen, int area, int contentStart, int contentLength)
{
    if (screen >= area)
        return 0;
    int start = (screen - area) / 2;
    start = std::min(start, screen - (contentStart + contentLength));
    return std::max(start, -contentStart);
}

} // namespace

DesignAreaFit fitDesignArea(const QSize& screen, const QSize& area, const QRect& content)
{
    return {area.boundedTo(screen), QPoint(areaStart(screen.width(), area.width(), content.x(), content.width()),
                                           areaStart(screen.height(), area.height(), content.y(), content.height()))};
}

void fitToScreen(QWidget* window, QWidget* designArea, const QRect& content)
{
    if (!window || !designArea || Settings::displaySetting() != QLatin1String("1"))
        return;
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const DesignAreaFit fit = fitDesignArea(screen->geometry().size(), designArea->size(), content);
    window->setFixedSize(fit.window);
    designArea->move(fit.area);
}

namespace {

// The small windows in the order they were shown, the last on top.
QList<QPointer<QWidget>>& shownInOrder()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

QList<QWidget*> openInOrder()
{
    QList<QPointer<QWidget>>& shown = shownInOrder();
    shown.removeIf([](const QPointer<QWidget>& window) { return window.isNull(); });
    QList<QWidget*> open;
    for (const QPointer<QWidget>& window : shown) {
        if (window->isVisible())
            open << window;
    }
    return open;
}

// The property a large window of the game carries: its GameWindowRole.
constexpr char RoleProperty[] = "gameWindowRole";

// The large window open now: a career's window, else the menu's.
QWidget* gameWindow(const QWidget* besides)
{
    for (const GameWindowRole role : {GameWindowRole::Career, GameWindowRole::Menu}) {
        for (QWidget* candidate : QApplication::topLevelWidgets()) {
            const QVariant marked = candidate->property(RoleProperty);
            if (candidate != besides && candidate->isVisible() && marked.isValid()
                && marked.toInt() == static_cast<int>(role))
                return candidate;
        }
    }
    return nullptr;
}

// On X11: a transient for the root window, which window managers read as a transient for every
// window of the program's group, so the window stays above the main menu and the control center
// alike, whichever is open, and above nothing else. Qt writes its own transient hint each time it
// maps the window, so this one is written after each show.
void transientForGame(QWidget* window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !window->testAttribute(Qt::WA_WState_Created))
        return;
    xcb_connection_t* connection = x11->connection();
    const xcb_window_t id = window->winId();
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr), &free);
    if (!tree)
        return;
    const xcb_window_t root = tree->root;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1,
                        &root);
    xcb_flush(connection);
}

// Takes the keyboard for its window the first time the window system shows it.
class KeyboardWhenShown : public QObject {
    Q_OBJECT
public:
    explicit KeyboardWhenShown(QWidget* window)
        : QObject(window),
          m_window(window)
    {
        window->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Expose || !static_cast<QWindow*>(watched)->isExposed())
            return false;
        watched->removeEventFilter(this);
        const QList<QWidget*> open = openInOrder();
        if (m_window->isVisible() && (open.isEmpty() || open.last() == m_window))
            m_window->activateWindow();
        deleteLater();
        return false;
    }

private:
    QWidget* m_window;
};

} // namespace

#include "display.moc"

void markGameWindow(QWidget* window, GameWindowRole role)
{
    if (window)
        window->setProperty(RoleProperty, static_cast<int>(role));
}

void keepAboveGameWindows(QWidget* window)
{
    if (!window)
        return;
    QList<QPointer<QWidget>>& shown = shownInOrder();
    shown.removeIf([window](const QPointer<QWidget>& other) { return other == window; });
    shown << window;
    window->winId();
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        QTimer::singleShot(0, window, [window] { transientForGame(window); });
        return;
    }
    // Elsewhere a window is kept above one window only: the large one open now.
    if (QWidget* owner = gameWindow(window)) {
        owner->winId();
        if (window->windowHandle() && owner->windowHandle())
            window->windowHandle()->setTransientParent(owner->windowHandle());
    }
}

void takeKeyboardWhenShown(QWidget* window)
{
    if (!window)
        return;
    window->winId();
    if (window->windowHandle() && window->windowHandle()->isExposed()) {
        const QList<QWidget*> open = openInOrder();
        if (open.isEmpty() || open.last() == window)
            window->activateWindow();
        return;
    }
    if (window->windowHandle() && !window->findChild<KeyboardWhenShown*>(QString(), Qt::FindDirectChildrenOnly))
        new KeyboardWhenShown(window);
}

void raiseTopmostWindows()
{
    for (QWidget* window : openInOrder())
        window->raise();
}

QWidget* topmostGameWindow()
{
    const QList<QWidget*> open = openInOrder();
    return open.isEmpty() ? gameWindow(nullptr) : open.last();
}

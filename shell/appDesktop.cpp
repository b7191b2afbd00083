/*
 * A single process-wide desktop that answers the Desktop interface with real Qt windows. The main
 * menu is held through a QPointer, so a menu deleted elsewhere reads as null and is created again
 * on the next showMainMenu. The control center and trace display views both come from
 * ControlCenter::current(), and the server files view comes from the open tool windows. When the
 * window a view needs is absent, the base Desktop's view is returned instead. The open and show
 * requests hand on to free functions or a modal dialog.
 */
#include "shell/appDesktop.h"

#include "market/chatWindow.h"
#include "shell/controlCenter.h"
#include "shell/mainMenu.h"
#include "shell/messageBox.h"
#include "tools/serverFilesWindow.h"
#include "ui/caughtScreen.h"
#include "ui/display.h"
#include "ui/toolWindow.h"
#include "world/newsViewer.h"

AppDesktop& AppDesktop::instance()
{
    // A function-local static is built on the first call; with the constructor private, this is
    // the only way to get the desktop.
    static AppDesktop desktop;
    return desktop;
}

MainMenu* AppDesktop::menuWindow() const
{
    return m_menu.data();
}

void AppDesktop::showMainMenu()
{
    // QPointer turns null once the menu window is deleted, so a fresh menu is made rather than a
    // dangling one shown.
    if (!m_menu)
        m_menu = new MainMenu;
    m_menu->show();
    m_menu->raise();
    m_menu->activateWindow();
    // Raising the menu would cover windows that must stay on top, so they are raised again after
    // it.
    raiseTopmostWindows();
}

MainMenuView& AppDesktop::mainMenu()
{
    // With no menu window, the base Desktop's own main menu view answers instead.
    return m_menu ? static_cast<MainMenuView&>(*m_menu) : Desktop::mainMenu();
}

ControlCenterView& AppDesktop::controlCenter()
{
    ControlCenter* window = ControlCenter::current();
    // current() returns null once the control center has closed, so a window that is shutting down
    // is never handed out.
    return window ? static_cast<ControlCenterView&>(*window) : Desktop::controlCenter();
}

TraceDisplayView& AppDesktop::traceDisplay()
{
    ControlCenter* window = ControlCenter::current();
    return window ? static_cast<TraceDisplayView&>(*window) : Desktop::traceDisplay();
}

ServerFilesView& AppDesktop::serverFiles()
{
    // dynamic_cast gives null both when no tool window has that key and when the found window is
    // not a ServerFilesView.
    auto* window = dynamic_cast<ServerFilesView*>(findToolWindow(QLatin1String(ServerFilesWindow::Key)));
    return window ? *window : Desktop::serverFiles();
}

bool AppDesktop::controlCenterOpen() const
{
    const ControlCenter* window = ControlCenter::current();
    // Open means both not closed (current() checks that) and visible.
    return window && window->isVisible();
}

void AppDesktop::openControlCenter()
{
    ControlCenter* window = ControlCenter::current();
    if (!window) {
        window = new ControlCenter;
        // The window can close itself during the opening steps run by its constructor; it is then
        // not shown.
        if (window->isClosed())
            return; // the career ended during the opening steps
    }
    // An open control center is only brought to the front: its opening steps do not run again.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
    // A box still open from the menu stays above it.
    raiseTopmostWindows();
}

void AppDesktop::closeAllToolWindows()
{
    ::closeAllToolWindows();
}

void AppDesktop::showMessage(const QString& subject, const QString& text, int mode)
{
    ::openMessageBox(subject, text, mode);
}

void AppDesktop::openNewsView(const QString& head, const QString& text)
{
    showNewsView(head, text);
}

void AppDesktop::openChatWindow(const QString& talker)
{
    openChat(talker);
}

void AppDesktop::showCaughtScreen()
{
    CaughtScreen screen;
    // exec() runs a modal loop and returns only when the screen closes; the dialog lives on this
    // stack frame.
    screen.exec();
}

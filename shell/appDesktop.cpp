#include "shell/appDesktop.h"

#include "market/xChat.h"
#include "shell/aControl.h"
#include "shell/aMenu.h"
#include "shell/xSay.h"
#include "ui/display.h"
#include "ui/toolWindow.h"
#include "ui/xDie.h"
#include "world/sNewsView.h"

AppDesktop& AppDesktop::instance()
{
    static AppDesktop desktop;
    return desktop;
}

aMenu* AppDesktop::menuWindow() const
{
    return m_menu.data();
}

void AppDesktop::showMainMenu()
{
    if (!m_menu)
        m_menu = new aMenu;
    m_menu->show();
    m_menu->raise();
    m_menu->activateWindow();
    raiseTopmostWindows();
}

MainMenuView& AppDesktop::mainMenu()
{
    return m_menu ? static_cast<MainMenuView&>(*m_menu) : Desktop::mainMenu();
}

ControlCenterView& AppDesktop::controlCenter()
{
    aControl* window = aControl::current();
    return window ? static_cast<ControlCenterView&>(*window) : Desktop::controlCenter();
}

TraceDisplayView& AppDesktop::traceDisplay()
{
    aControl* window = aControl::current();
    return window ? static_cast<TraceDisplayView&>(*window) : Desktop::traceDisplay();
}

ServerFilesView& AppDesktop::serverFiles()
{
    auto* window = dynamic_cast<ServerFilesView*>(findToolWindow(QStringLiteral("xFiles")));
    return window ? *window : Desktop::serverFiles();
}

bool AppDesktop::controlCenterOpen() const
{
    const aControl* window = aControl::current();
    return window && window->isVisible();
}

void AppDesktop::openControlCenter()
{
    aControl* window = aControl::current();
    if (!window) {
        window = new aControl;
        if (window->isClosed())
            return;   // the career ended during the opening steps
    }
    // An open control center is only brought to the front: its opening steps do not run again.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
    // A box still open from the menu stays above it.
    raiseTopmostWindows();
}

void AppDesktop::Unload_All_Tools()
{
    ::Unload_All_Tools();
}

void AppDesktop::Show_Message(const QString& subject, const QString& text, int mode)
{
    ::Show_Message(subject, text, mode);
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
    xDie screen;
    screen.exec();
}

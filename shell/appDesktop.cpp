#include "shell/appDesktop.h"

#include "shell/aMenu.h"
#include "world/sNewsView.h"
#include "shell/xSay.h"

AppDesktop& AppDesktop::instance()
{
    static AppDesktop desktop;
    return desktop;
}

aMenu* AppDesktop::mainMenu() const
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
}

void AppDesktop::minimizeMainMenu()
{
    if (m_menu)
        m_menu->showMinimized();
}

void AppDesktop::restoreMainMenu()
{
    if (m_menu)
        m_menu->showNormal();
}

// --- Message box ----------------------------------------------------------------------------------

void AppDesktop::Show_Message(const QString& subject, const QString& text, int mode)
{
    ::Show_Message(subject, text, mode);
}

// --- Boards and news viewer ---

void AppDesktop::openNewsView(const QString& head, const QString& text)
{
    Open_News_View(head, text);
}

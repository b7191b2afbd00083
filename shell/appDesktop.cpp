#include "shell/appDesktop.h"

#include "shell/aControl.h"
#include "shell/aMenu.h"
#include "world/sNewsView.h"
#include "shell/xSay.h"
#include "ui/toolWindow.h"
#include "ui/xDie.h"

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

// --- Control center (shell/aControl) ---------------------------------------------------------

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
}

QPoint AppDesktop::playAreaOrigin() const
{
    const aControl* window = aControl::current();
    return window ? window->playAreaOrigin() : QPoint();
}

bool AppDesktop::toolsListOpen() const
{
    const aControl* window = aControl::current();
    return window && window->toolsListOpen();
}

void AppDesktop::HideAllTooLs()
{
    if (aControl* window = aControl::current())
        window->HideAllTooLs();
}

void AppDesktop::Show_DaTa_LiST()
{
    if (aControl* window = aControl::current())
        window->Show_DaTa_LiST();
}

void AppDesktop::stopClock()
{
    if (aControl* window = aControl::current())
        window->stopClock();
}

void AppDesktop::startClock()
{
    if (aControl* window = aControl::current())
        window->startClock();
}

void AppDesktop::stopCareerTimers()
{
    if (aControl* window = aControl::current())
        window->stopCareerTimers();
}

void AppDesktop::Set_Stats()
{
    if (aControl* window = aControl::current())
        window->Set_Stats();
}

void AppDesktop::setTimeField(const QString& text)
{
    if (aControl* window = aControl::current())
        window->setTimeField(text);
}

void AppDesktop::setDayField(const QString& text)
{
    if (aControl* window = aControl::current())
        window->setDayField(text);
}

void AppDesktop::refreshDataList()
{
    if (aControl* window = aControl::current())
        window->refreshDataList();
}

void AppDesktop::Unload_All_Tools()
{
    ::Unload_All_Tools();
}

void AppDesktop::closeControlCenter()
{
    if (aControl* window = aControl::current())
        window->close();
}

// --- Trace and caught screen (tools/Bas_Trace, ui/xDie) --------------------------------------

void AppDesktop::LoadTT()
{
    if (aControl* window = aControl::current())
        window->LoadTT();
}

void AppDesktop::S_Blue()
{
    if (aControl* window = aControl::current())
        window->S_Blue();
}

void AppDesktop::S_Orange()
{
    if (aControl* window = aControl::current())
        window->S_Orange();
}

void AppDesktop::S_Red()
{
    if (aControl* window = aControl::current())
        window->S_Red();
}

void AppDesktop::iSay(const QString& text)
{
    if (aControl* window = aControl::current())
        window->iSay(text);
}

void AppDesktop::FlashON()
{
    if (aControl* window = aControl::current())
        window->FlashON();
}

void AppDesktop::setCaptionColor(int red, int green, int blue)
{
    if (aControl* window = aControl::current())
        window->setCaptionColor(QColor(red, green, blue));
}

void AppDesktop::setTraceCount(const QString& text)
{
    if (aControl* window = aControl::current())
        window->setTraceCount(text);
}

void AppDesktop::removeTraceSegments(int upTo)
{
    if (aControl* window = aControl::current())
        window->removeTraceSegments(upTo);
}

void AppDesktop::closeServerFiles()
{
    Close_Tool_Window(QStringLiteral("xFiles"));
}

void AppDesktop::showCaughtScreen()
{
    xDie screen;
    screen.exec();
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

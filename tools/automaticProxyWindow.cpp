#include "tools/automaticProxyWindow.h"

#include "core/Desktop.h"
#include "core/GameState.h"

AutomaticProxyWindow::AutomaticProxyWindow(QWidget* parent)
    : ToolWindow(QLatin1String(Key), parent)
{ }

// A window released without closing turns the proxy off all the same. One that closed already
// leaves the flag alone: by the time it is released a reopened window may hold the proxy on.
AutomaticProxyWindow::~AutomaticProxyWindow()
{
    if (isOpen())
        gameState().traceState.proxyActive = false;
}

void AutomaticProxyWindow::openingSteps()
{
    gameState().traceState.proxyActive = true;
}

void AutomaticProxyWindow::closingSteps()
{
    gameState().traceState.proxyActive = false;
}

void AutomaticProxyWindow::lowerButtonClicked()
{
    desktop().openNewsView(
        QStringLiteral("Automatic Proxy"),
        QStringLiteral("When 'Automatic Proxy' is running, all your internet connections will be routed through a "
                       "remote server.%%This increases the time it takes to be traced down by at least several "
                       "seconds, which is usually all the time you need."));
}

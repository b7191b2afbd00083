#include "tools/xAutoProxy.h"

#include "core/Desktop.h"
#include "core/GameState.h"

xAutoProxy::xAutoProxy(QWidget* parent)
    : ToolWindow(QStringLiteral("xAutoProxy"), parent)
{
}

// A window released without closing turns the proxy off all the same. One that closed already
// leaves the flag alone: by the time it is released a reopened window may hold the proxy on.
xAutoProxy::~xAutoProxy()
{
    if (isOpen())
        Game().TraceState.proxyActive = false;
}

void xAutoProxy::openingSteps()
{
    Game().TraceState.proxyActive = true;
}

void xAutoProxy::closingSteps()
{
    Game().TraceState.proxyActive = false;
}

void xAutoProxy::lowerButtonClicked()
{
    desktop().openNewsView(
        QStringLiteral("Automatic Proxy"),
        QStringLiteral("When 'Automatic Proxy' is running, all your internet connections will be routed through a "
                       "remote server.%%This increases the time it takes to be traced down by at least several "
                       "seconds, which is usually all the time you need."));
}

// The automatic proxy: on exactly while its window is open, lengthening the traces that start then.
#include "toolWindows.h"
#include "tools/Trace.h"
#include "tools/automaticProxyWindow.h"
#include "ui/pictureButton.h"
#include "ui/toolWindow.h"

#include <QPointer>

namespace {

// Adds a lookup of the open automatic proxy window to the tool-window fixture.
class AutoProxyTest : public ToolWindows {
protected:
    AutomaticProxyWindow* proxy()
    {
        // Null when no window named "xAutoProxy" is open, or when the one found is of another
        // class.
        return qobject_cast<AutomaticProxyWindow*>(findToolWindow(QStringLiteral("xAutoProxy")));
    }
};

} // namespace

TEST_F(AutoProxyTest, OpenWindowLengthensTracesThatStartMeanwhile)
{
    const struct {
        int tracetime;
        bool open;
        int length;
    } cases[] = {{20, true, 30}, {25, true, 37}, {20, false, 20}, {25, false, 25}};
    for (const auto& c : cases) {
        if (c.open) {
            ASSERT_TRUE(openToolEntry(QStringLiteral("Auto Proxy")));
        }
        EXPECT_EQ(game.traceState.proxyActive, c.open);
        Trace::startTrace(serverWithTrace(c.tracetime), 0, TraceOwner::Connection);
        EXPECT_EQ(game.traceState.secondsLeft, c.length) << c.tracetime;
        Trace::stopTrace(0);
        // Closing by the cross means every round starts with no window, and flushDeletes runs the
        // window's deferred deletion.
        if (proxy())
            click(proxy()->closeCrossButton);
        flushDeletes();
        EXPECT_FALSE(game.traceState.proxyActive);
    }
}

TEST_F(AutoProxyTest, ClosingDuringATraceDoesNotShortenIt)
{
    ASSERT_TRUE(openToolEntry(QStringLiteral("Auto Proxy")));
    Trace::startTrace(serverWithTrace(30), 0, TraceOwner::Connection);
    // Escape closes the window, as the null lookup shows, yet the running trace keeps the 45
    // seconds it started with (30 lengthened).
    QTest::keyClick(proxy(), Qt::Key_Escape);
    EXPECT_EQ(proxy(), nullptr);
    EXPECT_FALSE(game.traceState.proxyActive);
    EXPECT_EQ(game.traceState.secondsLeft, 45);
}

TEST_F(AutoProxyTest, ReopeningKeepsTheProxyOnOnceTheOldWindowIsReleased)
{
    ASSERT_TRUE(openToolEntry(QStringLiteral("Auto Proxy")));
    QPointer<AutomaticProxyWindow> first = proxy();
    ASSERT_TRUE(openToolEntry(QStringLiteral("Auto Proxy")));
    // A second open replaces the first window. Once its deletion has run, the new one holds slot 0
    // and the proxy is still on.
    flushDeletes();
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(proxy(), nullptr);
    EXPECT_EQ(proxy()->slotNumber, 0);
    EXPECT_TRUE(game.traceState.proxyActive);

    // closeAllToolWindows closes it, the proxy goes off.
    closeToolsInOrder();
    flushDeletes();
    EXPECT_EQ(proxy(), nullptr);
    EXPECT_FALSE(game.traceState.proxyActive);
}

TEST_F(AutoProxyTest, AboutButtonExplainsTheProxy)
{
    ASSERT_TRUE(openToolEntry(QStringLiteral("Auto Proxy")));
    // Cleared so that only the about button's request remains.
    recorder.calls.clear();
    click(proxy()->lowerButton);
    EXPECT_EQ(recorder.calls,
              QStringList({"openNewsView(Automatic Proxy|When 'Automatic Proxy' is running, all your internet "
                           "connections will be routed through a remote server.%%This increases the time it takes "
                           "to be traced down by at least several seconds, which is usually all the time you need.)"}));
    // The about button leaves the window open.
    EXPECT_NE(proxy(), nullptr);
}

// The close-all step of leaving a career or being caught, with every kind of tool window open: the
// windows close in one fixed order; news viewers and chats are left to their own watch.

#include "market/aDarkMarket.h"
#include "market/sFileRipper.h"
#include "market/uHardware.h"
#include "market/uSoftware.h"
#include "market/xChat.h"
#include "persist/xMask.h"
#include "shell/aControl.h"
#include "support/records.h"
#include "support/toolWindowFixture.h"
#include "tools/sConnect.h"
#include "tools/xALookup.h"
#include "tools/xAutoProxy.h"
#include "tools/xBLookup.h"
#include "tools/xCracker.h"
#include "tools/xFiles.h"
#include "world/sNewsView.h"
#include "world/sServer.h"

#include <QApplication>
#include <QPointer>

namespace {

// Notes each tool window as it closes, a board with its mode.
class CloseNotes : public QObject {
public:
    CloseNotes() { qApp->installEventFilter(this); }
    ~CloseNotes() override { qApp->removeEventFilter(this); }

    QStringList closed;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* tool = qobject_cast<ToolWindow*>(watched);
        if (event->type() == QEvent::Close && tool && tool->isOpen()) {
            const auto* board = qobject_cast<sServer*>(tool);
            closed << (board ? QStringLiteral("sServer(%1)").arg(board->ServerMode) : tool->objectName());
        }
        return false;
    }
};

using CloseAllTools = ToolWindowFixture;

} // namespace

TEST_F(CloseAllTools, EveryToolWindowClosesInTheOneOrder)
{
    game.ViewedServer = makeServer(QStringLiteral("33.3.3.3"), QStringLiteral("mail.corvex.com"),
                                   QStringLiteral("lantern"), 900, 2);
    // Opened in an order of their own, more than four so that some stand centred.
    Open_Board(QStringLiteral("News"));
    showTool<xFiles>();
    reopenTool<xAutoProxy>();
    showTool<uSoftware>();
    reopenTool<sConnect>();
    Open_Board(QStringLiteral("Chat"));
    showTool<xBLookup>();
    showTool<aDarkMarket>();
    reopenTool<xMask>();
    showTool<sFileRipper>();
    reopenTool<xCracker>();
    Open_Board(QStringLiteral("Hacker"));
    showTool<uHardware>();
    showTool<xALookup>();
    QPointer<sNewsView> viewer = showNewsView(QStringLiteral("Trace Tracker"), QStringLiteral("Watch the trace."));
    QPointer<xChat> chat = openChat(QStringLiteral("root"));
    // Only the close-all step closes here: no watch ticks on its own meanwhile.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* tool = qobject_cast<ToolWindow*>(widget); tool && tool->watchTimer)
            tool->watchTimer->stop();
    }

    CloseNotes notes;
    Unload_All_Tools();
    EXPECT_TRUE(game.CloseAllTools);
    EXPECT_EQ(notes.closed, (QStringList{"sConnect", "xCracker", "xMask", "aDarkMarket", "uHardware", "uSoftware",
                                         "xALookup", "xBLookup", "sFileRipper", "xFiles", "sServer(Hacker)",
                                         "sServer(Chat)", "sServer(News)", "xAutoProxy"}));

    // The news viewer and the chat close at their watch's next tick.
    ASSERT_TRUE(viewer && viewer->isOpen());
    ASSERT_TRUE(chat && chat->isOpen());
    viewer->closeAllWatchTick();
    chat->closeAllWatchTick();
    EXPECT_EQ(notes.closed.mid(14), (QStringList{"sNewsView", "xChat"}));
}

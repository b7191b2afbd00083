// The close-all step of leaving a career or being caught, with every kind of tool window open: the
// windows close in one fixed order; news viewers and chats are left to their own watch.

#include "market/chatWindow.h"
#include "market/darkMarket.h"
#include "market/fileRipper.h"
#include "market/hardwareShop.h"
#include "market/softwareShop.h"
#include "persist/maskViewer.h"
#include "shell/controlCenter.h"
#include "support/records.h"
#include "support/toolWindowFixture.h"
#include "tools/advancedLookupWindow.h"
#include "tools/automaticProxyWindow.h"
#include "tools/basicLookupWindow.h"
#include "tools/connectionWindow.h"
#include "tools/passwordCrackerWindow.h"
#include "tools/serverFilesWindow.h"
#include "world/boardWindow.h"
#include "world/newsViewer.h"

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
            const auto* board = qobject_cast<BoardWindow*>(tool);
            closed << (board ? QStringLiteral("sServer(%1)").arg(board->mode) : tool->objectName());
        }
        return false;
    }
};

using CloseAllToolsTest = ToolWindowFixture;

} // namespace

TEST_F(CloseAllToolsTest, EveryToolWindowClosesInTheOneOrder)
{
    game.viewedServer
        = makeServer(QStringLiteral("33.3.3.3"), QStringLiteral("mail.corvex.com"), QStringLiteral("lantern"), 900, 2);
    // Opened in an order of their own, more than four so that some stand centred.
    reopenBoard(QStringLiteral("News"));
    showTool<ServerFilesWindow>();
    reopenTool<AutomaticProxyWindow>();
    showTool<SoftwareShop>();
    reopenTool<ConnectionWindow>();
    reopenBoard(QStringLiteral("Chat"));
    showTool<BasicLookupWindow>();
    showTool<DarkMarket>();
    reopenTool<MaskViewer>();
    showTool<FileRipper>();
    reopenTool<PasswordCrackerWindow>();
    reopenBoard(QStringLiteral("Hacker"));
    showTool<HardwareShop>();
    showTool<AdvancedLookupWindow>();
    QPointer<NewsViewer> viewer = showNewsView(QStringLiteral("Trace Tracker"), QStringLiteral("Watch the trace."));
    QPointer<ChatWindow> chat = openChat(QStringLiteral("root"));
    // Only the close-all step closes here: no watch ticks on its own meanwhile.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* tool = qobject_cast<ToolWindow*>(widget); tool && tool->watchTimer)
            tool->watchTimer->stop();
    }

    CloseNotes notes;
    closeAllToolWindows();
    EXPECT_TRUE(game.closingAllTools);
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

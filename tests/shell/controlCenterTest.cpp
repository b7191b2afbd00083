// The control center driven as a player drives it: menu images, tools lists, the data list,
// time controls and ESCAPE; and its timers called tick by tick.
#include "controlCenterDesktop.h"

#include "controlCenterFixture.h"
#include "core/Settings.h"
#include "persist/FileCommit.h"
#include "shell/captionBar.h"
#include "shell/controlCenter.h"
#include "shell/dataListPanel.h"
#include "shell/messageBox.h"
#include "shell/toolsMenu.h"
#include "shell/traceBar.h"
#include "support/gameFixture.h"
#include "support/records.h"
#include "support/windows.h"
#include "tools/Trace.h"
#include "ui/caughtScreen.h"
#include "ui/pictureButton.h"
#include "ui/toolWindow.h"
#include "ui/twips.h"
#include "world/boardWindow.h"
#include "world/newsViewer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProperty>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <limits>

namespace {

// A control's place in the design area, whichever panel of it holds the control.
QRect designRect(const QWidget* control)
{
    // Finds the design area, the child named "Picture1" of the control's top-level window, and
    // maps the control's origin into it, so the result does not depend on which panel holds the
    // control; e.g. a control at (10,5) in a panel placed at (100,200) gives (110,205).
    const QWidget* area = control->window()->findChild<QWidget*>(QStringLiteral("Picture1"));
    return QRect(control->mapTo(area, QPoint(0, 0)), control->size());
}

QColor textColour(const QWidget* widget)
{
    // Reads the WindowText role, the colour the tests check for white, red or highlighted text.
    return widget->palette().color(QPalette::WindowText);
}

} // namespace

// Adds the agent's email, location, $2000 cash and a 100 MHz processor to the fixture, and owns
// the five tools whose entries the tools lists show in a new career.
class ControlCenterTest : public ControlCenterFixture {
protected:
    void SetUp() override
    {
        ControlCenterFixture::SetUp();
        AgentProfileRecord& agent = game.agentProfile;
        agent.email = QStringLiteral("neo@zion.net");
        agent.location = QStringLiteral("Zion");
        agent.cash = 2000;
        agent.processorSpeed = 100;
        OwnedToolsRecord& tools = game.ownedTools;
        // The chained assignment sets all five flags true; which entries appear in each tools list
        // depends on these flags.
        tools.passwordCracker = tools.basicLookup = tools.shops = tools.hackerBoard = tools.newsBoard = true;
    }

    // Opens the control center as a new career or a load does.
    ControlCenter* open()
    {
        // cc is a QPointer, so tests can see it become null once the closed window is deleted.
        cc = openControlCenter();
        return cc;
    }

    // The tools list entries the player sees, top to bottom.
    QStringList shownEntries() const
    {
        // Index 0 of entryButtons is skipped; only visible entries count.
        QList<QLabel*> entries;
        for (int i = 1; i < static_cast<int>(cc->toolsMenu->entryButtons.size()); ++i) {
            if (cc->toolsMenu->entryButtons[i]->isVisible())
                entries << cc->toolsMenu->entryButtons[i];
        }
        // Entries are sorted by their y position, so the result is the order on screen rather than
        // the order in entryButtons.
        std::sort(entries.begin(), entries.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
        QStringList texts;
        for (QLabel* entry : entries)
            texts << entry->text();
        return texts;
    }

    // Returns the first visible entry whose text matches exactly, or nullptr; hidden entries with
    // the same text are ignored.
    PictureButton* entry(const QString& text) const
    {
        for (int i = 1; i < static_cast<int>(cc->toolsMenu->entryButtons.size()); ++i) {
            if (cc->toolsMenu->entryButtons[i]->isVisible() && cc->toolsMenu->entryButtons[i]->text() == text)
                return cc->toolsMenu->entryButtons[i];
        }
        return nullptr;
    }

    // The data panel counts as shown only when all four of its parts are visible, which is what
    // folding a tools list away must restore.
    bool dataPanelShown() const
    {
        const DataListPanel* panel = cc->dataListPanel;
        return panel->entryList->isVisible() && panel->listBar->isVisible() && panel->addButton->isVisible()
               && panel->deleteButton->isVisible();
    }

    // Counts the segments 1 to TraceBar::Segments that still exist; a full bar gives 36.
    int segmentCount() const
    {
        int count = 0;
        for (int n = 1; n <= TraceBar::Segments; ++n)
            count += cc->traceBar->segmentExists(n) ? 1 : 0;
        return count;
    }

    // The data list's rows in display order, compared with game.dataList to show the two agree.
    QStringList listShown() const
    {
        QStringList items;
        for (int i = 0; i < cc->dataListPanel->entryList->count(); ++i)
            items << cc->dataListPanel->entryList->item(i)->text();
        return items;
    }

    QPointer<ControlCenter> cc;
};

TEST_F(ControlCenterTest, OpeningLaysOutTheCareerAndMovesTheClockOneMinute)
{
    game.loadedDataList = {QStringLiteral("1.2.3.4"), QStringLiteral("  "), QStringLiteral(" 1.2.3.4 "),
                           QStringLiteral("Host.com"), QStringLiteral("host.com")};
    // Both flags are set beforehand so that the checks below show opening clears them.
    game.traceState.proxyActive = true;
    game.closingAllTools = true;
    ASSERT_TRUE(open());

    EXPECT_TRUE(cc->isVisible());
    EXPECT_EQ(cc->windowTitle(), QStringLiteral("Zerolith"));
    // The design size of 14130 by 11655 twips, converted to pixels by tw.
    EXPECT_EQ(cc->size(), QSize(tw(14130), tw(11655)));
    EXPECT_TRUE(cc->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(game.closingAllTools);
    EXPECT_FALSE(game.traceState.proxyActive);
    EXPECT_EQ(game.dataList, QStringList({QStringLiteral("1.2.3.4"), QStringLiteral("Host.com")}));
    EXPECT_EQ(listShown(), game.dataList);

    const auto text = [this](const char* name) { return cc->findChild<QLabel*>(QLatin1String(name))->text(); };
    EXPECT_EQ(text("lblAgent"), QStringLiteral("Agent neo"));
    EXPECT_EQ(text("lblEmail"), QStringLiteral("neo@zion.net"));
    EXPECT_EQ(text("lblLocation"), QStringLiteral("Zion"));
    EXPECT_EQ(text("lblCpu"), QStringLiteral("100 Mhz"));
    // ownedServers is never set here, so the owned count is 0 and the rank is the lowest, "Lamer".
    EXPECT_EQ(text("lblOwned"), QStringLiteral("0"));
    EXPECT_EQ(text("lblRank"), QStringLiteral("Lamer"));
    EXPECT_EQ(text("lblCash"), QStringLiteral("$2000"));
    EXPECT_EQ(text("lblCashBig"), QStringLiteral("$2000"));
    EXPECT_EQ(text("lblBank"), QStringLiteral("604938"));
    EXPECT_EQ(text("lblMemory"), QStringLiteral("512 MB"));
    // The fixture's clock stands at 12:00 PM; opening advances it one minute, and the trailing
    // space belongs to the label's text.
    EXPECT_EQ(text("lblTime"), QStringLiteral("12:01 PM "));
    EXPECT_EQ(text("lblDay"), QStringLiteral("Day 1"));
    EXPECT_EQ(cc->captionBar->noticeLabel->text(), QStringLiteral("Welcome to your Telvora Control Center"));
    EXPECT_TRUE(cc->captionBar->noticeLabel->isVisible());

    // The bar: 36 segments, each on top of the one below, darkest at the top.
    EXPECT_EQ(segmentCount(), 36);
    // Segment 1, at the top, is the darkest; segment 36, at the bottom, is the lightest.
    EXPECT_EQ(cc->traceBar->segmentColour(1), QColor(42, 42, 46));
    EXPECT_EQ(cc->traceBar->segmentColour(36), QColor(112, 112, 255));
    // Segments are 165 twips apart and 135 tall: segment 36 sits at 9480 - 165 = 9315 twips and
    // segment 1 at 9480 - 5940 = 3540 twips.
    EXPECT_EQ(designRect(cc->traceBar->segmentWidgets[36]), twRect(2640, 9480 - 165, 375, 135));
    EXPECT_EQ(designRect(cc->traceBar->segmentWidgets[1]), twRect(2640, 9480 - 36 * 165, 375, 135));

    // Clock at 1000 ms, autosave at 60000 ms; the caption's clear timer runs, and its flash timer
    // waits for a warning.
    EXPECT_TRUE(cc->clockTimer.isActive());
    EXPECT_EQ(cc->clockTimer.interval(), 1000);
    EXPECT_TRUE(cc->traceTimer.isActive());
    EXPECT_TRUE(cc->autosaveTimer.isActive());
    EXPECT_EQ(cc->autosaveTimer.interval(), 60000);
    EXPECT_TRUE(cc->captionBar->clearTimer.isActive());
    EXPECT_FALSE(cc->captionBar->flashTimer.isActive());

    // A career started again from the restored menu only brings the window to the front.
    desk.openControlCenter();
    // A second open returns the same window and leaves the clock at 12:01.
    EXPECT_EQ(ControlCenter::current(), cc.data());
    EXPECT_EQ(text("lblTime"), QStringLiteral("12:01 PM "));
    // The rules' refresh redraws the status and moves the clock on to 12:02.
    desk.refreshStatusAndAdvanceClock();
    EXPECT_EQ(text("lblTime"), QStringLiteral("12:02 PM "));
}

TEST_F(ControlCenterTest, StatusBarFollowsTheAgentsFigures)
{
    open();
    // Negative cash is shown as "$-250"; a codename of "  trinity " trims to "Agent trinity"; 12
    // owned servers rank as "Apprentice".
    game.agentProfile.cash = -250;
    game.agentProfile.ownedServers = 12;
    game.agentProfile.processorSpeed = 450;
    game.agentProfile.codename = QStringLiteral("  trinity ");
    // One clock tick redraws every figure and moves the time from 12:01 to 12:02.
    cc->clockTick();
    EXPECT_EQ(cc->cashLabel->text(), QStringLiteral("$-250"));
    EXPECT_EQ(cc->cashDisplay->text(), QStringLiteral("$-250"));
    EXPECT_EQ(cc->ownedServersLabel->text(), QStringLiteral("12"));
    EXPECT_EQ(cc->rankLabel->text(), QStringLiteral("Apprentice"));
    EXPECT_EQ(cc->processorSpeedLabel->text(), QStringLiteral("450 Mhz"));
    EXPECT_EQ(cc->agentLabel->text(), QStringLiteral("Agent trinity"));
    EXPECT_EQ(cc->timeLabel->text(), QStringLiteral("12:02 PM "));
}

// The status bar redraws alone without moving the clock; the clock's tick and the rules' refresh
// each redraw it and move the clock exactly one minute.
TEST_F(ControlCenterTest, TheStatusRedrawsAloneOrWithOneMinuteOfTheClock)
{
    open();
    ASSERT_EQ(cc->timeLabel->text(), QStringLiteral("12:01 PM "));
    // Each case pairs a way of redrawing with the minute the clock should show after it: a plain
    // redraw leaves the minute alone, while the tick and the rules' refresh each add one.
    const struct {
        const char* way;
        std::function<void()> act;
        int minute;
    } cases[] = {
        {"redraw", [this] { cc->refreshStatus(); }, 1},
        {"clock tick", [this] { cc->clockTick(); }, 2},
        {"rules' refresh", [this] { desk.refreshStatusAndAdvanceClock(); }, 3},
        {"redraw again", [this] { cc->refreshStatus(); }, 3},
    };
    qint32 cash = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        // Cash rises by one before every case (101, 102, 103, 104), so each passing case proves
        // that the label was redrawn by that case.
        game.agentProfile.cash = ++cash;
        c.act();
        EXPECT_EQ(cc->cashLabel->text(), QStringLiteral("$%1").arg(cash));
        EXPECT_EQ(cc->cashDisplay->text(), QStringLiteral("$%1").arg(cash));
        EXPECT_EQ(game.gameClock.minute, c.minute);
        // The minute is padded to two digits, so 3 is shown as "12:03 PM ".
        EXPECT_EQ(cc->timeLabel->text(), QStringLiteral("12:%1 PM ").arg(c.minute, 2, 10, QLatin1Char('0')));
    }
}

TEST_F(ControlCenterTest, ToolsListsOfANewCareerAndAfterBuyingTheIpLookup)
{
    open();
    // Menu image 1 opens the servers list: with news and hacker boards owned, that is News Server,
    // Hacker Server and Cancel.
    QTest::mouseClick(cc->menuButtons[1], Qt::LeftButton);
    EXPECT_EQ(shownEntries(),
              QStringList({QStringLiteral("News Server"), QStringLiteral("Hacker Server"), QStringLiteral("Cancel")}));
    EXPECT_TRUE(cc->toolsListOpen());
    EXPECT_FALSE(dataPanelShown());
    // Image 2 sits below the list; the first entry 375 twips below the template, the others 295 apart.
    EXPECT_EQ(cc->menuButtons[2]->y(), tw(2760 + 240 + 295 * 4));
    // The first entry is 375 twips below the template at 2880 (3255 twips) and the second is 295
    // further down (3550).
    EXPECT_EQ(designRect(entry(QStringLiteral("News Server"))).y(), tw(2880 + 375));
    EXPECT_EQ(designRect(entry(QStringLiteral("Hacker Server"))).y(), tw(2880 + 375 + 295));

    // Image 2 opens the other list; the open list moves on to this one and image 2 goes back to
    // its rest height of 3240 twips.
    QTest::mouseClick(cc->menuButtons[2], Qt::LeftButton);
    EXPECT_EQ(shownEntries(),
              QStringList({QStringLiteral("Basic Lookup"), QStringLiteral("Hardware"), QStringLiteral("Pass Cracker"),
                           QStringLiteral("Software"), QStringLiteral("Cancel"), QStringLiteral("Exit...")}));
    EXPECT_EQ(cc->menuButtons[2]->y(), tw(3240));
    EXPECT_EQ(designRect(entry(QStringLiteral("Basic Lookup"))).y(), tw(3360 + 375));
    EXPECT_EQ(cc->highlightedMenu(), 0);

    // Cancel folds the list away and brings back the data panel it covered.
    QTest::mouseClick(entry(QStringLiteral("Cancel")), Qt::LeftButton);
    EXPECT_TRUE(shownEntries().isEmpty());
    EXPECT_TRUE(dataPanelShown());

    // The software shop sells the IP lookup.
    game.ownedTools.ipLookup = true;
    // IP Lookup is placed between News and Hacker: entries follow a fixed order, not the order in
    // which tools were bought. With four entries image 2 sits at 2760 + 240 + 1475 = 4475 twips.
    QTest::mouseClick(cc->menuButtons[1], Qt::LeftButton);
    EXPECT_EQ(shownEntries(), QStringList({QStringLiteral("News Server"), QStringLiteral("IP Lookup"),
                                           QStringLiteral("Hacker Server"), QStringLiteral("Cancel")}));
    EXPECT_EQ(cc->menuButtons[2]->y(), tw(2760 + 240 + 295 * 5));

    // Every tool owned.
    OwnedToolsRecord& tools = game.ownedTools;
    // With every tool owned, the first list has five tools plus Cancel, and the second has six
    // plus Cancel and Exit....
    tools.automaticProxy = tools.chatBoard = tools.fileRipper = tools.darkMarket = true;
    QTest::mouseClick(cc->menuButtons[1], Qt::LeftButton);
    EXPECT_EQ(shownEntries(),
              QStringList({QStringLiteral("News Server"), QStringLiteral("Auto Proxy"), QStringLiteral("Chat Server"),
                           QStringLiteral("IP Lookup"), QStringLiteral("Hacker Server"), QStringLiteral("Cancel")}));
    QTest::mouseClick(cc->menuButtons[2], Qt::LeftButton);
    EXPECT_EQ(shownEntries(),
              QStringList({QStringLiteral("Basic Lookup"), QStringLiteral("Dark Market"), QStringLiteral("File Ripper"),
                           QStringLiteral("Hardware"), QStringLiteral("Pass Cracker"), QStringLiteral("Software"),
                           QStringLiteral("Cancel"), QStringLiteral("Exit...")}));
}

TEST_F(ControlCenterTest, PointerHighlightsAndTheWorkAreaClosesAnOpenList)
{
    open();
    // Hovering a menu image highlights it by number.
    QTest::mouseMove(cc->menuButtons[3]);
    EXPECT_EQ(cc->highlightedMenu(), 3);
    QTest::mouseClick(cc->menuButtons[1], Qt::LeftButton);
    ASSERT_TRUE(cc->toolsListOpen());

    PictureButton* hacker = entry(QStringLiteral("Hacker Server"));
    QTest::mouseMove(hacker);
    // The hovered entry takes the application palette's Button colour while the other entries stay
    // white; hovering an entry clears the image highlight.
    EXPECT_EQ(textColour(hacker), QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(textColour(entry(QStringLiteral("News Server"))), QColor(Qt::white));
    EXPECT_TRUE(cc->toolsMenu->leftMarker->isVisible());
    EXPECT_TRUE(cc->toolsMenu->rightMarker->isVisible());
    // The left marker stands 50 twips below the hovered entry's top, measured in twips through
    // px2tw, and the right marker stands at x = 2280 twips in the design area.
    EXPECT_EQ(cc->toolsMenu->leftMarker->y(), tw(px2tw(hacker->y()) + 50));
    EXPECT_EQ(designRect(cc->toolsMenu->rightMarker).x(), tw(2280));
    EXPECT_EQ(cc->highlightedMenu(), 0);

    // Over a menu image again: the entries lose their highlight.
    QTest::mouseMove(cc->menuButtons[5]);
    EXPECT_EQ(textColour(hacker), QColor(Qt::white));
    EXPECT_EQ(cc->highlightedMenu(), 5);

    // Below the design area, in the window's own margin: nothing stays highlighted, the markers stay.
    const QPoint margin(100, tw(11520) + 4);
    // A point 4 px below the 11520-twip design height lies in the window's margin: it clears the
    // image and entry highlights but leaves the markers shown and the list open.
    QTest::mouseMove(cc, margin);
    EXPECT_EQ(cc->highlightedMenu(), 0);
    QTest::mouseMove(hacker);
    QTest::mouseMove(cc, margin);
    EXPECT_EQ(textColour(hacker), QColor(Qt::white));
    EXPECT_TRUE(cc->toolsMenu->leftMarker->isVisible());
    EXPECT_TRUE(cc->toolsListOpen());

    // Entering the work area folds the list, shows the data panel and returns image 2 to 3240
    // twips.
    QTest::mouseMove(cc->workArea, QPoint(40, 40));
    EXPECT_FALSE(cc->toolsListOpen());
    EXPECT_TRUE(dataPanelShown());
    EXPECT_EQ(cc->menuButtons[2]->y(), tw(3240));
}

TEST_F(ControlCenterTest, PressedMenuImagesSinkExceptTheSecond)
{
    open();
    // A pressed image shifts 20 twips right and 20 twips down and returns to its rest position on
    // release.
    const QPoint rest1 = cc->menuButtons[1]->pos();
    QTest::mousePress(cc->menuButtons[1], Qt::LeftButton);
    EXPECT_EQ(cc->menuButtons[1]->pos(), rest1 + QPoint(tw(20), tw(20)));
    QTest::mouseRelease(cc->menuButtons[1], Qt::LeftButton);
    EXPECT_EQ(cc->menuButtons[1]->pos(), rest1);

    // Image 2 stays where the first list put it while held, and goes back to rest on release.
    const QPoint moved = cc->menuButtons[2]->pos();
    // Clicking image 1 opened the first list, which moved image 2 below its rest height.
    EXPECT_NE(moved.y(), tw(3240));
    QTest::mousePress(cc->menuButtons[2], Qt::LeftButton);
    // Image 2 does not sink while pressed; releasing it opens its own list, which places it back
    // at 3240 twips.
    EXPECT_EQ(cc->menuButtons[2]->pos(), moved);
    QTest::mouseRelease(cc->menuButtons[2], Qt::LeftButton);
    EXPECT_EQ(cc->menuButtons[2]->y(), tw(3240));
}

TEST_F(ControlCenterTest, BoardEntriesOpenTheirBoardAfreshAndExitLeavesTheCareer)
{
    game.ownedTools.chatBoard = true;
    open();
    // Choosing News Server opens the News board and folds the list, bringing back the data panel.
    QTest::mouseClick(cc->menuButtons[1], Qt::LeftButton);
    QTest::mouseClick(entry(QStringLiteral("News Server")), Qt::LeftButton);
    EXPECT_FALSE(cc->toolsListOpen());
    EXPECT_TRUE(dataPanelShown());
    QPointer<BoardWindow> news = findBoard(QStringLiteral("News"));
    ASSERT_TRUE(news);
    EXPECT_EQ(news->mode, QStringLiteral("News"));

    // Each board entry is clicked in turn; choosing News a second time replaces the first News
    // board instead of reusing it.
    for (const char* kind : {"Chat", "Hacker", "News"}) {
        QTest::mouseClick(cc->menuButtons[1], Qt::LeftButton);
        QTest::mouseClick(entry(QLatin1String(kind) + QStringLiteral(" Server")), Qt::LeftButton);
        ASSERT_TRUE(findBoard(QLatin1String(kind))) << kind;
    }
    // The second News board is a different window, and the first one is either deleted or hidden.
    EXPECT_NE(findBoard(QStringLiteral("News")), news.data()); // closed and opened afresh
    EXPECT_TRUE(!news || !news->isVisible());

    // Entries whose windows are not part of the game yet open nothing, but still fold the list away.
    QTest::mouseClick(cc->menuButtons[2], Qt::LeftButton);
    // Hardware opens no window but still folds the list away.
    QTest::mouseClick(entry(QStringLiteral("Hardware")), Qt::LeftButton);
    EXPECT_FALSE(cc->toolsListOpen());
    EXPECT_TRUE(dataPanelShown());

    // Clearing the recorded calls leaves only those made by leaving the career.
    desk.calls.clear();
    QTest::mouseClick(cc->menuButtons[2], Qt::LeftButton);
    // Exit... closes the control center and every board, asks for the main menu and sets
    // closingAllTools.
    QTest::mouseClick(entry(QStringLiteral("Exit...")), Qt::LeftButton);
    EXPECT_EQ(ControlCenter::current(), nullptr);
    for (const char* kind : {"Chat", "Hacker", "News"})
        EXPECT_EQ(findBoard(QLatin1String(kind)), nullptr) << kind;
    EXPECT_TRUE(desk.calls.contains(QStringLiteral("restoreMainMenu")));
    EXPECT_TRUE(game.closingAllTools);
    // Deferred deletes run only here, after which the window itself is gone.
    flushDeletes();
    EXPECT_TRUE(cc.isNull());
}

TEST_F(ControlCenterTest, AddBoxAndDeleteImageEditTheDataList)
{
    game.loadedDataList = {QStringLiteral("alpha.com")};
    open();
    // The entry box stays hidden until the add image is first clicked.
    ASSERT_TRUE(cc->dataListPanel->newEntryBox->isHidden());

    QTest::mouseClick(cc->dataListPanel->addButton, Qt::LeftButton);
    ASSERT_TRUE(cc->dataListPanel->newEntryBox->isVisible());
    // Focus can be missing when the application is not active, so either outcome is accepted.
    EXPECT_TRUE(cc->dataListPanel->newEntryBox->hasFocus() || QApplication::focusWidget() == nullptr);
    QTest::keyClicks(cc->dataListPanel->newEntryBox, QStringLiteral("  10.0.0.1 "));
    // A second click on the add image, with the box showing, adds its text, then empties and hides
    // the box.
    QTest::mouseClick(cc->dataListPanel->addButton, Qt::LeftButton);
    EXPECT_TRUE(cc->dataListPanel->newEntryBox->isHidden());
    EXPECT_TRUE(cc->dataListPanel->newEntryBox->text().isEmpty());

    // ENTER in the box adds as the image does; a name in other capitals counts as the same entry.
    QTest::mouseClick(cc->dataListPanel->addButton, Qt::LeftButton);
    // "ALPHA.com" matches "alpha.com" without regard to capitals, so nothing is added and the list
    // keeps two entries.
    QTest::keyClicks(cc->dataListPanel->newEntryBox, QStringLiteral("ALPHA.com"));
    QTest::keyClick(cc->dataListPanel->newEntryBox, Qt::Key_Return);
    EXPECT_TRUE(cc->dataListPanel->newEntryBox->isHidden());
    const QStringList expected{QStringLiteral("alpha.com"), QStringLiteral("10.0.0.1")};
    EXPECT_EQ(game.dataList, expected);
    EXPECT_EQ(listShown(), expected);

    // Other windows add to the list and have it shown again.
    game.addToDataList(QStringLiteral(" beta.org "));
    // After another window adds " beta.org ", refreshDataList shows it trimmed at the end of the
    // list.
    desk.refreshDataList();
    EXPECT_EQ(listShown().last(), QStringLiteral("beta.org"));

    // Delete without a selection does nothing; with one, the first remaining entry is selected.
    cc->dataListPanel->entryList->clearSelection();
    // With no row selected, delete leaves all three entries.
    QTest::mouseClick(cc->dataListPanel->deleteButton, Qt::LeftButton);
    EXPECT_EQ(game.dataList.size(), 3);
    cc->dataListPanel->entryList->setCurrentRow(1);
    QTest::mouseClick(cc->dataListPanel->deleteButton, Qt::LeftButton);
    EXPECT_EQ(game.dataList, QStringList({QStringLiteral("alpha.com"), QStringLiteral("beta.org")}));
    EXPECT_EQ(listShown(), game.dataList);
    EXPECT_EQ(cc->dataListPanel->entryList->currentRow(), 0);

    // Two more deletes empty the list; a delete on the empty list changes nothing.
    cc->dataListPanel->entryList->setCurrentRow(0);
    QTest::mouseClick(cc->dataListPanel->deleteButton, Qt::LeftButton);
    cc->dataListPanel->entryList->setCurrentRow(0);
    QTest::mouseClick(cc->dataListPanel->deleteButton, Qt::LeftButton);
    EXPECT_TRUE(game.dataList.isEmpty());
    QTest::mouseClick(cc->dataListPanel->deleteButton, Qt::LeftButton);
    EXPECT_TRUE(game.dataList.isEmpty());
}

TEST_F(ControlCenterTest, TimeControlsSetTheClockSpeedAndPause)
{
    open();
    // The minute already due stands; the faster pace follows from it.
    const qint64 due = cc->clockTimer.nextDeadline();
    QTest::mouseClick(cc->fastSpeedButton, Qt::LeftButton);
    EXPECT_EQ(cc->clockTimer.interval(), 500);
    EXPECT_TRUE(cc->clockTimer.isActive());
    EXPECT_EQ(cc->clockTimer.nextDeadline(), due);
    QTest::mouseClick(cc->normalSpeedButton, Qt::LeftButton);
    EXPECT_EQ(cc->clockTimer.interval(), 1000);

    QTest::mouseClick(cc->fastSpeedButton, Qt::LeftButton);
    desk.calls.clear();
    // Pause stops only the clock and shows the paused box; the trace and autosave timers keep
    // running.
    QTest::mouseClick(cc->pauseButton, Qt::LeftButton);
    EXPECT_FALSE(cc->clockTimer.isActive());
    EXPECT_EQ(desk.calls, QStringList{QStringLiteral(
                              "showMessage(Telvora is Paused|Click \"close\" to close this window and continue.|92)")});
    EXPECT_TRUE(cc->traceTimer.isActive());
    EXPECT_TRUE(cc->autosaveTimer.isActive());

    // Closing the box starts the clock again at the speed it had.
    desk.startClock();
    // The clock starts again at 500 ms, the speed chosen before the pause.
    EXPECT_TRUE(cc->clockTimer.isActive());
    EXPECT_EQ(cc->clockTimer.interval(), 500);

    const QPoint rest = cc->pauseButton->pos();
    // The pause button sinks 20 twips while held, like the menu images.
    QTest::mousePress(cc->pauseButton, Qt::LeftButton);
    EXPECT_EQ(cc->pauseButton->pos(), rest + QPoint(tw(20), tw(20)));
    QTest::mouseRelease(cc->pauseButton, Qt::LeftButton);
    EXPECT_EQ(cc->pauseButton->pos(), rest);
}

TEST_F(ControlCenterTest, ANoticeClosedWhileTheClockRunsLeavesTheClockAlone)
{
    open();
    const qint64 nextMinute = cc->clockTimer.nextDeadline();

    // A running clock is neither stopped nor restarted, so its next minute stays where it was.
    QTest::keyClick(openMessageBox(QStringLiteral("Notice"), QStringLiteral("Text"), 0), Qt::Key_Escape);
    // Closing a box while the clock runs leaves the clock's next deadline unchanged.
    EXPECT_TRUE(cc->clockTimer.isActive());
    EXPECT_EQ(cc->clockTimer.nextDeadline(), nextMinute);

    // A paused clock starts again when any box closes.
    QTest::mouseClick(cc->pauseButton, Qt::LeftButton);
    ASSERT_FALSE(cc->clockTimer.isActive());
    // Once paused, the clock is started again by closing any box, not only the pause box.
    QTest::keyClick(openMessageBox(QStringLiteral("Notice"), QStringLiteral("Text"), 0), Qt::Key_Escape);
    EXPECT_TRUE(cc->clockTimer.isActive());
    // Deletes the closed boxes.
    flushDeletes();
}

TEST_F(ControlCenterTest, EveryTextFitsInsideTheWindowAtTheDesignSize)
{
    // The smallest qint32 gives the longest cash text, "$-2147483648".
    game.agentProfile.cash = std::numeric_limits<qint32>::min();
    game.agentProfile.ownedServers = 250; // the longest rank name
    open();
    ASSERT_EQ(cc->width(), tw(14130));
    // Each notice is shown in turn, and every visible, non-empty label is measured against it.
    for (const QString& notice : {QStringLiteral("Welcome to your Telvora Control Center"),
                                  QStringLiteral("Trace Warning"), QStringLiteral("Warning: Trace in progress...")}) {
        cc->showNotice(notice);
        for (const QLabel* label : cc->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            // The text's left edge follows the label's alignment: right-aligned text starts at
            // right + 1 - advance (a box from 0 to 99 with an advance of 40 gives 60), centred
            // text starts at centre - advance/2, and any other text starts at the left edge.
            const int advance = label->fontMetrics().horizontalAdvance(label->text());
            const QRect box = label->contentsRect();
            const Qt::Alignment align = label->alignment();
            const int left = (align & Qt::AlignRight)     ? box.right() + 1 - advance
                             : (align & Qt::AlignHCenter) ? box.center().x() - advance / 2
                                                          : box.left();
            // The left edge is mapped into window coordinates so labels on nested panels are
            // measured the same way.
            const int windowLeft = label->mapTo(cc.data(), QPoint(left, 0)).x();
            // Three checks: the text starts inside the window, fits its own label, and ends within
            // the window's width.
            EXPECT_GE(windowLeft, 0) << label->objectName().toStdString() << " " << label->text().toStdString();
            EXPECT_LE(advance, box.width()) << label->objectName().toStdString();
            EXPECT_LE(windowLeft + advance, cc->width())
                << label->objectName().toStdString() << " " << label->text().toStdString();
        }
    }
}

TEST_F(ControlCenterTest, EscapeAnywhereLeavesTheCareer)
{
    // Each call opens a fresh control center and presses Escape on the chosen widget;
    // restoreMainMenu must be the first call made and Unload_All_Tools must be among the calls.
    const auto escapeFrom = [this](auto pick) {
        open();
        desk.calls.clear();
        QTest::keyClick(pick(), Qt::Key_Escape);
        EXPECT_EQ(ControlCenter::current(), nullptr);
        EXPECT_EQ(desk.calls.first(), QStringLiteral("restoreMainMenu"));
        EXPECT_TRUE(desk.calls.contains(QStringLiteral("Unload_All_Tools")));
        EXPECT_TRUE(game.closingAllTools);
        // The closed window is deleted before the next call opens another one.
        flushDeletes();
        EXPECT_TRUE(cc.isNull());
    };
    escapeFrom([this]() -> QWidget* { return cc; });
    escapeFrom([this]() -> QWidget* { return cc->dataListPanel->entryList; });
    // The entry box has to be opened with the add image before it can receive the key.
    escapeFrom([this]() -> QWidget* {
        QTest::mouseClick(cc->dataListPanel->addButton, Qt::LeftButton);
        return cc->dataListPanel->newEntryBox;
    });
}

TEST_F(ControlCenterTest, LeavingSavesOnlyWhenSaveOnExitIsOnButTheAutosaveAlwaysSaves)
{
    // The save file is named after the codename and lives in the saved folder that the fixture
    // creates.
    const QString file = path(QStringLiteral("saved/neo.tvr"));
    open();
    QTest::keyClick(cc, Qt::Key_Escape);
    // The setting has never been written, so save-on-exit counts as on.
    EXPECT_TRUE(QFile::exists(file)); // the setting is missing: on

    QFile::remove(file);
    Settings::setSaveOnExit(false);
    open();
    // With the setting off, leaving through the exit button writes no file.
    QTest::mouseClick(cc->exitButton, Qt::LeftButton);
    EXPECT_EQ(ControlCenter::current(), nullptr);
    EXPECT_FALSE(QFile::exists(file));

    open();
    // The autosave writes the file whatever the setting says.
    cc->autosaveTick();
    EXPECT_TRUE(QFile::exists(file));
}

TEST_F(ControlCenterTest, ASaveThatFailsIsNeverCalledSaved)
{
    open();
    const QString file = path(QStringLiteral("saved/neo.tvr"));
    // The disk is given too little room for the save to be written.
    FileCommit::setDiskRoom(10);
    // Menu image 5 saves by hand; its failure is reported in the caption.
    QTest::mouseClick(cc->menuButtons[5], Qt::LeftButton);
    EXPECT_EQ(cc->captionBar->noticeLabel->text(), QStringLiteral("Save Failed [neo.tvr]"));
    // Clearing the caption shows that the autosave's failure then writes the same notice.
    cc->captionBar->noticeLabel->clear();
    cc->autosaveTick();
    EXPECT_EQ(cc->captionBar->noticeLabel->text(), QStringLiteral("Save Failed [neo.tvr]"));
    EXPECT_FALSE(QFile::exists(file));

    // Leaving with the setting on tells of the failed save in a message box.
    Settings::setSaveOnExit(true);
    desk.calls.clear();
    // Leaving with save-on-exit on reports the failure in an Error box and writes no file.
    QTest::mouseClick(cc->exitButton, Qt::LeftButton);
    EXPECT_TRUE(
        desk.calls.contains(QStringLiteral("showMessage(Error|Unable to save game, the last saved game is kept.|0)")))
        << desk.calls.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(ControlCenterTest, OtherKeysMeanNothing)
{
    open();
    // Return and Q leave the same control center open.
    QTest::keyClick(cc, Qt::Key_Return);
    QTest::keyClick(cc, Qt::Key_Q);
    EXPECT_EQ(ControlCenter::current(), cc.data());
}

TEST_F(ControlCenterTest, MenuImagesSaveOpenTheMaskAndRefuseASecondConnection)
{
    open();
    desk.calls.clear();
    // Image 5 saves and reports "Game Saved [neo.tvr]".
    QTest::mouseClick(cc->menuButtons[5], Qt::LeftButton);
    EXPECT_EQ(cc->captionBar->noticeLabel->text(), QStringLiteral("Game Saved [neo.tvr]"));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("saved/neo.tvr"))));

    // The mask viewer is opened afresh each time.
    QTest::mouseClick(cc->menuButtons[4], Qt::LeftButton);
    // Image 4 opens the mask viewer; a second click replaces it with a new window.
    QPointer<ToolWindow> mask = findToolWindow(QStringLiteral("xMask"));
    ASSERT_TRUE(mask);
    QTest::mouseClick(cc->menuButtons[4], Qt::LeftButton);
    EXPECT_NE(findToolWindow(QStringLiteral("xMask")), mask.data());
    closeToolWindow(QStringLiteral("xMask"));

    // While a connection owns the trace, image 3 only shows the "Already Connected" box.
    game.traceState.owner = TraceOwner::Connection;
    desk.calls.clear();
    QTest::mouseClick(cc->menuButtons[3], Qt::LeftButton);
    EXPECT_EQ(desk.calls, QStringList{QStringLiteral("showMessage(Already Connected|You are already connected to a "
                                                     "computer. Please disconnect from that system first..|0)")});
}

TEST_F(ControlCenterTest, ClickingTheTraceCountOpensItsHelp)
{
    open();
    // Clicking the trace count opens a news viewer titled "Trace Tracker"; the body's paragraphs
    // are separated by CRLF pairs.
    QTest::mouseClick(cc->traceCountLabel, Qt::LeftButton);
    const QList<ToolWindow*> viewers = openToolWindows(QStringLiteral("sNewsView"));
    ASSERT_EQ(viewers.size(), 1);
    auto* viewer = qobject_cast<NewsViewer*>(viewers.front());
    EXPECT_EQ(viewer->heading, QStringLiteral("Trace Tracker"));
    EXPECT_EQ(viewer->bodyText,
              QStringLiteral("Use the trace tracker to check if you are being traced by servers you are cracking.\r\n"
                             "\r\nYou should disconnect it the trace time gets too low, or you could be caught.\r\n"
                             "\r\nREMEMBER: Always watch this when you are connected to a target, don't let them "
                             "catch you."));
    // Each click opens another viewer.
    QTest::mouseClick(cc->traceCountLabel, Qt::LeftButton);
    // A second click opens a second viewer instead of reusing the first.
    EXPECT_EQ(openToolWindows(QStringLiteral("sNewsView")).size(), 2);
    // Closes both viewers so they do not remain open after the test.
    for (ToolWindow* window : openToolWindows(QStringLiteral("sNewsView")))
        window->close();
}

// Windows the control center opens belong to it, so a window manager keeps them above it; their
// place is their own.
TEST_F(ControlCenterTest, ToolWindowsAndBoxesAreTransientForTheControlCenter)
{
    open();
    QTest::mouseClick(cc->traceCountLabel, Qt::LeftButton);
    const QList<ToolWindow*> viewers = openToolWindows(QStringLiteral("sNewsView"));
    ASSERT_EQ(viewers.size(), 1);
    // A window handle exists only for a created native window, so it is checked before its
    // transient parent is read.
    ASSERT_TRUE(viewers.front()->windowHandle());
    EXPECT_EQ(viewers.front()->windowHandle()->transientParent(), cc->windowHandle());
    MessageBox* box = openMessageBox(QStringLiteral("Subject"), QStringLiteral("Text"), 0);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->windowHandle()->transientParent(), cc->windowHandle());
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Subject"));
    // Closes the box and the viewer so neither remains open after the test.
    box->closeBox();
    viewers.front()->close();
}

TEST_F(ControlCenterTest, CaptionClearsAndFlashesThreeTimes)
{
    open();
    // The notice is trimmed and shown in white.
    cc->showNotice(QStringLiteral("  hello  "));
    EXPECT_EQ(cc->captionBar->noticeLabel->text(), QStringLiteral("hello"));
    EXPECT_EQ(textColour(cc->captionBar->noticeLabel), QColor(Qt::white));
    // Clearing empties the text; the clear timer is still active afterwards.
    cc->captionBar->clearCaption();
    EXPECT_TRUE(cc->captionBar->noticeLabel->text().isEmpty());
    EXPECT_TRUE(cc->captionBar->clearTimer.isActive());

    cc->showNotice(QStringLiteral("Trace Warning"));
    cc->setCaptionColor(Qt::red);
    cc->flashCaption();
    EXPECT_TRUE(cc->captionBar->flashTimer.isActive());
    // A flash alternates visibility on each 400 ms tick.
    EXPECT_EQ(cc->captionBar->flashTimer.interval(), 400);
    QList<bool> shown;
    // Seven ticks give hidden, shown, hidden, shown, hidden, shown, hidden: three appearances,
    // after which the timer stops with the caption hidden and still red.
    for (int step = 1; step <= 7; ++step) {
        cc->captionBar->flashTick();
        shown << cc->captionBar->noticeLabel->isVisible();
    }
    EXPECT_EQ(shown, QList<bool>({false, true, false, true, false, true, false}));
    EXPECT_FALSE(cc->captionBar->flashTimer.isActive());
    EXPECT_EQ(textColour(cc->captionBar->noticeLabel), QColor(Qt::red));

    // The next notice shows the caption again, in white.
    cc->showNotice(QStringLiteral("Trace Lost..."));
    // The next notice makes the caption visible again and resets it to white.
    EXPECT_TRUE(cc->captionBar->noticeLabel->isVisible());
    EXPECT_EQ(textColour(cc->captionBar->noticeLabel), QColor(Qt::white));
}

TEST_F(ControlCenterTest, IdleBarBreathesBetweenSegmentsTwoAndFive)
{
    open();
    QStringList steps;
    // Each step records segments 1 to 6, where # means the segment exists.
    for (int tick = 0; tick < 14; ++tick) {
        cc->traceTick();
        QString gone;
        for (int n = 1; n <= 6; ++n)
            gone += cc->traceBar->segmentExists(n) ? QLatin1Char('#') : QLatin1Char('.');
        steps << gone;
    }
    // The sequence shows the pattern: each tick removes the top remaining segment until only 6
    // remains, then segments return one by one up to 2, and the cycle repeats; 1 never comes back
    // and 6 is never removed.
    EXPECT_EQ(steps, QStringList({QStringLiteral(".#####"), QStringLiteral("..####"), QStringLiteral("...###"),
                                  QStringLiteral("....##"), QStringLiteral(".....#"), QStringLiteral("....##"),
                                  QStringLiteral("...###"), QStringLiteral("..####"), QStringLiteral(".#####"),
                                  QStringLiteral("..####"), QStringLiteral("...###"), QStringLiteral("....##"),
                                  QStringLiteral(".....#"), QStringLiteral("....##")}));
    // A segment made again looks like the lowest one still standing.
    EXPECT_EQ(cc->traceBar->segmentColour(5), cc->traceBar->segmentColour(6));
    // A segment that is made again takes the colour of segment 6, the lowest one still standing.
    EXPECT_EQ(cc->traceBar->segmentColour(5), QColor(52, 52, 76));
}

TEST_F(ControlCenterTest, TraceRunsOnTheControlCenterAndTheIdleBarRebuildsAfterIt)
{
    open();
    Trace::startTrace(serverWithTrace(40), 0, TraceOwner::Connection);
    EXPECT_EQ(segmentCount(), 36);
    // For four ticks the count reads 36 and the bar stays full; the fifth shows 35 and removes
    // segment 1, so from then on each tick removes one segment from the top.
    for (int tick = 0; tick < 4; ++tick)
        cc->traceTick();
    EXPECT_EQ(cc->traceCountLabel->text(), QStringLiteral("36"));
    EXPECT_EQ(segmentCount(), 36);
    cc->traceTick();
    EXPECT_EQ(cc->traceCountLabel->text(), QStringLiteral("35"));
    EXPECT_EQ(segmentCount(), 35);
    EXPECT_FALSE(cc->traceBar->segmentExists(1));

    // At 15 seconds left the caption warns in red and flashes, and the 15 segments left are 22 to
    // 36 (36 - 15 + 1 = 22).
    while (game.traceState.secondsLeft > 15)
        cc->traceTick();
    EXPECT_EQ(cc->captionBar->noticeLabel->text(), QStringLiteral("Trace Warning"));
    EXPECT_EQ(textColour(cc->captionBar->noticeLabel), QColor(255, 0, 0));
    EXPECT_TRUE(cc->captionBar->flashTimer.isActive());
    EXPECT_EQ(segmentCount(), 15);
    for (int n = 22; n <= 36; ++n)
        EXPECT_TRUE(cc->traceBar->segmentExists(n)) << n;

    cc->traceTick();
    cc->traceTick(); // 13 left
    // Stopping at 13 seconds left clears the count and shows "Trace Lost..."; the bar keeps its 13
    // segments.
    Trace::stopTrace(0);
    EXPECT_TRUE(cc->traceCountLabel->text().isEmpty());
    EXPECT_EQ(cc->captionBar->noticeLabel->text(), QStringLiteral("Trace Lost..."));
    EXPECT_EQ(segmentCount(), 13);

    // The idle animation meets a missing segment and rebuilds the whole bar.
    cc->traceTick();
    EXPECT_EQ(segmentCount(), 36);
    EXPECT_FALSE(cc->traceBar->idleGrowing());
    EXPECT_EQ(cc->traceBar->idleCounter(), 0);
    cc->traceTick();
    EXPECT_FALSE(cc->traceBar->segmentExists(1));
}

TEST_F(ControlCenterTest, CaughtByTheTraceClosesEveryToolWindowAndReturnsToTheMenu)
{
    open();
    // A bare ToolWindow named xCracker stands in for the cracker, which the window's own comment
    // says watches closingAllTools.
    QPointer<ToolWindow> cracker = new ToolWindow(QStringLiteral("xCracker")); // watches closingAllTools
    cracker->show();
    QTest::mouseClick(cc->menuButtons[4], Qt::LeftButton); // the mask viewer: closed by the close-all step
    QPointer<ToolWindow> mask = findToolWindow(QStringLiteral("xMask"));
    reopenBoard(QStringLiteral("Hacker"));
    QPointer<BoardWindow> board = findBoard(QStringLiteral("Hacker"));
    QPointer<NewsViewer> viewer = showNewsView(QStringLiteral("News"), QStringLiteral("closes itself"));
    ASSERT_TRUE(mask && board && viewer);
    // The viewer's watch is stopped so that it closes only when ticked by hand at the end.
    viewer->watchTimer->stop(); // its watch is ticked by hand below, never by the clock

    Trace::startTrace(serverWithTrace(1), 5, TraceOwner::Cracker);
    // This tick brings the trace down to 0 seconds; the next tick makes the catch.
    cc->traceTick();
    ASSERT_EQ(game.traceState.secondsLeft, 0);

    bool screenShown = false;
    bool survivedItsOwnTick = false;
    bool stayedForKeys = false;
    // A zero-delay timer runs inside the caught screen's modal loop, which starts during the next
    // trace tick.
    QTimer::singleShot(0, [&] {
        auto* screen = qobject_cast<CaughtScreen*>(QApplication::activeModalWidget());
        if (!screen)
            return;
        screenShown = screen->isVisible();
        // Escape and Return leave the screen open; only a click on clickTarget dismisses it.
        QTest::keyClick(screen, Qt::Key_Escape);
        QTest::keyClick(screen, Qt::Key_Return);
        stayedForKeys = screen->isVisible();
        QTest::mouseClick(screen->clickTarget, Qt::LeftButton);
        // The control center is closed, but its trace tick is still running below this modal loop.
        flushDeletes();
        survivedItsOwnTick = !cc.isNull();
        // Ends the modal loop if the click did not, so the test cannot hang.
        if (screen->isVisible())
            screen->done(0);
    });
    // This tick makes the catch and shows the caught screen.
    cc->traceTick();

    EXPECT_TRUE(screenShown);
    EXPECT_TRUE(stayedForKeys);
    EXPECT_TRUE(survivedItsOwnTick);
    EXPECT_EQ(ControlCenter::current(), nullptr);
    EXPECT_TRUE(!cracker || !cracker->isVisible());
    EXPECT_TRUE(!mask || !mask->isVisible());
    EXPECT_TRUE(!board || !board->isVisible());
    EXPECT_TRUE(game.closingAllTools);
    // From the caught screen on, the calls run in this order: screen, minimize menu, close center,
    // unload tools, restore menu.
    const QStringList expectedTail{QStringLiteral("showCaughtScreen"), QStringLiteral("minimizeMainMenu"),
                                   QStringLiteral("closeControlCenter"), QStringLiteral("Unload_All_Tools"),
                                   QStringLiteral("restoreMainMenu")};
    EXPECT_EQ(desk.calls.mid(desk.calls.indexOf(QStringLiteral("showCaughtScreen"))), expectedTail);
    // Being caught writes no save.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("saved/neo.tvr"))));

    // Once deferred deletes run, the center, the cracker, the mask viewer and the board are all
    // gone.
    flushDeletes();
    EXPECT_TRUE(cc.isNull());
    EXPECT_TRUE(cracker.isNull());
    EXPECT_TRUE(mask.isNull());
    EXPECT_TRUE(board.isNull());
    // A news viewer is left to close itself on its own watch.
    ASSERT_TRUE(viewer);
    // The news viewer closes only on its own watch tick.
    viewer->closeAllWatchTick();
    flushDeletes();
    EXPECT_TRUE(viewer.isNull());
}

TEST_F(ControlCenterTest, ACatchStopsTheClockAndTheAutosaveBeforeTheCaughtScreen)
{
    open();
    // The trace already has no time left, so the next tick catches.
    Trace::startTrace(serverWithTrace(0), 5, TraceOwner::Cracker); // no tool window owns this trace
    bool clockStopped = false;
    bool autosaveStopped = false;
    bool clockStayedStopped = false;
    QTimer::singleShot(0, [&] {
        auto* screen = qobject_cast<CaughtScreen*>(QApplication::activeModalWidget());
        if (!screen)
            return;
        // Both timers are already stopped when the caught screen appears.
        clockStopped = !cc->clockTimer.isActive();
        autosaveStopped = !cc->autosaveTimer.isActive();
        // A notice closed behind the caught screen does not start the clock again.
        QTest::keyClick(openMessageBox(QStringLiteral("Notice"), QStringLiteral("Text"), 0), Qt::Key_Escape);
        clockStayedStopped = !cc->clockTimer.isActive();
        QTest::mouseClick(screen->clickTarget, Qt::LeftButton);
    });
    cc->traceTick();

    EXPECT_TRUE(clockStopped);
    EXPECT_TRUE(autosaveStopped);
    EXPECT_TRUE(clockStayedStopped);
    // The trace stops running and no save is written.
    EXPECT_FALSE(game.traceState.running);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("saved/neo.tvr"))));
    flushDeletes();
}

TEST_F(ControlCenterTest, MidnightWithoutCashEndsTheCareerThenStillTakesThePayment)
{
    // 11:58 PM on day 3; opening moves it to 11:59 PM, so the next tick reaches midnight with no
    // cash.
    game.gameClock = {3, 11, 58, true};
    game.agentProfile.cash = 0;
    open(); // 11:59 PM
    desk.calls.clear();
    QTimer::singleShot(0, [&] {
        if (auto* screen = qobject_cast<CaughtScreen*>(QApplication::activeModalWidget()))
            QTest::mouseClick(screen->clickTarget, Qt::LeftButton);
    });
    // Midnight with 0 cash shows the "Balance Empty" box and ends the career; the daily payment is
    // still taken afterwards, leaving -200 on day 4.
    cc->clockTick();

    EXPECT_EQ(ControlCenter::current(), nullptr);
    EXPECT_EQ(game.agentProfile.cash, -200);
    EXPECT_EQ(game.gameClock.day, 4);
    const QStringList messages = desk.calls.filter(QStringLiteral("showMessage("));
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("Balance Empty")));
    EXPECT_TRUE(messages[1].contains(QStringLiteral("Daily Payment")));
    // The "Daily Payment" message is recorded after restoreMainMenu.
    EXPECT_GT(desk.calls.indexOf(messages[1]), desk.calls.indexOf(QStringLiteral("restoreMainMenu")));
    flushDeletes();
    EXPECT_TRUE(cc.isNull());
}

TEST_F(ControlCenterTest, ACareerThatEndsDuringItsOwnOpeningIsNeverShown)
{
    // At 11:59 PM the minute added by opening itself reaches midnight with no cash.
    game.gameClock = {3, 11, 59, true};
    game.agentProfile.cash = 0;
    QTimer::singleShot(0, [] {
        if (auto* screen = qobject_cast<CaughtScreen*>(QApplication::activeModalWidget()))
            QTest::mouseClick(screen->clickTarget, Qt::LeftButton);
    });
    desk.openControlCenter();
    EXPECT_EQ(ControlCenter::current(), nullptr);
    // The career ends during opening, so the desktop reports no control center open.
    EXPECT_FALSE(desk.controlCenterOpen());
    EXPECT_TRUE(desk.calls.contains(QStringLiteral("showCaughtScreen")));
    flushDeletes();
    // After deletes run, no ControlCenter remains among the top-level windows.
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<ControlCenter*>(window), nullptr);
}

TEST_F(ControlCenterTest, FullScreenDisplayCentresTheDesignAreaWhereToolWindowsTakeTheirPlaces)
{
    open();
    // In the default display the window and the play area both sit at the origin.
    EXPECT_EQ(cc->pos(), QPoint(0, 0));
    EXPECT_EQ(desk.playAreaOrigin(), QPoint(0, 0));
    // The first window is deleted directly so that the next open builds a new one using the
    // setting written below.
    delete cc.data();

    // With DisplayConf set to "0", the window is opened to fill the primary screen.
    Settings::writeSetting(QStringLiteral("Telvora"), QStringLiteral("Settings"), QStringLiteral("DisplayConf"),
                           QStringLiteral("0"));
    open();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(cc->size(), screen.size());
    // The 15360 by 11520 twip design area is centred: a screen 23040 twips wide gives (23040 -
    // 15360) / 2 = 3840 twips on each side.
    const QPoint expected(tw((px2tw(screen.width()) - 15360) / 2.0), tw((px2tw(screen.height()) - 11520) / 2.0));
    EXPECT_EQ(cc->designArea->pos(), expected);
    // The desktop reports the same origin in twips, where tool windows take their places.
    EXPECT_EQ(desk.playAreaOrigin(), QPoint(px2tw(expected.x()), px2tw(expected.y())));
}

TEST_F(ControlCenterTest, MenuImageThreeOpensTheConnectionWindowAfresh)
{
    open();
    // Image 3 opens the connection window.
    QTest::mouseClick(cc->menuButtons[3], Qt::LeftButton);
    QPointer<ToolWindow> first = findToolWindow(QStringLiteral("sConnect"));
    ASSERT_TRUE(first);

    // While the connection's own trace runs the open window stays as it is.
    game.traceState.owner = TraceOwner::Connection;
    // While the connection owns the trace, a click keeps the same window.
    QTest::mouseClick(cc->menuButtons[3], Qt::LeftButton);
    flushDeletes();
    EXPECT_EQ(findToolWindow(QStringLiteral("sConnect")), first.data());

    game.traceState.owner = TraceOwner::None;
    // With no trace owner, a click deletes the old window and opens a new one.
    QTest::mouseClick(cc->menuButtons[3], Qt::LeftButton);
    flushDeletes();
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(findToolWindow(QStringLiteral("sConnect")), nullptr);
    closeToolWindow(QStringLiteral("sConnect"));
    flushDeletes();
}

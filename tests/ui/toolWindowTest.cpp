/*
 * Drives real ToolWindow objects through a counting subclass and a fixture whose play-area origin
 * is (1500, 900). Opening takes a slot and loads pictures before the subclass's openingSteps runs.
 * Closing runs closingSteps and frees only a slot the window still owns. Corner buttons, dragging,
 * ESCAPE, close targets and the close-all watch each act on the window. The fixture turns
 * ToolSlots twip positions into pixels with tw so they can be compared with pos(). Slots are
 * shared static state: SetUp frees them all and TearDown deletes every tool window left.
 */
#include "ui/toolWindow.h"
#include "support/gameFixture.h"
#include "support/windows.h"
#include "ui/ToolSlots.h"
#include "ui/pictureButton.h"
#include "ui/twips.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>

namespace {

// A tool window that counts its own opening and closing steps.
class TestTool : public ToolWindow {
    Q_OBJECT
public:
    // Same text as the default family; reopenTool<TestTool> below closes a window opened with that
    // family, so the two are expected to match.
    static constexpr char Key[] = "TestTool";
    explicit TestTool(const QString& family = QStringLiteral("TestTool"))
        : ToolWindow(family)
    { }
    // These counters and snapshots are read by the tests: how often each step ran, and the slot
    // and lowerButton rest position as openingSteps saw them, which shows what was ready before
    // it.
    int initialised = 0;
    int unloaded = 0;
    int slotAtInitialise = -1;
    QPoint image6RestAtInitialise;

protected:
    void openingSteps() override
    {
        ++initialised;
        slotAtInitialise = slotNumber;
        image6RestAtInitialise = lowerButton->restPosition();
    }
    void closingSteps() override { ++unloaded; }
};

} // namespace

class ToolWindowTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // A non-zero origin makes every expected position prove that the origin was added.
        recorder.m_playAreaOrigin = QPoint(1500, 900);
        // The slot table is static; without this, a window from an earlier test could still hold
        // slot 1.
        ToolSlots::freeAllSlots();
    }
    void TearDown() override
    {
        deleteWindows<ToolWindow>();
        GameFixture::TearDown();
    }

    TestTool* open(const QString& family = QStringLiteral("TestTool"))
    {
        auto* window = new TestTool(family);
        // Showing is what runs the opening steps counted by initialised, so every window here is
        // shown at once.
        window->show();
        return window;
    }

    QPoint slotPixels(int slot) const
    {
        // This is the same window size as ToolSlotsTest's standard case; tw turns each twip
        // coordinate into pixels.
        const QPoint t = ToolSlots::slotPosition(slot, recorder.m_playAreaOrigin, {3765, 3465});
        return QPoint(tw(t.x()), tw(t.y()));
    }

    QPoint centrePixels(QWidget* window) const
    {
        // The screen size is in pixels, so it is scaled to twips before ToolSlots centres on it,
        // and the result goes back to pixels.
        const QSize screen = window->screen()->geometry().size() * TwipsPerPixel;
        const QPoint t = ToolSlots::centerPosition(screen, recorder.m_playAreaOrigin, {3765, 3465});
        return QPoint(tw(t.x()), tw(t.y()));
    }
};

TEST_F(ToolWindowTest, FiveWindowsTakeTheFourSlotsThenTheCentre)
{
    QList<TestTool*> windows;
    for (int i = 0; i < 5; ++i)
        windows << open();
    // Windows 1 to 4 take slots 1 to 4 in opening order, each placed at its corner and initialised
    // once.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(windows[i]->slotNumber, i + 1);
        EXPECT_EQ(windows[i]->pos(), slotPixels(i + 1));
        EXPECT_EQ(ToolSlots::slotWindow(i + 1), windows[i]);
        EXPECT_EQ(windows[i]->initialised, 1);
    }
    // With no slot left, the fifth window gets slot 0 and is centred on its screen.
    EXPECT_EQ(windows[4]->slotNumber, 0);
    EXPECT_EQ(windows[4]->pos(), centrePixels(windows[4]));

    // The centred window frees nothing; the one in slot 2 gives its slot to the next window.
    windows[4]->close();
    EXPECT_EQ(ToolSlots::findFreeSlot(), 0);
    windows[1]->close();
    EXPECT_EQ(windows[1]->unloaded, 1);
    // Closing slot 2's window frees that slot while 1, 3 and 4 stay taken, so 2 is the lowest free
    // slot.
    EXPECT_EQ(ToolSlots::findFreeSlot(), 2);
    TestTool* next = open();
    EXPECT_EQ(next->slotNumber, 2);
    EXPECT_EQ(next->pos(), slotPixels(2));

    // A QPointer turns null on deletion; after flushDeletes the closed window is gone, so closing
    // leads to deletion once pending deletions run.
    QPointer<TestTool> closed = windows[1];
    flushDeletes();
    EXPECT_TRUE(closed.isNull());
}

TEST_F(ToolWindowTest, OpeningTakesPicturesAndSlotBeforeTheWindowsOwnSteps)
{
    // Pictures are read from the id folder under the game path; three are written as PNG data
    // under .imz names, and the top-right one is not written.
    QDir().mkpath(path(QStringLiteral("\\id")));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    for (const char* name : {"i-02", "pos-01", "pos-04"})
        ASSERT_TRUE(picture.save(path(QStringLiteral("\\id\\%1.imz").arg(QLatin1String(name))), "PNG"));

    TestTool* window = open();
    // The background picture becomes the texture of the window palette's window brush.
    EXPECT_FALSE(window->palette().window().texture().isNull());
    EXPECT_FALSE(window->topLeftButton->pixmap().isNull());
    EXPECT_FALSE(window->bottomRightButton->pixmap().isNull());
    EXPECT_TRUE(window->topRightButton->pixmap().isNull()); // missing: left empty, the window works on
    // openingSteps already saw slot 1 and lowerButton at its rest position, so the slot and the
    // layout come before the window's own steps.
    EXPECT_EQ(window->slotAtInitialise, 1);
    EXPECT_EQ(window->image6RestAtInitialise, twPoint(2640, 3120));
    // Above the game's own windows only, never above every program of the desktop.
    EXPECT_FALSE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window->windowType(), Qt::Tool);

    // Showing it again runs nothing again.
    window->hide();
    window->show();
    EXPECT_EQ(window->initialised, 1);
    EXPECT_EQ(window->slotNumber, 1);
    EXPECT_EQ(ToolSlots::findFreeSlot(), 2);
}

TEST_F(ToolWindowTest, CornerPicturesMoveTheWindowButKeepItsSlot)
{
    // Three windows hold slots 1 to 3, and only the first one is moved.
    TestTool* first = open();
    TestTool* second = open();
    TestTool* third = open();
    struct Case {
        PictureButton* corner;
        int position;
    };
    const Case cases[] = {{first->bottomRightButton, 4},
                          {first->topRightButton, 2},
                          {first->bottomLeftButton, 3},
                          {first->topLeftButton, 1}};
    // Each corner button places the window at that corner's slot position in pixels, while its
    // slotNumber stays 1.
    for (const Case& c : cases) {
        QTest::mouseClick(c.corner, Qt::LeftButton);
        EXPECT_EQ(first->pos(), slotPixels(c.position)) << c.position;
        EXPECT_EQ(first->slotNumber, 1);
    }

    // Moved onto the third window's place, the first still frees only its own slot.
    QTest::mouseClick(first->bottomLeftButton, Qt::LeftButton);
    EXPECT_EQ(first->pos(), third->pos());
    // Closing frees slot 1 only; slots 2 and 3 keep their windows even though two windows share
    // one place.
    first->close();
    EXPECT_TRUE(ToolSlots::windowSlots()[1].free);
    EXPECT_FALSE(ToolSlots::windowSlots()[2].free);
    EXPECT_EQ(ToolSlots::slotWindow(3), third);
    EXPECT_EQ(second->slotNumber, 2);
}

TEST_F(ToolWindowTest, CloseAllWatchClosesWatchedWindowsAndFreesTheirSlots)
{
    // Of these three families, the first two get a watch timer with its own name and interval, and
    // the sServer board gets none.
    TestTool* usual = open(QStringLiteral("xBLookup"));
    TestTool* news = open(QStringLiteral("sNewsView"));
    TestTool* board = open(QStringLiteral("sServer"));
    ASSERT_TRUE(usual->watchTimer && news->watchTimer);
    EXPECT_EQ(usual->watchTimer->objectName(), QStringLiteral("Timer1"));
    EXPECT_EQ(usual->watchTimer->interval(), 100);
    EXPECT_EQ(news->watchTimer->objectName(), QStringLiteral("Timer2"));
    EXPECT_EQ(news->watchTimer->interval(), 15); // the design's 1 ms, at the finest tick the game uses
    EXPECT_TRUE(usual->watchTimer->isActive());
    EXPECT_EQ(board->watchTimer, nullptr);

    // A tick while the flag is down changes nothing.
    usual->closeAllWatchTick();
    news->closeAllWatchTick();
    EXPECT_TRUE(usual->isVisible() && news->isVisible());

    // With the flag set, one tick hides each watched window, stops its timer, runs closingSteps
    // once and frees its slot.
    game.closingAllTools = true;
    usual->closeAllWatchTick();
    news->closeAllWatchTick();
    EXPECT_FALSE(usual->isVisible());
    EXPECT_FALSE(news->isVisible());
    EXPECT_FALSE(usual->watchTimer->isActive());
    EXPECT_EQ(usual->unloaded, 1);
    EXPECT_EQ(news->unloaded, 1);
    EXPECT_TRUE(ToolSlots::windowSlots()[1].free);
    EXPECT_TRUE(ToolSlots::windowSlots()[2].free);
    // The board has no watch: the control center's close-all step closes it.
    EXPECT_TRUE(board->isVisible());
    EXPECT_EQ(ToolSlots::slotWindow(3), board);
    // A late tick on a closed window does nothing more.
    usual->closeAllWatchTick();
    EXPECT_EQ(usual->unloaded, 1);
}

TEST_F(ToolWindowTest, EscapeFollowsEachFamilyRow)
{
    // Every row of the window table that has a frame is tried, and each window gets a line edit
    // named txtTarget for the target-box case.
    for (const WindowDescription& row : windowDescriptions()) {
        if (!row.frame)
            continue;
        const QString name = QLatin1String(row.key);
        // ESCAPE closes every tool window but two: the connection window ignores it and the
        // password cracker takes it only in its target box.
        const ToolFrame::Escape escape = name == QLatin1String("sConnect")   ? ToolFrame::Escape::Nothing
                                         : name == QLatin1String("xCracker") ? ToolFrame::Escape::TargetBox
                                                                             : ToolFrame::Escape::Closes;
        TestTool* window = open(name);
        auto* box = new QLineEdit(window);
        box->setObjectName(QStringLiteral("txtTarget"));
        box->show();
        // Only the cracker's window is told to close on ESCAPE in the box; the other families
        // ignore the box.
        if (escape == ToolFrame::Escape::TargetBox)
            window->closeOnEscapeIn(box);

        // ESCAPE sent to the window closes only Closes families; for the other two it is then sent
        // to the box, where only TargetBox closes.
        QTest::keyClick(window, Qt::Key_Escape);
        const bool closedByWindowKey = !window->isVisible();
        EXPECT_EQ(closedByWindowKey, escape == ToolFrame::Escape::Closes) << row.key;
        if (!closedByWindowKey) {
            QTest::keyClick(box, Qt::Key_Escape);
            EXPECT_EQ(!window->isVisible(), escape == ToolFrame::Escape::TargetBox) << row.key;
        }
        // Other keys never close.
        TestTool* other = open(name);
        QTest::keyClick(other, Qt::Key_Return);
        EXPECT_TRUE(other->isVisible()) << row.key;
        other->close();
        window->close();
        // Closed windows are deleted before the next row, so each row starts from free slots.
        flushDeletes();
    }
    // Every window opened in the loop gave its slot back, so slot 1 is free again.
    EXPECT_EQ(ToolSlots::findFreeSlot(), 1);
}

TEST_F(ToolWindowTest, EscapeInOneWindowLeavesTheOthersOpen)
{
    TestTool* first = open();
    TestTool* second = open();
    // ESCAPE closes only the window that received it.
    QTest::keyClick(second, Qt::Key_Escape);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
}

TEST_F(ToolWindowTest, ClosePicturesAndCloseTargetsCloseTheWindow)
{
    struct Case {
        const char* family;
        const char* control;
        bool closes;
    };
    // Image6 closes toolWindow and xMask but not sServer or xAutoProxy, so close targets belong to
    // each family and not to a control name.
    const Case cases[] = {
        {"toolWindow", "Image5", true},  {"toolWindow", "Label2", true}, {"toolWindow", "Image6", true},
        {"xMask", "Image6", true},       {"sServer", "Label1", true},    {"sServer", "Image6", false}, // reads OPEN
        {"xAutoProxy", "Image6", false}, // reads ABOUT AUTOPROXY
        {"xAutoProxy", "Image5", true},
    };
    for (const Case& c : cases) {
        TestTool* window = open(QLatin1String(c.family));
        // Controls are found by object name, which the family-row test below keeps unique and
        // non-empty.
        auto* control = window->findChild<QWidget*>(QLatin1String(c.control));
        ASSERT_NE(control, nullptr) << c.family << " " << c.control;
        QTest::mouseClick(control, Qt::LeftButton);
        EXPECT_EQ(!window->isVisible(), c.closes) << c.family << " " << c.control;
        window->close();
        flushDeletes();
    }
}

TEST_F(ToolWindowTest, PictureButtonsSinkWhileHeld)
{
    TestTool* window = open();
    const QPoint rest = window->lowerButton->pos();
    EXPECT_EQ(window->lowerButton->restPosition(), rest);
    QTest::mousePress(window->lowerButton, Qt::LeftButton);
    // While held, the button sits 20 twips right and down of its rest position in pixels, and the
    // press alone leaves the window open.
    EXPECT_EQ(window->lowerButton->pos(), rest + QPoint(tw(20), tw(20)));
    EXPECT_TRUE(window->isVisible());
    QTest::mouseRelease(window->lowerButton, Qt::LeftButton);
    // Releasing the button puts it back exactly at rest.
    EXPECT_EQ(window->lowerButton->pos(), rest);
}

TEST_F(ToolWindowTest, PointerOverTheBackgroundFoldsAnOpenToolsList)
{
    struct Case {
        const char* family;
        bool listOpen;
        bool folds;
    };
    // Folding needs both an open tools list and a family that handles hovering.
    const Case cases[] = {
        {"toolWindow", true, true},
        {"toolWindow", false, false},
        {"xCracker", true, false}, // no hover handling
        {"xAutoProxy", true, true},
    };
    for (const Case& c : cases) {
        recorder.calls.clear();
        recorder.m_toolsListOpen = c.listOpen;
        TestTool* window = open(QLatin1String(c.family));
        // This point is on the background, away from the controls.
        QTest::mouseMove(window, QPoint(tw(1800), tw(1000)));
        const QStringList expected
            = c.folds ? QStringList{QStringLiteral("Hide_Tools_Lists"), QStringLiteral("Show_Data_List")}
                      : QStringList{};
        // The fold is two calls in this order: hide the tools lists, then show the data list.
        EXPECT_EQ(recorder.calls, expected) << c.family;
        window->close();
        flushDeletes();
    }

    // Over a control rather than the background: nothing.
    recorder.calls.clear();
    recorder.m_toolsListOpen = true;
    TestTool* window = open();
    // The move goes to the button itself, so the window's background handling sees nothing.
    QTest::mouseMove(window->lowerButton, QPoint(2, 2));
    EXPECT_TRUE(recorder.calls.isEmpty());
}

TEST_F(ToolWindowTest, DraggingByTheTitleOrTheBackgroundMovesTheWindow)
{
    TestTool* window = open();
    const QPoint start = window->pos();
    // grip is a point inside the title label; the move offsets that follow are in pixels.
    const QPoint grip(tw(200), tw(100));
    QTest::mousePress(window->titleLabel, Qt::LeftButton, {}, grip);
    QTest::mouseMove(window->titleLabel, grip + QPoint(30, 12));
    QTest::mouseRelease(window->titleLabel, Qt::LeftButton, {}, grip + QPoint(30, 12));
    // The window moves by exactly the pointer's offset and keeps slot 1, because dragging only
    // moves it.
    EXPECT_EQ(window->pos(), start + QPoint(30, 12));
    EXPECT_EQ(window->slotNumber, 1);

    const QPoint moved = window->pos();
    const QPoint ground(tw(1800), tw(1500));
    // The background drags with the right button as well.
    QTest::mousePress(window, Qt::RightButton, {}, ground);
    QTest::mouseMove(window, ground + QPoint(-7, 9));
    QTest::mouseRelease(window, Qt::RightButton, {}, ground + QPoint(-7, 9));
    EXPECT_EQ(window->pos(), moved + QPoint(-7, 9));

    // Pressing a control does not drag.
    const QPoint still = window->pos();
    // A press on a picture button belongs to the button and does not start a drag of the window.
    QTest::mousePress(window->lowerButton, Qt::LeftButton);
    QTest::mouseMove(window->lowerButton, QPoint(40, 40));
    QTest::mouseRelease(window->lowerButton, Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_EQ(window->pos(), still);
}

TEST_F(ToolWindowTest, ShowingAnOpenToolBringsItForwardUnchanged)
{
    auto* first = showTool<TestTool>();
    // The window is moved first, to show that a second showTool leaves the position as it is.
    QTest::mouseClick(first->bottomRightButton, Qt::LeftButton);
    const QPoint moved = first->pos();
    // showTool finds the open window and returns it, with no new window, no rerun of openingSteps
    // and no new slot.
    auto* again = showTool<TestTool>();
    EXPECT_EQ(again, first);
    EXPECT_EQ(first->initialised, 1);
    EXPECT_EQ(first->pos(), moved);
    EXPECT_EQ(first->slotNumber, 1);
}

TEST_F(ToolWindowTest, ReopeningClosesTheOldWindowAndTakesTheFreedSlot)
{
    // xALookup takes slot 1, so the TestTool window lands in slot 2.
    auto* other = open(QStringLiteral("xALookup"));
    auto* first = open();
    EXPECT_EQ(first->slotNumber, 2);
    EXPECT_EQ(findToolWindow(QStringLiteral("TestTool")), first);
    // reopenTool closes the old window first, so slot 2 is free for the new one; the xALookup
    // window is untouched.
    auto* fresh = reopenTool<TestTool>();
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(first->unloaded, 1);
    EXPECT_EQ(fresh->slotNumber, 2);
    EXPECT_TRUE(other->isVisible());
    // closeToolWindow closes a window by family, after which findToolWindow no longer finds it.
    closeToolWindow(QStringLiteral("xALookup"));
    EXPECT_FALSE(other->isVisible());
    EXPECT_EQ(findToolWindow(QStringLiteral("xALookup")), nullptr);
}

TEST_F(ToolWindowTest, SlotsResetWhileAWindowIsOpenAreNotFreedByItLater)
{
    TestTool* old = open();
    // Resetting the table while a window is open leaves that window's slotNumber at 1.
    ToolSlots::freeAllSlots(); // a new control center
    TestTool* fresh = open();
    EXPECT_EQ(fresh->slotNumber, 1);
    // Closing the old window leaves slot 1 with fresh, so a window frees a slot only while the
    // table still names that window.
    old->close();
    EXPECT_EQ(ToolSlots::slotWindow(1), fresh);
    // Deleting a window without closing it still frees its slot, so destruction also gives the
    // slot back.
    delete fresh; // destroyed without closing: its slot comes back
    EXPECT_TRUE(ToolSlots::windowSlots()[1].free);
}

TEST_F(ToolWindowTest, EveryFamilyRowKeepsItsControlsInsideTheWindowWithUniqueNames)
{
    for (const WindowDescription& row : windowDescriptions()) {
        if (!row.frame)
            continue;
        const QString name = QLatin1String(row.key);
        // The window is built on the stack without showing, so its layout, size and names come
        // from the family row alone.
        ToolWindow window(name);
        EXPECT_EQ(window.objectName(), name);
        // The row's width and height are in twips, and the window size is their pixel conversion.
        EXPECT_EQ(window.size(), QSize(tw(row.width), tw(row.height))) << row.key;
        EXPECT_EQ(window.titleLabel->text(), QLatin1String(row.title));
        QSet<QString> names;
        for (QWidget* child : window.findChildren<QWidget*>()) {
            EXPECT_FALSE(child->objectName().isEmpty()) << row.key;
            EXPECT_FALSE(names.contains(child->objectName())) << row.key << " " << qPrintable(child->objectName());
            names.insert(child->objectName());
            // Every child lies inside the window and has a unique, non-empty name, since tests and
            // close targets find controls by name.
            EXPECT_TRUE(window.rect().contains(child->geometry())) << row.key << " " << qPrintable(child->objectName());
        }
        // Label2 exists exactly when the family's close target is Label2.
        EXPECT_EQ(names.contains(QStringLiteral("Label2")), qstrcmp(row.frame->closeTarget, "Label2") == 0) << row.key;
    }
}

#include "toolWindowTest.moc"

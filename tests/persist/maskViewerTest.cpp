/*
 * Checks MaskViewer, the tool window that openMaskView places in a tool slot under the name
 * "xMask". The window shows maskViewText() in a read-only text box as it was when opened. Pressing
 * an arrow button starts the coarse and fine timers, and each tick of scrollStepTick or
 * scrollFineTick moves the caret. Moving the mouse over the window or releasing the button stops
 * scrolling. The help button opens a news view, and Escape or either close image closes the window
 * and frees slot 1.
 */
#include "persist/maskViewer.h"
#include "persist/MaskFile.h"
#include "scrambledFiles.h"
#include "support/gameFixture.h"
#include "support/windows.h"
#include "ui/ToolSlots.h"
#include "ui/pictureButton.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {

class MaskViewerTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // Empty slots make the viewer land in slot 1, which the tests check.
        ToolSlots::freeAllSlots();
        game.agentProfile.codename = QStringLiteral("Nyx");
        game.agentProfile.cash = 4100;
        game.agentProfile.processorSpeed = 266;
        // Twelve servers with file counts i % 3 give the view enough lines to scroll through.
        for (int i = 1; i <= 12; ++i)
            MaskFile::addCrackedServer(makeServer(QStringLiteral("10.0.0.%1").arg(i),
                                                  QStringLiteral("host%1.net").arg(i), QStringLiteral("pass%1").arg(i),
                                                  100 * i, i % 3));
    }
    void TearDown() override
    {
        // Removes every tool window, so no viewer or slot is carried into the next test.
        deleteWindows<ToolWindow>();
        GameFixture::TearDown();
    }

    MaskViewer* open()
    {
        openMaskView();
        // Returns null if no window under "xMask" is a MaskViewer; callers assert on that.
        return qobject_cast<MaskViewer*>(findToolWindow(QStringLiteral("xMask")));
    }

    static int caret(MaskViewer* window) { return window->textBox->textCursor().position(); }
    static void setCaret(MaskViewer* window, int position)
    {
        QTextCursor cursor = window->textBox->textCursor();
        cursor.setPosition(position);
        window->textBox->setTextCursor(cursor);
    }
};

// QPlainTextEdit keeps line breaks as "\n", so the view's "\r\n" pairs are turned into that form
// before comparing.
QString shown(const QString& view)
{
    QString text = view;
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

TEST_F(MaskViewerTest, ShowsTheMaskViewAndReopensAfresh)
{
    MaskViewer* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->titleLabel->text(), QStringLiteral("Mask File"));
    EXPECT_EQ(window->slotNumber, 1);
    const QString text = window->textBox->toPlainText();
    EXPECT_EQ(text, shown(MaskFile::maskViewText()));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Agent: Nyx\nCash: $4100\nOwned: 12\n\nCPU: 266\n")));
    // The newest server, host12.net, is listed above the first one.
    EXPECT_LT(text.indexOf(QStringLiteral("host12.net")), text.indexOf(QStringLiteral("host1.net")));
    EXPECT_TRUE(window->textBox->isReadOnly());

    // The text is not refreshed while the window stays open; opening it again rebuilds it.
    MaskFile::addCrackedServer(
        makeServer(QStringLiteral("9.9.9.9"), QStringLiteral("fresh.org"), QStringLiteral("new"), 1));
    EXPECT_FALSE(window->textBox->toPlainText().contains(QStringLiteral("fresh.org")));
    QPointer<MaskViewer> first = window;
    // Opening again while a window is open replaces it: the old one is deleted later, so
    // flushDeletes must run before checking the QPointer.
    MaskViewer* second = open();
    flushDeletes();
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->textBox->toPlainText().contains(QStringLiteral("Host: fresh.org\nIP Address: 9.9.9.9")));
    // The new window reuses slot 1, so the old one gave up its slot.
    EXPECT_EQ(second->slotNumber, 1);
}

TEST_F(MaskViewerTest, HeldArrowsMoveTheCaretOnEachTick)
{
    MaskViewer* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->coarseScrollTimer->isActive());

    // The caret starts at 30 so the first fine tick can take all four steps back: 30 - 12 - 8 - 4
    // - 1 = 5.
    setCaret(window, 30);
    QTest::mousePress(window->scrollUpButton, Qt::LeftButton);
    EXPECT_TRUE(window->scrollingUp());
    // A press on the arrow starts both timers; the ticks are then called directly, so the test
    // never waits on time.
    EXPECT_TRUE(window->coarseScrollTimer->isActive());
    EXPECT_TRUE(window->fineScrollTimer->isActive());
    window->scrollFineTick();
    EXPECT_EQ(caret(window), 5); // back 12, 8, 4 and 1
    window->scrollFineTick();
    EXPECT_EQ(caret(window), 0); // 12 and 8 would pass the start: skipped
    window->scrollStepTick();
    EXPECT_EQ(caret(window), 0);
    QTest::mouseRelease(window->scrollUpButton, Qt::LeftButton);
    EXPECT_FALSE(window->scrollingUp());
    // Releasing the button stops the timers as well as the scroll direction.
    EXPECT_FALSE(window->coarseScrollTimer->isActive());
    window->scrollStepTick();
    EXPECT_EQ(caret(window), 0); // no arrow held: nothing moves

    QTest::mousePress(window->scrollDownButton, Qt::LeftButton);
    window->scrollStepTick();
    // A step tick moves down by 20, and a fine tick by 25 (12 + 8 + 4 + 1), from 20 to 45.
    EXPECT_EQ(caret(window), 20);
    window->scrollFineTick();
    EXPECT_EQ(caret(window), 45);
    const int end = window->textBox->toPlainText().size();
    // Two hundred ticks move far more than the text's length, so the caret must stop at the end.
    for (int tick = 0; tick < 100; ++tick) {
        window->scrollStepTick();
        window->scrollFineTick();
    }
    EXPECT_EQ(caret(window), end); // never past the end
    // The text box keeps the caret in view: the player sees the oldest server at the bottom.
    EXPECT_GT(window->textBox->verticalScrollBar()->value(), 0);

    // Moving over the window stops the scrolling.
    QTest::mouseMove(window, QPoint(5, 100));
    EXPECT_FALSE(window->scrollingDown());
    EXPECT_FALSE(window->fineScrollTimer->isActive());
    // The button is released so no mouse grab is left behind for the teardown.
    QTest::mouseRelease(window->scrollDownButton, Qt::LeftButton);
}

TEST_F(MaskViewerTest, HelpOpensANewsViewer)
{
    MaskViewer* window = open();
    ASSERT_NE(window, nullptr);
    // Calls recorded while opening are dropped, so only the help click is compared.
    recorder.calls.clear();
    QTest::mouseClick(window->helpButton, Qt::LeftButton);
    EXPECT_EQ(recorder.calls,
              QStringList{"openNewsView(Mask File|Your mask file holds your agent information, as well as data on "
                          "all the servers you have stolen from and passwords.%%As you progress, this file will "
                          "grow larger.)"});
    // The help view opens without closing the mask window.
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MaskViewerTest, EscapeAndTheCloseImagesCloseIt)
{
    // Each closer runs against a fresh window: Escape in the text box, the close cross, and the
    // lower image.
    const std::function<void(MaskViewer*)> closers[] = {
        [](MaskViewer* w) { QTest::keyClick(w->textBox, Qt::Key_Escape); },
        [](MaskViewer* w) { QTest::mouseClick(w->closeCrossButton, Qt::LeftButton); },
        [](MaskViewer* w) { QTest::mouseClick(w->lowerButton, Qt::LeftButton); },
    };
    for (const auto& close : closers) {
        QPointer<MaskViewer> window = open();
        ASSERT_FALSE(window.isNull());
        close(window);
        flushDeletes();
        EXPECT_TRUE(window.isNull());
        // Closing frees slot 1 as well as deleting the window.
        EXPECT_EQ(ToolSlots::slotWindow(1), nullptr);
    }
}

#include "shell/messageBox.h"
#include "shell/appDesktop.h"
#include "shell/mainMenu.h"
#include "support/gameFixture.h"
#include "support/recordingSoundDevice.h"
#include "support/windows.h"
#include "ui/pictureButton.h"
#include "ui/pictureStore.h"
#include "ui/twips.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

QList<MessageBox*> openBoxes()
{
    QList<MessageBox*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<MessageBox*>(widget); box && box->isVisible())
            boxes << box;
    }
    return boxes;
}

// A key as the window system delivers it: to the window that has the keyboard focus.
void pressKey(Qt::Key key)
{
    QWindow* focused = QGuiApplication::focusWindow();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, key);
}

// Another window has the keyboard, as when the player was typing elsewhere.
void focusElsewhere(QWidget& other)
{
    other.show();
    other.activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QGuiApplication::focusWindow(), other.windowHandle());
}

QPixmap solid(const QColor& colour)
{
    QPixmap picture(tw(705), tw(225));
    picture.fill(colour);
    return picture;
}

QRgb shown(QLabel* label)
{
    return label->pixmap().toImage().pixel(1, 1);
}

} // namespace

class MessageBoxTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        m_close = PictureStore::instance().closePicture;
        m_closeSel = PictureStore::instance().closeHighlightedPicture;
        PictureStore::instance().closePicture = solid(Qt::darkGray);
        PictureStore::instance().closeHighlightedPicture = solid(Qt::green);
    }
    void TearDown() override
    {
        deleteWindows<MessageBox>();
        PictureStore::instance().closePicture = m_close;
        PictureStore::instance().closeHighlightedPicture = m_closeSel;
        GameFixture::TearDown();
    }

private:
    QPixmap m_close;
    QPixmap m_closeSel;
};

TEST_F(MessageBoxTest, ANoticeShowsAtOnceCentredWithItsSubjectAndText)
{
    MessageBox* box
        = openMessageBox(QStringLiteral("Not Enough Money"), QStringLiteral("You need $3000.\r\nSave up first."), 0);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(box->isModal());
    EXPECT_EQ(box->subjectLabel->text(), QStringLiteral("Not Enough Money"));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Not Enough Money"));
    EXPECT_EQ(box->textLabel->text(), QStringLiteral("You need $3000.\r\nSave up first."));
    EXPECT_EQ(box->continueButton->text(), QStringLiteral("CLICK TO CONTINUE >>"));
    EXPECT_EQ(box->size(), QSize(tw(3525), tw(2340)));
    EXPECT_FALSE(box->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(box->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(box->geometry().center(), QGuiApplication::primaryScreen()->geometry().center());
    EXPECT_EQ(shown(box->closeButton), QColor(Qt::darkGray).rgb());

    // A second notice lands exactly over the first; closing it leaves the first open.
    MessageBox* second = openMessageBox(QStringLiteral("Not Enough Money"), QStringLiteral("Again."), 0);
    EXPECT_EQ(second->pos(), box->pos());
    EXPECT_EQ(openBoxes().size(), 2);
    QTest::keyClick(second, Qt::Key_Escape);
    EXPECT_EQ(openBoxes(), QList<MessageBox*>{box});
}

TEST_F(MessageBoxTest, EveryWayToCloseRestartsTheClock)
{
    struct Case {
        const char* way;
        std::function<void(MessageBox*)> act;
    };
    const Case cases[] = {
        {"continue label", [](MessageBox* b) { QTest::mouseClick(b->continueButton, Qt::LeftButton); }},
        {"close image", [](MessageBox* b) { QTest::mouseClick(b->closeButton, Qt::LeftButton); }},
        {"escape", [](MessageBox*) { pressKey(Qt::Key_Escape); }},
        {"return", [](MessageBox*) { pressKey(Qt::Key_Return); }},
        {"enter", [](MessageBox*) { pressKey(Qt::Key_Enter); }},
        {"space", [](MessageBox*) { pressKey(Qt::Key_Space); }},
    };
    QWidget other;
    for (const Case& c : cases) {
        focusElsewhere(other);
        recorder.calls.clear();
        QPointer<MessageBox> box = openMessageBox(QStringLiteral("Subject"), QStringLiteral("Text"), 0);
        // The box takes the keyboard as it opens.
        QCoreApplication::processEvents();
        EXPECT_EQ(QGuiApplication::focusWindow(), box->windowHandle()) << c.way;
        c.act(box);
        // A key goes through the event loop, which may already have deleted the closed box.
        EXPECT_TRUE(box.isNull() || !box->isVisible()) << c.way;
        // The keyboard is back where it was.
        QCoreApplication::processEvents();
        EXPECT_EQ(QGuiApplication::focusWindow(), other.windowHandle()) << c.way;
        EXPECT_EQ(recorder.calls, QStringList{QStringLiteral("startClock")}) << c.way;
        flushDeletes();
        EXPECT_TRUE(box.isNull()) << c.way;
    }

    // Other keys and clicks elsewhere leave the box open.
    recorder.calls.clear();
    MessageBox* box = openMessageBox(QStringLiteral("Subject"), QStringLiteral("Text"), 0);
    QTest::keyClick(box, Qt::Key_A);
    QTest::mouseClick(box->textLabel, Qt::LeftButton);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(tw(100), tw(100)));
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(recorder.calls.isEmpty());
}

// A box closed while another window holds the keyboard leaves the keyboard where it is; a box that
// holds it gives it back to the window it came from or, when that one has closed meanwhile, to the
// game's window on top. The clock restarts as for any box, and nothing else happens.
TEST_F(MessageBoxTest, ABoxClosedWhileAnotherWindowHoldsTheKeyboard)
{
    RecordingSoundDevice sound;
    MainMenu menu; // the game's window under the boxes
    QWidget other;
    auto opened = [](const char* subject) {
        QPointer<MessageBox> box = openMessageBox(QLatin1String(subject), QStringLiteral("Text"), 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(QGuiApplication::focusWindow(), box->windowHandle()) << subject << " did not take the keyboard";
        return box;
    };

    // The player went on in another window; the box is clicked away.
    focusElsewhere(menu);
    QPointer<MessageBox> notice = opened("Left behind");
    focusElsewhere(other);
    recorder.calls.clear();
    QTest::mouseClick(notice->closeButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(notice.isNull() || !notice->isVisible());
    EXPECT_EQ(QGuiApplication::focusWindow(), other.windowHandle());
    EXPECT_EQ(recorder.calls, QStringList{QStringLiteral("startClock")});

    // A second box holds the keyboard while the first is clicked away; closed in turn, it gives the
    // keyboard to the main menu, since the box it came from is gone.
    focusElsewhere(menu);
    QPointer<MessageBox> first = opened("First");
    QPointer<MessageBox> second = opened("Second");
    QTest::mouseClick(first->closeButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(QGuiApplication::focusWindow(), second->windowHandle());
    flushDeletes();
    EXPECT_TRUE(first.isNull());
    pressKey(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(second.isNull() || !second->isVisible());
    EXPECT_EQ(QGuiApplication::focusWindow(), menu.windowHandle());

    // The window the box came from closes while the box holds the keyboard.
    auto* tool = new QWidget;
    focusElsewhere(*tool);
    QPointer<MessageBox> last = opened("Last");
    delete tool;
    recorder.calls.clear();
    pressKey(Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(last.isNull() || !last->isVisible());
    EXPECT_EQ(QGuiApplication::focusWindow(), menu.windowHandle());
    EXPECT_EQ(recorder.calls, QStringList{QStringLiteral("startClock")});
}

TEST_F(MessageBoxTest, AWaitingBoxReturnsOnlyOnceClosedWhileTimersRun)
{
    // Another window's timer keeps ticking behind the waiting box; on its third tick the player
    // clicks the close picture.
    int ticks = 0;
    bool wasModal = false;
    QTimer other;
    QObject::connect(&other, &QTimer::timeout, [&] {
        if (++ticks < 3)
            return;
        other.stop();
        const QList<MessageBox*> boxes = openBoxes();
        ASSERT_EQ(boxes.size(), 1);
        wasModal = QApplication::activeModalWidget() == boxes.front();
        QTest::mouseClick(boxes.front()->closeButton, Qt::LeftButton);
    });
    other.start(0);
    MessageBox* result = openMessageBox(QStringLiteral("Telvora is Paused"),
                                        QStringLiteral("Click \"close\" to close this window and continue."), 92);
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(wasModal);
    EXPECT_TRUE(openBoxes().isEmpty());
    EXPECT_EQ(recorder.calls, QStringList{QStringLiteral("startClock")});
}

// The waiting box takes the keyboard too: ENTER closes it and the call returns.
TEST_F(MessageBoxTest, AWaitingBoxClosesOnEnter)
{
    QWidget other;
    focusElsewhere(other);
    bool focused = false;
    bool closedByKey = false;
    QTimer::singleShot(0, [&] {
        const QList<MessageBox*> boxes = openBoxes();
        ASSERT_EQ(boxes.size(), 1);
        QCoreApplication::processEvents();
        focused = QGuiApplication::focusWindow() == boxes.front()->windowHandle();
        pressKey(Qt::Key_Return);
        closedByKey = openBoxes().isEmpty();
        // A box the key missed is closed anyway, so the test ends.
        for (MessageBox* box : openBoxes())
            box->closeBox();
    });
    openMessageBox(QStringLiteral("Welcome to Telvora"), QStringLiteral("Congratulations Nyx"), 92);
    EXPECT_TRUE(focused);
    EXPECT_TRUE(closedByKey);
    EXPECT_EQ(recorder.calls, QStringList{QStringLiteral("startClock")});
}

TEST_F(MessageBoxTest, TheAppDesktopShowsTheRealBox)
{
    AppDesktop::instance().showMessage(QStringLiteral("Already Connected"), QStringLiteral("Disconnect first."), 0);
    const QList<MessageBox*> boxes = openBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.front()->subjectLabel->text(), QStringLiteral("Already Connected"));
}

TEST_F(MessageBoxTest, ClosePictureHighlightsUnderThePointerAndSinksWhileHeld)
{
    MessageBox* box = openMessageBox(QStringLiteral("Subject"), QStringLiteral("Text"), 0);
    // Through the window, so the pointer enters and leaves the controls as on screen: it crosses
    // the background on its way to the close picture.
    QTest::mouseMove(box->windowHandle(), QPoint(tw(100), tw(1500)));
    QTest::mouseMove(box->windowHandle(), box->closeButton->geometry().center());
    EXPECT_EQ(shown(box->closeButton), QColor(Qt::green).rgb());
    QTest::mouseMove(box->windowHandle(), box->textLabel->geometry().center());
    EXPECT_EQ(shown(box->closeButton), QColor(Qt::darkGray).rgb());
    EXPECT_EQ(box->closeButton->cursor().shape(), Qt::CrossCursor);

    const QPoint rest = box->closeButton->pos();
    QTest::mousePress(box->closeButton, Qt::LeftButton);
    EXPECT_EQ(box->closeButton->pos(), rest + QPoint(tw(20), tw(20)));
    QTest::mouseRelease(box->closeButton, Qt::LeftButton, {}, QPoint(-50, -50)); // released off it
    EXPECT_EQ(box->closeButton->pos(), rest);
    EXPECT_TRUE(box->isVisible());
}

TEST_F(MessageBoxTest, PointerOverTheBackgroundFoldsAnOpenToolsList)
{
    MessageBox* box = openMessageBox(QStringLiteral("Subject"), QStringLiteral("Text"), 0);
    const QPoint background(tw(100), tw(1500));
    QTest::mouseMove(box, background);
    EXPECT_TRUE(recorder.calls.isEmpty());

    recorder.m_toolsListOpen = true;
    QTest::mouseMove(box->subjectLabel, QPoint(3, 3));
    EXPECT_TRUE(recorder.calls.isEmpty());
    QTest::mouseMove(box, background);
    EXPECT_EQ(recorder.calls, (QStringList{QStringLiteral("Hide_Tools_Lists"), QStringLiteral("Show_Data_List")}));
}

TEST_F(MessageBoxTest, DraggingByTheBackgroundSubjectOrTextMovesTheBox)
{
    MessageBox* box = openMessageBox(QStringLiteral("Subject"), QStringLiteral("Text"), 0);
    struct Case {
        QWidget* grip;
        QPoint at;
    };
    const Case cases[]
        = {{box, QPoint(tw(100), tw(1500))}, {box->subjectLabel, QPoint(4, 4)}, {box->textLabel, QPoint(4, 4)}};
    for (const Case& c : cases) {
        const QPoint start = box->pos();
        QTest::mousePress(c.grip, Qt::LeftButton, {}, c.at);
        QTest::mouseMove(c.grip, c.at + QPoint(11, -6));
        QTest::mouseRelease(c.grip, Qt::LeftButton, {}, c.at + QPoint(11, -6));
        EXPECT_EQ(box->pos(), start + QPoint(11, -6)) << c.grip->objectName().toStdString();
    }
    EXPECT_TRUE(box->isVisible());
}

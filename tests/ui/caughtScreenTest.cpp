// The caught screen: modal, borderless and centred; keys do nothing, the top strip drags it and
// one click ends the career.
#include "ui/caughtScreen.h"
#include "support/gameFixture.h"
#include "ui/twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>

using CaughtScreenTest = GameFixture;

TEST_F(CaughtScreenTest, KeysDoNothingAndOneClickEndsTheCareer)
{
    CaughtScreen screen;
    // The size is given in twips and converted through tw, so it follows the same conversion as
    // the rest of the interface.
    EXPECT_EQ(screen.size(), QSize(tw(5040), tw(4215)));
    EXPECT_TRUE(screen.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(screen.windowFlags() & Qt::WindowStaysOnTopHint);
    // The click target starts left of the window and is wider than it. It covers everything below
    // a 120-twip top strip, which is left bare for dragging.
    EXPECT_EQ(screen.clickTarget->geometry(), twRect(-600, 120, 6015, 4815));
    const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
    // A tolerance of 2 allows for rounding when the window is centred on the primary screen.
    EXPECT_LE((screen.geometry().center() - centre).manhattanLength(), 2);

    bool modal = false;
    bool stayedForKeys = false;
    QStringList callsBeforeClick;
    // exec() runs its own event loop and blocks, so the checks run from a zero-delay timer inside
    // that loop.
    QTimer::singleShot(0, [&] {
        modal = QApplication::activeModalWidget() == &screen;
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space, Qt::Key_F4})
            QTest::keyClick(&screen, key);
        // The close request and the keys are all ignored, so the screen is still visible
        // afterwards.
        screen.close(); // the window system's close request
        stayedForKeys = screen.isVisible();
        callsBeforeClick = recorder.calls;
        QTest::mouseClick(screen.clickTarget, Qt::LeftButton, {}, QPoint(200, 100));
        // If the click did not end the screen, done(99) lets exec() return, and the result then
        // fails the Accepted check instead of the test hanging.
        if (screen.isVisible())
            screen.done(99);
    });
    const int result = screen.exec();

    EXPECT_TRUE(modal);
    EXPECT_TRUE(stayedForKeys);
    EXPECT_TRUE(callsBeforeClick.isEmpty());
    EXPECT_EQ(result, QDialog::Accepted);
    // Ending the career asks for only these two things, and in this order.
    EXPECT_EQ(recorder.calls, QStringList({QStringLiteral("minimizeMainMenu"), QStringLiteral("closeControlCenter")}));
}

TEST_F(CaughtScreenTest, TheTopStripDragsTheWindowAndAStillClickOnItEndsTheCareer)
{
    CaughtScreen screen;
    screen.show();
    const QPoint start = screen.pos();
    const QPoint grip(100, 3); // inside the 120-twip strip above the click target
    // Nothing lies under the grip, so the press reaches the screen itself and not the click
    // target.
    ASSERT_EQ(screen.childAt(grip), nullptr);

    QTest::mousePress(&screen, Qt::LeftButton, {}, grip);
    // The move is sent by hand with the left button held, as a real drag would report it.
    QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(30, 20)),
                     QPointF(screen.mapToGlobal(grip + QPoint(30, 20))), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&screen, &move);
    QTest::mouseRelease(&screen, Qt::LeftButton, {}, grip);
    // With no window-system move, the screen moves itself by the pointer's offset, and a drag does
    // not end the career.
    EXPECT_EQ(screen.pos(), start + QPoint(30, 20));
    EXPECT_TRUE(screen.isVisible());
    EXPECT_TRUE(recorder.calls.isEmpty());

    // A press and release with no motion between them on the same strip ends the career.
    QTest::mouseClick(&screen, Qt::LeftButton, {}, grip);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(recorder.calls, QStringList({QStringLiteral("minimizeMainMenu"), QStringLiteral("closeControlCenter")}));
}

namespace {
// A window system that accepts every move it is asked for.
class MovableCaughtScreen : public CaughtScreen {
public:
    int systemMoves = 0;

protected:
    // Returning true tells the screen that the window system has taken over the move.
    bool startSystemMove() override
    {
        ++systemMoves;
        return true;
    }
};
} // namespace

TEST_F(CaughtScreenTest, TheWindowSystemMovesTheScreenOnlyOnceThePointerMoves)
{
    MovableCaughtScreen screen;
    screen.show();
    const QPoint grip(100, 3);
    QTest::mousePress(&screen, Qt::LeftButton, {}, grip);
    // A press alone does not start a system move.
    EXPECT_EQ(screen.systemMoves, 0);
    QTest::mouseRelease(&screen, Qt::LeftButton, {}, grip);
    // A release without motion still counts as a click, even though system moves are possible.
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(recorder.calls, QStringList({QStringLiteral("minimizeMainMenu"), QStringLiteral("closeControlCenter")}));

    MovableCaughtScreen moved;
    moved.show();
    recorder.calls.clear();
    QTest::mousePress(&moved, Qt::LeftButton, {}, grip);
    QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(30, 20)),
                     QPointF(moved.mapToGlobal(grip + QPoint(30, 20))), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&moved, &move);
    // The first motion with the button held starts exactly one system move. The release after it
    // neither ends the career nor asks for anything.
    EXPECT_EQ(moved.systemMoves, 1);
    QTest::mouseRelease(&moved, Qt::LeftButton, {}, grip);
    EXPECT_TRUE(moved.isVisible());
    EXPECT_TRUE(recorder.calls.isEmpty());
}

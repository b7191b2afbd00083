// The game's windows under a real window manager (openbox on an X server of its own, started by
// openbox.sh), read back from the X server as the player sees them: where the frames stand, which
// lies above which, which are on screen. The game is driven in this process as the road test drives
// it (clicks and keys on its windows, timer ticks by hand); a drag goes through the real pointer
// (xdotool), since only the window manager moves a window. The window manager answers in its own
// time, so every check waits for its answer, up to a few seconds.
#include "support/gameFixture.h"
#include "support/recordingSoundDevice.h"
#include "support/windows.h"

#include "core/Random.h"
#include "shell/appDesktop.h"
#include "shell/controlCenter.h"
#include "shell/mainMenu.h"
#include "shell/messageBox.h"
#include "shell/signUpBox.h"
#include "shell/startupWindow.h"
#include "shell/toolsMenu.h"
#include "tools/passwordCrackerWindow.h"
#include "ui/ToolSlots.h"
#include "ui/caughtScreen.h"
#include "ui/pictureButton.h"
#include "ui/toolWindow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <xcb/xcb.h>

namespace {

constexpr int AnswerMs = 5000; // how long the window manager may take to answer

// The X server as the game's own connection sees it.
class XServer {
public:
    XServer()
    {
        if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
            m_connection = x11->connection();
        if (m_connection)
            m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    }
    bool connected() const { return m_connection != nullptr; }

    // On screen: mapped, and every window it lies in mapped as well.
    bool viewable(const QWidget* window) const
    {
        if (!window->testAttribute(Qt::WA_WState_Created))
            return false;
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> attributes(
            xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window->winId()),
                                            nullptr),
            &free);
        return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    // The window as the player sees it: the window manager's frame around it (the window itself
    // where it has none), in screen coordinates.
    QRect frame(const QWidget* window) const
    {
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)> geometry(
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, topLevel(window->winId())), nullptr),
            &free);
        return geometry ? QRect(geometry->x, geometry->y, geometry->width, geometry->height) : QRect();
    }

    // The window's place in the stacking order of the screen, bottom first.
    int stackingPlace(const QWidget* window) const { return stackingPlace(xcb_window_t(window->winId())); }
    int stackingPlace(xcb_window_t window) const
    {
        const QList<xcb_window_t> order = children(m_root);
        return int(order.indexOf(topLevel(window)));
    }

private:
    QList<xcb_window_t> children(xcb_window_t window, xcb_window_t* parent = nullptr) const
    {
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> tree(
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr), &free);
        QList<xcb_window_t> list;
        if (!tree)
            return list;
        if (parent)
            *parent = tree->parent;
        const xcb_window_t* child = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
            list << child[i];
        return list;
    }

    // The child of the root window that holds the window: the window manager's frame.
    xcb_window_t topLevel(xcb_window_t window) const
    {
        for (int depth = 0; depth < 16; ++depth) {
            xcb_window_t parent = XCB_WINDOW_NONE;
            children(window, &parent);
            if (parent == m_root || parent == XCB_WINDOW_NONE)
                return window;
            window = parent;
        }
        return window;
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
};

// A window of another program on the same X server (a client of its own, as a browser would be):
// plain, unpainted, named "another program".
class AnotherProgram {
public:
    explicit AnotherProgram(const QRect& place)
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_window = xcb_generate_id(m_connection);
        const uint32_t background = screen->white_pixel;
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, qint16(place.x()),
                          qint16(place.y()), quint16(place.width()), quint16(place.height()), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL, &background);
        const QByteArray name("another program");
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            quint32(name.size()), name.constData());
        xcb_map_window(m_connection, m_window);
        xcb_flush(m_connection);
    }
    ~AnotherProgram()
    {
        if (m_window)
            xcb_destroy_window(m_connection, m_window);
        xcb_disconnect(m_connection);
    }
    AnotherProgram(const AnotherProgram&) = delete;
    AnotherProgram& operator=(const AnotherProgram&) = delete;
    xcb_window_t window() const { return m_window; }

private:
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_window = XCB_WINDOW_NONE;
};

// Counts the presses of the real mouse button that reach a control.
class PressCounter : public QObject {
public:
    explicit PressCounter(QWidget* control)
        : QObject(control)
    {
        control->installEventFilter(this);
    }
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        presses += event->type() == QEvent::MouseButtonPress;
        return false;
    }
};

bool waitUntil(const std::function<bool()>& answered, int ms = AnswerMs)
{
    return QTest::qWaitFor(answered, ms);
}

QList<MessageBox*> shownBoxes()
{
    QList<MessageBox*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<MessageBox*>(widget); box && box->isVisible())
            boxes << box;
    return boxes;
}

template <class W> W* shown()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* w = qobject_cast<W*>(widget); w && w->isVisible())
            return w;
    return nullptr;
}

// How far the middle of the window as the player sees it lies from the middle of the screen, in
// half pixels (a window of an odd size stands half a pixel off at best).
QPoint offCentre(const QRect& frame)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint twiceMiddle = frame.topLeft() * 2 + QPoint(frame.width(), frame.height());
    return twiceMiddle - (screen.topLeft() * 2 + QPoint(screen.width(), screen.height()));
}

} // namespace

class WindowManagerCheck : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run by tests/desktop/openbox.sh";
        ASSERT_TRUE(x.connected());
        copyRealDataFolder();
        setDesktop(&AppDesktop::instance());
        ToolSlots::freeAllSlots();
    }
    void TearDown() override
    {
        player.stop();
        deleteWindows<ToolWindow>();
        deleteWindows<ControlCenter>();
        deleteWindows<MessageBox>();
        deleteWindows<MainMenu>();
        deleteWindows<StartupWindow>();
        setDesktop(&recorder);
        GameFixture::TearDown();
    }

    // The game's windows on screen other than this one.
    QList<QWidget*> otherWindowsOnScreen(const QWidget* window) const
    {
        QList<QWidget*> others;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget != window && widget->isVisible() && x.viewable(widget))
                others << widget;
        }
        return others;
    }

    // Whether the window lies above every one of those windows on the screen.
    bool above(const QWidget* window, const QList<QWidget*>& below) const
    {
        const int place = x.stackingPlace(window);
        for (const QWidget* other : below) {
            if (x.stackingPlace(other) >= place)
                return false;
        }
        return place >= 0;
    }

    XServer x;
    RecordingSoundDevice sound;
    QTimer player;
};

// Start-up, the main menu, a sign-up with its welcome boxes, the control center with a tool window
// dragged by its frame and a message box, caught by a trace, and back to the main menu.
TEST_F(WindowManagerCheck, ACareerAsThePlayerSeesItUnderAWindowManager)
{
    // The start-up window, title bar included, in the middle of the screen.
    auto* start = new StartupWindow;
    start->mainMenuTimer.stop(); // its tick comes by hand
    start->show();
    ASSERT_TRUE(waitUntil([&] { return x.viewable(start) && x.frame(start).size() != start->size(); }))
        << "the start-up window was never framed";
    EXPECT_TRUE(waitUntil([&] { return offCentre(x.frame(start)).manhattanLength() <= 2; }))
        << "the start-up window stands " << offCentre(x.frame(start)).y() / 2 << " px below the middle";
    start->showMainMenuTick();
    flushDeletes();
    MainMenu* menu = AppDesktop::instance().menuWindow();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(waitUntil([&] { return x.viewable(menu); }));

    // The player answers each welcome box of the sign-up once the window manager shows it, and
    // notes where it stood: in the middle of the screen, above the main menu it belongs to.
    int boxes = 0;
    QStringList boxFaults;
    const QMetaObject::Connection answerBoxes = QObject::connect(&player, &QTimer::timeout, [&] {
        MessageBox* box = shown<MessageBox>();
        if (!box || !x.viewable(box))
            return;
        player.stop();
        ++boxes;
        if (!waitUntil([&] { return above(box, {menu}); }))
            boxFaults << QStringLiteral("box %1 lies below the main menu").arg(boxes);
        if (offCentre(x.frame(box)).manhattanLength() > 2)
            boxFaults << QStringLiteral("box %1 stands off the middle of the screen").arg(boxes);
        QTest::keyClick(box, Qt::Key_Return);
        player.start();
    });
    player.start(20);
    clickControl(menu->entryButtons[1]);
    menu->signUpBox->codenameField->setText(QStringLiteral("ghost"));
    menu->signUpBox->locationField->setText(QStringLiteral("Oslo"));
    menu->signUpBox->emailField->setText(QStringLiteral("ghost@mail.net"));
    queueRandomDraws(std::vector<double>(400, 0.0)); // every post names a server
    clickControl(menu->signUpBox->submitButton);
    menu->signUpBox->connectedTick();
    menu->signUpBox->sentTick();
    menu->signUpBox->receivedTick();
    player.stop();
    QObject::disconnect(answerBoxes);
    EXPECT_EQ(boxes, 2);
    EXPECT_TRUE(boxFaults.isEmpty()) << qPrintable(boxFaults.join(QLatin1String("; ")));

    // The control center on screen, the main menu gone from it; the in-game music plays on after
    // every activation the window manager sends late.
    ControlCenter* center = ControlCenter::current();
    ASSERT_NE(center, nullptr);
    center->clockTimer.stop();
    center->traceTimer.stop();
    center->autosaveTimer.stop();
    ASSERT_TRUE(waitUntil([&] { return x.viewable(center); }));
    EXPECT_TRUE(waitUntil([&] { return !x.viewable(menu); })) << "the main menu stays on screen during the career";
    QTest::qWait(500);
    EXPECT_FALSE(x.viewable(menu));
    EXPECT_EQ(sound.playingPiece(), "si-3.mid") << qPrintable(sound.calls.join(QLatin1String(", ")));
    deleteWindows<ToolWindow>(); // the welcome letter, read

    // A tool window from the tools list: above the control center.
    clickControl(center->menuButtons[2]);
    const int entry = center->toolsMenu->entries().indexOf(QStringLiteral("Pass Cracker"));
    ASSERT_GE(entry, 0) << qPrintable(center->toolsMenu->entries().join(QLatin1Char('|')));
    clickControl(center->toolsMenu->entryButtons[entry + 1]);
    PasswordCrackerWindow* cracker = shown<PasswordCrackerWindow>();
    ASSERT_NE(cracker, nullptr);
    ASSERT_TRUE(waitUntil([&] { return x.viewable(cracker); }));
    EXPECT_TRUE(waitUntil([&] { return above(cracker, {center}); })) << "the tool window lies below the control center";
    // The player's pointer and keys, through the X server.
    auto xdotool = [&](const QStringList& steps) {
        QProcess run;
        run.start(QStringLiteral("xdotool"), steps);
        return run.waitForStarted() && waitUntil([&] { return run.state() == QProcess::NotRunning; })
               && run.exitCode() == 0;
    };
    // It takes the keyboard as it opens: what the player types next goes into its target box.
    ASSERT_TRUE(xdotool({"type", "--delay", "20", "10.0.0.9"}));
    EXPECT_TRUE(waitUntil([&] { return cracker->targetBox->text() == QLatin1String("10.0.0.9"); }))
        << "the keys typed after opening the cracker went elsewhere: its target box holds \""
        << qPrintable(cracker->targetBox->text()) << "\"";

    // Dragged by its title with the real pointer, it follows the pointer: the window manager moves
    // it while the button is held (from the pointer's first step on, a pixel here), and it stays
    // where the button is let go.
    // The window's place as the game knows it catches up with the window manager's in its own time.
    ASSERT_TRUE(waitUntil([&] { return cracker->pos() == x.frame(cracker).topLeft(); }));
    const QRect before = x.frame(cracker);
    const QPoint grip = before.topLeft() + cracker->titleLabel->mapTo(cracker, cracker->titleLabel->rect().center());
    auto movedBy
        = [&](const QPoint& by) { return (x.frame(cracker).topLeft() - before.topLeft() - by).manhattanLength() <= 2; };
    auto* title = new PressCounter(cracker->titleLabel);
    // Where the pointer and the window are, for a press that went astray.
    auto astray = [&] {
        QProcess where;
        where.start(QStringLiteral("xdotool"), {"getmouselocation", "--shell"});
        where.waitForFinished();
        return QStringLiteral(
                   "the title at %1,%2 in the window at %3,%4, framed at %5,%6 (X window %7); the pointer: %8")
            .arg(grip.x())
            .arg(grip.y())
            .arg(cracker->x())
            .arg(cracker->y())
            .arg(x.frame(cracker).x())
            .arg(x.frame(cracker).y())
            .arg(cracker->winId())
            .arg(QString::fromLatin1(where.readAllStandardOutput().simplified()))
            .toStdString();
    };
    // A click on the title alone (a touchpad's tap: the press and the release at once) moves
    // nothing, however the pointer moves on after it.
    ASSERT_TRUE(xdotool({"mousemove", QString::number(grip.x()), QString::number(grip.y()), "click", "1"}));
    ASSERT_TRUE(waitUntil([&] { return title->presses == 1; })) << "the click never reached " << astray();
    ASSERT_TRUE(xdotool({"mousemove_relative", "--", "80", "60"}));
    EXPECT_FALSE(waitUntil(
        [&] {
            return !movedBy({0, 0});
        },
        1000))
        << "after a click on its title the tool window follows the pointer to " << x.frame(cracker).x() << ","
        << x.frame(cracker).y();
    ASSERT_TRUE(xdotool({"mousemove", QString::number(grip.x()), QString::number(grip.y()), "mousedown", "1"}));
    ASSERT_TRUE(waitUntil([&] { return title->presses == 2; })) << "the press never reached " << astray();
    ASSERT_TRUE(xdotool({"mousemove_relative", "--", "1", "0"}));
    const QPoint by(-90, 60);
    ASSERT_TRUE(xdotool({"mousemove", QString::number(grip.x() + by.x()), QString::number(grip.y() + by.y())}));
    EXPECT_TRUE(waitUntil([&] { return movedBy(by); }))
        << "the tool window moved from " << before.x() << "," << before.y() << " to " << x.frame(cracker).x() << ","
        << x.frame(cracker).y() << " as the pointer moved by " << by.x() << "," << by.y();
    ASSERT_TRUE(xdotool({"mouseup", "1"}));
    EXPECT_TRUE(waitUntil([&] { return cracker->pos() == x.frame(cracker).topLeft(); }));
    EXPECT_TRUE(movedBy(by)) << "the tool window went back to " << x.frame(cracker).x() << "," << x.frame(cracker).y();

    // The player switches to another program over the tool window: it covers the tool window, which
    // stands above the game's windows only. Back in the control center, the tool window stands
    // above it again and the other program below both.
    {
        AnotherProgram other(x.frame(cracker).adjusted(40, 40, 40, 40));
        ASSERT_NE(other.window(), XCB_WINDOW_NONE);
        ASSERT_TRUE(waitUntil([&] { return x.stackingPlace(other.window()) >= 0; }));
        ASSERT_TRUE(xdotool({"windowactivate", QString::number(other.window())}));
        EXPECT_TRUE(waitUntil([&] { return x.stackingPlace(other.window()) > x.stackingPlace(cracker); }))
            << "the tool window stays above another program's window";
        const QRect centerFrame = x.frame(center);
        const QPoint background(centerFrame.right() - 60, centerFrame.center().y());
        // On the work area's empty right side.
        QWidget* under = center->childAt(center->mapFromGlobal(background));
        ASSERT_TRUE(under == center->workArea)
            << "the click lands on " << qPrintable(under ? under->objectName() : QString());
        ASSERT_TRUE(
            xdotool({"mousemove", QString::number(background.x()), QString::number(background.y()), "click", "1"}));
        EXPECT_TRUE(waitUntil([&] {
            return x.stackingPlace(cracker) > x.stackingPlace(center)
                   && x.stackingPlace(center) > x.stackingPlace(other.window());
        })) << "back in the control center, its tool window stands at "
            << x.stackingPlace(cracker) << ", the control center at " << x.stackingPlace(center)
            << " and the other program at " << x.stackingPlace(other.window());
    }

    // A message box above the tool window and the control center it belongs to, in the middle of
    // the screen.
    cracker->targetBox->setText(QStringLiteral("nowhere.net"));
    clickControl(cracker->crackButton);
    MessageBox* box = shown<MessageBox>();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(waitUntil([&] { return x.viewable(box); }));
    EXPECT_TRUE(waitUntil([&] {
        return above(box, {center, cracker});
    })) << "the message box lies below the windows it belongs to";
    EXPECT_LE(offCentre(x.frame(box)).manhattanLength(), 2) << "the message box stands off the middle of the screen";
    QTest::keyClick(box, Qt::Key_Return);
    flushDeletes();

    // Caught at midnight without cash: the "Balance Empty" box opens, then the caught screen. Opened
    // last, the caught screen stands above every other window of the game, the box among them, and
    // the player's click in its middle, through the X server, ends the career.
    int caughtScreens = 0;
    bool caughtOnTop = false;
    bool closedByTheClick = false;
    QPointer<MessageBox> balanceEmpty;
    QObject::connect(&player, &QTimer::timeout, [&] {
        CaughtScreen* caught = shown<CaughtScreen>();
        if (!caught || !x.viewable(caught))
            return;
        player.stop();
        ++caughtScreens;
        balanceEmpty = shown<MessageBox>();
        caughtOnTop = waitUntil([&] { return above(caught, otherWindowsOnScreen(caught)); });
        const QPoint middle = x.frame(caught).center();
        xdotool({"mousemove", QString::number(middle.x()), QString::number(middle.y()), "click", "1"});
        closedByTheClick = waitUntil([&] { return !caught->isVisible(); }, 2000);
        // A click that went elsewhere leaves the screen up: it is closed here so the check ends.
        if (!closedByTheClick)
            caught->closeAction();
    });
    player.start(20);
    game.agentProfile.cash = 0;
    game.gameClock.hour = 11;
    game.gameClock.minute = 59;
    game.gameClock.afternoon = true;
    center->clockTick();
    player.stop();
    flushDeletes();
    EXPECT_EQ(caughtScreens, 1);
    EXPECT_TRUE(caughtOnTop) << "the caught screen lies below another window of the game";
    EXPECT_TRUE(closedByTheClick) << "the click in the middle of the caught screen went elsewhere";
    ASSERT_FALSE(balanceEmpty.isNull()) << "the click on the caught screen closed the box below it";
    EXPECT_TRUE(balanceEmpty->isVisible()) << "the click on the caught screen closed the box below it";
    EXPECT_EQ(balanceEmpty->subjectLabel->text(), QStringLiteral("Balance Empty"));

    // Back at the main menu, on screen again, under the boxes still open: the one left from the
    // career and the payment's that came after it.
    EXPECT_EQ(ControlCenter::current(), nullptr);
    EXPECT_TRUE(waitUntil([&] { return x.viewable(menu); })) << "the main menu did not come back";
    EXPECT_EQ(sound.playingPiece(), "si-1.mid");
    const QList<MessageBox*> left = shownBoxes();
    ASSERT_EQ(left.size(), 2);
    for (MessageBox* open : left) {
        EXPECT_TRUE(waitUntil([&] { return x.viewable(open) && above(open, {menu}); }))
            << qPrintable(open->subjectLabel->text()) << " lies below the main menu";
    }
    // A click on the main menu leaves them above it.
    const QRect menuFrame = x.frame(menu);
    const QPoint background(menuFrame.left() + 20, menuFrame.bottom() - 20);
    ASSERT_TRUE(xdotool({"mousemove", QString::number(background.x()), QString::number(background.y()), "click", "1"}));
    QTest::qWait(300);
    for (MessageBox* open : left)
        EXPECT_TRUE(above(open, {menu})) << qPrintable(open->subjectLabel->text()) << " went below the main menu";
}

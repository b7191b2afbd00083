/*
 * Checks the start-up window and the main menu it hands over to. The window's title, size, flags
 * and centring are checked, and so is its timer. The timer's tick or an early close both delete
 * the window and leave the application desktop's menu window visible. The menu's size is checked
 * on the design setting and on a setting that fills the screen, and Escape hides the menu.
 */
#include "shell/appDesktop.h"
#include "shell/mainMenu.h"
#include "shell/startupWindow.h"
#include "support/gameFixture.h"
#include "support/windows.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QTest>

using StartupTest = GameFixture;

TEST_F(StartupTest, StartWindowShowsTheMenuOnItsTickAndClosesItself)
{
    auto* start = new StartupWindow;
    // The guard turns null once the window has deleted itself, which each test checks after
    // pending deletions are flushed.
    QPointer<StartupWindow> guard(start);
    start->show();
    EXPECT_EQ(start->windowTitle(), QStringLiteral("Zerolith"));
    EXPECT_EQ(start->size(), QSize(328, 139));
    // A title bar with its close button only, where a window manager follows the window's hints.
    EXPECT_TRUE(start->windowFlags() & Qt::CustomizeWindowHint);
    EXPECT_FALSE(start->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(start->frameGeometry().center(), QGuiApplication::primaryScreen()->geometry().center());
    EXPECT_EQ(start->mainMenuTimer.interval(), 2500);
    EXPECT_TRUE(start->mainMenuTimer.isActive());
    QTest::keyClick(start, Qt::Key_Escape); // means nothing while the start-up window is up
    EXPECT_TRUE(start->isVisible());
    EXPECT_EQ(start->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
              QStringLiteral("Your screen size should be set to 1024 x 768 or greater. If there are any problems, "
                             "press ESCAPE to exit."));

    // The tick is called directly rather than waiting out the 2500 ms interval.
    start->showMainMenuTick();
    flushDeletes();
    EXPECT_TRUE(guard.isNull());
    MainMenu* menu = AppDesktop::instance().menuWindow();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->windowTitle(), QStringLiteral("Menu"));
    // As large as its 1024 x 768 design area, or the screen where that is smaller.
    EXPECT_EQ(menu->size(), QSize(1024, 768).boundedTo(menu->screen()->geometry().size()));
    EXPECT_TRUE(menu->windowFlags() & Qt::FramelessWindowHint);
    menu->hide();
    delete menu;
}

TEST_F(StartupTest, ClosingTheStartWindowEarlyShowsTheMenuAtOnce)
{
    auto* start = new StartupWindow;
    QPointer<StartupWindow> guard(start);
    start->show();
    // Closing before the tick also brings up the menu and deletes the start-up window, with no
    // wait for the timer.
    start->close(); // the window system's close, before the tick
    flushDeletes();
    EXPECT_TRUE(guard.isNull());
    MainMenu* menu = AppDesktop::instance().menuWindow();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
    delete menu;
}

TEST_F(StartupTest, DisplaySettingOtherThanOneFillsTheScreenAndCentresTheDesignArea)
{
    QSettings store(QStringLiteral("Telvora"), QStringLiteral("Telvora"));
    // Written and synced before the menu is built, so the new menu already sizes itself by it; any
    // value other than "1" fills the screen.
    store.setValue(QStringLiteral("Settings/DisplayConf"), QStringLiteral("0"));
    store.sync();
    MainMenu menu;
    const QRect screen = menu.screen()->geometry();
    EXPECT_EQ(menu.size(), screen.size());
    // The design area is centred: on a 1920 x 1080 screen it sits at (448, 156).
    EXPECT_EQ(menu.designArea->pos(), QPoint((screen.width() - 1024) / 2, (screen.height() - 768) / 2));
}

TEST_F(StartupTest, EscapeInTheMenuClosesIt)
{
    MainMenu menu;
    menu.show();
    QTest::keyClick(&menu, Qt::Key_Escape);
    EXPECT_FALSE(menu.isVisible());
}

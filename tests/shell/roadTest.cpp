// The game played through its real windows from start-up on, as a player does: clicks and keys on
// the windows, the timers' tick handlers called by hand, every letter that waits answered with ENTER.
#include "controlCenterDesktop.h"

#include "core/Random.h"
#include "shell/aControl.h"
#include "shell/aMenu.h"
#include "shell/frmStart.h"
#include "shell/toolsMenu.h"
#include "shell/xSay.h"
#include "support/gameFixture.h"
#include "support/recordingSoundDevice.h"
#include "support/windows.h"
#include "tools/xCracker.h"
#include "ui/pictureButton.h"
#include "ui/toolWindow.h"
#include "ui/xDie.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

class RoadTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        copyRealDataFolder();
        setDesktop(&desk);
        // The player answers every waiting letter and clicks the caught screen away.
        QObject::connect(&player, &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (!widget->isVisible())
                    continue;
                if (auto* box = qobject_cast<xSay*>(widget))
                    QTest::keyClick(box, Qt::Key_Return);
                else if (auto* caught = qobject_cast<xDie*>(widget)) {
                    ++caughtScreens;
                    QTest::mouseClick(caught->Label1, Qt::LeftButton);
                }
            }
        });
        player.start(0);
    }
    void TearDown() override
    {
        player.stop();
        deleteWindows<ToolWindow>();
        deleteWindows<aControl>();
        deleteWindows<aMenu>();
        deleteWindows<frmStart>();
        setDesktop(&recorder);
        GameFixture::TearDown();
    }

    static void click(QWidget* widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, 4));
        QCoreApplication::processEvents();
    }

    // Start-up window, its timer, the main menu.
    aMenu* startUp()
    {
        auto* start = new frmStart;
        start->show();
        start->Timer1_Timer();
        flushDeletes();
        return ControlCenterDesktop::app().menuWindow();
    }

    // NEW AGENT, the three fields, SUBMIT and the three timers of the sign-up.
    aControl* signUp(aMenu* menu, const QString& codename)
    {
        click(menu->iMenu[1]);
        for (QLineEdit* field : {menu->txtAgent, menu->txtLocation, menu->txtEmail}) {
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, field == menu->txtAgent ? codename : QStringLiteral("x") + codename);
        }
        click(menu->iOK);
        menu->Timer1_Timer();
        menu->Timer2_Timer();
        menu->Timer3_Timer();
        QCoreApplication::processEvents();
        return aControl::current();
    }

    // Unfolds the control center's list that holds the entry and clicks it.
    static void openFromToolsList(aControl* center, const QString& entry)
    {
        for (int image = 1; image <= 2; ++image) {
            click(center->iMenu[image]);
            const int at = center->toolsMenu->entries().indexOf(entry);
            if (at >= 0) {
                click(center->toolsMenu->Tool[at + 1]);
                return;
            }
        }
        ADD_FAILURE() << "no tools list entry " << qPrintable(entry);
    }

    static xCracker* cracker()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* w = qobject_cast<xCracker*>(widget); w && w->isVisible())
                return w;
        return nullptr;
    }

    ControlCenterDesktop desk;
    RecordingSoundDevice sound;
    QTimer player;
    int caughtScreens = 0;
};

TEST_F(RoadTest, CaughtByTheTraceTheCareerGoesBackToTheMenuWithoutASave)
{
    rndScript(std::vector<double>(40, 0.0));
    aMenu* menu = startUp();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isVisible());
    aControl* center = signUp(menu, QStringLiteral("ghost"));
    ASSERT_NE(center, nullptr);
    const QByteArray savedAtSignUp = readRaw(QStringLiteral("saved/ghost.tvr"));
    ASSERT_FALSE(savedAtSignUp.isEmpty());
    const QString target = game.ServerTable[1].ip;
    ASSERT_FALSE(target.isEmpty());

    openFromToolsList(center, QStringLiteral("Pass Cracker"));
    xCracker* crack = cracker();
    ASSERT_NE(crack, nullptr);
    crack->txtTarget->setFocus();
    crack->txtTarget->selectAll();
    QTest::keyClicks(crack->txtTarget, target);
    click(crack->Label1);
    game.AgentProfile.score = 123456;   // what the career earned since its last save

    // The trace runs out before the cracker is done: the caught screen, then the main menu.
    for (int tick = 0; tick < 400 && aControl::current(); ++tick)
        center->tmrTrace_Timer();
    flushDeletes();
    EXPECT_EQ(caughtScreens, 1);
    EXPECT_EQ(aControl::current(), nullptr);
    EXPECT_EQ(cracker(), nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(menu->isMinimized());
    EXPECT_EQ(readRaw(QStringLiteral("saved/ghost.tvr")), savedAtSignUp);
}

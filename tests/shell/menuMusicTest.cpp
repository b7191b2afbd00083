// The music around a career when the window system tells of activations late, as a window manager
// does: the main menu's activation can arrive after the control center started the in-game music.
#include "controlCenterDesktop.h"
#include "menuSignUp.h"

#include "core/Random.h"
#include "mainMenuFixture.h"
#include "shell/controlCenter.h"
#include "shell/mainMenu.h"
#include "support/gameFixture.h"
#include "support/recordingSoundDevice.h"
#include "support/windows.h"
#include "ui/pictureButton.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <string>

class MenuMusicTest : public MainMenuFixture {
protected:
    void SetUp() override
    {
        MainMenuFixture::SetUp();
        copyRealDataFolder();
        openMenu();
    }

    // The sign-up of a new career, its three timers ticked by hand.
    void signUp() { signUpGhost(menu.get()); }

    // The window system's word that the main menu became the active window, as it comes late:
    // after everything the game did before it.
    void menuActivatedLate()
    {
        QApplication::setActiveWindow(menu.get());
        QEvent activation(QEvent::ActivationChange);
        QApplication::sendEvent(menu.get(), &activation);
    }
};

// After the welcome boxes of a sign-up the main menu's activation comes in once the control center
// plays the in-game music: that music goes on. Once the career is left, the menu's activation plays
// the menu's music again.
TEST_F(MenuMusicTest, ALateMenuActivationDuringACareerLeavesTheInGameMusicPlaying)
{
    signUp();
    ControlCenter* center = ControlCenter::current();
    ASSERT_NE(center, nullptr);
    ASSERT_EQ(sound.playingPiece(), "si-3.mid");

    menuActivatedLate();
    EXPECT_EQ(sound.playingPiece(), "si-3.mid") << qPrintable(sound.calls.join(QLatin1String(", ")));

    QTest::keyClick(center, Qt::Key_Escape);
    flushDeletes();
    ASSERT_EQ(ControlCenter::current(), nullptr);
    EXPECT_EQ(sound.playingPiece(), "si-1.mid");
    sound.calls.clear();
    menuActivatedLate();
    EXPECT_EQ(sound.playingPiece(), "si-1.mid");
}

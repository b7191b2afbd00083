// Scenes of the desktop shell's windows.
#include "screenshots/screenshots.h"

#include "career/NewCareer.h"
#include "shell/loadBox.h"
#include "shell/mainMenu.h"
#include "shell/messageBox.h"
#include "shell/scoresBox.h"
#include "shell/signUpBox.h"
#include "shell/startupWindow.h"
#include "ui/pictureButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

static ScreenshotScene startScene("frmStart", [] {
    auto* window = new StartupWindow;
    // The timer is stopped right after construction, so it cannot fire during render's event
    // processing and change the window.
    window->mainMenuTimer.stop();
    return window;
});

namespace {

// The main menu with its ticker scrolled a little way in, showing one box.
MainMenu* menuShowing(int box)
{
    auto* menu = new MainMenu;
    // The ticker timer is stopped and then ticked by hand fourteen times, so the ticker stands at
    // the same place in every run.
    menu->tickerTimer.stop();
    for (int step = 0; step < 14; ++step)
        menu->tickerTick();
    menu->showBox(box);
    return menu;
}

} // namespace

static ScreenshotScene menuScene("aMenu", [] { return menuShowing(MainMenu::Welcome); });

static ScreenshotScene signUpScene("aMenu-signup", [] {
    MainMenu* menu = menuShowing(MainMenu::SignUp);
    menu->signUpBox->codenameField->setText(QStringLiteral("nightowl"));
    menu->signUpBox->locationField->setText(QStringLiteral("Rotterdam"));
    // The box is submitted, the connecting timer is stopped and its tick is called by hand, and
    // then the sending timer is stopped. This freezes the box one step past connecting.
    menu->signUpBox->submit();
    menu->signUpBox->connectingTimer.stop();
    menu->signUpBox->connectedTick();
    menu->signUpBox->sendingTimer.stop();
    return menu;
});

// A codename with a slash, refused: the answer stands over the box.
static ScreenshotScene refusalScene("aMenu-signup-refused", [] {
    MainMenu* menu = menuShowing(MainMenu::SignUp);
    // The refusal comes from NewCareer::refusal over the three field values as the box holds them.
    // Only the codename is set here.
    menu->signUpBox->codenameField->setText(QStringLiteral("night/owl"));
    auto* box = new MessageBox;
    box->setMessage(QStringLiteral("Telvora response..."),
                    NewCareer::refusalText(NewCareer::refusal(menu->signUpBox->codenameField->text(),
                                                              menu->signUpBox->locationField->text(),
                                                              menu->signUpBox->emailField->text())));
    // Reparented as a plain child widget, so the box is drawn inside the menu's grab.
    box->setParent(menu, Qt::Widget);
    // Centres the box on the sign-up panel. With a panel centre at (400, 300) and a box centre at
    // (150, 60), the box moves to (250, 240).
    box->move(menu->boxPanels[MainMenu::SignUp]->geometry().center() - box->rect().center());
    box->show();
    return menu;
});

static ScreenshotScene loadScene("aMenu-load", [] {
    MainMenu* menu = menuShowing(MainMenu::Load);
    // Signals from the list are blocked until the lambda returns, so clearing and filling it
    // reaches no handlers. The labels are then set by hand.
    const QSignalBlocker quiet(menu->loadBox->savedGamesList);
    menu->loadBox->savedGamesList->clear();
    menu->loadBox->savedGamesList->addItems(
        {QStringLiteral("bluefinch.tvr"), QStringLiteral("nightowl.tvr"), QStringLiteral("zero.cool.tvr")});
    menu->loadBox->savedGamesList->setCurrentRow(1);
    menu->loadBox->agentLabel->setText(QStringLiteral("nightowl"));
    menu->loadBox->cashLabel->setText(QStringLiteral("48750"));
    menu->loadBox->confirmDeleteButton->show();
    return menu;
});

static ScreenshotScene optionsScene("aMenu-options", [] {
    MainMenu* menu = menuShowing(MainMenu::Options);
    return menu;
});

static ScreenshotScene scoresScene("aMenu-scores", [] {
    MainMenu* menu = menuShowing(MainMenu::Scores);
    const QStringList names{QStringLiteral("nightowl"), QStringLiteral("bluefinch"), QStringLiteral("zero.cool"),
                            QStringLiteral("copperwing"), QStringLiteral("newbie")};
    const QStringList cash{QStringLiteral("1234567"), QStringLiteral("48750"), QStringLiteral("2000"),
                           QStringLiteral("150"), QStringLiteral("-200")};
    menu->scoresBox->namesList->clear();
    menu->scoresBox->cashList->clear();
    menu->scoresBox->namesList->addItems(names);
    for (const QString& amount : cash)
        menu->scoresBox->cashList->addItem(ScoresBox::groupDigits(amount));
    // Row 1 is selected, to match the nightowl labels set in the load scene.
    menu->scoresBox->namesList->setCurrentRow(1);
    return menu;
});

static ScreenshotScene aboutScene("aMenu-about", [] { return menuShowing(MainMenu::About); });

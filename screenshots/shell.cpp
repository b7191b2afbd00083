// Scenes of the desktop shell's windows.
#include "screenshots/screenshots.h"

#include "career/NewCareer.h"
#include "shell/mainMenu.h"
#include "shell/startupWindow.h"
#include "shell/loadBox.h"
#include "shell/scoresBox.h"
#include "shell/signUpBox.h"
#include "shell/messageBox.h"
#include "ui/pictureButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

static ScreenshotScene startScene("frmStart", [] {
    auto* window = new StartupWindow;
    window->Timer1.stop();
    return window;
});

namespace {

// The main menu with its ticker scrolled a little way in, showing one box.
MainMenu* menuShowing(int box)
{
    auto* menu = new MainMenu;
    menu->tmrTicker.stop();
    for (int step = 0; step < 14; ++step)
        menu->tickerTick();
    menu->showBox(box);
    return menu;
}

} // namespace

static ScreenshotScene menuScene("aMenu", [] { return menuShowing(MainMenu::Welcome); });

static ScreenshotScene signUpScene("aMenu-signup", [] {
    MainMenu* menu = menuShowing(MainMenu::SignUp);
    menu->signUpBox->txtAgent->setText(QStringLiteral("nightowl"));
    menu->signUpBox->txtLocation->setText(QStringLiteral("Rotterdam"));
    menu->signUpBox->submit();
    menu->signUpBox->Timer1.stop();
    menu->signUpBox->connectedTick();
    menu->signUpBox->Timer2.stop();
    return menu;
});

// A codename with a slash, refused: the answer stands over the box.
static ScreenshotScene refusalScene("aMenu-signup-refused", [] {
    MainMenu* menu = menuShowing(MainMenu::SignUp);
    menu->signUpBox->txtAgent->setText(QStringLiteral("night/owl"));
    auto* box = new MessageBox;
    box->setMessage(QStringLiteral("Telvora response..."),
                    NewCareer::refusalText(NewCareer::refusal(menu->signUpBox->txtAgent->text(),
                                                                        menu->signUpBox->txtLocation->text(),
                                                                        menu->signUpBox->txtEmail->text())));
    box->setParent(menu, Qt::Widget);
    box->move(menu->picBox[MainMenu::SignUp]->geometry().center() - box->rect().center());
    box->show();
    return menu;
});

static ScreenshotScene loadScene("aMenu-load", [] {
    MainMenu* menu = menuShowing(MainMenu::Load);
    const QSignalBlocker quiet(menu->loadBox->File1);
    menu->loadBox->File1->clear();
    menu->loadBox->File1->addItems({QStringLiteral("bluefinch.tvr"), QStringLiteral("nightowl.tvr"),
                           QStringLiteral("zero.cool.tvr")});
    menu->loadBox->File1->setCurrentRow(1);
    menu->loadBox->lblAgent->setText(QStringLiteral("nightowl"));
    menu->loadBox->lblCash->setText(QStringLiteral("48750"));
    menu->loadBox->iConfirm->show();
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
    menu->scoresBox->lstNames->clear();
    menu->scoresBox->lstCash->clear();
    menu->scoresBox->lstNames->addItems(names);
    for (const QString& amount : cash)
        menu->scoresBox->lstCash->addItem(Scores::groupDigits(amount));
    menu->scoresBox->lstNames->setCurrentRow(1);
    return menu;
});

static ScreenshotScene aboutScene("aMenu-about", [] { return menuShowing(MainMenu::About); });

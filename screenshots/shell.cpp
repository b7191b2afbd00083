// Scenes of the desktop shell's windows.
#include "screenshots/screenshots.h"

#include "career/Bas_New_Career.h"
#include "shell/aMenu.h"
#include "shell/frmStart.h"
#include "shell/loadBox.h"
#include "shell/scoresBox.h"
#include "shell/signUpBox.h"
#include "shell/xSay.h"
#include "ui/pictureButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

static ScreenshotScene startScene("frmStart", [] {
    auto* window = new frmStart;
    window->Timer1.stop();
    return window;
});

namespace {

// The main menu with its ticker scrolled a little way in, showing one box.
aMenu* menuShowing(int box)
{
    auto* menu = new aMenu;
    menu->tmrTicker.stop();
    for (int step = 0; step < 14; ++step)
        menu->tickerTick();
    menu->ShowBox(box);
    return menu;
}

} // namespace

static ScreenshotScene menuScene("aMenu", [] { return menuShowing(aMenu::WelcomeBox); });

static ScreenshotScene signUpScene("aMenu-signup", [] {
    aMenu* menu = menuShowing(aMenu::SignUpBox);
    menu->signUpBox->txtAgent->setText(QStringLiteral("nightowl"));
    menu->signUpBox->txtLocation->setText(QStringLiteral("Rotterdam"));
    menu->signUpBox->submitSignUp();
    menu->signUpBox->Timer1.stop();
    menu->signUpBox->signUpConnectedTick();
    menu->signUpBox->Timer2.stop();
    return menu;
});

// A codename with a slash, refused: the answer stands over the box.
static ScreenshotScene refusalScene("aMenu-signup-refused", [] {
    aMenu* menu = menuShowing(aMenu::SignUpBox);
    menu->signUpBox->txtAgent->setText(QStringLiteral("night/owl"));
    auto* box = new xSay;
    box->setMessage(QStringLiteral("Telvora response..."),
                    Bas_New_Career::refusalText(Bas_New_Career::refusal(menu->signUpBox->txtAgent->text(),
                                                                        menu->signUpBox->txtLocation->text(),
                                                                        menu->signUpBox->txtEmail->text())));
    box->setParent(menu, Qt::Widget);
    box->move(menu->picBox[aMenu::SignUpBox]->geometry().center() - box->rect().center());
    box->show();
    return menu;
});

static ScreenshotScene loadScene("aMenu-load", [] {
    aMenu* menu = menuShowing(aMenu::LoadBox);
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
    aMenu* menu = menuShowing(aMenu::OptionsBox);
    return menu;
});

static ScreenshotScene scoresScene("aMenu-scores", [] {
    aMenu* menu = menuShowing(aMenu::ScoresBox);
    const QStringList names{QStringLiteral("nightowl"), QStringLiteral("bluefinch"), QStringLiteral("zero.cool"),
                            QStringLiteral("copperwing"), QStringLiteral("newbie")};
    const QStringList cash{QStringLiteral("1234567"), QStringLiteral("48750"), QStringLiteral("2000"),
                           QStringLiteral("150"), QStringLiteral("-200")};
    menu->scoresBox->lstNames->clear();
    menu->scoresBox->lstCash->clear();
    menu->scoresBox->lstNames->addItems(names);
    for (const QString& amount : cash)
        menu->scoresBox->lstCash->addItem(ScoresBox::ByteMe(amount));
    menu->scoresBox->lstNames->setCurrentRow(1);
    return menu;
});

static ScreenshotScene aboutScene("aMenu-about", [] { return menuShowing(aMenu::AboutBox); });

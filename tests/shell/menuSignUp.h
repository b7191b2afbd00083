#pragma once
// The main menu's sign-up of the agent "ghost", the way a player does it, its three timers ticked by
// hand: the control center opens and the menu hides.
#include "core/Random.h"
#include "shell/mainMenu.h"
#include "shell/signUpBox.h"
#include "ui/pictureButton.h"

#include <QLineEdit>
#include <QTest>
#include <vector>

inline void signUpGhost(MainMenu* menu)
{
    QTest::mouseClick(menu->entryButtons[1], Qt::LeftButton, {}, QPoint(4, 4));
    menu->signUpBox->codenameField->setText(QStringLiteral("ghost"));
    menu->signUpBox->locationField->setText(QStringLiteral("Oslo"));
    menu->signUpBox->emailField->setText(QStringLiteral("ghost@mail.net"));
    queueRandomDraws(std::vector<double>(400, 0.0));
    QTest::mouseClick(menu->signUpBox->submitButton, Qt::LeftButton, {}, QPoint(4, 4));
    menu->signUpBox->connectedTick();
    menu->signUpBox->sentTick();
    menu->signUpBox->receivedTick();
}

/*
 * Loads the welcome box's background picture while the box is shown.
 */
#include "shell/welcomeBox.h"

#include "ui/pictures.h"

WelcomeBox::WelcomeBox(QWidget* parent)
    : QWidget(parent)
{ }

void WelcomeBox::loadPictures()
{
    loadBackgroundWhileShown(this, QStringLiteral("\\id\\a-06.imz"));
}

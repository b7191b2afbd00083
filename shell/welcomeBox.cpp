#include "shell/welcomeBox.h"

#include "ui/pictures.h"

Welcome::Welcome(QWidget* parent)
    : QWidget(parent)
{
}

void Welcome::loadPictures()
{
    loadBackgroundWhileShown(this, QStringLiteral("\\id\\a-06.imz"));
}

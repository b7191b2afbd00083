#include "shell/aMenu.h"

#include "shell/Bas_Settings.h"
#include "shell/display.h"
#include "ui/Bas_Sound.h"
#include "ui/pictures.h"
#include "ui/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

aMenu::aMenu(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Menu"));
    setObjectName(QStringLiteral("aMenu"));
    setFixedSize(tw(12000), tw(9000));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAccessibleName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twRect(0, 0, 15360, 11520));
    loadBackground(Picture1, QStringLiteral("\\id\\m-01.imz"));

    move(0, 0);
    Apply_Display_Conf(this, Picture1);
}

void aMenu::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void aMenu::closeEvent(QCloseEvent* event)
{
    // Ending the program: the music stops and the process ends; an open career is not saved.
    Bas_Sound::Stop_Music();
    Bas_Sound::Stop_Music();
    event->accept();
    QApplication::quit();
}

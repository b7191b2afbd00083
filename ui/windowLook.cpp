#include "ui/windowLook.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

void setBlackLook(QWidget* window, bool whiteText)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, Qt::black);
    if (whiteText)
        palette.setColor(QPalette::WindowText, Qt::white);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

void centreOnScreen(QWidget* window)
{
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->geometry().center() - window->rect().center());
}

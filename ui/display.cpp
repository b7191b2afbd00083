#include "ui/display.h"

#include "core/Bas_Settings.h"
#include "ui/twips.h"
#include "ui/windowLook.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void Apply_Display_Conf(QWidget* window, QWidget* designArea)
{
    if (!window || Bas_Settings::DisplayConf() == QLatin1String("1"))
        return;
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    window->setFixedSize(area.size());
    window->move(area.topLeft());
    setBlackLook(window);
    if (designArea) {
        const double left = (px2tw(area.width()) - 15360.0) / 2.0;
        const double top = (px2tw(area.height()) - 11520.0) / 2.0;
        designArea->move(tw(left), tw(top));
    }
}

void Set_Topmost(QWidget* window)
{
    if (!window || (window->windowFlags() & Qt::WindowStaysOnTopHint))
        return;
    const bool wasVisible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (wasVisible)
        window->show();   // changing the flags hides a shown window
}

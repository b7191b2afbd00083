#include "ui/display.h"

#include "core/Bas_Settings.h"
#include "ui/twips.h"
#include "ui/windowLook.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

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

namespace {

// One axis of fitDesignArea: where the area starts in a window of that length.
int areaStart(int screen, int area, int contentStart, int contentLength)
{
    if (screen >= area)
        return 0;
    int start = (screen - area) / 2;
    start = std::min(start, screen - (contentStart + contentLength));
    return std::max(start, -contentStart);
}

} // namespace

DesignAreaFit fitDesignArea(const QSize& screen, const QSize& area, const QRect& content)
{
    return {area.boundedTo(screen), QPoint(areaStart(screen.width(), area.width(), content.x(), content.width()),
                                           areaStart(screen.height(), area.height(), content.y(), content.height()))};
}

void Fit_Design_Area(QWidget* window, QWidget* designArea, const QRect& content)
{
    if (!window || !designArea || Bas_Settings::DisplayConf() != QLatin1String("1"))
        return;
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const DesignAreaFit fit = fitDesignArea(screen->geometry().size(), designArea->size(), content);
    window->setFixedSize(fit.window);
    designArea->move(fit.area);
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

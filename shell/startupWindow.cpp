#include "shell/startupWindow.h"

#include "core/Durations.h"
#include "shell/appDesktop.h"
#include "ui/controlTable.h"
#include "ui/windowDescription.h"
#include "ui/windowLook.h"

#include <QCloseEvent>
#include <QCoreApplication>

using namespace Controls;

namespace {

const Control<StartupWindow> Layout[] = {
    // name     member             kind            left   top  width height  font
    {"Image1", &StartupWindow::Image1, Kind::Picture,  1237,  240, 2445,  780, {}, NoColour, NoColour, Qt::AlignCenter,
     "\\id\\w-title.imz"},
    {"Label1", &StartupWindow::Label1, Kind::Label,     240, 1140, 4440,  780, {"Verdana", 8.25, true}, NoColour, NoColour,
     Qt::AlignHCenter | Qt::AlignTop, nullptr,
     "Your screen size should be set to 1024 x 768 or greater. If there are any problems, press ESCAPE to exit.",
     true, WordWrap},
};

} // namespace

// A title bar with only its close button: a window manager that follows the window's hints (GNOME's,
// KDE's) leaves the minimise and maximise buttons out.
StartupWindow::StartupWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    applyWindowDescription(this, Key);
    setAttribute(Qt::WA_DeleteOnClose);
    setBlackLook(this, true);

    buildControls(this, this, Layout);

    centreOnScreen(this);

    Timer1.setSingleShot(true);
    Timer1.setInterval(Durations::StartupMs);
    connect(&Timer1, &QTimer::timeout, this, &StartupWindow::showMainMenuTick);
    Timer1.start();
}

void StartupWindow::closeEvent(QCloseEvent* event)
{
    if (Timer1.isActive()) {
        Timer1.stop();
        AppDesktop::instance().showMainMenu();
    }
    QWidget::closeEvent(event);
}

void StartupWindow::showMainMenuTick()
{
    Timer1.stop();
    QCoreApplication::processEvents();
    AppDesktop::instance().showMainMenu();
    QCoreApplication::processEvents();
    close();
    QCoreApplication::processEvents();
}

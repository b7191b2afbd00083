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

// clang-format off
const Control<StartupWindow> Layout[] = {
    // name    member                            kind           left   top width height  font
    {"Image1", &StartupWindow::titlePicture,     Kind::Picture, 1237,  240, 2445, 780, {}, NoColour, NoColour, Qt::AlignCenter,
     "\\id\\w-title.imz"},
    {"Label1", &StartupWindow::screenSizeNotice, Kind::Label,    240, 1140, 4440, 780, {"Verdana", 8.25, true}, NoColour, NoColour,
     Qt::AlignHCenter | Qt::AlignTop, nullptr,
     "Your screen size should be set to 1024 x 768 or greater. If there are any problems, press ESCAPE to exit.",
     true, WordWrap},
};
// clang-format on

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

    mainMenuTimer.setSingleShot(true);
    mainMenuTimer.setInterval(Durations::StartupMs);
    connect(&mainMenuTimer, &QTimer::timeout, this, &StartupWindow::showMainMenuTick);
    mainMenuTimer.start();
}

void StartupWindow::closeEvent(QCloseEvent* event)
{
    if (mainMenuTimer.isActive()) {
        mainMenuTimer.stop();
        AppDesktop::instance().showMainMenu();
    }
    QWidget::closeEvent(event);
}

void StartupWindow::showMainMenuTick()
{
    mainMenuTimer.stop();
    QCoreApplication::processEvents();
    AppDesktop::instance().showMainMenu();
    QCoreApplication::processEvents();
    close();
    QCoreApplication::processEvents();
}

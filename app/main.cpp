// Zerolith: starts the start-up window; the main menu takes over from there.
#include "shell/appDesktop.h"
#include "shell/frmStart.h"
#include "ui/appSetup.h"
#include "ui/sdlSoundDevice.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zerolith"));
    setupApplication();
    QApplication::setQuitOnLastWindowClosed(false);

    // Opens the audio device and loads the soundfont in the background from here on.
    SdlSoundDevice sound;
    setSoundDevice(&sound);
    setDesktop(&AppDesktop::instance());
    auto* start = new frmStart;
    start->show();
    const int status = QApplication::exec();
    setDesktop(nullptr);
    setSoundDevice(nullptr);
    return status;
}

// Zerolith: starts the start-up window; the main menu takes over from there.
#include "shell/appDesktop.h"
#include "shell/frmStart.h"
#include "shell/windowRegistry.h"
#include "ui/appSetup.h"
#include "ui/sdlSoundDevice.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

namespace {

// The game's icon: drawn beside the program (the build folder), else from the icon theme of an install.
QIcon gameIcon()
{
    const QString id = QStringLiteral(ZL_APP_ID);
    QIcon icon;
    for (int size : {48, 128, 256}) {
        const QString file = QStringLiteral("%1/icons/hicolor/%2x%2/apps/%3.png")
                                 .arg(QCoreApplication::applicationDirPath())
                                 .arg(size)
                                 .arg(id);
        if (QFile::exists(file))
            icon.addFile(file, QSize(size, size));
    }
    return icon.isNull() ? QIcon::fromTheme(id) : icon;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    nameApplication();
    // Every window groups under the game's desktop entry, with its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZL_APP_ID));
    QApplication::setWindowIcon(gameIcon());
    setupApplication();
    setWindowDescriptions(registeredWindows());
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

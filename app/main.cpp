// Zerolith: starts the start-up window; the main menu takes over from there.
#include "shell/appDesktop.h"
#include "shell/frmStart.h"
#include "shell/windowRegistry.h"
#include "ui/appSetup.h"
#include "ui/sdlSoundDevice.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <cstdio>
#include <optional>

namespace {

// --help and --version answer on the terminal before any window system is touched, so they need
// no display; any other argument is refused with the usage and status 2. Nothing on the command
// line changes the game. Returns the exit status when the program should end here.
std::optional<int> answerCommandLine(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Zerolith, a hacking-simulation game."));
    // "-version" reads as one unknown option, not as the letters v, e, r, ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and quit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the game's version and quit."));
    parser.addOption(help);
    parser.addOption(version);
    const bool parsed = parser.parse(arguments);
    const QStringList extra = parser.positionalArguments();
    if (parsed && extra.isEmpty() && !parser.isSet(help) && !parser.isSet(version))
        return std::nullopt;

    // The usage line names the program as it was started, which the parser takes from the application.
    QCoreApplication named(argc, argv);
    if (!parsed || !extra.isEmpty()) {
        const QString error = parsed ? QStringLiteral("Unexpected argument '%1'.").arg(extra.first())
                                     : parser.errorText();
        std::fprintf(stderr, "%s: %s\n\n%s", qPrintable(QFileInfo(arguments.first()).fileName()),
                     qPrintable(error), qPrintable(parser.helpText()));
        return 2;
    }
    if (parser.isSet(help))
        std::fputs(qPrintable(parser.helpText()), stdout);
    else
        std::printf("Zerolith %s\n", ZL_VERSION);
    return 0;
}

// A player who has not chosen a window system gets X11 wherever an X server answers, XWayland
// included: there the game places its windows as on an X11 desktop, where Wayland leaves every
// place to the compositor. Without any X server the game runs on Wayland itself.
void chooseWindowSystem()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    else if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "wayland");
}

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
    if (const std::optional<int> status = answerCommandLine(argc, argv))
        return *status;
    chooseWindowSystem();
    QApplication app(argc, argv);
    nameApplication();
    QCoreApplication::setApplicationVersion(QStringLiteral(ZL_VERSION));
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

// Zerolith: starts the start-up window; the main menu takes over from there.
#include "core/Desktop.h"
#include "persist/SavedFolder.h"
#include "persist/SavedFolderLock.h"
#include "shell/appDesktop.h"
#include "shell/messageBox.h"
#include "shell/startupWindow.h"
#include "shell/windowRegistry.h"
#include "sound/sdlSoundDevice.h"
#include "ui/appSetup.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <optional>
#include <unistd.h>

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
        const QString error
            = parsed ? QStringLiteral("Unexpected argument '%1'.").arg(extra.first()) : parser.errorText();
        std::fprintf(stderr, "%s: %s\n\n%s", qPrintable(QFileInfo(arguments.first()).fileName()), qPrintable(error),
                     qPrintable(parser.helpText()));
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

// The lock file of the saved folder while this game holds it, for the signal handler.
char heldLockFile[4096];
// The signals that end the game with its lock released, and what they did before.
constexpr int EndingSignals[] = {SIGTERM, SIGINT, SIGHUP};
struct sigaction formerActions[std::size(EndingSignals)];

// A game ended by SIGTERM, SIGINT or SIGHUP (a logout, Ctrl+C in its terminal) ends as before,
// killed by that signal, without running any closing step; only its lock goes first, so that the
// folder is left as a quit leaves it.
extern "C" void releaseLockAndEnd(int signal)
{
    ::unlink(heldLockFile);
    std::raise(signal); // the default action again (SA_RESETHAND), taken once the handler returns
}

// A signal the game was started to ignore (nohup's SIGHUP) stays ignored.
void releaseLockOnSignals(const QString& lockFile)
{
    const QByteArray path = QFile::encodeName(lockFile);
    if (path.size() >= qsizetype(sizeof heldLockFile))
        return; // a killed game's lock is taken over by the next start anyway
    std::memcpy(heldLockFile, path.constData(), size_t(path.size()) + 1);
    struct sigaction action = {};
    action.sa_handler = releaseLockAndEnd;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < std::size(EndingSignals); ++i) {
        sigaction(EndingSignals[i], nullptr, &formerActions[i]);
        if (formerActions[i].sa_handler != SIG_IGN)
            sigaction(EndingSignals[i], &action, nullptr);
    }
}

// From here on the lock goes with the lock object.
void restoreSignals()
{
    if (heldLockFile[0] == '\0')
        return;
    for (size_t i = 0; i < std::size(EndingSignals); ++i)
        sigaction(EndingSignals[i], &formerActions[i], nullptr);
}

// A second start on a saved folder that a running game holds: the player is told, on the screen
// when there is one and on the terminal, and this copy ends before it reads or writes the folder.
void tellAlreadyRunning(const SavedFolderLock& lock, const QString& folder)
{
    const qint64 holder = lock.holderProcess();
    const QString host = lock.holderHost();
    const QString who = holder <= 0      ? QStringLiteral("its lock file is %1").arg(lock.fileName())
                        : host.isEmpty() ? QStringLiteral("process %1").arg(holder)
                                         : QStringLiteral("process %1 on %2").arg(holder).arg(host);
    std::fprintf(stderr, "zerolith: Zerolith is already running with the saved folder %s (%s); this copy ends.\n",
                 qPrintable(folder), qPrintable(who));
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return; // no screen anybody looks at: the box would wait for nobody
    openMessageBox(QStringLiteral("Already Running"),
                   QStringLiteral("Zerolith is already running. Only one copy of the game can play your saved "
                                  "careers at a time: please switch to the one that is open."),
                   WaitingBoxMode);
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

    // One game per saved folder, taken before anything reads or writes the folder. Kept until the
    // process ends, a call of exit() included; quitting removes the lock file.
    const QString savedFolder = SavedFolder::folderPath();
    static SavedFolderLock lock(savedFolder);
    switch (lock.take()) {
    case SavedFolderLock::Outcome::Held:
        releaseLockOnSignals(lock.fileName());
        break;
    case SavedFolderLock::Outcome::HeldElsewhere:
        tellAlreadyRunning(lock, savedFolder);
        return 1;
    case SavedFolderLock::Outcome::Unavailable:
        // As before the lock: the game plays, and a career there fails to save with its message.
        std::fprintf(stderr,
                     "zerolith: no lock can be made in the saved folder %s (it cannot be created or "
                     "written); the game starts without one.\n",
                     qPrintable(savedFolder));
        break;
    }

    // Opens the audio device and loads the soundfont in the background from here on.
    SdlSoundDevice sound;
    setSoundDevice(&sound);
    setDesktop(&AppDesktop::instance());
    auto* start = new StartupWindow;
    start->show();
    const int status = QApplication::exec();
    restoreSignals();
    setDesktop(nullptr);
    setSoundDevice(nullptr);
    return status;
}

// make bench: the game's figures, each measured beside its reference in one run. Figures from a
// shared or busy machine are noisy, so every figure is the median of several rounds.

#include "career/Bas_Time.h"
#include "core/Desktop.h"
#include "core/Random.h"
#include "core/GameState.h"
#include "persist/Bas_Mask_File.h"
#include "persist/Bas_Save_Load_1.h"
#include "core/Bas_File_Access.h"
#include "support/fullCareer.h"
#include "support/recorderDesktop.h"
#include "world/Bas_Target_Generation.h"

#include "shell/appDesktop.h"
#include "shell/windowRegistry.h"
#include "tools/xCracker.h"
#include "ui/appSetup.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QThread>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double millisecondsOf(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

// The data folder beside the bench program, seen from another program folder.
bool linkDataFolder(const QString& programFolder)
{
    const QString data = qEnvironmentVariable("ZL_DATA_DIR", QCoreApplication::applicationDirPath()) + QStringLiteral("/id");
    return QFile::link(data, programFolder + QStringLiteral("/id"));
}

struct SaveLoadFigures {
    double saveLoad;
    double raw;
    qint64 tvrBytes;
    qint64 mskBytes;
    double save = 0;
    double load = 0;
};

// Save_Game and Load_Game of a full career, against writing and reading the same bytes with QFile.
// With changeMask, a cracked server's record changes before each save, so the mask file is
// written again too (an unchanged file is left as it is on the disk).
SaveLoadFigures measureSaveLoad(const QString& base, int rounds, bool changeMask = false)
{
    QTemporaryDir dir(base + QStringLiteral("/zerolith-bench-XXXXXX"));
    if (!dir.isValid() || !linkDataFolder(dir.path()))
        return {};
    Bas_File_Access::setProgramFolder(dir.path());
    Bas_Target_Generation::reloadWordList();
    QDir().mkpath(dir.filePath(QStringLiteral("saved")));
    const QString tvr = dir.filePath(QStringLiteral("saved/Nyx.tvr"));
    const QString msk = dir.filePath(QStringLiteral("saved/Nyx.msk"));

    fillFullCareer(Game());
    Bas_Save_Load_1::Save_Game();
    QFile tvrFile(tvr), mskFile(msk);
    tvrFile.open(QIODevice::ReadOnly);
    mskFile.open(QIODevice::ReadOnly);
    const QByteArray tvrBytes = tvrFile.readAll();
    const QByteArray mskBytes = mskFile.readAll();
    tvrFile.close();
    mskFile.close();

    const QString rawTvr = dir.filePath(QStringLiteral("saved/raw.tvr"));
    const QString rawMsk = dir.filePath(QStringLiteral("saved/raw.msk"));
    auto raw = [&] {
        for (const auto& [path, bytes] : {std::pair{rawTvr, tvrBytes}, std::pair{rawMsk, mskBytes}}) {
            QFile out(path);
            out.open(QIODevice::WriteOnly);
            out.write(bytes);
            out.close();
        }
        for (const QString& path : {rawTvr, rawMsk}) {
            QFile in(path);
            in.open(QIODevice::ReadOnly);
            volatile qsizetype size = in.readAll().size();
            (void)size;
        }
    };
    std::vector<double> saveTimes, loadTimes, saveLoadTimes, rawTimes;
    for (int round = 0; round < rounds; ++round) {
        // Side by side, so that a busy moment of the machine weighs on both.
        rawTimes.push_back(millisecondsOf(raw));
        if (changeMask)
            Game().CrackedList[1].money ^= 1;
        saveTimes.push_back(millisecondsOf([] { Bas_Save_Load_1::Save_Game(); }));
        loadTimes.push_back(millisecondsOf([&] { Bas_Save_Load_1::Load_Game(tvr); }));
        saveLoadTimes.push_back(saveTimes.back() + loadTimes.back());
        Game().DataList = Game().LoadedDataList;
    }
    Bas_File_Access::setProgramFolder(QString());
    Bas_Target_Generation::reloadWordList();
    return {median(saveLoadTimes), median(rawTimes), tvrBytes.size(), mskBytes.size(), median(saveTimes),
            median(loadTimes)};
}

// One game year of clock ticks, headless, with the test desktop recording what the rules ask.
double measureGameYear(RecorderDesktop& recorder)
{
    constexpr int minutesPerDay = 24 * 60;
    fillFullCareer(Game());
    Bas_Target_Generation::reloadWordList();
    return millisecondsOf([&] {
        for (int day = 0; day < 365; ++day) {
            for (int minute = 0; minute < minutesPerDay; ++minute)
                Bas_Time::Advance_Clock();
            recorder.calls.clear();   // what a day recorded, dropped so memory stays flat
        }
    });
}

// --- Figures of the real windows, each in a process of its own (the bench runs itself) -------

// CPU time the process has used, in seconds.
double processSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The most memory the process has held (VmHWM), in KiB.
long peakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// Runs the event loop for this long.
void runFor(int milliseconds)
{
    // exit(), not quit(): quitting asks every window to close first, and the game's windows may refuse.
    QTimer::singleShot(milliseconds, qApp, [] { QCoreApplication::exit(0); });
    QApplication::exec();
}

// A career in the control center, with the data folder beside a temporary program folder.
bool openCareer(QTemporaryDir& dir)
{
    if (!dir.isValid() || !linkDataFolder(dir.path()))
        return false;
    Bas_File_Access::setProgramFolder(dir.path());
    QDir().mkpath(dir.filePath(QStringLiteral("saved")));
    fillFullCareer(Game());
    desktop().openControlCenter();
    return desktop().controlCenterOpen();
}

// One figure of a window mode, printed as a number on its own line.
int windowMode(const QString& mode, int seconds)
{
    setDesktop(&AppDesktop::instance());
    QTemporaryDir dir;
    if (mode == QLatin1String("memory-bare")) {
        QWidget window;
        window.resize(640, 480);
        window.show();
        runFor(1000);
        std::printf("%ld\n", peakKiB());
        return 0;
    }
    if (mode == QLatin1String("memory-all")) {
        // The menu, the control center with a full career, and every window there is.
        AppDesktop::instance().showMainMenu();
        if (!openCareer(dir))
            return 1;
        std::vector<QWidget*> windows;
        for (const WindowDescription& entry : windowDescriptions()) {
            QWidget* window = entry.build();
            window->show();
            windows.push_back(window);
        }
        runFor(1000);
        std::printf("%ld\n", peakKiB());
        return 0;
    }
    if (mode == QLatin1String("idle-control") || mode == QLatin1String("idle-viewers")) {
        if (!openCareer(dir))
            return 1;
        if (mode == QLatin1String("idle-viewers")) {
            for (int i = 1; i <= 4; ++i)
                desktop().openNewsView(QStringLiteral("News %1").arg(i), Game().NewsServerList[i]);
        }
        runFor(1000);   // settled
        const double before = processSeconds();
        QElapsedTimer wall;
        wall.start();
        runFor(seconds * 1000);
        std::printf("%.2f\n", 100.0 * (processSeconds() - before) / (wall.nsecsElapsed() / 1e9));
        return 0;
    }
    if (mode == QLatin1String("cracker")) {
        // The cracker's engine at a processor speed: its mean tick against the interval it asks for.
        const int speed = qEnvironmentVariableIntValue("BENCH_CPU_SPEED");
        Game().AgentProfile.cpuspeed = speed;
        const WindowDescription* entry = windowDescription(QStringLiteral("xCracker"));
        auto* cracker = entry ? qobject_cast<xCracker*>(entry->build()) : nullptr;
        if (!cracker)
            return 1;
        int ticks = 0;
        QObject::connect(&cracker->tmrCrack, &QTimer::timeout, [&ticks] { ++ticks; });
        cracker->tmrCrack.start();
        QElapsedTimer wall;
        runFor(200);   // the first tick sets the pace
        ticks = 0;
        wall.start();
        runFor(seconds * 1000);
        std::printf("%.3f\n", ticks ? wall.nsecsElapsed() / 1e6 / ticks : 0.0);
        return 0;
    }
    return 2;
}

// Runs the bench itself in a window mode and reads its figure; negative when it gave none.
double figureOf(const QString& mode, int seconds, const QStringList& environment = {})
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& pair : environment)
        env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {mode, QString::number(seconds)});
    if (!child.waitForFinished(seconds * 1000 + 60000) || child.exitCode() != 0)
        return -1;
    bool ok = false;
    const double value = child.readAllStandardOutput().trimmed().split('\n').last().toDouble(&ok);
    return ok ? value : -1;
}

// The CPU share of another process over some seconds, from its /proc counters.
double cpuOfProcess(qint64 pid, int seconds)
{
    auto ticksOf = [pid] {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return -1.0;
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        return fields.size() > 12 ? fields[11].toDouble() + fields[12].toDouble() : -1.0;
    };
    const double before = ticksOf();
    QElapsedTimer wall;
    wall.start();
    QThread::sleep(seconds);
    const double after = ticksOf();
    if (before < 0 || after < 0)
        return -1;
    return 100.0 * (after - before) / sysconf(_SC_CLK_TCK) / (wall.nsecsElapsed() / 1e9);
}

struct GameStart {
    double seconds = -1;
    double idleMenu = -1;
};

// The game itself: from its start to the main menu shown, then idle at the menu.
GameStart measureGameStart(int idleSeconds)
{
    GameStart figures;
    const QString game = QCoreApplication::applicationDirPath() + QStringLiteral("/zerolith");
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (!QFileInfo(game).isExecutable() || xdotool.isEmpty())
        return figures;
    QProcess process;
    QElapsedTimer wall;
    wall.start();
    process.start(game, {});
    if (!process.waitForStarted())
        return figures;
    // Waits for a visible window titled "Menu" of this process.
    QProcess search;
    search.start(xdotool, {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                           QStringLiteral("--pid"), QString::number(process.processId()), QStringLiteral("--name"),
                           QStringLiteral("^Menu$")});
    if (search.waitForFinished(30000) && search.exitCode() == 0) {
        figures.seconds = wall.nsecsElapsed() / 1e9;
        QThread::sleep(1);
        figures.idleMenu = cpuOfProcess(process.processId(), idleSeconds);
    }
    process.kill();
    process.waitForFinished();
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    // The window figures need a display; without one the bench gives the headless figures only.
    const bool display = qEnvironmentVariableIsSet("DISPLAY");
    if (!display)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setupApplication();
    setWindowDescriptions(registeredWindows());
    if (argc > 2)
        return windowMode(QString::fromLatin1(argv[1]), QString::fromLatin1(argv[2]).toInt());
    const int rounds = qMax(1, qEnvironmentVariableIntValue("BENCH_ROUNDS") ? qEnvironmentVariableIntValue("BENCH_ROUNDS") : 15);
    RecorderDesktop recorder;
    setDesktop(&recorder);

    std::printf("%-44s %14s %22s %8s %s\n", "Figure", "Measured", "Reference", "Ratio", "Goal");
    const QString disk = qEnvironmentVariable("BENCH_DISK_DIR", QDir::homePath());
    const struct {
        const char* name;
        QString base;
        bool changeMask;
    } places[] = {
        {"save + load of a full career, disk", disk, false},
        {"  the same, a cracked server changed", disk, true},
        {"save + load of a full career, tmpfs", QStringLiteral("/dev/shm"), false},
        {"  the same, a cracked server changed", QStringLiteral("/dev/shm"), true},
    };
    for (const auto& place : places) {
        if (!QFileInfo(place.base).isDir())
            continue;
        const SaveLoadFigures f = measureSaveLoad(place.base, rounds, place.changeMask);
        if (f.raw <= 0) {
            std::printf("%-44s %14s\n", place.name, "(no folder)");
            continue;
        }
        std::printf("%-44s %11.2f ms %10.2f ms QFile I/O %7.1fx 3x or less (files of %lld and %lld bytes)\n",
                    place.name, f.saveLoad, f.raw, f.saveLoad / f.raw, static_cast<long long>(f.tvrBytes),
                    static_cast<long long>(f.mskBytes));
        std::printf("%-44s %11.2f ms save (%s), %.2f ms load\n", "", f.save,
                    place.changeMask ? "both files written and synced to the disk"
                                     : "the saved game written and synced, the unchanged mask file left",
                    f.load);
    }

    std::vector<double> years;
    for (int run = 0; run < 3; ++run)
        years.push_back(measureGameYear(recorder));
    std::printf("%-44s %12.3f s %22s %8s under 0.3 s (median of 3)\n", "525,600 clock ticks (one game year)",
                median(years) / 1000, "-", "-");
    setDesktop(nullptr);

    if (!display) {
        std::printf("(no DISPLAY: the window figures need an X server, as make bench gives them)\n");
        return 0;
    }
    const int idle = qEnvironmentVariableIntValue("BENCH_IDLE_SECONDS") > 0 ? qEnvironmentVariableIntValue("BENCH_IDLE_SECONDS") : 20;
    const GameStart start = measureGameStart(idle);
    std::printf("%-44s %12.2f s %22s %7.2fx at most 1x\n", "start to main menu shown", start.seconds, "designed 2.5 s",
                start.seconds / 2.5);
    std::printf("%-44s %12.2f %% %22s %8s near 0\n", "idle CPU at the main menu", start.idleMenu, "-", "-");
    std::printf("%-44s %12.2f %% %22s %8s near 0\n", "idle CPU in the control center",
                figureOf(QStringLiteral("idle-control"), idle), "-", "-");
    std::printf("%-44s %12.2f %% %22s %8s near 0\n", "idle CPU, control center and four viewers",
                figureOf(QStringLiteral("idle-viewers"), idle), "-", "-");
    const double bare = figureOf(QStringLiteral("memory-bare"), 1);
    const double all = figureOf(QStringLiteral("memory-all"), 1);
    std::printf("%-44s %9.1f MiB %14.1f MiB bare Qt %7.2fx 1.5x or less\n", "peak memory, every window open", all / 1024,
                bare / 1024, all / bare);
    for (const int speed : {100, 1000}) {
        const double designed = qMax(1, Round(10.0 / speed * 3000));
        const double tick = figureOf(QStringLiteral("cracker"), 3, {QStringLiteral("BENCH_CPU_SPEED=%1").arg(speed)});
        std::printf("%-44s %11.2f ms %19.0f ms %7.2fx 1x (a letter a tick)\n",
                    qPrintable(QStringLiteral("cracker tick at %1 MHz").arg(speed)), tick, designed, tick / designed);
    }
    return 0;
}

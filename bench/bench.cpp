// make bench: the game's figures, each measured beside its reference in one run. Figures from a
// shared or busy machine are noisy, so every figure is the median of several rounds.

#include "career/Clock.h"
#include "core/Desktop.h"
#include "core/GameState.h"
#include "core/ProgramFolder.h"
#include "persist/MaskFile.h"
#include "persist/SavedGame.h"
#include "support/fullCareer.h"
#include "support/recorderDesktop.h"
#include "world/TargetGeneration.h"

#include "core/Settings.h"
#include "shell/appDesktop.h"
#include "shell/windowRegistry.h"
#include "sound/Sound.h"
#include "sound/sdlSoundDevice.h"
#include "tools/CrackEngine.h"
#include "tools/passwordCrackerWindow.h"
#include "ui/appSetup.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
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
    const QString data
        = qEnvironmentVariable("ZL_DATA_DIR", QCoreApplication::applicationDirPath()) + QStringLiteral("/id");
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

// saveGame and loadGame of a full career, against writing and reading the same bytes with QFile.
// With changeMask, a cracked server's record changes before each save, so the mask file is
// written again too (an unchanged file is left as it is on the disk).
SaveLoadFigures measureSaveLoad(const QString& base, int rounds, bool changeMask = false)
{
    QTemporaryDir dir(base + QStringLiteral("/zerolith-bench-XXXXXX"));
    if (!dir.isValid() || !linkDataFolder(dir.path()))
        return {};
    ProgramFolder::setProgramFolder(dir.path());
    TargetGeneration::reloadWordList();
    QDir().mkpath(dir.filePath(QStringLiteral("saved")));
    const QString tvr = dir.filePath(QStringLiteral("saved/Nyx.tvr"));
    const QString msk = dir.filePath(QStringLiteral("saved/Nyx.msk"));

    fillFullCareer(gameState());
    SavedGame::saveGame();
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
            gameState().crackedList[1].balance ^= 1;
        saveTimes.push_back(millisecondsOf([] { SavedGame::saveGame(); }));
        loadTimes.push_back(millisecondsOf([&] { SavedGame::loadGame(tvr); }));
        saveLoadTimes.push_back(saveTimes.back() + loadTimes.back());
        gameState().dataList = gameState().loadedDataList;
    }
    ProgramFolder::setProgramFolder(QString());
    TargetGeneration::reloadWordList();
    return {median(saveLoadTimes), median(rawTimes),  tvrBytes.size(),
            mskBytes.size(),       median(saveTimes), median(loadTimes)};
}

// One game year of clock ticks, headless, with the test desktop recording what the rules ask.
double measureGameYear(RecorderDesktop& recorder)
{
    constexpr int minutesPerDay = 24 * 60;
    fillFullCareer(gameState());
    TargetGeneration::reloadWordList();
    return millisecondsOf([&] {
        for (int day = 0; day < 365; ++day) {
            for (int minute = 0; minute < minutesPerDay; ++minute)
                Clock::advanceOneMinute();
            recorder.calls.clear(); // what a day recorded, dropped so memory stays flat
        }
    });
}

// --- Figures of the real windows, each in a process of its own (the bench runs itself) -------

// Runs the event loop for this long.
void runFor(int milliseconds)
{
    // exit(), not quit(): quitting asks every window to close first, and the game's windows may refuse.
    QTimer::singleShot(milliseconds, qApp, [] { QCoreApplication::exit(0); });
    QApplication::exec();
}

// A career in the control center, with the data folder beside a temporary program folder, and the
// in-game music when "PlayMusic" is on, as loading a career starts it.
bool openCareer(QTemporaryDir& dir)
{
    if (!dir.isValid() || !linkDataFolder(dir.path()))
        return false;
    ProgramFolder::setProgramFolder(dir.path());
    QDir().mkpath(dir.filePath(QStringLiteral("saved")));
    fillFullCareer(gameState());
    desktop().openControlCenter();
    if (Settings::musicOn()) {
        Sound::stopMusic();
        Sound::playMidi(QStringLiteral("\\id\\mid\\si-3.mid"));
    }
    return desktop().controlCenterOpen();
}

// The game's sound device, installed for as long as a window mode runs.
struct InstalledSound {
    InstalledSound() { setSoundDevice(&device); }
    ~InstalledSound() { setSoundDevice(nullptr); }
    SdlSoundDevice device;
};

// Says the window mode has settled, then keeps it running while the parent measures it: until the
// parent closes the standard input, or for a minute beyond the measurement at most.
int settled(int seconds)
{
    std::printf("ready\n");
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, qApp, [] { QCoreApplication::exit(0); });
    runFor((seconds + 60) * 1000);
    return 0;
}

// A window mode: the control center (with four news viewers) or every window there is, settled
// (the music rendered) before it says "ready"; or the cracker's mean tick, printed as a number.
int windowMode(const QString& mode, int seconds)
{
    setDesktop(&AppDesktop::instance());
    QTemporaryDir dir;
    if (mode == QLatin1String("memory-all")) {
        InstalledSound sound;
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
        sound.device.waitRendered(120000);
        runFor(1000);
        return settled(seconds);
    }
    if (mode == QLatin1String("idle-control") || mode == QLatin1String("idle-viewers")) {
        InstalledSound sound;
        if (!openCareer(dir))
            return 1;
        if (mode == QLatin1String("idle-viewers")) {
            for (int i = 1; i <= 4; ++i)
                desktop().openNewsView(QStringLiteral("News %1").arg(i), gameState().newsBoardPosts[i]);
        }
        sound.device.waitRendered(120000);
        runFor(1000);
        return settled(seconds);
    }
    if (mode == QLatin1String("cracker")) {
        // The cracker's engine at a processor speed: its mean tick against the interval it asks for.
        const int speed = qEnvironmentVariableIntValue("BENCH_CPU_SPEED");
        gameState().agentProfile.processorSpeed = speed;
        const WindowDescription* entry = windowDescription(QStringLiteral("xCracker"));
        auto* cracker = entry ? qobject_cast<PasswordCrackerWindow*>(entry->build()) : nullptr;
        if (!cracker)
            return 1;
        // The mean from the first tick after the first interval (which sets the pace) to the last:
        // a window of whole ticks, not a count cut at both ends.
        int ticks = 0;
        qint64 firstNs = 0;
        qint64 lastNs = 0;
        QElapsedTimer wall;
        QObject::connect(&cracker->crackTimer, &PaceTimer::timeout, [&] {
            if (++ticks == 1)
                firstNs = wall.nsecsElapsed();
            lastNs = wall.nsecsElapsed();
        });
        wall.start();
        cracker->crackTimer.start();
        runFor(seconds * 1000);
        std::printf("%.3f\n", ticks > 1 ? (lastNs - firstNs) / 1e6 / (ticks - 1) : 0.0);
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

// What a process holds now, in KiB: its private memory (RssAnon) and all it has resident (VmRSS).
struct Memory {
    long anon = -1;
    long rss = -1;
};

Memory memoryOf(qint64 pid)
{
    Memory memory;
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return memory;
    for (const QByteArray& line : status.readAll().split('\n')) {
        const long kib = line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toLong();
        if (line.startsWith("RssAnon:"))
            memory.anon = kib;
        else if (line.startsWith("VmRSS:"))
            memory.rss = kib;
    }
    return memory;
}

// The processor time a process has used, in clock ticks; negative once it is gone.
double ticksOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toDouble() + fields[12].toDouble() : -1;
}

// The CPU shares of several processes over the same seconds, in percent of a core.
std::vector<double> cpuOf(const std::vector<qint64>& pids, int seconds)
{
    std::vector<double> before;
    for (const qint64 pid : pids)
        before.push_back(ticksOf(pid));
    QElapsedTimer wall;
    wall.start();
    QThread::sleep(seconds);
    const double elapsed = wall.nsecsElapsed() / 1e9;
    std::vector<double> shares;
    for (size_t i = 0; i < pids.size(); ++i) {
        const double after = ticksOf(pids[i]);
        shares.push_back(before[i] < 0 || after < 0 ? -1
                                                    : 100.0 * (after - before[i]) / sysconf(_SC_CLK_TCK) / elapsed);
    }
    return shares;
}

// A program measured from outside, with a settings store and a cache folder of its own: "PlayMusic"
// as asked, and no music rendered before, so the run renders it.
class Measured {
public:
    explicit Measured(bool music)
    {
        QDir().mkpath(m_config.filePath(QStringLiteral("Telvora")));
        QFile settings(m_config.filePath(QStringLiteral("Telvora/Telvora.conf")));
        if (settings.open(QIODevice::WriteOnly))
            settings.write(QByteArray("[Settings]\nPlayMusic=") + (music ? "1" : "0") + "\n");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
        env.insert(QStringLiteral("XDG_CACHE_HOME"), m_cache.path());
        m_process.setProcessEnvironment(env);
    }
    ~Measured()
    {
        if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(1000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    bool start(const QString& program, const QStringList& arguments = {})
    {
        m_process.start(program, arguments);
        return m_process.waitForStarted();
    }
    qint64 pid() const { return m_process.state() == QProcess::Running ? m_process.processId() : -1; }

    // Waits for a visible window of the process whose title matches the pattern.
    bool waitForWindow(const QString& title)
    {
        const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (xdotool.isEmpty() || pid() < 0)
            return false;
        QProcess search;
        search.start(xdotool, {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--all"),
                               QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(pid()),
                               QStringLiteral("--name"), title});
        if (search.waitForFinished(30000))
            return search.exitCode() == 0;
        search.kill();
        search.waitForFinished();
        return false;
    }

    // Waits for the line "ready" of a window mode.
    bool waitForReady(int timeoutMs)
    {
        QElapsedTimer wall;
        wall.start();
        while (!m_process.canReadLine()) {
            if (wall.elapsed() > timeoutMs
                || !m_process.waitForReadyRead(int(std::max<qint64>(1, timeoutMs - wall.elapsed()))))
                return false;
        }
        return m_process.readLine().trimmed() == "ready";
    }

    // Waits until the music the game plays has been rendered into its cache folder.
    bool waitForMusic(int timeoutMs)
    {
        QElapsedTimer wall;
        wall.start();
        while (wall.elapsed() < timeoutMs) {
            QDirIterator rendered(m_cache.path(), {QStringLiteral("*.pcm")}, QDir::Files, QDirIterator::Subdirectories);
            if (rendered.hasNext())
                return true;
            QThread::msleep(100);
        }
        return false;
    }

    void stop()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    // Ends a window mode: it stops once its standard input closes.
    void finish()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(30000))
            stop();
    }

private:
    QTemporaryDir m_config;
    QTemporaryDir m_cache;
    QProcess m_process;
};

double mib(long kib)
{
    return kib / 1024.0;
}

void printCpuPair(const char* place, double on, double off)
{
    std::printf("%-44s %12.2f %% %22s %8s near 0\n",
                qPrintable(QStringLiteral("idle CPU %1, music off").arg(QLatin1String(place))), off, "-", "-");
    std::printf("%-44s %12.2f %% %15s %4.2f %% %+7.2f  at most +0.3 beside music off\n",
                qPrintable(QStringLiteral("idle CPU %1, music on").arg(QLatin1String(place))), on, "music off", off,
                on - off);
}

void printMemory(const QString& name, Memory memory, Memory bare, const char* goal)
{
    std::printf("%-44s %5.1f / %5.1f MiB %7.1f / %5.1f MiB bare %5.2fx %s\n", qPrintable(name), mib(memory.anon),
                mib(memory.rss), mib(bare.anon), mib(bare.rss), double(memory.rss) / double(bare.rss), goal);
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
    const int rounds
        = qMax(1, qEnvironmentVariableIntValue("BENCH_ROUNDS") ? qEnvironmentVariableIntValue("BENCH_ROUNDS") : 15);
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
    const int idle = qEnvironmentVariableIntValue("BENCH_IDLE_SECONDS") > 0
                         ? qEnvironmentVariableIntValue("BENCH_IDLE_SECONDS")
                         : 20;
    const QString folder = QCoreApplication::applicationDirPath();

    // The game itself, with the music on as a new player has it: from its start to the main menu
    // shown. Then, beside a second game with the music off, idle at the menu once the music has
    // been rendered and start-up has settled.
    double startSeconds = -1;
    std::vector<double> menuCpu{-1, -1};
    Memory menuOn, menuOff;
    {
        Measured on(true), off(false);
        QElapsedTimer wall;
        wall.start();
        if (on.start(folder + QStringLiteral("/zerolith")) && on.waitForWindow(QStringLiteral("^Menu$")))
            startSeconds = wall.nsecsElapsed() / 1e9;
        if (startSeconds > 0 && off.start(folder + QStringLiteral("/zerolith"))
            && off.waitForWindow(QStringLiteral("^Menu$")) && on.waitForMusic(120000)) {
            QThread::sleep(3);
            menuCpu = cpuOf({on.pid(), off.pid()}, idle);
            menuOn = memoryOf(on.pid());
            menuOff = memoryOf(off.pid());
        }
        on.stop();
        off.stop();
    }
    std::printf("%-44s %12.2f s %22s %7.2fx at most 1x\n", "start to main menu shown", startSeconds, "designed 2.5 s",
                startSeconds / 2.5);
    printCpuPair("at the main menu", menuCpu[0], menuCpu[1]);

    // The control center with a full career, the same two ways side by side.
    std::vector<double> controlCpu{-1, -1};
    Memory controlOn, controlOff;
    {
        Measured on(true), off(false);
        const QStringList arguments{QStringLiteral("idle-control"), QString::number(idle)};
        if (on.start(QCoreApplication::applicationFilePath(), arguments)
            && off.start(QCoreApplication::applicationFilePath(), arguments) && on.waitForReady(180000)
            && off.waitForReady(180000)) {
            controlCpu = cpuOf({on.pid(), off.pid()}, idle);
            controlOn = memoryOf(on.pid());
            controlOff = memoryOf(off.pid());
        }
        on.finish();
        off.finish();
    }
    printCpuPair("in the control center", controlCpu[0], controlCpu[1]);
    double viewersCpu = -1;
    {
        Measured viewers(false);
        if (viewers.start(QCoreApplication::applicationFilePath(),
                          {QStringLiteral("idle-viewers"), QString::number(idle)})
            && viewers.waitForReady(180000))
            viewersCpu = cpuOf({viewers.pid()}, idle)[0];
        viewers.finish();
    }
    std::printf("%-44s %12.2f %% %22s %8s near 0\n", "idle CPU, control center, four viewers, off", viewersCpu, "-",
                "-");

    // Memory beside a bare Qt window of the menu's size, built in this run.
    Memory bare, all;
    {
        Measured window(false);
        if (window.start(folder + QStringLiteral("/zerolith_bare_window"))
            && window.waitForWindow(QStringLiteral("^Bare$"))) {
            QThread::sleep(2);
            bare = memoryOf(window.pid());
        }
        window.stop();
    }
    {
        Measured every(true);
        if (every.start(QCoreApplication::applicationFilePath(), {QStringLiteral("memory-all"), QStringLiteral("1")})
            && every.waitForReady(180000))
            all = memoryOf(every.pid());
        every.finish();
    }
    std::printf("%-44s %17s %24s\n", "memory (RssAnon / RSS)", "measured", "reference");
    printMemory(QStringLiteral("memory at the main menu, music off"), menuOff, bare, "RssAnon at most 12 MiB");
    printMemory(QStringLiteral("memory at the main menu, music on"), menuOn, bare, "RssAnon at most 20 MiB");
    printMemory(QStringLiteral("memory in the control center, music off"), controlOff, bare, "-");
    printMemory(QStringLiteral("memory in the control center, music on"), controlOn, bare, "-");
    printMemory(QStringLiteral("memory, every window open, music on"), all, bare, "-");
    for (const int speed : {100, 1000}) {
        const double designed = CrackEngine::tickIntervalMs(speed).value_or(0);
        const double tick = figureOf(QStringLiteral("cracker"), 3, {QStringLiteral("BENCH_CPU_SPEED=%1").arg(speed)});
        std::printf("%-44s %11.2f ms %19.0f ms %7.2fx 1x (a letter a tick)\n",
                    qPrintable(QStringLiteral("cracker tick at %1 MHz").arg(speed)), tick, designed, tick / designed);
    }
    return 0;
}

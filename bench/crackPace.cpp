// make pace: the game's paced timers on the event loop against the pace their rules design. Three
// real cracks of "abcdefgh" at 100 MHz in fresh cracker windows (the designed time: the first tick
// after its first interval, then one tick at the processor's interval for each further letter the
// engine takes), and, running beside them as in a break-in, 60 seconds of the trace timer. The
// pace is the game: the crack races the trace, so each must keep within 0.3% of its design. Also
// printed: the worst lateness of a single tick and the processor time the process spent.

#include "core/Durations.h"
#include "core/GameState.h"
#include "core/PaceTimer.h"
#include "shell/windowRegistry.h"
#include "tools/CrackEngine.h"
#include "tools/Trace.h"
#include "tools/passwordCrackerWindow.h"
#include "ui/appSetup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

const QString Password = QStringLiteral("abcdefgh");
constexpr qint32 Speed = 100;
constexpr int Rounds = 3;
constexpr int TraceTicks = 60;
constexpr double AllowedShare = 0.003;

// One clock for the bench and the timers it watches, so a tick's lateness is read on the clock
// its deadline was set on.
QElapsedTimer g_clock;
qint64 now()
{
    return g_clock.nsecsElapsed();
}

double processSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

// Records how late each tick of a pace timer comes after its deadline.
struct Lateness {
    qint64 worstNs = 0;
    void watch(PaceTimer& timer)
    {
        timer.setClock(now);
        // Connected after the tick's own handler: the deadline still is the one this tick had.
        QObject::connect(&timer, &PaceTimer::timeout, &timer,
                         [this, &timer] { worstNs = std::max(worstNs, now() - timer.nextDeadline()); });
    }
};

struct Crack {
    double seconds;
    double cpuShare; // of one core
    int ticks;
    bool cracked;
};

// One crack in a fresh window, as the player starts it.
Crack crackOnce(Lateness& lateness)
{
    GameState& game = gameState();
    game.agentProfile.processorSpeed = Speed;
    game.serverTable[1].address = QStringLiteral("10.0.0.1");
    game.serverTable[1].password = Password;
    game.serverTable[1].traceSeconds = 60;

    auto* window = new PasswordCrackerWindow;
    window->show();
    QCoreApplication::processEvents();
    window->targetBox->setText(QStringLiteral("10.0.0.1"));
    lateness.watch(window->crackTimer);

    QEventLoop loop;
    int ticks = 0;
    qint64 endNs = 0;
    QObject::connect(&window->crackTimer, &PaceTimer::timeout, &loop, [&] {
        ++ticks;
        if (!window->crackTimer.isActive()) {
            endNs = now();
            loop.quit();
        }
    });
    const double cpuStart = processSeconds();
    const qint64 startNs = now();
    window->startCrack();
    loop.exec();
    const double seconds = (endNs - startNs) / 1e9;
    const double cpu = processSeconds() - cpuStart;
    const bool cracked = window->statusLabel->text() == QLatin1String("Password Cracked");
    window->close();
    delete window;
    return {seconds, cpu / seconds, ticks, cracked};
}

bool within(double measured, double designed)
{
    return std::fabs(measured - designed) / designed <= AllowedShare;
}

} // namespace

int main(int argc, char** argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    setupApplication();
    setWindowDescriptions(registeredWindows());
    g_clock.start();
    gameState().reset();

    const std::optional<int> designedTicks = CrackEngine::ticksToCrack(Password);
    const std::optional<qint64> designedMs = CrackEngine::designedCrackMs(Password, Speed);
    if (!designedTicks || !designedMs) {
        std::printf("the engine never cracks \"%s\"\n", qPrintable(Password));
        return 1;
    }
    const double designedCrack = *designedMs / 1000.0;
    std::printf("design: a crack of \"%s\" at %d MHz takes %d ticks, the first after %d ms, then every %d ms: "
                "%.3f s\n",
                qPrintable(Password), Speed, *designedTicks, Durations::CrackFirstTickMs,
                CrackEngine::tickIntervalMs(Speed).value_or(0), designedCrack);

    // The trace timer as the control center runs it: a second of the running trace each tick.
    PaceTimer trace;
    Lateness traceLateness;
    traceLateness.watch(trace);
    int traceTicks = 0;
    qint64 traceEndNs = 0;
    QObject::connect(&trace, &PaceTimer::timeout, [&] {
        if (gameState().traceState.running)
            Trace::traceTick();
        if (++traceTicks == TraceTicks) {
            traceEndNs = now();
            trace.stop();
        }
    });
    const qint64 traceStartNs = now();
    trace.start(Durations::TraceMs);

    Lateness crackLateness;
    std::vector<double> times;
    bool allCracked = true;
    bool ticksAsDesigned = true;
    double worstCpu = 0;
    for (int i = 0; i < Rounds; ++i) {
        const Crack c = crackOnce(crackLateness);
        std::printf("crack %d: %.3f s in %d ticks, %.1f%% of a core%s\n", i + 1, c.seconds, c.ticks, c.cpuShare * 100,
                    c.cracked ? "" : " (not cracked)");
        times.push_back(c.seconds);
        allCracked = allCracked && c.cracked;
        ticksAsDesigned = ticksAsDesigned && c.ticks == *designedTicks;
        worstCpu = std::max(worstCpu, c.cpuShare);
    }
    // The rest of the trace's minute.
    while (trace.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    const bool crackPaced = within(median, designedCrack);
    std::printf("crack of \"%s\" at %d MHz: median %.3f s against the design's %.3f s (%+.3f%%): %s\n",
                qPrintable(Password), Speed, median, designedCrack, (median - designedCrack) / designedCrack * 100,
                crackPaced ? "within 0.3%" : "OUTSIDE 0.3%");
    if (!ticksAsDesigned)
        std::printf("a crack took other than the engine's %d ticks\n", *designedTicks);
    std::printf("worst lateness of a cracker tick: %.2f ms\n", crackLateness.worstNs / 1e6);

    const double designedTrace = TraceTicks * Durations::TraceMs / 1000.0;
    const double traceSeconds = (traceEndNs - traceStartNs) / 1e9;
    const bool tracePaced = within(traceSeconds, designedTrace);
    std::printf("%d ticks of the trace timer: %.3f s against the design's %.3f s (%+.3f%%): %s\n", TraceTicks,
                traceSeconds, designedTrace, (traceSeconds - designedTrace) / designedTrace * 100,
                tracePaced ? "within 0.3%" : "OUTSIDE 0.3%");
    std::printf("worst lateness of a trace tick: %.2f ms\n", traceLateness.worstNs / 1e6);
    std::printf("processor during a crack: at most %.1f%% of one core\n", worstCpu * 100);
    return crackPaced && tracePaced && allCracked && ticksAsDesigned ? 0 : 1;
}

// make pace: a real crack of "abcdefgh" at 100 MHz on the event loop, timed against the design's
// 10.8 s (36 letters), with the processor time the process spent meanwhile. The pace is the game:
// the crack races the trace, so it must keep within 2% of the design.

#include "core/GameState.h"
#include "shell/windowRegistry.h"
#include "tools/xCracker.h"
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

constexpr double DesignSeconds = 10.8;
constexpr double AllowedShare = 0.02;

double processSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

struct Round {
    double seconds;
    double cpuShare;   // of one core
    bool cracked;
};

// One crack in a fresh window, as the player starts it.
Round crackOnce()
{
    GameState& game = Game();
    game.Reset();
    game.AgentProfile.cpuspeed = 100;
    game.ServerTable[1].ip = QStringLiteral("10.0.0.1");
    game.ServerTable[1].password = QStringLiteral("abcdefgh");
    game.ServerTable[1].tracetime = 60;

    auto* window = new xCracker;
    window->show();
    QCoreApplication::processEvents();
    window->txtTarget->setText(QStringLiteral("10.0.0.1"));

    QEventLoop loop;
    QElapsedTimer wall;
    // Connected after the window's own handler, so this runs once the tick has done its work.
    QObject::connect(&window->tmrCrack, &QTimer::timeout, &loop, [&] {
        if (!window->tmrCrack.isActive())
            loop.quit();
    });
    const double cpuStart = processSeconds();
    wall.start();
    window->CrackNow();
    loop.exec();
    const double seconds = wall.nsecsElapsed() / 1e9;
    const double cpu = processSeconds() - cpuStart;
    const bool cracked = window->Status->text() == QLatin1String("Password Cracked");
    window->close();
    delete window;
    return {seconds, cpu / seconds, cracked};
}

} // namespace

int main(int argc, char** argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    setupApplication();
    setWindowDescriptions(registeredWindows());
    const int rounds = 3;
    std::vector<double> times;
    bool allCracked = true;
    double worstCpu = 0;
    for (int i = 0; i < rounds; ++i) {
        const Round r = crackOnce();
        std::printf("crack %d: %.3f s, %.1f%% of a core%s\n", i + 1, r.seconds, r.cpuShare * 100,
                    r.cracked ? "" : " (not cracked)");
        times.push_back(r.seconds);
        allCracked = allCracked && r.cracked;
        worstCpu = std::max(worstCpu, r.cpuShare);
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    const double off = (median - DesignSeconds) / DesignSeconds;
    const bool paced = std::fabs(off) <= AllowedShare;
    std::printf("crack of \"abcdefgh\" at 100 MHz: median %.3f s against the design's %.1f s (%+.2f%%): %s\n",
                median, DesignSeconds, off * 100, paced ? "within 2%" : "OUTSIDE 2%");
    std::printf("processor during a crack: at most %.1f%% of one core\n", worstCpu * 100);
    return paced && allCracked ? 0 : 1;
}

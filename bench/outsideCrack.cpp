// The crack timed from outside the game, as a player sees it: the key goes in through the X server
// and the data list is watched on the screen. Used by bench/outsideCrack.sh.
//   zerolith_outside_crack career N       signs up the career "Pace" in the user's saved folder (the
//                                         game's own sign-up and save), with N servers 10.0.0.1 ...
//                                         whose password is "abcdefgh" and whose trace runs long;
//                                         prints the designed time of their crack at the career's
//                                         processor speed in milliseconds
//   zerolith_outside_crack watch X Y W H  presses Return through the X server (to the window that
//                                         holds the keyboard), then reads that rectangle of the
//                                         screen every millisecond; prints the milliseconds from
//                                         the key to the first change (exit 1 after a minute
//                                         without one)
#include "career/NewCareer.h"
#include "core/GameState.h"
#include "persist/SavedFolder.h"
#include "persist/SavedGame.h"
#include "tools/CrackEngine.h"
#include "ui/appSetup.h"

#include <QCoreApplication>
#include <QDir>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

const QString Password = QStringLiteral("abcdefgh");

int writeCareer(int argc, char** argv, int servers)
{
    QCoreApplication app(argc, argv);
    nameApplication();
    if (servers < 1 || servers > ServerTableSize)
        return 2;
    // The main menu makes the saved folder when it first shows; here no menu shows.
    if (!QDir().mkpath(SavedFolder::folderPath()))
        return 1;
    if (!NewCareer::startNewCareer(QStringLiteral("Pace"), QStringLiteral("Bench"), QStringLiteral("pace@bench")))
        return 1;
    GameState& game = gameState();
    for (int slot = 1; slot <= servers; ++slot) {
        ServerRecord& server = game.serverTable[slot];
        server = ServerRecord();
        server.ip = QStringLiteral("10.0.0.%1").arg(slot);
        server.hostname = QStringLiteral("pace%1.example.com").arg(slot);
        server.password = Password;
        server.money = 1000;
        server.tracetime = 600;
    }
    if (!SavedGame::saveGame())
        return 1;
    const std::optional<qint64> designed = CrackEngine::designedCrackMs(Password, game.agentProfile.cpuspeed);
    if (!designed)
        return 1;
    std::printf("%lld\n", static_cast<long long>(*designed));
    return 0;
}

double seconds()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

std::vector<char> grab(Display* display, int x, int y, int w, int h)
{
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, unsigned(w), unsigned(h), AllPlanes, ZPixmap);
    if (!image)
        return {};
    std::vector<char> bytes(image->data, image->data + size_t(image->bytes_per_line) * size_t(h));
    XDestroyImage(image);
    return bytes;
}

int watch(int x, int y, int w, int h)
{
    Display* display = XOpenDisplay(nullptr);
    int event = 0, error = 0, major = 0, minor = 0;
    if (!display || !XTestQueryExtension(display, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "no X server with the XTest extension\n");
        return 2;
    }
    const std::vector<char> before = grab(display, x, y, w, h);
    if (before.empty())
        return 2;
    const KeyCode enter = XKeysymToKeycode(display, XK_Return);
    // The clock starts before the key is sent, so the time measured is never short of the player's.
    const double start = seconds();
    XTestFakeKeyEvent(display, enter, True, CurrentTime);
    XTestFakeKeyEvent(display, enter, False, CurrentTime);
    XSync(display, False);
    timespec next{};
    clock_gettime(CLOCK_MONOTONIC, &next);
    while (seconds() - start < 60) {
        next.tv_nsec += 1000000;
        if (next.tv_nsec >= 1000000000) {
            next.tv_nsec -= 1000000000;
            ++next.tv_sec;
        }
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
        const std::vector<char> now = grab(display, x, y, w, h);
        if (!now.empty() && now != before) {
            std::printf("%.1f\n", (seconds() - start) * 1000);
            XCloseDisplay(display);
            return 0;
        }
    }
    std::fprintf(stderr, "the watched rectangle never changed\n");
    XCloseDisplay(display);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "career") == 0)
        return writeCareer(argc, argv, std::atoi(argv[2]));
    if (argc == 6 && std::strcmp(argv[1], "watch") == 0)
        return watch(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    std::fprintf(stderr, "usage: %s career N | watch X Y W H\n", argv[0]);
    return 2;
}

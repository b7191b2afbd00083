// A separate process that saves the full career through the game's own save, for checks that
// must kill a save or run it on a disk of its own.
//   zl_save_helper loop FOLDER SEED      saves variant 0 with its ledger, says "ready", then
//                                        variants 1, 0, 1, ... (each its saved game, mask file and
//                                        ledger as one commit, as a sale saves them) until a thread
//                                        of its own sends it SIGKILL at a moment drawn from SEED
//   zl_save_helper fulldisk FOLDER       mounts a small tmpfs on FOLDER/saved (its own mount
//                                        namespace), saves, fills the disk, saves again; exit 0
//                                        when the second save failed and left the first intact,
//                                        77 when no tmpfs can be mounted here
#include "core/GameState.h"
#include "core/ProgramFolder.h"
#include "persist/FileCommit.h"
#include "persist/MaskFile.h"
#include "persist/SavedGame.h"
#include "support/fullCareer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sched.h>
#include <signal.h>
#include <string>
#include <sys/mount.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int NoTmpfs = 77;

bool writeProcFile(const char* path, const std::string& text)
{
    const int fd = ::open(path, O_WRONLY);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

// A mount namespace of our own (through a user namespace where the user may not mount), with a
// tmpfs of this many bytes on the folder.
bool mountSmallDisk(const std::string& folder, long bytes)
{
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWNS) != 0) {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        writeProcFile("/proc/self/setgroups", "deny");
        if (!writeProcFile("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1")
            || !writeProcFile("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1"))
            return false;
    }
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    const std::string options = "size=" + std::to_string(bytes);
    return ::mount("zl-small-disk", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    return 1;
}

int fullDisk(const QString& folder)
{
    const QString saved = folder + QStringLiteral("/saved");
    GameState& game = gameState();
    fillFullCareer(game);
    if (!SavedGame::saveGame())
        return fail("the first save did not fit the disk");
    const QByteArray tvr = readAll(saved + QStringLiteral("/Nyx.tvr"));
    const QByteArray msk = readAll(saved + QStringLiteral("/Nyx.msk"));
    // Fill what is left, as another program would.
    {
        QFile filler(saved + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly))
            return fail("no filler");
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size() && filler.flush()) { }
    }
    setCareerVariant(game, 1);
    if (SavedGame::saveGame())
        return fail("a save onto a full disk said it succeeded");
    if (readAll(saved + QStringLiteral("/Nyx.tvr")) != tvr || readAll(saved + QStringLiteral("/Nyx.msk")) != msk)
        return fail("a save onto a full disk changed the saved files");
    const QStringList left = QDir(saved).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    if (left != QStringList{QStringLiteral("Nyx.msk"), QStringLiteral("Nyx.tvr"), QStringLiteral("filler")})
        return fail(qPrintable(QStringLiteral("files left: ") + left.join(QLatin1Char(' '))));
    return 0;
}

int saveLoop(unsigned seed)
{
    GameState& game = gameState();
    fillFullCareer(game);
    setCareerVariant(game, 0);
    const QByteArray ledgers[2] = {careerLedger(0), careerLedger(1)};
    QElapsedTimer timer;
    timer.start();
    if (SavedGame::saveGameWithLedger(ledgers[0]) != FileCommit::Commit::Written)
        return fail("the first save failed");
    const long saveMicros = qMax<qint64>(1, timer.nsecsElapsed() / 1000);
    std::printf("ready\n");
    std::fflush(stdout);

    // The moment of death: anywhere within the next few saves.
    std::mt19937 draw(seed);
    const long delay = std::uniform_int_distribution<long>(0, 3 * saveMicros)(draw);
    std::thread killer([delay] {
        std::this_thread::sleep_for(std::chrono::microseconds(delay));
        ::kill(::getpid(), SIGKILL);
    });
    killer.detach();
    for (int variant = 1;; variant ^= 1) {
        setCareerVariant(game, variant);
        SavedGame::saveGameWithLedger(ledgers[variant]);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    const std::string mode = argv[1];
    const std::string folder = argv[2];
    // Namespaces are entered before any thread starts.
    if (mode == "fulldisk" && !mountSmallDisk(folder + "/saved", 256 * 1024))
        return NoTmpfs;
    QCoreApplication app(argc, argv);
    ProgramFolder::setProgramFolder(QString::fromLocal8Bit(folder));
    if (mode == "fulldisk")
        return fullDisk(QString::fromLocal8Bit(folder));
    if (mode == "loop")
        return saveLoop(argc > 3 ? static_cast<unsigned>(std::stoul(argv[3])) : 1u);
    return 2;
}

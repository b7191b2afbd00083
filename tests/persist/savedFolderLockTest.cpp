// One running game per saved folder: the lock a game takes as it starts, which locks found in the
// folder it takes over, and that taking it never touches a career's files.
#include "persist/SavedFolderLock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSysInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Outcome = SavedFolderLock::Outcome;

// A lock file as a game writes it: its process, program, computer, and the computer's start.
QByteArray lockText(qint64 process, const QString& program,
                    const QByteArray& host = QSysInfo::machineHostName().toUtf8(),
                    const QByteArray& machine = QSysInfo::machineUniqueId(),
                    const QByteArray& boot = QSysInfo::bootUniqueId())
{
    return QByteArray::number(process) + '\n' + program.toUtf8() + '\n' + host + '\n' + machine + '\n' + boot + '\n';
}

qint64 thisProcess()
{
    return QCoreApplication::applicationPid();
}

QString thisProgram()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

// The number of a process that has ended: it names no running program.
qint64 endedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// Every entry of a folder, hidden ones included, with its bytes.
QMap<QString, QByteArray> contents(const QString& folder)
{
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        QFile file(dir.filePath(name));
        files[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<not a file>");
    }
    return files;
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    file.write(bytes);
}

// A lock file made two hours ago, as a game's that has run that long.
void writeLock(const QString& path, const QByteArray& bytes)
{
    write(path, bytes);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-2 * 3600), QFileDevice::FileModificationTime));
}

// A career as a start-up that recovers the folder would change it: a commit journal cut short (it
// would be removed) and a leftover temporary file beside the saved game.
void writeCareer(const QString& folder)
{
    write(folder + QStringLiteral("/Nyx.tvr"), "agent:Nyx\r\nscore:2000\r\n");
    write(folder + QStringLiteral("/Nyx.tvr.AB12cd"), "agent:Nyx\r\nscore:3000\r\n");
    write(folder + QStringLiteral("/Nyx.jnl"), "zerolith commit\n");
}

QString lockFile(const QString& folder)
{
    return folder + QLatin1Char('/') + SavedFolderLock::lockFileName();
}

TEST(SavedFolderLockTest, OneGameHoldsTheFolderUntilItEnds)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("saved"));
    std::optional<SavedFolderLock> first(folder);
    ASSERT_EQ(first->take(), Outcome::Held);
    ASSERT_TRUE(QFileInfo(folder).isDir()) << "the first start makes the saved folder";
    EXPECT_EQ(first->take(), Outcome::Held) << "taking it again keeps it";
    writeCareer(folder);
    const QMap<QString, QByteArray> before = contents(folder);
    EXPECT_TRUE(before.value(SavedFolderLock::lockFileName()).startsWith(QByteArray::number(thisProcess()) + '\n'));

    SavedFolderLock second(folder);
    EXPECT_EQ(second.take(), Outcome::HeldElsewhere);
    EXPECT_EQ(second.holderProcess(), thisProcess());
    EXPECT_EQ(second.holderHost(), QSysInfo::machineHostName());
    EXPECT_EQ(contents(folder), before) << "a second game touches nothing in the folder";

    first.reset();
    QMap<QString, QByteArray> after = before;
    after.remove(SavedFolderLock::lockFileName());
    EXPECT_EQ(contents(folder), after) << "the game that ends takes its lock file with it, and nothing else";
    EXPECT_EQ(second.take(), Outcome::Held) << "the next start plays";
}

TEST(SavedFolderLockTest, TakesOverOnlyTheLockOfAGameThatNoLongerRuns)
{
    const struct {
        const char* lock;
        QByteArray text;
        Outcome outcome;
    } cases[] = {
        {"of a game that was killed", lockText(endedProcess(), QStringLiteral("zerolith")), Outcome::Held},
        {"whose process number now belongs to another program", lockText(thisProcess(), QStringLiteral("zerolith")),
         Outcome::Held},
        {"from before the computer started again",
         lockText(thisProcess(), thisProgram(), QSysInfo::machineHostName().toUtf8(), QSysInfo::machineUniqueId(),
                  "9a4e0a37-0000-4000-8000-000000000000"),
         Outcome::Held},
        {"cut short as it was made (empty)", "", Outcome::Held},
        {"that names no game", "zerolith\n", Outcome::Held},
        {"of a running game", lockText(thisProcess(), thisProgram()), Outcome::HeldElsewhere},
        {"of a game on another computer", lockText(1, QStringLiteral("zerolith"), "elsewhere", "0f0f", "1e1e"),
         Outcome::HeldElsewhere},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString folder = dir.path();
        writeCareer(folder);
        writeLock(lockFile(folder), c.text);
        const QMap<QString, QByteArray> before = contents(folder);

        SavedFolderLock lock(folder);
        EXPECT_EQ(lock.take(), c.outcome) << "a lock " << c.lock;
        QMap<QString, QByteArray> after = contents(folder);
        if (c.outcome == Outcome::Held) {
            EXPECT_TRUE(
                after.take(SavedFolderLock::lockFileName()).startsWith(QByteArray::number(thisProcess()) + '\n'))
                << "a lock " << c.lock << " names this game once taken over";
            QMap<QString, QByteArray> career = before;
            career.remove(SavedFolderLock::lockFileName());
            EXPECT_EQ(after, career) << "a lock " << c.lock << ": the career is as it was";
        } else {
            EXPECT_EQ(after, before) << "a lock " << c.lock << ": the folder is as it was";
        }
    }
}

// A game that is making its lock holds the file before it has written a word in it, and writes it
// in the same instant: an empty lock is taken only when it is old and nobody holds it.
TEST(SavedFolderLockTest, AnEmptyLockBeingMadeIsNotTaken)
{
    QTemporaryDir dir;
    const QString file = lockFile(dir.path());
    write(file, "");
    SavedFolderLock lock(dir.path());
    EXPECT_EQ(lock.take(), Outcome::HeldElsewhere) << "just made";

    writeLock(file, "");
    const int maker = ::open(QFile::encodeName(file).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(maker, 0);
    ASSERT_EQ(::flock(maker, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(lock.take(), Outcome::HeldElsewhere) << "held by its maker";
    EXPECT_TRUE(QFileInfo::exists(file));
    ::close(maker);
    EXPECT_EQ(lock.take(), Outcome::Held) << "old, and its maker gone";
}

// Where no lock can be made the game plays without one, as it did before the lock: careers there
// fail to save with their own message.
TEST(SavedFolderLockTest, NoLockWhereTheFolderCannotBeMade)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("saved"));
    write(file, "not a folder\n");
    for (const QString& folder : {file, file + QStringLiteral("/saved")}) {
        SavedFolderLock lock(folder);
        EXPECT_EQ(lock.take(), Outcome::Unavailable) << qPrintable(folder);
    }
    EXPECT_EQ(contents(dir.path()), (QMap<QString, QByteArray>{{QStringLiteral("saved"), "not a folder\n"}}));

    // A folder this game may not write, with a killed game's lock in it (a user other than root:
    // root writes every folder).
    const QString readOnly = dir.filePath(QStringLiteral("read-only"));
    ASSERT_TRUE(QDir().mkpath(readOnly));
    writeLock(lockFile(readOnly), lockText(endedProcess(), QStringLiteral("zerolith")));
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (!QFileInfo(readOnly).isWritable()) {
        const QMap<QString, QByteArray> before = contents(readOnly);
        SavedFolderLock lock(readOnly);
        EXPECT_EQ(lock.take(), Outcome::Unavailable);
        EXPECT_EQ(contents(readOnly), before);
    }
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace

// The whole-file writer on its own: bytes as they are written, a write skipped when the bytes are
// on the disk already, and the recovery of a commit cut short.
#include "persist/FileCommit.h"
#include "core/Folders.h"
#include "support/faultyDisk.h"
#include "support/gameFixture.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <sys/stat.h>

using namespace FileCommit;
using Folders::makeFolder;
using FileCommitTest = GameFixture;

TEST_F(FileCommitTest, WritingUsesOneByteACharacterAndCrLf)
{
    const QString file = path("saved/out.txt");
    makeFolder(path("saved"));
    ASSERT_TRUE(writeWholeFile(file, {QStringLiteral("caf\u00e9"), QStringLiteral("\u20ac1")}));
    EXPECT_EQ(readRaw("saved/out.txt"), QByteArray("caf\xe9\r\n?1\r\n"));
}

namespace {
ino_t inodeOf(const QString& file)
{
    struct stat status { };
    return ::stat(QFile::encodeName(file).constData(), &status) == 0 ? status.st_ino : 0;
}
} // namespace

// A save rewrites only what changed: bytes already on the disk, in a file nothing touched since,
// are not written again; any change to the file, or its loss, brings the next write back.
TEST_F(FileCommitTest, BytesAlreadyOnTheDiskAreNotWrittenAgainUntilTheFileChanges)
{
    makeFolder(path("saved"));
    const QString tvr = path("saved/a.tvr");
    const QString mask = path("saved/a.msk");
    ASSERT_EQ(commitFiles({{tvr, "game 1"}, {mask, "mask 1"}}), Commit::Written);
    const ino_t maskFile = inodeOf(mask);
    const ino_t gameFile = inodeOf(tvr);

    // The same mask beside a new saved game: only the saved game is replaced.
    ASSERT_EQ(commitFiles({{tvr, "game 2"}, {mask, "mask 1"}}), Commit::Written);
    EXPECT_EQ(inodeOf(mask), maskFile);
    EXPECT_NE(inodeOf(tvr), gameFile);
    EXPECT_EQ(readRaw("saved/a.tvr"), QByteArray("game 2"));
    EXPECT_EQ(readRaw("saved/a.msk"), QByteArray("mask 1"));

    // Changed in place by someone else (same size), then removed: each time written again.
    {
        QFile file(mask);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_EQ(file.write("MASK 9"), 6);
    }
    ASSERT_EQ(commitFiles({{tvr, "game 2"}, {mask, "mask 1"}}), Commit::Written);
    EXPECT_EQ(readRaw("saved/a.msk"), QByteArray("mask 1"));
    ASSERT_TRUE(QFile::remove(mask));
    ASSERT_EQ(commitFiles({{tvr, "game 2"}, {mask, "mask 1"}}), Commit::Written);
    EXPECT_EQ(readRaw("saved/a.msk"), QByteArray("mask 1"));
}

// A commit cut short by a kill leaves a journal beside its temporary files; recovery finishes it
// when everything it names is there, and otherwise drops it with its temporary files.
TEST_F(FileCommitTest, ACutCommitIsFinishedWholeOrDroppedWhole)
{
    const QString saved = path("saved");
    const QList<WholeFile> newer{{saved + "/a.tvr", "game 2"}, {saved + "/a.msk", "mask 2"}};
    const auto names = [&](const QString& pattern) {
        return QDir(saved).entryList({pattern}, QDir::Files | QDir::Hidden, QDir::Name);
    };
    const auto editJournal = [&](const std::function<void(QByteArray&)>& edit) {
        QByteArray text = readRaw("saved/.a.zl-commit");
        edit(text);
        writeRaw("saved/.a.zl-commit", text);
    };
    const struct {
        const char* what;
        int rename; // the rename the kill stops at
        std::function<void()> tamper;
        bool finished;
    } cases[] = {
        {"killed before the first rename", 1, [] {}, true},
        {"killed between the renames", 2, [] {}, true},
        {"the journal cut short", 1, [&] { editJournal([](QByteArray& text) { text.replace("\nend ", "\nen"); }); },
         false},
        // The other entry's file is waiting whole: only the journal's fingerprint tells that the
        // commit had two files.
        {"an entry's line removed", 1,
         [&] {
             editJournal([](QByteArray& text) {
                 const qsizetype second = text.indexOf('\n', text.indexOf('\n') + 1) + 1;
                 text.remove(second, text.indexOf('\n', second) + 1 - second);
             });
         },
         false},
        {"a temporary file gone", 1, [&] { QFile::remove(saved + "/" + names(".zerolith-msk-*").value(0)); }, false},
        {"a name outside the folder", 1,
         [&] {
             const QByteArray name = names(".zerolith-msk-*").value(0).toLatin1();
             writeRaw(".zerolith-msk-AAAAAA", "other");
             editJournal([&](QByteArray& text) { text.replace(name, "../.zerolith-msk-AAAAAA"); });
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(saved).removeRecursively();
        makeFolder(saved);
        writeRaw("saved/a.tvr", "game 1");
        writeRaw("saved/a.msk", "mask 1");
        FaultyDisk counter;
        setDiskCalls(&counter);
        ASSERT_EQ(commitFiles(newer), Commit::Written);
        writeRaw("saved/a.tvr", "game 1");
        writeRaw("saved/a.msk", "mask 1");
        int at = 0;
        for (int seen = 0; seen < c.rename; ++at)
            seen += counter.made[at] == QStringLiteral("rename") ? 1 : 0;
        FaultyDisk killer(at, FaultyDisk::Fault::Kill);
        setDiskCalls(&killer);
        EXPECT_NE(commitFiles(newer), Commit::Written);
        setDiskCalls(nullptr);
        ASSERT_EQ(names(".a.zl-commit").size(), 1);
        c.tamper();

        recoverFolder(saved, {"tvr", "msk"});
        EXPECT_EQ(readRaw("saved/a.tvr"), QByteArray(c.finished ? "game 2" : "game 1"));
        EXPECT_EQ(readRaw("saved/a.msk"), QByteArray(c.finished ? "mask 2" : "mask 1"));
        EXPECT_EQ(names("*"), (QStringList{"a.msk", "a.tvr"}));
    }
    EXPECT_EQ(readRaw(".zerolith-msk-AAAAAA"), QByteArray("other"));
}

// A journal is read only for files the writer could have written: an entry larger than any is no
// entry, and recovery drops its journal without reading the file it names (a stray 600 MB file).
TEST_F(FileCommitTest, AJournalNamingAFileLargerThanTheWriterWritesIsDropped)
{
    const auto journalOf = [](qint64 size) {
        return journalText(
            {{".zerolith-tvr-Huge01", "a.tvr", size, 0x1234}, {".zerolith-msk-Small1", "a.msk", 6, 0x5678}});
    };
    QList<JournalEntry> entries;
    EXPECT_TRUE(readJournal(journalOf(MaxWholeFileBytes), "a", JournalStyle::Marked, entries));
    EXPECT_EQ(entries.size(), 2);
    EXPECT_FALSE(readJournal(journalOf(MaxWholeFileBytes + 1), "a", JournalStyle::Marked, entries));
    EXPECT_TRUE(entries.isEmpty());

    const qint64 huge = qint64(600) << 20;
    writeRaw("saved/a.tvr", "game 1");
    writeRaw("saved/a.msk", "mask 1");
    writeRaw("saved/.zerolith-msk-Small1", "mask 2");
    QFile stray(path("saved/.zerolith-tvr-Huge01"));
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    ASSERT_TRUE(stray.resize(huge));
    stray.close();
    writeRaw("saved/.a.zl-commit", journalOf(huge));
    recoverFolder(path("saved"), {"tvr", "msk"});
    EXPECT_EQ(readRaw("saved/a.tvr"), QByteArray("game 1"));
    EXPECT_EQ(readRaw("saved/a.msk"), QByteArray("mask 1"));
    EXPECT_EQ(QDir(path("saved")).entryList(QDir::Files | QDir::Hidden, QDir::Name), (QStringList{"a.msk", "a.tvr"}));

    // Nor does the writer write one.
    EXPECT_EQ(commitFiles({{path("saved/a.tvr"), QByteArray(MaxWholeFileBytes + 1, 'x')}}), Commit::NotWritten);
    EXPECT_EQ(readRaw("saved/a.tvr"), QByteArray("game 1"));
    EXPECT_EQ(QDir(path("saved")).entryList(QDir::Files | QDir::Hidden, QDir::Name), (QStringList{"a.msk", "a.tvr"}));
}

#include "core/Bas_File_Access.h"
#include "core/Bas_Settings.h"
#include "support/faultyDisk.h"
#include "support/gameFixture.h"

#include <QDir>
#include <QBuffer>
#include <QFile>
#include <functional>
#include <cstring>
#include <sys/stat.h>

using namespace Bas_File_Access;
using FileAccessTest = GameFixture;

namespace {
// A stream that hands out a few bytes at a time, so that lines and their endings straddle the
// blocks the reader takes.
class TrickleDevice : public QIODevice {
public:
    TrickleDevice(const QByteArray& bytes, qint64 step) : m_bytes(bytes), m_step(step)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    int reads = 0;

protected:
    qint64 readData(char* to, qint64 most) override
    {
        const qint64 n = qMin(qMin(most, m_step), m_bytes.size() - m_at);
        std::memcpy(to, m_bytes.constData() + m_at, n);
        m_at += n;
        ++reads;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_step;
    qint64 m_at = 0;
};

// Everything a reader gives from a device, one readLine (or readItem) at a time.
QStringList readAll(QIODevice& device, QString (LineReader::*next)())
{
    LineReader reader(&device);
    QStringList parts;
    while (!reader.atEnd())
        parts << (reader.*next)();
    return parts;
}

QStringList readAll(const QByteArray& bytes, QString (LineReader::*next)())
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readAll(buffer, next);
}

QStringList linesOf(const QByteArray& bytes) { return readAll(bytes, &LineReader::readLine); }
QStringList itemsOf(const QByteArray& bytes) { return readAll(bytes, &LineReader::readItem); }
} // namespace

TEST_F(FileAccessTest, LineEndingsOfEveryKindAndALastLineWithoutOne)
{
    struct Case { QByteArray bytes; QStringList lines; };
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\r\r\nb\n\r", {"a", "", "b", ""}},
        {"\r", {""}},
        {"", {}},
        {"\xe9t\xe9", {QStringLiteral("\u00e9t\u00e9")}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(linesOf(c.bytes), c.lines) << c.bytes.toStdString();
        // The same lines when the bytes arrive one, two or three at a time.
        for (qint64 step : {1, 2, 3}) {
            TrickleDevice device(c.bytes, step);
            EXPECT_EQ(readAll(device, &LineReader::readLine), c.lines) << c.bytes.toStdString() << " by " << step;
        }
    }
    // A CR that ends one block and an LF that starts the next make one line end.
    TrickleDevice split("one\r\ntwo\r\n\nthree", 4);
    EXPECT_EQ(readAll(split, &LineReader::readLine), (QStringList{"one", "two", "", "three"}));
    EXPECT_GT(split.reads, 4);
}

TEST_F(FileAccessTest, ItemsSplitAtCommasAndLineEndsWithQuotesHonoured)
{
    EXPECT_EQ(itemsOf("  one, two  ,\"three, quoted\" \r\nlast"),
              (QStringList{"one", "two", "three, quoted", "last"}));
    EXPECT_EQ(itemsOf("\"unterminated"), QStringList{"unterminated"});
}

TEST_F(FileAccessTest, WritingUsesOneByteACharacterAndCrLf)
{
    const QString file = path("saved/out.txt");
    makeFolder(path("saved"));
    ASSERT_TRUE(writeWholeFile(file, {QStringLiteral("caf\u00e9"), QStringLiteral("\u20ac1")}));
    EXPECT_EQ(readRaw("saved/out.txt"), QByteArray("caf\xe9\r\n?1\r\n"));
}

TEST_F(FileAccessTest, FoldersListAlphabeticallyAndFailuresAreQuiet)
{
    EXPECT_TRUE(makeFolder(path("saved")));
    EXPECT_FALSE(makeFolder(path("saved")));   // already there
    for (const char* name : {"zed.tvr", "Alpha.tvr", "mid.tvr", "note.msk"})
        writeFile(QStringLiteral("saved/") + QLatin1String(name), {QStringLiteral("x")});
    EXPECT_EQ(listFolder(path("saved"), QStringLiteral("*.tvr")),
              (QStringList{"Alpha.tvr", "mid.tvr", "zed.tvr"}));
    deleteFile(path("saved/mid.tvr"));
    deleteFile(path("saved/missing.tvr"));
    EXPECT_EQ(listFolder(path("saved"), QStringLiteral("*.tvr")).size(), 2);
    EXPECT_TRUE(listFolder(path("nowhere")).isEmpty());
    QStringList lines;
    EXPECT_FALSE(readLines(path("nowhere/file"), lines));
    EXPECT_TRUE(readFirstLine(path("nowhere/file")).isEmpty());
}

TEST_F(FileAccessTest, ProgramPathAcceptsBothSeparators)
{
    EXPECT_EQ(programPath(QStringLiteral("\\id\\x-09.imz")), folder() + QStringLiteral("/id/x-09.imz"));
    EXPECT_EQ(programPath(QStringLiteral("id/files")), folder() + QStringLiteral("/id/files"));
}

TEST(ValTest, NumberAtTheStartOfAText)
{
    struct Case { const char* text; double value; };
    const Case cases[] = {{"42", 42}, {"  17 dollars", 17}, {"-3.5x", -3.5}, {"abc", 0}, {"", 0},
                          {"1e3", 1000}, {"2e", 2}, {"+8", 8}, {".5", 0.5}, {"-", 0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST_F(FileAccessTest, SettingsDefaultOnAFirstRunAndPersistAsText)
{
    EXPECT_EQ(Bas_Settings::DisplayConf(), QStringLiteral("1"));
    EXPECT_TRUE(Bas_Settings::SaveOnExit());
    EXPECT_TRUE(Bas_Settings::PlaySound());
    EXPECT_TRUE(Bas_Settings::PlayMusic());
    Bas_Settings::setPlayMusic(false);
    EXPECT_FALSE(Bas_Settings::PlayMusic());
    EXPECT_EQ(Bas_Settings::Get_Setting("Telvora", "Settings", "PlayMusic", "1"), QStringLiteral("0"));
    struct Case { const char* stored; bool on; };
    for (const Case& c : {Case{"1", true}, Case{"1.0", true}, Case{" 1", true}, Case{"0", false},
                          Case{"yes", false}, Case{"2", false}}) {
        Bas_Settings::Save_Setting("Telvora", "Settings", "SaveOnExit", QLatin1String(c.stored));
        EXPECT_EQ(Bas_Settings::SaveOnExit(), c.on) << c.stored;
    }
}

namespace {
ino_t inodeOf(const QString& file)
{
    struct stat status {};
    return ::stat(QFile::encodeName(file).constData(), &status) == 0 ? status.st_ino : 0;
}
} // namespace

// A save rewrites only what changed: bytes already on the disk, in a file nothing touched since,
// are not written again; any change to the file, or its loss, brings the next write back.
TEST_F(FileAccessTest, BytesAlreadyOnTheDiskAreNotWrittenAgainUntilTheFileChanges)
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
TEST_F(FileAccessTest, ACutCommitIsFinishedWholeOrDroppedWhole)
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
        int rename;   // the rename the kill stops at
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
TEST_F(FileAccessTest, AJournalNamingAFileLargerThanTheWriterWritesIsDropped)
{
    const auto journalOf = [](qint64 size) {
        return journalText({{".zerolith-tvr-Huge01", "a.tvr", size, 0x1234}, {".zerolith-msk-Small1", "a.msk", 6, 0x5678}});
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

/*
 * Checks the helpers behind the game's data files: LineReader splitting bytes into lines or
 * comma-separated items, folder listing and deletion, the plain-file-name rule, program paths, the
 * leading-number reader and stored settings. TrickleDevice hands out a few bytes per read so line
 * endings fall across block boundaries. readAll drains a reader until atEnd, taking one readLine
 * or readItem per pass.
 */
#include "core/Folders.h"
#include "core/LeadingNumber.h"
#include "core/ProgramFolder.h"
#include "core/Settings.h"
#include "core/TextFile.h"
#include "support/gameFixture.h"

#include <QBuffer>
#include <QFile>
#include <cstring>

using namespace Folders;
using LeadingNumber::valueOf;
using ProgramFolder::programPath;
using namespace TextFile;
using DataFilesTest = GameFixture;

namespace {
// A stream that hands out a few bytes at a time, so that lines and their endings straddle the
// blocks the reader takes.
class TrickleDevice : public QIODevice {
public:
    TrickleDevice(const QByteArray& bytes, qint64 step)
        : m_bytes(bytes),
          m_step(step)
    {
        // Unbuffered, so every read reaches readData and is cut to the step.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    // Counts readData calls, the final empty one included.
    int reads = 0;

protected:
    qint64 readData(char* to, qint64 most) override
    {
        // This is the smallest of the request, the step and the remainder: 5 bytes by 2 read as 2,
        // 2, 1, then 0, which ends this sequential stream.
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

QStringList linesOf(const QByteArray& bytes)
{
    return readAll(bytes, &LineReader::readLine);
}
QStringList itemsOf(const QByteArray& bytes)
{
    return readAll(bytes, &LineReader::readItem);
}
} // namespace

TEST_F(DataFilesTest, LineEndingsOfEveryKindAndALastLineWithoutOne)
{
    struct Case {
        QByteArray bytes;
        QStringList lines;
    };
    // CR, LF and CRLF each end a line, but LF followed by CR counts as two ends, as "b\n\r" giving
    // "b" then "" shows; each byte, 0xe9 included, becomes one character of the same code.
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
    // With blocks of four the stream splits as "one\r", "\ntwo", "\r\n\nt" and "hree", so the
    // first CRLF straddles two reads and must still give a single line end.
    EXPECT_EQ(readAll(split, &LineReader::readLine), (QStringList{"one", "two", "", "three"}));
    // Sixteen bytes at four a read take four reads of data plus at least one empty read at the
    // end.
    EXPECT_GT(split.reads, 4);
}

TEST_F(DataFilesTest, ItemsSplitAtCommasAndLineEndsWithQuotesHonoured)
{
    // Spaces around an unquoted item are trimmed, a quoted item keeps its comma and drops the
    // space after its closing quote, and CRLF ends an item like a comma.
    EXPECT_EQ(itemsOf("  one, two  ,\"three, quoted\" \r\nlast"), (QStringList{"one", "two", "three, quoted", "last"}));
    EXPECT_EQ(itemsOf("\"unterminated"), QStringList{"unterminated"});
}

TEST_F(DataFilesTest, FoldersListAlphabeticallyAndFailuresAreQuiet)
{
    EXPECT_TRUE(makeFolder(path("saved")));
    EXPECT_FALSE(makeFolder(path("saved"))); // already there
    for (const char* name : {"zed.tvr", "Alpha.tvr", "mid.tvr", "note.msk"})
        writeFile(QStringLiteral("saved/") + QLatin1String(name), {QStringLiteral("x")});
    // Only names matching the pattern are listed, in name order, so note.msk is left out.
    EXPECT_EQ(listFolder(path("saved"), QStringLiteral("*.tvr")), (QStringList{"Alpha.tvr", "mid.tvr", "zed.tvr"}));
    deleteFile(path("saved/mid.tvr"));
    deleteFile(path("saved/missing.tvr"));
    EXPECT_EQ(listFolder(path("saved"), QStringLiteral("*.tvr")).size(), 2);
    EXPECT_TRUE(listFolder(path("nowhere")).isEmpty());
    QStringList lines;
    EXPECT_FALSE(readLines(path("nowhere/file"), lines));
    EXPECT_TRUE(readFirstLine(path("nowhere/file")).isEmpty());
}

// A name read from a file (a saved game's held file) names a file of the folder it is looked up in,
// or nothing.
TEST(FolderTest, APlainFileNameNamesOneFileOfItsFolder)
{
    struct Case {
        QString name;
        bool plain;
    };
    // The limit is 255 bytes in the encoded name: 127 copies of U+00E9 take 254 bytes and 128 take
    // 256. Empty names, dot names, either separator and an embedded NUL are all refused.
    const Case cases[] = {
        {QStringLiteral("report.txt"), true},
        {QStringLiteral(".hidden"), true},
        {QString(255, QLatin1Char('n')), true},
        {QString(256, QLatin1Char('n')), false},
        {QString(127, QChar(0xE9)), true}, // two bytes each once encoded
        {QString(128, QChar(0xE9)), false},
        {QString(), false},
        {QStringLiteral("."), false},
        {QStringLiteral(".."), false},
        {QStringLiteral("../outside.txt"), false},
        {QStringLiteral("..\\outside.txt"), false},
        {QStringLiteral("a/b"), false},
        {QStringLiteral("nul") + QChar(0) + QStringLiteral("x"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isPlainFileName(c.name), c.plain) << qPrintable(c.name.left(20)) << " of " << c.name.size();
}

TEST_F(DataFilesTest, ProgramPathAcceptsBothSeparators)
{
    // Backslashes become slashes and a leading separator is not doubled, so both forms join the
    // program folder with exactly one slash.
    EXPECT_EQ(programPath(QStringLiteral("\\id\\x-09.imz")), folder() + QStringLiteral("/id/x-09.imz"));
    EXPECT_EQ(programPath(QStringLiteral("id/files")), folder() + QStringLiteral("/id/files"));
}

TEST(LeadingNumberTest, NumberAtTheStartOfAText)
{
    struct Case {
        const char* text;
        double value;
    };
    // Leading spaces and a sign are allowed, and reading stops at the first character that cannot
    // extend the number: "2e" gives 2, and text with no digits, "-" included, gives 0.
    const Case cases[]
        = {{"42", 42}, {"  17 dollars", 17}, {"-3.5x", -3.5}, {"abc", 0}, {"", 0}, {"1e3", 1000}, {"2e", 2},
           {"+8", 8},  {".5", 0.5},          {"-", 0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(valueOf(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST_F(DataFilesTest, SettingsDefaultOnAFirstRunAndPersistAsText)
{
    EXPECT_EQ(Settings::displaySetting(), QStringLiteral("1"));
    EXPECT_TRUE(Settings::saveOnExit());
    EXPECT_TRUE(Settings::soundOn());
    EXPECT_TRUE(Settings::musicOn());
    Settings::setMusicOn(false);
    EXPECT_FALSE(Settings::musicOn());
    EXPECT_EQ(Settings::readSetting("Telvora", "Settings", "PlayMusic", "1"), QStringLiteral("0"));
    struct Case {
        const char* stored;
        bool on;
    };
    // Only a text whose value is one counts as on: "1.0" and " 1" pass, but "2" and "yes" do not,
    // so a non-zero value is not enough.
    for (const Case& c : {Case{"1", true}, Case{"1.0", true}, Case{" 1", true}, Case{"0", false}, Case{"yes", false},
                          Case{"2", false}}) {
        Settings::writeSetting("Telvora", "Settings", "SaveOnExit", QLatin1String(c.stored));
        EXPECT_EQ(Settings::saveOnExit(), c.on) << c.stored;
    }
}

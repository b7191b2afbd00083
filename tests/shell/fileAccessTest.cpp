/*
 * Checks the shell's file helpers against exact bytes and strings. Readers run over an in-memory
 * buffer and split text into lines or comma items. Writers are checked by reading the raw file
 * back. Folder, path, number and settings helpers run inside the fixture's folder, so any change
 * of line ending, character width, sort order or default shows up as a failed comparison.
 */
#include "shell/Bas_File_Access.h"
#include "shell/Bas_Settings.h"
#include "support/gameFixture.h"

#include <QBuffer>
#include <QFile>

using namespace Bas_File_Access;
using FileAccessTest = GameFixture;

namespace {
// Everything a reader gives from the bytes, one readLine (or readItem) at a time.
QStringList readAll(const QByteArray& bytes, QString (LineReader::*next)())
{
    // The buffer must be opened read-only before the LineReader is built on it; the member pointer
    // lets this one loop drive either readLine or readItem.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    LineReader reader(&buffer);
    QStringList parts;
    // The loop runs until atEnd, so empty input gives an empty list rather than one empty string,
    // as the "" case expects.
    while (!reader.atEnd())
        parts << (reader.*next)();
    return parts;
}

QStringList linesOf(const QByteArray& bytes) { return readAll(bytes, &LineReader::readLine); }
QStringList itemsOf(const QByteArray& bytes) { return readAll(bytes, &LineReader::readItem); }
} // namespace

TEST_F(FileAccessTest, LineEndingsOfEveryKindAndALastLineWithoutOne)
{
    struct Case { QByteArray bytes; QStringList lines; };
    // CRLF, LF and a lone CR each end a line, and a final ending adds no empty line. Two CRLFs in
    // a row give an empty line between them, and a last line without an ending still counts. The
    // byte E9 reads as the single character U+00E9.
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"", {}},
        {"\xe9t\xe9", {QStringLiteral("\u00e9t\u00e9")}},
    };
    // Streaming the input bytes names the failing case in the message.
    for (const Case& c : cases)
        EXPECT_EQ(linesOf(c.bytes), c.lines) << c.bytes.toStdString();
}

TEST_F(FileAccessTest, ItemsSplitAtCommasAndLineEndsWithQuotesHonoured)
{
    // Spaces around an item are trimmed, a comma inside quotes stays in the item, and a line end
    // also ends an item, so "last" comes from the second line.
    EXPECT_EQ(itemsOf("  one, two  ,\"three, quoted\" \r\nlast"),
              (QStringList{"one", "two", "three, quoted", "last"}));
    // A quote that never closes still gives its text, without the quote.
    EXPECT_EQ(itemsOf("\"unterminated"), QStringList{"unterminated"});
}

TEST_F(FileAccessTest, WritingUsesOneByteACharacterAndCrLf)
{
    const QString file = path("saved/out.txt");
    makeFolder(path("saved"));
    // Each character takes one byte: é is written as E9, and € has no one-byte form, so it comes
    // out as "?". Every line ends with CRLF.
    ASSERT_TRUE(writeWholeFile(file, {QStringLiteral("caf\u00e9"), QStringLiteral("\u20ac1")}));
    EXPECT_EQ(readRaw("saved/out.txt"), QByteArray("caf\xe9\r\n?1\r\n"));
    // appendLines adds after the bytes already there instead of replacing them.
    ASSERT_TRUE(appendLines(file, {QStringLiteral("more")}));
    EXPECT_EQ(readRaw("saved/out.txt"), QByteArray("caf\xe9\r\n?1\r\nmore\r\n"));
}

TEST_F(FileAccessTest, AppendingCreatesAMissingFile)
{
    makeFolder(path("saved"));
    // Appending to a file that does not exist creates it, holding just the given lines.
    ASSERT_TRUE(appendLines(path("saved/ledger.tvs"), {QStringLiteral("x")}));
    EXPECT_EQ(readRaw("saved/ledger.tvs"), QByteArray("x\r\n"));
}

TEST_F(FileAccessTest, FoldersListAlphabeticallyAndFailuresAreQuiet)
{
    EXPECT_TRUE(makeFolder(path("saved")));
    EXPECT_FALSE(makeFolder(path("saved")));   // already there
    for (const char* name : {"zed.tvr", "Alpha.tvr", "mid.tvr", "note.msk"})
        writeFile(QStringLiteral("saved/") + QLatin1String(name), {QStringLiteral("x")});
    // Only names matching the pattern are listed, so note.msk is left out, and the result is in
    // alphabetical order.
    EXPECT_EQ(listFolder(path("saved"), QStringLiteral("*.tvr")),
              (QStringList{"Alpha.tvr", "mid.tvr", "zed.tvr"}));
    deleteFile(path("saved/mid.tvr"));
    // Deleting a file that is not there raises nothing; the count below shows only mid.tvr went.
    deleteFile(path("saved/missing.tvr"));
    EXPECT_EQ(listFolder(path("saved"), QStringLiteral("*.tvr")).size(), 2);
    // A missing folder lists as empty, readLines reports false, and readFirstLine gives an empty
    // string instead of failing.
    EXPECT_TRUE(listFolder(path("nowhere")).isEmpty());
    QStringList lines;
    EXPECT_FALSE(readLines(path("nowhere/file"), lines));
    EXPECT_TRUE(readFirstLine(path("nowhere/file")).isEmpty());
}

TEST_F(FileAccessTest, ProgramPathAcceptsBothSeparators)
{
    // Backslashes become forward slashes under folder(); a path with no leading separator gets
    // one, so both forms give the same shape.
    EXPECT_EQ(programPath(QStringLiteral("\\id\\x-09.imz")), folder() + QStringLiteral("/id/x-09.imz"));
    EXPECT_EQ(programPath(QStringLiteral("id/files")), folder() + QStringLiteral("/id/files"));
}

TEST(ValTest, NumberAtTheStartOfAText)
{
    struct Case { const char* text; double value; };
    // Val skips leading spaces and reads the longest number at the start. "2e" gives 2 because the
    // exponent has no digits, and "abc", "" and a lone "-" all give 0.
    const Case cases[] = {{"42", 42}, {"  17 dollars", 17}, {"-3.5x", -3.5}, {"abc", 0}, {"", 0},
                          {"1e3", 1000}, {"2e", 2}, {"+8", 8}, {".5", 0.5}, {"-", 0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST_F(FileAccessTest, SettingsDefaultOnAFirstRunAndPersistAsText)
{
    // With nothing stored yet, DisplayConf reads "1" and the three switches read on.
    EXPECT_EQ(Bas_Settings::DisplayConf(), QStringLiteral("1"));
    EXPECT_TRUE(Bas_Settings::SaveOnExit());
    EXPECT_TRUE(Bas_Settings::PlaySound());
    EXPECT_TRUE(Bas_Settings::PlayMusic());
    Bas_Settings::setPlayMusic(false);
    EXPECT_FALSE(Bas_Settings::PlayMusic());
    // The setter stores the switch as the text "0"; the "1" passed here is only the default for an
    // absent key.
    EXPECT_EQ(Bas_Settings::Get_Setting("Telvora", "Settings", "PlayMusic", "1"), QStringLiteral("0"));
    struct Case { const char* stored; bool on; };
    // Stored text goes through a number read: "1", "1.0" and " 1" are on. "yes" reads as 0 and "2"
    // is off too, so only the value 1 means on.
    for (const Case& c : {Case{"1", true}, Case{"1.0", true}, Case{" 1", true}, Case{"0", false},
                          Case{"yes", false}, Case{"2", false}}) {
        Bas_Settings::Save_Setting("Telvora", "Settings", "SaveOnExit", QLatin1String(c.stored));
        EXPECT_EQ(Bas_Settings::SaveOnExit(), c.on) << c.stored;
    }
}

/*
 * Checks the random server generator against a scripted word list and a folder of stealable files:
 * host names, passwords, balances, trace times, file counts and the fixed table of 100 server
 * slots. SetUp writes 1800 letter-named words and three files, then reloads the list.
 * queueRandomDraws fixes the next random draws, so expected words follow from line numbers, and
 * later draws are left random. Any test that rewrites the word list reloads it before generating.
 */
#include "world/TargetGeneration.h"
#include "core/Random.h"
#include "support/gameFixture.h"

#include <QRegularExpression>

using namespace TargetGeneration;

namespace {
// A word list whose line n is "word" followed by n spelled in letters a-j (wordb, wordc, ... wordba).
QStringList letterWords(int count)
{
    QStringList words;
    for (int n = 1; n <= count; ++n) {
        QString word = QStringLiteral("word");
        for (const QChar digit : QString::number(n))
            word.append(QChar('a' + digit.digitValue()));
        words << word;
    }
    return words;
}
} // namespace

class TargetGenerationTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        writeFile("id/x-09.imz", letterWords(1800));
        for (int i = 0; i < 3; ++i)
            writeFile(QStringLiteral("id/files/f%1.txt").arg(i), {QStringLiteral("100"), QStringLiteral("text")});
        reloadWordList();
    }
};

TEST_F(TargetGenerationTest, GeneratedServersHaveWellFormedFields)
{
    game.agentProfile.cash = 2000;
    const QRegularExpression ip(QStringLiteral("^(\\d+)\\.(\\d+)\\.(\\d+)\\.(\\d+)$"));
    const QRegularExpression host(QStringLiteral("^[a-z]+\\.(com|net|org)$"));
    const QRegularExpression password(QStringLiteral("^[a-z]{8}$"));
    for (int i = 0; i < 300; ++i) {
        const ServerRecord r = buildServerRecord();
        const auto m = ip.match(r.address);
        ASSERT_TRUE(m.hasMatch()) << r.address.toStdString();
        for (int f = 1; f <= 4; ++f) {
            const int v = m.captured(f).toInt();
            // Each part must lie between 1 and 255 with no leading zero, so "0" is also rejected.
            ASSERT_TRUE(v >= 1 && v <= 255 && !m.captured(f).startsWith(QLatin1Char('0'))) << r.address.toStdString();
        }
        ASSERT_TRUE(host.match(r.hostName).hasMatch()) << r.hostName.toStdString();
        ASSERT_TRUE(password.match(r.password).hasMatch()) << r.password.toStdString();
        // At cash 2000, the balance lies between 200 and 1200 and the trace time between 30 and
        // 50.
        ASSERT_TRUE(r.balance >= 200 && r.balance <= 1200) << r.balance;
        ASSERT_TRUE(r.traceSeconds >= 30 && r.traceSeconds <= 50) << r.traceSeconds;
        ASSERT_TRUE(r.fileCount >= 0 && r.fileCount <= 2);
        // File names fill in order: the second is set only when the count is 2.
        ASSERT_EQ(r.secondFile.isEmpty(), r.fileCount < 2);
        ASSERT_EQ(r.firstFile.isEmpty(), r.fileCount == 0);
    }
}

TEST_F(TargetGenerationTest, ScriptedDrawsPickTheWordsAndSuffix)
{
    // k = floorToInt(0.4 * 5) = 2 -> ".net"; a = roundHalfToEven(0 * 1700 + 60) = 60; b = 60 - roundHalfToEven(0 * 60 + 1) = 59.
    queueRandomDraws({0.4, 0.0, 0.0});
    EXPECT_EQ(generateHostName(), letterWords(60)[59] + letterWords(59)[58] + QStringLiteral(".net"));
    // k = 1 + roundHalfToEven(0.5 * 7) = 5 -> a word password; a = 60, b = 60 - roundHalfToEven(0 * 60 + 4) = 56.
    queueRandomDraws({0.5, 0.0, 0.0});
    EXPECT_EQ(generatePassword(), (letterWords(60)[59] + letterWords(56)[55]).left(8));
    // k = 2 -> eight random letters.
    queueRandomDraws({1.0 / 7, 0, 0.04, 0.08, 0.12, 0.16, 0.2, 0.24, 0.99});
    // After the k draw, the eight letter draws 0, 0.04 up to 0.24, and 0.99 give a to g and then
    // z.
    EXPECT_EQ(generatePassword(), QStringLiteral("abcdefgz"));
}

TEST_F(TargetGenerationTest, RejectedCandidatesAreDrawnAgain)
{
    QStringList words = letterWords(1800);
    words[59] = QStringLiteral("bad-word");
    writeFile("id/x-09.imz", words);
    reloadWordList();
    // ".com"; first try lines 60 and 59 (rejected for the "-"), second try lines 62 and 61.
    queueRandomDraws({0.0, 0.0, 0.0, 2.0 / 1700, 0.0});
    // The suffix draw is not repeated; only a and b are drawn again. The draw 2/1700 moves a from
    // 60 to 62, and b follows as 61.
    EXPECT_EQ(generateHostName(), words[61] + words[60] + QStringLiteral(".com"));
}

TEST_F(TargetGenerationTest, MissingOrShortWordListGivesUpWithWhatItHas)
{
    // With an empty list, the host is the suffix alone and the word password is empty.
    writeFile("id/x-09.imz", {});
    reloadWordList();
    queueRandomDraws({0.0, 0.0, 0.0});
    EXPECT_EQ(generateHostName(), QStringLiteral(".com"));
    queueRandomDraws({0.5, 0.0, 0.0});
    EXPECT_EQ(generatePassword(), QString());

    // Only 59 lines: line 60 is past the end, so the pick stops at once with an empty word.
    writeFile("id/x-09.imz", letterWords(59));
    reloadWordList();
    queueRandomDraws({0.0, 0.0, 0.0});
    EXPECT_EQ(generateHostName(), QStringLiteral(".com"));
    // A short list never hangs generation: every server still gets an address and a suffix.
    game.agentProfile.cash = 2000;
    for (int i = 1; i <= 50; ++i) {
        // Each call fills the next free slot, so slot i holds the i-th server.
        generateServer();
        const QString host = game.serverTable[i].hostName;
        ASSERT_TRUE(host.endsWith(QStringLiteral(".com")) || host.endsWith(QStringLiteral(".net"))
                    || host.endsWith(QStringLiteral(".org")));
    }
}

TEST_F(TargetGenerationTest, AListOfNothingAcceptableFallsBackToTheBuiltInWord)
{
    // Every line too short for a password, or holding a digit: no draw is ever accepted there, so
    // each pick settles for the built-in word instead of drawing for ever.
    struct Case {
        QString line;
        QString host;
    };
    for (const Case& c : {Case{QStringLiteral("a"), QStringLiteral("aa.com")},
                          Case{QStringLiteral("a1"), QStringLiteral("terminal.com")}}) {
        // 1800 copies of the same line, so every line number gives the same word.
        writeFile("id/x-09.imz", QStringList(1800, c.line));
        reloadWordList();
        queueRandomDraws({0.0}); // ".com", then unscripted draws
        EXPECT_EQ(generateHostName(), c.host);
        queueRandomDraws({0.5}); // a word password
        EXPECT_EQ(generatePassword(), QStringLiteral("terminal"));
    }
}

TEST_F(TargetGenerationTest, MoneyAndTraceTimeFollowTheAgent)
{
    struct Case {
        qint32 score;
        qint32 owned;
        int low;
        int high;
    };
    // At cash 0 no draw is queued and both calls give 20. Up to 2 owned servers keeps the 30 to 50
    // band. From 3 owned the band is 20 wide and its low end falls, reaching 1 to 21 at 299. 300
    // owned, or negative cash, gives 5 to 10.
    const Case cases[] = {
        {0, 0, 20, 20},     {2000, 0, 30, 50},  {2000, 2, 30, 50},  {2000, 3, 18, 38},  {2000, 8, 14, 34},
        {2000, 14, 12, 32}, {2000, 19, 10, 30}, {2000, 29, 9, 29},  {2000, 34, 8, 28},  {2000, 44, 6, 26},
        {2000, 69, 5, 25},  {2000, 99, 4, 24},  {2000, 199, 3, 23}, {2000, 249, 2, 22}, {2000, 299, 1, 21},
        {2000, 300, 5, 10}, {-50, 1000, 5, 10},
    };
    for (const Case& c : cases) {
        game.agentProfile.cash = c.score;
        game.agentProfile.ownedServers = c.owned;
        if (c.score != 0)
            queueRandomDraws({0.0, 0.999999});
        EXPECT_EQ(generateTraceTime(), c.low) << c.score << "/" << c.owned;
        EXPECT_EQ(generateTraceTime(), c.high) << c.score << "/" << c.owned;
    }
    game.agentProfile.cash = 2000;
    queueRandomDraws({0.0, 0.999999});
    EXPECT_EQ(generateBalance(), 200);
    EXPECT_EQ(generateBalance(), 1200);
    game.agentProfile.cash = -1000;
    queueRandomDraws({0.0});
    // At cash −1000, the lowest draw gives a balance of −100.
    EXPECT_EQ(generateBalance(), -100);
}

TEST_F(TargetGenerationTest, FullTableMakesRoomAtSlotOne)
{
    game.agentProfile.cash = 2000;
    // The table is cleared first, so the 100 servers fill slots 1 to 100 in order.
    clearServerTable();
    QStringList addresses;
    for (int i = 0; i < 100; ++i)
        addresses << generateServer();
    for (int slot = 1; slot <= 100; ++slot)
        ASSERT_EQ(game.serverTable[slot].address, addresses[slot - 1]);
    const QString newest = generateServer();
    // The 101st server takes slot 1, and each earlier slot k moves to k + 1. The server that was
    // in slot 100, addresses[99], is dropped.
    EXPECT_EQ(game.serverTable[1].address, newest);
    EXPECT_EQ(game.serverTable[2].address, addresses[0]);
    EXPECT_EQ(game.serverTable[100].address, addresses[98]); // the old slot 100 is gone

    // An address of only spaces counts as a free slot.
    game.serverTable[37].address = QStringLiteral("   ");
    EXPECT_EQ(findFreeServerSlot(), 37);
    clearServerTable();
    for (int slot = 1; slot <= 100; ++slot)
        ASSERT_TRUE(game.serverTable[slot].address.isEmpty());
}

TEST_F(TargetGenerationTest, FileCountFollowsTheDraw)
{
    struct Case {
        double draw;
        int count;
    };
    for (const Case& c : {Case{0.1, 0}, Case{0.3, 1}, Case{0.6, 2}, Case{0.95, 0}}) {
        // address (4), host k, a, b, balance, password k, a, b, then the file draw.
        queueRandomDraws({0, 0, 0, 0, 0, 0, 0, 0, 0.5, 0, 0, c.draw});
        const ServerRecord r = buildServerRecord();
        EXPECT_EQ(r.fileCount, c.count) << c.draw;
        EXPECT_EQ(r.firstFile.isEmpty(), c.count == 0);
        EXPECT_EQ(r.secondFile.isEmpty(), c.count < 2);
        // Clearing after each case keeps unused scripted draws from reaching the next case.
        clearRandomDraws();
    }
}

TEST_F(TargetGenerationTest, FileTextAndValue)
{
    // The first line holds the value; the lines after it form the text.
    writeFile("id/files/memo.txt",
              {QStringLiteral("1500"), QStringLiteral("hello, world"), QStringLiteral("\"quoted, kept\" tail")});
    // Each comma starts a new line and the space after it is dropped. A quoted part keeps its
    // comma and loses its quotes, and text after the closing quote is dropped. Every line ends in
    // CRLF.
    EXPECT_EQ(stealableFileText(QStringLiteral("memo.txt")), QStringLiteral("hello\r\nworld\r\nquoted, kept\r\n"));
    EXPECT_EQ(stealableFileText(QStringLiteral("missing.txt")), QString());

    struct Case {
        const char* first;
        qint16 value;
    };
    // Leading spaces are skipped and trailing text ignored. Non-numeric text, or a value outside
    // the qint16 range, gives 0. Halves round to even: 99.5 gives 100 and 98.5 gives 98.
    const Case cases[] = {{"1500", 1500}, {"  250 dollars", 250}, {"abc", 0},    {"", 0},       {"32767", 32767},
                          {"32768", 0},   {"-32768", -32768},     {"-40000", 0}, {"99.5", 100}, {"98.5", 98}};
    for (const Case& c : cases) {
        writeFile("id/files/v.txt", {QLatin1String(c.first), QStringLiteral("text")});
        EXPECT_EQ(stealableFileValue(QStringLiteral("v.txt")), c.value) << c.first;
    }
    writeRaw("id/files/empty.txt", QByteArray());
    EXPECT_EQ(stealableFileValue(QStringLiteral("empty.txt")), 0);
    EXPECT_EQ(stealableFileValue(QStringLiteral("missing.txt")), 0);

    // A held name from an edited saved game never reads a file outside the stealable files.
    writeFile("id/outside.txt", {QStringLiteral("900"), QStringLiteral("private")});
    // These names resolve to nothing, giving 0 and empty text, even though id/outside.txt exists.
    for (const char* name : {"../outside.txt", "..\\outside.txt", "..", ""}) {
        EXPECT_EQ(stealableFileValue(QLatin1String(name)), 0) << name;
        EXPECT_EQ(stealableFileText(QLatin1String(name)), QString()) << name;
    }
}

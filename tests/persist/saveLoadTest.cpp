/*
 * Checks SavedGame: saveGame writes the scrambled saved game saved/<codename>.tvr together with
 * the mask file, and loadGame or readIntoGame reads the lines back into the game state and returns
 * an AgentSummary. readAgentSummary reads only the agent figures. parseToolFlags and toolFlagsText
 * convert the tools line, and the number readers decide how text values become integers. The
 * fixture creates the saved folder; newCareer puts in place the state a sign-up leaves; readLines
 * scrambles lines into a QBuffer so the reader can be fed without a file. Other tests check what a
 * save does when the folder, the disk or the codename fails, and test exact file bytes with
 * digests.
 */
#include "persist/MaskFile.h"
#include "persist/SavedFolder.h"
#include "persist/SavedGame.h"
#include "persist/ScrambledFile.h"
#include "scrambledFiles.h"
#include "support/fullCareer.h"
#include "support/gameFixture.h"
#include "world/BoardLists.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <limits>

using namespace SavedGame;

namespace {

class SaveLoadTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        QDir().mkpath(path(QStringLiteral("saved")));
    }

    // The state a sign-up leaves behind.
    void newCareer(const QString& agent = QStringLiteral("Nyx"))
    {
        game.agentProfile.codename = agent;
        game.agentProfile.email = QStringLiteral("nyx@tda.net");
        game.agentProfile.location = QStringLiteral("Oslo");
        game.agentProfile.cash = 2000;
        game.agentProfile.processorSpeed = 100;
        game.agentProfile.ownedServers = 0;
        // Tools 2, 3, 4, 9 and 10 set, plus the afternoon flag from the clock, give "01110000111":
        // ten tool characters and then the afternoon character.
        for (int k : {2, 3, 4, 9, 10})
            game.ownedTools.flag(k) = true;
        game.gameClock = {1, 12, 0, true};
    }

    QStringList savedLines(const QString& agent = QStringLiteral("Nyx")) const
    {
        // Decodes the scrambled saved game into plain lines for comparison.
        return decodedLines(readRaw(QStringLiteral("saved/") + agent + QStringLiteral(".tvr")));
    }

    AgentSummary readLines(const QStringList& lines)
    {
        QByteArray bytes = scrambledBytes(lines);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        // The QBuffer lives only in this call, which is enough because readIntoGame reads
        // everything before returning.
        return readIntoGame(&buffer);
    }

    QString tvr(const QString& agent = QStringLiteral("Nyx")) const
    {
        return path(QStringLiteral("saved/") + agent + QStringLiteral(".tvr"));
    }
};

QStringList emptyBoardLines()
{
    // Board slots are written from 12 down to 1, a hacker line and then a news line for each, 24
    // lines when all are empty.
    QStringList lines;
    for (int slot = 12; slot >= 1; --slot)
        lines << QStringLiteral("hackerserver:") << QStringLiteral("newsserver:");
    return lines;
}

// The board lists are filled through addBoardPost, which another module provides.
bool boardsAvailable()
{
    // A probe post is put in news slot 1 and checked for; both clears that follow remove it, so
    // the probe cannot leak into the round trip being tested.
    BoardLists::addBoardPost(QStringLiteral("probe"), 1);
    const bool filled = gameState().newsBoardPosts[1] == QStringLiteral("probe");
    BoardLists::clearBoards();
    gameState().newsBoardPosts[1].clear();
    return filled;
}

} // namespace

TEST_F(SaveLoadTest, NewCareerFileHoldsItsThirtySixLines)
{
    newCareer();
    saveGame();

    // Twelve header lines in the writer's order; gfile and gxfile are empty because no file is
    // selected or held.
    QStringList expected{
        "agent:Nyx", "email:nyx@tda.net", "owned:0",   "location:Oslo", "score:2000",   "cpuspeed:100",
        "gfile:",    "gxfile:",           "timeday:1", "timehour:12",   "timeminute:0", "tools:01110000111"};
    expected += emptyBoardLines();
    EXPECT_EQ(savedLines(), expected);
    // 12 header lines and 24 board lines make 36, with no data-list or server lines.
    EXPECT_EQ(expected.size(), 36);

    const QByteArray raw = readRaw(QStringLiteral("saved/Nyx.tvr"));
    EXPECT_TRUE(raw.endsWith("\r\n"));
    EXPECT_FALSE(raw.contains("agent:")); // scrambled on disk
    // The mask file is written alongside the saved game even with no cracked servers.
    EXPECT_EQ(readRaw(QStringLiteral("saved/Nyx.msk")), QByteArray("\r\n"));
}

TEST_F(SaveLoadTest, SaveThenLoadGivesBackEverySavedField)
{
    newCareer(QStringLiteral("Zed Ko"));
    // A negative cash value and an odd name with a space check that both round-trip unchanged.
    game.agentProfile.cash = -150;
    game.agentProfile.processorSpeed = 733;
    game.agentProfile.ownedServers = 5; // replaced on load by the number of cracked servers read
    game.gameClock = {14, 3, 59, false};
    game.ownedTools.ipLookup = true;
    game.ownedTools.darkMarket = true;
    game.ownedTools.basicLookup = false;
    game.selectedFile = QStringLiteral("selected.txt");
    game.heldFile = QStringLiteral("ripped.txt");
    // The data list names servers in slots 1 and 3, leaving slot 2 empty so the load's packing can
    // be seen.
    game.dataList = {QStringLiteral("10.1.1.1"), QStringLiteral("mail.acme.com"), QStringLiteral("7.7.7.7")};
    game.serverTable[1]
        = makeServer(QStringLiteral("10.1.1.1"), QStringLiteral("mail.acme.com"), QStringLiteral("otter"), 1200, 2, 45);
    game.serverTable[3]
        = makeServer(QStringLiteral("7.7.7.7"), QStringLiteral("db.zeta.org"), QStringLiteral("lamp"), -3, 1, 90);
    MaskFile::addCrackedServer(
        makeServer(QStringLiteral("1.1.1.1"), QStringLiteral("a.net"), QStringLiteral("pw1"), 10));
    MaskFile::addCrackedServer(
        makeServer(QStringLiteral("2.2.2.2"), QStringLiteral("b.net"), QStringLiteral("pw2"), 20, 2));
    const ServerRecord slot1 = game.serverTable[1];
    const ServerRecord slot3 = game.serverTable[3];
    saveGame();

    const QStringList lines = savedLines(QStringLiteral("Zed Ko"));
    ASSERT_GE(lines.size(), 16);
    EXPECT_EQ(lines.mid(11, 5), (QStringList{"tools:11010010110", "datalist:10.1.1.1", "datalist:mail.acme.com",
                                             "datalist:7.7.7.7", "hackerserver:"}));
    // The last 20 lines are two ten-line server blocks; the first shows the file names makeServer
    // fills in by default.
    EXPECT_EQ(lines.mid(lines.size() - 20, 10),
              (QStringList{"[server]", "serverip:10.1.1.1", "serverhostname:mail.acme.com", "serverpassword:otter",
                           "servermoney:1200", "serverfile1:payroll.txt", "serverfile2:memo.txt", "serverfilecount:2",
                           "servertracetime:45", "[endserver]"}));
    // 15 header and data-list lines, 24 board lines and 20 server lines.
    EXPECT_EQ(lines.size(), 15 + 24 + 20);

    game.reset();
    // A stale server is put in slot 2 so the check below shows the load replaces the table instead
    // of merging into it.
    game.serverTable[2] = makeServer(QStringLiteral("3.3.3.3"), QStringLiteral("old"), QStringLiteral("x"), 1);
    loadGame(tvr(QStringLiteral("Zed Ko")));

    EXPECT_EQ(game.agentProfile.codename, QStringLiteral("Zed Ko"));
    EXPECT_EQ(game.agentProfile.email, QStringLiteral("nyx@tda.net"));
    EXPECT_EQ(game.agentProfile.location, QStringLiteral("Oslo"));
    EXPECT_EQ(game.agentProfile.cash, -150);
    EXPECT_EQ(game.agentProfile.processorSpeed, 733);
    // Owned comes from the two cracked servers read from the mask file, not from the 5 that was
    // saved.
    EXPECT_EQ(game.agentProfile.ownedServers, 2);
    EXPECT_EQ(game.crackedCount, 2);
    EXPECT_EQ(game.crackedList[2].address, QStringLiteral("2.2.2.2"));
    EXPECT_EQ(game.crackedList[2].secondFile, QStringLiteral("memo.txt"));
    EXPECT_EQ(game.gameClock.day, 14);
    EXPECT_EQ(game.gameClock.hour, 3);
    EXPECT_EQ(game.gameClock.minute, 59);
    EXPECT_FALSE(game.gameClock.afternoon);
    EXPECT_EQ(toolFlagsText(), QStringLiteral("11010010110"));
    EXPECT_EQ(game.heldFile, QStringLiteral("ripped.txt"));
    EXPECT_TRUE(game.selectedFile.isEmpty()); // saved but never read back
    // The data list comes back into loadedDataList, not dataList.
    EXPECT_EQ(game.loadedDataList, (QStringList{"10.1.1.1", "mail.acme.com", "7.7.7.7"}));
    // Servers come back packed from slot 1, in their old order.
    EXPECT_EQ(game.serverTable[1], slot1);
    // Slot 3 moved up to slot 2 in the table.
    EXPECT_EQ(game.serverTable[2], slot3);
    EXPECT_TRUE(game.serverTable[3].address.isEmpty());
    // Opening the career's windows is the career service's: the load itself reaches none.
    EXPECT_TRUE(recorder.calls.isEmpty()) << recorder.calls.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SaveLoadTest, TheAgentSummaryAloneTakesEachFigureFromItsKeyAndTouchesNothingElse)
{
    newCareer();
    game.serverTable[5] = makeServer(QStringLiteral("1.2.3.4"), QStringLiteral("kept.net"), QStringLiteral("pw"), 9);
    game.hackerBoardPosts[12] = QStringLiteral("kept post");
    game.loadedDataList = {QStringLiteral("kept")};
    game.heldFile = QStringLiteral("kept.txt");
    // A byte snapshot of what a save would write now, used to prove the summary read changes no
    // game state.
    const QByteArray world = savedGameBytes();

    // Texts that hold other keys inside them change nothing but their own field.
    QByteArray bytes
        = scrambledBytes({"agent:Ann", "email:score:99@agent.net", "owned:3", "location:score:7", "score:1500",
                          "cpuspeed:450", "timeday:2", "tools:11111111111", "hackerserver:new post", "datalist:9.9.9.9",
                          "gxfile:other.txt", "[server]", "serverip:5.5.5.5", "[endserver]"});
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // readAgentSummary takes a device as well as a path; here it reads from memory.
    const AgentSummary summary = readAgentSummary(&buffer);
    EXPECT_EQ(summary.codename, QStringLiteral("Ann"));
    EXPECT_EQ(summary.email, QStringLiteral("score:99@agent.net"));
    EXPECT_EQ(summary.location, QStringLiteral("score:7"));
    EXPECT_EQ(summary.cash, 1500);
    EXPECT_EQ(summary.ownedServers, 3);
    EXPECT_EQ(summary.processorSpeed, 450);

    // Boards, servers, data list and held file are all as before, since the save bytes match the
    // snapshot.
    EXPECT_EQ(savedGameBytes(), world);
    EXPECT_EQ(game.loadedDataList, QStringList{QStringLiteral("kept")});
    EXPECT_EQ(game.agentProfile.codename, QStringLiteral("Nyx"));
    // A missing file gives a summary with an empty codename.
    EXPECT_TRUE(readAgentSummary(tvr(QStringLiteral("Nobody"))).codename.isEmpty());
}

TEST_F(SaveLoadTest, DataListRestoresOnlyTheFirstThirty)
{
    QStringList lines{"agent:Nyx"};
    // Thirty-five data-list lines are read, but only the first thirty are kept, in file order.
    for (int i = 1; i <= 35; ++i)
        lines << QStringLiteral("datalist:10.0.0.%1").arg(i);
    readLines(lines);
    ASSERT_EQ(game.loadedDataList.size(), 30);
    EXPECT_EQ(game.loadedDataList.first(), QStringLiteral("10.0.0.1"));
    EXPECT_EQ(game.loadedDataList.last(), QStringLiteral("10.0.0.30"));

    // A later read starts from an empty list again.
    readLines({"datalist:9.9.9.9"});
    EXPECT_EQ(game.loadedDataList, QStringList{"9.9.9.9"});
}

TEST_F(SaveLoadTest, BoardSlotsAreWrittenFromSlotTwelveDownAndComeBackInPlace)
{
    newCareer();
    // Post eleven has spaces around it and post twelve holds a "%", so the test shows what the
    // save trims and what it keeps.
    game.hackerBoardPosts[10] = QStringLiteral("post ten");
    game.hackerBoardPosts[11] = QStringLiteral("  post eleven ");
    game.hackerBoardPosts[12] = QStringLiteral("post twelve%second line");
    game.newsBoardPosts[1] = QStringLiteral("news one");
    game.newsBoardPosts[2] = QStringLiteral("news two");
    saveGame();

    // The 24 board lines follow the 12 header lines; there is no data list here.
    const QStringList boards = savedLines().mid(12, 24);
    // The save trims the spaces around post eleven and keeps the "%" as it is.
    EXPECT_EQ(boards.mid(0, 6),
              (QStringList{"hackerserver:post twelve%second line", "newsserver:", "hackerserver:post eleven",
                           "newsserver:", "hackerserver:post ten", "newsserver:"}));
    // The last four lines are slots 2 and 1, carrying the news posts.
    EXPECT_EQ(boards.mid(20, 4),
              (QStringList{"hackerserver:", "newsserver:news two", "hackerserver:", "newsserver:news one"}));

    // The round trip is only checked when addBoardPost really stores posts, so the test is skipped
    // otherwise.
    if (!boardsAvailable())
        GTEST_SKIP() << "board lists not filled by Add_Board_Entry yet";
    game.hackerBoardPosts = {};
    game.newsBoardPosts = {};
    // Posts come back to the slots they were saved from, trimmed; slots never written stay empty.
    readIntoGame(tvr());
    EXPECT_EQ(game.hackerBoardPosts[10], QStringLiteral("post ten"));
    EXPECT_EQ(game.hackerBoardPosts[11], QStringLiteral("post eleven"));
    EXPECT_EQ(game.hackerBoardPosts[12], QStringLiteral("post twelve%second line"));
    EXPECT_TRUE(game.hackerBoardPosts[9].isEmpty());
    EXPECT_EQ(game.newsBoardPosts[1], QStringLiteral("news one"));
    EXPECT_EQ(game.newsBoardPosts[2], QStringLiteral("news two"));
    EXPECT_TRUE(game.newsBoardPosts[3].isEmpty());
}

TEST_F(SaveLoadTest, ToolsStringFlagsAndAfternoon)
{
    newCareer();
    EXPECT_EQ(toolFlagsText(), QStringLiteral("01110000111"));

    // Traced case: "1x1-1 1111111" sets only positions holding '1' (1, 3, 5, 7 to 11) to give
    // "10101011111"; input longer than 11 characters is cut, and a short input leaves the rest at
    // 0.
    struct Case {
        const char* text;
        const char* flags; // the ten tools and the afternoon flag as read back
    };
    const Case cases[] = {
        {"0111", "01110000000"},          {"  11111111111  ", "11111111111"}, {"", "00000000000"},
        {"1x1-1 1111111", "10101011111"}, {"111111111110111", "11111111111"}, {"22222222222", "00000000000"},
        {"\t1111", "01111000000"}, // only spaces are trimmed
    };
    for (const Case& c : cases) {
        parseToolFlags(QString::fromLatin1(c.text));
        EXPECT_EQ(toolFlagsText(), QString::fromLatin1(c.flags)) << c.text;
    }
}

TEST_F(SaveLoadTest, InterruptedSaveLeavesThePreviousFileLoadable)
{
    newCareer();
    saveGame();
    const QByteArray good = readRaw(QStringLiteral("saved/Nyx.tvr"));

    game.agentProfile.cash = 99999;
    // QSaveFile writes to a temporary file and only replaces the target on commit.
    QSaveFile file(tvr());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    writeSavedGame(file);
    file.cancelWriting(); // as if the game stopped before the save completed
    // After cancelWriting, commit fails and the target file is never replaced.
    EXPECT_FALSE(file.commit());

    EXPECT_EQ(readRaw(QStringLiteral("saved/Nyx.tvr")), good);
    // The previous file still loads with its cash of 2000, not the unsaved 99999.
    EXPECT_EQ(readIntoGame(tvr()).cash, 2000);
}

TEST_F(SaveLoadTest, SaveWithoutAUsableFolderWritesNothingAndGoesOn)
{
    newCareer();
    QDir(path(QStringLiteral("saved"))).removeRecursively();
    // A plain file named "saved" takes the folder's place, so the save has nowhere to write.
    writeRaw(QStringLiteral("saved"), "not a folder");
    EXPECT_FALSE(saveGame());
    EXPECT_EQ(readRaw(QStringLiteral("saved")), QByteArray("not a folder"));
    // A failed save shows no message; the return value is the only signal.
    EXPECT_TRUE(recorder.calls.isEmpty());

    // A codename that cannot name a file in the saved folder is not used as a path, and the save
    // says it failed.
    QFile::remove(path(QStringLiteral("saved")));
    QDir().mkpath(path(QStringLiteral("saved")));
    // Codenames that climb out through / or \, hold a NUL, or are too long; 123 é characters take
    // 246 bytes in UTF-8, more than the 244 that the last case shows still saving.
    const QString unusable[] = {QStringLiteral("../escape"), QStringLiteral("..\\escape"),
                                QStringLiteral("nul") + QChar(0) + QStringLiteral("x"), QString(245, QLatin1Char('n')),
                                QString(123, QChar(0xE9))};
    for (const QString& agent : unusable) {
        game.agentProfile.codename = agent;
        EXPECT_FALSE(saveGame()) << agent.size();
    }
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("escape.tvr"))));
    // No refused codename left a file behind, inside the folder or outside it.
    EXPECT_TRUE(QDir(path(QStringLiteral("saved"))).isEmpty());
    // The longest codename the file system takes still saves.
    game.agentProfile.codename = QString(244, QLatin1Char('n'));
    EXPECT_TRUE(saveGame());

    // saveGameMakingFolder makes the folder and saves into it.
    QDir(path(QStringLiteral("saved"))).removeRecursively();
    game.agentProfile.codename = QStringLiteral("Nyx");
    EXPECT_TRUE(saveGameMakingFolder());
    EXPECT_EQ(savedLines().value(0), QStringLiteral("agent:Nyx"));
    EXPECT_EQ(readRaw(QStringLiteral("saved/Nyx.msk")), QByteArray("\r\n"));
}

TEST_F(SaveLoadTest, AFullDiskKeepsThePreviousPairAndTheSaveSaysSo)
{
    // A full career makes both files large enough to cut at many points.
    fillFullCareer(game);
    ASSERT_TRUE(saveGame());
    const QByteArray tvrBytes = readRaw(QStringLiteral("saved/Nyx.tvr"));
    const QByteArray mskBytes = readRaw(QStringLiteral("saved/Nyx.msk"));
    game.agentProfile.cash = 1;
    game.crackedList[1].password = QStringLiteral("changed");
    const qint64 tvrSize = savedGameBytes().size();
    // Sizes of what the save would write now, used to place the disk limits below.
    const qint64 mskSize = MaskFile::maskFileBytes().size();

    // The disk fills before the saved game, inside it, right after it, inside the mask file, one
    // byte before its end.
    const qint64 rooms[] = {0, 100, tvrSize, tvrSize + 4096, tvrSize + mskSize - 1};
    for (qint64 room : rooms) {
        // setDiskRoom limits how many bytes may be written; -1 lifts the limit again.
        FileCommit::setDiskRoom(room);
        EXPECT_FALSE(saveGame()) << room;
        FileCommit::setDiskRoom(-1);
        EXPECT_EQ(readRaw(QStringLiteral("saved/Nyx.tvr")), tvrBytes) << room;
        EXPECT_EQ(readRaw(QStringLiteral("saved/Nyx.msk")), mskBytes) << room;
        // Exactly two files remain, so a failed save leaves no temporary files behind.
        EXPECT_EQ(QDir(path(QStringLiteral("saved"))).entryList(QDir::Files).size(), 2) << room;
    }
    ASSERT_TRUE(saveGame());
    // With room again the save goes through and the new cash is read back.
    EXPECT_EQ(readIntoGame(tvr()).cash, 1);
}

TEST_F(SaveLoadTest, LeftoversOfCutSavesAreRemovedAndNeverListed)
{
    // Only the writer's own temporary files go, by their mark; a name of the earlier version's
    // temporary files that no journal names is the player's.
    const char* names[]
        = {"Nyx.tvr", "Nyx.msk",          ".zerolith-msk-aB3dE9", ".zerolith-tvr-Qw12er", ".zerolith-tvs-000000",
           "Ann.tvr", "notes.txt.abcdef", "Nyx.tvr.longer7",      "Nyx.tvr.Qw12er"};
    for (const char* name : names)
        writeRaw(QStringLiteral("saved/") + QLatin1String(name), "x");
    // Listing keeps only .tvr names, sorted, and removes the writer's hidden ".zerolith-"
    // temporaries along the way.
    EXPECT_EQ(SavedFolder::listSavedGames(), (QStringList{"Ann.tvr", "Nyx.tvr"}));
    // The other look-alike names, including the ".tvr." variants, are left in the folder.
    EXPECT_EQ(QDir(path(QStringLiteral("saved"))).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"Ann.tvr", "Nyx.msk", "Nyx.tvr", "Nyx.tvr.Qw12er", "Nyx.tvr.longer7", "notes.txt.abcdef"}));
}

TEST_F(SaveLoadTest, AFileFarLargerThanAnyCareerIsNotRead)
{
    // A stray file of a size no career reaches is refused before a byte of it is read; one at the
    // limit is still read.
    const QByteArray head = scrambledBytes({QStringLiteral("agent:Big"), QStringLiteral("score:5")});
    struct Case {
        qint64 size;
        QString agent;
    };
    // A file of exactly MaxFileBytes is read and gives "Big"; one byte more is refused, leaving
    // the codename empty.
    for (const Case& c :
         {Case{ScrambledFile::MaxFileBytes, QStringLiteral("Big")}, Case{ScrambledFile::MaxFileBytes + 1, QString()}}) {
        writeRaw(QStringLiteral("saved/Big.tvr"), head);
        QFile file(tvr(QStringLiteral("Big")));
        ASSERT_TRUE(file.resize(c.size)); // the rest reads as one long line of NULs
        EXPECT_EQ(readIntoGame(file.fileName()).codename, c.agent) << c.size;
    }
}

TEST_F(SaveLoadTest, UnwritableFolderKeepsTheLastGoodFile)
{
    newCareer();
    saveGame();
    const QByteArray good = readRaw(QStringLiteral("saved/Nyx.tvr"));
    QFile folder(path(QStringLiteral("saved")));
    const auto permissions = folder.permissions();
    // Owner read and execute only; the probe then shows whether the permission check applies to
    // this user, such as when running as root.
    folder.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile probe(path(QStringLiteral("saved/probe")));
    if (probe.open(QIODevice::WriteOnly)) {
        probe.close();
        probe.remove();
        folder.setPermissions(permissions);
        GTEST_SKIP() << "folder permissions do not bind this user";
    }
    game.agentProfile.cash = 1;
    saveGame();
    // Permissions are restored before the checks, so the folder can be cleaned up afterwards.
    folder.setPermissions(permissions);
    EXPECT_EQ(readRaw(QStringLiteral("saved/Nyx.tvr")), good);
    // The failed save keeps the last good file and shows no message.
    EXPECT_TRUE(recorder.calls.isEmpty());
}

TEST_F(SaveLoadTest, NumbersConvertAsTheReaderSays)
{
    // leadingInteger: the number at the start, halves to even, nothing convertible gives 0.
    struct NumberCase {
        const char* value;
        qint32 score;
    };
    // Score and timeday both go through leadingInteger: 12.5 gives 12 and 13.5 gives 14, values
    // past the qint32 range are clamped, and 1e999 and nan give 0.
    const NumberCase numbers[] = {
        {"2500", 2500},
        {"-40", -40},
        {"12.5", 12},
        {"13.5", 14},
        {" 77 dollars", 77},
        {"abc", 0},
        {"", 0},
        {"99999999999999", std::numeric_limits<qint32>::max()},
        {"-99999999999999", std::numeric_limits<qint32>::min()},
        {"1e999", 0},
        {"nan", 0},
    };
    for (const NumberCase& c : numbers) {
        // The day is reset to 7 each round, so a 0 shows the line was converted and written, not
        // skipped.
        game.gameClock.day = 7;
        const AgentSummary summary = readLines(
            {QStringLiteral("score:") + QLatin1String(c.value), QStringLiteral("timeday:") + QLatin1String(c.value)});
        EXPECT_EQ(summary.cash, c.score) << c.value;
        EXPECT_EQ(game.gameClock.day, c.score) << c.value;
    }

    // parseInteger: the value as a whole, or the field keeps what it had (0 in a fresh block).
    struct IntegerCase {
        const char* value;
        qint32 expected;
    };
    // servermoney and servertracetime go through parseInteger: "12x", "1e12" and "2147483648" give
    // 0, and spaces around the number are allowed.
    const IntegerCase integers[] = {
        {"1200", 1200},
        {" 45 ", 45},
        {"-3", -3},
        {"2.5", 2},
        {"12x", 0},
        {"abc", 0},
        {"", 0},
        {"1e12", 0},
        {"inf", 0},
        {"nan", 0},
        {"2147483647", 2147483647},
        {"2147483648", 0},
    };
    for (const IntegerCase& c : integers) {
        // Each read starts a fresh server block at slot 1, so a value that does not convert leaves
        // the 0 the block starts with.
        readLines({"[server]", "serverip:5.5.5.5", QStringLiteral("servermoney:") + QLatin1String(c.value),
                   QStringLiteral("servertracetime:") + QLatin1String(c.value), "[endserver]"});
        EXPECT_EQ(game.serverTable[1].balance, c.expected) << c.value;
        EXPECT_EQ(game.serverTable[1].traceSeconds, c.expected) << c.value;
    }
    // A value that does not convert keeps the one an earlier line gave.
    readLines({"[server]", "serverip:5.5.5.5", "serverfilecount:2", "serverfilecount:two", "[endserver]"});
    EXPECT_EQ(game.serverTable[1].fileCount, 2);
}

TEST_F(SaveLoadTest, DamagedFilesReadWhatTheyCanAndNeverStop)
{
    // Unknown lines, blocks without their end, field lines outside a block, mixed line ends.
    QByteArray bytes
        = scrambledBytes({"hello", "score:300", "[server]", "serverip:1.1.1.1", "[endserver]", "[server]",
                          "serverip:2.2.2.2", "[server]", "serverip:3.3.3.3", "serverhostname:three", "[endserver]",
                          "serverip:4.4.4.4", "[endserver]", "[server]", "serverip:5.5.5.5"});
    // Line ends are changed to "\n" only, which the reader must accept.
    bytes.replace("\r\n", "\n");
    // A scrambled carriage return followed by a bare "\r" checks lone "\r" endings.
    bytes += TextFile::toBytes(Scrambling::scrambleLine(QStringLiteral("\r"))) + "\r";
    bytes += TextFile::toBytes(Scrambling::scrambleLine(QStringLiteral("email:e@x"))); // no ending
    writeRaw(QStringLiteral("saved/Bad.tvr"), bytes);
    const AgentSummary summary = readIntoGame(tvr(QStringLiteral("Bad")));
    EXPECT_EQ(summary.cash, 300);
    EXPECT_EQ(summary.email, QStringLiteral("e@x"));
    EXPECT_EQ(game.serverTable[1].address, QStringLiteral("1.1.1.1"));
    EXPECT_EQ(game.serverTable[2].address, QStringLiteral("3.3.3.3"));
    EXPECT_EQ(game.serverTable[3].address, QStringLiteral("4.4.4.4"));
    EXPECT_EQ(game.serverTable[3].hostName, QStringLiteral("three")); // the record was not emptied
    EXPECT_TRUE(game.serverTable[4].address.isEmpty());               // its block never ended

    // A file cut short in the middle of a line.
    QByteArray whole = scrambledBytes({"agent:Nyx", "score:4321"});
    // Removing the last four bytes drops "21\r\n" from "score:4321", so the cut line still reads
    // as 43.
    writeRaw(QStringLiteral("saved/Cut.tvr"), whole.left(whole.size() - 4));
    EXPECT_EQ(readIntoGame(tvr(QStringLiteral("Cut"))).cash, 43);

    // Bytes that decode to nothing the reader knows, spaces around raw lines.
    QByteArray noise;
    // 16384 bytes of noise that decode to no known key, followed by a scrambled "owned:8" line
    // padded with spaces on each side.
    for (int round = 0; round < 64; ++round)
        for (int b = 0; b < 256; ++b)
            noise.append(static_cast<char>((b * 37 + round) & 0xFF));
    noise += "\r\n  " + TextFile::toBytes(Scrambling::scrambleLine(QStringLiteral("owned:8"))) + "  \r\n";
    writeRaw(QStringLiteral("saved/Noise.tvr"), noise);
    const AgentSummary noisy = readIntoGame(tvr(QStringLiteral("Noise")));
    EXPECT_EQ(noisy.ownedServers, 8);
    // No agent line was found in the noise, so the codename stays empty.
    EXPECT_EQ(noisy.codename, QString());

    // A line longer than any the game writes is cut at the reader's limit; the next line still reads.
    const qsizetype longSize = ScrambledFile::MaxLineBytes * 3;
    // The long line's bytes are raised by ScrambleOffset so that they decode to 'z'.
    QByteArray huge = TextFile::toBytes(Scrambling::scrambleLine(QStringLiteral("agent:")))
                      + QByteArray(longSize, 'z' + Scrambling::ScrambleOffset) + "\r\n"
                      + scrambledBytes({"cpuspeed:450"});
    writeRaw(QStringLiteral("saved/Long.tvr"), huge);
    const AgentSummary longOne = readIntoGame(tvr(QStringLiteral("Long")));
    // The line is cut at MaxLineBytes, and "agent:" takes 6 of those bytes.
    EXPECT_EQ(longOne.codename.size(), ScrambledFile::MaxLineBytes - 6);
    EXPECT_EQ(longOne.processorSpeed, 450);
}

TEST_F(SaveLoadTest, ManyLinesStayWithinTheTables)
{
    QStringList lines;
    // Ten thousand data-list lines and 300 server blocks check both the 30-entry cap and the speed
    // limit below.
    for (int i = 0; i < 10000; ++i)
        lines << QStringLiteral("datalist:host%1.net").arg(i);
    for (int i = 0; i < 300; ++i)
        lines << "[server]" << QStringLiteral("serverip:10.0.%1.%2").arg(i / 250).arg(i % 250) << "[endserver]";
    QElapsedTimer clock;
    clock.start();
    readLines(lines);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(game.loadedDataList.size(), 30);
    // The table makes room for newer servers: the last 100 remain.
    EXPECT_EQ(game.serverTable[1].address, QStringLiteral("10.0.1.49"));
    EXPECT_FALSE(game.serverTable[100].address.isEmpty());
}

TEST_F(SaveLoadTest, MissingFileGivesAnEmptySummaryAndEmptiedTables)
{
    game.serverTable[5].address = QStringLiteral("1.2.3.4");
    game.loadedDataList = {QStringLiteral("old")};
    game.gameClock.day = 9;
    // A missing file empties the server table and loaded data list but leaves the clock at day 9.
    const AgentSummary summary = readIntoGame(tvr(QStringLiteral("Nobody")));
    EXPECT_TRUE(summary.codename.isEmpty());
    EXPECT_EQ(summary.cash, 0);
    EXPECT_TRUE(game.serverTable[5].address.isEmpty());
    EXPECT_TRUE(game.loadedDataList.isEmpty());
    EXPECT_EQ(game.gameClock.day, 9);

    // A folder under a saved game's name reads the same way.
    QDir().mkpath(tvr(QStringLiteral("Folder")));
    EXPECT_TRUE(readIntoGame(tvr(QStringLiteral("Folder"))).codename.isEmpty());
}

TEST_F(SaveLoadTest, AFullCareerIsWrittenByteForByteAsEver)
{
    // The digests of the two files as the game has always written this career: a faster writer
    // must not change a single byte, or older copies of the game could not read the files back.
    fillFullCareer(game);
    // The sizes and digests below are fixed expected values for this career's two files.
    saveGame();
    const QByteArray tvrBytes = readRaw(QStringLiteral("saved/Nyx.tvr"));
    const QByteArray mskBytes = readRaw(QStringLiteral("saved/Nyx.msk"));
    const auto digest
        = [](const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(); };
    EXPECT_EQ(tvrBytes.size(), 21958);
    EXPECT_EQ(mskBytes.size(), 169575);
    EXPECT_EQ(digest(tvrBytes), QByteArray("c94bea60172d1d648e5bea86edb62d97583e3e414d43a05f1dee684ea4d37e91"));
    EXPECT_EQ(digest(mskBytes), QByteArray("2786fd720e95223aaba6050a253fcb4c048f697163e8b779279b53276ff64532"));

    // Read back and written again, the career gives the same bytes.
    game.reset();
    // The reloaded career is saved again to confirm the bytes do not change.
    loadGame(tvr());
    // What the load leaves to others: the control center fills the noted list, and the selected
    // file is never read back.
    game.dataList = game.loadedDataList;
    game.selectedFile = QStringLiteral("memo3.doc");
    saveGame();
    // The second save matches the first byte for byte in both files.
    EXPECT_EQ(readRaw(QStringLiteral("saved/Nyx.tvr")), tvrBytes);
    EXPECT_EQ(readRaw(QStringLiteral("saved/Nyx.msk")), mskBytes);
}

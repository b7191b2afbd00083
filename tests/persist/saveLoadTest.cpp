#include "persist/Bas_Mask_File.h"
#include "persist/Bas_Save_Load_1.h"
#include "persist/Bas_Saved_Folder.h"
#include "persist/Bas_Scrambled_Lines.h"
#include "scrambledFiles.h"
#include "support/fullCareer.h"
#include "support/gameFixture.h"
#include "world/Bas_Servers.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <limits>

using namespace Bas_Save_Load_1;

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
        game.AgentProfile.agent = agent;
        game.AgentProfile.email = QStringLiteral("nyx@tda.net");
        game.AgentProfile.location = QStringLiteral("Oslo");
        game.AgentProfile.score = 2000;
        game.AgentProfile.cpuspeed = 100;
        game.AgentProfile.owned = 0;
        for (int k : {2, 3, 4, 9, 10})
            game.OwnedTools.flag(k) = true;
        game.GameClock = {1, 12, 0, true};
    }

    QStringList savedLines(const QString& agent = QStringLiteral("Nyx")) const
    {
        return decodedLines(readRaw(QStringLiteral("saved/") + agent + QStringLiteral(".tvr")));
    }

    AgentSummary readLines(const QStringList& lines)
    {
        QByteArray bytes = scrambledBytes(lines);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        return Read_Saved_Game(&buffer);
    }

    QString tvr(const QString& agent = QStringLiteral("Nyx")) const
    {
        return path(QStringLiteral("saved/") + agent + QStringLiteral(".tvr"));
    }
};

QStringList emptyBoardLines()
{
    QStringList lines;
    for (int slot = 12; slot >= 1; --slot)
        lines << QStringLiteral("hackerserver:") << QStringLiteral("newsserver:");
    return lines;
}

// The board lists are filled through Add_Board_Entry, which another module provides.
bool boardsAvailable()
{
    Bas_Servers::Add_Board_Entry(QStringLiteral("probe"), 1);
    const bool filled = Game().NewsServerList[1] == QStringLiteral("probe");
    Bas_Servers::Clear_Boards();
    Game().NewsServerList[1].clear();
    return filled;
}

} // namespace

TEST_F(SaveLoadTest, NewCareerFileHoldsItsThirtySixLines)
{
    newCareer();
    Save_Game();

    QStringList expected{"agent:Nyx", "email:nyx@tda.net", "owned:0", "location:Oslo", "score:2000",
                         "cpuspeed:100", "gfile:", "gxfile:", "timeday:1", "timehour:12", "timeminute:0",
                         "tools:01110000111"};
    expected += emptyBoardLines();
    EXPECT_EQ(savedLines(), expected);
    EXPECT_EQ(expected.size(), 36);

    const QByteArray raw = readRaw(QStringLiteral("saved/Nyx.tvr"));
    EXPECT_TRUE(raw.endsWith("\r\n"));
    EXPECT_FALSE(raw.contains("agent:"));   // scrambled on disk
    EXPECT_EQ(readRaw(QStringLiteral("saved/Nyx.msk")), QByteArray("\r\n"));
}

TEST_F(SaveLoadTest, SaveThenLoadGivesBackEverySavedField)
{
    newCareer(QStringLiteral("Zed Ko"));
    game.AgentProfile.score = -150;
    game.AgentProfile.cpuspeed = 733;
    game.AgentProfile.owned = 5;   // replaced on load by the number of cracked servers read
    game.GameClock = {14, 3, 59, false};
    game.OwnedTools.ipLookup = true;
    game.OwnedTools.darkMarket = true;
    game.OwnedTools.basicLookup = false;
    game.gfile = QStringLiteral("selected.txt");
    game.gxfile = QStringLiteral("ripped.txt");
    game.DataList = {QStringLiteral("10.1.1.1"), QStringLiteral("mail.acme.com"), QStringLiteral("7.7.7.7")};
    game.ServerTable[1] = makeServer(QStringLiteral("10.1.1.1"), QStringLiteral("mail.acme.com"),
                                     QStringLiteral("otter"), 1200, 2, 45);
    game.ServerTable[3] = makeServer(QStringLiteral("7.7.7.7"), QStringLiteral("db.zeta.org"),
                                     QStringLiteral("lamp"), -3, 1, 90);
    Bas_Mask_File::Add_Cracked_Server(makeServer(QStringLiteral("1.1.1.1"), QStringLiteral("a.net"),
                                                 QStringLiteral("pw1"), 10));
    Bas_Mask_File::Add_Cracked_Server(makeServer(QStringLiteral("2.2.2.2"), QStringLiteral("b.net"),
                                                 QStringLiteral("pw2"), 20, 2));
    const ServerRecord slot1 = game.ServerTable[1];
    const ServerRecord slot3 = game.ServerTable[3];
    Save_Game();

    const QStringList lines = savedLines(QStringLiteral("Zed Ko"));
    ASSERT_GE(lines.size(), 16);
    EXPECT_EQ(lines.mid(11, 5), (QStringList{"tools:11010010110", "datalist:10.1.1.1", "datalist:mail.acme.com",
                                             "datalist:7.7.7.7", "hackerserver:"}));
    EXPECT_EQ(lines.mid(lines.size() - 20, 10),
              (QStringList{"[server]", "serverip:10.1.1.1", "serverhostname:mail.acme.com",
                           "serverpassword:otter", "servermoney:1200", "serverfile1:payroll.txt",
                           "serverfile2:memo.txt", "serverfilecount:2", "servertracetime:45", "[endserver]"}));
    EXPECT_EQ(lines.size(), 15 + 24 + 20);

    game.Reset();
    game.ServerTable[2] = makeServer(QStringLiteral("3.3.3.3"), QStringLiteral("old"), QStringLiteral("x"), 1);
    Load_Game(tvr(QStringLiteral("Zed Ko")));

    EXPECT_EQ(game.AgentProfile.agent, QStringLiteral("Zed Ko"));
    EXPECT_EQ(game.AgentProfile.email, QStringLiteral("nyx@tda.net"));
    EXPECT_EQ(game.AgentProfile.location, QStringLiteral("Oslo"));
    EXPECT_EQ(game.AgentProfile.score, -150);
    EXPECT_EQ(game.AgentProfile.cpuspeed, 733);
    EXPECT_EQ(game.AgentProfile.owned, 2);
    EXPECT_EQ(game.crackedcount, 2);
    EXPECT_EQ(game.CrackedList[2].ip, QStringLiteral("2.2.2.2"));
    EXPECT_EQ(game.CrackedList[2].file2, QStringLiteral("memo.txt"));
    EXPECT_EQ(game.GameClock.timeday, 14);
    EXPECT_EQ(game.GameClock.timehour, 3);
    EXPECT_EQ(game.GameClock.timeminute, 59);
    EXPECT_FALSE(game.GameClock.timepm);
    EXPECT_EQ(Tools_String(), QStringLiteral("11010010110"));
    EXPECT_EQ(game.gxfile, QStringLiteral("ripped.txt"));
    EXPECT_TRUE(game.gfile.isEmpty());   // saved but never read back
    EXPECT_EQ(game.LoadedDataList, (QStringList{"10.1.1.1", "mail.acme.com", "7.7.7.7"}));
    // Servers come back packed from slot 1, in their old order.
    EXPECT_EQ(game.ServerTable[1], slot1);
    EXPECT_EQ(game.ServerTable[2], slot3);
    EXPECT_TRUE(game.ServerTable[3].ip.isEmpty());
    // Opening the career's windows is the career service's: the load itself reaches none.
    EXPECT_TRUE(recorder.calls.isEmpty()) << recorder.calls.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SaveLoadTest, TheAgentSummaryAloneTakesEachFigureFromItsKeyAndTouchesNothingElse)
{
    newCareer();
    game.ServerTable[5] = makeServer(QStringLiteral("1.2.3.4"), QStringLiteral("kept.net"), QStringLiteral("pw"), 9);
    game.HackerServerList[12] = QStringLiteral("kept post");
    game.LoadedDataList = {QStringLiteral("kept")};
    game.gxfile = QStringLiteral("kept.txt");
    const QByteArray world = savedGameBytes();

    // Texts that hold other keys inside them change nothing but their own field.
    QByteArray bytes = scrambledBytes({"agent:Ann", "email:score:99@agent.net", "owned:3", "location:score:7",
                                       "score:1500", "cpuspeed:450", "timeday:2", "tools:11111111111",
                                       "hackerserver:new post", "datalist:9.9.9.9", "gxfile:other.txt", "[server]",
                                       "serverip:5.5.5.5", "[endserver]"});
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const AgentSummary summary = Read_Agent_Summary(&buffer);
    EXPECT_EQ(summary.agent, QStringLiteral("Ann"));
    EXPECT_EQ(summary.email, QStringLiteral("score:99@agent.net"));
    EXPECT_EQ(summary.location, QStringLiteral("score:7"));
    EXPECT_EQ(summary.score, 1500);
    EXPECT_EQ(summary.owned, 3);
    EXPECT_EQ(summary.cpuspeed, 450);

    EXPECT_EQ(savedGameBytes(), world);
    EXPECT_EQ(game.LoadedDataList, QStringList{QStringLiteral("kept")});
    EXPECT_EQ(game.AgentProfile.agent, QStringLiteral("Nyx"));
    EXPECT_TRUE(Read_Agent_Summary(tvr(QStringLiteral("Nobody"))).agent.isEmpty());
}

TEST_F(SaveLoadTest, DataListRestoresOnlyTheFirstThirty)
{
    QStringList lines{"agent:Nyx"};
    for (int i = 1; i <= 35; ++i)
        lines << QStringLiteral("datalist:10.0.0.%1").arg(i);
    readLines(lines);
    ASSERT_EQ(game.LoadedDataList.size(), 30);
    EXPECT_EQ(game.LoadedDataList.first(), QStringLiteral("10.0.0.1"));
    EXPECT_EQ(game.LoadedDataList.last(), QStringLiteral("10.0.0.30"));

    // A later read starts from an empty list again.
    readLines({"datalist:9.9.9.9"});
    EXPECT_EQ(game.LoadedDataList, QStringList{"9.9.9.9"});
}

TEST_F(SaveLoadTest, BoardSlotsAreWrittenFromSlotTwelveDownAndComeBackInPlace)
{
    newCareer();
    game.HackerServerList[10] = QStringLiteral("post ten");
    game.HackerServerList[11] = QStringLiteral("  post eleven ");
    game.HackerServerList[12] = QStringLiteral("post twelve%second line");
    game.NewsServerList[1] = QStringLiteral("news one");
    game.NewsServerList[2] = QStringLiteral("news two");
    Save_Game();

    const QStringList boards = savedLines().mid(12, 24);
    EXPECT_EQ(boards.mid(0, 6), (QStringList{"hackerserver:post twelve%second line", "newsserver:",
                                             "hackerserver:post eleven", "newsserver:",
                                             "hackerserver:post ten", "newsserver:"}));
    EXPECT_EQ(boards.mid(20, 4), (QStringList{"hackerserver:", "newsserver:news two",
                                              "hackerserver:", "newsserver:news one"}));

    if (!boardsAvailable())
        GTEST_SKIP() << "board lists not filled by Add_Board_Entry yet";
    game.HackerServerList = {};
    game.NewsServerList = {};
    Read_Saved_Game(tvr());
    EXPECT_EQ(game.HackerServerList[10], QStringLiteral("post ten"));
    EXPECT_EQ(game.HackerServerList[11], QStringLiteral("post eleven"));
    EXPECT_EQ(game.HackerServerList[12], QStringLiteral("post twelve%second line"));
    EXPECT_TRUE(game.HackerServerList[9].isEmpty());
    EXPECT_EQ(game.NewsServerList[1], QStringLiteral("news one"));
    EXPECT_EQ(game.NewsServerList[2], QStringLiteral("news two"));
    EXPECT_TRUE(game.NewsServerList[3].isEmpty());
}

TEST_F(SaveLoadTest, ToolsStringFlagsAndAfternoon)
{
    newCareer();
    EXPECT_EQ(Tools_String(), QStringLiteral("01110000111"));

    struct Case {
        const char* text;
        const char* flags;   // the ten tools and the afternoon flag as read back
    };
    const Case cases[] = {
        {"0111", "01110000000"},
        {"  11111111111  ", "11111111111"},
        {"", "00000000000"},
        {"1x1-1 1111111", "10101011111"},
        {"111111111110111", "11111111111"},
        {"22222222222", "00000000000"},
        {"\t1111", "01111000000"},   // only spaces are trimmed
    };
    for (const Case& c : cases) {
        Parse_Tools_String(QString::fromLatin1(c.text));
        EXPECT_EQ(Tools_String(), QString::fromLatin1(c.flags)) << c.text;
    }
}

TEST_F(SaveLoadTest, InterruptedSaveLeavesThePreviousFileLoadable)
{
    newCareer();
    Save_Game();
    const QByteArray good = readRaw(QStringLiteral("saved/Nyx.tvr"));

    game.AgentProfile.score = 99999;
    QSaveFile file(tvr());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    writeSavedGame(file);
    file.cancelWriting();   // as if the game stopped before the save completed
    EXPECT_FALSE(file.commit());

    EXPECT_EQ(readRaw(QStringLiteral("saved/Nyx.tvr")), good);
    EXPECT_EQ(Read_Saved_Game(tvr()).score, 2000);
}

TEST_F(SaveLoadTest, SaveWithoutAUsableFolderWritesNothingAndGoesOn)
{
    newCareer();
    QDir(path(QStringLiteral("saved"))).removeRecursively();
    writeRaw(QStringLiteral("saved"), "not a folder");
    EXPECT_FALSE(Save_Game());
    EXPECT_EQ(readRaw(QStringLiteral("saved")), QByteArray("not a folder"));
    EXPECT_TRUE(recorder.calls.isEmpty());

    // A codename that cannot name a file in the saved folder is not used as a path, and the save
    // says it failed.
    QFile::remove(path(QStringLiteral("saved")));
    QDir().mkpath(path(QStringLiteral("saved")));
    const QString unusable[] = {QStringLiteral("../escape"), QStringLiteral("..\\escape"),
                                QStringLiteral("nul") + QChar(0) + QStringLiteral("x"), QString(245, QLatin1Char('n')),
                                QString(123, QChar(0xE9))};
    for (const QString& agent : unusable) {
        game.AgentProfile.agent = agent;
        EXPECT_FALSE(Save_Game()) << agent.size();
    }
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("escape.tvr"))));
    EXPECT_TRUE(QDir(path(QStringLiteral("saved"))).isEmpty());
    // The longest codename the file system takes still saves.
    game.AgentProfile.agent = QString(244, QLatin1Char('n'));
    EXPECT_TRUE(Save_Game());

    // Recreate_Save_Folder makes the folder and saves into it.
    QDir(path(QStringLiteral("saved"))).removeRecursively();
    game.AgentProfile.agent = QStringLiteral("Nyx");
    EXPECT_TRUE(Recreate_Save_Folder());
    EXPECT_EQ(savedLines().value(0), QStringLiteral("agent:Nyx"));
    EXPECT_EQ(readRaw(QStringLiteral("saved/Nyx.msk")), QByteArray("\r\n"));
}

TEST_F(SaveLoadTest, AFullDiskKeepsThePreviousPairAndTheSaveSaysSo)
{
    fillFullCareer(game);
    ASSERT_TRUE(Save_Game());
    const QByteArray tvrBytes = readRaw(QStringLiteral("saved/Nyx.tvr"));
    const QByteArray mskBytes = readRaw(QStringLiteral("saved/Nyx.msk"));
    game.AgentProfile.score = 1;
    game.CrackedList[1].password = QStringLiteral("changed");
    const qint64 tvrSize = savedGameBytes().size();
    const qint64 mskSize = Bas_Mask_File::maskFileBytes().size();

    // The disk fills before the saved game, inside it, right after it, inside the mask file, one
    // byte before its end.
    const qint64 rooms[] = {0, 100, tvrSize, tvrSize + 4096, tvrSize + mskSize - 1};
    for (qint64 room : rooms) {
        FileCommit::setDiskRoom(room);
        EXPECT_FALSE(Save_Game()) << room;
        FileCommit::setDiskRoom(-1);
        EXPECT_EQ(readRaw(QStringLiteral("saved/Nyx.tvr")), tvrBytes) << room;
        EXPECT_EQ(readRaw(QStringLiteral("saved/Nyx.msk")), mskBytes) << room;
        EXPECT_EQ(QDir(path(QStringLiteral("saved"))).entryList(QDir::Files).size(), 2) << room;
    }
    ASSERT_TRUE(Save_Game());
    EXPECT_EQ(Read_Saved_Game(tvr()).score, 1);
}

TEST_F(SaveLoadTest, LeftoversOfCutSavesAreRemovedAndNeverListed)
{
    // Only the writer's own temporary files go, by their mark; a name of the earlier version's
    // temporary files that no journal names is the player's.
    const char* names[] = {"Nyx.tvr", "Nyx.msk", ".zerolith-msk-aB3dE9", ".zerolith-tvr-Qw12er", ".zerolith-tvs-000000",
                           "Ann.tvr", "notes.txt.abcdef", "Nyx.tvr.longer7", "Nyx.tvr.Qw12er"};
    for (const char* name : names)
        writeRaw(QStringLiteral("saved/") + QLatin1String(name), "x");
    EXPECT_EQ(Bas_Saved_Folder::listSavedGames(), (QStringList{"Ann.tvr", "Nyx.tvr"}));
    EXPECT_EQ(QDir(path(QStringLiteral("saved"))).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"Ann.tvr", "Nyx.msk", "Nyx.tvr", "Nyx.tvr.Qw12er", "Nyx.tvr.longer7", "notes.txt.abcdef"}));
}

TEST_F(SaveLoadTest, AFileFarLargerThanAnyCareerIsNotRead)
{
    // A stray file of a size no career reaches is refused before a byte of it is read; one at the
    // limit is still read.
    const QByteArray head = scrambledBytes({QStringLiteral("agent:Big"), QStringLiteral("score:5")});
    struct Case { qint64 size; QString agent; };
    for (const Case& c : {Case{Bas_Scrambled_Lines::MaxFileBytes, QStringLiteral("Big")},
                          Case{Bas_Scrambled_Lines::MaxFileBytes + 1, QString()}}) {
        writeRaw(QStringLiteral("saved/Big.tvr"), head);
        QFile file(tvr(QStringLiteral("Big")));
        ASSERT_TRUE(file.resize(c.size));   // the rest reads as one long line of NULs
        EXPECT_EQ(Read_Saved_Game(file.fileName()).agent, c.agent) << c.size;
    }
}

TEST_F(SaveLoadTest, UnwritableFolderKeepsTheLastGoodFile)
{
    newCareer();
    Save_Game();
    const QByteArray good = readRaw(QStringLiteral("saved/Nyx.tvr"));
    QFile folder(path(QStringLiteral("saved")));
    const auto permissions = folder.permissions();
    folder.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile probe(path(QStringLiteral("saved/probe")));
    if (probe.open(QIODevice::WriteOnly)) {
        probe.close();
        probe.remove();
        folder.setPermissions(permissions);
        GTEST_SKIP() << "folder permissions do not bind this user";
    }
    game.AgentProfile.score = 1;
    Save_Game();
    folder.setPermissions(permissions);
    EXPECT_EQ(readRaw(QStringLiteral("saved/Nyx.tvr")), good);
    EXPECT_TRUE(recorder.calls.isEmpty());
}

TEST_F(SaveLoadTest, NumbersConvertAsTheReaderSays)
{
    // Number: the number at the start, halves to even, nothing convertible gives 0.
    struct NumberCase {
        const char* value;
        qint32 score;
    };
    const NumberCase numbers[] = {
        {"2500", 2500}, {"-40", -40}, {"12.5", 12}, {"13.5", 14}, {" 77 dollars", 77}, {"abc", 0},
        {"", 0}, {"99999999999999", std::numeric_limits<qint32>::max()},
        {"-99999999999999", std::numeric_limits<qint32>::min()}, {"1e999", 0}, {"nan", 0},
    };
    for (const NumberCase& c : numbers) {
        game.GameClock.timeday = 7;
        const AgentSummary summary = readLines({QStringLiteral("score:") + QLatin1String(c.value),
                                                QStringLiteral("timeday:") + QLatin1String(c.value)});
        EXPECT_EQ(summary.score, c.score) << c.value;
        EXPECT_EQ(game.GameClock.timeday, c.score) << c.value;
    }

    // Integer: the value as a whole, or the field keeps what it had (0 in a fresh block).
    struct IntegerCase {
        const char* value;
        qint32 money;
    };
    const IntegerCase integers[] = {
        {"1200", 1200}, {" 45 ", 45}, {"-3", -3}, {"2.5", 2}, {"12x", 0}, {"abc", 0}, {"", 0},
        {"1e12", 0}, {"inf", 0}, {"nan", 0}, {"2147483647", 2147483647}, {"2147483648", 0},
    };
    for (const IntegerCase& c : integers) {
        readLines({"[server]", "serverip:5.5.5.5", QStringLiteral("servermoney:") + QLatin1String(c.value),
                   QStringLiteral("servertracetime:") + QLatin1String(c.value), "[endserver]"});
        EXPECT_EQ(game.ServerTable[1].money, c.money) << c.value;
        EXPECT_EQ(game.ServerTable[1].tracetime, c.money) << c.value;
    }
    // A value that does not convert keeps the one an earlier line gave.
    readLines({"[server]", "serverip:5.5.5.5", "serverfilecount:2", "serverfilecount:two", "[endserver]"});
    EXPECT_EQ(game.ServerTable[1].filecount, 2);
}

TEST_F(SaveLoadTest, DamagedFilesReadWhatTheyCanAndNeverStop)
{
    // Unknown lines, blocks without their end, field lines outside a block, mixed line ends.
    QByteArray bytes = scrambledBytes({"hello", "score:300", "[server]", "serverip:1.1.1.1",
                                       "[endserver]", "[server]", "serverip:2.2.2.2", "[server]",
                                       "serverip:3.3.3.3", "serverhostname:three", "[endserver]",
                                       "serverip:4.4.4.4", "[endserver]", "[server]", "serverip:5.5.5.5"});
    bytes.replace("\r\n", "\n");
    bytes += TextFile::toBytes(Bas_Encode_Decode::Encode_Line(QStringLiteral("\r"))) + "\r";
    bytes += TextFile::toBytes(Bas_Encode_Decode::Encode_Line(QStringLiteral("email:e@x")));  // no ending
    writeRaw(QStringLiteral("saved/Bad.tvr"), bytes);
    const AgentSummary summary = Read_Saved_Game(tvr(QStringLiteral("Bad")));
    EXPECT_EQ(summary.score, 300);
    EXPECT_EQ(summary.email, QStringLiteral("e@x"));
    EXPECT_EQ(game.ServerTable[1].ip, QStringLiteral("1.1.1.1"));
    EXPECT_EQ(game.ServerTable[2].ip, QStringLiteral("3.3.3.3"));
    EXPECT_EQ(game.ServerTable[3].ip, QStringLiteral("4.4.4.4"));
    EXPECT_EQ(game.ServerTable[3].hostname, QStringLiteral("three"));   // the record was not emptied
    EXPECT_TRUE(game.ServerTable[4].ip.isEmpty());                       // its block never ended

    // A file cut short in the middle of a line.
    QByteArray whole = scrambledBytes({"agent:Nyx", "score:4321"});
    writeRaw(QStringLiteral("saved/Cut.tvr"), whole.left(whole.size() - 4));
    EXPECT_EQ(Read_Saved_Game(tvr(QStringLiteral("Cut"))).score, 43);

    // Bytes that decode to nothing the reader knows, spaces around raw lines.
    QByteArray noise;
    for (int round = 0; round < 64; ++round)
        for (int b = 0; b < 256; ++b)
            noise.append(static_cast<char>((b * 37 + round) & 0xFF));
    noise += "\r\n  " + TextFile::toBytes(Bas_Encode_Decode::Encode_Line(QStringLiteral("owned:8"))) + "  \r\n";
    writeRaw(QStringLiteral("saved/Noise.tvr"), noise);
    const AgentSummary noisy = Read_Saved_Game(tvr(QStringLiteral("Noise")));
    EXPECT_EQ(noisy.owned, 8);
    EXPECT_EQ(noisy.agent, QString());

    // A line longer than any the game writes is cut at the reader's limit; the next line still reads.
    const qsizetype longSize = Bas_Scrambled_Lines::MaxLineBytes * 3;
    QByteArray huge = TextFile::toBytes(Bas_Encode_Decode::Encode_Line(QStringLiteral("agent:")))
                      + QByteArray(longSize, 'z' + Bas_Encode_Decode::ScrambleOffset) + "\r\n"
                      + scrambledBytes({"cpuspeed:450"});
    writeRaw(QStringLiteral("saved/Long.tvr"), huge);
    const AgentSummary longOne = Read_Saved_Game(tvr(QStringLiteral("Long")));
    EXPECT_EQ(longOne.agent.size(), Bas_Scrambled_Lines::MaxLineBytes - 6);
    EXPECT_EQ(longOne.cpuspeed, 450);
}

TEST_F(SaveLoadTest, ManyLinesStayWithinTheTables)
{
    QStringList lines;
    for (int i = 0; i < 10000; ++i)
        lines << QStringLiteral("datalist:host%1.net").arg(i);
    for (int i = 0; i < 300; ++i)
        lines << "[server]" << QStringLiteral("serverip:10.0.%1.%2").arg(i / 250).arg(i % 250) << "[endserver]";
    QElapsedTimer clock;
    clock.start();
    readLines(lines);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(game.LoadedDataList.size(), 30);
    // The table makes room for newer servers: the last 100 remain.
    EXPECT_EQ(game.ServerTable[1].ip, QStringLiteral("10.0.1.49"));
    EXPECT_FALSE(game.ServerTable[100].ip.isEmpty());
}

TEST_F(SaveLoadTest, MissingFileGivesAnEmptySummaryAndEmptiedTables)
{
    game.ServerTable[5].ip = QStringLiteral("1.2.3.4");
    game.LoadedDataList = {QStringLiteral("old")};
    game.GameClock.timeday = 9;
    const AgentSummary summary = Read_Saved_Game(tvr(QStringLiteral("Nobody")));
    EXPECT_TRUE(summary.agent.isEmpty());
    EXPECT_EQ(summary.score, 0);
    EXPECT_TRUE(game.ServerTable[5].ip.isEmpty());
    EXPECT_TRUE(game.LoadedDataList.isEmpty());
    EXPECT_EQ(game.GameClock.timeday, 9);

    // A folder under a saved game's name reads the same way.
    QDir().mkpath(tvr(QStringLiteral("Folder")));
    EXPECT_TRUE(Read_Saved_Game(tvr(QStringLiteral("Folder"))).agent.isEmpty());
}

TEST_F(SaveLoadTest, AFullCareerIsWrittenByteForByteAsEver)
{
    // The digests of the two files as the game has always written this career: a faster writer
    // must not change a single byte, or older copies of the game could not read the files back.
    fillFullCareer(game);
    Save_Game();
    const QByteArray tvrBytes = readRaw(QStringLiteral("saved/Nyx.tvr"));
    const QByteArray mskBytes = readRaw(QStringLiteral("saved/Nyx.msk"));
    const auto digest = [](const QByteArray& bytes) {
        return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    };
    EXPECT_EQ(tvrBytes.size(), 21958);
    EXPECT_EQ(mskBytes.size(), 169575);
    EXPECT_EQ(digest(tvrBytes), QByteArray("c94bea60172d1d648e5bea86edb62d97583e3e414d43a05f1dee684ea4d37e91"));
    EXPECT_EQ(digest(mskBytes), QByteArray("2786fd720e95223aaba6050a253fcb4c048f697163e8b779279b53276ff64532"));

    // Read back and written again, the career gives the same bytes.
    game.Reset();
    Load_Game(tvr());
    // What the load leaves to others: the control center fills the noted list, and the selected
    // file is never read back.
    game.DataList = game.LoadedDataList;
    game.gfile = QStringLiteral("memo3.doc");
    Save_Game();
    EXPECT_EQ(readRaw(QStringLiteral("saved/Nyx.tvr")), tvrBytes);
    EXPECT_EQ(readRaw(QStringLiteral("saved/Nyx.msk")), mskBytes);
}

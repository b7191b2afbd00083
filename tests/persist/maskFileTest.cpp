#include "persist/Bas_Mask_File.h"
#include "persist/Bas_Save_Load_1.h"
#include "scrambledFiles.h"
#include "support/gameFixture.h"

#include <QDir>
#include <limits>

using namespace Bas_Mask_File;

namespace {

class MaskFileTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        QDir().mkpath(path(QStringLiteral("saved")));
        game.AgentProfile.agent = QStringLiteral("Nyx");
        game.AgentProfile.score = 2000;
        game.AgentProfile.cpuspeed = 100;
    }

    QStringList maskLines() const { return decodedLines(readRaw(QStringLiteral("saved/Nyx.msk"))); }
    void writeMask(const QStringList& lines) const
    {
        writeRaw(QStringLiteral("saved/Nyx.msk"), scrambledBytes(lines));
    }
};

const ServerRecord Alpha = makeServer(QStringLiteral("10.0.0.1"), QStringLiteral("alpha.net"), QStringLiteral("apple"), 500, 1, 40);
const ServerRecord Beta = makeServer(QStringLiteral("10.0.0.2"), QStringLiteral("beta.org"), QStringLiteral("bread"), 900, 2, 75);

QStringList block(const ServerRecord& s)
{
    return {"[cracked]", "crackedip:" + s.ip, "crackedhostname:" + s.hostname, "crackedpassword:" + s.password,
            "crackedmoney:" + QString::number(s.money), "crackedfile1:" + s.file1, "crackedfile2:" + s.file2,
            "crackedfilecount:" + QString::number(s.filecount), "crackedtracetime:" + QString::number(s.tracetime),
            "[endcracked]"};
}

const QString Rule(37, QLatin1Char('-'));

} // namespace

TEST_F(MaskFileTest, AgentWithoutCrackedServers)
{
    Write_Mask_File();
    EXPECT_EQ(readRaw(QStringLiteral("saved/Nyx.msk")), QByteArray("\r\n"));
    EXPECT_EQ(Build_Mask_View(), "Agent: Nyx\r\nCash: $2000\r\nOwned: 0\r\n\r\nCPU: 100\r\nMemory: 512 MB\r\n" + Rule
                                     + "\r\n0 Cracked Servers\r\n" + Rule);
}

TEST_F(MaskFileTest, BlocksAreWrittenInOrderAndReadBack)
{
    Add_Cracked_Server(Alpha);
    Add_Cracked_Server(makeServer(QStringLiteral("  "), QStringLiteral("gone"), QStringLiteral("x"), 1));
    Add_Cracked_Server(Beta);
    EXPECT_EQ(game.crackedcount, 3);
    EXPECT_EQ(game.AgentProfile.owned, 3);
    Write_Mask_File();

    QStringList expected = block(Alpha) + block(Beta);
    expected << QString();   // the line break after the whole text
    EXPECT_EQ(maskLines(), expected);

    game.crackedcount = 17;
    game.AgentProfile.owned = 40;
    Read_Mask_File();
    EXPECT_EQ(game.crackedcount, 2);
    EXPECT_EQ(game.AgentProfile.owned, 2);
    EXPECT_EQ(game.CrackedList[1], Alpha);
    EXPECT_EQ(game.CrackedList[2], Beta);
    EXPECT_EQ(game.CrackedList[3], ServerRecord{});
}

TEST_F(MaskFileTest, ServerAddedTwiceIsSavedOnceButListedTwiceUntilTheNextLoad)
{
    Add_Cracked_Server(Alpha);
    Add_Cracked_Server(Beta);
    Add_Cracked_Server(Alpha);
    Bas_Save_Load_1::Save_Game();
    EXPECT_EQ(maskLines(), block(Alpha) + block(Beta) + QStringList{QString()});

    EXPECT_EQ(Build_Mask_View(),
              "Agent: Nyx\r\nCash: $2000\r\nOwned: 3\r\n\r\nCPU: 100\r\nMemory: 512 MB\r\n" + Rule
                  + "\r\nCracked Servers\r\n" + Rule + "\r\n"
                  + "Host: alpha.net\r\nIP Address: \r\nPassword: apple\r\nFiles: 1\r\n" + Rule + "\r\n"
                  + "Host: beta.org\r\nIP Address: 10.0.0.2\r\nPassword: bread\r\nFiles: 2\r\n" + Rule + "\r\n"
                  + "Host: alpha.net\r\nIP Address: 10.0.0.1\r\nPassword: apple\r\nFiles: 1\r\n" + Rule + "\r\n");
}

TEST_F(MaskFileTest, AdditionsBeyondEightHundredCountButStoreNothing)
{
    for (int i = 1; i <= 801; ++i)
        Add_Cracked_Server(makeServer(QStringLiteral("10.%1.%2.1").arg(i / 256).arg(i % 256), QStringLiteral("h"),
                                      QStringLiteral("p"), i));
    EXPECT_EQ(game.crackedcount, 801);
    EXPECT_EQ(game.AgentProfile.owned, 801);
    EXPECT_EQ(game.CrackedList[800].money, 800);

    // The file holds the 800 stored servers.
    Write_Mask_File();
    EXPECT_EQ(maskLines().size(), 800 * 10 + 1);
    EXPECT_EQ(game.crackedcount, 800);
    Read_Mask_File();
    EXPECT_EQ(game.crackedcount, 800);
}

TEST_F(MaskFileTest, LookupReadsTheFileAsLastSaved)
{
    Add_Cracked_Server(Alpha);
    Write_Mask_File();
    Add_Cracked_Server(Beta);   // not saved yet

    EXPECT_EQ(Find_Cracked_Server(QStringLiteral("  10.0.0.1 ")), Alpha);
    EXPECT_EQ(Find_Cracked_Server(QStringLiteral("10.0.0.2")), ServerRecord{});
    EXPECT_EQ(Find_Cracked_Server(QStringLiteral("alpha.net")), ServerRecord{});   // host names never match

    Write_Mask_File();
    EXPECT_EQ(Find_Cracked_Server(QStringLiteral("10.0.0.2")), Beta);
    game.CrackedList[2] = {};
    EXPECT_EQ(Find_Cracked_Server(QStringLiteral("10.0.0.2")), Beta);
    EXPECT_TRUE(recorder.calls.isEmpty());
}

TEST_F(MaskFileTest, LookupTakesTheFirstMatchingBlockAndStopsAtItsEnd)
{
    QStringList lines{"[cracked]", "crackedip:9.9.9.9", "crackedpassword:nine", "[endcracked]",
                      "[cracked]", "crackedip:HOST.Upper", "crackedpassword:first", "crackedmoney:12x",
                      "crackedtracetime:33s", "[endcracked]", "crackedpassword:after",
                      "[cracked]", "crackedip:host.upper", "crackedpassword:second", "[endcracked]"};
    writeMask(lines);
    const ServerRecord found = Find_Cracked_Server(QStringLiteral("host.UPPER"));
    EXPECT_EQ(found.ip, QStringLiteral("HOST.Upper"));
    EXPECT_EQ(found.password, QStringLiteral("first"));
    EXPECT_EQ(found.money, 0);       // not a number as a whole
    EXPECT_EQ(found.tracetime, 0);   // the lookup converts the trace time as a whole

    Read_Mask_File();
    EXPECT_EQ(game.crackedcount, 3);
    EXPECT_EQ(game.CrackedList[2].tracetime, 33);   // the load takes the number at its start
}

TEST_F(MaskFileTest, MissingMaskFile)
{
    EXPECT_EQ(Find_Cracked_Server(QStringLiteral("10.0.0.1")), ServerRecord{});
    EXPECT_EQ(recorder.calls,
              QStringList{"Show_Message(Error|Unable to load mask file, this may or may not effect gameplay.|0)"});

    Add_Cracked_Server(Alpha);
    Read_Mask_File();
    EXPECT_EQ(game.crackedcount, 0);
    EXPECT_EQ(game.AgentProfile.owned, 0);
    EXPECT_EQ(game.CrackedList[1], ServerRecord{});

    // A file without blocks: owned follows the empty list too, and the next transfer makes both 1.
    Add_Cracked_Server(Alpha);
    writeMask({"garbage"});
    Read_Mask_File();
    EXPECT_EQ(game.AgentProfile.owned, 0);
    Add_Cracked_Server(Beta);
    EXPECT_EQ(game.crackedcount, 1);
    EXPECT_EQ(game.AgentProfile.owned, 1);
}

TEST_F(MaskFileTest, DamagedMaskFilesNeverBreakTheList)
{
    // Field lines outside a block, a block without its end, unknown lines, a count read from the file.
    writeMask({"garbage", "crackedip:1.1.1.1", "[endcracked]", "[cracked]", "crackedip:2.2.2.2",
               "crackedcount:10", "[cracked]", "crackedip:3.3.3.3", "crackedmoney:77", "[endcracked]",
               "[cracked]", "crackedip:4.4.4.4"});
    Read_Mask_File();
    EXPECT_EQ(game.crackedcount, 11);
    EXPECT_EQ(game.CrackedList[1].ip, QStringLiteral("1.1.1.1"));
    EXPECT_EQ(game.CrackedList[2], ServerRecord{});
    EXPECT_EQ(game.CrackedList[11].ip, QStringLiteral("3.3.3.3"));
    EXPECT_EQ(game.CrackedList[11].money, 77);

    // Counts that point outside the list or sit at the largest integer: counted, nothing stored.
    const struct {
        const char* count;
        qint32 after;
    } counts[] = {{"-5", -4}, {"2147483647", std::numeric_limits<qint32>::max()}, {"799.5", 801}};
    for (const auto& c : counts) {
        writeMask({QStringLiteral("crackedcount:") + QLatin1String(c.count), "[cracked]", "crackedip:5.5.5.5",
                   "[endcracked]"});
        Read_Mask_File();
        EXPECT_EQ(game.crackedcount, c.after) << c.count;
        EXPECT_EQ(game.AgentProfile.owned, c.after) << c.count;
        EXPECT_TRUE(Build_Mask_Text().isEmpty()) << c.count;
        EXPECT_TRUE(Build_Mask_View().contains(QStringLiteral("Cracked Servers"))) << c.count;
    }

    // Noise and thousands of blocks.
    QByteArray noise;
    for (int b = 0; b < 256 * 40; ++b)
        noise.append(static_cast<char>((b * 101) & 0xFF));
    QStringList many;
    for (int i = 0; i < 2000; ++i)
        many << block(Alpha);
    writeRaw(QStringLiteral("saved/Nyx.msk"), noise + "\r\n" + scrambledBytes(many));
    Read_Mask_File();
    EXPECT_EQ(game.crackedcount, 2000);
    EXPECT_EQ(game.CrackedList[800], Alpha);
    EXPECT_EQ(Find_Cracked_Server(QStringLiteral("10.0.0.1")), Alpha);
}

/*
 * Checks how cracked servers move between memory and the mask file. addCrackedServer fills the
 * 1-based crackedList and raises crackedCount and ownedServers. writeMaskFile or saveGame writes
 * the stored records as scrambled ten-line "[cracked]" blocks to saved/Nyx.msk. readMaskFile
 * rebuilds the list and both counts from those blocks, while findCrackedServer reads the file as
 * last saved rather than the list. Each test first writes or hand-crafts the file, then reads or
 * looks up, and compares decoded lines against block() or the text from maskViewText().
 */
#include "persist/MaskFile.h"
#include "persist/SavedGame.h"
#include "scrambledFiles.h"
#include "support/gameFixture.h"

#include <QDir>
#include <limits>

using namespace MaskFile;

namespace {

class MaskFileTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // Writes land in this folder, and the codename Nyx makes the file name saved/Nyx.msk,
        // which both helpers below hard-code.
        QDir().mkpath(path(QStringLiteral("saved")));
        game.agentProfile.codename = QStringLiteral("Nyx");
        game.agentProfile.cash = 2000;
        game.agentProfile.processorSpeed = 100;
    }

    // Decodes the raw file into plain lines; because the writer ends the text with a line break, a
    // correct file decodes with one empty string at the end.
    QStringList maskLines() const { return decodedLines(readRaw(QStringLiteral("saved/Nyx.msk"))); }
    // Scrambles hand-made lines the same way the game does, so a test can feed damaged or unusual
    // files to the reader and to the lookup.
    void writeMask(const QStringList& lines) const { writeRaw(QStringLiteral("saved/Nyx.msk"), scrambledBytes(lines)); }
};

// Two fixed records reused across tests; in the mask view Alpha shows "Files: 1" and Beta "Files:
// 2".
const ServerRecord Alpha
    = makeServer(QStringLiteral("10.0.0.1"), QStringLiteral("alpha.net"), QStringLiteral("apple"), 500, 1, 40);
const ServerRecord Beta
    = makeServer(QStringLiteral("10.0.0.2"), QStringLiteral("beta.org"), QStringLiteral("bread"), 900, 2, 75);

// Lists a record's ten lines in the order the writer emits them; the 800 * 10 + 1 line count later
// relies on exactly ten lines per block.
QStringList block(const ServerRecord& s)
{
    return {"[cracked]",
            "crackedip:" + s.address,
            "crackedhostname:" + s.hostName,
            "crackedpassword:" + s.password,
            "crackedmoney:" + QString::number(s.balance),
            "crackedfile1:" + s.firstFile,
            "crackedfile2:" + s.secondFile,
            "crackedfilecount:" + QString::number(s.fileCount),
            "crackedtracetime:" + QString::number(s.traceSeconds),
            "[endcracked]"};
}

// The 37-dash separator that maskViewText puts between its sections.
const QString Rule(37, QLatin1Char('-'));

} // namespace

TEST_F(MaskFileTest, AgentWithoutCrackedServers)
{
    // With no cracked servers, the file holds only the closing line break, and the view prints "0
    // Cracked Servers" with no entries.
    writeMaskFile();
    EXPECT_EQ(readRaw(QStringLiteral("saved/Nyx.msk")), QByteArray("\r\n"));
    EXPECT_EQ(maskViewText(), "Agent: Nyx\r\nCash: $2000\r\nOwned: 0\r\n\r\nCPU: 100\r\nMemory: 512 MB\r\n" + Rule
                                  + "\r\n0 Cracked Servers\r\n" + Rule);
}

TEST_F(MaskFileTest, BlocksAreWrittenInOrderAndReadBack)
{
    addCrackedServer(Alpha);
    // An address made only of spaces is counted (crackedCount reaches 3) but gets no block in the
    // file, which holds only Alpha and Beta.
    addCrackedServer(makeServer(QStringLiteral("  "), QStringLiteral("gone"), QStringLiteral("x"), 1));
    addCrackedServer(Beta);
    EXPECT_EQ(game.crackedCount, 3);
    EXPECT_EQ(game.agentProfile.ownedServers, 3);
    writeMaskFile();

    QStringList expected = block(Alpha) + block(Beta);
    expected << QString(); // the line break after the whole text
    EXPECT_EQ(maskLines(), expected);

    // Wrong counts are planted so the load must replace them with the number of blocks read, 2,
    // rather than keep them.
    game.crackedCount = 17;
    game.agentProfile.ownedServers = 40;
    readMaskFile();
    EXPECT_EQ(game.crackedCount, 2);
    EXPECT_EQ(game.agentProfile.ownedServers, 2);
    // After the load Beta moves up to slot 2, and slot 3, which held Beta before, is left empty.
    EXPECT_EQ(game.crackedList[1], Alpha);
    EXPECT_EQ(game.crackedList[2], Beta);
    EXPECT_EQ(game.crackedList[3], ServerRecord{});
}

TEST_F(MaskFileTest, ServerAddedTwiceIsSavedOnceButListedTwiceUntilTheNextLoad)
{
    addCrackedServer(Alpha);
    addCrackedServer(Beta);
    // Alpha is added a second time: the file gets one Alpha block, but the list keeps three
    // entries until readMaskFile rebuilds it.
    addCrackedServer(Alpha);
    SavedGame::saveGame();
    EXPECT_EQ(maskLines(), block(Alpha) + block(Beta) + QStringList{QString()});

    EXPECT_EQ(maskViewText(),
              "Agent: Nyx\r\nCash: $2000\r\nOwned: 3\r\n\r\nCPU: 100\r\nMemory: 512 MB\r\n" + Rule
                  + "\r\nCracked Servers\r\n" + Rule + "\r\n"
                  + "Host: alpha.net\r\nIP Address: \r\nPassword: apple\r\nFiles: 1\r\n" + Rule + "\r\n"
                  + "Host: beta.org\r\nIP Address: 10.0.0.2\r\nPassword: bread\r\nFiles: 2\r\n" + Rule + "\r\n"
                  + "Host: alpha.net\r\nIP Address: 10.0.0.1\r\nPassword: apple\r\nFiles: 1\r\n" + Rule + "\r\n");
}

TEST_F(MaskFileTest, AdditionsBeyondEightHundredCountButStoreNothing)
{
    // Each address is distinct, since i / 256 and i % 256 vary, and each balance equals i, so slot
    // contents can be checked by balance.
    for (int i = 1; i <= 801; ++i)
        addCrackedServer(makeServer(QStringLiteral("10.%1.%2.1").arg(i / 256).arg(i % 256), QStringLiteral("h"),
                                    QStringLiteral("p"), i));
    EXPECT_EQ(game.crackedCount, 801);
    EXPECT_EQ(game.agentProfile.ownedServers, 801);
    // Slot 800 holds the 800th server; the 801st raises both counts but takes no slot.
    EXPECT_EQ(game.crackedList[800].balance, 800);

    // The file holds the 800 stored servers.
    writeMaskFile();
    EXPECT_EQ(maskLines().size(), 800 * 10 + 1);
    // Writing brings crackedCount back to the 800 records that were actually written.
    EXPECT_EQ(game.crackedCount, 800);
    readMaskFile();
    EXPECT_EQ(game.crackedCount, 800);
}

TEST_F(MaskFileTest, LookupReadsTheFileAsLastSaved)
{
    addCrackedServer(Alpha);
    writeMaskFile();
    // Beta exists only in memory, so the lookup below cannot see it.
    addCrackedServer(Beta); // not saved yet

    // The lookup trims the spaces around the address it is given before comparing.
    EXPECT_EQ(findCrackedServer(QStringLiteral("  10.0.0.1 ")), Alpha);
    EXPECT_EQ(findCrackedServer(QStringLiteral("10.0.0.2")), ServerRecord{});
    EXPECT_EQ(findCrackedServer(QStringLiteral("alpha.net")), ServerRecord{}); // host names never match

    writeMaskFile();
    EXPECT_EQ(findCrackedServer(QStringLiteral("10.0.0.2")), Beta);
    // Clearing the in-memory slot changes nothing, because the lookup reads the file.
    game.crackedList[2] = {};
    EXPECT_EQ(findCrackedServer(QStringLiteral("10.0.0.2")), Beta);
    // A lookup that finds the file shows no message.
    EXPECT_TRUE(recorder.calls.isEmpty());
}

TEST_F(MaskFileTest, LookupTakesTheFirstMatchingBlockAndStopsAtItsEnd)
{
    // The first block's address does not match, the second and third both match "host.UPPER" when
    // case is ignored, and "crackedpassword:after" sits between blocks.
    QStringList lines{"[cracked]",
                      "crackedip:9.9.9.9",
                      "crackedpassword:nine",
                      "[endcracked]",
                      "[cracked]",
                      "crackedip:HOST.Upper",
                      "crackedpassword:first",
                      "crackedmoney:12x",
                      "crackedtracetime:33s",
                      "[endcracked]",
                      "crackedpassword:after",
                      "[cracked]",
                      "crackedip:host.upper",
                      "crackedpassword:second",
                      "[endcracked]"};
    writeMask(lines);
    const ServerRecord found = findCrackedServer(QStringLiteral("host.UPPER"));
    // The second block wins and keeps its address spelled as in the file; the later block and the
    // stray line do not overwrite it.
    EXPECT_EQ(found.address, QStringLiteral("HOST.Upper"));
    EXPECT_EQ(found.password, QStringLiteral("first"));
    EXPECT_EQ(found.balance, 0);      // not a number as a whole
    EXPECT_EQ(found.traceSeconds, 0); // the lookup converts the trace time as a whole

    readMaskFile();
    // The load counts all three blocks, including the one that did not match.
    EXPECT_EQ(game.crackedCount, 3);
    EXPECT_EQ(game.crackedList[2].traceSeconds, 33); // the load takes the number at its start
}

TEST_F(MaskFileTest, MissingMaskFile)
{
    // Without a file the lookup returns an empty record and shows a single error message.
    EXPECT_EQ(findCrackedServer(QStringLiteral("10.0.0.1")), ServerRecord{});
    EXPECT_EQ(recorder.calls,
              QStringList{"showMessage(Error|Unable to load mask file, this may or may not effect gameplay.|0)"});

    addCrackedServer(Alpha);
    // A load without a file empties the list and both counts, even though Alpha was just added.
    readMaskFile();
    EXPECT_EQ(game.crackedCount, 0);
    EXPECT_EQ(game.agentProfile.ownedServers, 0);
    EXPECT_EQ(game.crackedList[1], ServerRecord{});

    // A file without blocks: owned follows the empty list too, and the next transfer makes both 1.
    addCrackedServer(Alpha);
    writeMask({"garbage"});
    readMaskFile();
    EXPECT_EQ(game.agentProfile.ownedServers, 0);
    addCrackedServer(Beta);
    EXPECT_EQ(game.crackedCount, 1);
    EXPECT_EQ(game.agentProfile.ownedServers, 1);
}

TEST_F(MaskFileTest, DamagedMaskFilesNeverBreakTheList)
{
    // Field lines outside a block, a block without its end, unknown lines, a count read from the file.
    writeMask({"garbage", "crackedip:1.1.1.1", "[endcracked]", "[cracked]", "crackedip:2.2.2.2", "crackedcount:10",
               "[cracked]", "crackedip:3.3.3.3", "crackedmoney:77", "[endcracked]", "[cracked]", "crackedip:4.4.4.4"});
    readMaskFile();
    EXPECT_EQ(game.crackedCount, 11);
    EXPECT_EQ(game.crackedList[1].address, QStringLiteral("1.1.1.1"));
    EXPECT_EQ(game.crackedList[2], ServerRecord{});
    EXPECT_EQ(game.crackedList[11].address, QStringLiteral("3.3.3.3"));
    EXPECT_EQ(game.crackedList[11].balance, 77);

    // Counts that point outside the list or sit at the largest integer: counted, nothing stored.
    const struct {
        const char* count;
        qint32 after;
    } counts[] = {{"-5", -4}, {"2147483647", std::numeric_limits<qint32>::max()}, {"799.5", 801}};
    for (const auto& c : counts) {
        writeMask({QStringLiteral("crackedcount:") + QLatin1String(c.count), "[cracked]", "crackedip:5.5.5.5",
                   "[endcracked]"});
        readMaskFile();
        EXPECT_EQ(game.crackedCount, c.after) << c.count;
        EXPECT_EQ(game.agentProfile.ownedServers, c.after) << c.count;
        // No slot in range was filled, so there is no stored text to write.
        EXPECT_TRUE(maskText().isEmpty()) << c.count;
        // The view still builds its header and list section when the count lies out of range.
        EXPECT_TRUE(maskViewText().contains(QStringLiteral("Cracked Servers"))) << c.count;
    }

    // Noise and thousands of blocks.
    QByteArray noise;
    // 10240 bytes of noise go before the blocks, followed by a line break so the first block
    // starts on its own line.
    for (int b = 0; b < 256 * 40; ++b)
        noise.append(static_cast<char>((b * 101) & 0xFF));
    QStringList many;
    for (int i = 0; i < 2000; ++i)
        many << block(Alpha);
    writeRaw(QStringLiteral("saved/Nyx.msk"), noise + "\r\n" + scrambledBytes(many));
    readMaskFile();
    // All 2000 blocks are counted, but only 800 are stored; slot 800 still holds an Alpha, and the
    // lookup still finds Alpha in the file.
    EXPECT_EQ(game.crackedCount, 2000);
    EXPECT_EQ(game.crackedList[800], Alpha);
    EXPECT_EQ(findCrackedServer(QStringLiteral("10.0.0.1")), Alpha);
}

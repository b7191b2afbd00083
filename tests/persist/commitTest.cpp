// A career's files written as one commit: a save and a sale failed (ENOSPC, EIO) or killed at each
// call the writer makes, and loads of saved games whose agent line cannot own their file.
#include "market/Bas_Dark_Market.h"
#include "persist/Bas_Save_Load_1.h"
#include "persist/Bas_Saved_Folder.h"
#include "scrambledFiles.h"
#include "support/faultyDisk.h"
#include "support/fullCareer.h"
#include "support/gameFixture.h"

#include <QDir>
#include <QRegularExpression>
#include <functional>

using Bas_File_Access::Commit;

namespace {

// What a career's three files hold.
struct Story {
    QByteArray tvr;
    QByteArray msk;
    QByteArray tvs;
    bool operator==(const Story&) const = default;
};

// What a load of the career gives back.
struct Loaded {
    qint32 score;
    QString firstCrackedPassword;
    qint16 reportPrice;
    bool operator==(const Loaded&) const = default;
};

class CommitTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        writeFile(QStringLiteral("id/files/report.txt"), {"500", "Quarterly figures"});
    }

    Story onDisk() const
    {
        return {readRaw(QStringLiteral("saved/Nyx.tvr")), readRaw(QStringLiteral("saved/Nyx.msk")),
                readRaw(QStringLiteral("saved/Nyx.tvs"))};
    }

    // Every file of the saved folder but the career's three.
    QStringList strays() const
    {
        QStringList names = QDir(path(QStringLiteral("saved"))).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        names.removeOne(QStringLiteral("Nyx.msk"));
        names.removeOne(QStringLiteral("Nyx.tvr"));
        names.removeOne(QStringLiteral("Nyx.tvs"));
        return names;
    }

    QStringList temporaries() const
    {
        static const QRegularExpression temporary(QStringLiteral("\\.[A-Za-z0-9]{6}$"));
        return strays().filter(temporary);
    }

    // The career before: its three files written by the game, a file held in the File Ripper.
    void startOld()
    {
        QDir(path(QStringLiteral("saved"))).removeRecursively();
        QDir().mkpath(path(QStringLiteral("saved")));
        fillFullCareer(game);
        setCareerVariant(game, 0);
        game.gxfile = QStringLiteral("report.txt");
        const QByteArray ledger = Bas_Dark_Market::Record_Sale(Bas_Dark_Market::Record_Sale({}, "memo.doc"), "plan.txt");
        ASSERT_EQ(Bas_Save_Load_1::Save_Game_With_Ledger(ledger), Commit::Written);
    }

    // A load as the next start makes it, with what it gives back.
    Loaded load()
    {
        game.Reset();
        EXPECT_TRUE(Bas_Save_Load_1::Load_Game(path(QStringLiteral("saved/Nyx.tvr"))));
        return {game.AgentProfile.score, game.CrackedList[1].password,
                Bas_Dark_Market::Sell_Price(QStringLiteral("report.txt"), 500)};
    }
};

struct Scenario {
    const char* name;
    std::function<bool(GameState&)> act;   // from the old career; true when it says it is done
    bool sale;
};

} // namespace

TEST_F(CommitTest, ASaveOrASaleFailedOrKilledAtAnyCallLeavesOneStory)
{
    const Scenario scenarios[] = {
        {"a save after a crack",
         [](GameState& g) {
             setCareerVariant(g, 1);
             return Bas_Save_Load_1::Save_Game();
         },
         false},
        {"a save that changes the saved game alone",
         [](GameState& g) {
             g.AgentProfile.score += 1;
             return Bas_Save_Load_1::Save_Game();
         },
         false},
        {"a sale after a crack",
         [](GameState& g) {
             setCareerVariant(g, 1);
             return Bas_Dark_Market::Sell_File(QStringLiteral("report.txt"));
         },
         true},
    };
    struct Fault {
        const char* name;
        FaultyDisk::Fault fault;
        int error;
    };
    const Fault faults[] = {{"ENOSPC", FaultyDisk::Fault::Fail, ENOSPC},
                            {"EIO", FaultyDisk::Fault::Fail, EIO},
                            {"kill", FaultyDisk::Fault::Kill, 0}};

    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        startOld();
        const Story before = onDisk();
        const Loaded loadedBefore = load();

        // Unhindered, counting the calls.
        startOld();
        FaultyDisk counter;
        Bas_File_Access::setDiskCalls(&counter);
        ASSERT_TRUE(scenario.act(game));
        Bas_File_Access::setDiskCalls(nullptr);
        const Story after = onDisk();
        ASSERT_NE(after, before);
        const Loaded loadedAfter = load();
        ASSERT_NE(loadedAfter, loadedBefore);
        // The files go in place only once everything before is written and synced, and the folder
        // is synced after them.
        const int firstRename = counter.made.indexOf(QStringLiteral("rename")) + 1;
        ASSERT_GE(firstRename, 1);
        // A sale whose commit with the ledger fails is paid and saved without its record.
        const Story unrecorded{after.tvr, after.msk, before.tvs};
        const Loaded loadedUnrecorded{loadedAfter.score, loadedAfter.firstCrackedPassword, loadedBefore.reportPrice};
        const auto oneStory = [&](const Story& now) {
            return now == before || now == after || (scenario.sale && now == unrecorded);
        };
        EXPECT_GT(counter.made.lastIndexOf(QStringLiteral("syncFolder")),
                  counter.made.lastIndexOf(QStringLiteral("rename")));

        for (int at = 1; at <= counter.made.size(); ++at) {
            for (const Fault& fault : faults) {
                SCOPED_TRACE(testing::Message() << fault.name << " at call " << at << " ("
                                                << counter.made[at - 1].toStdString() << ")");
                startOld();
                FaultyDisk faulty(at, fault.fault, fault.error);
                Bas_File_Access::setDiskCalls(&faulty);
                const bool done = scenario.act(game);
                Bas_File_Access::setDiskCalls(nullptr);
                if (!faulty.killed()) {
                    // A failure takes its temporary files with it at once, and the files stand
                    // whole: old, or new when the commit went through.
                    EXPECT_EQ(temporaries(), QStringList());
                    const Story now = onDisk();
                    EXPECT_TRUE(oneStory(now));
                    if (done) {
                        EXPECT_EQ(now, scenario.sale && at < firstRename ? unrecorded : after);
                    }
                    // Every step before the files go in place counts: its failure is the save's,
                    // or the sale's record's.
                    if (at < firstRename) {
                        EXPECT_EQ(done, scenario.sale);
                        EXPECT_EQ(now, scenario.sale ? unrecorded : before);
                    }
                    if (scenario.sale && !done) {
                        EXPECT_EQ(now, before);   // nothing paid, nothing recorded
                        EXPECT_EQ(game.gxfile, QStringLiteral("report.txt"));
                    }
                }
                // The next start's load finishes or drops what was cut short.
                const Loaded loaded = load();
                const Story now = onDisk();
                EXPECT_TRUE(oneStory(now));
                EXPECT_EQ(loaded, now == before ? loadedBefore : now == after ? loadedAfter : loadedUnrecorded);
                EXPECT_EQ(strays(), QStringList());
            }
        }
    }
}

TEST_F(CommitTest, ASavedGameLoadsOnlyUnderItsOwnCodename)
{
    QDir().mkpath(path(QStringLiteral("saved")));
    // Another career, whose files must come through untouched.
    game.AgentProfile.agent = QStringLiteral("Ann");
    game.AgentProfile.score = 700;
    ASSERT_TRUE(Bas_Save_Load_1::Save_Game());
    const QByteArray annTvr = readRaw(QStringLiteral("saved/Ann.tvr"));
    const QByteArray annMsk = readRaw(QStringLiteral("saved/Ann.msk"));

    const QString notACodename = QStringLiteral("The agent name in this saved game is not a valid codename.");
    const struct {
        const char* what;
        QString agent;
        QString reason;
    } cases[] = {
        {"another career's name", QStringLiteral("Ann"),
         QStringLiteral("This saved game belongs to agent Ann. To play it, rename the file to Ann.tvr.")},
        {"control characters", QStringLiteral("Ny\x01x\x7f"), notACodename},
        {"a slash", QStringLiteral("../saved/Ann"), notACodename},
        {"two dots", QStringLiteral(".."), notACodename},
        {"empty", QString(), QStringLiteral("This saved game holds no agent name.")},
        {"one megabyte", QString(1 << 20, QLatin1Char('n')),
         QStringLiteral("The codename in this saved game is too long.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeRaw(QStringLiteral("saved/Copy.tvr"),
                 scrambledBytes({QStringLiteral("agent:") + c.agent, "score:99", "[server]", "serverip:6.6.6.6",
                                 "[endserver]"}));
        game.Reset();
        game.AgentProfile.agent = QStringLiteral("Current");
        game.ServerTable[1].ip = QStringLiteral("1.1.1.1");
        game.LoadedDataList = {QStringLiteral("10.0.0.1")};
        recorder.calls.clear();
        EXPECT_FALSE(Bas_Save_Load_1::Load_Game(path(QStringLiteral("saved/Copy.tvr"))));
        EXPECT_EQ(recorder.calls, QStringList{QStringLiteral("Show_Message(Load Failed|%1|0)").arg(c.reason)});
        EXPECT_EQ(game.AgentProfile.agent, QStringLiteral("Current"));
        EXPECT_EQ(game.ServerTable[1].ip, QStringLiteral("1.1.1.1"));
        EXPECT_EQ(game.LoadedDataList, QStringList{QStringLiteral("10.0.0.1")});
        // Nor does a save ever write under a name that is not a codename.
        if (c.agent != QStringLiteral("Ann")) {
            game.AgentProfile.agent = c.agent;
            EXPECT_FALSE(Bas_Save_Load_1::Save_Game());
        }
        EXPECT_EQ(readRaw(QStringLiteral("saved/Ann.tvr")), annTvr);
        EXPECT_EQ(readRaw(QStringLiteral("saved/Ann.msk")), annMsk);
        EXPECT_EQ(QDir(path(QStringLiteral("saved"))).entryList(QDir::Files, QDir::Name),
                  (QStringList{"Ann.msk", "Ann.tvr", "Copy.tvr"}));
    }

    // Renamed after its agent, a copied career plays.
    writeRaw(QStringLiteral("saved/Copy.tvr"), scrambledBytes({"agent:Zed", "score:99"}));
    ASSERT_TRUE(QFile::rename(path(QStringLiteral("saved/Copy.tvr")), path(QStringLiteral("saved/Zed.tvr"))));
    EXPECT_TRUE(Bas_Save_Load_1::Load_Game(path(QStringLiteral("saved/Zed.tvr"))));
    EXPECT_EQ(game.AgentProfile.score, 99);
}

// A career's files written as one commit: a save and a sale failed (ENOSPC, EIO) or killed at each
// call the writer makes, and loads of saved games whose agent line cannot own their file.
#include "market/FileSales.h"
#include "persist/Ledger.h"
#include "persist/SavedFolder.h"
#include "persist/SavedGame.h"
#include "scrambledFiles.h"
#include "support/faultyDisk.h"
#include "support/fullCareer.h"
#include "support/gameFixture.h"

#include <QDir>
#include <functional>

using FileCommit::Commit;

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

struct Scenario {
    const char* name;
    std::function<bool(GameState&)> act; // from the old career; true when it says it is done
    bool sale;
};

const Scenario Scenarios[] = {
    {"a save after a crack",
     [](GameState& g) {
         setCareerVariant(g, 1);
         return SavedGame::saveGame();
     },
     false},
    {"a save that changes the saved game alone",
     [](GameState& g) {
         g.agentProfile.cash += 1;
         return SavedGame::saveGame();
     },
     false},
    {"a sale after a crack",
     [](GameState& g) {
         setCareerVariant(g, 1);
         return FileSales::sellFile(QStringLiteral("report.txt"));
     },
     true},
};

class CommitTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        writeFile(QStringLiteral("id/files/report.txt"), {"500", "Quarterly figures"});
    }

    QString saved() const { return path(QStringLiteral("saved")); }

    Story onDisk() const
    {
        return {readRaw(QStringLiteral("saved/Nyx.tvr")), readRaw(QStringLiteral("saved/Nyx.msk")),
                readRaw(QStringLiteral("saved/Nyx.tvs"))};
    }

    // Every file of the saved folder but the career's three.
    QStringList strays() const
    {
        QStringList names = QDir(saved()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        names.removeOne(QStringLiteral("Nyx.msk"));
        names.removeOne(QStringLiteral("Nyx.tvr"));
        names.removeOne(QStringLiteral("Nyx.tvs"));
        return names;
    }

    QStringList temporaries() const
    {
        QStringList names = strays();
        names.removeIf([](const QString& name) { return !FileCommit::isTemporaryName(QFile::encodeName(name)); });
        return names;
    }

    // The career before: its three files written by the game, a file held in the File Ripper. (On
    // a disk that only counts its syncs: what is tested comes after.)
    void startOld()
    {
        QDir(saved()).removeRecursively();
        QDir().mkpath(saved());
        fillFullCareer(game);
        setCareerVariant(game, 0);
        game.heldFile = QStringLiteral("report.txt");
        const QByteArray ledger = Ledger::recordSale(Ledger::recordSale({}, "memo.doc"), "plan.txt");
        FaultyDisk quick;
        quick.watch(saved());
        FileCommit::setDiskCalls(&quick);
        ASSERT_EQ(SavedGame::saveGameWithLedger(ledger), Commit::Written);
        FileCommit::setDiskCalls(nullptr);
    }

    // A load as the next start makes it, with what it gives back.
    Loaded load()
    {
        game.reset();
        EXPECT_TRUE(SavedGame::loadGame(path(QStringLiteral("saved/Nyx.tvr"))));
        return {game.agentProfile.cash, game.crackedList[1].password,
                FileSales::sellPrice(QStringLiteral("report.txt"), 500)};
    }

    // The old and the new story of a scenario, and the calls it makes unhindered.
    void storiesOf(const Scenario& scenario, Story& before, Story& after, FaultyDisk& counter)
    {
        startOld();
        before = onDisk();
        counter.watch(saved());
        FileCommit::setDiskCalls(&counter);
        ASSERT_TRUE(scenario.act(game));
        FileCommit::setDiskCalls(nullptr);
        after = onDisk();
        ASSERT_NE(after, before);
    }
};

} // namespace

TEST_F(CommitTest, ASaveOrASaleFailedOrKilledAtAnyCallLeavesOneStory)
{
    struct Fault {
        const char* name;
        FaultyDisk::Fault fault;
        int error;
    };
    const Fault faults[] = {{"ENOSPC", FaultyDisk::Fault::Fail, ENOSPC},
                            {"EIO", FaultyDisk::Fault::Fail, EIO},
                            {"a disk gone bad", FaultyDisk::Fault::Break, EIO},
                            {"kill", FaultyDisk::Fault::Kill, 0}};

    for (const Scenario& scenario : Scenarios) {
        SCOPED_TRACE(scenario.name);
        startOld();
        const Loaded loadedBefore = load();

        // Unhindered, counting the calls.
        Story before;
        Story after;
        FaultyDisk counter;
        storiesOf(scenario, before, after, counter);
        const Loaded loadedAfter = load();
        ASSERT_NE(loadedAfter, loadedBefore);
        // The files go in place only once every file written, the journal with them, is synced;
        // with a journal, every name made is on the disk with the folder too. The folder is synced
        // after them.
        const int firstRename = counter.made.indexOf(QStringLiteral("rename")) + 1;
        ASSERT_GE(firstRename, 1);
        EXPECT_EQ(counter.filesUnsynced[firstRename - 1], 0);
        if (counter.made.count(QStringLiteral("create")) > 1) {
            EXPECT_EQ(counter.namesPending[firstRename - 1], 0);
        }
        // A sale whose commit with the ledger fails is paid and saved without its record.
        const Story unrecorded{after.tvr, after.msk, before.tvs};
        const Loaded loadedUnrecorded{loadedAfter.score, loadedAfter.firstCrackedPassword, loadedBefore.reportPrice};
        const auto oneStory
            = [&](const Story& now) { return now == before || now == after || (scenario.sale && now == unrecorded); };
        EXPECT_GT(counter.made.lastIndexOf(QStringLiteral("syncFolder")),
                  counter.made.lastIndexOf(QStringLiteral("rename")));

        for (int at = 1; at <= counter.made.size(); ++at) {
            for (const Fault& fault : faults) {
                SCOPED_TRACE(testing::Message()
                             << fault.name << " at call " << at << " (" << counter.made[at - 1].toStdString() << ")");
                startOld();
                FaultyDisk faulty(at, fault.fault, fault.error);
                FileCommit::setDiskCalls(&faulty);
                const bool done = scenario.act(game);
                FileCommit::setDiskCalls(nullptr);
                if (fault.fault == FaultyDisk::Fault::Fail) {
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
                }
                if (!faulty.killed() && scenario.sale && !done) {
                    EXPECT_EQ(onDisk(), before); // nothing paid, nothing recorded
                    EXPECT_EQ(game.heldFile, QStringLiteral("report.txt"));
                }
                // The next start's load finishes or drops what was cut short.
                const Loaded loaded = load();
                const Story now = onDisk();
                EXPECT_TRUE(oneStory(now));
                EXPECT_EQ(loaded, now == before ? loadedBefore : now == after ? loadedAfter : loadedUnrecorded);
                EXPECT_EQ(strays(), QStringList());
                // What the player was told is what the next start finds: a sale paid stays paid
                // (recorded, or saved without its record), a sale taken back never comes true; a
                // save said done is there.
                if (!faulty.killed() && scenario.sale) {
                    if (done) {
                        EXPECT_TRUE(now == after || now == unrecorded);
                    } else {
                        EXPECT_EQ(now, before);
                    }
                } else if (!faulty.killed() && done) {
                    EXPECT_EQ(now, after);
                }
            }
        }
    }
}

// The power fails at any call of a save or a sale, or just after it, or after a save whose last
// folder sync failed: the disk keeps only what was synced, and any of the folder's changes since
// its last sync. The next start still finds one story, and a save or sale that was done stays done.
TEST_F(CommitTest, APowerCutAtAnyCallLeavesOneStoryWhateverTheDiskKept)
{
    for (const Scenario& scenario : Scenarios) {
        SCOPED_TRACE(scenario.name);
        Story before;
        Story after;
        FaultyDisk counter;
        storiesOf(scenario, before, after, counter);
        const int calls = int(counter.made.size());
        const int lastSync = int(counter.made.lastIndexOf(QStringLiteral("syncFolder"))) + 1;
        // Two cuts past the calls: once the save has returned, and once it has returned after its
        // last folder sync failed.
        for (int at = 1; at <= calls + 2; ++at) {
            const bool afterwards = at > calls;
            const bool syncFailed = at > calls + 1;
            const auto diskFor = [&](quint64 keep) {
                if (syncFailed)
                    return FaultyDisk(lastSync, FaultyDisk::Fault::Fail, EIO, keep);
                return FaultyDisk(afterwards ? 0 : at, FaultyDisk::Fault::PowerCut, EIO, keep);
            };
            const auto cutOld = [&](FaultyDisk& cut) {
                startOld();
                cut.watch(saved());
                FileCommit::setDiskCalls(&cut);
                const bool done = scenario.act(game);
                if (afterwards)
                    cut.cutPower();
                FileCommit::setDiskCalls(nullptr);
                return done;
            };
            int pending = afterwards ? counter.namesPendingAfter() : counter.namesPending[at - 1];
            if (syncFailed) {
                FaultyDisk probe = diskFor(0);
                cutOld(probe);
                pending = probe.namesPendingAfter();
            }
            ASSERT_LT(pending, 10);
            for (quint64 keep = 0; keep < (quint64(1) << pending); ++keep) {
                SCOPED_TRACE(testing::Message()
                             << "cut "
                             << (syncFailed   ? "after a failed last folder sync"
                                 : afterwards ? "after the last call"
                                              : "at call ")
                             << (afterwards ? "" : counter.made[at - 1].toStdString()) << " " << (afterwards ? 0 : at)
                             << ", kept changes " << keep << " of " << pending);
                FaultyDisk cut = diskFor(keep);
                const bool done = cutOld(cut);

                ASSERT_EQ(SavedFolder::listSavedGames(), QStringList{QStringLiteral("Nyx.tvr")});
                const Story now = onDisk();
                EXPECT_TRUE(now == before || now == after)
                    << now.tvr.size() << ", " << now.msk.size() << ", " << now.tvs.size() << " bytes";
                if (afterwards && !syncFailed && done) {
                    EXPECT_EQ(now, after);
                }
                EXPECT_EQ(strays(), QStringList());
            }
        }
    }
}

// The next start's recovery of a sale cut before its files went in place, on a disk that fails one
// of its steps: the journal stays with every file it still needs, and the start after that
// finishes the sale.
TEST_F(CommitTest, ARecoveryThatCannotFinishKeepsTheJournalForTheNext)
{
    const Scenario& sale = Scenarios[2];
    Story before;
    Story after;
    FaultyDisk counter;
    storiesOf(sale, before, after, counter);
    const Loaded loadedAfter = load();
    ASSERT_EQ(counter.made.count(QStringLiteral("rename")), 3);

    const struct {
        const char* what;
        const char* call; // the recovery's call that fails
        int nth;
        int renamed; // the files in place after it
    } cases[] = {
        {"the first rename fails", "rename", 1, 0},
        {"the second rename fails", "rename", 2, 1},
        {"the folder sync fails", "syncFolder", 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startOld();
        FaultyDisk kill("rename", 1, FaultyDisk::Fault::Kill);
        FileCommit::setDiskCalls(&kill);
        sale.act(game);
        FileCommit::setDiskCalls(nullptr);
        const QStringList journal{QStringLiteral(".Nyx.zl-commit")};
        const QStringList waiting = temporaries();
        ASSERT_EQ(waiting.size(), 3);
        ASSERT_EQ(strays(), journal + waiting);

        FaultyDisk failing(c.call, c.nth, FaultyDisk::Fault::Fail);
        FileCommit::setDiskCalls(&failing);
        EXPECT_EQ(SavedFolder::listSavedGames(), QStringList{QStringLiteral("Nyx.tvr")});
        FileCommit::setDiskCalls(nullptr);
        EXPECT_EQ(strays(), journal + temporaries());
        EXPECT_EQ(temporaries().size(), 3 - c.renamed);
        for (const QString& name : temporaries())
            EXPECT_TRUE(waiting.contains(name)) << qPrintable(name);
        const Story partly{c.renamed > 0 ? after.tvr : before.tvr, before.msk, before.tvs};
        EXPECT_EQ(onDisk(), c.renamed == 3 ? after : partly);

        // A load while the disk still refuses every change would read files of two saves: it is
        // refused, and nothing of the game or the folder changes.
        {
            game.reset();
            recorder.calls.clear();
            const Story now = onDisk();
            FaultyDisk stuck(1, FaultyDisk::Fault::Break);
            FileCommit::setDiskCalls(&stuck);
            EXPECT_FALSE(SavedGame::loadGame(path(QStringLiteral("saved/Nyx.tvr"))));
            FileCommit::setDiskCalls(nullptr);
            EXPECT_EQ(recorder.calls, QStringList{QStringLiteral("showMessage(Load Failed|The last save of this career "
                                                                 "could not be finished: its files cannot all be put "
                                                                 "in place yet. Nothing was loaded.|0)")});
            EXPECT_EQ(game.agentProfile.codename, QString());
            EXPECT_EQ(onDisk(), now);
            if (c.renamed < 3) {
                EXPECT_EQ(strays(), journal + temporaries());
            }
        }

        // The next start finishes the sale.
        EXPECT_EQ(load(), loadedAfter);
        EXPECT_EQ(onDisk(), after);
        EXPECT_EQ(strays(), QStringList());
    }
}

TEST_F(CommitTest, ASavedGameLoadsOnlyUnderItsOwnCodename)
{
    QDir().mkpath(path(QStringLiteral("saved")));
    // Another career, whose files must come through untouched.
    game.agentProfile.codename = QStringLiteral("Ann");
    game.agentProfile.cash = 700;
    ASSERT_TRUE(SavedGame::saveGame());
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
        writeRaw(QStringLiteral("saved/Copy.tvr"), scrambledBytes({QStringLiteral("agent:") + c.agent, "score:99",
                                                                   "[server]", "serverip:6.6.6.6", "[endserver]"}));
        game.reset();
        game.agentProfile.codename = QStringLiteral("Current");
        game.serverTable[1].address = QStringLiteral("1.1.1.1");
        game.loadedDataList = {QStringLiteral("10.0.0.1")};
        recorder.calls.clear();
        EXPECT_FALSE(SavedGame::loadGame(path(QStringLiteral("saved/Copy.tvr"))));
        EXPECT_EQ(recorder.calls, QStringList{QStringLiteral("showMessage(Load Failed|%1|0)").arg(c.reason)});
        EXPECT_EQ(game.agentProfile.codename, QStringLiteral("Current"));
        EXPECT_EQ(game.serverTable[1].address, QStringLiteral("1.1.1.1"));
        EXPECT_EQ(game.loadedDataList, QStringList{QStringLiteral("10.0.0.1")});
        // Nor does a save ever write under a name that is not a codename.
        if (c.agent != QStringLiteral("Ann")) {
            game.agentProfile.codename = c.agent;
            EXPECT_FALSE(SavedGame::saveGame());
        }
        EXPECT_EQ(readRaw(QStringLiteral("saved/Ann.tvr")), annTvr);
        EXPECT_EQ(readRaw(QStringLiteral("saved/Ann.msk")), annMsk);
        EXPECT_EQ(QDir(path(QStringLiteral("saved"))).entryList(QDir::Files, QDir::Name),
                  (QStringList{"Ann.msk", "Ann.tvr", "Copy.tvr"}));
    }

    // Renamed after its agent, a copied career plays.
    writeRaw(QStringLiteral("saved/Copy.tvr"), scrambledBytes({"agent:Zed", "score:99"}));
    ASSERT_TRUE(QFile::rename(path(QStringLiteral("saved/Copy.tvr")), path(QStringLiteral("saved/Zed.tvr"))));
    EXPECT_TRUE(SavedGame::loadGame(path(QStringLiteral("saved/Zed.tvr"))));
    EXPECT_EQ(game.agentProfile.cash, 99);
}

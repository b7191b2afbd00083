// A save killed at any moment, and a save onto a full disk, in a separate process that runs the
// game's own save. How many kills: ZL_KILL_ROUNDS (50 unless set; the long run sets 1,000).
#include "market/FileSales.h"
#include "persist/MaskFile.h"
#include "persist/SavedFolder.h"
#include "persist/SavedGame.h"
#include "support/fullCareer.h"
#include "support/gameFixture.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

class SuddenDeathTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        QDir().mkpath(path(QStringLiteral("saved")));
    }

    // Runs the helper to its end; its exit code, or -1 when it was killed.
    int runHelper(const QStringList& arguments, QByteArray* output = nullptr)
    {
        QProcess helper;
        helper.start(QStringLiteral(ZL_SAVE_HELPER), arguments);
        EXPECT_TRUE(helper.waitForFinished(60000));
        if (output)
            *output = helper.readAllStandardOutput();
        const QByteArray errors = helper.readAllStandardError();
        if (!errors.isEmpty())
            ADD_FAILURE() << errors.toStdString();
        return helper.exitStatus() == QProcess::CrashExit ? -1 : helper.exitCode();
    }
};

int killRounds()
{
    bool ok = false;
    const int rounds = qEnvironmentVariableIntValue("ZL_KILL_ROUNDS", &ok);
    return ok && rounds > 0 ? rounds : 50;
}

} // namespace

TEST_F(SuddenDeathTest, AKilledSaveLeavesTheCareersFilesAllOldOrAllNew)
{
    // The two versions the helper writes in turn, built here from the same career: its saved
    // game, mask file and ledger, written as one commit.
    struct Story {
        QByteArray tvr;
        QByteArray msk;
        QByteArray tvs;
        bool operator==(const Story&) const = default;
    };
    Story stories[2];
    for (int variant : {0, 1}) {
        fillFullCareer(game);
        setCareerVariant(game, variant);
        game.sweepCrackedList();
        stories[variant] = {SavedGame::savedGameBytes(), MaskFile::maskFileBytes(), careerLedger(variant)};
    }
    ASSERT_NE(stories[0].tvr, stories[1].tvr);
    ASSERT_NE(stories[0].msk, stories[1].msk);
    ASSERT_NE(stories[0].tvs, stories[1].tvs);

    const int rounds = killRounds();
    int newer = 0;
    for (int round = 1; round <= rounds; ++round) {
        QByteArray output;
        ASSERT_EQ(runHelper({QStringLiteral("loop"), folder(), QString::number(round)}, &output), -1) << round;
        ASSERT_TRUE(output.startsWith("ready")) << round;

        // The next start lists the careers, which finishes or drops the commit the kill cut short
        // and clears what it left: then the three files tell one story.
        ASSERT_EQ(SavedFolder::listSavedGames(), QStringList{QStringLiteral("Nyx.tvr")}) << round;
        ASSERT_EQ(QDir(path(QStringLiteral("saved"))).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                  (QStringList{QStringLiteral("Nyx.msk"), QStringLiteral("Nyx.tvr"), QStringLiteral("Nyx.tvs")}))
            << round;
        const Story now{readRaw(QStringLiteral("saved/Nyx.tvr")), readRaw(QStringLiteral("saved/Nyx.msk")),
                        readRaw(QStringLiteral("saved/Nyx.tvs"))};
        ASSERT_TRUE(now == stories[0] || now == stories[1]) << "round " << round << ": " << now.tvr.size() << ", "
                                                            << now.msk.size() << ", " << now.tvs.size() << " bytes";
        newer += now == stories[1] ? 1 : 0;

        game.reset();
        ASSERT_TRUE(SavedGame::loadGame(path(QStringLiteral("saved/Nyx.tvr")))) << round;
        ASSERT_EQ(game.agentProfile.codename, QStringLiteral("Nyx")) << round;
        ASSERT_EQ(game.crackedCount, CrackedListSize) << round;
        ASSERT_EQ(FileSales::sellPrice(QStringLiteral("file31.txt"), 100), now == stories[1] ? 51 : 100) << round;
    }
    std::printf("%d kills, %d left the newer story\n", rounds, newer);
}

TEST_F(SuddenDeathTest, ASaveOntoAFullDiskFailsAndKeepsThePreviousFiles)
{
    const int result = runHelper({QStringLiteral("fulldisk"), folder()});
    if (result == 77)
        GTEST_SKIP() << "no small tmpfs can be mounted here";
    EXPECT_EQ(result, 0);
}

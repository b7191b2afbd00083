// A save killed at any moment, and a save onto a full disk, in a separate process that runs the
// game's own save. How many kills: ZL_KILL_ROUNDS (50 unless set; the long run sets 1,000).
#include "market/Bas_Dark_Market.h"
#include "persist/Bas_Mask_File.h"
#include "persist/Bas_Save_Load_1.h"
#include "persist/Bas_Saved_Folder.h"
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

TEST_F(SuddenDeathTest, AKilledSaveLeavesEachFileOldOrNewAndLoadable)
{
    // The two versions the helper writes in turn, built here from the same career.
    QByteArray tvr[2];
    QByteArray msk[2];
    for (int variant : {0, 1}) {
        fillFullCareer(game);
        setCareerVariant(game, variant);
        game.Sweep_Cracked();
        tvr[variant] = Bas_Save_Load_1::savedGameBytes();
        msk[variant] = Bas_Mask_File::maskFileBytes();
    }
    ASSERT_NE(tvr[0], tvr[1]);
    ASSERT_NE(msk[0], msk[1]);
    // The career's ledger of sold files, beside the files the save replaces.
    game.AgentProfile.agent = QStringLiteral("Nyx");
    for (int sale = 1; sale <= 30; ++sale)
        ASSERT_TRUE(Bas_Dark_Market::Record_Sale(QStringLiteral("file%1.txt").arg(sale)));
    const QByteArray ledger = readRaw(QStringLiteral("saved/Nyx.tvs"));

    const int rounds = killRounds();
    int outOfStep = 0;
    for (int round = 1; round <= rounds; ++round) {
        QByteArray output;
        ASSERT_EQ(runHelper({QStringLiteral("loop"), folder(), QString::number(round)}, &output), -1) << round;
        ASSERT_TRUE(output.startsWith("ready")) << round;

        const QByteArray tvrNow = readRaw(QStringLiteral("saved/Nyx.tvr"));
        const QByteArray mskNow = readRaw(QStringLiteral("saved/Nyx.msk"));
        ASSERT_TRUE(tvrNow == tvr[0] || tvrNow == tvr[1]) << "round " << round << ": " << tvrNow.size() << " bytes";
        ASSERT_TRUE(mskNow == msk[0] || mskNow == msk[1]) << "round " << round << ": " << mskNow.size() << " bytes";
        if ((tvrNow == tvr[0]) != (mskNow == msk[0]))
            ++outOfStep;

        // Both load, and the folder shows the one career and nothing the cut save left.
        game.Reset();
        const Bas_Save_Load_1::AgentSummary summary = Bas_Save_Load_1::Read_Saved_Game(path(QStringLiteral("saved/Nyx.tvr")));
        game.AgentProfile.agent = summary.agent;
        Bas_Mask_File::Read_Mask_File();
        ASSERT_EQ(summary.agent, QStringLiteral("Nyx")) << round;
        ASSERT_EQ(game.crackedcount, CrackedListSize) << round;
        ASSERT_EQ(readRaw(QStringLiteral("saved/Nyx.tvs")), ledger) << round;
        ASSERT_EQ(Bas_Dark_Market::Sell_Price(QStringLiteral("file30.txt"), 100), 51) << round;
        ASSERT_EQ(Bas_Saved_Folder::listSavedGames(), QStringList{QStringLiteral("Nyx.tvr")}) << round;
        ASSERT_EQ(QDir(path(QStringLiteral("saved"))).entryList(QDir::Files).size(), 3) << round;
    }
    // Only a kill between the two replacements can leave the pair a save apart.
    RecordProperty("outOfStep", outOfStep);
    std::printf("%d kills, %d left the two files one save apart\n", rounds, outOfStep);
}

TEST_F(SuddenDeathTest, ASaveOntoAFullDiskFailsAndKeepsThePreviousFiles)
{
    const int result = runHelper({QStringLiteral("fulldisk"), folder()});
    if (result == 77)
        GTEST_SKIP() << "no small tmpfs can be mounted here";
    EXPECT_EQ(result, 0);
}

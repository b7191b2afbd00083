// The career service on its own: what a load asks of the windows, and that while a career runs no
// start, load or delete reaches it and a preview reads beside it.
#include "career/Career.h"
#include "persist/MaskFile.h"
#include "persist/SavedGame.h"
#include "persist/ScrambledFile.h"
#include "support/gameFixture.h"
#include "support/recordingSoundDevice.h"
#include "support/records.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <functional>

namespace {

// Every career file of the saved folder with its bytes.
QMap<QString, QByteArray> folderBytes(const QString& folder)
{
    // Unreadable entries are skipped without a trace, so two maps taken before and after a step
    // differ only when a career file was written, added or removed.
    QMap<QString, QByteArray> files;
    // Only plain files are listed, hidden ones included; subfolders such as the one a mask test
    // puts in place never appear here.
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        QFile file(folder + QLatin1Char('/') + name);
        if (file.open(QIODevice::ReadOnly))
            files.insert(name, file.readAll());
    }
    return files;
}

} // namespace

// Each test starts with an empty saved folder under the fixture's folder, with the recorder as the
// desktop and a recording sound device.
class CareerTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // Saves and loads below work inside this folder, so it has to exist before the first save.
        QDir().mkpath(path(QStringLiteral("saved")));
    }

    // A career saved under its codename, with a noted address, a board post and a cracked server.
    void savedCareer(const QString& agent, qint32 score)
    {
        // Without the reset, state from an earlier career or test would be saved into this one.
        game.reset();
        // The score is stored as the cash, which the load test reads back as 4321.
        game.agentProfile = {agent, agent + QStringLiteral("@tda.net"), QStringLiteral("Oslo"), 0, score, 300};
        game.gameClock = {4, 7, 30, false};
        game.ownedTools.passwordCracker = true;
        game.dataList = {QStringLiteral("10.0.0.") + QString::number(score % 200)};
        game.hackerBoardPosts[12] = QStringLiteral("post of ") + agent;
        game.serverTable[1]
            = makeServer(QStringLiteral("10.9.9.9"), agent + QStringLiteral(".net"), QStringLiteral("pw"), 500);
        // This cracked server goes into the career's mask file, and the mask tests read its
        // password "pw1" back after a good load.
        MaskFile::addCrackedServer(
            makeServer(QStringLiteral("1.1.1.1"), QStringLiteral("a.net"), QStringLiteral("pw1"), 10));
        // As a fatal assertion inside a helper, a failed save only returns from the helper; the
        // calling test goes on and fails on its own checks.
        ASSERT_TRUE(SavedGame::saveGame());
    }

    // What a save of the game in memory would write, and what the saved career files hold.
    QByteArray worldBytes() const
    {
        // Any change to the saved game, the mask file or the loaded data list changes these bytes,
        // so one comparison covers all three.
        return SavedGame::savedGameBytes() + MaskFile::maskFileBytes()
               + game.loadedDataList.join(QLatin1Char('|')).toLatin1();
    }

    RecordingSoundDevice sound;
};

TEST_F(CareerTest, ALoadOpensTheControlCenterHidesTheMenuAndPlaysTheGameMusic)
{
    savedCareer(QStringLiteral("Nyx"), 4321);
    // The game as the main menu holds it, with a noted address that the load must clear.
    game.reset();
    game.dataList = {QStringLiteral("left over")};
    EXPECT_FALSE(Career::careerRunning());

    ASSERT_TRUE(Career::loadCareer(QStringLiteral("Nyx.tvr")));
    // The calls must come in exactly this order, and only these: the control center opens first
    // and the main menu is hidden after it.
    EXPECT_EQ(recorder.calls, (QStringList{"openControlCenter", "hideMainMenu", "Set_Stats"}));
    EXPECT_EQ(game.agentProfile.codename, QStringLiteral("Nyx"));
    EXPECT_EQ(game.agentProfile.cash, 4321);
    EXPECT_EQ(game.agentProfile.ownedServers, 1);
    EXPECT_EQ(game.loadedDataList, QStringList{QStringLiteral("10.0.0.121")});
    EXPECT_TRUE(game.dataList.isEmpty()); // the control center fills it from the loaded list
    // The game music is opened from the fixture folder's id/mid folder.
    EXPECT_TRUE(sound.calls.contains("openMidi " + folder() + "/id/mid/si-3.mid"));
    EXPECT_TRUE(Career::careerRunning());
}

TEST_F(CareerTest, ACareerThatEndsWhileTheControlCenterOpensLeavesTheMenuRestored)
{
    // Saved at 11:59 PM with no cash: the control center's opening takes the payment and catches.
    struct EndingDesktop : RecorderDesktop {
        // Opening the control center restores the menu at once, as a catch during the opening
        // would.
        void openControlCenter() override
        {
            calls << QStringLiteral("openControlCenter");
            restoreMainMenu();
        }
    } ending;
    // With no cash, the saved career cannot pay and is caught during the load.
    savedCareer(QStringLiteral("Nyx"), 0);
    setDesktop(&ending);
    EXPECT_TRUE(Career::loadCareer(QStringLiteral("Nyx.tvr")));
    // The local desktop ends with this test, so the recorder is put back before it does.
    setDesktop(&recorder);
    // Only one main menu call is seen, the restore: the hide is never called after the career has
    // ended inside the opening.
    EXPECT_EQ(ending.calls.filter(QStringLiteral("MainMenu")), QStringList{QStringLiteral("restoreMainMenu")});
    EXPECT_FALSE(Career::careerRunning());
}

TEST_F(CareerTest, WhileACareerRunsNothingStartsLoadsOrDeletesAndAPreviewReadsBesideIt)
{
    savedCareer(QStringLiteral("Ann"), 12000);
    savedCareer(QStringLiteral("Nyx"), 2500);
    ASSERT_TRUE(Career::loadCareer(QStringLiteral("Nyx.tvr")));
    // The running career is given a data list and a running trace, so that a start or load that
    // got through would show in the state checked below.
    game.dataList = game.loadedDataList;
    game.traceState = {TraceOwner::Cracker, 17, true, false, 7};
    const QByteArray world = worldBytes();
    const QMap<QString, QByteArray> files = folderBytes(path(QStringLiteral("saved")));
    recorder.calls.clear();

    // Each of these is refused while the career runs, including a load of the running career
    // itself and a delete of a career that is not running.
    EXPECT_FALSE(Career::startCareer(QStringLiteral("ghost"), QStringLiteral("Rome"), QStringLiteral("g@x.net")));
    EXPECT_FALSE(Career::loadCareer(QStringLiteral("Ann.tvr")));
    EXPECT_FALSE(Career::loadCareer(QStringLiteral("Nyx.tvr")));
    EXPECT_FALSE(Career::deleteCareer(QStringLiteral("Nyx.tvr")));
    EXPECT_FALSE(Career::deleteCareer(QStringLiteral("Ann.tvr")));
    // The preview reads Ann's saved file while Nyx runs and returns Ann's values without loading
    // her career.
    const SavedGame::AgentSummary preview = Career::previewCareer(QStringLiteral("Ann.tvr"));
    EXPECT_EQ(preview.codename, QStringLiteral("Ann"));
    EXPECT_EQ(preview.cash, 12000);
    ASSERT_EQ(Career::topScores({QStringLiteral("Ann.tvr"), QStringLiteral("Nyx.tvr")}).size(), 2);

    EXPECT_TRUE(recorder.calls.isEmpty()) << recorder.calls.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(worldBytes(), world);
    EXPECT_EQ(game.dataList, game.loadedDataList);
    EXPECT_EQ(game.traceState.secondsLeft, 17);
    EXPECT_TRUE(game.traceState.running);
    EXPECT_EQ(game.agentProfile.codename, QStringLiteral("Nyx"));
    EXPECT_EQ(folderBytes(path(QStringLiteral("saved"))), files);

    // Once the career has ended, the other one can go.
    recorder.closeControlCenter();
    EXPECT_FALSE(Career::careerRunning());
    EXPECT_TRUE(Career::deleteCareer(QStringLiteral("Ann.tvr")));
    // Both of Ann's files go; QMap sorts its keys, which gives this order.
    EXPECT_EQ(folderBytes(path(QStringLiteral("saved"))).keys(), (QStringList{"Nyx.msk", "Nyx.tvr"}));
}

TEST_F(CareerTest, ACareerWhoseMaskFileCannotBeReadIsNotLoadedAndKeepsItsCrackedServers)
{
    const QString mask = path(QStringLiteral("saved/Nyx.msk"));
    // Each case puts a different kind of unreadable entry where the mask file belongs.
    const struct {
        const char* what;
        std::function<void()> put;
    } cases[] = {
        {"a folder in its place", [&] { QDir().mkpath(mask); }},
        {"a link to nowhere", [&] { QFile::link(path(QStringLiteral("saved/gone.msk")), mask); }},
        // Reading this file from its start fails with EIO.
        {"a read error", [&] { QFile::link(QStringLiteral("/proc/self/mem"), mask); }},
        {"larger than any mask file",
         [&] {
             writeRaw(QStringLiteral("saved/Nyx.msk"), "x");
             // One byte over the limit, so the file is refused by its size alone.
             QFile(mask).resize(ScrambledFile::MaxFileBytes + 1);
         }},
        {"no read permission",
         [&] {
             writeRaw(QStringLiteral("saved/Nyx.msk"), "x");
             QFile(mask).setPermissions(QFileDevice::WriteOwner);
         }},
    };
    savedCareer(QStringLiteral("Nyx"), 4321);
    // The good mask bytes are kept so that each case can put them back after its check.
    const QByteArray cracked = readRaw(QStringLiteral("saved/Nyx.msk"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case left a good mask file here, which must go before the next bad entry is
        // put in its place.
        QFile::remove(mask);
        c.put();
        // Some users, such as root, can read a file whatever its permissions, and the case then
        // proves nothing. The good file is put back so that later cases start from the same
        // folder.
        if (QLatin1String(c.what) == QLatin1String("no read permission") && QFile(mask).open(QIODevice::ReadOnly)) {
            QFile::remove(mask);
            writeRaw(QStringLiteral("saved/Nyx.msk"), cracked);
            continue; // permissions do not bind this user
        }
        // The game as the main menu holds it, with leftovers of an earlier career.
        game.reset();
        game.agentProfile.codename = QStringLiteral("Ann");
        game.dataList = {QStringLiteral("noted.net")};
        game.hackerBoardPosts[12] = QStringLiteral("post of Ann");
        // A cracked server of the career in memory, which a failed load must not drop.
        MaskFile::addCrackedServer(
            makeServer(QStringLiteral("2.2.2.2"), QStringLiteral("b.net"), QStringLiteral("pw2"), 20));
        const QByteArray world = worldBytes();
        // System entries are listed too, so that links count, and any entry the load creates or
        // removes would change this text.
        const QString entries = QDir(path(QStringLiteral("saved")))
                                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                                    .join(QLatin1Char(' '));
        const QByteArray savedGame = readRaw(QStringLiteral("saved/Nyx.tvr"));
        recorder.calls.clear();

        // The load is refused whenever the mask file exists but cannot be read, and the refusal
        // leaves the world, the data list, the saved game and the folder as they were.
        EXPECT_FALSE(Career::loadCareer(QStringLiteral("Nyx.tvr")));
        EXPECT_EQ(recorder.calls, QStringList{QStringLiteral("showMessage(Load Failed|The mask file Nyx.msk cannot be "
                                                             "read. Loading the career without it would lose its "
                                                             "cracked servers.|0)")});
        EXPECT_FALSE(Career::careerRunning());
        EXPECT_EQ(worldBytes(), world);
        EXPECT_EQ(game.dataList, QStringList{QStringLiteral("noted.net")});
        EXPECT_EQ(readRaw(QStringLiteral("saved/Nyx.tvr")), savedGame);
        EXPECT_EQ(QDir(path(QStringLiteral("saved")))
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                      .join(QLatin1Char(' ')),
                  entries);

        // Put right, the mask file loads with the career's cracked server.
        QFile(mask).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QDir(mask).removeRecursively();
        QFile::remove(mask);
        writeRaw(QStringLiteral("saved/Nyx.msk"), cracked);
        ASSERT_TRUE(Career::loadCareer(QStringLiteral("Nyx.tvr")));
        EXPECT_EQ(game.crackedCount, 1);
        // The cracked list is indexed from 1.
        EXPECT_EQ(game.crackedList[1].password, QStringLiteral("pw1"));
        // This ends the career, since the next case's load would otherwise be refused as the
        // running-career test shows.
        recorder.closeControlCenter();
    }

    // A missing mask file: a career with no cracked servers, as ever.
    QFile::remove(mask);
    // A missing mask file, unlike an unreadable one, does not stop the load.
    ASSERT_TRUE(Career::loadCareer(QStringLiteral("Nyx.tvr")));
    EXPECT_EQ(game.crackedCount, 0);
    EXPECT_EQ(game.agentProfile.ownedServers, 0);
    EXPECT_EQ(game.agentProfile.cash, 4321);
}

TEST_F(CareerTest, ScoresListTheFirstNineByCashWithEqualAmountsInListOrder)
{
    const struct {
        const char* agent;
        qint32 cash;
    } careers[] = {{"a1", 500}, {"b2", 2000}, {"c3", 2000}, {"d4", -150}, {"e5", 12000}};
    QStringList files;
    for (const auto& c : careers) {
        savedCareer(QLatin1String(c.agent), c.cash);
        files << QLatin1String(c.agent) + QStringLiteral(".tvr");
    }
    // A file that cannot be read still gives an entry, with no codename and 0 cash, which sorts
    // between 500 and -150.
    files << QStringLiteral("missing.tvr");
    QStringList shown;
    for (const Career::CareerScore& score : Career::topScores(files))
        shown << score.codename + QLatin1Char(' ') + QString::number(score.cash);
    EXPECT_EQ(shown, (QStringList{"e5 12000", "b2 2000", "c3 2000", "a1 500", " 0", "d4 -150"}));
    // Only the first nine of the list are read.
    EXPECT_EQ(Career::topScores(QStringList(9, QStringLiteral("missing.tvr")) + files).size(), 9);
}

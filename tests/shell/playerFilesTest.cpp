// The player's own files beside a career in the saved folder: the game's start, its main menu, a
// load, a save, a sale and leaving never touch them, nor does the recovery of a save cut short,
// while the game's own leftovers of a killed save are still cleaned. A journal of the earlier
// version is still completed or dropped.
#include "controlCenterDesktop.h"
#include "persist/scrambledFiles.h"

#include "core/Settings.h"
#include "market/FileSales.h"
#include "persist/FileCommit.h"
#include "persist/Ledger.h"
#include "persist/MaskFile.h"
#include "persist/SavedFolder.h"
#include "persist/SavedGame.h"
#include "shell/captionBar.h"
#include "shell/controlCenter.h"
#include "shell/loadBox.h"
#include "shell/mainMenu.h"
#include "shell/messageBox.h"
#include "support/faultyDisk.h"
#include "support/gameFixture.h"
#include "support/recordingSoundDevice.h"
#include "support/windows.h"
#include "ui/pictureButton.h"

#include <QDir>
#include <QListWidget>
#include <QMap>
#include <QTest>
#include <memory>

namespace {

// Files a player may keep beside the career "Nyx": copies, notes, and names like those the game's
// earlier version gave its temporary files and journal.
const char* const PlayerFiles[] = {"Nyx.tvr.backup", "Nyx.tvr.bak",    "Nyx.msk.orig01", "Nyx.tvs.copy22",
                                   "notes.txt",      "Nyx.tvr.Ab12Cd", "Nyx.jnl",        ".Nyx.tvr.swp"};

class PlayerFilesTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        setDesktop(&desk);
        writeFile(QStringLiteral("id/files/report.txt"), {"500", "Quarterly figures"});
    }
    void TearDown() override
    {
        menu.reset();
        deleteWindows<ControlCenter>();
        setDesktop(&recorder);
        GameFixture::TearDown();
    }

    QString saved() const { return path(QStringLiteral("saved")); }

    // Every file of the saved folder with its bytes.
    QMap<QString, QByteArray> folderFiles() const
    {
        QMap<QString, QByteArray> files;
        for (const QString& name : QDir(saved()).entryList(QDir::Files | QDir::Hidden | QDir::System))
            files.insert(name, readRaw(QStringLiteral("saved/") + name));
        return files;
    }

    // The files of the folder that are neither the career's nor the player's.
    QStringList others() const
    {
        QStringList names = folderFiles().keys();
        for (const char* name : {"Nyx.tvr", "Nyx.msk", "Nyx.tvs"})
            names.removeOne(QLatin1String(name));
        for (const char* name : PlayerFiles)
            names.removeOne(QLatin1String(name));
        return names;
    }

    void expectPlayerFilesKept(const char* step) const
    {
        SCOPED_TRACE(step);
        const QMap<QString, QByteArray> files = folderFiles();
        for (const char* name : PlayerFiles)
            EXPECT_EQ(files.value(QLatin1String(name), "(gone)"), "the player's " + QByteArray(name)) << name;
    }

    // The game's own main menu, as the start shows it.
    MainMenu* startGame()
    {
        setDesktop(&AppDesktop::instance());
        AppDesktop::instance().showMainMenu();
        menu.reset(AppDesktop::instance().menuWindow());
        return menu.get();
    }

    void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, 4)); }

    // Loads the career from the menu's load box.
    ControlCenter* loadNyx()
    {
        click(menu->entryButtons[MainMenu::Load]);
        const QList<QListWidgetItem*> items
            = menu->loadBox->savedGamesList->findItems(QStringLiteral("Nyx.tvr"), Qt::MatchExactly);
        EXPECT_EQ(items.size(), 1);
        if (items.isEmpty())
            return nullptr;
        menu->loadBox->savedGamesList->setCurrentItem(items.first());
        click(menu->loadBox->loadButton);
        EXPECT_NE(ControlCenter::current(), nullptr);
        return ControlCenter::current();
    }

    // The control center's save entry, on a disk that the test may give.
    QString saveFromTheMenu(ControlCenter* center, FileCommit::DiskCalls* disk = nullptr)
    {
        FileCommit::setDiskCalls(disk);
        click(center->menuButtons[5]);
        FileCommit::setDiskCalls(nullptr);
        return center->captionBar->noticeLabel->text();
    }

    void leave(ControlCenter* center)
    {
        center->leaveCareer();
        flushDeletes();
        ASSERT_EQ(ControlCenter::current(), nullptr);
    }

    ControlCenterDesktop desk;
    RecordingSoundDevice sound;
    std::unique_ptr<MainMenu> menu;
};

} // namespace

TEST_F(PlayerFilesTest, ThePlayersFilesBesideACareerSurviveEveryPathOfTheGame)
{
    writeRaw(QStringLiteral("saved/Nyx.tvr"), scrambledBytes({"agent:Nyx", "email:nyx@tda.net", "location:Oslo",
                                                              "score:2000", "cpuspeed:100", "tools:01110000111"}));
    writeRaw(QStringLiteral("saved/Nyx.msk"), scrambledBytes({}));
    writeRaw(QStringLiteral("saved/Nyx.tvs"), Ledger::recordSale({}, QStringLiteral("memo.doc")));
    for (const char* name : PlayerFiles)
        writeRaw(QStringLiteral("saved/") + QLatin1String(name), "the player's " + QByteArray(name));

    startGame();
    expectPlayerFilesKept("the start");
    click(menu->entryButtons[MainMenu::Scores]);
    click(menu->entryButtons[MainMenu::Load]);
    expectPlayerFilesKept("the scores and the load box");

    ControlCenter* center = loadNyx();
    ASSERT_NE(center, nullptr);
    expectPlayerFilesKept("a load");
    EXPECT_EQ(saveFromTheMenu(center), QStringLiteral("Game Saved [Nyx.tvr]"));
    expectPlayerFilesKept("a save");
    game.heldFile = QStringLiteral("report.txt");
    ASSERT_TRUE(FileSales::sellFile(QStringLiteral("report.txt")));
    EXPECT_EQ(game.agentProfile.cash, 2500);
    expectPlayerFilesKept("a sale");
    leave(center);
    expectPlayerFilesKept("leaving");
    EXPECT_EQ(others(), QStringList());

    // A save of two files killed before its first rename leaves its journal and temporary files;
    // the main menu's next listing completes it.
    Settings::setSaveOnExit(false);
    center = loadNyx();
    ASSERT_NE(center, nullptr);
    ServerRecord cracked;
    cracked.address = QStringLiteral("10.1.2.3");
    cracked.hostName = QStringLiteral("amber.com");
    cracked.password = QStringLiteral("basalt");
    MaskFile::addCrackedServer(cracked);
    const QByteArray newMask = MaskFile::maskFileBytes();
    FaultyDisk killBeforeRename("rename", 1, FaultyDisk::Fault::Kill);
    saveFromTheMenu(center, &killBeforeRename);
    leave(center);
    EXPECT_EQ(others().size(), 3) << others().join(QLatin1Char(' ')).toStdString(); // the journal, two temporary files
    expectPlayerFilesKept("a cut save");
    click(menu->entryButtons[MainMenu::Load]);
    EXPECT_EQ(readRaw(QStringLiteral("saved/Nyx.msk")), newMask);
    EXPECT_EQ(others(), QStringList());
    expectPlayerFilesKept("the recovery of a cut save");

    // A save killed before its journal leaves temporary files and nothing that names them: the
    // main menu's next listing removes them, and the career keeps its files.
    center = loadNyx();
    ASSERT_NE(center, nullptr);
    game.agentProfile.cash += 1;
    const QByteArray lastGame = readRaw(QStringLiteral("saved/Nyx.tvr"));
    FaultyDisk killBeforeSync("syncFile", 1, FaultyDisk::Fault::Kill);
    saveFromTheMenu(center, &killBeforeSync);
    leave(center);
    ASSERT_FALSE(others().isEmpty());
    for (const QString& name : others())
        EXPECT_TRUE(FileCommit::isTemporaryName(QFile::encodeName(name))) << qPrintable(name);
    click(menu->entryButtons[MainMenu::Options]);
    EXPECT_EQ(others(), QStringList());
    EXPECT_EQ(readRaw(QStringLiteral("saved/Nyx.tvr")), lastGame);
    expectPlayerFilesKept("the clean-up of a killed save");
}

// A journal the earlier version left ("<codename>.jnl" naming "<codename>.<ext>.XXXXXX") is still
// completed or dropped at the start; a file or folder of that name that is no journal is the
// player's, and a save of its career goes through beside it.
TEST_F(PlayerFilesTest, AJournalOfTheEarlierVersionIsStillCompletedOrDropped)
{
    const QByteArray oldGame = scrambledBytes({"agent:Ann", "score:100"});
    const QByteArray oldMask = scrambledBytes({"[cracked]"});
    const QByteArray newGame = scrambledBytes({"agent:Ann", "score:700"});
    const QByteArray newMask = "\r\n";
    // As the earlier version wrote it, for the two files above.
    const QByteArray journal = "zerolith commit\n"
                               "22 c414f8b52fe5a9a1 Ann.tvr.q7Rt2Z\n"
                               "2 99b7dabd6b78311d Ann.msk.K9sLp0\n"
                               "end acb3fe175d4a9d8d\n";
    const struct {
        const char* what;
        QByteArray journal; // empty: a folder in its place
        bool maskWaits;
        bool finished;
        QStringList left; // beside the career's two files
    } cases[] = {
        {"a whole journal", journal, true, true, {}},
        {"a file it names gone", journal, false, false, {}},
        {"cut short", journal.left(journal.indexOf("end ")), true, false, {}},
        {"a note of the player's", "Ann's journal\n", true, false, {"Ann.jnl", "Ann.msk.K9sLp0", "Ann.tvr.q7Rt2Z"}},
        {"a folder", QByteArray(), true, false, {"Ann.msk.K9sLp0", "Ann.tvr.q7Rt2Z"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        menu.reset();
        QDir(saved()).removeRecursively();
        writeRaw(QStringLiteral("saved/Ann.tvr"), oldGame);
        writeRaw(QStringLiteral("saved/Ann.msk"), oldMask);
        writeRaw(QStringLiteral("saved/Ann.tvr.q7Rt2Z"), newGame);
        if (c.maskWaits)
            writeRaw(QStringLiteral("saved/Ann.msk.K9sLp0"), newMask);
        if (c.journal.isEmpty())
            QDir().mkpath(path(QStringLiteral("saved/Ann.jnl")));
        else
            writeRaw(QStringLiteral("saved/Ann.jnl"), c.journal);
        QStringList kept = QStringList{QStringLiteral("Ann.msk"), QStringLiteral("Ann.tvr")} + c.left;
        kept.sort();
        const auto files
            = [&] { return QDir(saved()).entryList(QDir::Files | QDir::Hidden, QDir::Name).join(' ').toStdString(); };

        startGame();
        EXPECT_EQ(readRaw(QStringLiteral("saved/Ann.tvr")), c.finished ? newGame : oldGame);
        EXPECT_EQ(readRaw(QStringLiteral("saved/Ann.msk")), c.finished ? newMask : oldMask);
        EXPECT_EQ(files(), kept.join(' ').toStdString());
        EXPECT_EQ(QFileInfo(path(QStringLiteral("saved/Ann.jnl"))).isDir(), c.journal.isEmpty());

        // The career then saves its two files as one commit beside whatever is the player's.
        ASSERT_TRUE(SavedGame::loadGame(path(QStringLiteral("saved/Ann.tvr"))));
        ServerRecord cracked;
        cracked.address = QStringLiteral("10.9.8.7");
        MaskFile::addCrackedServer(cracked);
        game.agentProfile.cash = 900;
        EXPECT_TRUE(SavedGame::saveGame());
        EXPECT_EQ(readRaw(QStringLiteral("saved/Ann.tvr")), SavedGame::savedGameBytes());
        EXPECT_EQ(readRaw(QStringLiteral("saved/Ann.msk")), MaskFile::maskFileBytes());
        EXPECT_EQ(files(), kept.join(' ').toStdString());
        if (!c.journal.isEmpty() && !c.left.isEmpty()) {
            EXPECT_EQ(readRaw(QStringLiteral("saved/Ann.jnl")), c.journal);
        }
    }
}

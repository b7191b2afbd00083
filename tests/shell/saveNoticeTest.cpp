// What the control center's notice line says of a save or sale whose files went in place while the
// disk did not confirm the folder: never "Game Saved".
#include "controlCenterDesktop.h"

#include "controlCenterFixture.h"
#include "core/Settings.h"
#include "market/FileSales.h"
#include "persist/FileCommit.h"
#include "persist/MaskFile.h"
#include "persist/SavedFolder.h"
#include "persist/SavedGame.h"
#include "shell/captionBar.h"
#include "shell/controlCenter.h"
#include "shell/messageBox.h"
#include "support/gameFixture.h"
#include "support/windows.h"
#include "ui/pictureButton.h"

#include <QDir>
#include <QTest>
#include <cerrno>
#include <functional>

namespace {

// A disk on which the folder's sync fails once a file has been put in place: the last step of a
// save.
class LastFolderSyncFails : public FileCommit::DiskCalls {
public:
    int rename(const QByteArray& from, const QByteArray& to) override
    {
        renamed = true;
        return DiskCalls::rename(from, to);
    }
    int syncFolder(const QByteArray& folder) override
    {
        if (renamed) {
            errno = EIO;
            return -1;
        }
        return DiskCalls::syncFolder(folder);
    }
    bool renamed = false;
};

class SaveNoticeTest : public ControlCenterFixture {
protected:
    void SetUp() override
    {
        ControlCenterFixture::SetUp();
        writeFile(QStringLiteral("id/files/report.txt"), {"500", "Quarterly figures"});
        game.agentProfile.cash = 2000;
    }
};

} // namespace

TEST_F(SaveNoticeTest, ASaveOrSaleWhoseLastFolderSyncFailsSaysSaveFailed)
{
    desk.openControlCenter();
    ControlCenter* center = ControlCenter::current();
    ASSERT_NE(center, nullptr);
    const struct {
        const char* what;
        std::function<void()> act;
        qint32 cash; // after it
    } cases[] = {
        // A new career's saved game and mask file: a commit with a journal.
        {"the save entry", [&] { QTest::mouseClick(center->menuButtons[5], Qt::LeftButton); }, 2000},
        // The saved game alone.
        {"the autosave",
         [&] {
             game.agentProfile.cash += 1;
             center->autosaveTick();
         },
         2001},
        // The saved game and the ledger: paid, since the sale is in place.
        {"a sale",
         [&] {
             game.heldFile = QStringLiteral("report.txt");
             EXPECT_TRUE(FileSales::sellFile(QStringLiteral("report.txt")));
         },
         2501},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        center->captionBar->noticeLabel->clear();
        LastFolderSyncFails disk;
        FileCommit::setDiskCalls(&disk);
        c.act();
        FileCommit::setDiskCalls(nullptr);
        EXPECT_TRUE(disk.renamed);
        EXPECT_EQ(center->captionBar->noticeLabel->text(), QStringLiteral("Save Failed [neo.tvr]"));
        EXPECT_EQ(game.agentProfile.cash, c.cash);

        // The next start finds what the career holds.
        SavedFolder::listSavedGames();
        EXPECT_EQ(readRaw(QStringLiteral("saved/neo.tvr")), SavedGame::savedGameBytes());
        EXPECT_EQ(readRaw(QStringLiteral("saved/neo.msk")), MaskFile::maskFileBytes());
        EXPECT_EQ(QDir(path(QStringLiteral("saved"))).entryList(QDir::Files | QDir::Hidden).size(),
                  c.cash > 2001 ? 3 : 2);
        // Saved whole once the disk answers again.
        QTest::mouseClick(center->menuButtons[5], Qt::LeftButton);
        EXPECT_EQ(center->captionBar->noticeLabel->text(), QStringLiteral("Game Saved [neo.tvr]"));
    }
    EXPECT_EQ(FileSales::sellPrice(QStringLiteral("report.txt"), 500), 251);
}

// Leaving with the save on exit: the career is in place, so the box never says the last save is kept.
TEST_F(SaveNoticeTest, LeavingWhenTheLastFolderSyncFailsSaysTheSaveIsUnconfirmed)
{
    Settings::setSaveOnExit(true);
    desk.openControlCenter();
    ControlCenter* center = ControlCenter::current();
    ASSERT_NE(center, nullptr);
    game.agentProfile.cash = 2345;
    desk.calls.clear();
    LastFolderSyncFails disk;
    FileCommit::setDiskCalls(&disk);
    QTest::mouseClick(center->exitButton, Qt::LeftButton);
    FileCommit::setDiskCalls(nullptr);
    EXPECT_TRUE(disk.renamed);
    EXPECT_TRUE(desk.calls.contains(
        QStringLiteral("showMessage(Error|The game was saved, but the disk did not confirm it.|0)")))
        << desk.calls.join(QLatin1Char('\n')).toStdString();
    SavedFolder::listSavedGames();
    EXPECT_EQ(readRaw(QStringLiteral("saved/neo.tvr")), SavedGame::savedGameBytes());
}

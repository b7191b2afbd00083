// The File Ripper and the Dark Market driven as a player does: a file selected on a server, copied
// into the ripper, offered and sold at the market (its refresh called directly), and the ledger
// that halves the price of a name sold before.

#include "market/FileSales.h"
#include "market/darkMarket.h"
#include "market/fileRipper.h"
#include "persist/FileCommit.h"
#include "persist/SavedFolder.h"
#include "persist/SavedGame.h"
#include "persist/ScrambledFile.h"
#include "persist/Scrambling.h"
#include "persist/scrambledFiles.h"
#include "shell/appDesktop.h"
#include "support/faultyDisk.h"
#include "support/toolWindowFixture.h"
#include "tools/serverFilesWindow.h"
#include "ui/pictureButton.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QRegularExpression>
#include <QTimer>
#include <functional>
#include <limits>

namespace {

// A path under the test folder, named after the codename Nightjar that SetUp gives the agent.
const QString Ledger = QStringLiteral("saved/Nightjar.tvs");
// The text the ripper and the market show when there is no file.
const QString NoFile = QStringLiteral("No File Selected");

class Market : public ToolWindowFixture {
protected:
    void SetUp() override
    {
        ToolWindowFixture::SetUp();
        game.agentProfile.codename = QStringLiteral("Nightjar");
        // The first line of each file is its value: report.txt sells for 500, notes.txt for 7 and
        // plans.txt for 80. The other lines are the text a viewer shows.
        writeFile(QStringLiteral("id/files/report.txt"), {"500", "Quarterly figures", "all red"});
        writeFile(QStringLiteral("id/files/notes.txt"), {"7", "scribbles"});
        writeFile(QStringLiteral("id/files/plans.txt"), {"80", "floor plans"});
        // The ledger and the saved career are written into this folder, so it has to exist before
        // any sale.
        QDir().mkpath(path(QStringLiteral("saved")));
    }

    // The held file sold through a market opened afresh, as the player sells it; the notices the
    // sale put on the control center's line.
    QStringList sell(const QString& name)
    {
        // The market is opened afresh because it reads the ledger when it opens. The recorder is
        // cleared so only this sale's calls are kept, and the filter keeps its notices.
        ripFile(name);
        auto* market = reopenTool<DarkMarket>();
        recorder.calls.clear();
        click(market->sellFileButton);
        return recorder.calls.filter(QStringLiteral("showNotice("));
    }

    // What the saved folder holds: each file's fingerprint, a folder or a link for what it is.
    QMap<QString, QByteArray> savedFolder() const
    {
        // Each entry maps to a SHA-1 of its bytes, to "folder", or to its link target. Comparing
        // two of these maps shows any entry added, removed or changed, hidden files and the
        // journal included.
        QMap<QString, QByteArray> entries;
        const QDir folder(path(QStringLiteral("saved")));
        for (const QFileInfo& entry :
             folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            // The link test comes first because isDir follows a link to a folder.
            if (entry.isSymLink())
                entries.insert(entry.fileName(), "link to " + entry.symLinkTarget().toUtf8());
            else if (entry.isDir())
                entries.insert(entry.fileName(), "folder");
            else
                entries.insert(entry.fileName(), QCryptographicHash::hash(readRaw("saved/" + entry.fileName()),
                                                                          QCryptographicHash::Sha1));
        }
        return entries;
    }

    // What the saved game holds of the sale: the cash and the held file.
    QString savedCareer() const
    {
        // Only the score and gxfile lines are kept, joined by a space. For example, "score:180
        // gxfile:" is a cash of 180 with no file held.
        const QStringList lines = decodedLines(readRaw(QStringLiteral("saved/Nightjar.tvr")));
        return lines.filter(QRegularExpression(QStringLiteral("^(score|gxfile):"))).join(QLatin1Char(' '));
    }

    // The file selected on a server, copied into an open File Ripper.
    FileRipper* ripFile(const QString& name)
    {
        // The held file is cleared, so the file held afterwards is only what this reopening and
        // copy put there.
        game.selectedFile = name;
        game.heldFile.clear();
        auto* ripper = reopenTool<FileRipper>();
        click(ripper->copyFileButton);
        return ripper;
    }

    static QByteArray ledgerLine(const char* name)
    {
        // A ledger record as it is stored: "soldfile:" and the name, scrambled, in Latin-1, ended
        // by CR LF. The tests compare the raw ledger with joins of these records.
        return Scrambling::scrambleLine(QStringLiteral("soldfile:") + QLatin1String(name)).toLatin1() + "\r\n";
    }

    // The sell panel as the player sees it. offered is true only when the sell button, the view
    // button and the price label are all shown.
    struct Shown {
        QString file;
        bool offered;
        QString price;
    };
    static Shown shown(const DarkMarket* market)
    {
        return {market->offeredFileLabel->text(),
                !market->sellFileButton->isHidden() && !market->viewFileButton->isHidden()
                    && !market->sellPriceLabel->isHidden(),
                market->sellPriceLabel->text()};
    }
};

} // namespace

TEST_F(Market, RipperShowsItsFourStates)
{
    // Empty: nothing selected.
    auto* ripper = showTool<FileRipper>();
    // With no file selected, the ripper shows no copy button and neither note.
    EXPECT_EQ(ripper->fileNameLabel->text(), NoFile);
    EXPECT_TRUE(ripper->copyFileButton->isHidden());
    EXPECT_TRUE(ripper->storedNote->isHidden());
    EXPECT_TRUE(ripper->safeToDisconnectNote->isHidden());
    ripper->close();

    // Loaded: the selected file is already held before the copy.
    game.selectedFile = QStringLiteral("notes.txt");
    ripper = reopenTool<FileRipper>();
    EXPECT_EQ(ripper->fileNameLabel->text(), QStringLiteral("notes.txt"));
    EXPECT_FALSE(ripper->copyFileButton->isHidden());
    EXPECT_TRUE(ripper->storedNote->isHidden());
    EXPECT_TRUE(ripper->safeToDisconnectNote->isHidden());
    EXPECT_EQ(game.heldFile, QStringLiteral("notes.txt"));

    // Stored: both notes.
    click(ripper->copyFileButton);
    EXPECT_FALSE(ripper->storedNote->isHidden());
    EXPECT_FALSE(ripper->safeToDisconnectNote->isHidden());
    EXPECT_TRUE(ripper->showsStoredFile());
    EXPECT_EQ(game.heldFile, QStringLiteral("notes.txt"));

    // Held, window reopened: neither the name nor the button.
    ripper->close();
    ripper = reopenTool<FileRipper>();
    EXPECT_EQ(ripper->fileNameLabel->text(), QStringLiteral("File held in memory"));
    EXPECT_TRUE(ripper->copyFileButton->isHidden());
    EXPECT_FALSE(ripper->showsStoredFile());
    EXPECT_EQ(game.heldFile, QStringLiteral("notes.txt"));
}

// The first sale pays the full 500, so 100 becomes 600. Once the ledger names the file, the price
// is half plus one: 500 / 2 + 1 = 251, so 600 becomes 851.
TEST_F(Market, FirstSaleAtFullValueThenHalfPlusOne)
{
    game.agentProfile.cash = 100;
    auto* market = showTool<DarkMarket>();
    EXPECT_EQ(shown(market).file, NoFile);

    ripFile(QStringLiteral("report.txt"));
    market->sellPanelTick();
    EXPECT_EQ(shown(market).file, QStringLiteral("report.txt"));
    EXPECT_TRUE(shown(market).offered);
    EXPECT_EQ(shown(market).price, QStringLiteral("500"));
    click(market->sellFileButton);
    EXPECT_EQ(game.agentProfile.cash, 600);
    EXPECT_EQ(readRaw(Ledger), ledgerLine("report.txt"));
    EXPECT_TRUE(game.heldFile.isEmpty());
    EXPECT_TRUE(game.selectedFile.isEmpty());
    // Clicked again before the refresh: nothing is held, nothing is sold.
    click(market->sellFileButton);
    EXPECT_EQ(game.agentProfile.cash, 600);
    market->sellPanelTick();
    EXPECT_EQ(shown(market).file, NoFile);
    EXPECT_FALSE(shown(market).offered);

    // The ledger read again after the sale: the same name now sells for half.
    ripFile(QStringLiteral("report.txt"));
    market->sellPanelTick();
    EXPECT_EQ(shown(market).price, QStringLiteral("251"));
    click(market->sellFileButton);
    EXPECT_EQ(game.agentProfile.cash, 851);
    // The second sale appends a second identical record; records of the same name are not merged.
    EXPECT_EQ(readRaw(Ledger), ledgerLine("report.txt") + ledgerLine("report.txt"));
    EXPECT_TRUE(recorder.calls.contains(QStringLiteral("hideSoldFile(report.txt)")));
}

TEST_F(Market, ASoldFileIsNotCopiedAgainFromTheRipperThatStillShowsIt)
{
    game.agentProfile.cash = 0;
    auto* market = showTool<DarkMarket>();
    FileRipper* ripper = ripFile(QStringLiteral("report.txt"));
    market->sellPanelTick();
    click(market->sellFileButton);
    EXPECT_EQ(game.agentProfile.cash, 500);

    // The ripper keeps the sold file's name and notes until it closes, but has nothing to copy.
    EXPECT_EQ(ripper->fileNameLabel->text(), QStringLiteral("report.txt"));
    EXPECT_FALSE(ripper->safeToDisconnectNote->isHidden());
    EXPECT_TRUE(ripper->copyFileButton->isHidden());
    // The hidden copy button does nothing when clicked, so the sold file cannot be held again.
    click(ripper->copyFileButton);
    EXPECT_TRUE(game.heldFile.isEmpty());
    market->sellPanelTick();
    EXPECT_EQ(shown(market).file, NoFile);
    click(market->sellFileButton);
    EXPECT_EQ(game.agentProfile.cash, 500);
}

TEST_F(Market, LedgerNamesCompareWithoutCaseOrSurroundingSpaces)
{
    // A record that is not a soldfile record ("cash:5") sits between two sold names, and the name
    // "cash:5" does not match it.
    writeRaw(Ledger, ledgerLine("report.txt") + Scrambling::scrambleLine(QStringLiteral("cash:5")).toLatin1() + "\r\n"
                         + ledgerLine("notes.txt"));
    struct Case {
        const char* name;
        qint16 value;
        qint16 price;
    };
    // Names are trimmed and compared without case. Worked numbers: 500 gives 251, 7 gives 4, 0
    // gives 1, and -7 gives -3. A name the ledger lacks, and the empty name, keep the full value.
    const Case cases[] = {
        {" Report.TXT", 500, 251}, {"report.txt  ", 500, 251}, {"NOTES.txt", 7, 4}, {"notes.txt", 0, 1},
        {"notes.txt", -7, -3},     {"other.txt", 500, 500},    {"cash:5", 9, 9},    {"", 5, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileSales::sellPrice(QLatin1String(c.name), c.value), c.price) << c.name << " " << c.value;
}

TEST_F(Market, DamagedOrMissingLedgerIsReadWithoutHarm)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        qint16 price;
    };
    // A 3 MiB line with no record in it, and a block of NUL, CR and high bytes. A record after
    // either still counts, which gives 251.
    const QByteArray huge(3 * 1024 * 1024, 'x');
    const QByteArray binary = QByteArray("\0\xff\x01\r\x80", 5).repeated(1000);
    const Case cases[] = {
        {"huge line, then a record", huge + "\r\n" + ledgerLine("report.txt"), 251},
        {"huge line without an end", huge, 500},
        {"binary bytes", binary, 500},
        {"binary bytes, then a record", binary + "\n" + ledgerLine("report.txt"), 251},
        // A last line without its ending counts like any other.
        {"binary bytes, then a record without its line end", binary + "\n" + ledgerLine("report.txt").chopped(2), 251},
        {"a record cut short in its line end", ledgerLine("report.txt").chopped(1), 251},
        {"a record cut short in its name", ledgerLine("report.txt").chopped(3), 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeRaw(Ledger, c.bytes);
        EXPECT_EQ(FileSales::sellPrice(QStringLiteral("report.txt"), 500), c.price);
    }
    // A missing ledger, and a folder in the ledger's place, both leave the full value.
    QFile::remove(path(Ledger));
    EXPECT_EQ(FileSales::sellPrice(QStringLiteral("report.txt"), 500), 500);
    QDir().mkpath(path(Ledger));
    EXPECT_EQ(FileSales::sellPrice(QStringLiteral("report.txt"), 500), 500);
}

TEST_F(Market, ALastRecordWithoutItsLineEndCountsAndIsEndedBeforeTheNextSale)
{
    // Two records, the last one without its CR LF (or cut between CR and LF).
    for (const int cut : {2, 1}) {
        SCOPED_TRACE(cut);
        writeRaw(Ledger, ledgerLine("notes.txt") + ledgerLine("report.txt").chopped(cut));
        game.agentProfile.cash = 100;
        ripFile(QStringLiteral("report.txt"));
        auto* market = reopenTool<DarkMarket>();
        // 251 shows that the unended last record counted when the market opened.
        EXPECT_EQ(shown(market).price, QStringLiteral("251"));

        // A sale that is saved and recorded puts up no notice. The ledger is rewritten with the
        // cut record ended before plans.txt is added, and the cash is 100 + 80 = 180.
        EXPECT_EQ(sell(QStringLiteral("plans.txt")), QStringList());
        EXPECT_EQ(readRaw(Ledger), ledgerLine("notes.txt") + ledgerLine("report.txt") + ledgerLine("plans.txt"));
        EXPECT_EQ(decodedLines(readRaw(Ledger)),
                  (QStringList{"soldfile:notes.txt", "soldfile:report.txt", "soldfile:plans.txt"}));
        // The cash and the emptied hand are saved with it.
        EXPECT_EQ(game.agentProfile.cash, 180);
        EXPECT_EQ(savedCareer(), QStringLiteral("score:180 gxfile:"));
    }
}

TEST_F(Market, ASaleTheLedgerCannotTakeIsPaidAndSavedWithoutItsRecord)
{
    // Each case below expects only this notice from its sale.
    const QString notRecorded = QStringLiteral("showNotice(%1)").arg(FileSales::saleNotRecordedNotice());
    // A disk that finds no room for the ledger: its temporary file cannot be made.
    struct NoRoomForTheLedger : FaultyDisk {
        int createNew(const QByteArray& file) override
        {
            // Only the ledger's temporary file is refused, with ENOSPC; the career's files are
            // still written.
            if (file.contains(".zerolith-tvs-")) {
                errno = ENOSPC;
                return -1;
            }
            return FaultyDisk::createNew(file);
        }
    } noRoom;
    // A ledger read as whole lines: its records price the file. One that cannot be read holds
    // none, so the file sells at its full value.
    const struct {
        const char* what;
        std::function<void()> ledger;
        qint16 price;
    } cases[] = {
        {"a folder in its place", [&] { QDir().mkpath(path(Ledger)); }, 500},
        {"a link to nowhere", [&] { QFile::link(path(QStringLiteral("saved/gone.tvs")), path(Ledger)); }, 500},
        {"a read error",
         [&] {
             // Reading this file from its start fails with EIO.
             QFile::link(QStringLiteral("/proc/self/mem"), path(Ledger));
         },
         500},
        {"larger than any ledger",
         [&] {
             writeRaw(Ledger, ledgerLine("report.txt"));
             // The file is made one byte longer than any ledger may be, so the record inside it is
             // not read.
             QFile(path(Ledger)).resize(ScrambledFile::MaxFileBytes + 1);
         },
         500},
        {"no read permission",
         [&] {
             writeRaw(Ledger, ledgerLine("report.txt"));
             QFile(path(Ledger)).setPermissions(QFileDevice::WriteOwner);
         },
         500},
        {"no room for it",
         [&] {
             writeRaw(Ledger, ledgerLine("report.txt"));
             // The failing disk is installed after the ledger is written, so only the sale meets
             // it. It is removed right after the sale, so later writes use the real disk.
             FileCommit::setDiskCalls(&noRoom);
         },
         251},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The saved folder is emptied and remade, so nothing from the last case carries over.
        QDir(path(QStringLiteral("saved"))).removeRecursively();
        QDir().mkpath(path(QStringLiteral("saved")));
        c.ledger();
        // When the file still opens without read permission, the case does not apply to this user:
        // read and write are given back so the folder can be removed, and the case is skipped.
        if (QString(c.what) == QLatin1String("no read permission") && QFile(path(Ledger)).open(QIODevice::ReadOnly)) {
            QFile(path(Ledger)).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            continue; // permissions do not bind this user
        }
        // The sale must leave every entry but the career's two files exactly as before: no
        // temporary file, no journal and no change to the ledger.
        const QMap<QString, QByteArray> ledgerBefore = savedFolder();
        game.agentProfile.cash = 100;

        EXPECT_EQ(sell(QStringLiteral("report.txt")), QStringList{notRecorded});
        FileCommit::setDiskCalls(nullptr);
        // Unreadable ledgers pay 100 + 500 = 600; the readable ledger with no room pays 100 + 251
        // = 351.
        const qint32 paid = 100 + c.price;
        EXPECT_EQ(game.agentProfile.cash, paid);
        EXPECT_TRUE(game.heldFile.isEmpty());
        EXPECT_TRUE(recorder.calls.contains(QStringLiteral("hideSoldFile(report.txt)")));
        // The career is saved with its cash; the ledger is as it was, and nothing else is left.
        EXPECT_EQ(savedCareer(), QStringLiteral("score:%1 gxfile:").arg(paid));
        QMap<QString, QByteArray> now = savedFolder();
        EXPECT_TRUE(now.remove(QStringLiteral("Nightjar.tvr")));
        EXPECT_TRUE(now.remove(QStringLiteral("Nightjar.msk")));
        EXPECT_EQ(now, ledgerBefore);
        QFile(path(Ledger)).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

TEST_F(Market, ASaleWhoseCareerCannotBeSavedPaysNothingAndKeepsTheFile)
{
    const struct {
        const char* what;
        std::function<void()> ledger;
    } cases[] = {
        {"a ledger with a record", [&] { writeRaw(Ledger, ledgerLine("notes.txt")); }},
        {"no ledger", [] {}},
        {"a folder in the ledger's place", [&] { QDir().mkpath(path(Ledger)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(path(QStringLiteral("saved"))).removeRecursively();
        QDir().mkpath(path(QStringLiteral("saved")));
        c.ledger();
        const QMap<QString, QByteArray> before = savedFolder();
        // Cash is set 100 below the qint32 maximum; the same value after the click shows none of
        // the 500 was paid.
        game.agentProfile.cash = std::numeric_limits<qint32>::max() - 100;
        ripFile(QStringLiteral("report.txt"));
        auto* market = reopenTool<DarkMarket>();
        recorder.calls.clear();
        // The disk is full.
        FileCommit::setDiskRoom(0);
        click(market->sellFileButton);
        // The room is set back to -1 right after the click, before the checks and the next case.
        FileCommit::setDiskRoom(-1);
        EXPECT_EQ(game.agentProfile.cash, std::numeric_limits<qint32>::max() - 100);
        EXPECT_EQ(game.heldFile, QStringLiteral("report.txt"));
        EXPECT_EQ(recorder.calls.filter(QStringLiteral("showNotice(")),
                  QStringList{QStringLiteral("showNotice(%1)").arg(FileSales::saleFailedNotice())});
        EXPECT_FALSE(recorder.calls.contains(QStringLiteral("hideSoldFile(report.txt)")));
        // The whole saved folder is unchanged: the failed sale wrote nothing, not even the ledger.
        EXPECT_EQ(savedFolder(), before);
        // Still held and offered: sold once there is room, and recorded.
        EXPECT_TRUE(shown(market).offered);
    }
    // The failing cases left the file held; with room again it sells for 500 without a record,
    // since the last case left a folder in the ledger's place.
    game.agentProfile.cash = 0;
    ripFile(QStringLiteral("report.txt"));
    click(reopenTool<DarkMarket>()->sellFileButton);
    EXPECT_EQ(game.agentProfile.cash, 500);
    EXPECT_TRUE(QFileInfo(path(Ledger)).isDir()); // the folder of the last case stays
}

TEST_F(Market, ASaleTheDiskDidNotConfirmIsPaidAndSaysSo)
{
    // The folder sync after the files went in place fails: they are in place, but not known to be
    // on the disk.
    struct UnconfirmedDisk : FaultyDisk {
        int syncFolder(const QByteArray& folder) override
        {
            // The sync fails only once a rename has been made, that is after the files are already
            // in place.
            if (made.contains(QStringLiteral("rename"))) {
                errno = EIO;
                return -1;
            }
            return FaultyDisk::syncFolder(folder);
        }
    };
    const struct {
        const char* what;
        std::function<void()> ledger;
        QString notice;
        QByteArray ledgerAfter;
    } cases[] = {
        {"recorded", [&] { writeRaw(Ledger, ledgerLine("notes.txt")); }, QStringLiteral("Save Failed [Nightjar.tvr]"),
         ledgerLine("notes.txt") + ledgerLine("report.txt")},
        {"not recorded either", [&] { QDir().mkpath(path(Ledger)); }, FileSales::saleNotRecordedNotice(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(path(QStringLiteral("saved"))).removeRecursively();
        QDir().mkpath(path(QStringLiteral("saved")));
        c.ledger();
        game.agentProfile.cash = 100;
        UnconfirmedDisk disk;
        FileCommit::setDiskCalls(&disk);
        const QStringList notices = sell(QStringLiteral("report.txt"));
        FileCommit::setDiskCalls(nullptr);
        // Without a rename the fault never struck, and the checks below would test nothing.
        ASSERT_TRUE(disk.made.contains(QStringLiteral("rename")));
        EXPECT_EQ(notices, QStringList{QStringLiteral("showNotice(%1)").arg(c.notice)});
        EXPECT_EQ(game.agentProfile.cash, 600);
        EXPECT_TRUE(game.heldFile.isEmpty());
        EXPECT_EQ(savedCareer(), QStringLiteral("score:600 gxfile:"));
        EXPECT_EQ(readRaw(Ledger), c.ledgerAfter);
        // The journal stays until a recovery has the folder on the disk; then only the career is left.
        const QStringList career = c.ledgerAfter.isEmpty()
                                       ? QStringList({"Nightjar.msk", "Nightjar.tvr"})
                                       : QStringList({"Nightjar.msk", "Nightjar.tvr", "Nightjar.tvs"});
        const auto inFolder
            = [&] { return QDir(path(QStringLiteral("saved"))).entryList(QDir::Files | QDir::Hidden, QDir::Name); };
        // The journal sorts first because a dot comes before capital letters. After recovery it is
        // gone, and the career still reads "score:600 gxfile:".
        EXPECT_EQ(inFolder(), QStringList{".Nightjar.zl-commit"} + career);
        SavedFolder::recoverSavedFolder();
        EXPECT_EQ(inFolder(), career);
        EXPECT_EQ(savedCareer(), QStringLiteral("score:600 gxfile:"));
    }
}

// A sale reads the ledger once, and the names it gives for the next offer are those the ledger
// holds after it, whichever way the sale ended.
TEST_F(Market, ASaleGivesTheNamesTheLedgerHoldsAfterIt)
{
    using FileSales::SaleOutcome;
    const struct {
        const char* what;
        std::function<void()> before;
        SaleOutcome outcome;
        QSet<QString> names;
    } cases[] = {
        {"recorded",
         [&] { writeRaw(Ledger, ledgerLine("notes.txt")); },
         SaleOutcome::Recorded,
         {"notes.txt", "report.txt"}},
        {"recorded after a last record without its line end",
         [&] { writeRaw(Ledger, ledgerLine("notes.txt").chopped(2)); },
         SaleOutcome::Recorded,
         {"notes.txt", "report.txt"}},
        {"unrecorded: a folder in the ledger's place",
         [&] { QDir().mkpath(path(Ledger)); },
         SaleOutcome::Unrecorded,
         {}},
        {"failed: the disk is full",
         [&] {
             writeRaw(Ledger, ledgerLine("notes.txt"));
             FileCommit::setDiskRoom(0);
         },
         SaleOutcome::Failed,
         {"notes.txt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(path(QStringLiteral("saved"))).removeRecursively();
        QDir().mkpath(path(QStringLiteral("saved")));
        c.before();
        // The held name has a capital and a trailing space, yet soldNames holds "report.txt":
        // names come back trimmed and in lower case.
        game.heldFile = QStringLiteral("Report.txt ");
        const FileSales::Sale sale = FileSales::sellHeldFile(QStringLiteral("Report.txt "));
        // The room limit is lifted before the checks, so the soldNames call below reads the ledger
        // normally.
        FileCommit::setDiskRoom(-1);
        EXPECT_EQ(sale.outcome, c.outcome);
        EXPECT_EQ(sale.sold(), c.outcome != SaleOutcome::Failed);
        // Recorded gives the old name and the new one; unrecorded gives none, as the ledger cannot
        // be read; failed gives only what was there before.
        EXPECT_EQ(sale.soldNames, c.names);
        EXPECT_EQ(sale.soldNames, FileSales::soldNames());
    }
}

TEST_F(Market, TheLedgerIsReadWhenTheMarketOpensNotOnEveryRefresh)
{
    ripFile(QStringLiteral("report.txt"));
    auto* market = showTool<DarkMarket>();
    EXPECT_EQ(shown(market).price, QStringLiteral("500"));

    // A record written behind the open market's back is not seen by its refreshes.
    writeRaw(Ledger, ledgerLine("report.txt"));
    // Three refreshes still show 500: a refresh never reads the ledger.
    for (int i = 0; i < 3; ++i)
        market->sellPanelTick();
    EXPECT_EQ(shown(market).price, QStringLiteral("500"));

    // The market opened again reads it. (After a sale it reads it too: see the second sale above.)
    market = reopenTool<DarkMarket>();
    EXPECT_EQ(shown(market).price, QStringLiteral("251"));
}

TEST_F(Market, OfferFollowsTheRipperAndTheSellPanel)
{
    FileRipper* ripper = ripFile(QStringLiteral("report.txt"));
    auto* market = showTool<DarkMarket>();
    EXPECT_TRUE(shown(market).offered);

    // The ripper closed: the file is still held but not offered.
    ripper->close();
    // With the ripper closed, the market offers nothing, though the file is still held.
    market->sellPanelTick();
    EXPECT_EQ(shown(market).file, NoFile);
    EXPECT_FALSE(shown(market).offered);
    EXPECT_EQ(game.heldFile, QStringLiteral("report.txt"));

    // The public files panel stops the refresh; the sell panel starts it again.
    ripFile(QStringLiteral("notes.txt"));
    // While the public files panel shows, a refresh changes nothing; the sell panel's button
    // starts the 300 ms refresh again.
    click(market->publicFilesButton);
    EXPECT_TRUE(market->sellPanel->isHidden());
    EXPECT_FALSE(market->publicFilesPanel->isHidden());
    market->sellPanelTick();
    EXPECT_EQ(shown(market).file, NoFile);
    click(market->sellFilesButton);
    market->sellPanelTick();
    EXPECT_EQ(shown(market).file, QStringLiteral("notes.txt"));
    EXPECT_EQ(shown(market).price, QStringLiteral("7"));
    EXPECT_EQ(market->sellPanelTimer->interval(), 300);
    EXPECT_TRUE(market->sellPanelTimer->isActive());
}

TEST_F(Market, PublicAndHeldFilesOpenInAViewer)
{
    // Index 0 is left empty and the labels are read from index 1. Index 3 is blank, and gone.txt
    // has no file behind it.
    game.marketFiles
        = {QString(), QStringLiteral("report.txt"), QStringLiteral("gone.txt"), QString(), QStringLiteral("notes.txt")};
    auto* market = showTool<DarkMarket>();
    click(market->publicFilesButton);
    EXPECT_EQ(market->publicFileLabels[1]->text(), QStringLiteral("report.txt"));
    EXPECT_EQ(market->publicFileLabels[4]->text(), QStringLiteral("notes.txt"));
    recorder.calls.clear();
    click(market->viewPublicFileButtons[1]);
    click(market->viewPublicFileButtons[2]);
    click(market->viewPublicFileButtons[3]);
    ripFile(QStringLiteral("notes.txt"));
    click(market->sellFilesButton);
    market->sellPanelTick();
    click(market->viewFileButton);
    // The viewer gets "name|text", the text without its value line: report.txt shows "Quarterly
    // figures" and "all red", but not 500. A missing file gives empty text, and a blank slot gives
    // an empty name too.
    EXPECT_EQ(recorder.calls, (QStringList{QStringLiteral("openNewsView(report.txt|Quarterly figures\r\nall red\r\n)"),
                                           QStringLiteral("openNewsView(gone.txt|)"), QStringLiteral("openNewsView(|)"),
                                           QStringLiteral("openNewsView(notes.txt|scribbles\r\n)")}));
}

TEST_F(Market, ToolsListEntriesOpenTheRipperAndTheMarket)
{
    ASSERT_TRUE(openToolEntry(QStringLiteral("File Ripper")));
    ASSERT_TRUE(openToolEntry(QStringLiteral("Dark Market")));
    ASSERT_NE(findToolWindow(QStringLiteral("sFileRipper")), nullptr);
    ASSERT_NE(findToolWindow(QStringLiteral("aDarkMarket")), nullptr);
    closeToolsInOrder();
    EXPECT_EQ(findToolWindow(QStringLiteral("sFileRipper")), nullptr);
    EXPECT_EQ(findToolWindow(QStringLiteral("aDarkMarket")), nullptr);
}

TEST_F(Market, FileStolenFromAServerIsSoldAndLeavesItsFilesWindow)
{
    // Calls go to the real desktop, so the sale's hideSoldFile reaches this files window.
    recorder.routeWindowsTo(&AppDesktop::instance());
    game.viewedServer.address = QStringLiteral("10.0.0.7");
    game.viewedServer.firstFile = QStringLiteral("report.txt");
    game.viewedServer.secondFile = QStringLiteral(" notes.txt ");
    game.viewedServer.fileCount = 2;
    auto* files = reopenTool<ServerFilesWindow>();
    auto* market = showTool<DarkMarket>();

    click(files->secondFileButton);
    // The server's " notes.txt " is trimmed when it is selected.
    EXPECT_EQ(game.selectedFile, QStringLiteral("notes.txt"));
    auto* ripper = showTool<FileRipper>();
    EXPECT_EQ(ripper->fileNameLabel->text(), QStringLiteral("notes.txt"));
    click(ripper->copyFileButton);
    market->sellPanelTick();
    EXPECT_EQ(shown(market).file, QStringLiteral("notes.txt"));

    // Selecting another file on the server drops the ripper's copy.
    click(files->firstFileButton);
    // Selecting another file drops the held copy, so the market offers nothing.
    EXPECT_TRUE(game.heldFile.isEmpty());
    market->sellPanelTick();
    EXPECT_EQ(shown(market).file, NoFile);

    click(files->secondFileButton);
    ripper->close();
    ripper = showTool<FileRipper>();
    click(ripper->copyFileButton);
    market->sellPanelTick();
    click(market->sellFileButton);
    // After the sale, the second file's button, frame and marker are hidden and it is no longer
    // offered; the first file stays.
    EXPECT_TRUE(files->secondFileButton->isHidden());
    EXPECT_TRUE(files->secondFileFrame->isHidden());
    EXPECT_TRUE(files->selectionMarker->isHidden());
    EXPECT_FALSE(files->secondFileOffered);
    EXPECT_TRUE(files->firstFileOffered);
    EXPECT_FALSE(files->firstFileButton->isHidden());
    files->showOfferedFiles();
    // The count still says 2, with one marked as ripped.
    EXPECT_EQ(files->fileCountLabel->text(), QStringLiteral("2 Files (One Already Ripped)"));
    EXPECT_TRUE(files->secondFileButton->isHidden());
    EXPECT_EQ(readRaw(Ledger), ledgerLine("notes.txt"));
}

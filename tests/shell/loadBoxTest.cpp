// The main menu's load box: the saved careers listed, previewed, loaded and deleted.
#include "controlCenterDesktop.h"
#include "persist/scrambledFiles.h"

#include "mainMenuFixture.h"
#include "persist/MaskFile.h"
#include "persist/SavedGame.h"
#include "shell/captionBar.h"
#include "shell/controlCenter.h"
#include "shell/loadBox.h"
#include "shell/mainMenu.h"
#include "shell/messageBox.h"
#include "shell/scoresBox.h"
#include "shell/signUpBox.h"
#include "support/gameFixture.h"
#include "support/recordingSoundDevice.h"
#include "support/windows.h"
#include "ui/pictureButton.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>
#include <functional>
#include <memory>

// Helpers write scrambled career files into the saved folder, open the menu's load box, click list
// entries as a player would, and snapshot the game and the folder so that a refused or blocked
// action can be shown to change nothing.
class LoadBoxTest : public MainMenuFixture {
protected:
    void career(const QString& file, const QString& agent, qint32 score, int notes = 0)
    {
        // A career is key:value lines; its score is what the preview shows as cash.
        QStringList lines{QStringLiteral("agent:") + agent,
                          QStringLiteral("email:a@b.c"),
                          QStringLiteral("owned:0"),
                          QStringLiteral("location:Oslo"),
                          QStringLiteral("score:%1").arg(score),
                          QStringLiteral("cpuspeed:100"),
                          QStringLiteral("timeday:3"),
                          QStringLiteral("timehour:4"),
                          QStringLiteral("timeminute:5"),
                          QStringLiteral("tools:01110000111"),
                          QStringLiteral("hackerserver:from ") + agent};
        for (int k = 1; k <= notes; ++k)
            lines << QStringLiteral("datalist:10.0.0.%1").arg(k);
        // The lines are stored in the scrambled form from scrambledBytes, not as plain text.
        writeRaw(QStringLiteral("saved/") + file, scrambledBytes(lines));
    }

    MainMenu* openLoadBox()
    {
        openMenu();
        clickEntry(MainMenu::Load);
        // Cleared after opening so later expectations see only the desktop calls made by actions
        // inside the box.
        desk.calls.clear();
        return menu.get();
    }

    void choose(const QString& file)
    {
        // The name must match exactly one entry, or the test stops here.
        const QList<QListWidgetItem*> items = menu->loadBox->savedGamesList->findItems(file, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << qPrintable(file);
        const QRect place = menu->loadBox->savedGamesList->visualItemRect(items.first());
        // Clicking the item's centre in the viewport runs the list's own click handling, instead
        // of setting the current item directly.
        QTest::mouseClick(menu->loadBox->savedGamesList->viewport(), Qt::LeftButton, {}, place.center());
        ASSERT_EQ(menu->loadBox->savedGamesList->currentItem(), items.first());
    }

    QStringList listed() const
    {
        QStringList names;
        // Texts in row order, so the expected lists also check the listing's order.
        for (int row = 0; row < menu->loadBox->savedGamesList->count(); ++row)
            names << menu->loadBox->savedGamesList->item(row)->text();
        return names;
    }

    // Files only, sorted by name, so a deleted file shows as absent and the order is stable.
    QStringList savedFiles() const { return QDir(path(QStringLiteral("saved"))).entryList(QDir::Files, QDir::Name); }

    // The game's own main menu, through the game's own desktop.
    MainMenu* openAppMenu()
    {
        // The game's own desktop receives hide and show, so the menu window really hides and
        // returns.
        setDesktop(&AppDesktop::instance());
        AppDesktop::instance().showMainMenu();
        // The fixture's menu pointer is set to the desktop's window so that choose and listed work
        // on it.
        menu.reset(AppDesktop::instance().menuWindow());
        return menu.get();
    }

    // The game in memory: what a save would write, and what it holds beside that.
    QByteArray worldSnapshot() const
    {
        const TraceStateRecord& trace = game.traceState;
        // Fields a save does not write — loaded data list, selected and held file, trace state —
        // are joined with '|' beside the save's own bytes.
        QStringList held{game.loadedDataList.join(QLatin1Char('|')),
                         game.selectedFile,
                         game.heldFile,
                         QString::number(static_cast<int>(trace.owner)),
                         QString::number(trace.secondsLeft),
                         QString::number(trace.running),
                         QString::number(trace.ownerKey)};
        // The slots run from 1 up to and including the list size.
        for (int slot = 1; slot <= BoardListSize; ++slot)
            held << game.chatNicknames[slot];
        for (int slot = 1; slot <= MarketListSize; ++slot)
            held << game.marketFiles[slot];
        // Save bytes, mask bytes and the extra fields together, so comparing two snapshots catches
        // a change in any of them.
        return SavedGame::savedGameBytes() + MaskFile::maskFileBytes() + held.join(QLatin1Char('|')).toUtf8();
    }

    // Every file of the saved folder with its bytes.
    QMap<QString, QByteArray> folderSnapshot() const
    {
        QMap<QString, QByteArray> files;
        // Hidden files are included, so one created as a side effect would also differ.
        for (const QString& name : QDir(path(QStringLiteral("saved"))).entryList(QDir::Files | QDir::Hidden))
            files.insert(name, readRaw(QStringLiteral("saved/") + name));
        return files;
    }
};

TEST_F(LoadBoxTest, ChoosingAFilePreviewsItsAgentAndCashAndLeavesTheGameAsItWas)
{
    // A negative score must show with its sign, as "-350".
    career(QStringLiteral("neo.tvr"), QStringLiteral("neo"), -350);
    career(QStringLiteral("trinity.tvr"), QStringLiteral("trinity"), 12000);
    // A file without the .tvr extension is left out of the list.
    writeRaw(QStringLiteral("saved/notes.txt"), "not a career");
    openLoadBox();
    // The game's state is set after opening and before any choice, so a preview that overwrote it
    // would show below.
    game.agentProfile.codename = QStringLiteral("current");
    game.hackerBoardPosts[12] = QStringLiteral("current post");
    game.serverTable[1].address = QStringLiteral("1.2.3.4");
    game.gameClock = {9, 3, 41, false};
    EXPECT_EQ(listed(), QStringList({QStringLiteral("neo.tvr"), QStringLiteral("trinity.tvr")}));
    // Before any choice the preview reads "None Specified" with cash "0".
    EXPECT_EQ(menu->loadBox->agentLabel->text(), QStringLiteral("None Specified"));
    EXPECT_EQ(menu->loadBox->cashLabel->text(), QStringLiteral("0"));

    const struct {
        const char* file;
        const char* agent;
        const char* cash;
    } cases[] = {{"trinity.tvr", "trinity", "12000"}, {"neo.tvr", "neo", "-350"}};
    for (const auto& c : cases) {
        choose(QLatin1String(c.file));
        EXPECT_EQ(menu->loadBox->agentLabel->text(), QLatin1String(c.agent));
        EXPECT_EQ(menu->loadBox->cashLabel->text(), QLatin1String(c.cash));
        // The preview is read beside the game, which stays as it was.
        EXPECT_EQ(game.hackerBoardPosts[12], QStringLiteral("current post"));
        EXPECT_EQ(game.serverTable[1].address, QStringLiteral("1.2.3.4"));
        EXPECT_EQ(game.gameClock.day, 9);
        EXPECT_EQ(game.agentProfile.codename, QStringLiteral("current"));
    }
}

TEST_F(LoadBoxTest, ClickingTheChosenFileAgainShowsWhatItHoldsNow)
{
    // The career was saved again since it was chosen (played and autosaved); the list still has it
    // chosen when the player comes back to the box.
    career(QStringLiteral("neo.tvr"), QStringLiteral("neo"), 2000);
    openLoadBox();
    choose(QStringLiteral("neo.tvr"));
    EXPECT_EQ(menu->loadBox->cashLabel->text(), QStringLiteral("2000"));
    // The file is rewritten with a new score while it stays chosen.
    career(QStringLiteral("neo.tvr"), QStringLiteral("neo"), 3410);
    // Entry 2 brings the load box back, as in the later tests.
    QTest::mouseClick(menu->entryButtons[2], Qt::LeftButton, {}, QPoint(4, 4));
    // Choosing the same entry again rereads the file, so 3410 shows, not the 2000 seen before.
    choose(QStringLiteral("neo.tvr"));
    EXPECT_EQ(menu->loadBox->cashLabel->text(), QStringLiteral("3410"));
}

TEST_F(LoadBoxTest, TheLoadImageOpensTheCareerWithItsFirstThirtyNotes)
{
    // 35 notes, five more than a load keeps.
    career(QStringLiteral("neo.tvr"), QStringLiteral("neo"), 5000, 35);
    openLoadBox();
    // Left-over notes must be replaced by the career's own.
    game.dataList = QStringList{QStringLiteral("left over")};
    choose(QStringLiteral("neo.tvr"));
    QTest::mouseClick(menu->loadBox->loadButton, Qt::LeftButton, {}, QPoint(4, 4));

    ASSERT_NE(ControlCenter::current(), nullptr);
    EXPECT_TRUE(ControlCenter::current()->isVisible());
    EXPECT_EQ(game.agentProfile.codename, QStringLiteral("neo"));
    EXPECT_EQ(game.agentProfile.cash, 5000);
    ASSERT_EQ(game.dataList.size(), 30);
    EXPECT_EQ(game.dataList.first(), QStringLiteral("10.0.0.1"));
    EXPECT_EQ(game.dataList.last(), QStringLiteral("10.0.0.30"));
    // The desktop hides the menu, and the menu goes back to its Welcome box for when it returns.
    EXPECT_TRUE(desk.calls.contains(QStringLiteral("hideMainMenu")));
    EXPECT_EQ(menu->shownBox(), MainMenu::Welcome);
    // Loading opens the career's music file under the id folder.
    EXPECT_TRUE(sound.calls.contains("openMidi " + folder() + "/id/mid/si-3.mid"));
}

TEST_F(LoadBoxTest, ADoubleClickLoadsAtOnce)
{
    career(QStringLiteral("neo.tvr"), QStringLiteral("neo"), 5000);
    openLoadBox();
    const QRect place = menu->loadBox->savedGamesList->visualItemRect(menu->loadBox->savedGamesList->item(0));
    // The first click chooses the entry; the double-click then loads without the Load image.
    QTest::mouseClick(menu->loadBox->savedGamesList->viewport(), Qt::LeftButton, {}, place.center());
    QTest::mouseDClick(menu->loadBox->savedGamesList->viewport(), Qt::LeftButton, {}, place.center());
    ASSERT_NE(ControlCenter::current(), nullptr);
    EXPECT_EQ(game.agentProfile.codename, QStringLiteral("neo"));
}

TEST_F(LoadBoxTest, LoadOrDeleteWithoutAChosenFileOnlySaysSo)
{
    career(QStringLiteral("neo.tvr"), QStringLiteral("neo"), 5000);
    openLoadBox();
    // With nothing chosen, Load and Delete each give only a message naming the action.
    QTest::mouseClick(menu->loadBox->loadButton, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseClick(menu->loadBox->deleteButton, Qt::LeftButton, {}, QPoint(4, 4));
    // The confirm image has not been shown, so this click adds no third message and deletes
    // nothing.
    QTest::mouseClick(menu->loadBox->confirmDeleteButton, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(desk.calls,
              QStringList({QStringLiteral("showMessage(No File Selected|Please select a file to load.|0)"),
                           QStringLiteral("showMessage(No File Selected|Please select a file to delete.|0)")}));
    EXPECT_EQ(ControlCenter::current(), nullptr);
    EXPECT_EQ(savedFiles(), QStringList{QStringLiteral("neo.tvr")});
}

TEST_F(LoadBoxTest, ConfirmWithinFiveSecondsDeletesTheCareersOwnFilesOnlyAndClearsThePreview)
{
    // A codename with a dot, beside a career named as its start.
    for (const char* base : {"zero", "zero.cool"}) {
        career(QLatin1String(base) + QStringLiteral(".tvr"), QLatin1String(base), 100);
        for (const char* extension : {".msk", ".tvs"})
            writeRaw(QStringLiteral("saved/") + QLatin1String(base) + QLatin1String(extension), "x");
    }
    openLoadBox();
    choose(QStringLiteral("zero.cool.tvr"));
    EXPECT_TRUE(menu->loadBox->confirmDeleteButton->isHidden());
    // Delete only shows the confirm image and starts a 5000 ms timer; nothing is removed yet.
    QTest::mouseClick(menu->loadBox->deleteButton, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_FALSE(menu->loadBox->confirmDeleteButton->isHidden());
    EXPECT_TRUE(menu->loadBox->deleteConfirmTimer.isActive());
    EXPECT_EQ(menu->loadBox->deleteConfirmTimer.interval(), 5000);
    // Confirming in time hides the image, stops the timer and removes zero.cool.tvr, .msk and
    // .tvs.
    QTest::mouseClick(menu->loadBox->confirmDeleteButton, Qt::LeftButton, {}, QPoint(4, 4));

    EXPECT_TRUE(menu->loadBox->confirmDeleteButton->isHidden());
    EXPECT_FALSE(menu->loadBox->deleteConfirmTimer.isActive());
    EXPECT_EQ(savedFiles(),
              QStringList({QStringLiteral("zero.msk"), QStringLiteral("zero.tvr"), QStringLiteral("zero.tvs")}));
    EXPECT_EQ(listed(), QStringList{QStringLiteral("zero.tvr")});
    // The list has no chosen entry, and the preview goes back to its empty values.
    EXPECT_EQ(menu->loadBox->savedGamesList->currentItem(), nullptr);
    EXPECT_EQ(menu->loadBox->agentLabel->text(), QStringLiteral("None Specified"));
    EXPECT_EQ(menu->loadBox->cashLabel->text(), QStringLiteral("0"));
    // A confirmed delete shows no message.
    EXPECT_TRUE(desk.calls.isEmpty());
}

TEST_F(LoadBoxTest, AfterFiveSecondsTheConfirmImageHidesAndNothingIsDeleted)
{
    career(QStringLiteral("neo.tvr"), QStringLiteral("neo"), 5000);
    openLoadBox();
    choose(QStringLiteral("neo.tvr"));
    QTest::mouseClick(menu->loadBox->deleteButton, Qt::LeftButton, {}, QPoint(4, 4));
    // hideDeleteConfirm is called directly, leaving the image hidden and the timer stopped.
    menu->loadBox->hideDeleteConfirm();
    EXPECT_TRUE(menu->loadBox->confirmDeleteButton->isHidden());
    EXPECT_FALSE(menu->loadBox->deleteConfirmTimer.isActive());
    // The click lands on the box where the image stood.
    QWidget* box = menu->boxPanels[MainMenu::Load];
    const QPoint where = menu->loadBox->confirmDeleteButton->geometry().center();
    // childAt gives null where no child stands; then the box itself takes the click at the same
    // point, otherwise the child takes it in its own coordinates.
    QWidget* under = box->childAt(where);
    QTest::mouseClick(under ? under : box, Qt::LeftButton, {}, under ? under->mapFrom(box, where) : where);
    // The click where the image stood deletes nothing.
    EXPECT_EQ(savedFiles(), QStringList{QStringLiteral("neo.tvr")});
}

TEST_F(LoadBoxTest, AFileThatIsNoCareerPreviewsEmptyAndStaysAsItWas)
{
    // Bytes with no key:value lines at all.
    const QByteArray junk("\x01\x02 plain words, no keys\r\n\xff\xfe");
    writeRaw(QStringLiteral("saved/junk.tvr"), junk);
    openLoadBox();
    choose(QStringLiteral("junk.tvr"));
    // The agent label ends up empty, not "None Specified", while cash still reads "0".
    EXPECT_EQ(menu->loadBox->agentLabel->text(), QString());
    EXPECT_EQ(menu->loadBox->cashLabel->text(), QStringLiteral("0"));
    // Previewing leaves the file byte for byte as it was.
    EXPECT_EQ(readRaw(QStringLiteral("saved/junk.tvr")), junk);
}

TEST_F(LoadBoxTest, ARefusedLoadSaysWhyAndChangesNothing)
{
    const QString maskUnreadable = QStringLiteral("The mask file Ann.msk cannot be read. Loading the career "
                                                  "without it would lose its cracked servers.");
    const struct {
        const char* file;
        std::function<void()> make;
        QString why;
    } cases[] = {
        // A copied career, named in lower case.
        {"nyx.tvr", [&] { career(QStringLiteral("nyx.tvr"), QStringLiteral("Nyx"), 900); },
         QStringLiteral("This saved game belongs to agent Nyx. To play it, rename the file to Nyx.tvr.")},
        {"big.tvr",
         [&] {
             career(QStringLiteral("big.tvr"), QStringLiteral("big"), 900);
             // 20 << 20 is 20971520 bytes, enough to be refused as too large.
             QFile(path(QStringLiteral("saved/big.tvr"))).resize(20 << 20);
         },
         QStringLiteral("This saved game is too large to load.")},
        {"Ann.tvr",
         [&] {
             career(QStringLiteral("Ann.tvr"), QStringLiteral("Ann"), 900);
             // A folder named Ann.msk stands where the mask file would be, so the mask cannot be
             // read.
             QDir().mkpath(path(QStringLiteral("saved/Ann.msk")));
         },
         maskUnreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The saved folder is emptied each round so the cases do not mix.
        QDir(path(QStringLiteral("saved"))).removeRecursively();
        c.make();
        openLoadBox();
        choose(QLatin1String(c.file));
        // What the game holds from before.
        game.agentProfile.codename = QStringLiteral("current");
        game.agentProfile.cash = 31;
        game.hackerBoardPosts[12] = QStringLiteral("current post");
        game.serverTable[1].address = QStringLiteral("1.2.3.4");
        game.dataList = QStringList{QStringLiteral("noted.net")};
        game.loadedDataList = QStringList{QStringLiteral("loaded.net")};
        MaskFile::addCrackedServer(
            makeServer(QStringLiteral("5.5.5.5"), QStringLiteral("e.net"), QStringLiteral("pw"), 5));
        const QByteArray world = worldSnapshot();
        const QStringList noted = game.dataList;
        const QMap<QString, QByteArray> files = folderSnapshot();
        desk.calls.clear();

        QTest::mouseClick(menu->loadBox->loadButton, Qt::LeftButton, {}, QPoint(4, 4));
        // Exactly one message, titled Load Failed, giving the case's reason.
        EXPECT_EQ(desk.calls, QStringList{QStringLiteral("showMessage(Load Failed|%1|0)").arg(c.why)});
        EXPECT_EQ(ControlCenter::current(), nullptr);
        // The box stays on Load and no control center opens.
        EXPECT_EQ(menu->shownBox(), MainMenu::Load);
        EXPECT_EQ(worldSnapshot(), world);
        EXPECT_EQ(game.dataList, noted);
        EXPECT_EQ(folderSnapshot(), files);
        if (QLatin1String(c.file) == QLatin1String("Ann.tvr")) {
            // The folder is still a folder, not replaced by a file.
            EXPECT_TRUE(QFileInfo(path(QStringLiteral("saved/Ann.msk"))).isDir());
        }
        // Reset so the next round starts from a clean game.
        game.reset();
    }
}

TEST_F(LoadBoxTest, TheMenuIsHiddenWhileTheCareerRunsAndComesBackWhenItEnds)
{
    career(QStringLiteral("neo.tvr"), QStringLiteral("neo"), 5000);
    MainMenu* home = openAppMenu();
    // Entry 2 opens the load box on the app's menu.
    QTest::mouseClick(home->entryButtons[2], Qt::LeftButton, {}, QPoint(4, 4));
    choose(QStringLiteral("neo.tvr"));
    QTest::mouseClick(home->loadBox->loadButton, Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_NE(ControlCenter::current(), nullptr);
    // Hidden, not minimised: the task bar cannot bring it back while the career runs.
    EXPECT_TRUE(home->isHidden());
    // Hidden, not minimised.
    EXPECT_FALSE(home->isMinimized());
    EXPECT_EQ(home->shownBox(), MainMenu::Welcome);
    // The caught screen's minimising keeps it hidden.
    home->minimizeMainMenu();
    EXPECT_TRUE(home->isHidden());

    ControlCenter::current()->leaveCareer();
    // Deferred deletions run, so the control center is gone before the checks.
    flushDeletes();
    EXPECT_EQ(ControlCenter::current(), nullptr);
    EXPECT_FALSE(home->isMinimized());
    EXPECT_TRUE(home->isVisible());
    EXPECT_EQ(home->shownBox(), MainMenu::Welcome);
}

TEST_F(LoadBoxTest, NoMenuActionReachesARunningCareer)
{
    // neo has three notes, and its mask and ledger files sit beside it, so the folder snapshot
    // covers all three of its files.
    career(QStringLiteral("neo.tvr"), QStringLiteral("neo"), 5000, 3);
    career(QStringLiteral("trinity.tvr"), QStringLiteral("trinity"), 12000);
    writeRaw(QStringLiteral("saved/neo.msk"), scrambledBytes({}));
    writeRaw(QStringLiteral("saved/neo.tvs"), "ledger\r\n");
    MainMenu* home = openAppMenu();
    QTest::mouseClick(home->entryButtons[2], Qt::LeftButton, {}, QPoint(4, 4));
    choose(QStringLiteral("neo.tvr"));
    QTest::mouseClick(home->loadBox->loadButton, Qt::LeftButton, {}, QPoint(4, 4));
    QPointer<ControlCenter> center = ControlCenter::current();
    ASSERT_NE(center, nullptr);
    // The career plays on and a trace runs; the timers are held so that only the menu could change
    // anything.
    game.agentProfile.cash = 7777;
    game.dataList << QStringLiteral("noted.net");
    // A trace running for the cracker, so its fields are part of the world snapshot.
    game.traceState = {TraceOwner::Cracker, 17, true, false, 7};
    // With the clock, trace, autosave and caption timers stopped, only the menu actions below
    // could change anything.
    center->clockTimer.stop();
    center->traceTimer.stop();
    center->autosaveTimer.stop();
    center->captionBar->clearTimer.stop();
    const QByteArray world = worldSnapshot();
    const QMap<QString, QByteArray> files = folderSnapshot();

    // However the menu came back on the screen, every action a player could take in it. A message
    // box would be answered at once and counted: none may come.
    int boxes = 0;
    QTimer answer;
    // The zero-interval timer fires whenever the event loop is free; each visible MessageBox is
    // counted and answered with Return so that a modal box cannot block the run.
    QObject::connect(&answer, &QTimer::timeout, [&boxes] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<MessageBox*>(window); box && box->isVisible()) {
                ++boxes;
                QTest::keyClick(box, Qt::Key_Return);
            }
        }
    });
    answer.start(0);
    // The menu is shown again as though the player brought it back.
    home->show();
    QTest::mouseClick(home->entryButtons[1], Qt::LeftButton, {}, QPoint(4, 4));
    home->signUpBox->codenameField->setText(QStringLiteral("ghost"));
    QTest::mouseClick(home->signUpBox->submitButton, Qt::LeftButton, {}, QPoint(4, 4));
    // The sign-up's connection steps are driven directly, one after another.
    home->signUpBox->connectedTick();
    home->signUpBox->sentTick();
    home->signUpBox->receivedTick();
    QTest::mouseClick(home->entryButtons[2], Qt::LeftButton, {}, QPoint(4, 4));
    choose(QStringLiteral("trinity.tvr"));
    // The preview still reads a file beside the running game.
    EXPECT_EQ(home->loadBox->agentLabel->text(), QStringLiteral("trinity"));
    EXPECT_EQ(home->loadBox->cashLabel->text(), QStringLiteral("12000"));
    QTest::mouseClick(home->loadBox->loadButton, Qt::LeftButton, {}, QPoint(4, 4));
    choose(QStringLiteral("neo.tvr"));
    EXPECT_EQ(home->loadBox->cashLabel->text(), QStringLiteral("5000"));
    QTest::mouseClick(home->loadBox->loadButton, Qt::LeftButton, {}, QPoint(4, 4));
    // A double-click on the chosen entry, which loads when no career runs.
    QTest::mouseDClick(
        home->loadBox->savedGamesList->viewport(), Qt::LeftButton, {},
        home->loadBox->savedGamesList->visualItemRect(home->loadBox->savedGamesList->currentItem()).center());
    QTest::mouseClick(home->loadBox->deleteButton, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseClick(home->loadBox->confirmDeleteButton, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseClick(home->entryButtons[4], Qt::LeftButton, {}, QPoint(4, 4));
    // The scores box lists both careers.
    EXPECT_EQ(home->scoresBox->namesList->count(), 2);
    // Pending queued work runs before the checks, so a late effect would still be caught.
    QCoreApplication::processEvents();

    // The same control center still runs, visible, with the game, folder and list unchanged.
    EXPECT_EQ(ControlCenter::current(), center.data());
    EXPECT_TRUE(center->isVisible());
    EXPECT_EQ(worldSnapshot(), world);
    EXPECT_EQ(folderSnapshot(), files);
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("neo.tvr"), QStringLiteral("trinity.tvr")}));
    answer.stop();
    EXPECT_EQ(boxes, 0);

    // Closed by the window system, the control center leaves the career and the menu comes back.
    home->hide();
    QCloseEvent request;
    // Marking the close as spontaneous makes it look as if the window system sent it; notify hands
    // it over synchronously.
    QSpontaneKeyEvent::setSpontaneous(&request);
    QCoreApplication::instance()->notify(center, &request);
    EXPECT_FALSE(request.isAccepted()); // closed by the leave, once the request has returned
    QCoreApplication::processEvents();
    // The leave finishes once events and deferred deletions have run; then the center is gone and
    // the menu is visible again.
    flushDeletes();
    EXPECT_EQ(ControlCenter::current(), nullptr);
    EXPECT_TRUE(home->isVisible());
}

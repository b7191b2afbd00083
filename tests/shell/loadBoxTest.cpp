// The main menu's load box: the saved careers listed, previewed, loaded and deleted.
#include "controlCenterDesktop.h"
#include "persist/scrambledFiles.h"

#include "shell/aControl.h"
#include "shell/aMenu.h"
#include "support/gameFixture.h"
#include "support/recordingSoundDevice.h"
#include "support/windows.h"
#include "ui/pictureButton.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <memory>

class LoadBoxTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        setDesktop(&desk);
    }
    void TearDown() override
    {
        menu.reset();
        deleteWindows<aControl>();
        setDesktop(&recorder);
        GameFixture::TearDown();
    }

    void career(const QString& file, const QString& agent, qint32 score, int notes = 0)
    {
        QStringList lines{QStringLiteral("agent:") + agent, QStringLiteral("email:a@b.c"), QStringLiteral("owned:0"),
                          QStringLiteral("location:Oslo"), QStringLiteral("score:%1").arg(score),
                          QStringLiteral("cpuspeed:100"), QStringLiteral("timeday:3"), QStringLiteral("timehour:4"),
                          QStringLiteral("timeminute:5"), QStringLiteral("tools:01110000111"),
                          QStringLiteral("hackerserver:from ") + agent};
        for (int k = 1; k <= notes; ++k)
            lines << QStringLiteral("datalist:10.0.0.%1").arg(k);
        writeRaw(QStringLiteral("saved/") + file, scrambledBytes(lines));
    }

    aMenu* openLoadBox()
    {
        menu = std::make_unique<aMenu>();
        menu->show();
        QTest::mouseClick(menu->iMenu[2], Qt::LeftButton, {}, QPoint(4, 4));
        desk.calls.clear();
        return menu.get();
    }

    void choose(const QString& file)
    {
        const QList<QListWidgetItem*> items = menu->File1->findItems(file, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << qPrintable(file);
        const QRect place = menu->File1->visualItemRect(items.first());
        QTest::mouseClick(menu->File1->viewport(), Qt::LeftButton, {}, place.center());
        ASSERT_EQ(menu->File1->currentItem(), items.first());
    }

    QStringList listed() const
    {
        QStringList names;
        for (int row = 0; row < menu->File1->count(); ++row)
            names << menu->File1->item(row)->text();
        return names;
    }

    QStringList savedFiles() const
    {
        return QDir(path(QStringLiteral("saved"))).entryList(QDir::Files, QDir::Name);
    }

    ControlCenterDesktop desk;
    RecordingSoundDevice sound;
    std::unique_ptr<aMenu> menu;
};

TEST_F(LoadBoxTest, ChoosingAFilePreviewsItsAgentAndCashAndKeepsTheProfile)
{
    career(QStringLiteral("neo.tvr"), QStringLiteral("neo"), -350);
    career(QStringLiteral("trinity.tvr"), QStringLiteral("trinity"), 12000);
    writeRaw(QStringLiteral("saved/notes.txt"), "not a career");
    game.AgentProfile.agent = QStringLiteral("current");
    openLoadBox();
    EXPECT_EQ(listed(), QStringList({QStringLiteral("neo.tvr"), QStringLiteral("trinity.tvr")}));
    EXPECT_EQ(menu->lblAgent->text(), QStringLiteral("None Specified"));
    EXPECT_EQ(menu->lblCash->text(), QStringLiteral("0"));

    const struct {
        const char* file;
        const char* agent;
        const char* cash;
    } cases[] = {{"trinity.tvr", "trinity", "12000"}, {"neo.tvr", "neo", "-350"}};
    for (const auto& c : cases) {
        choose(QLatin1String(c.file));
        EXPECT_EQ(menu->lblAgent->text(), QLatin1String(c.agent));
        EXPECT_EQ(menu->lblCash->text(), QLatin1String(c.cash));
        // The reader replaced the world of the last one read; the profile stays.
        EXPECT_EQ(game.HackerServerList[12], QStringLiteral("from ") + QLatin1String(c.agent));
        EXPECT_EQ(game.AgentProfile.agent, QStringLiteral("current"));
    }
}

TEST_F(LoadBoxTest, ClickingTheChosenFileAgainShowsWhatItHoldsNow)
{
    // The career was saved again since it was chosen (played and autosaved); the list still has it
    // chosen when the player comes back to the box.
    career(QStringLiteral("neo.tvr"), QStringLiteral("neo"), 2000);
    openLoadBox();
    choose(QStringLiteral("neo.tvr"));
    EXPECT_EQ(menu->lblCash->text(), QStringLiteral("2000"));
    career(QStringLiteral("neo.tvr"), QStringLiteral("neo"), 3410);
    QTest::mouseClick(menu->iMenu[2], Qt::LeftButton, {}, QPoint(4, 4));
    choose(QStringLiteral("neo.tvr"));
    EXPECT_EQ(menu->lblCash->text(), QStringLiteral("3410"));
}

TEST_F(LoadBoxTest, TheLoadImageOpensTheCareerWithItsFirstThirtyNotes)
{
    career(QStringLiteral("neo.tvr"), QStringLiteral("neo"), 5000, 35);
    openLoadBox();
    game.DataList = QStringList{QStringLiteral("left over")};
    choose(QStringLiteral("neo.tvr"));
    QTest::mouseClick(menu->iLoad, Qt::LeftButton, {}, QPoint(4, 4));

    ASSERT_NE(aControl::current(), nullptr);
    EXPECT_TRUE(aControl::current()->isVisible());
    EXPECT_EQ(game.AgentProfile.agent, QStringLiteral("neo"));
    EXPECT_EQ(game.AgentProfile.score, 5000);
    ASSERT_EQ(game.DataList.size(), 30);
    EXPECT_EQ(game.DataList.first(), QStringLiteral("10.0.0.1"));
    EXPECT_EQ(game.DataList.last(), QStringLiteral("10.0.0.30"));
    EXPECT_TRUE(desk.calls.contains(QStringLiteral("minimizeMainMenu")));
    EXPECT_EQ(menu->shownBox(), aMenu::WelcomeBox);
    EXPECT_TRUE(sound.calls.contains("openMidi " + folder() + "/id/mid/si-3.mid"));
}

TEST_F(LoadBoxTest, ADoubleClickLoadsAtOnce)
{
    career(QStringLiteral("neo.tvr"), QStringLiteral("neo"), 5000);
    openLoadBox();
    const QRect place = menu->File1->visualItemRect(menu->File1->item(0));
    QTest::mouseClick(menu->File1->viewport(), Qt::LeftButton, {}, place.center());
    QTest::mouseDClick(menu->File1->viewport(), Qt::LeftButton, {}, place.center());
    ASSERT_NE(aControl::current(), nullptr);
    EXPECT_EQ(game.AgentProfile.agent, QStringLiteral("neo"));
}

TEST_F(LoadBoxTest, LoadOrDeleteWithoutAChosenFileOnlySaysSo)
{
    career(QStringLiteral("neo.tvr"), QStringLiteral("neo"), 5000);
    openLoadBox();
    QTest::mouseClick(menu->iLoad, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseClick(menu->iDelete, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseClick(menu->iConfirm, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(desk.calls, QStringList({QStringLiteral("Show_Message(No File Selected|Please select a file to load.|0)"),
                                       QStringLiteral("Show_Message(No File Selected|Please select a file to delete.|0)")}));
    EXPECT_EQ(aControl::current(), nullptr);
    EXPECT_EQ(savedFiles(), QStringList{QStringLiteral("neo.tvr")});
}

TEST_F(LoadBoxTest, ConfirmWithinFiveSecondsDeletesTheCareersOwnFilesOnly)
{
    // A codename with a dot, beside a career named as its start.
    for (const char* base : {"zero", "zero.cool"}) {
        career(QLatin1String(base) + QStringLiteral(".tvr"), QLatin1String(base), 100);
        for (const char* extension : {".msk", ".tvs"})
            writeRaw(QStringLiteral("saved/") + QLatin1String(base) + QLatin1String(extension), "x");
    }
    openLoadBox();
    choose(QStringLiteral("zero.cool.tvr"));
    EXPECT_TRUE(menu->iConfirm->isHidden());
    QTest::mouseClick(menu->iDelete, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_FALSE(menu->iConfirm->isHidden());
    EXPECT_TRUE(menu->tmrConfirm.isActive());
    EXPECT_EQ(menu->tmrConfirm.interval(), 5000);
    QTest::mouseClick(menu->iConfirm, Qt::LeftButton, {}, QPoint(4, 4));

    EXPECT_TRUE(menu->iConfirm->isHidden());
    EXPECT_FALSE(menu->tmrConfirm.isActive());
    EXPECT_EQ(savedFiles(), QStringList({QStringLiteral("zero.msk"), QStringLiteral("zero.tvr"), QStringLiteral("zero.tvs")}));
    EXPECT_EQ(listed(), QStringList{QStringLiteral("zero.tvr")});
    EXPECT_EQ(menu->lblAgent->text(), QStringLiteral("zero.cool"));
    EXPECT_TRUE(desk.calls.isEmpty());
}

TEST_F(LoadBoxTest, AfterFiveSecondsTheConfirmImageHidesAndNothingIsDeleted)
{
    career(QStringLiteral("neo.tvr"), QStringLiteral("neo"), 5000);
    openLoadBox();
    choose(QStringLiteral("neo.tvr"));
    QTest::mouseClick(menu->iDelete, Qt::LeftButton, {}, QPoint(4, 4));
    menu->hideDeleteConfirm();
    EXPECT_TRUE(menu->iConfirm->isHidden());
    EXPECT_FALSE(menu->tmrConfirm.isActive());
    // The click lands on the box where the image stood.
    QWidget* box = menu->picBox[aMenu::LoadBox];
    const QPoint where = menu->iConfirm->geometry().center();
    QWidget* under = box->childAt(where);
    QTest::mouseClick(under ? under : box, Qt::LeftButton, {}, under ? under->mapFrom(box, where) : where);
    EXPECT_EQ(savedFiles(), QStringList{QStringLiteral("neo.tvr")});
}

TEST_F(LoadBoxTest, AFileThatIsNoCareerPreviewsEmptyAndStaysAsItWas)
{
    const QByteArray junk("\x01\x02 plain words, no keys\r\n\xff\xfe");
    writeRaw(QStringLiteral("saved/junk.tvr"), junk);
    openLoadBox();
    choose(QStringLiteral("junk.tvr"));
    EXPECT_EQ(menu->lblAgent->text(), QString());
    EXPECT_EQ(menu->lblCash->text(), QStringLiteral("0"));
    EXPECT_EQ(readRaw(QStringLiteral("saved/junk.tvr")), junk);
}

TEST_F(LoadBoxTest, TheMenuIsMinimisedWhileTheCareerRunsAndComesBackWhenItEnds)
{
    career(QStringLiteral("neo.tvr"), QStringLiteral("neo"), 5000);
    setDesktop(&AppDesktop::instance());
    AppDesktop::instance().showMainMenu();
    aMenu* home = AppDesktop::instance().menuWindow();
    ASSERT_NE(home, nullptr);
    QTest::mouseClick(home->iMenu[2], Qt::LeftButton, {}, QPoint(4, 4));
    const QRect place = home->File1->visualItemRect(home->File1->item(0));
    QTest::mouseClick(home->File1->viewport(), Qt::LeftButton, {}, place.center());
    QTest::mouseClick(home->iLoad, Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_NE(aControl::current(), nullptr);
    EXPECT_TRUE(home->isMinimized());
    EXPECT_EQ(home->shownBox(), aMenu::WelcomeBox);

    aControl::current()->leaveCareer();
    flushDeletes();
    EXPECT_EQ(aControl::current(), nullptr);
    EXPECT_FALSE(home->isMinimized());
    EXPECT_TRUE(home->isVisible());
    EXPECT_EQ(home->shownBox(), aMenu::WelcomeBox);
    setDesktop(&desk);
    delete home;
}

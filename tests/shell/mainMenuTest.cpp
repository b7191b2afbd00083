// The main menu as the player meets it: its opening, the menu images and their boxes, the options
// and the end of the program.
#include "controlCenterDesktop.h"
#include "menuSignUp.h"

#include "core/Random.h"
#include "core/Settings.h"
#include "mainMenuFixture.h"
#include "shell/aboutBox.h"
#include "shell/controlCenter.h"
#include "shell/loadBox.h"
#include "shell/mainMenu.h"
#include "shell/optionsBox.h"
#include "shell/signUpBox.h"
#include "support/gameFixture.h"
#include "support/recordingSoundDevice.h"
#include "support/windows.h"
#include "ui/display.h"
#include "ui/pictureButton.h"
#include "ui/pictureStore.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>

namespace {

// A one-colour picture of an entry's size. Any pixel of it tells which of two such pictures a
// button holds.
QPixmap solid(const QColor& colour)
{
    QPixmap picture(125, 23);
    picture.fill(colour);
    return picture;
}

// Reads the pixel at (1, 1) of the label's picture. With solid pictures this identifies the
// picture as a whole.
QRgb shown(QLabel* label)
{
    return label->pixmap().toImage().pixel(1, 1);
}

// Reads the value back from the same settings store and group that Settings::writeSetting writes,
// so a test sees what the menu stored.
QString setting(const char* key)
{
    QSettings store(QStringLiteral("Telvora"), QStringLiteral("Telvora"));
    return store.value(QStringLiteral("Settings/") + QLatin1String(key)).toString();
}

// A null value writes nothing, so the key keeps whatever the store held; after a clear that means
// the key is missing.
void setSetting(const char* key, const char* value)
{
    if (value)
        Settings::writeSetting("Telvora", "Settings", QLatin1String(key), QLatin1String(value));
}

} // namespace

class MainMenuTest : public MainMenuFixture {
protected:
    void SetUp() override
    {
        // The fixture's setup runs first, so the desktop is in place before the pictures are
        // swapped.
        MainMenuFixture::SetUp();
        // PictureStore is one shared instance that outlives each test, so its menu arrays are
        // copied here and put back in TearDown.
        PictureStore& store = PictureStore::instance();
        m_menuPictures = store.menuPictures;
        m_menuSelPictures = store.menuHighlightedPictures;
        // Only entries 1 to 6 are replaced, one per menu image. A plain dark grey picture is shown
        // at rest and a plain green one when highlighted, so a single pixel tells which picture a
        // button shows.
        for (int i = 1; i <= 6; ++i) {
            store.menuPictures[i] = solid(Qt::darkGray);
            store.menuHighlightedPictures[i] = solid(Qt::green);
        }
    }
    void TearDown() override
    {
        // The fixture's teardown destroys the menu first. The store gets its own pictures back
        // only after no menu can show the test's pictures.
        MainMenuFixture::TearDown();
        PictureStore::instance().menuPictures = m_menuPictures;
        PictureStore::instance().menuHighlightedPictures = m_menuSelPictures;
    }

    // Unlike openMenu it also raises and activates the window, which focus, keyboard and
    // active-window checks need. Assigning a new menu destroys the previous one, so each loop case
    // starts fresh.
    MainMenu* open()
    {
        menu = std::make_unique<MainMenu>();
        menu->show();
        menu->raise();
        menu->activateWindow();
        return menu.get();
    }

    // A box counts when its panel is not explicitly hidden, whatever its parents show. So the
    // result is the set of boxes the menu chose to show, from 0 to 5.
    QList<int> visibleBoxes() const
    {
        QList<int> boxes;
        for (int box = 0; box < 6; ++box) {
            if (!menu->boxPanels[box]->isHidden())
                boxes << box;
        }
        return boxes;
    }

    // The menu's entries in its design area, and what the window must hold: the column, the
    // ticker and the boxes.
    QList<QRect> entriesInDesignArea() const
    {
        QList<QRect> entries;
        for (int i = 1; i <= 6; ++i)
            entries << menu->entryButtons[i]->geometry().translated(menu->entryColumn->pos());
        return entries;
    }
    QRect contentInDesignArea() const
    {
        // The union is the smallest rectangle holding the column, the ticker and the Welcome box;
        // the fit must keep all of it inside the window.
        return menu->entryColumn->geometry() | menu->tickerPanel->geometry()
               | menu->boxPanels[MainMenu::Welcome]->geometry();
    }

private:
    // Eight pictures per array are kept, though SetUp replaces only indices 1 to 6.
    std::array<QPixmap, 8> m_menuPictures;
    std::array<QPixmap, 8> m_menuSelPictures;
};

TEST_F(MainMenuTest, OpeningShowsTheWelcomeBoxCreatesTheSavedFolderAndEmptiesTheWorld)
{
    // World state seeded before opening, which opening must empty.
    game.hackerBoardPosts[3] = QStringLiteral("old post");
    game.serverTable[1].address = QStringLiteral("1.2.3.4");
    // The folder must not exist yet, so its presence afterwards comes from opening the menu.
    ASSERT_FALSE(QFileInfo::exists(path(QStringLiteral("saved"))));
    open();
    EXPECT_EQ(visibleBoxes(), QList<int>{MainMenu::Welcome});
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("saved"))).isDir());
    EXPECT_TRUE(game.hackerBoardPosts[3].isEmpty());
    EXPECT_TRUE(game.serverTable[1].address.isEmpty());
    // 0 means no entry is highlighted, so entry 1 shows its dark grey resting picture.
    EXPECT_EQ(menu->highlighted(), 0);
    EXPECT_EQ(shown(menu->entryButtons[1]), QColor(Qt::darkGray).rgb());
    EXPECT_EQ(menu->signUpBox->codenameField->text(), QStringLiteral("new agent"));
    EXPECT_EQ(menu->signUpBox->locationField->text(), QStringLiteral("unknown"));
    // The email field gets some text, at most 26 characters.
    EXPECT_LE(menu->signUpBox->emailField->text().size(), 26);
    EXPECT_FALSE(menu->signUpBox->emailField->text().isEmpty());
    EXPECT_TRUE(menu->tickerTimer.isActive());
    EXPECT_EQ(menu->tickerTimer.interval(), 420);
}

// At the design setting the window holds its whole design area where the screen has room, every
// control in its place; on a smaller screen (a high-resolution one at a large scale) the window is
// the screen's size and the column, the ticker and the boxes stay inside it. Each entry lies inside.
TEST_F(MainMenuTest, EveryEntryLiesInsideTheWindowOnEveryScreen)
{
    open();
    // Worked examples: for a 1280 x 720 screen the window is 1024 x 720 and the area sits at (768
    // - 720) / 2 = 24 above it. For 960 x 540 the offsets are (1024 - 960) / 2 = 32 and (768 -
    // 540) / 2 = 114. For 800 x 500, centring would give -134 vertically, but the content's foot
    // forces -149, 15 more.
    const QSize area(1024, 768);
    ASSERT_EQ(menu->designArea->size(), area);
    const struct {
        QSize screen;
        QSize window;
        QPoint areaAt;
    } cases[] = {
        {{1280, 1024}, {1024, 768}, {0, 0}},
        {{1024, 768}, {1024, 768}, {0, 0}},
        {{1280, 720}, {1024, 720}, {0, -24}},  // 1920 x 1080 at 150%
        {{960, 540}, {960, 540}, {-32, -114}}, // 1920 x 1080 at 200%
        {{800, 600}, {800, 600}, {-112, -84}},
        {{800, 500}, {800, 500}, {-112, -149}}, // centred, the column's foot would be cut
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(c.screen.width()).arg(c.screen.height()).toStdString());
        // Each fit is checked against the expected window and offset. Then the content and every
        // entry, shifted by that offset, must lie inside the window.
        const DesignAreaFit fit = fitDesignArea(c.screen, area, contentInDesignArea());
        EXPECT_EQ(fit.window, c.window);
        EXPECT_EQ(fit.area, c.areaAt);
        const QRect window(QPoint(), fit.window);
        EXPECT_TRUE(window.contains(contentInDesignArea().translated(fit.area)));
        for (const QRect& entry : entriesInDesignArea())
            EXPECT_TRUE(window.contains(entry.translated(fit.area)));
    }

    // The window shown on the test's screen, and what lies under each entry's middle there.
    const QSize screen = menu->screen()->geometry().size();
    // The same fit, worked for the screen the test actually runs on, must match the shown window
    // and the design area's position.
    const DesignAreaFit fit = fitDesignArea(screen, area, contentInDesignArea());
    EXPECT_EQ(menu->size(), fit.window);
    EXPECT_EQ(menu->designArea->pos(), fit.area);
    for (int i = 1; i <= 6; ++i) {
        // Each entry's rectangle in window coordinates, so it can be compared with the window's
        // own rectangle.
        const QRect entry = QRect(menu->entryButtons[i]->mapTo(menu.get(), QPoint()), menu->entryButtons[i]->size());
        EXPECT_TRUE(menu->rect().contains(entry)) << i;
        // childAt at the entry's centre must return the button itself, so no other widget covers
        // it there.
        EXPECT_EQ(menu->childAt(entry.center()), menu->entryButtons[i]) << i;
    }
}

// EXIT, clicked where the window shows it, ends the program.
TEST_F(MainMenuTest, ExitClickedInTheWindowEndsTheProgram)
{
    open();
    // Entry 6 is EXIT. The click point is the button's centre in window coordinates, so the click
    // goes through the window's own hit testing.
    PictureButton* exit = menu->entryButtons[6];
    const QPoint at = exit->mapTo(menu.get(), exit->rect().center());
    // The click comes from the event loop, and a loop the click does not end ends with 1.
    QTimer noQuit;
    noQuit.setSingleShot(true);
    QObject::connect(&noQuit, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    // The single shot runs once exec has started, so the click is delivered from inside the event
    // loop.
    QTimer::singleShot(0, menu.get(), [&] {
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, at);
        // Started only after the click, so a quit the click asks for is handled before this
        // timer's exit(1) can run.
        noQuit.start(0);
    });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(MainMenuTest, TheRealGameLoadsThePictureStoreAsTheMenuOpens)
{
    // The picture is emptied first, so finding it loaded afterwards shows that opening filled the
    // store from the copied data folder.
    PictureStore::instance().menuPictures[2] = QPixmap();
    copyRealDataFolder();
    open();
    EXPECT_FALSE(PictureStore::instance().menuPictures[2].isNull());
    EXPECT_EQ(menu->entryButtons[2]->pixmap().size(), PictureStore::instance().menuPictures[2].size());
}

TEST_F(MainMenuTest, TheAboutBoxSaysWhereCareersAreKept)
{
    open();
    // Entry 5 shows the About box.
    QTest::mouseClick(menu->entryButtons[5], Qt::LeftButton, {}, QPoint(4, 4));
    QLabel* saved = menu->aboutBox->savedFolderLabel;
    ASSERT_TRUE(saved->isVisible());
    // The tooltip carries the full folder in native separators; the label's text may be shortened.
    EXPECT_EQ(saved->toolTip(), QDir::toNativeSeparators(path(QStringLiteral("saved"))));
    // A long folder is cut in its middle: its start and the "saved" at its end stay readable.
    EXPECT_LE(saved->fontMetrics().horizontalAdvance(saved->text()), saved->width());
    EXPECT_TRUE(saved->text().endsWith(QStringLiteral("saved")));
}

TEST_F(MainMenuTest, CheckBoxesTakeTheirSettingsMissingMeansChecked)
{
    const struct {
        const char* stored;
        bool checked;
    } cases[] = {{nullptr, true}, {"1", true}, {"0", false}, {"yes", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "missing");
        // The store is cleared each round, so the missing case holds no value left from the case
        // before.
        QSettings(QStringLiteral("Telvora"), QStringLiteral("Telvora")).clear();
        // A missing value and "1" mean checked; "0" and any other value, such as "yes", mean
        // unchecked.
        setSetting("PlayMusic", c.stored);
        setSetting("PlaySound", c.stored);
        setSetting("SaveOnExit", c.stored);
        open();
        EXPECT_EQ(menu->optionsBox->musicCheckBox->isChecked(), c.checked);
        EXPECT_EQ(menu->optionsBox->soundCheckBox->isChecked(), c.checked);
        EXPECT_EQ(menu->optionsBox->saveOnExitCheckBox->isChecked(), c.checked);
    }
}

TEST_F(MainMenuTest, HoverHighlightsOneImageAndTheColumnBackgroundClearsIt)
{
    open();
    QTest::mouseMove(menu->entryButtons[3]);
    EXPECT_EQ(menu->highlighted(), 3);
    EXPECT_EQ(shown(menu->entryButtons[3]), QColor(Qt::green).rgb());
    EXPECT_EQ(shown(menu->entryButtons[1]), QColor(Qt::darkGray).rgb());
    QTest::mouseMove(menu->entryButtons[5]);
    EXPECT_EQ(menu->highlighted(), 5);
    EXPECT_EQ(shown(menu->entryButtons[3]), QColor(Qt::darkGray).rgb());
    // The column's own background at (2, 2) lies outside every button; reaching it resets the
    // highlight to 0 and restores entry 5's resting picture.
    QTest::mouseMove(menu->entryColumn, QPoint(2, 2));
    EXPECT_EQ(menu->highlighted(), 0);
    EXPECT_EQ(shown(menu->entryButtons[5]), QColor(Qt::darkGray).rgb());
}

TEST_F(MainMenuTest, EachImageShowsItsBoxAndClicksWithTheSoundSetting)
{
    const struct {
        int image;
        const char* playSound;
        int box;
    } cases[] = {{1, nullptr, MainMenu::SignUp},
                 {2, "1", MainMenu::Load},
                 {3, "0", MainMenu::Options},
                 {4, "1", MainMenu::Scores},
                 {5, "0", MainMenu::About}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.image);
        // A null value writes nothing, and a missing setting counts as on, the same as "1".
        setSetting("PlaySound", c.playSound);
        open();
        // Opening may already call the sound device, so the log is cleared to hold only the
        // click's calls.
        sound.calls.clear();
        PictureButton* image = menu->entryButtons[c.image];
        const QPoint rest = image->pos();
        QTest::mousePress(image, Qt::LeftButton, {}, QPoint(4, 4));
        // The pressed image moves by tw(20) on both axes and goes back to where it rested on
        // release.
        EXPECT_EQ(image->pos(), rest + QPoint(tw(20), tw(20)));
        QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(4, 4));
        EXPECT_EQ(image->pos(), rest);
        EXPECT_EQ(visibleBoxes(), QList<int>{c.box});
        EXPECT_EQ(menu->shownBox(), c.box);
        // The click sound is expected only when the setting is missing or "1".
        const bool clicks = !c.playSound || QByteArray(c.playSound) == "1";
        EXPECT_EQ(sound.calls.contains("openWave " + folder() + "/id/mid/si-5.wav"), clicks);
    }
}

TEST_F(MainMenuTest, ShowBoxOutsideOneToFiveShowsTheWelcomeBox)
{
    open();
    for (int index : {0, 6, -1, 42}) {
        // Showing About first each round means the Welcome box afterwards comes from the
        // out-of-range index, not from before.
        menu->showBox(MainMenu::About);
        menu->showBox(index);
        EXPECT_EQ(visibleBoxes(), QList<int>{MainMenu::Welcome}) << index;
    }
}

TEST_F(MainMenuTest, TheSignUpBoxGivesTheCodenameTheFocusWithItsTextSelected)
{
    open();
    menu->activateWindow();
    QTest::mouseClick(menu->entryButtons[1], Qt::LeftButton, {}, QPoint(4, 4));
    // Pending events are processed, so a focus change the box asked for has taken place before it
    // is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(menu->signUpBox->codenameField->hasFocus());
    EXPECT_EQ(menu->signUpBox->codenameField->selectedText(), QStringLiteral("new agent"));
}

TEST_F(MainMenuTest, OptionsAreWrittenAtOnceAndTheMusicBoxSwitchesTheMenuMusic)
{
    open();
    menu->showBox(MainMenu::Options);
    // Switching music back on is expected to stop the music and then open the menu's MIDI file.
    const QStringList menuMusic = RecordingSoundDevice::stopMusic() << "openPlayer " + folder() + "/id/mid/si-1.mid";
    const struct {
        // A pointer to member lets one loop cover all three check boxes.
        QCheckBox* OptionsBox::*box;
        const char* key;
    } cases[] = {{&OptionsBox::musicCheckBox, "PlayMusic"},
                 {&OptionsBox::soundCheckBox, "PlaySound"},
                 {&OptionsBox::saveOnExitCheckBox, "SaveOnExit"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        QCheckBox* box = (*menu->optionsBox).*(c.box);
        sound.calls.clear();
        // The click lands 6 pixels in at half the box's height. The first click unchecks, so each
        // box starts checked.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        EXPECT_FALSE(box->isChecked());
        EXPECT_EQ(setting(c.key), QStringLiteral("0"));
        const bool music = QByteArray(c.key) == "PlayMusic";
        // Only the music box calls the sound device; the other two only write their setting.
        EXPECT_EQ(sound.calls, music ? RecordingSoundDevice::stopMusic() : QStringList());
        sound.calls.clear();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        EXPECT_EQ(setting(c.key), QStringLiteral("1"));
        EXPECT_EQ(sound.calls, music ? menuMusic : QStringList());
    }
}

TEST_F(MainMenuTest, EscapeAndTheSixthImageEndWithTheSettingsOfTheCheckBoxesAndNoMusic)
{
    enum Way { Escape, EscapeInAField, SixthImage };
    for (Way way : {Escape, EscapeInAField, SixthImage}) {
        SCOPED_TRACE(way);
        open();
        // The boxes changed without their click: the ending writes what they show.
        menu->optionsBox->musicCheckBox->setChecked(false);
        // These values differ from the defaults, so the written settings show the boxes' state at
        // the end.
        menu->optionsBox->soundCheckBox->setChecked(true);
        menu->optionsBox->saveOnExitCheckBox->setChecked(false);
        sound.calls.clear();
        if (way == Escape)
            QTest::keyClick(menu.get(), Qt::Key_Escape);
        else if (way == EscapeInAField)
            QTest::keyClick(menu->signUpBox->emailField, Qt::Key_Escape);
        else
            QTest::mouseClick(menu->entryButtons[6], Qt::LeftButton, {}, QPoint(4, 4));
        EXPECT_FALSE(menu->isVisible());
        EXPECT_EQ(setting("PlayMusic"), QStringLiteral("0"));
        EXPECT_EQ(setting("PlaySound"), QStringLiteral("1"));
        EXPECT_EQ(setting("SaveOnExit"), QStringLiteral("0"));
        // The log must end with stopMusic's calls twice. Equality over six calls means stopMusic
        // lists three.
        EXPECT_EQ(sound.calls.mid(sound.calls.size() - 6),
                  RecordingSoundDevice::stopMusic() + RecordingSoundDevice::stopMusic());
        // No music was started anywhere in the log, even before the ending.
        EXPECT_FALSE(sound.calls.join(' ').contains("openPlayer"));
    }
}

TEST_F(MainMenuTest, BecomingActiveStartsTheMenuMusicWhenItIsOn)
{
    for (const char* playMusic : {"1", "0"}) {
        SCOPED_TRACE(playMusic);
        setSetting("PlayMusic", playMusic);
        open();
        sound.calls.clear();
        menu->activateWindow();
        QCoreApplication::processEvents();
        // Platforms that never activate a window, such as headless ones, skip the test instead of
        // failing it.
        if (!menu->isActiveWindow())
            GTEST_SKIP() << "the platform gives no active window";
        EXPECT_EQ(sound.calls.contains("openPlayer " + folder() + "/id/mid/si-1.mid"), QByteArray(playMusic) == "1");
    }
}

// --- The ticker ----------------------------------------------------------------------------------

namespace {

// Labels 1 to 21 hold the ticker, top to bottom; index 0 is not read.
QStringList tickerTexts(const MainMenu& menu)
{
    QStringList texts;
    for (int i = 1; i <= 21; ++i)
        texts << menu.tickerLabels[i]->text();
    return texts;
}

} // namespace

TEST_F(MainMenuTest, TickerScrollsKeptLinesUpOneATickAndASemicolonLineShowsEmpty)
{
    writeFile(QStringLiteral("id/fly.txt"), {QStringLiteral("first"), QString(), QStringLiteral("   "),
                                             QStringLiteral(" ; "), QStringLiteral("  third  ")});
    // Empty and blank lines are dropped while " ; " is kept, leaving three lines in file order.
    // All 21 labels start empty.
    open();
    EXPECT_EQ(menu->tickerLines(),
              QStringList({QStringLiteral("first"), QStringLiteral(" ; "), QStringLiteral("  third  ")}));
    EXPECT_EQ(tickerTexts(*menu), QStringList(21, QString()));

    const struct {
        int ticks;
        QStringList bottom; // lines 19, 20 and 21 after them
    } steps[] = {
        {1, {QString(), QString(), QStringLiteral("first")}},
        {1, {QString(), QStringLiteral("first"), QString()}},
        {1, {QStringLiteral("first"), QString(), QStringLiteral("  third  ")}},
        // starts again at the first kept line
        {1, {QString(), QStringLiteral("  third  "), QStringLiteral("first")}},
    };
    // Tick 1 puts "first" in label 21. Each tick moves every line up one label. The kept " ; "
    // line shows as empty, and after "third" the ticker wraps back to "first".
    for (const auto& step : steps) {
        for (int k = 0; k < step.ticks; ++k)
            menu->tickerTick();
        EXPECT_EQ(tickerTexts(*menu).mid(18), step.bottom) << menu->tickerPosition();
    }
    // After four ticks labels 1 to 17 are still empty, and "first" has climbed from label 21 to
    // 18.
    EXPECT_EQ(tickerTexts(*menu).mid(0, 17), QStringList(17, QString()));
    EXPECT_EQ(menu->tickerLabels[18]->text(), QStringLiteral("first"));
    // Seventeen more ticks, 21 in all, lift that first "first" to the top label.
    for (int k = 0; k < 17; ++k)
        menu->tickerTick();
    EXPECT_EQ(menu->tickerLabels[1]->text(), QStringLiteral("first"));
}

TEST_F(MainMenuTest, TickerKeepsThreeHundredLinesAndAMissingFileLeavesItStill)
{
    QStringList lines;
    for (int k = 1; k <= 310; ++k)
        lines << QStringLiteral("line %1").arg(k);
    writeFile(QStringLiteral("id/fly.txt"), lines);
    open();
    // Only the first 300 of the 310 lines are kept.
    ASSERT_EQ(menu->tickerLines().size(), 300);
    for (int k = 0; k < 300; ++k)
        menu->tickerTick();
    EXPECT_EQ(menu->tickerLabels[21]->text(), QStringLiteral("line 300"));
    menu->tickerTick();
    EXPECT_EQ(menu->tickerLabels[21]->text(), QStringLiteral("line 1"));

    // With the file gone the ticker has no lines, and a tick leaves all 21 labels empty.
    QFile::remove(path(QStringLiteral("id/fly.txt")));
    open();
    EXPECT_TRUE(menu->tickerLines().isEmpty());
    menu->tickerTick();
    EXPECT_EQ(tickerTexts(*menu), QStringList(21, QString()));
}

// While a career runs the hidden menu is quiet: none of its timers runs (its ticker would rename its
// lines for nobody, each rename heard by a screen reader). When the career ends, the timers that ran
// start again and the ticker goes on from the line it had reached.
TEST_F(MainMenuTest, TheHiddenMenuRunsNoTimerUntilItComesBack)
{
    copyRealDataFolder();
    setDesktop(&desk);
    AppDesktop::instance().showMainMenu();
    // The menu the desktop opened is handed to the fixture's pointer, so teardown destroys it like
    // a menu the test opened.
    menu.reset(AppDesktop::instance().menuWindow());
    SignUpBox* signUp = menu->signUpBox;
    // The menu's ticker, the sign-up box's three timers and the load box's delete confirm, all
    // checked while the career runs.
    QList<QTimer*> timers{&menu->tickerTimer, &signUp->connectingTimer, &signUp->sendingTimer, &signUp->receivingTimer,
                          &menu->loadBox->deleteConfirmTimer};
    // Five ticks, so the position reached can be checked once the menu comes back.
    for (int k = 0; k < 5; ++k)
        menu->tickerTick();
    // A delete waits for its confirm while the player signs up.
    QTest::mouseClick(menu->entryButtons[2], Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseClick(menu->loadBox->deleteButton, Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_TRUE(menu->loadBox->deleteConfirmTimer.isActive());
    signUpGhost(menu.get());

    // After the sign-up a career's control center exists and the menu is hidden. Every listed
    // timer, the pending delete confirm included, must then be stopped.
    ASSERT_NE(ControlCenter::current(), nullptr);
    ASSERT_TRUE(menu->isHidden());
    for (QTimer* timer : timers)
        EXPECT_FALSE(timer->isActive()) << timers.indexOf(timer);

    ControlCenter::current()->leaveCareer();
    // Deferred deletions are flushed, so the career's windows are gone and the menu's return is
    // complete.
    flushDeletes();
    ASSERT_TRUE(menu->isVisible());
    // Only the timers that ran before come back. The sign-up timers stay off and the ticker
    // resumes at position 5.
    EXPECT_TRUE(menu->tickerTimer.isActive());
    EXPECT_TRUE(menu->loadBox->deleteConfirmTimer.isActive());
    EXPECT_FALSE(signUp->connectingTimer.isActive() || signUp->sendingTimer.isActive()
                 || signUp->receivingTimer.isActive());
    EXPECT_EQ(menu->tickerPosition(), 5);
}

// The boxes' pictures of the built data folder, not the test's own.
using MainMenuPictureTest = GameFixture;

TEST_F(MainMenuPictureTest, OnlyTheBoxOnScreenHoldsItsPicture)
{
    // The real data folder supplies the box pictures. This fixture does not replace the store's
    // menu pictures, and it keeps its own sound device and menu.
    copyRealDataFolder();
    RecordingSoundDevice sound;
    auto menu = std::make_unique<MainMenu>();
    menu->show();
    auto boxesWithPictures = [&] {
        QList<int> boxes;
        for (int box = MainMenu::Welcome; box <= MainMenu::About; ++box) {
            // A box's picture is the texture of its window brush; a null texture means the box
            // holds none.
            const QPixmap picture = menu->boxPanels[box]->palette().brush(QPalette::Window).texture();
            if (!picture.isNull()) {
                EXPECT_EQ(picture.size(), QSize(433, 433)) << box;
                boxes << box;
            }
        }
        return boxes;
    };
    EXPECT_EQ(boxesWithPictures(), QList<int>{MainMenu::Welcome});
    // Entry indices equal box indices here. Options is clicked twice, so a box that lost its
    // picture while hidden must get it back.
    for (const int box : {MainMenu::Options, MainMenu::Scores, MainMenu::Options}) {
        QTest::mouseClick(menu->entryButtons[box], Qt::LeftButton, {}, QPoint(4, 4));
        EXPECT_EQ(boxesWithPictures(), QList<int>{box});
    }
    // A box that is hidden lets its picture go and shows the plain black it was built with.
    EXPECT_EQ(menu->boxPanels[MainMenu::Welcome]->palette().color(QPalette::Window), QColor(Qt::black));
}

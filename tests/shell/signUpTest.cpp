// A new career from the main menu's sign-up box: typing, ENTER, the three timers (ticked by hand),
// every refusal, and a career that lands on disk and opens the control center.
#include "controlCenterDesktop.h"
#include "persist/scrambledFiles.h"

#include "career/NewCareer.h"
#include "core/Random.h"
#include "core/Settings.h"
#include "mainMenuFixture.h"
#include "shell/captionBar.h"
#include "shell/controlCenter.h"
#include "shell/mainMenu.h"
#include "shell/signUpBox.h"
#include "support/gameFixture.h"
#include "support/recordingSoundDevice.h"
#include "support/windows.h"
#include "ui/pictureButton.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <memory>

namespace {

// Appended after every refusal reason as the second argument of the expected refusal message, so
// each refusal reads its reason, a blank line, then this request to resubmit.
const QString Advice = QStringLiteral("\r\n\r\nPlease make the necessary changes, and resubmit your signup request.");

} // namespace

// Each test starts on a menu opened over a copy of the real data folder, with the sign-up box
// shown and the desktop's call log emptied.
class SignUpTest : public MainMenuFixture {
protected:
    void SetUp() override
    {
        MainMenuFixture::SetUp();
        copyRealDataFolder();
        openMenu();
        // The menu is made the active window so that key events reach its focused field; the
        // keyboard test skips itself when the platform gives no active window.
        menu->activateWindow();
        clickEntry(MainMenu::SignUp);
        QCoreApplication::processEvents();
        // Calls made while the menu and box opened are dropped, so tests can expect an empty log
        // or exactly one refusal message.
        desk.calls.clear();
    }

    // setText bypasses typing, so focus and selection stay as they are, and a QLineEdit cuts the
    // text to its maxLength, which the refusal test allows for.
    void fill(const QString& codename, const QString& location, const QString& email)
    {
        menu->signUpBox->codenameField->setText(codename);
        menu->signUpBox->locationField->setText(location);
        menu->signUpBox->emailField->setText(email);
    }
    // The three timers fire in turn.
    void runTimers()
    {
        // The slots are called directly, in the order submission starts the timers, so no test
        // waits out their 1000, 1400 and 800 ms intervals.
        menu->signUpBox->connectedTick();
        menu->signUpBox->sentTick();
        menu->signUpBox->receivedTick();
    }
    // Hidden files are listed too, so any file a refusal left in the saved folder would show up.
    QStringList savedFiles() const { return QDir(path(QStringLiteral("saved"))).entryList(QDir::Files | QDir::Hidden); }
};

TEST_F(SignUpTest, EnterWalksTheFieldsAndSubmitsWithThreeTimedStatusTexts)
{
    QTest::keyClicks(menu->signUpBox->codenameField, QStringLiteral("ghost"));
    EXPECT_EQ(menu->signUpBox->codenameField->text(), QStringLiteral("ghost")); // typing replaced the selected text
    QTest::keyClick(menu->signUpBox->codenameField, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(menu->signUpBox->locationField->hasFocus());
    // Moving on with ENTER selects the whole next field, here its text "unknown", so typing would
    // replace it.
    EXPECT_EQ(menu->signUpBox->locationField->selectedText(), QStringLiteral("unknown"));
    QTest::keyClick(menu->signUpBox->locationField, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(menu->signUpBox->emailField->hasFocus());
    EXPECT_EQ(menu->signUpBox->emailField->selectedText(), menu->signUpBox->emailField->text());
    // Nothing is submitted before ENTER in the e-mail field.
    EXPECT_FALSE(menu->signUpBox->connectingTimer.isActive());
    QTest::keyClick(menu->signUpBox->emailField, Qt::Key_Return);

    // One row per stage: the timer that must be running, its interval, the status text shown
    // meanwhile and the tick that ends the stage.
    const struct {
        QTimer* running;
        int interval;
        const char* status;
        void (SignUpBox::*tick)();
    } steps[] = {
        {&menu->signUpBox->connectingTimer, 1000, "connecting to server...", &SignUpBox::connectedTick},
        {&menu->signUpBox->sendingTimer, 1400, "Sending Request...", &SignUpBox::sentTick},
        {&menu->signUpBox->receivingTimer, 800, "Recieving data from Grimbyte Agency..", &SignUpBox::receivedTick},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.status);
        EXPECT_TRUE(step.running->isActive());
        EXPECT_EQ(step.running->interval(), step.interval);
        EXPECT_EQ(menu->signUpBox->statusLabel->text(), QLatin1String(step.status));
        // The desktop hears nothing until the last stage has ended.
        EXPECT_TRUE(desk.calls.isEmpty());
        (menu->signUpBox->*step.tick)();
        // Each tick stops its own timer; the next row finds the following timer already running,
        // so the three stages chain.
        EXPECT_FALSE(step.running->isActive());
    }
    // After the third tick the status line is empty and the control center has been asked for.
    EXPECT_TRUE(menu->signUpBox->statusLabel->text().isEmpty());
    EXPECT_TRUE(desk.calls.contains(QStringLiteral("openControlCenter")));
}

TEST_F(SignUpTest, TypingReplacesTheTextOfAFieldHoweverItTookTheFocus)
{
    // Keys reach the window as the window system delivers them, to whichever field has the focus,
    // also while another window is still the active one.
    if (!menu->isActiveWindow())
        GTEST_SKIP() << "the platform gives no active window";
    QWindow* window = menu->windowHandle();
    // Keys go to the window handle, not to a widget, so the window system's routing picks the
    // field; events are processed after each step so focus changes have landed.
    const auto type = [window](const char* text) {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(window, *c);
        QCoreApplication::processEvents();
    };
    const auto key = [window](Qt::Key k) {
        QTest::keyClick(window, k);
        QCoreApplication::processEvents();
    };
    const auto click = [](QWidget* field) {
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(6, 6));
        QCoreApplication::processEvents();
    };

    // A second top-level window that takes activation away from the menu in the second pass.
    QWidget other;
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active ? "active window" : "another window active");
        // Refilled at the start of each pass so both passes begin from the same texts.
        fill(QStringLiteral("new agent"), QStringLiteral("unknown"), QStringLiteral("agent@telvora-mail.net"));
        QTest::mouseClick(menu->entryButtons[3], Qt::LeftButton, {}, QPoint(4, 4));
        // In the second pass another window becomes active while the menu shows the other box, so
        // returning to the sign-up box and typing happen without the menu being active.
        if (!active) {
            other.show();
            other.activateWindow();
            QCoreApplication::processEvents();
            ASSERT_FALSE(menu->isActiveWindow());
        }
        QTest::mouseClick(menu->entryButtons[1], Qt::LeftButton, {}, QPoint(4, 4));
        QCoreApplication::processEvents();
        // ASSERT rather than EXPECT: every later keystroke depends on where the focus is.
        ASSERT_EQ(menu->focusWidget(), menu->signUpBox->codenameField);
        type("ghost");
        key(Qt::Key_Return);
        ASSERT_EQ(menu->focusWidget(), menu->signUpBox->locationField);
        type("Berlin");
        key(Qt::Key_Tab);
        ASSERT_EQ(menu->focusWidget(), menu->signUpBox->emailField);
        type("g@b.net");
        // Clicking into a field that lacks the focus selects its whole text, so "neo" replaces
        // "ghost" rather than joining it.
        click(menu->signUpBox->codenameField);
        ASSERT_EQ(menu->focusWidget(), menu->signUpBox->codenameField);
        type("neo");
        // A click in the field that has the focus places the caret.
        click(menu->signUpBox->codenameField);
        EXPECT_FALSE(menu->signUpBox->codenameField->hasSelectedText());
        EXPECT_EQ(menu->signUpBox->codenameField->text(), QStringLiteral("neo"));
        EXPECT_EQ(menu->signUpBox->locationField->text(), QStringLiteral("Berlin"));
        EXPECT_EQ(menu->signUpBox->emailField->text(), QStringLiteral("g@b.net"));

        // ENTER in the e-mail field submits.
        click(menu->signUpBox->emailField);
        // Stopped first so that a running timer afterwards can only come from this ENTER, not from
        // the previous pass.
        menu->signUpBox->connectingTimer.stop();
        key(Qt::Key_Return);
        EXPECT_TRUE(menu->signUpBox->connectingTimer.isActive());
        EXPECT_EQ(menu->signUpBox->statusLabel->text(), QStringLiteral("connecting to server..."));
    }
    // Stopped so the last pass's timer cannot fire after the test ends.
    menu->signUpBox->connectingTimer.stop();
}

TEST_F(SignUpTest, ANewCareerIsSavedAndOpensTheControlCenterWithTheWelcomeLetterAndThreePosts)
{
    // A leading space: greeted as typed, saved trimmed.
    fill(QStringLiteral(" ghost"), QStringLiteral(" Oslo "), QStringLiteral("ghost@mail.net"));
    // Every post draws a kind that names a server: zeros for every draw on the way, with room to spare
    // for a clock tick of the new control center that a slow machine lets in before the posts.
    queueRandomDraws(std::vector<double>(400, 0.0));
    QTest::mouseClick(menu->signUpBox->submitButton, Qt::LeftButton, {}, QPoint(4, 4));
    runTimers();

    // Only the two notices are checked by text; the other desktop calls are left to the order
    // check below.
    const QStringList messages = desk.calls.filter(QStringLiteral("showMessage("));
    ASSERT_EQ(messages.size(), 2);
    // The greeting joins its text to the codename as typed: "Congratulations " plus " ghost" gives
    // the double space.
    EXPECT_EQ(messages[0], QStringLiteral("showMessage(Welcome to Telvora|Congratulations  ghost\r\n\r\nYou have been "
                                          "accepted as a new agent to work for the Telvora Digital Agency. [TDA]|92)"));
    EXPECT_EQ(messages[1],
              QStringLiteral("showMessage(Welcome to Telvora| ghost, you will now to taken to your "
                             "control center.\r\n\r\nWe hope you enjoy your time while working with us.|92)"));
    const QString letter = NewCareer::welcomeLetterText();
    EXPECT_FALSE(letter.isEmpty());
    const QStringList order{QStringLiteral("openControlCenter"), QStringLiteral("hideMainMenu"),
                            QStringLiteral("Set_Stats"),
                            QStringLiteral("openNewsView(Welcome to Telvora|") + letter + QLatin1Char(')')};
    // Only calls named in the order list are kept, and the comparison starts at the first
    // openControlCenter, so a later repeat or a missing call fails.
    QStringList seen;
    for (const QString& call : desk.calls) {
        if (order.contains(call))
            seen << call;
    }
    EXPECT_EQ(seen.mid(seen.indexOf(order[0])), order);
    // The second notice is shown before the control center opens.
    EXPECT_LT(desk.calls.indexOf(messages[1]), desk.calls.indexOf(order[0]));

    ASSERT_NE(ControlCenter::current(), nullptr);
    EXPECT_TRUE(ControlCenter::current()->isVisible());
    EXPECT_EQ(menu->shownBox(), MainMenu::Welcome);
    // The profile keeps the trimmed texts: " ghost" and " Oslo " become "ghost" and "Oslo".
    EXPECT_EQ(game.agentProfile.codename, QStringLiteral("ghost"));
    EXPECT_EQ(game.agentProfile.location, QStringLiteral("Oslo"));
    int hacker = 0;
    int news = 0;
    // Board slots run from 1 to BoardListSize inclusive; one hacker post and two news posts are
    // the three posts of the test's name.
    for (int slot = 1; slot <= BoardListSize; ++slot) {
        hacker += !game.hackerBoardPosts[slot].isEmpty();
        news += !game.newsBoardPosts[slot].isEmpty();
    }
    EXPECT_EQ(hacker, 1);
    EXPECT_EQ(news, 2);
    // The in-game music follows the menu's.
    const int gameMusic = sound.calls.lastIndexOf("openMidi " + folder() + "/id/mid/si-3.mid");
    EXPECT_GT(gameMusic, 0);
    EXPECT_GT(gameMusic, sound.calls.lastIndexOf("openPlayer " + folder() + "/id/mid/si-1.mid"));

    // Saved at once, before the posts: the new career's starting figures.
    const QStringList lines = decodedLines(readRaw(QStringLiteral("saved/ghost.tvr")));
    // The saved file decodes to 36 lines; the first 12 hold the entered details and the fixed
    // starting figures.
    ASSERT_EQ(lines.size(), 36);
    EXPECT_EQ(lines.mid(0, 12), QStringList({"agent:ghost", "email:ghost@mail.net", "owned:0", "location:Oslo",
                                             "score:2000", "cpuspeed:100", "gfile:", "gxfile:", "timeday:1",
                                             "timehour:12", "timeminute:0", "tools:01110000111"}));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("saved/ghost.msk"))));
    // The field still shows the leading space; only what the career keeps is trimmed.
    EXPECT_EQ(menu->signUpBox->codenameField->text(), QStringLiteral(" ghost"));
}

// A career whose first save cannot be written plays on, and the notice line says so at once.
TEST_F(SignUpTest, AFirstSaveThatFailsIsToldOnTheNoticeLine)
{
    QDir(path(QStringLiteral("saved"))).removeRecursively();
    // A plain file named saved stands where the folder should be, so the career file cannot be
    // made.
    writeRaw(QStringLiteral("saved"), "not a folder");
    fill(QStringLiteral("ghost"), QStringLiteral("Oslo"), QStringLiteral("ghost@mail.net"));
    queueRandomDraws(std::vector<double>(400, 0.0));
    QTest::mouseClick(menu->signUpBox->submitButton, Qt::LeftButton, {}, QPoint(4, 4));
    runTimers();

    ASSERT_NE(ControlCenter::current(), nullptr);
    EXPECT_EQ(ControlCenter::current()->captionBar->noticeLabel->text(), QStringLiteral("Save Failed [ghost.tvr]"));
    // The blocking file is left as it was, and the career still starts.
    EXPECT_EQ(readRaw(QStringLiteral("saved")), QByteArray("not a folder"));
    EXPECT_EQ(game.agentProfile.codename, QStringLiteral("ghost"));
}

TEST_F(SignUpTest, EveryRefusalNamesItsReasonAndLeavesNoFile)
{
    // Used alone and with a slash appended; with the slash the invalid character is reported, not
    // the length.
    const QString longName(260, QLatin1Char('n'));
    // With codename and location both empty the location is named, so the location is checked
    // first; whitespace-only fields count as empty.
    const struct {
        QString codename;
        QString location;
        QString email;
        const char* reason;
    } cases[] = {
        {"", "", "a@b.c", "Location field invalid or empty."},
        {"   ", "Oslo", "a@b.c", "Codename field invalid or empty."},
        {"ghost", "Oslo", "  ", "Email contact field invalid or empty."},
        {"gh/ost", "Oslo", "a@b.c", "Your codename contains an invalid character."},
        {"gh\"ost", "Oslo", "a@b.c", "Your codename contains an invalid character."},
        {"gh\tost", "Oslo", "a@b.c", "Your codename contains an invalid character."},
        // too long for the career's files to be made in the saved folder
        {longName, "Oslo", "a@b.c", "Your codename is too long."},
        {QString(245, QLatin1Char('n')), "Oslo", "a@b.c", "Your codename is too long."},
        {QString(123, QChar(0xe9)), "Oslo", "a@b.c", "Your codename is too long."},
        {longName + QLatin1Char('/'), "Oslo", "a@b.c", "Your codename contains an invalid character."},
        // would not come back from the saved game as typed
        {QStringLiteral("J\u00fcrgen"), "Oslo", "a@b.c", "Codename field invalid or empty."},
        {QStringLiteral("\u0141ukasz"), "Oslo", "a@b.c", "Codename field invalid or empty."},
        {"ghost", QStringLiteral("Z\u00fcrich"), "a@b.c", "Location field invalid or empty."},
        {"ghost", "Oslo", QStringLiteral("g\u00ff@b.c"), "Email contact field invalid or empty."},
        {"taken", "Oslo", "a@b.c", "A career with this codename already exists."},
    };
    // A career named taken already exists, so the last case is refused as a duplicate, and its
    // file is the only one every case expects to find.
    writeRaw(QStringLiteral("saved/taken.tvr"), scrambledBytes({QStringLiteral("agent:taken")}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        desk.calls.clear();
        fill(c.codename, c.location, c.email);
        // Submitted directly and the timers run afterwards, so the check holds whether the refusal
        // comes at once or after the stages.
        menu->signUpBox->submit();
        runTimers();
        // Exactly one desktop call per refusal: the refusal message, and nothing that opens a
        // career.
        EXPECT_EQ(desk.calls,
                  QStringList(
                      QStringLiteral("showMessage(Telvora response...|%1%2|0)").arg(QLatin1String(c.reason), Advice)));
        EXPECT_EQ(savedFiles(), QStringList{QStringLiteral("taken.tvr")});
        EXPECT_EQ(menu->shownBox(), MainMenu::SignUp);
        // The field keeps what was entered, up to the maxLength that setText already applied.
        EXPECT_EQ(menu->signUpBox->codenameField->text(), c.codename.left(menu->signUpBox->codenameField->maxLength()));
    }
    EXPECT_EQ(decodedLines(readRaw(QStringLiteral("saved/taken.tvr"))), QStringList{QStringLiteral("agent:taken")});
}

TEST_F(SignUpTest, LettersThatSurviveTheSavedGameAreWelcome)
{
    // José and São Paulo are accepted while Jürgen, Łukasz and Zürich are refused, so only some
    // letters beyond ASCII pass.
    fill(QStringLiteral("Jos\u00e9"), QStringLiteral("S\u00e3o Paulo"), QStringLiteral("jose@mail.net"));
    menu->signUpBox->submit();
    runTimers();
    ASSERT_NE(ControlCenter::current(), nullptr);
    const QStringList lines = decodedLines(readRaw(QStringLiteral("saved/Jos\u00e9.tvr")));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines[0], QStringLiteral("agent:Jos\u00e9"));
}

TEST_F(SignUpTest, AnotherBoxDuringTheWaitCancelsSilently)
{
    fill(QStringLiteral("ghost"), QStringLiteral("Oslo"), QStringLiteral("a@b.c"));
    menu->signUpBox->submit();
    menu->signUpBox->connectedTick();
    // Choosing another entry's box between the first and second ticks cancels the submission, so
    // the later ticks do nothing.
    QTest::mouseClick(menu->entryButtons[3], Qt::LeftButton, {}, QPoint(4, 4));
    menu->signUpBox->sentTick();
    menu->signUpBox->receivedTick();
    EXPECT_TRUE(menu->signUpBox->statusLabel->text().isEmpty());
    EXPECT_TRUE(desk.calls.isEmpty());
    EXPECT_TRUE(savedFiles().isEmpty());
    EXPECT_EQ(ControlCenter::current(), nullptr);
}

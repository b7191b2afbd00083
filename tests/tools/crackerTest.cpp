// The password cracker's engine on its own, and the cracker window driven as a player does, its
// engine ticked by hand.
#include "core/Random.h"
#include "toolWindows.h"
#include "tools/CrackEngine.h"
#include "tools/PasswordCrack.h"
#include "tools/Trace.h"
#include "tools/passwordCrackerWindow.h"
#include "ui/pictureButton.h"
#include "ui/toolWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>

namespace {

class CrackerTest : public ToolWindows {
protected:
    void SetUp() override
    {
        ToolWindows::SetUp();
        game.serverTable[4] = makeServer("44.4.4.4", "bank.example.com", "abcdefgh", 900, 1, 60);
    }

    PasswordCrackerWindow* open()
    {
        openToolEntry(QStringLiteral("Pass Cracker"));
        return qobject_cast<PasswordCrackerWindow*>(findToolWindow(QStringLiteral("xCracker")));
    }

    // Types the target and presses the crack button.
    static void crack(PasswordCrackerWindow* w, const QString& target)
    {
        type(w->targetBox, target);
        click(w->crackButton);
    }

    static QString letters(PasswordCrackerWindow* w)
    {
        QString shown;
        for (int i = 1; i <= 8; ++i)
            shown += w->letterSlots[i]->text();
        return shown;
    }

    static QColor colour(QWidget* label) { return label->palette().color(QPalette::WindowText); }

    // Ticks the engine until it stops or the limit is reached; the number of ticks run.
    static int tickUntilStopped(PasswordCrackerWindow* w, int limit = 400)
    {
        int ticks = 0;
        while (w->crackTimer.isActive() && ticks < limit) {
            w->crackTick();
            ++ticks;
        }
        return ticks;
    }
};

} // namespace

TEST_F(CrackerTest, CrackOfTheFirstEightLettersTakesThirtySixTicks)
{
    game.dataList = {QStringLiteral("44.4.4.4")};
    queueRandomDraws({0.5}); // key R(0.5 x 9 + 1) = 6
    PasswordCrackerWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->traceKey, 6);
    EXPECT_EQ(w->statusLabel->text(), QStringLiteral("Idle"));

    crack(w, QStringLiteral("  BANK.example.COM "));
    EXPECT_EQ(w->targetBox->text(), QStringLiteral("bank.example.com"));
    EXPECT_TRUE(w->crackTimer.isActive());
    EXPECT_EQ(w->crackTimer.interval(), 100);
    EXPECT_TRUE(w->cancelButton->isVisible());
    EXPECT_TRUE(w->letterPanel->isVisible());
    EXPECT_EQ(game.traceState.owner, TraceOwner::Cracker);
    EXPECT_EQ(game.traceState.ownerKey, 6);
    EXPECT_EQ(game.traceState.secondsLeft, 60);

    w->crackTick();
    EXPECT_EQ(w->crackTimer.interval(), 300);
    EXPECT_EQ(letters(w), QStringLiteral("A???????"));
    EXPECT_EQ(w->statusLabel->text(), QStringLiteral("You are being traced... (60)"));
    EXPECT_EQ(colour(w->statusLabel), QColor(255, 0, 0));
    recorder.calls.clear();
    EXPECT_EQ(1 + tickUntilStopped(w), 36);
    EXPECT_EQ(letters(w), QStringLiteral("ABCDEFGH"));
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(colour(w->letterSlots[i]), QColor(Qt::white)) << i;
    EXPECT_EQ(w->statusLabel->text(), QStringLiteral("Password Cracked"));
    EXPECT_EQ(colour(w->statusLabel), QColor(0, 192, 0));
    EXPECT_FALSE(w->cancelButton->isVisible());
    EXPECT_FALSE(game.traceState.running);
    EXPECT_TRUE(recorder.calls.contains(QStringLiteral("showNotice(Trace Lost...)")));
    // The address was noted already: it stays once, then the password.
    EXPECT_EQ(game.dataList, QStringList({"44.4.4.4", "abcdefgh"}));
}

TEST_F(CrackerTest, ProcessorSpeedSetsThePaceFromTheNextTick)
{
    PasswordCrackerWindow* w = open();
    crack(w, QStringLiteral("44.4.4.4"));
    const struct {
        int processorSpeed;
        int interval;
    } steps[] = {{100, 300}, {200, 150}, {1000, 30}, {133, 226}, {0, 226}};
    for (const auto& s : steps) {
        game.agentProfile.processorSpeed = s.processorSpeed;
        w->crackTick();
        EXPECT_EQ(w->crackTimer.interval(), s.interval) << s.processorSpeed;
    }
    // A later crack in the same window starts at the pace the last tick left.
    click(w->cancelButton);
    crack(w, QStringLiteral("44.4.4.4"));
    EXPECT_EQ(w->crackTimer.interval(), 226);
}

TEST_F(CrackerTest, TicksFallOnTheirDeadlinesWhateverTheLateness)
{
    // The engine's timer on a clock the test moves: each tick sets the pace of the next without
    // restarting the schedule from the moment it ran.
    constexpr qint64 Ms = 1000000;
    qint64 now = 0;
    PasswordCrackerWindow* w = open();
    w->crackTimer.setClock([&now] { return now; });
    crack(w, QStringLiteral("44.4.4.4"));
    EXPECT_EQ(w->crackTimer.nextDeadline(), 100 * Ms);
    for (const qint64 lateMs : {5, 40, 0, 120}) {
        now = w->crackTimer.nextDeadline() + lateMs * Ms;
        w->crackTimer.fire();
    }
    EXPECT_EQ(letters(w), QStringLiteral("ABA?????"));
    EXPECT_EQ(w->crackTimer.nextDeadline(), 1300 * Ms); // 100 ms, then 300 ms a tick
    // A faster processor: the next tick one new interval after the last deadline.
    game.agentProfile.processorSpeed = 200;
    now = w->crackTimer.nextDeadline() + 10 * Ms;
    w->crackTimer.fire();
    EXPECT_EQ(w->crackTimer.nextDeadline(), 1450 * Ms);
    w->crackTimer.setClock({});
}

TEST_F(CrackerTest, ChecksBeforeACrackStarts)
{
    game.serverTable[5] = makeServer("55.5.5.5", "open.org", " ", 10);
    const QString cannot = QStringLiteral("Unable to Connect|Check you are using the correct IP Address or hostname");
    const struct {
        const char* target;
        bool traceRunning;
        const char* message;
    } cases[] = {
        {"44.4.4.4", true,
         "Already Connected|You are already connected to a computer. Please wait until that "
         "operation is complete."},
        {"   ", false, nullptr},
        {"nowhere.net", false, nullptr},
        {"open.org", false, "No Password|This server (55.5.5.5) is not password protected."},
    };
    PasswordCrackerWindow* w = open();
    for (const auto& c : cases) {
        game.traceState.running = c.traceRunning;
        w->letterSlots[1]->setText(QStringLiteral("Q"));
        recorder.calls.clear();
        crack(w, QLatin1String(c.target));
        EXPECT_EQ(messages(), QStringList({c.message ? QLatin1String(c.message) : cannot})) << c.target;
        EXPECT_FALSE(w->crackTimer.isActive()) << c.target;
        EXPECT_FALSE(w->cancelButton->isVisible()) << c.target;
        // Past the trace check the slots are reset.
        EXPECT_EQ(w->letterSlots[1]->text(), c.traceRunning ? QStringLiteral("Q") : QStringLiteral("?")) << c.target;
    }
}

TEST_F(CrackerTest, CancelKeepsTheLettersAndTheNextCrackStartsAfresh)
{
    PasswordCrackerWindow* w = open();
    const int slot = w->slotNumber;
    crack(w, QStringLiteral("44.4.4.4"));
    for (int i = 0; i < 7; ++i) // a, b, c matched; the fourth slot at "A"
        w->crackTick();
    EXPECT_EQ(letters(w), QStringLiteral("ABCA????"));
    recorder.calls.clear();
    click(w->cancelButton);
    EXPECT_FALSE(w->crackTimer.isActive());
    EXPECT_EQ(w->statusLabel->text(), QStringLiteral("Crack Cancelled"));
    EXPECT_EQ(colour(w->statusLabel), QColor(80, 136, 239));
    EXPECT_EQ(letters(w), QStringLiteral("ABCA????"));
    EXPECT_EQ(colour(w->letterSlots[3]), QColor(Qt::white));
    EXPECT_EQ(colour(w->letterSlots[4]), QColor(62, 106, 238));
    EXPECT_FALSE(w->cancelButton->isVisible());
    EXPECT_FALSE(game.traceState.running);
    EXPECT_TRUE(recorder.calls.contains(QStringLiteral("showNotice(Trace Lost...)")));
    EXPECT_EQ(w->slotNumber, slot);
    EXPECT_EQ(ToolSlots::slotWindow(slot), w);

    crack(w, QStringLiteral("44.4.4.4"));
    EXPECT_EQ(letters(w), QStringLiteral("????????"));
    w->crackTick();
    EXPECT_EQ(letters(w), QStringLiteral("A???????"));
    EXPECT_EQ(w->engine.slotPosition, 2);
}

TEST_F(CrackerTest, ReopeningDuringACrackEndsItsTraceAndDrawsANewKey)
{
    queueRandomDraws({0.0, 0.99}); // keys 1, then 10
    PasswordCrackerWindow* first = open();
    crack(first, QStringLiteral("44.4.4.4"));
    first->crackTick();
    ASSERT_TRUE(game.traceState.running);
    QPointer<PasswordCrackerWindow> old = first;

    PasswordCrackerWindow* second = open();
    flushDeletes();
    EXPECT_TRUE(old.isNull());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->traceKey, 10);
    EXPECT_FALSE(game.traceState.running);
    EXPECT_EQ(game.traceState.owner, TraceOwner::None);
    crack(second, QStringLiteral("44.4.4.4"));
    EXPECT_EQ(game.traceState.ownerKey, 10);
}

TEST_F(CrackerTest, CharactersOtherThanLettersNeverMatch)
{
    const struct {
        const char* password;
        int ticks; // until the crack stops; 0: it never completes
        const char* noted;
    } cases[] = {
        {"ab1defgh", 1 + 2 + 26 + 4 + 5 + 6 + 7 + 8, "abzdefgh"},
        {"AbCdEfGh", 36, "abcdefgh"},
        {"abcdefg", 0, nullptr}, // the eighth slot waits for a letter that never comes
        {"abcdefg!", 0, nullptr},
        {"abcdefghij", 36, "abcdefgh"},
    };
    for (const auto& c : cases) {
        game.serverTable[4].password = QLatin1String(c.password);
        game.dataList.clear();
        PasswordCrackerWindow* w = open();
        crack(w, QStringLiteral("44.4.4.4"));
        const int ticks = tickUntilStopped(w);
        if (c.noted) {
            EXPECT_EQ(ticks, c.ticks) << c.password;
            EXPECT_EQ(game.dataList, QStringList({"44.4.4.4", QLatin1String(c.noted)})) << c.password;
        } else {
            EXPECT_EQ(ticks, 400) << c.password;
            EXPECT_EQ(w->letterSlots[8]->text(), QStringLiteral("Z")) << c.password;
            EXPECT_TRUE(game.traceState.running) << c.password;
            EXPECT_TRUE(game.dataList.isEmpty()) << c.password;
        }
        w->close();
        flushDeletes();
    }
}

TEST_F(CrackerTest, WatchLocksTheTargetBoxAndClosesOnCloseAll)
{
    PasswordCrackerWindow* w = open();
    crack(w, QStringLiteral("44.4.4.4"));
    w->closeAllWatchTick();
    EXPECT_FALSE(w->targetBox->isEnabled());
    game.traceState.owner = TraceOwner::Connection; // a connection's password attempt took the trace over
    w->closeAllWatchTick();
    EXPECT_TRUE(w->targetBox->isEnabled());
    game.traceState.owner = TraceOwner::Cracker;

    // The catch: the window closes from inside its own tick and is released only afterwards.
    game.closingAllTools = true;
    QPointer<PasswordCrackerWindow> window = w;
    w->closeAllWatchTick();
    EXPECT_FALSE(window.isNull());
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->crackTimer.isActive());
    EXPECT_FALSE(game.traceState.running);
    flushDeletes();
    EXPECT_TRUE(window.isNull());
}

TEST_F(CrackerTest, KeysInTheTargetBox)
{
    PasswordCrackerWindow* w = open();
    QApplication::setActiveWindow(w);
    w->targetBox->setText(QStringLiteral("Enter Target"));
    w->targetBox->clearFocus();
    w->targetBox->setFocus();
    EXPECT_EQ(w->targetBox->text(), QString());
    QTest::keyClicks(w->targetBox, QStringLiteral("44.4.4.4"));
    QTest::keyClick(w->targetBox, Qt::Key_Return);
    EXPECT_TRUE(w->crackTimer.isActive());

    // ESCAPE closes only from the target box.
    QTest::keyClick(w->letterPanel, Qt::Key_Escape);
    EXPECT_NE(findToolWindow(QStringLiteral("xCracker")), nullptr);
    QTest::keyClick(w->targetBox, Qt::Key_Escape);
    EXPECT_EQ(findToolWindow(QStringLiteral("xCracker")), nullptr);
    EXPECT_FALSE(game.traceState.running);
}

TEST_F(CrackerTest, ActivityBarSweepsBetweenFiveAndEighteen)
{
    PasswordCrackerWindow* w = open();
    crack(w, QStringLiteral("44.4.4.4"));
    EXPECT_TRUE(w->activityShrinkTimer.isActive());
    EXPECT_EQ(w->activityShrinkTimer.interval(), 15);
    for (int i = 0; i < 14; ++i)
        w->activityBarShrinkTick();
    EXPECT_FALSE(w->activityShrinkTimer.isActive());
    EXPECT_TRUE(w->activityGrowTimer.isActive());
    for (int i = 0; i <= 18; ++i)
        EXPECT_EQ(w->activityBarSegments[i]->isVisible(), i < 5) << i;
    EXPECT_EQ(w->activityBarSegments[18]->palette().color(QPalette::Window), QColor(80, 80, 200));
    for (int i = 0; i < 14; ++i)
        w->activityBarGrowTick();
    EXPECT_TRUE(w->activityShrinkTimer.isActive());
    for (int i = 0; i <= 18; ++i)
        EXPECT_TRUE(w->activityBarSegments[i]->isVisible()) << i;
    EXPECT_EQ(w->activityBarSegments[18]->x() - w->activityBarSegments[17]->x(), 12);
}

TEST(CrackEngineTest, EachSlotTakesItsLetterPositionInTicks)
{
    const struct {
        const char* password;
        std::optional<int> ticks; // until the crack completes; nothing: it never does
        const char* found;
    } cases[] = {
        {"abcdefgh", 36, "abcdefgh"},
        {"aaaaaaaa", 8, "aaaaaaaa"},
        {"zzzzzzzz", 208, "zzzzzzzz"},
        {"  AbCdEfGh ", 36, "abcdefgh"},
        {"abcdefghij", 36, "abcdefgh"},                           // only the first eight count
        {"ab1defgh", 1 + 2 + 26 + 4 + 5 + 6 + 7 + 8, "abzdefgh"}, // a slot left at "Z"
        {"abcdefg", std::nullopt, nullptr},                       // the eighth slot waits for a letter that never comes
        {"abcdefg!", std::nullopt, nullptr},
        {"", std::nullopt, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.password);
        EXPECT_EQ(CrackEngine::ticksToCrack(QLatin1String(c.password)), c.ticks);
        if (!c.found)
            continue;
        // No crack takes more than the whole alphabet in every slot: an engine that never
        // completes fails here instead of running on.
        CrackEngine::Engine engine;
        engine.start(QLatin1String(c.password));
        int ticks = 0;
        while (!engine.complete() && ticks < CrackEngine::Slots * CrackEngine::Letters) {
            engine.tick();
            ++ticks;
        }
        EXPECT_TRUE(engine.complete());
        EXPECT_EQ(ticks, c.ticks);
        EXPECT_EQ(engine.foundPassword(), QLatin1String(c.found));
    }
}

TEST(CrackEngineTest, SlotsShowTheirLettersAndOnlyMatchesCount)
{
    CrackEngine::Engine engine;
    engine.start(QStringLiteral("b!cdefgh"));
    // "A", then "B" matches: the second slot begins.
    EXPECT_EQ(engine.tick().slot, 1);
    const CrackEngine::Tick second = engine.tick();
    EXPECT_EQ(second.slot, 1);
    EXPECT_TRUE(second.matched);
    EXPECT_EQ(engine.slotPosition, 2);
    EXPECT_EQ(engine.letterNumber, 1);
    // The second slot runs to "Z" without a match and is left so.
    for (int i = 0; i < 26; ++i)
        EXPECT_FALSE(engine.tick().matched);
    EXPECT_EQ(engine.slotPosition, 3);
    EXPECT_EQ(engine.letter(1), QLatin1Char('B'));
    EXPECT_TRUE(engine.matched(1));
    EXPECT_EQ(engine.letter(2), QLatin1Char('Z'));
    EXPECT_FALSE(engine.matched(2));
    EXPECT_EQ(engine.letter(3), QLatin1Char('?'));

    // Clearing the slots leaves where the crack stands; a new start begins at the first slot.
    engine.clearSlots();
    EXPECT_EQ(engine.letter(1), QLatin1Char('?'));
    EXPECT_FALSE(engine.matched(1));
    EXPECT_EQ(engine.slotPosition, 3);
    engine.start(QStringLiteral("abcdefgh"));
    EXPECT_EQ(engine.slotPosition, 1);
    EXPECT_EQ(engine.letterNumber, 1);
}

TEST(CrackEngineTest, PastTheEighthSlotNothingChanges)
{
    CrackEngine::Engine engine;
    engine.start(QStringLiteral("aaaaaaa")); // seven letters: the eighth slot never matches
    for (int i = 0; i < 7 + 26; ++i)
        engine.tick();
    EXPECT_EQ(engine.slotPosition, 9);
    const QString shown = engine.foundPassword();
    EXPECT_EQ(shown, QStringLiteral("aaaaaaaz"));
    for (int i = 0; i < 100; ++i) {
        const CrackEngine::Tick tick = engine.tick();
        EXPECT_EQ(tick.slot, 0);
        EXPECT_FALSE(tick.complete);
    }
    EXPECT_EQ(engine.foundPassword(), shown);
    EXPECT_FALSE(engine.complete());
}

TEST(CrackEngineTest, PaceFollowsTheProcessorSpeed)
{
    const struct {
        qint32 processorSpeed;
        std::optional<int> interval;
    } cases[] = {
        {100, 300},        {200, 150},         {1000, 30}, {133, 226},
        {1, 30000},        {800, 38},          {480, 62}, // 37.5 and 62.5: halves go to the even neighbour
        {30000, 1},        {100000, 1},                   // never below 1 ms
        {0, std::nullopt}, {-5, std::nullopt},            // no pace: the interval stays as it stands
    };
    for (const auto& c : cases)
        EXPECT_EQ(CrackEngine::tickIntervalMs(c.processorSpeed), c.interval) << c.processorSpeed;
}

TEST(CrackEngineTest, DesignedTimeIsTheFirstIntervalThenOneProcessorIntervalPerLetter)
{
    // "abcdefgh": 36 ticks, the first after 100 ms, 35 more 300 ms apart at 100 MHz.
    EXPECT_EQ(CrackEngine::designedCrackMs(QStringLiteral("abcdefgh"), 100), 100 + 35 * 300);
    EXPECT_EQ(CrackEngine::designedCrackMs(QStringLiteral("abcdefgh"), 1000), 100 + 35 * 30);
    EXPECT_EQ(CrackEngine::designedCrackMs(QStringLiteral("aaaaaaaa"), 200), 100 + 7 * 150);
    EXPECT_EQ(CrackEngine::designedCrackMs(QStringLiteral("abcdefg"), 100), std::nullopt);
    EXPECT_EQ(CrackEngine::designedCrackMs(QStringLiteral("abcdefgh"), 0), std::nullopt);
}

// The end of a crack on its own, headless: the trace its key started is lost first, then the
// address and then the password are noted, the list shown again after each.
using CrackCompletionTest = GameFixture;

TEST_F(CrackCompletionTest, TheTraceStopsThenTheAddressThenThePasswordAreNoted)
{
    const QStringList lost{QStringLiteral("showNotice(Trace Lost...)"), QStringLiteral("setTraceCount()"),
                           QStringLiteral("closeServerFiles"), QStringLiteral("Show_Blue_Light")};
    const QStringList shown(2, QStringLiteral("refreshDataList"));
    const struct {
        const char* what;
        TraceOwner owner;   // who started the running trace
        int key;            // with this key
        QStringList before; // the data list before
        QStringList calls;
        QList<QStringList> lists; // the data list as each refresh showed it
        bool traceAfter;
    } cases[] = {
        {"the crack's own trace",
         TraceOwner::Cracker,
         6,
         {},
         lost + shown,
         {{"44.4.4.4"}, {"44.4.4.4", "abcdefgh"}},
         false},
        {"the address noted before",
         TraceOwner::Cracker,
         6,
         {"44.4.4.4", "x.org"},
         lost + shown,
         {{"44.4.4.4", "x.org"}, {"44.4.4.4", "x.org", "abcdefgh"}},
         false},
        {"a trace the connection took over",
         TraceOwner::Connection,
         0,
         {},
         shown,
         {{"44.4.4.4"}, {"44.4.4.4", "abcdefgh"}},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game.reset();
        game.dataList = c.before;
        Trace::startTrace(makeServer(QStringLiteral("44.4.4.4"), {}, QStringLiteral("abcdefgh"), 0), c.key, c.owner);
        recorder.calls.clear();
        recorder.shownDataLists.clear();

        PasswordCrack::finishCrack(6, QStringLiteral("44.4.4.4"), QStringLiteral("abcdefgh"));
        EXPECT_EQ(recorder.calls, c.calls);
        EXPECT_EQ(recorder.shownDataLists, c.lists);
        EXPECT_EQ(game.traceState.running, c.traceAfter);
    }
}

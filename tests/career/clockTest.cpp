// The game clock: the dial through noon and midnight, the daily payment, the posting hours and
// the rank.
#include "career/Clock.h"
#include "core/Random.h"
#include "support/gameFixture.h"

#include <limits>

namespace {

// A dial as loaded: the hour runs 1 to 12 with a pm flag, though a loaded hour of 0 is also tried.
struct Dial {
    int day;
    int hour;
    int minute;
    bool pm;
};

} // namespace

class ClockTest : public GameFixture {
protected:
    // The clock's fields are day, hour, minute and afternoon, in this order.
    void setClock(Dial dial) { game.gameClock = {dial.day, dial.hour, dial.minute, dial.pm}; }
    // The calls the recorder saw that are not the dial's own fields.
    QStringList eventsOnly() const
    {
        QStringList events;
        for (const QString& call : recorder.calls) {
            if (!call.startsWith(QLatin1String("setTimeField")) && !call.startsWith(QLatin1String("setDayField")))
                events << call;
        }
        return events;
    }
};

TEST_F(ClockTest, DialPassesNoonAndTheHourWithoutPayment)
{
    struct Case {
        Dial before;
        const char* time;
        const char* day;
    };
    // The time text ends in a space after AM or PM. Passing 11:59 AM turns the half to PM without
    // a new day; passing 12:59 moves the hour to 1 in either half.
    const Case cases[] = {
        {{1, 12, 0, true}, "12:01 PM ", "Day 1"},
        {{1, 11, 59, false}, "12:00 PM ", "Day 1"}, // noon: same day
        {{1, 12, 59, true}, "1:00 PM ", "Day 1"},
        {{3, 9, 9, false}, "9:10 AM ", "Day 3"},
        {{2, 12, 59, false}, "1:00 AM ", "Day 2"},
        {{1, 0, 59, true}, "1:00 PM ", "Day 1"}, // a loaded hour of 0 is only corrected past 12
    };
    for (const Case& c : cases) {
        recorder.calls.clear();
        setClock(c.before);
        // Cash stays at 2000 in every case, because no payment falls outside midnight.
        game.agentProfile.cash = 2000;
        Clock::advanceOneMinute();
        EXPECT_EQ(recorder.calls, QStringList({QStringLiteral("setTimeField(%1)").arg(QLatin1String(c.time)),
                                               QStringLiteral("setDayField(%1)").arg(QLatin1String(c.day))}))
            << c.time;
        EXPECT_EQ(game.agentProfile.cash, 2000);
    }
}

TEST_F(ClockTest, MidnightStartsTheNextDayAndTakesThePaymentWhileTheDialStillShowsElevenFiftyNine)
{
    setClock({4, 11, 59, true});
    game.agentProfile.cash = 1000;
    Clock::advanceOneMinute();

    EXPECT_EQ(game.agentProfile.cash, 800);
    // The dial fields are set only after the clock has stopped, the message has shown and the
    // clock has started again, so 11:59 PM is still on the dial during the payment.
    EXPECT_EQ(recorder.calls,
              QStringList({QStringLiteral("stopClock"),
                           QStringLiteral("showMessage(Daily Payment|$200 has just been DEDUCTED from your telvora "
                                          "account. This cost covers hire of our equipment and operation services.|0)"),
                           QStringLiteral("startClock"), QStringLiteral("setTimeField(12:00 AM )"),
                           QStringLiteral("setDayField(Day 5)")}));
    EXPECT_EQ(game.gameClock.day, 5);
    EXPECT_FALSE(game.gameClock.afternoon);
}

TEST_F(ClockTest, AShortBalanceRunsIntoDebtAndIsNeverRefused)
{
    setClock({1, 11, 59, true});
    // Starting at 150, the first payment leaves -50, and the next midnight, 1440 minutes later,
    // leaves -250.
    game.agentProfile.cash = 150;
    Clock::advanceOneMinute();
    EXPECT_EQ(game.agentProfile.cash, -50);

    // Through the whole next day to the following midnight.
    for (int minute = 0; minute < 24 * 60; ++minute)
        Clock::advanceOneMinute();
    EXPECT_EQ(game.agentProfile.cash, -250);
    EXPECT_EQ(game.gameClock.day, 3);
    EXPECT_EQ(eventsOnly().filter(QStringLiteral("Daily Payment")).size(), 2);
    // Neither midnight shows the empty-balance message, even though the second one starts below
    // zero.
    EXPECT_TRUE(eventsOnly().filter(QStringLiteral("Balance Empty")).isEmpty());
}

TEST_F(ClockTest, EmptyCashAtMidnightCatchesTheAgentBeforeThePayment)
{
    // The control center is open, so the catch has it to close.
    recorder.m_controlCenterOpen = true;
    setClock({2, 11, 59, true});
    game.agentProfile.cash = 0;
    Clock::advanceOneMinute();

    EXPECT_EQ(game.agentProfile.cash, -200);
    EXPECT_TRUE(game.closingAllTools);
    // The catch runs in full before the payment. The payment is still taken, which leaves 0 - 200
    // = -200.
    EXPECT_EQ(eventsOnly(),
              QStringList({QStringLiteral("showMessage(Balance Empty|You are not able to make your daily $200 "
                                          "payment to the TDA.|0)"),
                           QStringLiteral("stopCareerTimers"), QStringLiteral("showCaughtScreen"),
                           QStringLiteral("Unload_All_Tools"), QStringLiteral("closeControlCenter"),
                           QStringLiteral("restoreMainMenu"), QStringLiteral("stopClock"),
                           QStringLiteral("showMessage(Daily Payment|$200 has just been DEDUCTED from your telvora "
                                          "account. This cost covers hire of our equipment and operation services.|0)"),
                           QStringLiteral("startClock")}));
}

TEST_F(ClockTest, PaymentAtTheLowestCashStaysThereInsteadOfWrappingRound)
{
    setClock({1, 11, 59, true});
    // Taking 200 from min + 100 would go below the lowest qint32; the cash stops at the lowest
    // value instead.
    game.agentProfile.cash = std::numeric_limits<qint32>::min() + 100;
    Clock::advanceOneMinute();
    EXPECT_EQ(game.agentProfile.cash, std::numeric_limits<qint32>::min());
}

TEST_F(ClockTest, PostingHoursOfBothHalvesOfTheDay)
{
    using Clock::Post;
    using Posts = QList<Post>;
    const Posts none;
    const Posts news{Post::News};
    const Posts hacker{Post::Hacker};
    const Posts newsThenHacker{Post::News, Post::Hacker};
    const Posts hackerThenNews{Post::Hacker, Post::News};
    //                            1       2       3               4               5       6     7     8       9     10      11              12
    const Posts afternoon[12]
        = {news, hacker, none, newsThenHacker, hacker, news, none, hacker, news, hacker, newsThenHacker, none};
    // Within an hour the order of the posts matters: in the morning the hacker post comes first,
    // in the afternoon the news post.
    const Posts morning[12]
        = {news, hacker, hackerThenNews, news, hacker, none, none, hackerThenNews, none, none, hackerThenNews, none};
    for (int hour = 1; hour <= 12; ++hour) {
        // Each hour's posts are looked up for the PM half and the AM half separately.
        EXPECT_EQ(Clock::postsDue(hour, true), afternoon[hour - 1]) << hour << " PM";
        EXPECT_EQ(Clock::postsDue(hour, false), morning[hour - 1]) << hour << " AM";
    }
}

namespace {
// The board slots run from 1 to BoardListSize; only the filled ones are collected, in slot order.
QStringList filled(const TextSlots<BoardListSize>& list)
{
    QStringList texts;
    for (int slot = 1; slot <= BoardListSize; ++slot) {
        if (!list[slot].isEmpty())
            texts << list[slot];
    }
    return texts;
}
} // namespace

TEST_F(ClockTest, PostsComeAtOneMinutePastTheHourAndChatAndMarketRenewAtThreeAndNine)
{
    copyRealDataFolder();
    // 1:01 PM: a news post (selector 3, one server).
    setClock({2, 1, 0, true});
    // Moving from 1:00 PM to 1:01 PM reaches a news hour of the table.
    queueRandomDraws({1.0 / 37});
    Clock::advanceOneMinute();
    ASSERT_EQ(filled(game.newsBoardPosts).size(), 1);
    EXPECT_TRUE(filled(game.newsBoardPosts)[0].startsWith(QLatin1String("Day 2 (1 PM) News Server Challenge")));
    EXPECT_TRUE(filled(game.hackerBoardPosts).isEmpty());

    // 2:01 PM: a hacker post (selector 1).
    setClock({2, 2, 0, true});
    queueRandomDraws({0.0});
    Clock::advanceOneMinute();
    ASSERT_EQ(filled(game.hackerBoardPosts).size(), 1);
    EXPECT_TRUE(filled(game.hackerBoardPosts)[0].startsWith(QLatin1String("Day 2 (2 PM) Hacker Challenge")));

    // Other minutes and hours without posts leave the boards alone.
    for (Dial quiet : {Dial{2, 1, 1, true}, Dial{2, 12, 0, true}, Dial{2, 3, 0, true}, Dial{3, 6, 0, false}}) {
        setClock(quiet);
        queueRandomDraws({1.0 / 37, 0.0});
        Clock::advanceOneMinute();
        clearRandomDraws();
    }
    EXPECT_EQ(filled(game.newsBoardPosts).size(), 1);
    EXPECT_EQ(filled(game.hackerBoardPosts).size(), 1);

    // The chat and market lists are renewed at 3:00 and 9:00 of both halves, and only then.
    for (Dial renewal : {Dial{1, 2, 59, false}, Dial{1, 8, 59, false}, Dial{1, 2, 59, true}, Dial{1, 8, 59, true}}) {
        game.chatNicknames = {};
        game.marketFiles = {};
        setClock(renewal);
        Clock::advanceOneMinute();
        EXPECT_FALSE(game.chatNicknames[1].isEmpty()) << renewal.hour;
        EXPECT_FALSE(game.marketFiles[1].isEmpty()) << renewal.hour;
    }
    game.chatNicknames = {};
    game.marketFiles = {};
    // 3:00 to 3:01 leaves both lists empty, so only reaching the hour renews them.
    setClock({1, 3, 0, false});
    Clock::advanceOneMinute();
    EXPECT_TRUE(game.chatNicknames[1].isEmpty());
    EXPECT_TRUE(game.marketFiles[1].isEmpty());
}

TEST_F(ClockTest, RankTable)
{
    struct Case {
        int owned;
        const char* rank;
    };
    // Rank names by count: up to 1 Lamer (negatives included), 2 Novice, 5 Cyberpunk, 10
    // Apprentice, 15 Intermediate, 20 Hacker, 25 Skilled, 35 Experienced, 50 Agent, 75 Dark Agent,
    // 100 Elite, 150 Elite Hacker, 200 Experienced Hacker, 300 Unmatched, 400 Elite Agent, and 500
    // and above Godlike.
    const Case cases[] = {
        {-3, "Lamer"},
        {0, "Lamer"},
        {1, "Lamer"},
        {2, "Novice"},
        {4, "Novice"},
        {5, "Cyberpunk"},
        {10, "Apprentice"},
        {15, "Intermediate"},
        {20, "Hacker"},
        {25, "Skilled"},
        {34, "Skilled"},
        {35, "Experienced"},
        {50, "Agent"},
        {75, "Dark Agent"},
        {100, "Elite"},
        {150, "Elite Hacker"},
        {200, "Experienced Hacker"},
        {300, "Unmatched"},
        {400, "Elite Agent"},
        {499, "Elite Agent"},
        {500, "Godlike"},
        {801, "Godlike"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Clock::rankName(c.owned), QLatin1String(c.rank)) << c.owned;
}

/*
 * Runs the in-game clock one minute at a time on a 12-hour face with an afternoon flag, and sets
 * off what depends on it. advanceOneMinute turns AM and PM at 11:59, adds a day and takes the
 * daily payment at 11:59 PM, refreshes chat names and market files at 3:00 and 9:00, and makes the
 * board posts postsDue lists at minute one. It ends by writing timeText and dayText into the
 * control center.
 */
#include "career/Clock.h"

#include "core/Desktop.h"
#include "core/GameState.h"
#include "tools/Trace.h"
#include "world/BoardLists.h"
#include "world/TargetGeneration.h"

#include <array>
#include <charconv>

namespace Clock {

namespace {
// What the agency takes from the cash every midnight.
constexpr qint64 DailyPayment = 200;
} // namespace

void advanceOneMinute()
{
    GameClockRecord& clock = gameState().gameClock;
    // At 11:59 only the flag turns, and the hour reaches 12 below: 11:59 PM becomes 12:00 AM of
    // the next day, and 11:59 AM becomes 12:00 PM.
    if (clock.hour == 11 && clock.minute == 59) {
        if (clock.afternoon) {
            ++clock.day;
            clock.afternoon = false;
            takeDailyPayment();
        } else {
            clock.afternoon = true;
        }
    }

    if (++clock.minute == 60) {
        clock.minute = 0;
        ++clock.hour;
    }

    // These checks run before the hour wraps, so they see hours 1 to 12 plus, for one step after
    // 12:59, a 13 that never matches.
    if ((clock.hour == 3 || clock.hour == 9) && clock.minute == 0) {
        BoardLists::seedChatNicknames();
        BoardLists::refreshMarketFiles();
    }

    if (clock.minute == 1) {
        for (const Post post : postsDue(clock.hour, clock.afternoon)) {
            if (post == Post::News)
                TargetGeneration::postOnNewsBoard();
            else
                TargetGeneration::postOnHackerBoard();
        }
    }

    if (clock.hour > 12)
        clock.hour = 1;

    desktop().controlCenter().setTimeField(timeText());
    desktop().controlCenter().setDayField(dayText());
}

void takeDailyPayment()
{
    // Only an exactly empty balance catches the agent; the 200 is still taken afterwards.
    if (gameState().agentProfile.cash == 0) {
        desktop().showMessage(QStringLiteral("Balance Empty"),
                              QStringLiteral("You are not able to make your daily $200 payment to the TDA."), 0);
        Trace::catchAgent();
    }
    gameState().addToCash(-DailyPayment);

    // The clock is held while the payment message shows and started again after it.
    desktop().controlCenter().stopClock();
    desktop().showMessage(QStringLiteral("Daily Payment"),
                          QStringLiteral("$200 has just been DEDUCTED from your telvora account. This cost covers "
                                         "hire of our equipment and operation services."),
                          0);
    desktop().controlCenter().startClock();
}

// Posts come out in list order: 11 PM gives news then hacker, 3 AM gives hacker then news, and an
// hour not listed posts nothing.
QList<Post> postsDue(int hour, bool pm)
{
    constexpr Post news = Post::News;
    constexpr Post hacker = Post::Hacker;
    // clang-format off
    if (pm) {
        switch (hour) {
        case 1: case 6: case 9: return {news};
        case 2: case 5: case 8: case 10: return {hacker};
        case 4: case 11: return {news, hacker};
        default: return {};
        }
    }
    switch (hour) {
    case 2: case 5: return {hacker};
    case 1: case 4: return {news};
    case 3: case 8: case 11: return {hacker, news};
    default: return {};
    }
    // clang-format on
}

QString rankName(int owned)
{
    struct Rank {
        int below;
        const char* name;
    };
    static constexpr std::array<Rank, 15> ranks{{
        {2, "Lamer"},
        {5, "Novice"},
        {10, "Cyberpunk"},
        {15, "Apprentice"},
        {20, "Intermediate"},
        {25, "Hacker"},
        {35, "Skilled"},
        {50, "Experienced"},
        {75, "Agent"},
        {100, "Dark Agent"},
        {150, "Elite"},
        {200, "Elite Hacker"},
        {300, "Experienced Hacker"},
        {400, "Unmatched"},
        {500, "Elite Agent"},
    }};
    // The first bound above owned picks the name: owned 7 passes 2 and 5 and stops at 10, giving
    // Cyberpunk; 500 or more gives Godlike.
    for (const Rank& rank : ranks) {
        if (owned < rank.below)
            return QString::fromLatin1(rank.name);
    }
    return QStringLiteral("Godlike");
}

QString timeText()
{
    // Each text is built in one allocation: the clock shows both every game minute.
    const GameClockRecord& clock = gameState().gameClock;
    char buffer[32];
    char* at = std::to_chars(buffer, buffer + 12, clock.hour).ptr;
    *at++ = ':';
    // Minutes below ten get a leading zero but hours never do: hour 9, minute 5 in the afternoon
    // gives "9:05 PM " with its trailing space.
    if (clock.minute >= 0 && clock.minute < 10)
        *at++ = '0';
    at = std::to_chars(at, at + 12, clock.minute).ptr;
    for (const char c : {' ', clock.afternoon ? 'P' : 'A', 'M', ' '})
        *at++ = c;
    return QString::fromLatin1(buffer, at - buffer);
}

QString dayText()
{
    // The clock asks for it every minute and the day changes once a day: the text is kept.
    static qint32 day = 0;
    static QString text;
    // The cached text lasts for the whole process; the empty check forces the first build, so day
    // 1 gives "Day 1".
    if (text.isEmpty() || day != gameState().gameClock.day) {
        day = gameState().gameClock.day;
        char buffer[16] = {'D', 'a', 'y', ' '};
        const char* end = std::to_chars(buffer + 4, buffer + sizeof buffer, day).ptr;
        text = QString::fromLatin1(buffer, end - buffer);
    }
    return text;
}

} // namespace Clock

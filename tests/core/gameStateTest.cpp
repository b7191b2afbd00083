/*
 * Checks the game object the fixture names game, which gameState() returns: reset, cash held to 32
 * bits, tool flag order, server lookup, the data list's trimming, duplicate, blank and
 * index-wrapping rules, and the cracked-list sweep. The sweep draws from randomFraction, so
 * queueRandomDraws fixes its draws first; the last tests check that queue and the rounding helpers
 * alone.
 */
#include "core/GameState.h"
#include "core/Random.h"
#include "support/gameFixture.h"

#include <QString>
#include <limits>

using GameStateTest = GameFixture;

TEST_F(GameStateTest, ProgramStartHasEmptyTablesAndZeroFigures)
{
    game.agentProfile.cash = 5;
    game.serverTable[3].address = QStringLiteral("1.2.3.4");
    game.dataList << QStringLiteral("x");
    game.reset();
    EXPECT_EQ(game.agentProfile.cash, 0);
    EXPECT_TRUE(game.serverTable[3].address.isEmpty());
    EXPECT_TRUE(game.dataList.isEmpty());
    // Reset leaves even the tools a new career gives, such as the news board, off.
    EXPECT_FALSE(game.ownedTools.newsBoard);
    EXPECT_EQ(&gameState(), &game);
}

TEST_F(GameStateTest, CashStopsAtTheEndsOfItsRange)
{
    constexpr qint32 Max = std::numeric_limits<qint32>::max();
    constexpr qint32 Min = std::numeric_limits<qint32>::min();
    constexpr qint64 Wide = std::numeric_limits<qint64>::max();
    const struct {
        qint32 cash;
        qint64 amount;
        qint32 after;
    } cases[] = {
        {-10, 251, 241},    {2000, -200, 1800},  {150, -200, -50},      {Max - 1, 1, Max},
        {Max - 1, 5, Max},  {Max, 1, Max},       {Max, -1, Max - 1},    {Min + 1, -1, Min},
        {Min + 1, -5, Min}, {Min, -200, Min},    {Min, 1, Min + 1},     {Min, qint64(Max) - Min, Max},
        {0, Wide, Max},     {0, -Wide - 1, Min}, {Max, -Wide - 1, Min}, {Min, Wide, Max},
    };
    // The sum is taken in 64 bits and then held to the 32-bit range: Min plus Max − Min lands
    // exactly on Max, and Max plus the lowest 64-bit amount, which still fits, gives Min.
    for (const auto& c : cases) {
        game.agentProfile.cash = c.cash;
        game.addToCash(c.amount);
        EXPECT_EQ(game.agentProfile.cash, c.after) << c.cash << " + " << c.amount;
        EXPECT_EQ(GameState::cashAfter(c.cash, c.amount), c.after) << c.cash << " + " << c.amount;
    }
}

TEST_F(GameStateTest, ToolFlagsFollowTheSavedOrder)
{
    game.ownedTools.ipLookup = true;
    game.ownedTools.newsBoard = true;
    game.ownedTools.darkMarket = true;
    QString line;
    // Flags are numbered from 1; the ten-character result shows Count is 10, with ipLookup at 1,
    // newsBoard at 7 and darkMarket at 10.
    for (int i = 1; i <= OwnedToolsRecord::Count; ++i)
        line += game.ownedTools.flag(i) ? QLatin1Char('1') : QLatin1Char('0');
    EXPECT_EQ(line, QStringLiteral("1000001001"));
}

TEST_F(GameStateTest, FindServerComparesTrimmedLowerTableAgainstGivenAddressAsIs)
{
    game.serverTable[4].address = QStringLiteral("  10.0.0.1 ");
    game.serverTable[9].address = QStringLiteral("10.0.0.1");
    ServerRecord wanted;
    wanted.address = QStringLiteral("10.0.0.1");
    // Table addresses are trimmed before comparing, and slot 4 is found ahead of slot 9; the given
    // address is not trimmed, so a trailing space finds nothing and gives 0.
    EXPECT_EQ(game.findServer(wanted), 4);
    wanted.address = QStringLiteral("10.0.0.1 ");
    EXPECT_EQ(game.findServer(wanted), 0);
    wanted.address = QString();
    EXPECT_EQ(game.findServer(wanted), 0); // blank slots never match
}

TEST_F(GameStateTest, DataListKeepsFirstOfEachEntryIgnoringCaseAndTailPast99)
{
    game.addToDataList(QStringLiteral("  1.2.3.4  "));
    game.addToDataList(QStringLiteral("1.2.3.4"));
    game.addToDataList(QStringLiteral("host.com"));
    game.addToDataList(QStringLiteral("HOST.COM"));
    game.addToDataList(QStringLiteral("   "));
    const QString longA = QString(99, QLatin1Char('a')) + QStringLiteral("xyz");
    const QString longB = QString(99, QLatin1Char('A')) + QStringLiteral("123");
    game.addToDataList(longA);
    // Entries are stored trimmed and blanks are skipped. Only the first 99 characters are
    // compared, ignoring case, so longB matches longA on its 99 letters and is dropped.
    game.addToDataList(longB);
    EXPECT_EQ(game.dataList, (QStringList{QStringLiteral("1.2.3.4"), QStringLiteral("host.com"), longA}));
}

TEST_F(GameStateTest, CleaningRemovesEveryBlankEntryEvenInARow)
{
    game.dataList = {QStringLiteral("a"), QString(), QStringLiteral("  "), QStringLiteral("b"), QStringLiteral("A")};
    // The first of each case-blind pair stays, so "A" goes and "a" remains; empty and space-only
    // entries go even when adjacent.
    game.removeDataListDuplicates();
    EXPECT_EQ(game.dataList, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

// The windows that note in the data list go through one operation: the list is changed first,
// then the control center is asked to show it, each time.
TEST_F(GameStateTest, NotingInTheDataListShowsTheListAsChanged)
{
    game.dataList = {QStringLiteral("a.org"), QStringLiteral("A.ORG"), QStringLiteral("b.org")};
    dropDataListDuplicates();
    noteInDataList(QStringLiteral("  10.0.0.1 "));
    // Each call, even one adding nothing, hands the control center the whole list once, so three
    // calls give three refreshes.
    noteInDataList(QStringLiteral("B.org")); // there already: shown again all the same
    const QStringList kept{QStringLiteral("a.org"), QStringLiteral("b.org")};
    const QStringList added = kept + QStringList{QStringLiteral("10.0.0.1")};
    EXPECT_EQ(recorder.shownDataLists, (QList<QStringList>{kept, added, added}));
    EXPECT_EQ(recorder.calls, QStringList(3, QStringLiteral("refreshDataList")));
}

TEST_F(GameStateTest, WrapListIndex)
{
    struct Case {
        int count;
        int in;
        int out;
    };
    const Case cases[] = {{5, -1, 4}, {5, 5, 0}, {5, 3, 3}, {0, -1, -1}, {0, 0, 0}, {1, 1, 0}};
    for (const Case& c : cases) {
        game.dataList.clear();
        for (int i = 0; i < c.count; ++i)
            game.dataList << QString::number(i);
        // Below zero wraps to the last index and past the end to 0; on an empty list -1 stays -1,
        // as count − 1 is -1.
        EXPECT_EQ(game.wrapDataListIndex(c.in), c.out) << c.count << " " << c.in;
    }
}

TEST_F(GameStateTest, SweepKeepsFirstAddressAndBlanksLaterCopies)
{
    game.crackedList[3].address = QStringLiteral("5.5.5.5");
    game.crackedList[7].address = QStringLiteral(" 5.5.5.5");
    game.crackedList[8].address = QStringLiteral("5.5.5.6");
    game.crackedList[9].address = QStringLiteral("5.5.5.6 ");
    game.crackedCount = 9;
    game.agentProfile.ownedServers = 9;
    // Addresses compare trimmed, and the first copy keeps its text; the counts are not touched
    // even though two slots are blanked.
    game.sweepCrackedList();
    EXPECT_EQ(game.crackedList[3].address, QStringLiteral("5.5.5.5"));
    EXPECT_TRUE(game.crackedList[7].address.isEmpty());
    EXPECT_EQ(game.crackedList[8].address, QStringLiteral("5.5.5.6"));
    EXPECT_TRUE(game.crackedList[9].address.isEmpty());
    EXPECT_EQ(game.crackedCount, 9);
    EXPECT_EQ(game.agentProfile.ownedServers, 9);
}

TEST_F(GameStateTest, SweepAbove100OnlyInsideTheDrawnWindow)
{
    // Window starts at 81 + roundHalfToEven(0.5 * 640) = 401 and covers 401..471.
    game.crackedList[400].address = QStringLiteral("9.9.9.9");
    game.crackedList[401].address = QStringLiteral("9.9.9.9");
    game.crackedList[410].address = QStringLiteral("9.9.9.9");
    game.crackedList[500].address = QStringLiteral("9.9.9.9");
    // One queued draw fixes the window for this sweep.
    queueRandomDraws({0.5});
    game.sweepCrackedList();
    // Slot 400 lies outside the window, so 401 is the first copy inside it and stays, while 410 is
    // blanked and 500, past 471, is kept.
    EXPECT_EQ(game.crackedList[400].address, QStringLiteral("9.9.9.9"));
    EXPECT_EQ(game.crackedList[401].address, QStringLiteral("9.9.9.9"));
    EXPECT_TRUE(game.crackedList[410].address.isEmpty());
    EXPECT_EQ(game.crackedList[500].address, QStringLiteral("9.9.9.9"));
}

TEST(RandomTest, RoundHalvesToEvenAndIntFloors)
{
    struct Case {
        double in;
        int round;
        int floor;
    };
    const Case cases[]
        = {{0.5, 0, 0}, {1.5, 2, 1}, {2.5, 2, 2}, {-0.5, 0, -1}, {-1.5, -2, -2}, {2.4999, 2, 2}, {3.7, 4, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(roundHalfToEven(c.in), c.round) << c.in;
        // Exact halves go to the even neighbour, so -0.5 rounds to 0, while floorToInt takes -0.5
        // down to -1.
        EXPECT_EQ(floorToInt(c.in), c.floor) << c.in;
    }
}

TEST(RandomTest, ScriptedDrawsComeFirstThenTheGenerator)
{
    // Clearing first makes the two queued values the next ones served, whatever earlier tests left
    // queued.
    clearRandomDraws();
    queueRandomDraws({0.25, 0.75});
    reseedRandom(); // reseeding keeps the queue
    EXPECT_EQ(randomFraction(), 0.25);
    EXPECT_EQ(randomFraction(), 0.75);
    for (int i = 0; i < 1000; ++i) {
        const double r = randomFraction();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

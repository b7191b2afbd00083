#include "core/GameState.h"
#include "core/Random.h"
#include "support/gameFixture.h"

#include <QString>
#include <limits>

using GameStateTest = GameFixture;

TEST_F(GameStateTest, ProgramStartHasEmptyTablesAndZeroFigures)
{
    game.AgentProfile.score = 5;
    game.ServerTable[3].ip = QStringLiteral("1.2.3.4");
    game.DataList << QStringLiteral("x");
    game.Reset();
    EXPECT_EQ(game.AgentProfile.score, 0);
    EXPECT_TRUE(game.ServerTable[3].ip.isEmpty());
    EXPECT_TRUE(game.DataList.isEmpty());
    EXPECT_FALSE(game.OwnedTools.newsServer);
    EXPECT_EQ(&Game(), &game);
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
        {-10, 251, 241},       {2000, -200, 1800},     {150, -200, -50},
        {Max - 1, 1, Max},     {Max - 1, 5, Max},      {Max, 1, Max},         {Max, -1, Max - 1},
        {Min + 1, -1, Min},    {Min + 1, -5, Min},     {Min, -200, Min},      {Min, 1, Min + 1},
        {Min, qint64(Max) - Min, Max},                 {0, Wide, Max},        {0, -Wide - 1, Min},
        {Max, -Wide - 1, Min}, {Min, Wide, Max},
    };
    for (const auto& c : cases) {
        game.AgentProfile.score = c.cash;
        game.Add_To_Cash(c.amount);
        EXPECT_EQ(game.AgentProfile.score, c.after) << c.cash << " + " << c.amount;
        EXPECT_EQ(GameState::Cash_After(c.cash, c.amount), c.after) << c.cash << " + " << c.amount;
    }
}

TEST_F(GameStateTest, ToolFlagsFollowTheSavedOrder)
{
    game.OwnedTools.ipLookup = true;
    game.OwnedTools.newsServer = true;
    game.OwnedTools.darkMarket = true;
    QString line;
    for (int i = 1; i <= OwnedToolsRecord::Count; ++i)
        line += game.OwnedTools.flag(i) ? QLatin1Char('1') : QLatin1Char('0');
    EXPECT_EQ(line, QStringLiteral("1000001001"));
}

TEST_F(GameStateTest, FindServerComparesTrimmedLowerTableAgainstGivenAddressAsIs)
{
    game.ServerTable[4].ip = QStringLiteral("  10.0.0.1 ");
    game.ServerTable[9].ip = QStringLiteral("10.0.0.1");
    ServerRecord wanted;
    wanted.ip = QStringLiteral("10.0.0.1");
    EXPECT_EQ(game.Find_Server(wanted), 4);
    wanted.ip = QStringLiteral("10.0.0.1 ");
    EXPECT_EQ(game.Find_Server(wanted), 0);
    wanted.ip = QString();
    EXPECT_EQ(game.Find_Server(wanted), 0);   // blank slots never match
}

TEST_F(GameStateTest, DataListKeepsFirstOfEachEntryIgnoringCaseAndTailPast99)
{
    game.Add_To_Data_List(QStringLiteral("  1.2.3.4  "));
    game.Add_To_Data_List(QStringLiteral("1.2.3.4"));
    game.Add_To_Data_List(QStringLiteral("host.com"));
    game.Add_To_Data_List(QStringLiteral("HOST.COM"));
    game.Add_To_Data_List(QStringLiteral("   "));
    const QString longA = QString(99, QLatin1Char('a')) + QStringLiteral("xyz");
    const QString longB = QString(99, QLatin1Char('A')) + QStringLiteral("123");
    game.Add_To_Data_List(longA);
    game.Add_To_Data_List(longB);
    EXPECT_EQ(game.DataList, (QStringList{QStringLiteral("1.2.3.4"), QStringLiteral("host.com"), longA}));
}

TEST_F(GameStateTest, CleaningRemovesEveryBlankEntryEvenInARow)
{
    game.DataList = {QStringLiteral("a"), QString(), QStringLiteral("  "), QStringLiteral("b"), QStringLiteral("A")};
    game.Remove_Data_List_Duplicates();
    EXPECT_EQ(game.DataList, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

// The windows that note in the data list go through one operation: the list is changed first,
// then the control center is asked to show it, each time.
TEST_F(GameStateTest, NotingInTheDataListShowsTheListAsChanged)
{
    game.DataList = {QStringLiteral("a.org"), QStringLiteral("A.ORG"), QStringLiteral("b.org")};
    dropDataListDuplicates();
    noteInDataList(QStringLiteral("  10.0.0.1 "));
    noteInDataList(QStringLiteral("B.org"));   // there already: shown again all the same
    const QStringList kept{QStringLiteral("a.org"), QStringLiteral("b.org")};
    const QStringList added = kept + QStringList{QStringLiteral("10.0.0.1")};
    EXPECT_EQ(recorder.shownDataLists, (QList<QStringList>{kept, added, added}));
    EXPECT_EQ(recorder.calls, QStringList(3, QStringLiteral("refreshDataList")));
}

TEST_F(GameStateTest, WrapListIndex)
{
    struct Case { int count; int in; int out; };
    const Case cases[] = {{5, -1, 4}, {5, 5, 0}, {5, 3, 3}, {0, -1, -1}, {0, 0, 0}, {1, 1, 0}};
    for (const Case& c : cases) {
        game.DataList.clear();
        for (int i = 0; i < c.count; ++i)
            game.DataList << QString::number(i);
        EXPECT_EQ(game.Wrap_List_Index(c.in), c.out) << c.count << " " << c.in;
    }
}

TEST_F(GameStateTest, SweepKeepsFirstAddressAndBlanksLaterCopies)
{
    game.CrackedList[3].ip = QStringLiteral("5.5.5.5");
    game.CrackedList[7].ip = QStringLiteral(" 5.5.5.5");
    game.CrackedList[8].ip = QStringLiteral("5.5.5.6");
    game.CrackedList[9].ip = QStringLiteral("5.5.5.6 ");
    game.crackedcount = 9;
    game.AgentProfile.owned = 9;
    game.Sweep_Cracked();
    EXPECT_EQ(game.CrackedList[3].ip, QStringLiteral("5.5.5.5"));
    EXPECT_TRUE(game.CrackedList[7].ip.isEmpty());
    EXPECT_EQ(game.CrackedList[8].ip, QStringLiteral("5.5.5.6"));
    EXPECT_TRUE(game.CrackedList[9].ip.isEmpty());
    EXPECT_EQ(game.crackedcount, 9);
    EXPECT_EQ(game.AgentProfile.owned, 9);
}

TEST_F(GameStateTest, SweepAbove100OnlyInsideTheDrawnWindow)
{
    // Window starts at 81 + Round(0.5 * 640) = 401 and covers 401..471.
    game.CrackedList[400].ip = QStringLiteral("9.9.9.9");
    game.CrackedList[401].ip = QStringLiteral("9.9.9.9");
    game.CrackedList[410].ip = QStringLiteral("9.9.9.9");
    game.CrackedList[500].ip = QStringLiteral("9.9.9.9");
    rndScript({0.5});
    game.Sweep_Cracked();
    EXPECT_EQ(game.CrackedList[400].ip, QStringLiteral("9.9.9.9"));
    EXPECT_EQ(game.CrackedList[401].ip, QStringLiteral("9.9.9.9"));
    EXPECT_TRUE(game.CrackedList[410].ip.isEmpty());
    EXPECT_EQ(game.CrackedList[500].ip, QStringLiteral("9.9.9.9"));
}

TEST(RandomTest, RoundHalvesToEvenAndIntFloors)
{
    struct Case { double in; int round; int floor; };
    const Case cases[] = {{0.5, 0, 0}, {1.5, 2, 1}, {2.5, 2, 2}, {-0.5, 0, -1}, {-1.5, -2, -2}, {2.4999, 2, 2}, {3.7, 4, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(Round(c.in), c.round) << c.in;
        EXPECT_EQ(Int(c.in), c.floor) << c.in;
    }
}

TEST(RandomTest, ScriptedDrawsComeFirstThenTheGenerator)
{
    rndClearScript();
    rndScript({0.25, 0.75});
    Randomize();   // reseeding keeps the queue
    EXPECT_EQ(Rnd(), 0.25);
    EXPECT_EQ(Rnd(), 0.75);
    for (int i = 0; i < 1000; ++i) {
        const double r = Rnd();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

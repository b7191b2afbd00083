// The new-career rules on their own: which codenames can name the career's files, which texts come
// back from the saved game unchanged, and the starting values a new career saves.
#include "career/NewCareer.h"
#include "support/gameFixture.h"

#include <QDir>

using NewCareerTest = GameFixture;

// Each codename ends up in file names in the saved folder, and the longest is the journal "." +
// codename + ".zl-commit". So 244 plain letters give 1 + 244 + 10 = 255 bytes and 245 give 256. At
// two bytes each, 122 copies of U+00E9 give 255 and 123 give 257.
TEST_F(NewCareerTest, ACodenameMustNameAFileOfTheSavedFolder)
{
    // clang-format off
    const struct {
        QString codename;
        bool allowed;
    } cases[] = {
        {QString(244, QLatin1Char('n')), true},   // 255 bytes as the save's journal ".<name>.zl-commit"
        {QString(245, QLatin1Char('n')), false},
        {QString(122, QChar(0xe9)), true},        // two bytes each in a file name
        {QString(123, QChar(0xe9)), false},
        {QStringLiteral("zero.cool"), true},
        {QStringLiteral(".."), false},
        {QStringLiteral("a\x7f"), false},
        {QStringLiteral("a\nb"), false},
        {QStringLiteral("a|b"), false},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(NewCareer::fileNameAllowed(c.codename), c.allowed) << c.codename.size();
}

// The expected results bound what a saved text may hold: a character scrambled past 255, or one
// without a single-byte code, does not survive, while a doubled inner space is expected to come
// back as written.
TEST_F(NewCareerTest, OnlyTextsTheScramblingKeepsSurviveSaving)
{
    const struct {
        QString text;
        bool survives;
    } cases[] = {
        {QStringLiteral("plain text 123"), true}, {QStringLiteral("Jos\u00e9"), true}, // 233 scrambles to 244
        {QStringLiteral("\u00f4"), true},                                              // 244, the highest that survives
        {QStringLiteral("\u00f5"), false},                                             // 245 would pass 255
        {QStringLiteral("J\u00fcrgen"), false},   {QStringLiteral("\u0141ukasz"), false}, // no single-byte code
        {QStringLiteral("two  spaces"), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NewCareer::survivesSaving(c.text), c.survives) << qPrintable(c.text);
}

TEST_F(NewCareerTest, ANewCareerReplacesTheOldStateAndIsSavedAtOnce)
{
    // The saved folder is made first because starting a career writes its files at once, as the
    // last two checks expect.
    QDir().mkpath(path(QStringLiteral("saved")));
    // Each field set here is one a new career must clear or replace, so each check tells a reset
    // from a leftover; the held file is the one value expected to stay.
    game.agentProfile = {QStringLiteral("old"), QStringLiteral("o@x"), QStringLiteral("Rome"), 7, 99999, 900};
    game.ownedTools.darkMarket = true;
    game.crackedCount = 3;
    game.crackedList[2].address = QStringLiteral("1.2.3.4");
    game.dataList = QStringList{QStringLiteral("10.0.0.1")};
    game.loadedDataList = QStringList{QStringLiteral("10.0.0.2")};
    game.gameClock = {9, 3, 41, false};
    game.heldFile = QStringLiteral("kept.txt");

    NewCareer::startNewCareer(QStringLiteral("ghost"), QStringLiteral("Oslo"), QStringLiteral("g@x"));
    const AgentProfileRecord& agent = game.agentProfile;
    EXPECT_EQ(agent.codename, QStringLiteral("ghost"));
    EXPECT_EQ(agent.cash, 2000);
    EXPECT_EQ(agent.processorSpeed, 100);
    EXPECT_EQ(agent.ownedServers, 0);
    EXPECT_EQ(game.crackedCount, 0);
    EXPECT_TRUE(game.crackedList[2].address.isEmpty());
    EXPECT_FALSE(game.ownedTools.darkMarket);
    EXPECT_TRUE(game.ownedTools.passwordCracker && game.ownedTools.newsBoard);
    EXPECT_TRUE(game.dataList.isEmpty());
    EXPECT_TRUE(game.loadedDataList.isEmpty());
    EXPECT_EQ(game.gameClock.day, 1);
    EXPECT_EQ(game.gameClock.hour, 12);
    EXPECT_EQ(game.gameClock.minute, 0);
    EXPECT_TRUE(game.gameClock.afternoon);
    EXPECT_EQ(game.heldFile, QStringLiteral("kept.txt"));
    // The chat nicknames are expected to be filled, checked here through slot 1.
    EXPECT_FALSE(game.chatNicknames[1].isEmpty());
    // Both saved files are named after the new codename in the saved folder.
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("saved/ghost.tvr"))));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("saved/ghost.msk"))));
}

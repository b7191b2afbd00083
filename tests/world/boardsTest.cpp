// Board lists: adding and shifting posts, the chat nicknames, the market files and the row-to-slot
// bookkeeping behind the hacker board's list.

#include "core/Random.h"
#include "support/gameFixture.h"
#include "world/BoardLists.h"

#include <QSet>

using namespace BoardLists;

namespace {

using Boards = GameFixture;

QString post(int i)
{
    return QStringLiteral("Day 1 (1 PM) post %1%%body").arg(i);
}

} // namespace

// With twelve slots, the first three posts land in slots 12, 11 and 10. Once all twelve are full,
// each further post moves every post down one slot and takes slot 1. After 13 posts, slot 1 holds
// post 13 and slot 12 holds post 2.
TEST_F(Boards, HackerPostsFillFromTheBottomThenShiftWhenFull)
{
    for (int i = 1; i <= 3; ++i)
        addBoardPost(post(i), HackerBoard);
    EXPECT_EQ(game.hackerBoardPosts[12], post(1));
    EXPECT_EQ(game.hackerBoardPosts[11], post(2));
    EXPECT_EQ(game.hackerBoardPosts[10], post(3));
    EXPECT_TRUE(game.hackerBoardPosts[9].isEmpty());

    for (int i = 4; i <= 13; ++i)
        addBoardPost(post(i), HackerBoard);
    EXPECT_EQ(game.hackerBoardPosts[1], post(13));
    EXPECT_EQ(game.hackerBoardPosts[2], post(12));
    EXPECT_EQ(game.hackerBoardPosts[12], post(2)); // post 1, the oldest, is gone
    // Adding a hacker post must leave the news list untouched.
    EXPECT_TRUE(game.newsBoardPosts[1].isEmpty());
}

TEST_F(Boards, HackerPostTakesTheHighestEmptySlotEvenBetweenFilledOnes)
{
    game.hackerBoardPosts[12] = post(1);
    game.hackerBoardPosts[10] = post(2);
    // A slot of only spaces counts as empty. So the highest empty slot is 11, not 9, even though
    // it sits between two filled slots.
    game.hackerBoardPosts[11] = QStringLiteral("   ");
    addBoardPost(post(3), HackerBoard);
    EXPECT_EQ(game.hackerBoardPosts[11], post(3));
}

TEST_F(Boards, NewsPostsGoToTheTopAndDropTheOldest)
{
    // Each news post takes slot 1 and pushes the others down one. After 13 posts, slot s holds
    // post 14 − s: slot 1 holds post 13, slot 12 holds post 2, and post 1 is gone.
    for (int i = 1; i <= 13; ++i)
        addBoardPost(post(i), NewsBoard);
    for (int slot = 1; slot <= 12; ++slot)
        EXPECT_EQ(game.newsBoardPosts[slot], post(14 - slot)) << slot;
    EXPECT_TRUE(game.hackerBoardPosts[12].isEmpty());
}

TEST_F(Boards, BlankTextsAndUnknownKindsChangeNothing)
{
    // Blank text is ignored on any board. So are the chat kind and the unknown kind 0, so the chat
    // nicknames cannot be filled through addBoardPost.
    addBoardPost(QStringLiteral("  "), NewsBoard);
    addBoardPost(QString(), HackerBoard);
    addBoardPost(post(1), ChatBoard);
    addBoardPost(post(1), 0);
    for (int slot = 1; slot <= 12; ++slot) {
        EXPECT_TRUE(game.newsBoardPosts[slot].isEmpty());
        EXPECT_TRUE(game.hackerBoardPosts[slot].isEmpty());
        EXPECT_TRUE(game.chatNicknames[slot].isEmpty());
    }
    // Text that is not blank is stored as given, with its spaces kept.
    addBoardPost(QStringLiteral(" spaced "), NewsBoard);
    EXPECT_EQ(game.newsBoardPosts[1], QStringLiteral(" spaced "));
}

TEST_F(Boards, ClearBoardsEmptiesThePostAndChatListsOnly)
{
    for (int slot = 1; slot <= 12; ++slot) {
        game.hackerBoardPosts[slot] = game.newsBoardPosts[slot] = game.chatNicknames[slot] = post(slot);
    }
    // The market files sit outside clearBoards, so this entry must survive it.
    game.marketFiles[1] = QStringLiteral("memo.txt");
    clearBoards();
    for (int slot = 1; slot <= 12; ++slot) {
        EXPECT_TRUE(game.hackerBoardPosts[slot].isEmpty());
        EXPECT_TRUE(game.newsBoardPosts[slot].isEmpty());
        EXPECT_TRUE(game.chatNicknames[slot].isEmpty());
    }
    EXPECT_EQ(game.marketFiles[1], QStringLiteral("memo.txt"));
}

TEST_F(Boards, NicknameTableKeepsTheRoleEntriesInPlace)
{
    // The role entries have fixed keys: 4 to 8 and 64.
    const std::vector<std::pair<int, QString>> roles = {
        {4, "Administrator"}, {5, "[unknown]"}, {6, "127.0.0.1"}, {7, "Domain Admin"}, {8, "Moderator"}, {64, "root"},
    };
    for (const auto& [k, name] : roles)
        EXPECT_EQ(nicknameEntry(k), name) << k;
    QSet<QString> handles;
    // Every key from 1 to NicknameCount must give a name that is not blank and has at most 16
    // characters. The 65 distinct handles plus the six roles come to 71 entries, and key 72 reads
    // empty, so NicknameCount is 71.
    for (int k = 1; k <= NicknameCount; ++k) {
        const QString name = nicknameEntry(k);
        EXPECT_FALSE(name.trimmed().isEmpty()) << k;
        EXPECT_LE(name.size(), 16) << k;
        if (k < 4 || (k > 8 && k != 64))
            handles.insert(name);
    }
    EXPECT_EQ(handles.size(), 65);
    EXPECT_TRUE(nicknameEntry(0).isEmpty());
    EXPECT_TRUE(nicknameEntry(72).isEmpty());
}

TEST_F(Boards, PickNicknameDrawsOverTheWholeTable)
{
    // Draws from 0.0 to 0.999 cover entries 1 to 71. The draws 3/70 and 63/70 hit the role entries
    // 4 and 64, so roles are drawn like any handle.
    const std::vector<std::pair<double, int>> draws = {{0.0, 1}, {3 / 70.0, 4}, {63 / 70.0, 64}, {0.999, 71}};
    for (const auto& [draw, k] : draws) {
        queueRandomDraws({draw});
        EXPECT_EQ(pickNickname(), nicknameEntry(k)) << draw;
    }
}

TEST_F(Boards, SeedChatUsersRefillsOneToFiveSlots)
{
    // n = roundHalfToEven(randomFraction * 5), 0 becoming 2; halves go to the even neighbour.
    const std::vector<std::pair<double, int>> cases
        = {{0.0, 2}, {0.05, 2}, {0.1, 2}, {0.15, 1}, {0.5, 2}, {0.7, 4}, {0.95, 5}};
    // Worked cases: 0.1 × 5 = 0.5 rounds to 0, which becomes 2. 0.15 gives 0.75, which rounds to
    // 1. 0.7 gives 3.5, which rounds to the even 4.
    for (const auto& [draw, n] : cases) {
        SCOPED_TRACE(draw);
        for (int slot = 1; slot <= 12; ++slot)
            game.chatNicknames[slot] = QStringLiteral("stale");
        // After the count draw, 3/70 and 63/70 pick Administrator for slot 1 and root for slot 2.
        // The zeros cover up to three more nicknames.
        queueRandomDraws({draw, 3 / 70.0, 63 / 70.0, 0.0, 0.0, 0.0});
        seedChatNicknames();
        int filled = 0;
        // Every slot was set to "stale", so exactly n filled slots shows that the slots past n
        // were emptied.
        for (int slot = 1; slot <= 12; ++slot)
            filled += game.chatNicknames[slot].isEmpty() ? 0 : 1;
        EXPECT_EQ(filled, n);
        EXPECT_EQ(game.chatNicknames[1], QStringLiteral("Administrator"));
        if (n >= 2) {
            EXPECT_EQ(game.chatNicknames[2], QStringLiteral("root"));
        }
        clearRandomDraws();
    }
}

TEST_F(Boards, RefreshMarketFilesPicksFourNamesFromTheFilesFolder)
{
    writeFile(QStringLiteral("id/files/alpha.txt"), {QStringLiteral("10")});
    writeFile(QStringLiteral("id/files/beta.doc"), {QStringLiteral("20")});
    writeFile(QStringLiteral("id/files/gamma.dat"), {QStringLiteral("30")});
    // The draws 0, 0.5, 0.99 and 0.2 pick the first, second, third and again the first name, so
    // one file may be listed twice.
    queueRandomDraws({0.0, 0.5, 0.99, 0.2});
    refreshMarketFiles();
    EXPECT_EQ(game.marketFiles[1], QStringLiteral("alpha.txt"));
    EXPECT_EQ(game.marketFiles[2], QStringLiteral("beta.doc"));
    EXPECT_EQ(game.marketFiles[3], QStringLiteral("gamma.dat"));
    EXPECT_EQ(game.marketFiles[4], QStringLiteral("alpha.txt"));
}

TEST_F(Boards, RefreshMarketFilesWithoutAFilesFolderLeavesTheListEmpty)
{
    // When no files folder exists, the old entries are cleared rather than kept.
    for (int slot = 1; slot <= 4; ++slot)
        game.marketFiles[slot] = QStringLiteral("old.txt");
    refreshMarketFiles();
    for (int slot = 1; slot <= 4; ++slot)
        EXPECT_TRUE(game.marketFiles[slot].isEmpty()) << slot;
}

TEST_F(Boards, RowsShowTheFirstLineOfEachFilledSlot)
{
    // A row's text is the part before the first "%", trimmed. The blank slot 2 gives no row, and
    // the second row keeps its slot number 3.
    game.newsBoardPosts[1] = QStringLiteral("  Day 2 (3 AM) News Server Challenge...%%You find%%1.2.3.4 ");
    game.newsBoardPosts[2] = QStringLiteral("   ");
    game.newsBoardPosts[3] = QStringLiteral("Day 1 (1 PM) no breaks here ");
    game.chatNicknames[1] = QStringLiteral(" dial tone ");
    const auto rows = boardRows(NewsBoard);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].text, QStringLiteral("Day 2 (3 AM) News Server Challenge..."));
    EXPECT_EQ(rows[0].slot, 1);
    EXPECT_EQ(rows[1].text, QStringLiteral("Day 1 (1 PM) no breaks here"));
    EXPECT_EQ(rows[1].slot, 3);
    // Chat rows are trimmed the same way. The unknown kind 7 gives no rows.
    ASSERT_EQ(boardRows(ChatBoard).size(), 1);
    EXPECT_EQ(boardRows(ChatBoard)[0].text, QStringLiteral("dial tone"));
    EXPECT_TRUE(boardRows(7).isEmpty());
}

// For every length of the hacker list, the row-to-slot table and listedSlot lead each row to the slot
// it lists, also once the list has filled and shifted.
TEST_F(Boards, ReviseLeadsEveryHackerRowToItsOwnSlot)
{
    // Running 1 to 14 posts covers a partly filled list, the exactly full list at 12, and the
    // shifted list at 13 and 14.
    for (int posts = 1; posts <= 14; ++posts) {
        SCOPED_TRACE(posts);
        game.reset();
        for (int i = 1; i <= posts; ++i)
            addBoardPost(post(i), HackerBoard);
        const auto rows = boardRows(HackerBoard);
        RowSlotTable table;
        table.clear();
        for (const BoardRow& row : rows)
            table.add(row.slot);
        const int n = static_cast<int>(rows.size());
        // Table entries are numbered from 1, so row r is read at entry r + 1.
        for (int r = 0; r < n; ++r)
            EXPECT_EQ(listedSlot(table.entry(r + 1), n), rows[r].slot) << "row " << r;
        // Row 0 is always the newest post, whatever its slot.
        EXPECT_EQ(game.hackerBoardPosts[rows[0].slot], post(posts)); // newest first
    }
}

TEST_F(Boards, ReviseLeavesOddValuesAsTheyAre)
{
    // The pinned values: with n = 0 the value comes back unchanged; 0 stays 0 at any n; 4 stays 4
    // at n = 3; 3 becomes 12 at n = 1 or 2; and 12 becomes 11 at n = 2.
    EXPECT_EQ(listedSlot(5, 0), 5);
    EXPECT_EQ(listedSlot(0, 3), 0); // an empty table entry opens nothing
    EXPECT_EQ(listedSlot(4, 3), 4);
    EXPECT_EQ(listedSlot(3, 1), 12);
    EXPECT_EQ(listedSlot(3, 2), 12);
    EXPECT_EQ(listedSlot(12, 2), 11);
    RowSlotTable table;
    table.add(7);
    // shiftBack moves the added 7 on to entry 2 and leaves entry 1 at 0.
    table.shiftBack();
    EXPECT_EQ(table.entry(1), 0);
    EXPECT_EQ(table.entry(2), 7);
    table.clear();
    EXPECT_EQ(table.entry(2), 0);
    // Entry 13 lies past the twelve rows and reads 0.
    EXPECT_EQ(table.entry(13), 0);
}

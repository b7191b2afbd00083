/*
 * Keeps the hacker, news and chat lists in the game state as slots 1 to 12, with index 0 unused.
 * News posts enter at slot 1 and push older ones down. Hacker posts take the lowest blank slot,
 * counting up from 12, before any shifting. boardRows lists the filled slots with their slot
 * numbers. RowSlotTable and listedSlot turn a chosen row back into its slot.
 */
#include "world/BoardLists.h"

#include "core/GameState.h"
#include "core/Random.h"
#include "core/TextMarks.h"
#include "ui/StealableFiles.h"

namespace BoardLists {

namespace {

// Entry 0 is unused; entries 4-8 and 64 are the role names the chat board always knows.
// clang-format off
constexpr std::array<const char*, NicknameCount + 1> NicknameTable = {
    "",
    "b1tsh1ft", "gl1tch_k1d", "v0idwalker",
    "Administrator", "[unknown]", "127.0.0.1", "Domain Admin", "Moderator",
    "packet_rat", "syn_flood", "c0ldb00t", "h3xh0und", "null$pike",
    "kernel panic", "r00tbeer", "st4ck_sm4sh", "m0th", "d@rkfiber",
    "l33tfox", "sh4dowbyte", "portknock", "grey_wire", "z3r0day",
    "cr0nj0b", "bytebandit", "pr0xy_ghost", "ch1psm1th", "s1lentecho",
    "$udo", "frostbyte", "w4rdr1ver", "t0ken_ring", "mute@noise",
    "el8", "dial tone", "hashbrown", "qu1ckd1rt", "sp00ler",
    "ir0nclad", "f1rmw4re", "lo_fi", "ph4ntom_ack", "b4ckd00r",
    "cyph3rsmith", "tr4celess", "m@lloc", "dead beef", "sk1ddo",
    "n0p_sled", "aux_cable", "r3dshift", "bluebox_jr", "xor_queen",
    "g0ph3r", "s3gfault", "l0gic_b0mb", "wh1sper", "c@rrier",
    "pingp0ng", "n3tsplit", "r4ven", "byte me", "0verclock",
    "root",
    "tcp_dump", "cl0ak", "j@ck_in", "dr1ft", "bad_sector", "m1dnight oil", "echo_zero",
};
// clang-format on

QString* boardSlots(int kind)
{
    // Returns the array's start (index 0), so callers index slots 1 to 12 directly. Any other kind
    // gives null, which boardRows answers with no rows.
    GameState& game = gameState();
    switch (kind) {
    case NewsBoard:
        return game.newsBoardPosts.data();
    case HackerBoard:
        return game.hackerBoardPosts.data();
    case ChatBoard:
        return game.chatNicknames.data();
    default:
        return nullptr;
    }
}

// A slot holding only whitespace counts as empty, both for listing and for the hacker list's
// search for a free slot.
bool isEmptySlot(const QString& text)
{
    return text.trimmed().isEmpty();
}

// Every slot moves one down (11 to 12, ..., 1 to 2), slot 12's text is lost, slot 1 is emptied.
void shiftDown(TextSlots<BoardListSize>& list)
{
    // Copies from the bottom up, so each slot is read before it is overwritten.
    for (int slot = BoardListSize; slot >= 2; --slot)
        list[slot] = list[slot - 1];
    list[1].clear();
}

} // namespace

void clearBoards()
{
    GameState& game = gameState();
    for (int slot = 1; slot <= BoardListSize; ++slot) {
        game.hackerBoardPosts[slot].clear();
        game.newsBoardPosts[slot].clear();
        game.chatNicknames[slot].clear();
    }
}

void seedChatNicknames()
{
    GameState& game = gameState();
    for (int slot = 1; slot <= BoardListSize; ++slot)
        game.chatNicknames[slot].clear();
    int n = roundHalfToEven(randomFraction() * 5);
    // A count that rounds to 0 becomes 2, so seeding always fills at least slot 1.
    if (n == 0)
        n = 2;
    for (int slot = 1; slot <= n; ++slot)
        game.chatNicknames[slot] = pickNickname();
}

QString pickNickname()
{
    // The rounded value is 0 to 70, shifted to an entry from 1. For example, a fraction of 0.5
    // gives 35, so entry 36.
    return nicknameEntry(1 + roundHalfToEven(randomFraction() * 70));
}

QString nicknameEntry(int k)
{
    // Refuses entry 0, the empty filler, along with anything above 71.
    if (k < 1 || k > NicknameCount)
        return {};
    return QString::fromLatin1(NicknameTable[k]);
}

void refreshMarketFiles()
{
    GameState& game = gameState();
    for (int slot = 1; slot <= MarketListSize; ++slot)
        game.marketFiles[slot].clear();
    for (int slot = 1; slot <= MarketListSize; ++slot)
        game.marketFiles[slot] = StealableFiles::randomFileName();
}

void addBoardPost(const QString& text, int kind)
{
    // Blank text is refused before any shift, so an empty post never pushes an older post off a
    // list.
    if (text.trimmed().isEmpty())
        return;
    GameState& game = gameState();
    if (kind == NewsBoard) {
        shiftDown(game.newsBoardPosts);
        game.newsBoardPosts[1] = text;
    } else if (kind == HackerBoard) {
        // Hacker posts fill slots 12, 11, 10 and so on. Only when no slot is blank does the list
        // shift down like news.
        for (int slot = BoardListSize; slot >= 1; --slot) {
            if (isEmptySlot(game.hackerBoardPosts[slot])) {
                game.hackerBoardPosts[slot] = text;
                return;
            }
        }
        shiftDown(game.hackerBoardPosts);
        game.hackerBoardPosts[1] = text;
    }
}

QString boardRowText(const QString& slotText)
{
    return TextMarks::firstLine(slotText.trimmed());
}

QVector<BoardRow> boardRows(int kind)
{
    QVector<BoardRow> rows;
    const QString* list = boardSlots(kind);
    if (!list)
        return rows;
    for (int slot = 1; slot <= BoardListSize; ++slot) {
        // Each row keeps its slot because skipped blanks make row and slot numbers differ.
        if (!isEmptySlot(list[slot]))
            rows.append({boardRowText(list[slot]), slot});
    }
    return rows;
}

void RowSlotTable::clear()
{
    m_entries.fill(0);
}

void RowSlotTable::shiftBack()
{
    // The slot recorded in entry 12 is dropped.
    for (int i = BoardListSize; i >= 2; --i)
        m_entries[i] = m_entries[i - 1];
    m_entries[1] = 0;
}

void RowSlotTable::add(int slot)
{
    // The newest slot always lands in entry 1, so entries run from the last row added back to the
    // first.
    shiftBack();
    m_entries[1] = slot;
}

int RowSlotTable::entry(int i) const
{
    if (i < 1 || i > BoardListSize)
        return 0;
    return m_entries[i];
}

int listedSlot(int t, int n)
{
    // A row count outside 1 to 12 leaves t unchanged.
    if (n < 1 || n > BoardListSize)
        return t;
    if (n == 1)
        return 12;
    // Slots among the last n are mirrored. With n = 3, t = 10 gives 12, t = 12 gives 10, and t =
    // 11 stays 11.
    if (t >= 13 - n && t <= 12)
        return 25 - n - t;
    // Below that range, n = 2 still answers 12, and any other n returns t.
    return n == 2 ? 12 : t;
}

} // namespace BoardLists

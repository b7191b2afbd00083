#pragma once
// The board lists: hacker and news posts, chat nicknames and the files on sale, and the row-to-slot
// bookkeeping the board window lists them with.

#include <QString>
#include <QVector>
#include <array>

namespace BoardLists {

// Board kinds as the operations number them.
constexpr int NewsBoard = 1;
constexpr int HackerBoard = 2;
constexpr int ChatBoard = 3;

constexpr int NicknameCount = 71;

// Empties all 12 slots of the hacker, news and chat lists.
void clearBoards();
// Refills the chat list with one to five nicknames in slots 1 onwards.
void seedChatNicknames();
// One entry of the nickname table, picked at random (the first and last half as likely).
QString pickNickname();
// Entry k (1..71) of the nickname table; empty outside it.
QString nicknameEntry(int k);
// Refills the market list with four file names of the data folder.
void refreshMarketFiles();
// Puts a post into the news (kind 1) or hacker (kind 2) list; a blank text or another kind does
// nothing.
void addBoardPost(const QString& text, int kind);

// What a board list shows of a slot: the text trimmed and cut before its first "%".
QString boardRowText(const QString& slotText);

// One row of a board list and the slot it came from.
struct BoardRow {
    QString text;
    int slot = 0;
};
// The rows of a board, slot 1 to 12, empty slots skipped; no rows for an unknown kind.
QVector<BoardRow> boardRows(int kind);

// The slot number behind each row of a board list. Filled as rows are added, so that entry 1 holds
// the slot of the last row added and entry n that of the first.
class RowSlotTable {
public:
    void clear();
    void shiftBack();
    void add(int slot);
    // Entry i (1..12); 0 outside.
    int entry(int i) const;

private:
    std::array<int, 13> m_entries{};
};

// Turns a slot read from the row-to-slot table into the slot listed in that row, for a hacker list
// of n rows (filled from slot 12 downwards).
int listedSlot(int t, int n);

} // namespace BoardLists

/*
 * Gives the process-wide career record its table operations: tool flags by saved-game position,
 * clamped cash changes, server lookup, and cleanup of the cracked list and the data list.
 * gameState() builds the single GameState on first use. noteInDataList and dropDataListDuplicates
 * change its data list, then ask the desktop's control center view to show the list again.
 */
#include "core/GameState.h"

#include "core/Desktop.h"
#include "core/Random.h"

#include <array>
#include <limits>

bool& OwnedToolsRecord::flag(int position)
{
    // Positions 1 to 9 follow the saved game's order; 10 and every other number, 0 included, land
    // on newsBoard.
    switch (position) {
    case 1:
        return ipLookup;
    case 2:
        return passwordCracker;
    case 3:
        return basicLookup;
    case 4:
        return shops;
    case 5:
        return automaticProxy;
    case 6:
        return fileRipper;
    case 7:
        return darkMarket;
    case 8:
        return chatBoard;
    case 9:
        return hackerBoard;
    default:
        return newsBoard;
    }
}

bool OwnedToolsRecord::flag(int position) const
{
    // Reuses the mapping of the non-const overload; only the flag's value leaves it.
    return const_cast<OwnedToolsRecord*>(this)->flag(position);
}

GameState& gameState()
{
    static GameState state;
    return state;
}

void GameState::reset()
{
    // Assigns only the GameData part, since GameState's own copy assignment is deleted; a fresh
    // GameData gives every field its default.
    static_cast<GameData&>(*this) = GameData{};
}

qint32 GameState::cashAfter(qint32 cash, qint64 amount)
{
    // Example: cash 2147483000 plus 1000 exceeds highest minus cash (647), so the result is
    // 2147483647.
    constexpr qint64 highest = std::numeric_limits<qint32>::max();
    constexpr qint64 lowest = std::numeric_limits<qint32>::min();
    // Summed wide: an amount itself beyond the 32-bit range still lands on the nearer end.
    const qint64 sum = amount > highest - cash ? highest : amount < lowest - cash ? lowest : cash + amount;
    return qint32(sum);
}

void GameState::addToCash(qint64 amount)
{
    agentProfile.cash = cashAfter(agentProfile.cash, amount);
}

int GameState::findServer(const ServerRecord& record) const
{
    for (int slot = 1; slot <= ServerTableSize; ++slot) {
        // Table addresses are trimmed and lowercased, while the record's address is compared as
        // given. Returns the first matching slot, or 0, which no server uses, when none matches.
        const QString ip = serverTable[slot].address.trimmed().toLower();
        if (!ip.isEmpty() && ip == record.address)
            return slot;
    }
    return 0;
}

namespace {
// Blanks every later copy of an address inside positions [from, to] of the cracked list.
void sweepRange(SlotTable<CrackedListSize>& list, int from, int to)
{
    from = qMax(from, 1);
    to = qMin(to, CrackedListSize);
    // Each address trimmed once (as views, not copies): every save compares the pairs.
    std::array<QStringView, CrackedListSize + 1> ips;
    for (int a = from; a <= to; ++a)
        ips[a] = QStringView(list[a].address).trimmed();
    // A later copy of an address is blanked as soon as an earlier one is reached, so the first
    // copy in the range survives.
    for (int a = from; a <= to; ++a) {
        if (ips[a].isEmpty())
            continue;
        for (int b = from; b <= to; ++b) {
            if (b != a && ips[b].size() == ips[a].size() && ips[b] == ips[a]) {
                list[b].address.clear();
                ips[b] = {};
            }
        }
    }
}
} // namespace

void GameState::sweepCrackedList()
{
    // The first hundred slots are always swept; then a window of 71 slots starting between 81 and
    // 721. Example: a draw of 0.5 gives 81 + 320 = 401 and sweeps 401 to 471.
    sweepRange(crackedList, 1, 100);
    reseedRandom();
    const int s = 81 + roundHalfToEven(randomFraction() * 640);
    sweepRange(crackedList, s, s + 70);
}

void GameState::addToDataList(const QString& text)
{
    dataList.append(text.trimmed());
    removeDataListDuplicates();
}

void GameState::removeDataListDuplicates()
{
    const int n = dataList.size();
    for (int i = 0; i < n; ++i) {
        // Entries match on their first 99 characters, ignoring case: of "Alpha" and "ALPHA" only
        // the first stays. Clearing keeps the size, so n stays valid.
        const QString key = dataList[i].left(99).toLower();
        if (key.trimmed().isEmpty())
            continue;
        for (int j = i + 1; j < dataList.size(); ++j) {
            if (dataList[j].left(99).toLower() == key)
                dataList[j].clear();
        }
    }
    // Removes the cleared copies together with entries that were blank already.
    dataList.removeIf([](const QString& entry) { return entry.trimmed().isEmpty(); });
}

int GameState::wrapDataListIndex(int i) const
{
    const int count = dataList.size();
    // Only -1 and count wrap; any other value, in range or not, is returned unchanged, and an
    // empty list gives -1 for -1.
    if (i == -1)
        return count - 1;
    if (i == count)
        return 0;
    return i;
}

void noteInDataList(const QString& text)
{
    gameState().addToDataList(text);
    desktop().controlCenter().refreshDataList();
}

void dropDataListDuplicates()
{
    gameState().removeDataListDuplicates();
    desktop().controlCenter().refreshDataList();
}

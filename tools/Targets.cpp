/*
 * Resolves typed targets against the mask file and the server table, and steps a caller-held
 * position through the data list.
 */
#include "tools/Targets.h"

#include "persist/MaskFile.h"

namespace Targets {

std::optional<ServerRecord> findTarget(const QString& text)
{
    const ServerRecord cracked = MaskFile::findCrackedServer(text);
    if (!cracked.password.trimmed().isEmpty())
        return cracked;
    const GameState& game = gameState();
    for (int slot = 1; slot <= ServerTableSize; ++slot) {
        const ServerRecord& server = game.serverTable[slot];
        const QString ip = server.address.trimmed().toLower();
        if (ip.isEmpty())
            continue;
        // Each slot's fields are trimmed and lower-cased here, but text itself is compared as
        // given.
        if (ip == text || server.hostName.trimmed().toLower() == text)
            return server;
    }
    return std::nullopt;
}

QString stepDataList(int& listPos, int step)
{
    GameState& game = gameState();
    listPos = game.wrapDataListIndex(listPos + step);
    // An index still outside the list after wrapping yields the empty text rather than a read past
    // the list.
    return listPos >= 0 && listPos < game.dataList.size() ? game.dataList.at(listPos) : QString();
}

} // namespace Targets

/*
 * Resolves a typed target to a server record and moves a caller-held position through the data
 * list, both over the shared game state.
 */
#include "tools/Bas_Targets.h"

#include "persist/Bas_Mask_File.h"

namespace Bas_Targets {

std::optional<ServerRecord> Find_Target(const QString& text)
{
    const ServerRecord cracked = Bas_Mask_File::Find_Cracked_Server(text);
    if (!cracked.password.trimmed().isEmpty())
        return cracked;
    const GameState& game = Game();
    for (int slot = 1; slot <= ServerTableSize; ++slot) {
        const ServerRecord& server = game.ServerTable[slot];
        const QString ip = server.ip.trimmed().toLower();
        if (ip.isEmpty())
            continue;
        // text is compared unchanged, so only trimmed, lower-cased text can match either field.
        if (ip == text || server.hostname.trimmed().toLower() == text)
            return server;
    }
    return std::nullopt;
}

QString stepDataList(int& listPos, int step)
{
    GameState& game = Game();
    listPos = game.Wrap_List_Index(listPos + step);
    // An index still outside the list after wrapping yields the empty text.
    return listPos >= 0 && listPos < game.DataList.size() ? game.DataList.at(listPos) : QString();
}

} // namespace Bas_Targets

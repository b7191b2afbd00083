// The saved game as loadGame reads it: the summary, the boards, the server table and the noted
// list, then the career written back from what was read; and the agent's figures alone, as the
// load box's preview and the scores read them.
#include "persist/SavedGame.h"
#include "core/GameState.h"
#include "fuzzSupport.h"
#include "persist/SavedFolder.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzSupport::programFolder();
    gameState().reset();
    QByteArray bytes = fuzzSupport::bytesOf(data, size);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // The load box's preview and the scores read any file of the saved folder the same way.
    (void)SavedGame::readAgentSummary(&buffer);
    buffer.seek(0);
    const SavedGame::AgentSummary summary = SavedGame::readIntoGame(&buffer);
    gameState().agentProfile.codename = summary.codename;
    gameState().dataList = gameState().loadedDataList;
    (void)SavedGame::savedGameBytes();
    (void)SavedFolder::agentFilePath(QStringLiteral(".tvr"));
    return 0;
}

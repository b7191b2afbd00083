// The saved game as Load_Game reads it: the summary, the boards, the server table and the noted
// list, then the career written back from what was read; and the agent's figures alone, as the
// load box's preview and the scores read them.
#include "fuzzSupport.h"
#include "core/GameState.h"
#include "persist/Bas_Save_Load_1.h"
#include "persist/Bas_Saved_Folder.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzSupport::programFolder();
    Game().Reset();
    QByteArray bytes = fuzzSupport::bytesOf(data, size);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // The load box's preview and the scores read any file of the saved folder the same way.
    (void)Bas_Save_Load_1::Read_Agent_Summary(&buffer);
    buffer.seek(0);
    const Bas_Save_Load_1::AgentSummary summary = Bas_Save_Load_1::Read_Saved_Game(&buffer);
    Game().AgentProfile.agent = summary.agent;
    Game().DataList = Game().LoadedDataList;
    (void)Bas_Save_Load_1::savedGameBytes();
    (void)Bas_Saved_Folder::agentFilePath(QStringLiteral(".tvr"));
    return 0;
}

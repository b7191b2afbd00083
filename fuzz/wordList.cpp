// The word list of the data folder, drawn from by the host name and password generators; the
// first bytes of the input script the draws.
#include "core/GameState.h"
#include "core/Random.h"
#include "fuzzSupport.h"
#include "world/TargetGeneration.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzSupport::programFolder();
    const size_t drawBytes = size < 16 ? size : 16;
    std::vector<double> draws;
    for (size_t i = 0; i < drawBytes; ++i)
        draws.push_back(data[i] / 256.0);
    fuzzSupport::writeProgramFile(QStringLiteral("id/x-09.imz"),
                                  fuzzSupport::bytesOf(data + drawBytes, size - drawBytes));
    TargetGeneration::reloadWordList();
    queueRandomDraws(draws);
    (void)TargetGeneration::generateHostName();
    (void)TargetGeneration::generatePassword();
    clearRandomDraws();
    return 0;
}

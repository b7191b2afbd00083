#include "tools/PasswordCrack.h"

#include "core/GameState.h"
#include "tools/Bas_Trace.h"

namespace PasswordCrack {

void finishCrack(int traceKey, const QString& address, const QString& password)
{
    Bas_Trace::Stop_Trace(traceKey);
    noteInDataList(address);
    noteInDataList(password);
}

} // namespace PasswordCrack

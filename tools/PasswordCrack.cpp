/*
 * Ends a finished crack: its trace is stopped by key before the address and then the password are
 * noted.
 */
#include "tools/PasswordCrack.h"

#include "core/GameState.h"
#include "tools/Trace.h"

namespace PasswordCrack {

void finishCrack(int traceKey, const QString& address, const QString& password)
{
    Trace::stopTrace(traceKey);
    noteInDataList(address);
    noteInDataList(password);
}

} // namespace PasswordCrack

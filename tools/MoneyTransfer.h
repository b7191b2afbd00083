#pragma once
// The transfer of a connected server's balance to the agent's cash with the agency's bank code.

#include "core/GameState.h"

#include <QString>

namespace MoneyTransfer {

// Checks a transfer from this server with the bank code as typed (compared exactly): a wrong code
// ("Invalid Account") or an empty balance ("Account Empty") is refused with its message box. True
// when the transfer may go ahead.
bool mayTransfer(const ServerRecord& server, const QString& bankCode);
// Carries the server's whole balance to the agent's cash: the server's record (the connection's
// copy, and its slot of serverTable where its address is found there) keeps $0, and the server is
// recorded as cracked, which raises owned.
void transferBalance(ServerRecord& server);

} // namespace MoneyTransfer

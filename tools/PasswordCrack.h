#pragma once
// What a finished crack does to the game, apart from what the cracker window shows.

#include <QString>

namespace PasswordCrack {

// The last letter is found: the trace the crack started (its key) is lost, then the server's
// address and then the password found are noted in the data list, each shown as it is added.
void finishCrack(int traceKey, const QString& address, const QString& password);

} // namespace PasswordCrack

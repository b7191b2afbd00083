/*
 * Checks a transfer from a connected server's balance to the agent's cash, and then carries it
 * out.
 */
#include "tools/MoneyTransfer.h"

#include "core/Desktop.h"
#include "persist/MaskFile.h"

namespace MoneyTransfer {

bool mayTransfer(const ServerRecord& server, const QString& bankCode)
{
    // The code is checked first, so a wrong code is reported even for an empty account; a zero or
    // negative balance is refused after that.
    if (bankCode != QLatin1String(AgencyBankCode)) {
        desktop().showMessage(QStringLiteral("Invalid Account"),
                              QStringLiteral("The Bank Code you entered (") + bankCode
                                  + QStringLiteral(") is not recognized by our system. You can check your Bank "
                                                   "Code at the bottom of the screen."),
                              0);
        return false;
    }
    if (server.balance <= 0) {
        desktop().showMessage(QStringLiteral("Account Empty"), QStringLiteral("There is no money here to transfer."),
                              0);
        return false;
    }
    return true;
}

void transferBalance(ServerRecord& server)
{
    GameState& game = gameState();
    game.addToCash(server.balance);
    server.balance = 0;
    // Only a slot in 1..ServerTableSize is zeroed, and the server reaches the mask file already
    // holding $0.
    const int slot = game.findServer(server);
    if (slot >= 1 && slot <= ServerTableSize)
        game.serverTable[slot].balance = 0;
    MaskFile::addCrackedServer(server);
}

} // namespace MoneyTransfer

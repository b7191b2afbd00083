#include "tools/MoneyTransfer.h"

#include "core/Desktop.h"
#include "persist/Bas_Mask_File.h"

namespace MoneyTransfer {

bool mayTransfer(const ServerRecord& server, const QString& bankCode)
{
    if (bankCode != QLatin1String(AgencyBankCode)) {
        desktop().Show_Message(QStringLiteral("Invalid Account"),
                               QStringLiteral("The Bank Code you entered (") + bankCode
                                   + QStringLiteral(") is not recognized by our system. You can check your Bank "
                                                    "Code at the bottom of the screen."),
                               0);
        return false;
    }
    if (server.money <= 0) {
        desktop().Show_Message(QStringLiteral("Account Empty"), QStringLiteral("There is no money here to transfer."),
                               0);
        return false;
    }
    return true;
}

void transferBalance(ServerRecord& server)
{
    GameState& game = Game();
    game.Add_To_Cash(server.money);
    server.money = 0;
    const int slot = game.Find_Server(server);
    if (slot >= 1 && slot <= ServerTableSize)
        game.ServerTable[slot].money = 0;
    Bas_Mask_File::Add_Cracked_Server(server);
}

} // namespace MoneyTransfer

#include "world/Bas_Servers.h"

// Placeholder bodies until the boards land.
namespace Bas_Servers {
void Clear_Boards() {}
void Seed_Chat_Users() {}
QString Pick_Nickname() { return {}; }
void Refresh_Market_Files() {}
void Add_Board_Entry(const QString& text, int kind) { (void)text; (void)kind; }
} // namespace Bas_Servers

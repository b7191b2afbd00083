#pragma once
// The board lists: hacker and news posts, chat nicknames and the files on sale.

#include <QString>

namespace Bas_Servers {

// Empties all 12 slots of the hacker, news and chat lists.
void Clear_Boards();
// Refills the chat list with nicknames.
void Seed_Chat_Users();
QString Pick_Nickname();
// Refills the market list with file names of the data folder.
void Refresh_Market_Files();
// Puts a post into the news (kind 1) or hacker (kind 2) list.
void Add_Board_Entry(const QString& text, int kind);

} // namespace Bas_Servers

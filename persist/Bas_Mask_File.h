#pragma once
// The mask file: the servers the agent has cracked, one scrambled ".msk" file per agent.

#include "core/GameState.h"

#include <QString>

namespace Bas_Mask_File {

void Write_Mask_File();
QString Build_Mask_Text();
void Read_Mask_File();
void Add_Cracked_Server(const ServerRecord& record);
// The cracked server with this address as the mask file last saved it; empty when not found.
ServerRecord Find_Cracked_Server(const QString& address);
QString Build_Mask_View();

} // namespace Bas_Mask_File

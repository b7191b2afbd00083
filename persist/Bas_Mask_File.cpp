#include "persist/Bas_Mask_File.h"

// Placeholder bodies until the mask file lands.
namespace Bas_Mask_File {
void Write_Mask_File() {}
QString Build_Mask_Text() { return {}; }
void Read_Mask_File() {}
void Add_Cracked_Server(const ServerRecord& record) { (void)record; }
ServerRecord Find_Cracked_Server(const QString& address) { (void)address; return {}; }
QString Build_Mask_View() { return {}; }
} // namespace Bas_Mask_File

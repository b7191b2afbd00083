#include "persist/Bas_Save_Load_1.h"

// Placeholder bodies until the saved game lands.
namespace Bas_Save_Load_1 {
void Save_Game() {}
AgentSummary Read_Saved_Game(const QString& path) { (void)path; return {}; }
void Load_Game(const QString& path) { (void)path; }
QString Tools_String() { return {}; }
void Parse_Tools_String(const QString& text) { (void)text; }
void Recreate_Save_Folder() {}
} // namespace Bas_Save_Load_1

#include "world/Bas_Target_Generation.h"

// Placeholder bodies until the post generator lands.
namespace Bas_Target_Generation {
void Post_News() {}
void Post_Hacker() {}
} // namespace Bas_Target_Generation

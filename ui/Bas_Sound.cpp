/*
 * Music and sound commands that accept their arguments and return at once.
 */
#include "ui/Bas_Sound.h"

namespace Bas_Sound {

void Play_Midi(const QString& relative) { (void)relative; }
void Loop_Midi() {}
void Stop_Music() {}
void Play_Wave(const QString& relative) { (void)relative; }
void Play_Menu_Music() {}

} // namespace Bas_Sound

#pragma once
// Music and click sounds. Until the audio device layer arrives every command is silent, as the
// game behaves on a machine without a sound device.

#include <QString>

namespace Bas_Sound {

void Play_Midi(const QString& relative);
void Loop_Midi();
void Stop_Music();
void Play_Wave(const QString& relative);
void Play_Menu_Music();

} // namespace Bas_Sound

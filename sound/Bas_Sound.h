#pragma once
// Music and the click: the in-game MIDI piece repeated by the control center's clock, the menu
// music and the click sound, all issued to the installed SoundDevice. Nothing here waits for a
// sound, and a missing file or device plays nothing.

#include <QString>

namespace Bas_Sound {

// The path of the MIDI file last opened.
extern QString MidiFile;
// Length of the open piece in milliseconds; 0 before any piece was opened.
extern qint32 MidiLength;
// Play position read at the last repeat check, in milliseconds.
extern qint32 MidiPosition;

// Each takes a full path or one under the program folder written as "\id\mid\si-3.mid".
// Play_Midi answers 0, or the device's error number when the file cannot be opened.
int Play_Midi(const QString& path);
void Loop_Midi();
void Stop_Music();
void Play_Wave(const QString& path);
// Stop_Music, then the menu music from its beginning; nothing while a career's control center is open.
void Play_Menu_Music();
QString Mci_Error_Text(int error);

} // namespace Bas_Sound

#pragma once
// Music and the click: the in-game MIDI piece repeated by the control center's clock, the menu
// music and the click sound, all issued to the installed SoundDevice. Nothing here waits for a
// sound, and a missing file or device plays nothing.

#include <QString>

namespace Sound {

// The path of the MIDI file last opened.
extern QString lastMidiFile;
// Length of the open piece in milliseconds; 0 before any piece was opened.
extern qint32 midiLengthMs;
// Play position read at the last repeat check, in milliseconds.
extern qint32 midiPositionMs;

// Each takes a full path or one under the program folder written as "\id\mid\si-3.mid".
// playMidi answers 0, or the device's error number when the file cannot be opened.
int playMidi(const QString& path);
void loopMidi();
void stopMusic();
void playWave(const QString& path);
// stopMusic, then the menu music from its beginning; nothing while a career's control center is open.
void playMenuMusic();
QString deviceErrorText(int error);

} // namespace Sound

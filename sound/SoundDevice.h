#pragma once
// The audio device as Sound drives it: two music sources that never play at once (the
// in-game MIDI piece and the menu's player) and one click. Every command returns at once; the
// application installs a device over the audio library, tests install a recorder, and with none
// installed every command is silent.

#include <QString>

class SoundDevice {
public:
    virtual ~SoundDevice() = default;

    // --- The in-game piece (alias Midi) --------------------------------------------------------
    // 0 when the file is open, otherwise an error number for deviceErrorText.
    virtual int openMidi(const QString& path)
    {
        (void)path;
        return NoDevice;
    }
    virtual void closeMidi() { }
    // Milliseconds; 0 while no piece is open.
    virtual double midiLength() { return 0; }
    // Milliseconds from the start; stays at the length once the piece has played to its end.
    virtual double midiPosition() { return 0; }
    // Plays from the current position.
    virtual void playMidi() { }
    // Moves the position and leaves the piece stopped there.
    virtual void seekMidi(double ms) { (void)ms; }
    // Holds the position; playMidi carries on from it.
    virtual void stopMidi() { }

    // --- The menu's player ---------------------------------------------------------------------
    // Opening a file starts it from its beginning.
    virtual void openPlayer(const QString& path) { (void)path; }
    virtual void stopPlayer() { }

    // --- The click (alias wave) ----------------------------------------------------------------
    virtual void closeWave() { }
    virtual void openWave(const QString& path) { (void)path; }
    virtual void playWave() { }

    enum Error { NoError = 0, NoDevice = 1, CannotOpen = 2 };
};

// The installed device; a silent one when none is installed.
SoundDevice& soundDevice();
void setSoundDevice(SoundDevice* device);

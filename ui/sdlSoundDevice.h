#pragma once
// The sound device over SDL2_mixer: MIDI pieces are played by one FluidSynth synthesiser with the
// system's General MIDI soundfont, mixed in as SDL_mixer's music; the click is an SDL_mixer chunk.
//
// The audio device and the soundfont (a few megabytes) are opened by a worker thread that starts
// with the device, so the window thread never waits for them; every command is queued to that
// thread and carried out in order once it is ready. Lengths come from each file's own tempo map
// and the position from a monotonic clock since play, because SDL_mixer cannot tell them for MIDI.
// Without an audio device, a soundfont or a readable file, the commands play nothing.

#include "ui/MidiTempoMap.h"
#include "ui/SoundDevice.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <memory>

class SdlSoundDevice : public SoundDevice {
public:
    SdlSoundDevice();
    ~SdlSoundDevice() override;
    SdlSoundDevice(const SdlSoundDevice&) = delete;
    SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;

    int openMidi(const QString& path) override;
    void closeMidi() override;
    double midiLength() override;
    double midiPosition() override;
    void playMidi() override;
    void seekMidi(double ms) override;
    void stopMidi() override;
    void openPlayer(const QString& path) override;
    void stopPlayer() override;
    void closeWave() override;
    void openWave(const QString& path) override;
    void playWave() override;

    // Waits up to timeoutMs until the worker is ready and has carried out every command so far;
    // for tests and measurements only, the game never calls it.
    bool waitIdle(int timeoutMs);
    // True once the audio device is open (false while starting or when there is none).
    bool audioOpen() const;
    // How long the worker took to open the device and load the soundfont, in milliseconds.
    qint64 startupMs() const;

    struct Worker;

private:
    double currentPosition() const;

    std::unique_ptr<Worker> m_worker;
    bool m_midiOpen = false;
    MidiTempoMap m_tempoMap;
    bool m_playing = false;
    double m_offsetMs = 0;
    QElapsedTimer m_clock;
};

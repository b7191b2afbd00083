#pragma once
// The sound device over SDL2_mixer. Each MIDI piece is rendered once by FluidSynth with the
// system's General MIDI soundfont into a file of the user's cache folder, and afterwards only read
// from there: playing the music then costs a file read per audio buffer instead of a synthesiser,
// and the soundfont (ten megabytes and more once loaded) is held only while a piece is being
// rendered, never with the music off. The click is an SDL_mixer chunk.
//
// A worker thread opens the audio device, carries out every command in order and renders a
// piece in small steps between commands, so the window thread never waits; a piece plays while
// it is still being rendered. Lengths come from each file's own tempo map and the position from
// a monotonic clock since play, because SDL_mixer cannot tell them for MIDI. Without an audio
// device, a soundfont or a readable file, the commands play nothing.

#include "sound/MidiTempoMap.h"
#include "sound/SoundDevice.h"

#include <QElapsedTimer>
#include <QString>
#include <memory>

class SdlSoundDevice : public SoundDevice {
public:
    // Rendered pieces are kept in cacheFolder (created when first needed); where it cannot be
    // written, each piece is rendered into an unnamed temporary file for this run only.
    explicit SdlSoundDevice(const QString& cacheFolder = defaultCacheFolder());
    ~SdlSoundDevice() override;
    SdlSoundDevice(const SdlSoundDevice&) = delete;
    SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;

    // The "music" folder of the user's cache folder for this application.
    static QString defaultCacheFolder();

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

    // For tests and measurements only; the game never waits for its sound.
    // Waits up to timeoutMs until the worker is ready and has carried out every command so far.
    bool waitIdle(int timeoutMs);
    // The same, and until every piece asked for has been rendered.
    bool waitRendered(int timeoutMs);
    // True once the audio device is open (false while starting or when there is none).
    bool audioOpen() const;
    // How long the worker took to open the audio device, in milliseconds.
    qint64 startupMs() const;
    // How many times the soundfont has been loaded, and whether it is loaded now.
    int soundfontLoads() const;
    bool soundfontLoaded() const;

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

#pragma once
// A sound device that writes down every command it receives and answers scripted figures;
// installing it also resets Sound's module state, as at program start.

#include "sound/Sound.h"
#include "sound/SoundDevice.h"

#include <QStringList>
#include <string>

class RecordingSoundDevice : public SoundDevice {
public:
    RecordingSoundDevice()
    {
        Sound::lastMidiFile.clear();
        Sound::midiLengthMs = 0;
        Sound::midiPositionMs = 0;
        setSoundDevice(this);
    }
    ~RecordingSoundDevice() override { setSoundDevice(nullptr); }

    int openMidi(const QString& path) override
    {
        calls << "openMidi " + path;
        return openResult;
    }
    void closeMidi() override { calls << "closeMidi"; }
    double midiLength() override
    {
        calls << "midiLength";
        return length;
    }
    double midiPosition() override
    {
        calls << "midiPosition";
        return position;
    }
    void playMidi() override { calls << "playMidi"; }
    void seekMidi(double ms) override { calls << "seekMidi " + QString::number(ms); }
    void stopMidi() override { calls << "stopMidi"; }
    void openPlayer(const QString& path) override { calls << "openPlayer " + path; }
    void stopPlayer() override { calls << "stopPlayer"; }
    void closeWave() override { calls << "closeWave"; }
    void openWave(const QString& path) override { calls << "openWave " + path; }
    void playWave() override { calls << "playWave"; }

    QStringList calls;
    int openResult = NoError;
    double length = 0;
    double position = 0;

    static QStringList stopMusic() { return {"stopPlayer", "stopMidi", "closeMidi"}; }

    // What plays now: the file name of the last piece opened and not stopped since ("si-3.mid").
    std::string playingPiece() const
    {
        for (qsizetype i = calls.size() - 1; i >= 0; --i) {
            const QString& call = calls[i];
            if (call == QLatin1String("stopPlayer") || call == QLatin1String("closeMidi"))
                return {};
            if (call.startsWith(QLatin1String("openPlayer ")) || call.startsWith(QLatin1String("openMidi ")))
                return call.section(QLatin1Char('/'), -1).toStdString();
        }
        return {};
    }
};

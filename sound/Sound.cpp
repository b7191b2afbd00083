#include "sound/Sound.h"

#include "core/Desktop.h"
#include "core/ProgramFolder.h"
#include "sound/SoundDevice.h"

#include <QDir>
#include <algorithm>
#include <cmath>

namespace {

SoundDevice* g_device = nullptr;

QString fullPath(const QString& path)
{
    if (QDir::isAbsolutePath(path) && !path.startsWith(QLatin1Char('\\')))
        return path;
    return ProgramFolder::programPath(path);
}

// Whole milliseconds, halves to the even neighbour.
qint32 wholeMs(double ms)
{
    if (!std::isfinite(ms))
        return 0;
    return qint32(std::nearbyint(std::clamp(ms, -2147483648.0, 2147483647.0)));
}

} // namespace

SoundDevice& soundDevice()
{
    static SoundDevice silent;
    return g_device ? *g_device : silent;
}

void setSoundDevice(SoundDevice* device)
{
    g_device = device;
}

namespace Sound {

QString lastMidiFile;
qint32 midiLengthMs = 0;
qint32 midiPositionMs = 0;

int playMidi(const QString& path)
{
    SoundDevice& device = soundDevice();
    lastMidiFile = fullPath(path);
    device.closeMidi();
    if (const int error = device.openMidi(lastMidiFile))
        return error;
    midiLengthMs = wholeMs(device.midiLength());
    device.playMidi();
    return 0;
}

void loopMidi()
{
    SoundDevice& device = soundDevice();
    midiPositionMs = wholeMs(device.midiPosition());
    if (midiPositionMs == midiLengthMs) {
        device.seekMidi(0);
        device.playMidi();
    }
}

void stopMusic()
{
    SoundDevice& device = soundDevice();
    device.stopPlayer();
    device.stopMidi();
    device.closeMidi();
}

void playWave(const QString& path)
{
    SoundDevice& device = soundDevice();
    device.closeWave();
    device.openWave(fullPath(path));
    device.playWave();
}

void playMenuMusic()
{
    // The in-game music plays as long as a career's control center is open. A window manager tells
    // of the main menu's activations late (after the welcome boxes of a sign-up close, once the
    // control center has started its music): such an activation leaves the in-game music playing.
    if (desktop().controlCenterOpen())
        return;
    stopMusic();
    soundDevice().openPlayer(ProgramFolder::programPath(QStringLiteral("\\id\\mid\\si-1.mid")));
}

QString deviceErrorText(int error)
{
    switch (error) {
    case SoundDevice::NoError:
        return QStringLiteral("The command was carried out.");
    case SoundDevice::NoDevice:
        return QStringLiteral("No sound device is available.");
    case SoundDevice::CannotOpen:
        return QStringLiteral("The file cannot be opened or is not a piece the device can play.");
    default:
        return QStringLiteral("Unknown sound error %1.").arg(error);
    }
}

} // namespace Sound

/*
 * Plays MIDI music through a software synthesiser and one short wave sound through SDL_mixer, all
 * from a single worker thread. The public methods only queue commands. The worker carries them out
 * in order, and SDL's audio callback pulls synthesised samples under a mutex that it only tries to
 * take. The caller's side keeps its own clock and tempo map for the piece opened with openMidi, so
 * position and length are answered without asking the worker. The looping piece from openPlayer
 * shares the same synthesiser, and starting either piece replaces whichever one is playing.
 */
#include "ui/sdlSoundDevice.h"

#include <QFile>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fluidsynth.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

namespace {

constexpr int Rate = 44100;
constexpr int ClickChannel = 0;
constexpr int ClickVolume = 96;             // of 128: the click sits under the music
constexpr double SynthGain = 0.5;
// After a stop, render keeps writing this many frames so that released notes die away instead of
// being cut off.
constexpr int TailFrames = 3 * Rate;        // keeps rendering this long after a piece stops

// Tried in this order; only the first one that exists and loads is used.
const char* const SoundFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};

enum class Op { MidiLoad, MidiPlay, MidiStop, MidiClose, PlayerOpen, PlayerStop, WaveClose, WaveOpen, WavePlay, Quit };

struct Command {
    Op op;
    QByteArray bytes;   // a MIDI file's contents, or a wave file's path
    qint64 tick = 0;
};

QByteArray readSmallFile(const QString& path)
{
    // 4 << 20 is 4 MiB. An unreadable or oversized file gives empty bytes, which every caller
    // treats as a failure.
    constexpr qint64 MaxBytes = 4 << 20;    // far above any piece; a stray huge file is refused
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxBytes)
        return {};
    return file.readAll();
}

} // namespace

// Shared by the caller's thread, the worker thread and SDL's audio thread. The queue, started and
// busy are guarded by queueMutex, and the two atomics are read without a lock.
struct SdlSoundDevice::Worker {
    // Shared between the threads.
    std::mutex queueMutex;
    std::condition_variable queueChanged;
    std::condition_variable idle;
    std::deque<Command> queue;
    bool started = false;
    bool busy = false;
    std::atomic<bool> audioOpen{false};
    std::atomic<qint64> startupMs{0};

    // The worker's own, the synthesiser side also touched by the audio callback under synthMutex.
    std::mutex synthMutex;
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;
    bool playerIsMenu = false;
    int tailFrames = 0;
    QByteArray midiBytes;
    Mix_Chunk* click = nullptr;
    QByteArray clickPath;
    std::thread thread;

    void push(Command command)
    {
        {
            std::lock_guard lock(queueMutex);
            queue.push_back(std::move(command));
        }
        queueChanged.notify_one();
    }

    void run()
    {
        start();
        {
            std::lock_guard lock(queueMutex);
            started = true;
        }
        idle.notify_all();
        for (;;) {
            Command command;
            {
                std::unique_lock lock(queueMutex);
                queueChanged.wait(lock, [this] { return !queue.empty(); });
                command = std::move(queue.front());
                queue.pop_front();
                // busy is set under the same lock that takes the command off the queue. waitIdle
                // therefore never sees an empty queue and an idle worker while a command is still
                // being carried out.
                busy = true;
            }
            // Commands queued behind Quit are never carried out.
            if (command.op == Op::Quit)
                break;
            // When audio did not open, commands are still taken and dropped, so waitIdle can still
            // return true.
            if (audioOpen)
                carryOut(command);
            {
                std::lock_guard lock(queueMutex);
                busy = false;
            }
            idle.notify_all();
        }
        finish();
    }

    void start()
    {
        QElapsedTimer timer;
        timer.start();
        // Stops SDL from installing its own handlers for interrupt and termination signals.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // A failure here or on the next step leaves audioOpen false for good, so every later
        // command is dropped.
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return;
        // No changes allowed: SDL converts for the hardware, and the synthesiser writes exactly
        // 16-bit stereo at Rate.
        if (Mix_OpenAudioDevice(Rate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0)
            return;
        // One channel is enough because only the click plays, always on channel 0; a new click
        // cuts off the previous one.
        Mix_AllocateChannels(1);
        Mix_Volume(ClickChannel, ClickVolume);
        for (int level = 0; level < LAST_LOG_LEVEL; ++level)
            fluid_set_log_function(level, nullptr, nullptr);
        settings = new_fluid_settings();
        if (settings) {
            fluid_settings_setnum(settings, "synth.sample-rate", Rate);
            fluid_settings_setnum(settings, "synth.gain", SynthGain);
            // Playback timing follows the samples rendered, so the player advances only as render
            // writes audio.
            fluid_settings_setstr(settings, "player.timing-source", "sample");
            fluid_settings_setint(settings, "synth.chorus.active", 0);
            synth = new_fluid_synth(settings);
        }
        bool loaded = false;
        for (const char* font : SoundFonts) {
            if (synth && !loaded && QFile::exists(QString::fromLatin1(font)))
                loaded = fluid_synth_sfload(synth, font, 1) != FLUID_FAILED;
        }
        // Without a sound font there is no synthesiser: render stays silent and startPlayer does
        // nothing, while wave commands still work.
        if (!loaded && synth) {
            delete_fluid_synth(synth);
            synth = nullptr;
        }
        Mix_HookMusic(&SdlSoundDevice::Worker::render, this);
        audioOpen = true;
        startupMs = timer.elapsed();
    }

    void finish()
    {
        if (audioOpen) {
            Mix_HookMusic(nullptr, nullptr);
            Mix_HaltChannel(-1);
            Mix_CloseAudio();
        }
        if (click)
            Mix_FreeChunk(click);
        {
            std::lock_guard lock(synthMutex);
            if (player)
                delete_fluid_player(player);
            player = nullptr;
            if (synth)
                delete_fluid_synth(synth);
            synth = nullptr;
        }
        if (settings)
            delete_fluid_settings(settings);
        // The game uses SDL for nothing else; quitting it whole also frees the hint set above.
        SDL_Quit();
    }

    // SDL_mixer's music callback: the stream arrives silent and receives the synthesiser's output.
    static void render(void* data, Uint8* stream, int length)
    {
        auto* self = static_cast<Worker*>(data);
        // The callback never blocks on the worker. If startPlayer or stopPlayer holds the lock,
        // this buffer stays silent.
        std::unique_lock lock(self->synthMutex, std::try_to_lock);
        if (!lock.owns_lock() || !self->synth)
            return;     // a piece is being switched: one buffer of silence
        // Each frame is 4 bytes, two channels of 16 bits, so a 4096-byte buffer is 1024 frames.
        const int frames = length / 4;
        // With no player, rendering continues only while tail frames remain. 132300 frames at 1024
        // per buffer last 130 buffers after a stop.
        if (!self->player) {
            if (self->tailFrames <= 0)
                return;
            self->tailFrames -= frames;
        }
        // Writes interleaved samples straight into SDL's stream: left at offset 0 and right at
        // offset 1, each with a stride of 2.
        fluid_synth_write_s16(self->synth, frames, stream, 0, 2, stream, 1, 2);
    }

    // Runs with synthMutex held. Sounding notes are switched off and the tail counter restarts so
    // that they can fade.
    void dropPlayer()
    {
        if (player) {
            delete_fluid_player(player);
            player = nullptr;
            fluid_synth_all_notes_off(synth, -1);
            tailFrames = TailFrames;
        }
    }

    void startPlayer(const QByteArray& bytes, bool menu, qint64 tick)
    {
        std::lock_guard lock(synthMutex);
        if (!synth)
            return;
        dropPlayer();
        // Resets the synthesiser so the new piece does not inherit the previous piece's
        // instruments or controllers.
        fluid_synth_system_reset(synth);
        player = new_fluid_player(synth);
        if (!player)
            return;
        if (fluid_player_add_mem(player, bytes.constData(), size_t(bytes.size())) != FLUID_OK) {
            delete_fluid_player(player);
            player = nullptr;
            return;
        }
        // -1 loops the menu piece without end; 1 plays the other piece once.
        fluid_player_set_loop(player, menu ? -1 : 1);
        fluid_player_play(player);
        if (tick > 0)
            fluid_player_seek(player, int(std::min<qint64>(tick, 0x7FFFFFFF)));
        playerIsMenu = menu;
    }

    void stopPlayer(bool menu)
    {
        std::lock_guard lock(synthMutex);
        // A stop affects only the kind of piece it names, so stopping one kind leaves a playing
        // piece of the other kind alone.
        if (player && playerIsMenu == menu)
            dropPlayer();
    }

    void carryOut(const Command& c)
    {
        switch (c.op) {
        case Op::MidiLoad:
            midiBytes = c.bytes;
            break;
        case Op::MidiPlay:
            if (!midiBytes.isEmpty())
                startPlayer(midiBytes, false, c.tick);
            break;
        case Op::MidiStop:
            stopPlayer(false);
            break;
        case Op::MidiClose:
            stopPlayer(false);
            midiBytes.clear();
            break;
        case Op::PlayerOpen:
            startPlayer(c.bytes, true, 0);
            break;
        case Op::PlayerStop:
            stopPlayer(true);
            break;
        case Op::WaveClose:
            Mix_HaltChannel(ClickChannel);
            break;
        case Op::WaveOpen:
            // Reloads only when the path changes or the last load failed; a failed load leaves
            // click null, and WavePlay then does nothing.
            if (c.bytes != clickPath || !click) {
                if (click)
                    Mix_FreeChunk(click);
                click = Mix_LoadWAV(c.bytes.constData());
                clickPath = c.bytes;
            }
            break;
        case Op::WavePlay:
            if (click)
                Mix_PlayChannel(ClickChannel, click, 0);
            break;
        case Op::Quit:
            break;
        }
    }
};

SdlSoundDevice::SdlSoundDevice()
    : m_worker(std::make_unique<Worker>())
{
    // The thread gets the raw Worker pointer; the unique_ptr keeps the Worker alive until the
    // destructor has joined the thread.
    m_worker->thread = std::thread([worker = m_worker.get()] { worker->run(); });
}

SdlSoundDevice::~SdlSoundDevice()
{
    // Quit goes behind every queued command, so all of them run first, and join waits until finish
    // has shut SDL down.
    m_worker->push({Op::Quit, {}, 0});
    m_worker->thread.join();
}

bool SdlSoundDevice::waitIdle(int timeoutMs)
{
    std::unique_lock lock(m_worker->queueMutex);
    // True once the worker has started, is not busy and has an empty queue; false when the timeout
    // passes first.
    return m_worker->idle.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] {
        return m_worker->started && !m_worker->busy && m_worker->queue.empty();
    });
}

bool SdlSoundDevice::audioOpen() const { return m_worker->audioOpen; }
qint64 SdlSoundDevice::startupMs() const { return m_worker->startupMs; }

double SdlSoundDevice::currentPosition() const
{
    if (!m_playing)
        return m_offsetMs;
    // An estimate on the caller's side: the offset at the last play, seek or stop plus the time
    // since playMidi, capped at the piece's length.
    return std::min(m_offsetMs + double(m_clock.elapsed()), m_tempoMap.lengthMs());
}

int SdlSoundDevice::openMidi(const QString& path)
{
    closeMidi();
    const QByteArray bytes = readSmallFile(path);
    // The tempo map parses the file first, so a file it rejects never reaches the worker.
    if (bytes.isEmpty() || !m_tempoMap.read(bytes))
        return CannotOpen;
    m_midiOpen = true;
    m_playing = false;
    m_offsetMs = 0;
    m_worker->push({Op::MidiLoad, bytes, 0});
    return NoError;
}

void SdlSoundDevice::closeMidi()
{
    if (!m_midiOpen)
        return;
    m_midiOpen = false;
    m_playing = false;
    m_offsetMs = 0;
    m_worker->push({Op::MidiClose, {}, 0});
}

double SdlSoundDevice::midiLength() { return m_midiOpen ? m_tempoMap.lengthMs() : 0; }
double SdlSoundDevice::midiPosition() { return m_midiOpen ? currentPosition() : 0; }

void SdlSoundDevice::playMidi()
{
    if (!m_midiOpen)
        return;
    // Resumes from the current estimate: stopped at 12000 ms of a 60000 ms piece, playback
    // restarts at the tick the tempo map gives for 12000 ms.
    m_offsetMs = currentPosition();
    m_playing = m_offsetMs < m_tempoMap.lengthMs();
    if (!m_playing)
        return;     // at the end already: nothing left to play
    m_clock.start();
    m_worker->push({Op::MidiPlay, {}, m_tempoMap.tickAtMs(m_offsetMs)});
}

void SdlSoundDevice::seekMidi(double ms)
{
    if (!m_midiOpen)
        return;
    // Seeking also stops the piece, and the new offset takes effect at the next playMidi; -5 ms
    // becomes 0.
    m_offsetMs = std::clamp(ms, 0.0, m_tempoMap.lengthMs());
    m_playing = false;
    m_worker->push({Op::MidiStop, {}, 0});
}

void SdlSoundDevice::stopMidi()
{
    if (!m_midiOpen)
        return;
    m_offsetMs = currentPosition();
    m_playing = false;
    m_worker->push({Op::MidiStop, {}, 0});
}

void SdlSoundDevice::openPlayer(const QString& path)
{
    const QByteArray bytes = readSmallFile(path);
    // A separate tempo map only checks that the file parses, so the position and length reported
    // for the openMidi piece are unchanged.
    MidiTempoMap check;
    if (bytes.isEmpty() || !check.read(bytes))
        return;
    m_worker->push({Op::PlayerOpen, bytes, 0});
}

void SdlSoundDevice::stopPlayer() { m_worker->push({Op::PlayerStop, {}, 0}); }
void SdlSoundDevice::closeWave() { m_worker->push({Op::WaveClose, {}, 0}); }
// The path goes in the local file-name encoding because SDL takes it as a C string.
void SdlSoundDevice::openWave(const QString& path) { m_worker->push({Op::WaveOpen, QFile::encodeName(path), 0}); }
void SdlSoundDevice::playWave() { m_worker->push({Op::WavePlay, {}, 0}); }

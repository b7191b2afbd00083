/*
 * An SDL_mixer sound device that renders MIDI through FluidSynth into cached 16-bit PCM files and
 * plays them with RenderedMusic::Player from the mixer's music hook. Public methods run on the
 * caller's thread and only queue Commands, except that the MIDI length and position are answered
 * there from a MidiTempoMap and an elapsed clock, never from the audio itself. One worker thread
 * opens the audio, carries out commands in order and, whenever the queue is empty, renders the
 * next step of the first waiting piece. waitIdle and waitRendered let a caller block until the
 * worker has caught up.
 */
#include "sound/sdlSoundDevice.h"

#include "sound/renderedMusic.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fluidsynth.h>

#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using RenderedMusic::BytesPerFrame;
using RenderedMusic::Rate;

constexpr int ClickChannel = 0;
constexpr int ClickVolume = 96; // of 128: the click sits under the music
constexpr double SynthGain = 0.5;
constexpr qint64 TailFrames = 3 * Rate; // the last notes and the reverb ring on this long
// About 93 ms of sound per step, so a queued command waits at most one step's rendering.
constexpr int RenderStepFrames = 4096;  // rendered between two looks at the command queue

// Everything besides the MIDI file and the soundfont that shapes a rendered piece: a change here
// gives every piece a new cache file.
const char RenderSettings[] = "44100 Hz, s16 stereo, gain 0.5, chorus off, reverb on, tail 3 s";

// The first of these that exists is used, and its path, size and modification time enter the cache
// key.
const char* const SoundFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};

// Quit ends the worker's loop without being passed to carryOut.
enum class Op { MidiLoad, MidiPlay, MidiStop, MidiClose, PlayerOpen, PlayerStop, WaveClose, WaveOpen, WavePlay, Quit };

struct Command {
    Op op;
    QByteArray bytes; // a MIDI file's contents, or a wave file's path
    QString name;     // a MIDI file's name without its folder and extension
    double ms = 0;    // where MidiPlay starts
};

// Empty for a missing, unreadable or oversized file (over 4 MiB), and callers treat empty as
// unusable.
QByteArray readSmallFile(const QString& path)
{
    constexpr qint64 MaxBytes = 4 << 20; // far above any piece; a stray huge file is refused
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxBytes)
        return {};
    return file.readAll();
}

QString soundFont()
{
    for (const char* font : SoundFonts) {
        if (QFileInfo::exists(QString::fromLatin1(font)))
            return QString::fromLatin1(font);
    }
    return {};
}

// Writes at an offset without moving the file position, looping over short writes. A write that
// returns 0 or fails gives false.
bool writeAll(int fd, const char* data, qint64 bytes, qint64 at)
{
    while (bytes > 0) {
        const ssize_t written = ::pwrite(fd, data, size_t(bytes), off_t(at));
        if (written <= 0)
            return false;
        data += written;
        bytes -= written;
        at += written;
    }
    return true;
}

// A piece waiting to be rendered, or being rendered: its MIDI file and where its frames go.
struct Render {
    std::shared_ptr<RenderedMusic::Piece> piece;
    QByteArray midi;
    QString partFile; // empty for an unnamed temporary file
    QString finalFile;
};

} // namespace

// Its state falls into three groups, each with its own owner: the queue and flags under
// queueMutex, the Player under playMutex, and the rest touched only by the worker thread.
struct SdlSoundDevice::Worker {
    // Shared between the threads.
    std::mutex queueMutex;
    std::condition_variable queueChanged;
    std::condition_variable idle;
    std::deque<Command> queue;
    // Read by waitIdle and waitRendered under queueMutex.
    bool started = false;
    bool busy = false;
    bool rendering = false;
    // False when SDL or the mixer could not open. Commands are then still taken from the queue but
    // dropped.
    std::atomic<bool> audioOpen{false};
    std::atomic<qint64> startupMs{0};
    std::atomic<int> soundfontLoads{0};
    std::atomic<bool> soundfontLoaded{false};

    // What plays, shared with the audio callback under playMutex.
    std::mutex playMutex;
    RenderedMusic::Player music;

    // The worker's own.
    QString cacheFolder;
    // Keyed by the cache key, so opening the same bytes again returns the same Piece, even while
    // it renders. Nothing in this file erases an entry.
    std::map<QByteArray, std::shared_ptr<RenderedMusic::Piece>> pieces;
    std::deque<Render> toRender;
    // What MidiPlay plays. It is null when MidiLoad could not make a piece, and then the Player
    // plays silence.
    std::shared_ptr<RenderedMusic::Piece> gamePiece;
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;
    std::vector<qint16> renderBuffer;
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

    // The worker thread's body: start the audio, then loop over commands and render steps until
    // Quit, then finish.
    void run()
    {
        start();
        // Rendering a piece is background work: the windows come first. (Only now: the audio
        // device's own thread, started above, must not inherit this.)
        setpriority(PRIO_PROCESS, id_t(::gettid()), 10);
        {
            std::lock_guard lock(queueMutex);
            started = true;
        }
        idle.notify_all();
        for (;;) {
            Command command;
            {
                std::unique_lock lock(queueMutex);
                // Blocks only when there is nothing to render. Otherwise the queue is looked at
                // between render steps, so commands always come before rendering.
                if (toRender.empty())
                    queueChanged.wait(lock, [this] { return !queue.empty(); });
                // Reached only with pieces waiting to render, which renderStep relies on.
                if (queue.empty()) {
                    lock.unlock();
                    renderStep();
                    continue;
                }
                command = std::move(queue.front());
                queue.pop_front();
                // busy is set under the same lock as the pop, so waitIdle never sees an empty
                // queue before the command is carried out.
                busy = true;
            }
            if (command.op == Op::Quit)
                break;
            if (audioOpen)
                carryOut(command);
            {
                std::lock_guard lock(queueMutex);
                busy = false;
                // Recomputed after every command, since MidiLoad and PlayerOpen may have queued a
                // render.
                rendering = !toRender.empty();
            }
            idle.notify_all();
        }
        finish();
    }

    // Runs on the worker thread before its priority is lowered. On any failure audioOpen stays
    // false.
    void start()
    {
        QElapsedTimer timer;
        timer.start();
        // Keeps SDL from installing its own signal handlers.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return;
        // No changes allowed: SDL converts for the hardware, and the rendered pieces are exactly
        // 16-bit stereo at Rate.
        if (Mix_OpenAudioDevice(Rate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0)
            return;
        Mix_AllocateChannels(1);
        Mix_Volume(ClickChannel, ClickVolume);
        // Silences FluidSynth's logging at every level.
        for (int level = 0; level < LAST_LOG_LEVEL; ++level)
            fluid_set_log_function(level, nullptr, nullptr);
        // From here on mixMusic runs on the audio thread with this worker as its data.
        Mix_HookMusic(&SdlSoundDevice::Worker::mixMusic, this);
        audioOpen = true;
        startupMs = timer.elapsed();
    }

    // Unhooks the music before the audio closes. Part files of unfinished renders are removed so
    // no partial file is left in the cache.
    void finish()
    {
        if (audioOpen) {
            Mix_HookMusic(nullptr, nullptr);
            Mix_HaltChannel(-1);
            Mix_CloseAudio();
        }
        if (click)
            Mix_FreeChunk(click);
        for (const Render& render : toRender) {
            if (!render.partFile.isEmpty())
                QFile::remove(render.partFile);
        }
        toRender.clear();
        unloadSynth();
        // The game uses SDL for nothing else; quitting it whole also frees the hint set above.
        SDL_Quit();
    }

    // --- Playing a rendered piece ---------------------------------------------------------------

    // SDL_mixer's music callback: the stream arrives silent and receives the piece's frames.
    static void mixMusic(void* data, Uint8* stream, int length)
    {
        auto* self = static_cast<Worker*>(data);
        // The audio thread never waits for the worker: if playMutex is held, this buffer stays
        // silent and the Player does not advance.
        std::unique_lock lock(self->playMutex, std::try_to_lock);
        if (lock.owns_lock() && self->music.playing())
            self->music.read(reinterpret_cast<qint16*>(stream), length / BytesPerFrame);
    }

    // The menu piece is the repeating one, and the game's piece plays once.
    void play(std::shared_ptr<RenderedMusic::Piece> piece, bool menu, double ms)
    {
        std::lock_guard lock(playMutex);
        music.play(std::move(piece), menu, ms);
    }

    void stop(bool menu)
    {
        std::lock_guard lock(playMutex);
        music.stop(menu);
    }

    // --- Rendering ------------------------------------------------------------------------------

    // The piece of these MIDI bytes: from the cache when it was rendered before, otherwise queued
    // to be rendered. None without a soundfont, a timeable file or anywhere to write.
    std::shared_ptr<RenderedMusic::Piece> pieceFor(const QString& name, const QByteArray& midi)
    {
        const QString font = soundFont();
        MidiTempoMap map;
        // Without a soundfont or a timeable file nothing can be rendered, so no piece is made.
        if (font.isEmpty() || !map.read(midi))
            return {};
        const QFileInfo fontInfo(font);
        QCryptographicHash hash(QCryptographicHash::Sha1);
        // The key covers the render settings, the font's identity and the MIDI bytes, and takes
        // the first 20 hex digits of the SHA-1. The same bytes under another name share a piece.
        hash.addData(QByteArrayView(RenderSettings));
        hash.addData(QStringLiteral("%1 %2 %3")
                         .arg(font)
                         .arg(fontInfo.size())
                         .arg(fontInfo.lastModified().toMSecsSinceEpoch())
                         .toUtf8());
        hash.addData(midi);
        const QByteArray key = hash.result().toHex().left(20);
        if (const auto found = pieces.find(key); found != pieces.end())
            return found->second;

        Render render{std::make_shared<RenderedMusic::Piece>(), midi, {}, {}};
        RenderedMusic::Piece& piece = *render.piece;
        // A 60000 ms piece gives 2646000 loop frames and 2646000 + 132300 total frames.
        piece.loopFrames = std::llround(map.lengthMs() * Rate / 1000);
        piece.totalFrames = piece.loopFrames + TailFrames;
        render.finalFile
            = cacheFolder + QLatin1Char('/') + name + QLatin1Char('-') + QLatin1String(key) + QStringLiteral(".pcm");
        // A cached file is reused only when its size matches exactly, so a short or stale-sized
        // file is rendered again.
        if (!cacheFolder.isEmpty() && QFileInfo(render.finalFile).size() == piece.totalFrames * BytesPerFrame)
            piece.fd = ::open(QFile::encodeName(render.finalFile).constData(), O_RDONLY | O_CLOEXEC);
        // A cached piece is fully ready at once and never enters the render queue.
        if (piece.fd >= 0)
            piece.ready = piece.totalFrames;
        else if (openForRendering(render))
            toRender.push_back(render);
        else
            return {};
        pieces[key] = render.piece;
        return render.piece;
    }

    bool openForRendering(Render& render)
    {
        int& fd = render.piece->fd;
        if (!cacheFolder.isEmpty() && QDir().mkpath(cacheFolder)) {
            // The process id keeps two running programs from writing the same part file.
            render.partFile = render.finalFile + QStringLiteral(".%1.part").arg(::getpid());
            fd = ::open(QFile::encodeName(render.partFile).constData(),
                        O_RDWR | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
            if (fd >= 0)
                return true;
        }
        render.partFile.clear();
        // Fallback: an unnamed temporary file that vanishes when closed. An empty partFile tells
        // keepInCache to keep nothing.
        fd = ::open(QFile::encodeName(QDir::tempPath()).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        return fd >= 0;
    }

    bool loadSynth()
    {
        // The synthesiser stays loaded across consecutive pieces and is unloaded only when the
        // render queue empties.
        if (synth)
            return true;
        settings = new_fluid_settings();
        if (!settings)
            return false;
        fluid_settings_setnum(settings, "synth.sample-rate", Rate);
        fluid_settings_setnum(settings, "synth.gain", SynthGain);
        // Ties the MIDI player's time to the samples written, which lets a piece render faster
        // than it plays.
        fluid_settings_setstr(settings, "player.timing-source", "sample");
        // Settings here must agree with RenderSettings, whose text enters every cache key.
        fluid_settings_setint(settings, "synth.chorus.active", 0);
        synth = new_fluid_synth(settings);
        const QByteArray font = QFile::encodeName(soundFont());
        if (!synth || font.isEmpty() || fluid_synth_sfload(synth, font.constData(), 1) == FLUID_FAILED) {
            unloadSynth();
            return false;
        }
        // Counted for soundfontLoads(), so a caller can see how often the font was loaded.
        ++soundfontLoads;
        soundfontLoaded = true;
        return true;
    }

    // Frees the synthesiser and the soundfont, and hands the memory they held back to the system.
    void unloadSynth()
    {
        if (player)
            delete_fluid_player(player);
        player = nullptr;
        if (synth)
            delete_fluid_synth(synth);
        synth = nullptr;
        if (settings)
            delete_fluid_settings(settings);
        settings = nullptr;
        if (soundfontLoaded) {
            soundfontLoaded = false;
            // Swapping with an empty vector releases its storage. malloc_trim then returns freed
            // heap pages to the system.
            std::vector<qint16>().swap(renderBuffer);
            malloc_trim(0);
        }
    }

    // Renders the next few frames of the first piece waiting; the last step of the last piece
    // unloads the soundfont.
    void renderStep()
    {
        Render& render = toRender.front();
        RenderedMusic::Piece& piece = *render.piece;
        const qint64 done = piece.ready.load();
        // The first step of each piece starts a player. If that fails, ok is false and the piece
        // ends with its unwritten frames silent.
        bool ok = player || startRendering(render.midi);
        // The last step is shorter: with 10000 total and 8192 done, it is 1808.
        const int count = int(std::min<qint64>(RenderStepFrames, piece.totalFrames - done));
        if (ok && count > 0) {
            renderBuffer.resize(size_t(count) * 2);
            // Interleaved output, with the left channel at offset 0 and the right at offset 1,
            // both with stride 2.
            fluid_synth_write_s16(synth, count, renderBuffer.data(), 0, 2, renderBuffer.data(), 1, 2);
            ok = writeAll(piece.fd, reinterpret_cast<const char*>(renderBuffer.data()), qint64(count) * BytesPerFrame,
                          done * BytesPerFrame);
            // The release store pairs with the acquire load in Player::read, so frames are in the
            // file before the reader counts them.
            if (ok)
                piece.ready.store(done + count, std::memory_order_release);
        }
        if (ok && piece.ready.load() < piece.totalFrames)
            return;
        // Finished, or failed: the frames that could not be rendered stay silent.
        if (player)
            delete_fluid_player(player);
        player = nullptr;
        keepInCache(render, ok);
        toRender.pop_front();
        // When no piece is left, the soundfont's memory is freed and waitRendered is woken.
        if (toRender.empty()) {
            unloadSynth();
            {
                std::lock_guard lock(queueMutex);
                rendering = false;
            }
            idle.notify_all();
        }
    }

    bool startRendering(const QByteArray& midi)
    {
        if (!loadSynth())
            return false;
        // Clears notes and controllers left over from the previous piece.
        fluid_synth_system_reset(synth);
        player = new_fluid_player(synth);
        if (!player)
            return false;
        if (fluid_player_add_mem(player, midi.constData(), size_t(midi.size())) != FLUID_OK)
            return false;
        fluid_player_set_loop(player, 1);
        return fluid_player_play(player) == FLUID_OK;
    }

    // Puts a finished piece in place under its final name and removes older renderings of the
    // same file; a failed one leaves nothing behind.
    void keepInCache(const Render& render, bool finished)
    {
        // An unnamed temporary file has nothing to keep.
        if (render.partFile.isEmpty())
            return;
        if (!finished) {
            QFile::remove(render.partFile);
            return;
        }
        // Removed first, because QFile::rename does not replace an existing file.
        QFile::remove(render.finalFile);
        if (!QFile::rename(render.partFile, render.finalFile)) {
            QFile::remove(render.partFile);
            return;
        }
        const QFileInfo final(render.finalFile);
        // The file name without its key: "si-3-<key>.pcm" gives the prefix "si-3-".
        const QString prefix = final.fileName().section(QLatin1Char('-'), 0, -2) + QLatin1Char('-');
        // A part file younger than an hour may belong to another program still rendering, so it is
        // left alone.
        const QDateTime stale = QDateTime::currentDateTime().addSecs(-3600);
        for (const QFileInfo& other : QDir(final.path()).entryInfoList({prefix + QLatin1Char('*')}, QDir::Files)) {
            const bool older
                = other.fileName().endsWith(QStringLiteral(".pcm")) && other.fileName() != final.fileName();
            const bool abandoned = other.fileName().endsWith(QStringLiteral(".part")) && other.lastModified() < stale;
            if (older || abandoned)
                QFile::remove(other.filePath());
        }
    }

    // --- Commands -------------------------------------------------------------------------------

    void carryOut(const Command& c)
    {
        switch (c.op) {
        case Op::MidiLoad:
            gamePiece = pieceFor(c.name, c.bytes);
            break;
        case Op::MidiPlay:
            // The game's piece plays once from the caller's position, and repeating it is left to
            // the caller's seek and play.
            play(gamePiece, false, c.ms);
            break;
        case Op::MidiStop:
            stop(false);
            break;
        case Op::MidiClose:
            // The Player is stopped and the piece dropped, but it stays in pieces and its cache
            // file stays.
            stop(false);
            gamePiece.reset();
            break;
        case Op::PlayerOpen:
            // The Player holds one piece, so the menu music replaces whatever plays.
            play(pieceFor(c.name, c.bytes), true, 0);
            break;
        case Op::PlayerStop:
            stop(true);
            break;
        case Op::WaveClose:
            Mix_HaltChannel(ClickChannel);
            break;
        case Op::WaveOpen:
            // Loads again only for a new path or after a failed load.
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

SdlSoundDevice::SdlSoundDevice(const QString& cacheFolder)
    : m_worker(std::make_unique<Worker>())
{
    m_worker->cacheFolder = cacheFolder;
    // The worker's raw pointer stays valid because m_worker outlives the thread, which the
    // destructor joins.
    m_worker->thread = std::thread([worker = m_worker.get()] { worker->run(); });
}

SdlSoundDevice::~SdlSoundDevice()
{
    // Quit goes behind every pending command, and renders still waiting are dropped by finish.
    m_worker->push({Op::Quit, {}, {}, 0});
    m_worker->thread.join();
}

QString SdlSoundDevice::defaultCacheFolder()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return cache.isEmpty() ? QString() : cache + QStringLiteral("/music");
}

// True once the audio has started and every queued command is carried out. Rendering may still be
// under way.
bool SdlSoundDevice::waitIdle(int timeoutMs)
{
    std::unique_lock lock(m_worker->queueMutex);
    return m_worker->idle.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                   [this] { return m_worker->started && !m_worker->busy && m_worker->queue.empty(); });
}

bool SdlSoundDevice::waitRendered(int timeoutMs)
{
    std::unique_lock lock(m_worker->queueMutex);
    return m_worker->idle.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] {
        return m_worker->started && !m_worker->busy && m_worker->queue.empty() && !m_worker->rendering;
    });
}

bool SdlSoundDevice::audioOpen() const
{
    return m_worker->audioOpen;
}
qint64 SdlSoundDevice::startupMs() const
{
    return m_worker->startupMs;
}
int SdlSoundDevice::soundfontLoads() const
{
    return m_worker->soundfontLoads;
}
bool SdlSoundDevice::soundfontLoaded() const
{
    return m_worker->soundfontLoaded;
}

// Position comes from the caller's clock, capped at the length: offset 58000 plus 5000 elapsed
// gives 60000 for a 60000 ms piece. Staying at the length is what Sound::loopMidi compares
// against.
double SdlSoundDevice::currentPosition() const
{
    if (!m_playing)
        return m_offsetMs;
    return std::min(m_offsetMs + double(m_clock.elapsed()), m_tempoMap.lengthMs());
}

int SdlSoundDevice::openMidi(const QString& path)
{
    closeMidi();
    const QByteArray bytes = readSmallFile(path);
    // The tempo map is read here so the length is known at once, before the worker has rendered
    // anything.
    if (bytes.isEmpty() || !m_tempoMap.read(bytes))
        return CannotOpen;
    m_midiOpen = true;
    m_playing = false;
    m_offsetMs = 0;
    // The file's base name becomes the start of its cache file's name.
    m_worker->push({Op::MidiLoad, bytes, QFileInfo(path).completeBaseName(), 0});
    return NoError;
}

void SdlSoundDevice::closeMidi()
{
    if (!m_midiOpen)
        return;
    m_midiOpen = false;
    m_playing = false;
    m_offsetMs = 0;
    m_worker->push({Op::MidiClose, {}, {}, 0});
}

double SdlSoundDevice::midiLength()
{
    return m_midiOpen ? m_tempoMap.lengthMs() : 0;
}
double SdlSoundDevice::midiPosition()
{
    return m_midiOpen ? currentPosition() : 0;
}

void SdlSoundDevice::playMidi()
{
    if (!m_midiOpen)
        return;
    m_offsetMs = currentPosition();
    // An offset already at the length leaves the piece stopped.
    m_playing = m_offsetMs < m_tempoMap.lengthMs();
    if (!m_playing)
        return; // at the end already: nothing left to play
    m_clock.start();
    // The worker starts the Player at this same offset, fading in when it is above 0.
    m_worker->push({Op::MidiPlay, {}, {}, m_offsetMs});
}

void SdlSoundDevice::seekMidi(double ms)
{
    if (!m_midiOpen)
        return;
    // The position is clamped to the piece. Stopping the audio here lets the next playMidi resume
    // from this offset.
    m_offsetMs = std::clamp(ms, 0.0, m_tempoMap.lengthMs());
    m_playing = false;
    m_worker->push({Op::MidiStop, {}, {}, 0});
}

void SdlSoundDevice::stopMidi()
{
    if (!m_midiOpen)
        return;
    m_offsetMs = currentPosition();
    m_playing = false;
    m_worker->push({Op::MidiStop, {}, {}, 0});
}

void SdlSoundDevice::openPlayer(const QString& path)
{
    const QByteArray bytes = readSmallFile(path);
    MidiTempoMap check;
    // An unreadable or untimeable file is dropped here, since openPlayer reports nothing.
    if (bytes.isEmpty() || !check.read(bytes))
        return;
    m_worker->push({Op::PlayerOpen, bytes, QFileInfo(path).completeBaseName(), 0});
}

void SdlSoundDevice::stopPlayer()
{
    m_worker->push({Op::PlayerStop, {}, {}, 0});
}
void SdlSoundDevice::closeWave()
{
    m_worker->push({Op::WaveClose, {}, {}, 0});
}
void SdlSoundDevice::openWave(const QString& path)
{
    m_worker->push({Op::WaveOpen, QFile::encodeName(path), {}, 0});
}
void SdlSoundDevice::playWave()
{
    m_worker->push({Op::WavePlay, {}, {}, 0});
}

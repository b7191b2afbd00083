// Sound's commands in their order, the MIDI timing read from a file's tempo map, the pieces
// the build composes, and the SDL device: silent where it must be, and really audible through
// SDL's disk driver.
#include "sound/Sound.h"
#include "sound/MidiTempoMap.h"
#include "sound/renderedMusic.h"
#include "sound/sdlSoundDevice.h"
#include "support/gameFixture.h"
#include "support/recordingSoundDevice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {

QString dataFile(const QString& name)
{
    return qEnvironmentVariable("ZL_DATA_DIR") + QStringLiteral("/id/mid/") + name;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray big(quint32 value, int bytes)
{
    QByteArray out;
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char(value >> (8 * i)));
    return out;
}

QByteArray chunk(const char* id, const QByteArray& body)
{
    return QByteArray(id) + big(quint32(body.size()), 4) + body;
}

QByteArray header(int format, int tracks, int division)
{
    return chunk("MThd", big(quint32(format), 2) + big(quint32(tracks), 2) + big(quint32(division), 2));
}

QByteArray tempoEvent(quint32 micros)
{
    return QByteArray("\xFF\x51\x03", 3) + big(micros, 3);
}
const QByteArray EndOfTrack("\xFF\x2F\x00", 3);

} // namespace

// --- Sound through a recording device -----------------------------------------------------

class SoundTest : public GameFixture {
protected:
    RecordingSoundDevice device;
    QString full(const char* name) const { return folder() + QStringLiteral("/id/mid/") + QLatin1String(name); }
};

TEST_F(SoundTest, PlayMidiClosesOpensTakesTheLengthAndPlays)
{
    device.length = 86123.5;
    EXPECT_EQ(Sound::playMidi(QStringLiteral("\\id\\mid\\si-3.mid")), 0);
    EXPECT_EQ(device.calls, (QStringList{"closeMidi", "openMidi " + full("si-3.mid"), "midiLength", "playMidi"}));
    EXPECT_EQ(Sound::lastMidiFile, full("si-3.mid"));
    EXPECT_EQ(Sound::midiLengthMs, 86124);

    // Lengths round half to even; a full path is taken as it stands.
    for (auto [length, expected] : {std::pair{2.5, 2}, {3.5, 4}, {1000.49, 1000}}) {
        device.length = length;
        Sound::playMidi(QStringLiteral("/music/piece.mid"));
        EXPECT_EQ(Sound::midiLengthMs, expected) << length;
    }
    EXPECT_EQ(Sound::lastMidiFile, QStringLiteral("/music/piece.mid"));
}

TEST_F(SoundTest, AFileThatWillNotOpenStopsThePlayAndKeepsTheOldLength)
{
    device.length = 1000;
    Sound::playMidi(QStringLiteral("\\id\\mid\\si-3.mid"));
    device.calls.clear();
    device.openResult = SoundDevice::CannotOpen;
    EXPECT_EQ(Sound::playMidi(QStringLiteral("\\id\\mid\\gone.mid")), SoundDevice::CannotOpen);
    EXPECT_EQ(device.calls, (QStringList{"closeMidi", "openMidi " + full("gone.mid")}));
    EXPECT_EQ(Sound::lastMidiFile, full("gone.mid"));
    EXPECT_EQ(Sound::midiLengthMs, 1000);
    EXPECT_FALSE(Sound::deviceErrorText(SoundDevice::CannotOpen).isEmpty());
}

TEST_F(SoundTest, LoopMidiRestartsOnlyAtTheEnd)
{
    struct Case {
        double length;
        double position;
        bool restarts;
    };
    // Nothing open reads 0 and 0: the restart is issued and the device ignores it.
    for (const Case& c : {Case{90000, 45000.2, false}, Case{90000, 89998.6, false}, Case{90000, 90000, true},
                          Case{90000, 89999.5, true}, Case{0, 0, true}}) {
        device.length = c.length;
        Sound::midiLengthMs = qint32(c.length);
        device.position = c.position;
        device.calls.clear();
        Sound::loopMidi();
        QStringList expected{"midiPosition"};
        if (c.restarts)
            expected << "seekMidi 0"
                     << "playMidi";
        EXPECT_EQ(device.calls, expected) << c.position;
        EXPECT_EQ(Sound::midiPositionMs, qint32(std::nearbyint(c.position)));
    }
}

TEST_F(SoundTest, StopMenuMusicAndClickIssueTheirStepsInOrder)
{
    Sound::stopMusic();
    EXPECT_EQ(device.calls, RecordingSoundDevice::stopMusic());

    device.calls.clear();
    Sound::playMenuMusic();
    EXPECT_EQ(device.calls, RecordingSoundDevice::stopMusic() << "openPlayer " + full("si-1.mid"));

    device.calls.clear();
    Sound::playWave(QStringLiteral("\\id\\mid\\si-5.wav"));
    Sound::playWave(QStringLiteral("\\id\\mid\\si-5.wav"));
    const QStringList click{"closeWave", "openWave " + full("si-5.wav"), "playWave"};
    EXPECT_EQ(device.calls, click + click);
}

// --- Timing from the tempo map ----------------------------------------------------------------

TEST(MidiTempoMapTest, LengthFollowsEveryTempoChangeAndTheLastTrackEnd)
{
    // Conductor: 120 BPM, at tick 960 (one second) 240 BPM. Second track: running status notes
    // ending at tick 1920, the longest track: 1000 + 500 ms.
    const QByteArray conductor = QByteArray(1, 0) + tempoEvent(500000) + big(0x8740, 2) /* 960 */
                                 + tempoEvent(250000) + QByteArray(1, 0) + EndOfTrack;
    const QByteArray notes = QByteArray("\x00\xC0\x51", 3) + QByteArray("\x00\x90\x40\x64", 4) + big(0x8740, 2)
                             + QByteArray("\x40\x00", 2) // running status: note off
                             + big(0x8740, 2) + QByteArray("\xF0\x01\xF7", 3) + QByteArray(1, 0) + EndOfTrack;
    MidiTempoMap map;
    ASSERT_TRUE(map.read(header(1, 2, 480) + chunk("MTrk", conductor) + chunk("MTrk", notes)));
    EXPECT_DOUBLE_EQ(map.lengthMs(), 1500.0);
    EXPECT_DOUBLE_EQ(map.msAtTick(480), 500.0);
    EXPECT_EQ(map.tickAtMs(1250), 1440);

    // Without a tempo event the piece runs at 120 BPM.
    MidiTempoMap plain;
    ASSERT_TRUE(plain.read(header(0, 1, 96) + chunk("MTrk", big(0x8300, 2) /* 384 */ + EndOfTrack)));
    EXPECT_DOUBLE_EQ(plain.lengthMs(), 2000.0);
}

TEST(MidiTempoMapTest, RefusesWhatIsNotATimeableMidiFile)
{
    const QByteArray track = chunk("MTrk", QByteArray(1, 0) + EndOfTrack);
    const QByteArray cases[] = {
        QByteArray(),
        QByteArray("RIFF....WAVE"),
        header(2, 1, 480) + track,                                                     // format 2
        header(1, 1, 0xE728) + track,                                                  // SMPTE timing
        header(1, 1, 480),                                                             // no track
        header(1, 1, 480) + track.left(track.size() - 2),                              // cut short
        header(1, 1, 480) + chunk("MTrk", QByteArray("\x00\x40\x40", 3) + EndOfTrack), // data without status
    };
    for (const QByteArray& bytes : cases) {
        MidiTempoMap map;
        EXPECT_FALSE(map.read(bytes)) << bytes.toHex().toStdString();
        EXPECT_EQ(map.lengthMs(), 0);
    }
}

// --- What the build composes ------------------------------------------------------------------

TEST(ComposedDataTest, TwoDistinctPiecesOfOneToTwoMinutesAndAShortClick)
{
    const QByteArray menu = readAll(dataFile(QStringLiteral("si-1.mid")));
    const QByteArray game = readAll(dataFile(QStringLiteral("si-3.mid")));
    ASSERT_FALSE(menu.isEmpty());
    ASSERT_FALSE(game.isEmpty());
    EXPECT_NE(menu, game);
    for (const QByteArray& piece : {menu, game}) {
        MidiTempoMap map;
        ASSERT_TRUE(map.read(piece));
        EXPECT_GE(map.lengthMs(), 60000);
        EXPECT_LE(map.lengthMs(), 120000);
        EXPECT_GT(piece.count(QByteArray("\xFF\x51\x03", 3)), 3); // a tempo map, not one tempo
        EXPECT_TRUE(piece.contains(QByteArray("\x00\x99", 2)));   // drums on channel 10
    }

    const QByteArray wave = readAll(dataFile(QStringLiteral("si-5.wav")));
    ASSERT_GE(wave.size(), 44);
    EXPECT_EQ(wave.left(4), "RIFF");
    EXPECT_EQ(wave.mid(8, 8), "WAVEfmt ");
    const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(wave.constData() + at); };
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(wave.constData() + at); };
    EXPECT_EQ(u16(20), 1);  // PCM
    EXPECT_EQ(u16(34), 16); // bits per sample
    const double ms = 1000.0 * u32(40) / u32(28);
    EXPECT_GT(ms, 5);
    EXPECT_LT(ms, 100);
}

// --- Playing a rendered piece -----------------------------------------------------------------

namespace {

// A piece whose frame n holds n + 1 on the left and -(n + 1) on the right, all of it written.
std::shared_ptr<RenderedMusic::Piece> numberedPiece(const QString& file, qint64 loopFrames, qint64 totalFrames)
{
    QByteArray bytes;
    for (qint64 n = 0; n < totalFrames; ++n) {
        const qint16 value = qint16(n + 1);
        bytes.append(reinterpret_cast<const char*>(&value), 2);
        const qint16 negative = qint16(-value);
        bytes.append(reinterpret_cast<const char*>(&negative), 2);
    }
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return {};
    out.close();
    auto piece = std::make_shared<RenderedMusic::Piece>();
    piece->fd = ::open(QFile::encodeName(file).constData(), O_RDONLY);
    piece->loopFrames = loopFrames;
    piece->totalFrames = totalFrames;
    piece->ready = totalFrames;
    return piece;
}

// The left samples of the next frames the player writes over a silent buffer.
QList<int> nextFrames(RenderedMusic::Player& player, int frames)
{
    std::vector<qint16> buffer(size_t(frames) * 2, 0);
    player.read(buffer.data(), frames);
    QList<int> left;
    for (int i = 0; i < frames; ++i) {
        EXPECT_EQ(buffer[2 * i + 1], -buffer[2 * i]) << i;
        left << buffer[2 * i];
    }
    return left;
}

QList<int> countFrom(int first, int count)
{
    QList<int> values;
    for (int i = 0; i < count; ++i)
        values << first + i;
    return values;
}

} // namespace

class RenderedMusicTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        piece = numberedPiece(dir.filePath(QStringLiteral("piece.pcm")), 20000, 25000);
        ASSERT_TRUE(piece && piece->fd >= 0);
    }
    QTemporaryDir dir;
    std::shared_ptr<RenderedMusic::Piece> piece;
    RenderedMusic::Player player;
};

TEST_F(RenderedMusicTest, TheMenuPieceRepeatsAtItsEndAndTheGamePieceRingsOnThroughItsTailThenEnds)
{
    player.play(piece, true, 0);
    EXPECT_EQ(nextFrames(player, 19990), countFrom(1, 19990));
    EXPECT_EQ(nextFrames(player, 20), countFrom(19991, 10) + countFrom(1, 10));
    EXPECT_TRUE(player.playing());

    player.play(piece, false, 0);
    nextFrames(player, 19990);
    EXPECT_EQ(nextFrames(player, 5020), countFrom(19991, 5010) + QList<int>(10, 0));
    EXPECT_FALSE(player.playing());
    EXPECT_EQ(nextFrames(player, 10), QList<int>(10, 0));
}

TEST_F(RenderedMusicTest, FramesNotYetRenderedAreSilentWhileTheTimeRunsOnButTheStartWaits)
{
    piece->ready = 0;
    player.play(piece, false, 0);
    EXPECT_EQ(nextFrames(player, 100), QList<int>(100, 0));
    piece->ready = 60;
    EXPECT_EQ(nextFrames(player, 100), countFrom(1, 60) + QList<int>(40, 0)); // from its start after all
    piece->ready = 25000;
    EXPECT_EQ(nextFrames(player, 10), countFrom(101, 10));
}

TEST_F(RenderedMusicTest, APieceStartsWhereTheGameAsksFadesInMidWayAndFadesOutWhenStopped)
{
    // 100 ms into the piece: frame 4410, from nothing to full within the fade.
    player.play(piece, false, 100);
    const QList<int> start = nextFrames(player, RenderedMusic::FadeInFrames + 10);
    EXPECT_EQ(start.first(), 0);
    EXPECT_EQ(start.mid(RenderedMusic::FadeInFrames), countFrom(4411 + RenderedMusic::FadeInFrames, 10));
    for (int i = 1; i < RenderedMusic::FadeInFrames; ++i)
        EXPECT_GE(start[i], start[i - 1]);

    // Stopping the piece that does not play changes nothing; stopping this one fades it to silence.
    player.stop(true);
    EXPECT_EQ(nextFrames(player, 10), countFrom(4421 + RenderedMusic::FadeInFrames, 10));
    player.stop(false);
    const QList<int> fade = nextFrames(player, RenderedMusic::FadeOutFrames + 100);
    EXPECT_GT(fade.first(), 4000);
    EXPECT_LT(fade[RenderedMusic::FadeOutFrames - 1], 10);
    EXPECT_EQ(fade.mid(RenderedMusic::FadeOutFrames), QList<int>(100, 0));
    EXPECT_FALSE(player.playing());
}

// --- The SDL device ---------------------------------------------------------------------------

namespace {

// Points SDL at a driver for one device's lifetime.
class AudioDriver {
public:
    explicit AudioDriver(const char* driver, const QString& file = QString())
        : m_driver(qgetenv("SDL_AUDIODRIVER")),
          m_file(qgetenv("SDL_DISKAUDIOFILE"))
    {
        qputenv("SDL_AUDIODRIVER", driver);
        if (!file.isEmpty())
            qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(file));
    }
    ~AudioDriver()
    {
        restore("SDL_AUDIODRIVER", m_driver);
        restore("SDL_DISKAUDIOFILE", m_file);
    }

private:
    static void restore(const char* name, const QByteArray& value)
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    QByteArray m_driver;
    QByteArray m_file;
};

} // namespace

TEST(SdlSoundDeviceTest, MissingFilesAreSilentAndThePositionFollowsTheCommands)
{
    AudioDriver dummy("dummy");
    QTemporaryDir cache;
    SdlSoundDevice device(cache.path());
    setSoundDevice(&device);
    EXPECT_EQ(Sound::playMidi(QStringLiteral("/nowhere/si-3.mid")), SoundDevice::CannotOpen);
    Sound::loopMidi();
    Sound::playWave(QStringLiteral("/nowhere/si-5.wav"));
    Sound::playMenuMusic();
    EXPECT_EQ(device.midiLength(), 0);
    EXPECT_EQ(device.midiPosition(), 0);

    const QString piece = dataFile(QStringLiteral("si-3.mid"));
    ASSERT_EQ(Sound::playMidi(piece), 0);
    MidiTempoMap map;
    ASSERT_TRUE(map.read(readAll(piece)));
    EXPECT_EQ(Sound::midiLengthMs, qint32(std::nearbyint(map.lengthMs())));
    const double length = device.midiLength();
    EXPECT_LE(device.midiPosition(), length);

    device.stopMidi();
    const double held = device.midiPosition();
    EXPECT_EQ(device.midiPosition(), held);
    device.seekMidi(length + 5000); // past the end: held at the end
    EXPECT_EQ(device.midiPosition(), length);
    device.playMidi(); // nothing left to play
    EXPECT_EQ(device.midiPosition(), length);
    Sound::midiLengthMs = qint32(std::nearbyint(length));
    Sound::loopMidi(); // at the end: back to the start and playing
    EXPECT_LT(device.midiPosition(), 1000);

    Sound::stopMusic();
    EXPECT_EQ(device.midiLength(), 0);
    EXPECT_TRUE(device.waitIdle(20000));
    setSoundDevice(nullptr);
}

namespace {

// Root mean square of 16-bit stereo samples between two byte offsets of a capture.
double rms(const QByteArray& capture, qint64 from, qint64 to)
{
    from &= ~qint64(3);
    to = std::min<qint64>(to, capture.size()) & ~qint64(3);
    double sum = 0;
    qint64 count = 0;
    for (qint64 at = from; at < to; at += 2, ++count) {
        const double s = qFromLittleEndian<qint16>(capture.constData() + at);
        sum += s * s;
    }
    return count ? std::sqrt(sum / double(count)) : 0;
}

// Waits until the capture has grown to at least the given size; the disk driver writes in real time.
bool waitForCapture(const QString& file, qint64 bytes)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (QFileInfo(file).size() < bytes) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

} // namespace

TEST(SdlSoundDeviceTest, TheClickAndTheMenuMusicReallyComeOutThroughTheDiskDriver)
{
    constexpr qint64 BytesPerSecond = 44100 * 4;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString capture = dir.filePath(QStringLiteral("capture.raw"));
    qint64 clickAt = 0;
    qint64 musicAt = 0;
    {
        AudioDriver disk("disk", capture);
        SdlSoundDevice device(dir.filePath(QStringLiteral("cache")));
        setSoundDevice(&device);
        ASSERT_TRUE(device.waitIdle(20000));
        ASSERT_TRUE(device.audioOpen());
        std::printf("[ measure  ] audio device ready after %lld ms\n", qint64(device.startupMs()));

        clickAt = QFileInfo(capture).size();
        Sound::playWave(dataFile(QStringLiteral("si-5.wav")));
        ASSERT_TRUE(device.waitIdle(5000));
        ASSERT_TRUE(waitForCapture(capture, clickAt + BytesPerSecond / 5));

        // The piece is rendered first (it plays meanwhile); what comes out then is read back.
        device.openPlayer(dataFile(QStringLiteral("si-1.mid")));
        ASSERT_TRUE(device.waitRendered(60000));
        musicAt = QFileInfo(capture).size();
        ASSERT_TRUE(waitForCapture(capture, musicAt + BytesPerSecond + BytesPerSecond / 5));
        Sound::stopMusic();
        setSoundDevice(nullptr);
    }
    const QByteArray samples = readAll(capture);
    EXPECT_LT(rms(samples, 0, clickAt), 1.0);                              // silence before
    EXPECT_GT(rms(samples, clickAt, clickAt + BytesPerSecond / 5), 100.0); // the click
    EXPECT_GT(rms(samples, musicAt + BytesPerSecond / 5, musicAt + BytesPerSecond + BytesPerSecond / 5), 100.0);
}

namespace {

// A Standard MIDI File of one piano note held for the given seconds at 120 BPM.
QByteArray oneNote(int note, int seconds)
{
    const quint32 ticks = quint32(seconds) * 960; // 480 ticks a beat, two beats a second
    QByteArray track = QByteArray(1, 0) + tempoEvent(500000) + QByteArray("\x00\x90", 2) + char(note) + char(100);
    track += char(0x80 | ((ticks >> 14) & 0x7F));
    track += char(0x80 | ((ticks >> 7) & 0x7F));
    track += char(ticks & 0x7F);
    track += QByteArray("\x80", 1) + char(note) + char(0) + QByteArray(1, 0) + EndOfTrack;
    return header(0, 1, 480) + chunk("MTrk", track);
}

QStringList cacheFiles(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

} // namespace

TEST(SdlSoundDeviceTest, TheSoundfontIsLoadedOnlyWhileAPieceIsRenderedOnceIntoTheCache)
{
    if (!QFileInfo::exists(QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2")))
        GTEST_SKIP() << "no General MIDI soundfont installed";
    AudioDriver dummy("dummy");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString cache = dir.filePath(QStringLiteral("cache"));
    const QString tune = dir.filePath(QStringLiteral("tune.mid"));
    auto writeTune = [&](int note) {
        QFile file(tune);
        return file.open(QIODevice::WriteOnly) && file.write(oneNote(note, 2)) > 0;
    };
    ASSERT_TRUE(writeTune(60));
    const qint64 renderedBytes
        = qint64(2 + 3) * RenderedMusic::Rate * RenderedMusic::BytesPerFrame; // the piece and its tail
    QString firstRendering;
    {
        SdlSoundDevice device(cache);
        setSoundDevice(&device);
        // The click, stopping and the repeat check with nothing open never need the soundfont.
        Sound::playWave(dataFile(QStringLiteral("si-5.wav")));
        Sound::loopMidi();
        Sound::stopMusic();
        ASSERT_TRUE(device.waitRendered(20000));
        EXPECT_EQ(device.soundfontLoads(), 0);
        EXPECT_FALSE(QFileInfo::exists(cache));

        device.openPlayer(tune);
        ASSERT_TRUE(device.waitRendered(60000));
        EXPECT_EQ(device.soundfontLoads(), 1);
        EXPECT_FALSE(device.soundfontLoaded()); // let go of once the piece is rendered
        const QStringList files = cacheFiles(cache);
        ASSERT_EQ(files.size(), 1);
        firstRendering = files.first();
        EXPECT_TRUE(firstRendering.startsWith(QStringLiteral("tune-"))
                    && firstRendering.endsWith(QStringLiteral(".pcm")));
        const QByteArray frames = readAll(QDir(cache).filePath(firstRendering));
        EXPECT_EQ(frames.size(), renderedBytes);
        EXPECT_GT(rms(frames, 0, RenderedMusic::Rate * RenderedMusic::BytesPerFrame), 100.0); // the note sounds

        // The same file as the in-game piece is the same rendering.
        EXPECT_EQ(Sound::playMidi(tune), 0);
        ASSERT_TRUE(device.waitRendered(20000));
        EXPECT_EQ(device.soundfontLoads(), 1);
        Sound::stopMusic();
        setSoundDevice(nullptr);
    }
    {
        // The next run plays it from the cache; a changed file is rendered anew and replaces it.
        SdlSoundDevice device(cache);
        device.openPlayer(tune);
        ASSERT_TRUE(device.waitRendered(20000));
        EXPECT_EQ(device.soundfontLoads(), 0);
        ASSERT_TRUE(writeTune(67));
        device.openPlayer(tune);
        ASSERT_TRUE(device.waitRendered(60000));
        EXPECT_EQ(device.soundfontLoads(), 1);
        const QStringList files = cacheFiles(cache);
        ASSERT_EQ(files.size(), 1);
        EXPECT_NE(files.first(), firstRendering);
    }
    {
        // A cache folder that cannot be made: the piece is rendered for this run only.
        QFile blocker(dir.filePath(QStringLiteral("blocked")));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        SdlSoundDevice device(dir.filePath(QStringLiteral("blocked/music")));
        device.openPlayer(tune);
        ASSERT_TRUE(device.waitRendered(60000));
        EXPECT_EQ(device.soundfontLoads(), 1);
        EXPECT_FALSE(device.soundfontLoaded());
    }
}

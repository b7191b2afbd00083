// Composes the game's music and click into the folder given as the only argument (the data
// folder's "mid" folder).
//
//   si-1.mid  main menu music: A minor, around 92 BPM, slow and brooding, about a minute and a half
//   si-3.mid  in-game music: E minor with a Phrygian second, around 124 BPM, driving, about 85 s
//   si-5.wav  the click: 25 ms of 16-bit mono PCM at 44100 Hz, a short filtered tick
//
// Both pieces are Standard MIDI Files of format 1: a conductor track with the tempo map and one
// track per part (pad, bass, arpeggio, lead, atmosphere on channels 1-5, drums on channel 10).
// Each piece is a list of sections; a section sets its bars, tempo, chord progression and which
// parts play in which style. Every piece starts and ends on its tonic chord, every note is released
// before the last bar line and every track ends on that bar line, so playing it again from the
// start follows on without a seam. Nothing is random: the same files come out on every build.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int Ppq = 480;     // ticks per quarter note
constexpr int Bar = 4 * Ppq; // every section is in 4/4
constexpr int Sixteenth = Ppq / 4;
constexpr int Eighth = Ppq / 2;
constexpr int DrumChannel = 9; // channel 10 as musicians count

enum Part { Pad, Bass, Arp, Lead, Atmos, Drums, PartCount };

struct Chord {
    int root;               // MIDI note of the root in the bass octave
    std::vector<int> tones; // intervals above the root, root included
};

Chord minor(int root)
{
    return {root, {0, 3, 7, 10}};
}
Chord minorTriad(int root)
{
    return {root, {0, 3, 7, 12}};
}
Chord major(int root)
{
    return {root, {0, 4, 7, 11}};
}
Chord majorTriad(int root)
{
    return {root, {0, 4, 7, 12}};
}
Chord dominant(int root)
{
    return {root, {0, 4, 7, 10}};
}
Chord sus(int root)
{
    return {root, {0, 5, 7, 10}};
}

struct Section {
    int bars;
    double bpm;
    std::vector<Chord> chords; // one per bar, repeated over the section
    int style[PartCount];      // 0 = silent, otherwise the part's pattern
    bool ritardando = false;   // the last two bars slow down
};

// One note of the lead line: start and length in eighths inside the bar, chord tone index (4 and
// up reach into the next octave).
struct MotifNote {
    int start;
    int length;
    int tone;
};

struct Piece {
    std::string title;
    int program[PartCount]; // General MIDI program (0-based) per part; drums ignore it
    int volume[PartCount];
    int pan[PartCount];
    int reverb[PartCount];
    int keySharps;                              // key signature: sharps (negative for flats), minor key
    std::vector<std::vector<MotifNote>> motifs; // lead bars, cycled
    std::vector<Section> sections;
};

struct Event {
    int tick;
    int order; // at one tick: note offs first, then controls, then note ons
    std::vector<uint8_t> bytes;
};

struct Track {
    std::string name;
    std::vector<Event> events;

    void add(int tick, int order, std::vector<uint8_t> bytes) { events.push_back({tick, order, std::move(bytes)}); }
    void note(int channel, int start, int length, int key, int velocity)
    {
        key = std::clamp(key, 0, 127);
        velocity = std::clamp(velocity, 1, 127);
        add(start, 2, {uint8_t(0x90 | channel), uint8_t(key), uint8_t(velocity)});
        add(start + length, 0, {uint8_t(0x80 | channel), uint8_t(key), 0});
    }
    void control(int tick, int channel, int controller, int value)
    {
        add(tick, 1, {uint8_t(0xB0 | channel), uint8_t(controller), uint8_t(std::clamp(value, 0, 127))});
    }
};

void writeVarLen(std::vector<uint8_t>& out, uint32_t value)
{
    uint8_t buffer[5];
    int n = 0;
    buffer[n++] = value & 0x7F;
    while ((value >>= 7) != 0)
        buffer[n++] = uint8_t(0x80 | (value & 0x7F));
    while (n > 0)
        out.push_back(buffer[--n]);
}

void writeBig(std::vector<uint8_t>& out, uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(uint8_t(value >> (8 * i)));
}

std::vector<uint8_t> metaText(uint8_t type, const std::string& text)
{
    std::vector<uint8_t> bytes{0xFF, type};
    writeVarLen(bytes, uint32_t(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

std::vector<uint8_t> trackChunk(Track track, int endTick)
{
    std::stable_sort(track.events.begin(), track.events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<uint8_t> body;
    writeVarLen(body, 0);
    const std::vector<uint8_t> name = metaText(0x03, track.name);
    body.insert(body.end(), name.begin(), name.end());
    int last = 0;
    for (const Event& e : track.events) {
        writeVarLen(body, uint32_t(e.tick - last));
        body.insert(body.end(), e.bytes.begin(), e.bytes.end());
        last = e.tick;
    }
    writeVarLen(body, uint32_t(endTick - last));
    body.insert(body.end(), {0xFF, 0x2F, 0x00});
    std::vector<uint8_t> chunk{'M', 'T', 'r', 'k'};
    writeBig(chunk, uint32_t(body.size()), 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

void tempo(Track& conductor, int tick, double bpm)
{
    const uint32_t micros = uint32_t(std::lround(60000000.0 / bpm));
    conductor.add(tick, 1, {0xFF, 0x51, 0x03, uint8_t(micros >> 16), uint8_t(micros >> 8), uint8_t(micros)});
}

// --- The parts ------------------------------------------------------------------------------

void padBar(Track& t, int ch, int at, const Chord& c, int style, int barInSection)
{
    // Chord tones an octave and a half above the bass, held across the bar; style 2 breathes in
    // with a swell of expression, style 3 restrikes on beat three.
    const int base = c.root + 12;
    for (size_t i = 0; i < c.tones.size(); ++i) {
        const int key = base + c.tones[i] + (i == 0 ? 12 : 0);
        if (style == 3) {
            t.note(ch, at, 2 * Ppq - 10, key, 58);
            t.note(ch, at + 2 * Ppq, 2 * Ppq - 10, key, 50);
        } else {
            t.note(ch, at, Bar - 10, key, style == 2 ? 52 : 60);
        }
    }
    if (style == 2) {
        for (int s = 0; s < 8; ++s)
            t.control(at + s * Eighth, ch, 11, 70 + (barInSection % 2 == 0 ? s * 7 : 49 - s * 7));
    } else if (barInSection == 0) {
        t.control(at, ch, 11, 110);
    }
}

void bassBar(Track& t, int ch, int at, const Chord& c, int style, int barInSection)
{
    const int root = c.root;
    switch (style) {
    case 1: // whole note drone
        t.note(ch, at, Bar - 20, root, 90);
        break;
    case 2: { // pulsing eighths with an octave on the offbeats of beat four
        for (int e = 0; e < 8; ++e) {
            const int key = (e == 7 || (e == 5 && barInSection % 2 == 1)) ? root + 12 : root;
            t.note(ch, at + e * Eighth, Eighth - 30, key, e % 2 == 0 ? 100 : 78);
        }
        break;
    }
    case 3: { // driving sixteenths, the fifth on the last beat
        for (int s = 0; s < 16; ++s) {
            const int key = s >= 12 && s % 2 == 0 ? root + c.tones[2] : (s % 4 == 2 ? root + 12 : root);
            const int vel = s % 4 == 0 ? 108 : (s % 2 == 0 ? 88 : 72);
            t.note(ch, at + s * Sixteenth, Sixteenth - 25, key, vel);
        }
        break;
    }
    case 4: { // syncopated figure
        static const int steps[] = {0, 3, 6, 8, 10, 11, 14};
        static const int lengths[] = {3, 3, 2, 2, 1, 2, 2};
        for (int i = 0; i < 7; ++i) {
            const int key = i == 4 ? root + 12 : (i == 6 ? root + c.tones[2] : root);
            t.note(ch, at + steps[i] * Sixteenth, lengths[i] * Sixteenth - 25, key, i == 0 ? 110 : 92);
        }
        break;
    }
    default:
        break;
    }
}

void arpBar(Track& t, int ch, int at, const Chord& c, int style, int barInSection)
{
    // Sixteenths over two octaves of the chord; the styles differ in direction and register.
    std::vector<int> ladder;
    for (int octave = 0; octave < 2; ++octave)
        for (size_t i = 0; i < 3; ++i)
            ladder.push_back(c.root + 24 + octave * 12 + c.tones[i]);
    static const int upDown[] = {0, 1, 2, 3, 4, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5};
    static const int broken[] = {0, 2, 1, 3, 2, 4, 3, 5, 5, 3, 4, 2, 3, 1, 2, 0};
    static const int pedal[] = {0, 3, 1, 3, 2, 3, 1, 3, 0, 4, 1, 4, 2, 5, 1, 4};
    const int* pattern = style == 1 ? upDown : (style == 2 ? broken : pedal);
    for (int s = 0; s < 16; ++s) {
        int key = ladder[size_t(pattern[s])];
        if (style == 3 && barInSection % 4 == 3 && s >= 8)
            key += 12;
        const int vel = (s % 4 == 0 ? 84 : 62) + (s % 8 == 6 ? 8 : 0);
        t.note(ch, at + s * Sixteenth, Sixteenth - 20, key, vel);
    }
}

void leadBar(Track& t, int ch, int at, const Chord& c, const std::vector<MotifNote>& motif, int style)
{
    for (const MotifNote& n : motif) {
        const size_t index = size_t(n.tone % 4);
        const int key = c.root + 24 + c.tones[index] + 12 * (n.tone / 4) + (style == 2 ? 12 : 0);
        t.note(ch, at + n.start * Eighth, n.length * Eighth - 30, key, 88 + (n.start == 0 ? 10 : 0));
    }
}

void atmosBar(Track& t, int ch, int at, const Chord& c, int barInSection)
{
    // A low fifth that swells in every other bar.
    if (barInSection % 2 != 0)
        return;
    t.note(ch, at, 2 * Bar - 20, c.root + 12, 64);
    t.note(ch, at, 2 * Bar - 20, c.root + 19, 56);
}

void drumBar(Track& t, int at, int style, int barInSection, int sectionBars, bool sectionStart)
{
    constexpr int Kick = 36, Snare = 38, Clap = 39, Rim = 37, ClosedHat = 42, OpenHat = 46, PedalHat = 44, Crash = 49,
                  Ride = 51, LowTom = 45, HighTom = 50;
    const int ch = DrumChannel;
    const bool fill = barInSection == sectionBars - 1 && sectionBars >= 4;
    auto hit = [&](int step, int key, int vel) { t.note(ch, at + step * Sixteenth, Sixteenth - 10, key, vel); };
    if (sectionStart && style >= 2)
        hit(0, Crash, 96);
    switch (style) {
    case 1: // ticking: closed hats and a rim on beat four
        for (int s = 0; s < 16; s += 2)
            hit(s, ClosedHat, s % 4 == 0 ? 70 : 50);
        hit(12, Rim, 64);
        if (barInSection % 2 == 1)
            hit(14, PedalHat, 58);
        break;
    case 2: // four on the floor, clap on two and four, offbeat open hats
        for (int beat = 0; beat < 4; ++beat) {
            hit(beat * 4, Kick, 112);
            hit(beat * 4 + 2, OpenHat, 62);
            hit(beat * 4 + 1, ClosedHat, 40);
            hit(beat * 4 + 3, ClosedHat, 46);
        }
        if (!fill) {
            hit(4, Clap, 96);
            hit(12, Clap, 96);
        }
        break;
    case 3: // half time: kick on one and the "and" of two, snare on three, sixteenth hats
        hit(0, Kick, 116);
        hit(6, Kick, 96);
        if (barInSection % 2 == 1)
            hit(10, Kick, 90);
        if (!fill)
            hit(8, Snare, 104);
        for (int s = 0; s < 16; ++s)
            hit(s, ClosedHat, s % 4 == 0 ? 72 : (s % 2 == 0 ? 56 : 38));
        break;
    case 4: // ride pattern over a broken beat
        hit(0, Kick, 110);
        hit(7, Kick, 92);
        hit(4, Snare, 96);
        hit(12, Snare, 96);
        hit(14, Kick, 84);
        for (int s = 0; s < 16; s += 2)
            hit(s, Ride, s % 4 == 0 ? 76 : 58);
        break;
    default:
        return;
    }
    if (fill && style >= 2) {
        hit(8, Snare, 70);
        hit(10, Snare, 80);
        hit(12, HighTom, 88);
        hit(13, HighTom, 80);
        hit(14, LowTom, 96);
        hit(15, LowTom, 104);
    }
}

// --- Whole pieces ----------------------------------------------------------------------------

std::vector<uint8_t> compose(const Piece& piece)
{
    Track conductor{piece.title, {}};
    conductor.add(0, 0, {0xFF, 0x58, 0x04, 0x04, 0x02, 0x18, 0x08});
    conductor.add(0, 0, {0xFF, 0x59, 0x02, uint8_t(int8_t(piece.keySharps)), 0x01});
    static const char* const names[PartCount] = {"Pad", "Bass", "Arpeggio", "Lead", "Atmosphere", "Drums"};
    std::vector<Track> parts;
    for (int p = 0; p < PartCount; ++p) {
        Track t{names[p], {}};
        const int ch = p == Drums ? DrumChannel : p;
        if (p != Drums)
            t.add(0, 0, {uint8_t(0xC0 | ch), uint8_t(piece.program[p])});
        t.control(0, ch, 7, piece.volume[p]);
        t.control(0, ch, 10, piece.pan[p]);
        t.control(0, ch, 91, piece.reverb[p]);
        t.control(0, ch, 93, p == Pad || p == Arp ? 40 : 0);
        parts.push_back(std::move(t));
    }

    int at = 0;
    size_t leadBarIndex = 0;
    for (const Section& s : piece.sections) {
        tempo(conductor, at, s.bpm);
        for (int b = 0; b < s.bars; ++b) {
            const Chord& c = s.chords[size_t(b) % s.chords.size()];
            const int barAt = at + b * Bar;
            if (s.ritardando && b >= s.bars - 2) {
                // Slow down a little on every beat of the last two bars.
                for (int beat = 0; beat < 4; ++beat) {
                    const int step = (b - (s.bars - 2)) * 4 + beat + 1;
                    tempo(conductor, barAt + beat * Ppq, s.bpm * (1.0 - 0.03 * step));
                }
            }
            if (s.style[Pad])
                padBar(parts[Pad], Pad, barAt, c, s.style[Pad], b);
            if (s.style[Bass])
                bassBar(parts[Bass], Bass, barAt, c, s.style[Bass], b);
            if (s.style[Arp])
                arpBar(parts[Arp], Arp, barAt, c, s.style[Arp], b);
            if (s.style[Lead])
                leadBar(parts[Lead], Lead, barAt, c, piece.motifs[leadBarIndex++ % piece.motifs.size()], s.style[Lead]);
            if (s.style[Atmos])
                atmosBar(parts[Atmos], Atmos, barAt, c, b);
            if (s.style[Drums])
                drumBar(parts[Drums], barAt, s.style[Drums], b, s.bars, b == 0);
        }
        at += s.bars * Bar;
    }
    // The piece ends with its last bar line; the atmosphere's two-bar notes never cross it because
    // every section has an even number of bars.
    const int end = at;

    std::vector<uint8_t> file{'M', 'T', 'h', 'd'};
    writeBig(file, 6, 4);
    writeBig(file, 1, 2);
    writeBig(file, uint32_t(1 + parts.size()), 2);
    writeBig(file, Ppq, 2);
    const std::vector<uint8_t> c0 = trackChunk(conductor, end);
    file.insert(file.end(), c0.begin(), c0.end());
    for (const Track& t : parts) {
        const std::vector<uint8_t> chunk = trackChunk(t, end);
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
}

Piece menuPiece()
{
    // A minor: A2 = 45. Slow pads, a bass drone that starts to pulse, a glassy arpeggio.
    const int A = 45, F = 41, D = 38, E = 40, C = 48, G = 43, Bb = 46;
    Piece p;
    p.title = "Zerolith - Standby";
    const int program[] = {89, 38, 81, 85, 99, 0}; // warm pad, synth bass 1, saw lead, voice lead, atmosphere
    const int volume[] = {88, 100, 62, 78, 70, 92};
    const int pan[] = {64, 64, 40, 84, 90, 64};
    const int reverb[] = {90, 30, 70, 80, 110, 40};
    std::copy(std::begin(program), std::end(program), p.program);
    std::copy(std::begin(volume), std::end(volume), p.volume);
    std::copy(std::begin(pan), std::end(pan), p.pan);
    std::copy(std::begin(reverb), std::end(reverb), p.reverb);
    p.keySharps = 0;
    p.motifs = {
        {{0, 3, 2}, {3, 1, 1}, {4, 4, 0}},
        {{0, 2, 4}, {2, 2, 3}, {4, 2, 2}, {6, 2, 1}},
        {{0, 3, 1}, {3, 3, 2}, {6, 2, 3}},
        {{0, 6, 0}, {6, 2, 1}},
    };
    // clang-format off
    p.sections = {
        //  bars bpm  chords                                                  pad bass arp lead atm drums
        {4, 90, {minor(A), major(F), minorTriad(D), majorTriad(E)},          {1, 1, 0, 0, 1, 0}},
        {8, 92, {minor(A), major(F), minorTriad(D), dominant(E)},            {1, 2, 1, 0, 1, 1}},
        {8, 96, {minorTriad(D), minor(A), majorTriad(Bb), dominant(E)},      {3, 4, 2, 1, 0, 2}},
        {4, 90, {major(F), minorTriad(D), minor(A), sus(E)},                 {2, 1, 3, 0, 1, 0}},
        {8, 94, {minor(A), majorTriad(C), major(G), dominant(E)}, {1, 2, 1, 1, 0, 3}},
        {4, 92, {minor(A), major(F), dominant(E), minor(A)},                 {2, 1, 3, 0, 1, 1}, true},
    };
    // clang-format on
    return p;
}

Piece gamePiece()
{
    // E minor with F natural: E2 = 40. Busy sixteenth bass, square arpeggio, harder drums.
    const int E = 40, F = 41, C = 36, Am = 45, B = 35, D = 38, G = 43;
    Piece p;
    p.title = "Zerolith - Intrusion";
    const int program[] = {90, 39, 80, 87, 95, 0}; // polysynth, synth bass 2, square lead, bass+lead, sweep
    const int volume[] = {76, 104, 60, 74, 64, 100};
    const int pan[] = {64, 64, 88, 44, 30, 64};
    const int reverb[] = {80, 20, 60, 70, 100, 30};
    std::copy(std::begin(program), std::end(program), p.program);
    std::copy(std::begin(volume), std::end(volume), p.volume);
    std::copy(std::begin(pan), std::end(pan), p.pan);
    std::copy(std::begin(reverb), std::end(reverb), p.reverb);
    p.keySharps = 1;
    p.motifs = {
        {{0, 1, 0}, {1, 1, 0}, {2, 2, 2}, {4, 1, 3}, {5, 3, 2}},
        {{0, 2, 4}, {2, 1, 3}, {3, 1, 2}, {4, 4, 1}},
        {{0, 1, 2}, {1, 1, 3}, {2, 1, 4}, {3, 3, 3}, {6, 2, 2}},
        {{0, 4, 0}, {4, 2, 1}, {6, 2, 0}},
    };
    // clang-format off
    p.sections = {
        //  bars bpm  chords                                                   pad bass arp lead atm drums
        {4, 124, {minor(E), minor(E), majorTriad(F), minor(E)},               {0, 3, 0, 0, 1, 1}},
        {8, 124, {minor(E), major(C), minorTriad(Am), dominant(B)},           {1, 3, 0, 0, 1, 2}},
        {8, 124, {minor(E), majorTriad(F), minor(E), majorTriad(D)},          {3, 3, 1, 1, 0, 2}},
        {4, 120, {major(C), minorTriad(Am), majorTriad(F), sus(B)},           {2, 1, 2, 0, 1, 1}},
        {8, 128, {minorTriad(Am), minor(E), majorTriad(F), dominant(B)},      {3, 4, 3, 2, 0, 4}},
        {8, 124, {minor(E), major(C), majorTriad(G), dominant(B)},            {1, 3, 1, 1, 0, 3}},
        {4, 122, {minor(E), majorTriad(F), minor(E), minor(E)},               {2, 1, 2, 0, 1, 1}, true},
    };
    // clang-format on
    return p;
}

// --- The click -------------------------------------------------------------------------------

std::vector<uint8_t> click()
{
    constexpr int Rate = 44100;
    constexpr int Frames = Rate * 25 / 1000;
    std::vector<int16_t> samples(Frames);
    uint32_t noise = 0x2468ACE1u;
    double low = 0;
    for (int i = 0; i < Frames; ++i) {
        const double t = double(i) / Rate;
        noise = noise * 1664525u + 1013904223u;
        const double white = double(int32_t(noise)) / 2147483648.0;
        low += 0.35 * (white - low); // take the hiss off the noise
        const double body = std::sin(2 * M_PI * 1850 * t) * std::exp(-t / 0.0035);
        const double snap = (white - low) * std::exp(-t / 0.0012);
        const double fadeIn = std::min(1.0, i / 8.0); // no step at the very first sample
        const double fadeOut = std::min(1.0, (Frames - 1 - i) / 40.0);
        const double v = (0.65 * body + 0.45 * snap) * fadeIn * fadeOut;
        samples[size_t(i)] = int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 26000));
    }
    std::vector<uint8_t> out;
    auto text = [&](const char* s) { out.insert(out.end(), s, s + 4); };
    auto little = [&](uint32_t v, int bytes) {
        for (int b = 0; b < bytes; ++b)
            out.push_back(uint8_t(v >> (8 * b)));
    };
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    text("RIFF");
    little(36 + dataBytes, 4);
    text("WAVE");
    text("fmt ");
    little(16, 4);
    little(1, 2); // PCM
    little(1, 2); // mono
    little(Rate, 4);
    little(Rate * 2, 4);
    little(2, 2);
    little(16, 2);
    text("data");
    little(dataBytes, 4);
    for (int16_t s : samples)
        little(uint16_t(s), 2);
    return out;
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "makemusic: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <mid folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const bool ok = writeFile(folder + "/si-1.mid", compose(menuPiece()))
                    && writeFile(folder + "/si-3.mid", compose(gamePiece()))
                    && writeFile(folder + "/si-5.wav", click());
    return ok ? 0 : 1;
}

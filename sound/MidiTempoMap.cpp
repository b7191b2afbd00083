/*
 * Turns the bytes of a Standard MIDI File into a list of tempo changes, each carrying the tick
 * where it starts, its microseconds per quarter note and the milliseconds already elapsed at that
 * tick. Reader is a bounds-checked cursor with a sticky failure flag. read walks the header and
 * then each MTrk chunk, keeps only the tempo meta events and the largest end tick, and then folds
 * the tempos into running times. msAtTick and tickAtMs find the change in force by binary search
 * and scale linearly within it. lengthMs is msAtTick of the end tick, and every query answers 0
 * until read has succeeded.
 */
#include "sound/MidiTempoMap.h"

#include <algorithm>

namespace {

// A cursor over bytes [from, to) that holds a reference, so the array must outlive it. A read past
// the end yields 0 and clears ok for good, so callers can read a group of fields and check ok once
// afterwards.
class Reader {
public:
    Reader(const QByteArray& bytes, qsizetype from, qsizetype to)
        : m_bytes(bytes),
          m_at(from),
          m_end(to)
    { }
    bool atEnd() const { return m_at >= m_end; }
    bool ok() const { return m_ok; }
    qsizetype at() const { return m_at; }
    int byte()
    {
        if (m_at >= m_end) {
            m_ok = false;
            return 0;
        }
        return quint8(m_bytes[m_at++]);
    }
    // Big-endian: the bytes 00 00 01 E0 read with count 4 give 480.
    quint32 big(int count)
    {
        quint32 value = 0;
        for (int i = 0; i < count; ++i)
            value = (value << 8) | quint32(byte());
        return value;
    }
    // A MIDI variable-length number, seven bits per byte with the top bit meaning more follows.
    // For example 0x81 0x00 gives (1 << 7) | 0 = 128. A fifth continuation byte makes the number
    // invalid.
    quint32 varLen()
    {
        quint32 value = 0;
        for (int i = 0; i < 4; ++i) {
            const int b = byte();
            value = (value << 7) | quint32(b & 0x7F);
            if (!(b & 0x80))
                return value;
        }
        m_ok = false;
        return 0;
    }
    // Skipping more than remains moves the cursor to the end and fails, rather than leaving it
    // past the end.
    void skip(quint32 count)
    {
        if (qsizetype(count) > m_end - m_at) {
            m_ok = false;
            m_at = m_end;
            return;
        }
        m_at += qsizetype(count);
    }

private:
    const QByteArray& m_bytes;
    qsizetype m_at;
    qsizetype m_end;
    bool m_ok = true;
};

constexpr quint32 DefaultMicrosPerQuarter = 500000; // 120 beats a minute until a tempo is set

} // namespace

bool MidiTempoMap::read(const QByteArray& bytes)
{
    m_valid = false;
    m_changes.clear();
    m_endTick = 0;
    // The header reader spans the whole array, so its cursor ends up where the first chunk begins.
    Reader header(bytes, 0, bytes.size());
    if (bytes.left(4) != "MThd")
        return false;
    header.skip(4);
    const quint32 headerLength = header.big(4);
    const quint32 format = header.big(2);
    const quint32 tracks = header.big(2);
    const quint32 division = header.big(2);
    // Only formats 0 and 1 are accepted. A division with the top bit set counts SMPTE frames
    // rather than ticks per quarter note, so it cannot be timed here. A file too short for the
    // header fails through ok.
    if (!header.ok() || headerLength < 6 || format > 1 || tracks == 0 || division == 0 || (division & 0x8000))
        return false;
    // A header longer than six bytes has its extra bytes skipped.
    header.skip(headerLength - 6);
    m_division = int(division);

    struct RawTempo {
        qint64 tick;
        quint32 micros;
    };
    QList<RawTempo> tempos;
    qsizetype chunkAt = header.at();
    quint32 found = 0;
    // Stops after as many MTrk chunks as the header announced, or when no full 8-byte chunk header
    // remains. Bytes after that are ignored.
    while (found < tracks && chunkAt + 8 <= bytes.size()) {
        Reader chunk(bytes, chunkAt, bytes.size());
        const QByteArray id = bytes.mid(chunkAt, 4);
        chunk.skip(4);
        const quint32 length = chunk.big(4);
        const qsizetype bodyAt = chunk.at();
        // A chunk claiming more bytes than the file holds makes the whole file unreadable.
        if (qint64(length) > bytes.size() - bodyAt)
            return false;
        // The next chunk's position is fixed before the body is parsed, so a skipped chunk or an
        // early end-of-track break still resumes at the right place.
        chunkAt = bodyAt + qsizetype(length);
        if (id != "MTrk")
            continue; // unknown chunks are skipped
        ++found;
        Reader track(bytes, bodyAt, bodyAt + qsizetype(length));
        qint64 tick = 0;
        int status = 0;
        while (!track.atEnd()) {
            // Delta times add up within this track only, and each track starts again at tick 0.
            tick += track.varLen();
            int first = track.byte();
            if (first < 0x80) { // running status: the byte is already data
                if (status == 0)
                    return false;
            } else {
                status = first;
                // -1 marks that the status byte was just read and no data byte has been taken yet.
                first = -1;
            }
            if (status == 0xFF) {
                const int type = track.byte();
                const quint32 size = track.varLen();
                // A set-tempo meta event, whose three bytes give microseconds per quarter note. A
                // zero tempo is dropped because it would stop time.
                if (type == 0x51 && size == 3) {
                    const quint32 micros = track.big(3);
                    if (micros > 0)
                        tempos.append({tick, micros});
                } else {
                    track.skip(size);
                }
                status = 0; // meta and system events cancel running status
                // The end-of-track meta event ends the track even if bytes remain in the chunk.
                if (type == 0x2F)
                    break;
            } else if (status == 0xF0 || status == 0xF7) {
                track.skip(track.varLen());
                status = 0;
            } else {
                const int kind = status & 0xF0;
                // Program change and channel pressure carry one data byte; every other channel
                // message carries two. Under running status the first one has already been read.
                const int dataBytes = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
                if (first < 0)
                    track.byte();
                if (dataBytes == 2)
                    track.byte();
            }
            // Any read past the chunk's end during this event refuses the whole file.
            if (!track.ok())
                return false;
        }
        // The piece lasts until its longest track ends.
        m_endTick = std::max(m_endTick, tick);
    }
    if (found == 0)
        return false;

    std::stable_sort(tempos.begin(), tempos.end(),
                     [](const RawTempo& a, const RawTempo& b) { return a.tick < b.tick; });
    m_changes.append({0, 0.0, DefaultMicrosPerQuarter});
    for (const RawTempo& t : tempos) {
        const TempoChange& last = m_changes.last();
        // Time accrued under the previous tempo. With division 480 and 500000 µs, a change at tick
        // 960 starts at 0 + 960 * 500000 / 1000 / 480 = 1000 ms.
        const double ms = last.ms + double(t.tick - last.tick) * last.microsPerQuarter / 1000.0 / m_division;
        if (t.tick == last.tick)
            m_changes.last().microsPerQuarter = t.micros;
        else
            m_changes.append({t.tick, ms, t.micros});
    }
    m_valid = true;
    return true;
}

double MidiTempoMap::msAtTick(qint64 tick) const
{
    if (!m_valid)
        return 0;
    // upper_bound finds the first change after the tick, so the change before it is the one in
    // force. Continuing the example with 250000 µs from tick 960, tick 1440 gives 1000 + 480 *
    // 250000 / 1000 / 480 = 1250 ms.
    auto it = std::upper_bound(m_changes.begin(), m_changes.end(), tick,
                               [](qint64 t, const TempoChange& c) { return t < c.tick; });
    const TempoChange& c = *(it - 1);
    return c.ms + double(tick - c.tick) * c.microsPerQuarter / 1000.0 / m_division;
}

qint64 MidiTempoMap::tickAtMs(double ms) const
{
    // Times at or before the start map to tick 0.
    if (!m_valid || ms <= 0)
        return 0;
    auto it = std::upper_bound(m_changes.begin(), m_changes.end(), ms,
                               [](double m, const TempoChange& c) { return m < c.ms; });
    const TempoChange& c = *(it - 1);
    // The inverse of msAtTick within one segment, truncated toward zero: in the example, 1250 ms
    // gives 960 + 250 * 1000 * 480 / 250000 = 1440.
    return c.tick + qint64((ms - c.ms) * 1000.0 * m_division / c.microsPerQuarter);
}

double MidiTempoMap::lengthMs() const
{
    return msAtTick(m_endTick);
}

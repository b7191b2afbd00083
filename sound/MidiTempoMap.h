#pragma once
// The timing of a Standard MIDI File read from its own tempo map: how long the piece lasts and
// which tick a moment falls on. The audio library cannot tell a MIDI piece's length, so the
// game works it out here.

#include <QByteArray>
#include <QList>

class MidiTempoMap {
public:
    // Reads the header and every track of a file's bytes; false when they are not a MIDI file the
    // game can time (format 0 or 1 with ticks per quarter note).
    bool read(const QByteArray& bytes);
    bool valid() const { return m_valid; }
    // From the start to the last track end, in milliseconds; 0 when not valid.
    double lengthMs() const;
    double msAtTick(qint64 tick) const;
    qint64 tickAtMs(double ms) const;

private:
    struct TempoChange {
        qint64 tick;
        double ms; // time at which the change takes effect
        quint32 microsPerQuarter;
    };
    bool m_valid = false;
    int m_division = 0;
    qint64 m_endTick = 0;
    QList<TempoChange> m_changes;
};

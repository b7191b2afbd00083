#pragma once
// The game's scrambled files (saved game and mask file): one byte per character, each line
// scrambleLine(key + value) ended by CR LF, the conversions their readers apply to values, and the
// one table of the server fields both files hold.

#include "core/GameState.h"
#include "core/TextFile.h"
#include "persist/FileCommit.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QIODevice>
#include <QLatin1StringView>
#include <QString>

#include <cstring>

namespace ScrambledFile {

// Longest line a reader keeps (TextFile::LineReader reads these files).
constexpr qsizetype MaxLineBytes = TextFile::MaxLineBytes;

// The scrambled form of one line, without its ending. A character that would scramble into a line
// end is left out, so every line stays one line in the file.
QString encodedLine(const QString& key, const QString& value = QString());
// Writes encodedLine(key, value) followed by CR LF.
void writeLine(QIODevice& device, const QString& key, const QString& value = QString());
// Largest file a reader takes as one of the game's files: the most the game ever writes, so a
// huge stray file is refused at once instead of freezing the game.
constexpr qint64 MaxFileBytes = FileCommit::MaxWholeFileBytes;
// Opens a regular file for reading; false for a missing file, a folder, a file larger than
// MaxFileBytes or anything else.
bool openForReading(QFile& file);

// A scrambled file built in memory, line by line, to be written in one piece. The buffer is sized
// ahead (and doubled when a guess was short), so a piece is written straight into it.
class ScrambledText {
public:
    explicit ScrambledText(qsizetype expectedBytes = 0) { m_bytes.resize(qMax<qsizetype>(expectedBytes, 64)); }
    // encodedLine(key, value) followed by CR LF.
    void line(QLatin1StringView key, QStringView value = {})
    {
        append(key);
        append(value);
        lineEnd();
    }
    void line(QLatin1StringView key, qint32 value)
    {
        append(key);
        append(value);
        lineEnd();
    }
    // Pieces of a line: scrambled text, a number in decimal, the line end.
    void append(QLatin1StringView text);
    void append(QStringView text);
    void append(qint32 value);
    // Bytes scrambled already, taken as they are.
    void appendRaw(QByteArrayView bytes)
    {
        std::memcpy(room(bytes.size()), bytes.data(), bytes.size());
        m_used += bytes.size();
    }
    void lineEnd()
    {
        char* to = room(2);
        to[0] = '\r';
        to[1] = '\n';
        m_used += 2;
    }
    // The text so far (shared with the builder, not copied).
    QByteArray bytes()
    {
        m_bytes.truncate(m_used);
        return m_bytes;
    }

private:
    // Where the next n bytes go; the buffer grows when they do not fit.
    char* room(qsizetype n)
    {
        if (m_used + n > m_bytes.size())
            m_bytes.resize(qMax(m_bytes.size() * 2, m_used + n));
        return m_bytes.data() + m_used;
    }
    QByteArray m_bytes;
    qsizetype m_used = 0;
};

// The unscrambled text of a file line, as bytes (unscrambleLine of its Latin-1 text), into `plain`.
void decodeInto(QByteArrayView scrambled, QByteArray& plain);
// The value after the key when a line starts with it. Inline and first byte first: the readers ask
// it of every line for every key they know.
inline bool take(QByteArrayView line, QLatin1StringView key, QByteArrayView& value)
{
    const qsizetype n = key.size();
    if (line.size() < n || (n > 0 && (line.front() != key.front() || std::memcmp(line.data(), key.data(), n) != 0)))
        return false;
    value = line.sliced(n);
    return true;
}

// Leading and trailing spaces removed (spaces only, as the files' readers expect).
QString trimSpaces(const QString& text);
QByteArrayView trimSpaces(QByteArrayView bytes);
// The number at the start of a text, rounded half to even; 0 when it does not start with one.
qint32 leadingInteger(const QString& value);
qint32 leadingInteger(QByteArrayView value);
// The text converted as a whole (spaces around it allowed, halves rounded to even); false, and
// the field unchanged, when it is not a number or does not fit.
bool parseInteger(const QString& value, qint32& field);
bool parseInteger(QByteArrayView value, qint32& field);

// A block of server fields: the saved game's "[server]" blocks ("serverip:" ... "[endserver]")
// and the mask file's "[cracked]" blocks ("crackedip:" ... "[endcracked]").
struct ServerBlock {
    QLatin1StringView open;
    QLatin1StringView prefix;
    QLatin1StringView close;
};
inline constexpr ServerBlock SavedServerBlock{QLatin1StringView("[server]"), QLatin1StringView("server"),
                                              QLatin1StringView("[endserver]")};
inline constexpr ServerBlock CrackedServerBlock{QLatin1StringView("[cracked]"), QLatin1StringView("cracked"),
                                                QLatin1StringView("[endcracked]")};

// Appends a record's ten lines: the opening key, the eight fields, the closing key.
void appendServerBlock(ScrambledText& text, const ServerBlock& block, const ServerRecord& record);
// How a number field's value converts: as a whole (the field unchanged when it is not a number) or
// the number at its start.
enum class NumberForm { Whole, Leading };
// Reads one field line of the block into the record; false when the line is none of its fields.
bool readServerField(QByteArrayView line, const ServerBlock& block, ServerRecord& record,
                     NumberForm traceTime = NumberForm::Whole);

} // namespace ScrambledFile

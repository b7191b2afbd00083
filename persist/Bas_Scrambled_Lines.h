#pragma once
// Reading and writing the game's scrambled files (saved game and mask file): one byte per
// character, each line Encode_Line(key + value) ended by CR LF, and the conversions their readers
// apply to values.

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <functional>

namespace Bas_Scrambled_Lines {

// Longest line a reader keeps, in bytes; the rest of a longer line is skipped. No line the game
// writes comes near it, and a damaged file cannot make a reader hold more than this at once.
constexpr qsizetype MaxLineBytes = qsizetype(1) << 20;

// Sequential line reader over an open device: CR, LF or CR LF end a line, a last line without its
// ending still counts.
class Reader {
public:
    explicit Reader(QIODevice* device) : m_device(device) {}
    // The next line's bytes as Latin-1 characters; false when nothing is left.
    bool next(QString& line);

private:
    bool fill();
    QIODevice* m_device;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
};

// The scrambled form of one line, without its ending. A character that would scramble into a line
// end is left out, so every line stays one line in the file.
QString Encoded_Line(const QString& key, const QString& value = QString());
// Writes Encoded_Line(key, value) followed by CR LF.
void Write_Line(QIODevice& device, const QString& key, const QString& value = QString());
// Writes a whole file through a save file: either the new content lands complete or the old file
// stays as it was. False when anything failed.
bool Write_File(const QString& path, const std::function<void(QIODevice&)>& writer);
// Opens a regular file for reading; false for a missing file, a folder or anything else.
bool Open_For_Reading(QFile& file);

// Leading and trailing spaces removed (spaces only, as the files' readers expect).
QString Trim_Spaces(const QString& text);
// The number at the start of a text, rounded half to even; 0 when it does not start with one.
qint32 Number(const QString& value);
// The text converted as a whole (spaces around it allowed, halves rounded to even); false, and
// the field unchanged, when it is not a number or does not fit.
bool Integer(const QString& value, qint32& field);

} // namespace Bas_Scrambled_Lines

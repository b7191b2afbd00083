#pragma once
// Writing the game's scrambled files (saved game and mask file): one byte per
// character, each line Encode_Line(key + value) ended by CR LF, and the conversions their readers
// apply to values.

#include "shell/Bas_File_Access.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>

namespace Bas_Scrambled_Lines {

// Longest line a reader keeps (Bas_File_Access::LineReader reads these files).
constexpr qsizetype MaxLineBytes = Bas_File_Access::MaxLineBytes;

// The scrambled form of one line, without its ending. A character that would scramble into a line
// end is left out, so every line stays one line in the file.
QString encodedLine(const QString& key, const QString& value = QString());
// Writes encodedLine(key, value) followed by CR LF.
void writeLine(QIODevice& device, const QString& key, const QString& value = QString());
// Opens a regular file for reading; false for a missing file, a folder or anything else.
bool openForReading(QFile& file);

// Leading and trailing spaces removed (spaces only, as the files' readers expect).
QString trimSpaces(const QString& text);
// The number at the start of a text, rounded half to even; 0 when it does not start with one.
qint32 Number(const QString& value);
// The text converted as a whole (spaces around it allowed, halves rounded to even); false, and
// the field unchanged, when it is not a number or does not fit.
bool Integer(const QString& value, qint32& field);

} // namespace Bas_Scrambled_Lines

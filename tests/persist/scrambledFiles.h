#pragma once
// Helpers for the persistence tests: scrambled files written and read as plain lines.

#include "core/GameState.h"
#include "core/TextFile.h"
#include "persist/Scrambling.h"
#include "support/records.h"

#include <QByteArray>
#include <QStringList>

// Splits raw file bytes at CR LF (the last ending included) and unscrambles each line.
inline QStringList decodedLines(const QByteArray& bytes)
{
    QStringList lines = TextFile::fromBytes(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines)
        line = Scrambling::unscrambleLine(line);
    return lines;
}

// Scrambles plain lines into file bytes, each ended by CR LF.
inline QByteArray scrambledBytes(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += TextFile::toBytes(Scrambling::scrambleLine(line)) + "\r\n";
    return bytes;
}

#pragma once
// What every fuzz target shares: a program folder of its own (the data folder's files a target
// reads are written there from the input) and the game state reset between inputs.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace fuzzSupport {

// The temporary program folder, made on first use and set as the game's program folder.
const QString& programFolder();
// Writes the input as a file under the program folder ("id/x-09.imz", ...).
void writeProgramFile(const QString& relative, const QByteArray& bytes);
// The input as bytes, without copying.
inline QByteArray bytesOf(const uint8_t* data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

} // namespace fuzzSupport

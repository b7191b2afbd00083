#pragma once
// Per-character shift that keeps the game's own files from being read or edited as plain text.

#include <QString>

namespace Scrambling {

// The shift applied to every character code; files written with one value only read back with it.
constexpr int ScrambleOffset = 11;

// Each code moves up by ScrambleOffset; a character pushed past 255 is left out.
QString scrambleLine(const QString& text);
// Each code moves down by ScrambleOffset; a character pushed below 0 is left out.
QString unscrambleLine(const QString& text);

} // namespace Scrambling

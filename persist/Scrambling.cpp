/*
 * Shifts each character code of a line by ScrambleOffset, up to scramble and down to unscramble;
 * codes above Latin-1 become "?" first, and results outside 0 to 255 are dropped.
 */
#include "persist/Scrambling.h"

namespace Scrambling {

namespace {
QString shift(const QString& text, int by)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const int code = c.unicode() <= 0xFF ? c.unicode() : '?';
        const int n = code + by;
        if (n >= 0 && n <= 255)
            result.append(QChar(n));
    }
    return result;
}
} // namespace

QString scrambleLine(const QString& text)
{
    return shift(text, ScrambleOffset);
}

QString unscrambleLine(const QString& text)
{
    return shift(text, -ScrambleOffset);
}

} // namespace Scrambling

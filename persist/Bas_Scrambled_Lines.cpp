/*
 * Scrambles one key and value into a single file line and writes it, opens only plain files for
 * reading, and turns read values into integers: Number leniently through Val and Round, Integer
 * strictly over the whole text.
 */
#include "persist/Bas_Scrambled_Lines.h"

#include "core/Random.h"
#include "persist/Bas_Encode_Decode.h"
#include "shell/Bas_File_Access.h"

#include <QFileInfo>
#include <cmath>
#include <limits>

namespace Bas_Scrambled_Lines {

QString encodedLine(const QString& key, const QString& value)
{
    QString line = Bas_Encode_Decode::Encode_Line(key + value);
    // Dropping CR and LF after encoding keeps each record on one file line, so the reader never
    // splits it.
    line.remove(QLatin1Char('\r'));
    line.remove(QLatin1Char('\n'));
    return line;
}

void writeLine(QIODevice& device, const QString& key, const QString& value)
{
    Bas_File_Access::writeLine(device, encodedLine(key, value));
}

bool openForReading(QFile& file)
{
    // A folder or a pipe under a file's name must not block or fail oddly: only plain files open.
    if (!QFileInfo(file.fileName()).isFile())
        return false;
    return file.open(QIODevice::ReadOnly);
}

QString trimSpaces(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == QLatin1Char(' '))
        ++start;
    while (end > start && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}

qint32 Number(const QString& value)
{
    return Round(Bas_File_Access::Val(value));
}

bool Integer(const QString& value, qint32& field)
{
    bool ok = false;
    const double number = trimSpaces(value).toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return false;
    // Under the default rounding mode halves go to even: "2.5" gives 2, "3.5" gives 4.
    const double rounded = std::nearbyint(number);
    // Checked before the cast, which cannot hold such values: "3e9" is refused and the field keeps
    // its value.
    if (rounded < static_cast<double>(std::numeric_limits<qint32>::min())
        || rounded > static_cast<double>(std::numeric_limits<qint32>::max()))
        return false;
    field = static_cast<qint32>(rounded);
    return true;
}

} // namespace Bas_Scrambled_Lines

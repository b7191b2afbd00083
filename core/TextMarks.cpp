/*
 * Handles the "%" line-break mark: expandBreaks writes CR LF for each mark, while firstLine cuts
 * at the first one.
 */
#include "core/TextMarks.h"

namespace TextMarks {

QString expandBreaks(const QString& text)
{
    QString expanded = text;
    expanded.replace(QLatin1Char('%'), QStringLiteral("\r\n"));
    return expanded;
}

QString firstLine(const QString& text)
{
    const qsizetype mark = text.indexOf(QLatin1Char('%'));
    return mark < 0 ? text : text.left(mark);
}

} // namespace TextMarks

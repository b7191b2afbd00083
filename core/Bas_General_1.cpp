/*
 * Turns the "%" break marks of game texts into carriage return and line feed pairs, or cuts a text
 * at its first mark.
 */
#include "core/Bas_General_1.h"

namespace Bas_General_1 {

QString Expand_Breaks(const QString& text)
{
    QString expanded = text;
    expanded.replace(QLatin1Char('%'), QStringLiteral("\r\n"));
    return expanded;
}

QString First_Line(const QString& text)
{
    const qsizetype mark = text.indexOf(QLatin1Char('%'));
    return mark < 0 ? text : text.left(mark);
}

} // namespace Bas_General_1

#pragma once
// Small text helpers shared by many windows: the line-break mark "%" of board posts, help texts
// and descriptions.

#include <QString>

namespace TextMarks {

// Every "%" becomes a carriage return and line feed pair ("%%" gives an empty line).
QString expandBreaks(const QString& text);
// The text before its first "%", or the whole text when it has none.
QString firstLine(const QString& text);

} // namespace TextMarks

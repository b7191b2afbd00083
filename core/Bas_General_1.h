#pragma once
// Small text helpers shared by many windows: the line-break mark "%" of board posts, help texts
// and descriptions.

#include <QString>

namespace Bas_General_1 {

// Every "%" becomes a carriage return and line feed pair ("%%" gives an empty line).
QString Expand_Breaks(const QString& text);
// The text before its first "%", or the whole text when it has none.
QString First_Line(const QString& text);

} // namespace Bas_General_1

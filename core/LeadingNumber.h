#pragma once
// A text taken as a number, as the game reads prices, settings and values out of its texts.

#include <QString>

namespace LeadingNumber {

// The number at the start of a text (leading spaces skipped); 0 when it does not start with one.
double valueOf(const QString& text);

} // namespace LeadingNumber

// Numbers in text that comes from outside the keypad: the clipboard and the result history.
#pragma once

#include "LumoTypes.h"

#include <QString>

#include <optional>
#include <string>

namespace vekcalc {

// The number Text holds, read with the regional separators. Beyond what lumo::ParseFloatText
// forgives (thousands separators, a percent sign, brackets or minus marks for a negative number,
// a dangling exponent, sign or decimal separator) it takes blanks of any width anywhere, the
// minus sign U+2212 as a minus, and one
// currency sign or known three-letter currency code (any case) before or after the number, inside
// any brackets and minus marks: "-$5", "12.50 EUR", "1 234.5". Nothing when any other text is
// left ("42 apples", "abc"). A number beyond the Extended range reads as an infinity of its sign.
std::optional<lumo::Extended> ReadNumber(const QString& Text);

// The number ReadNumber finds in Text, as the text lumo::ParseFloatText reads it to that value
// (the blanks and the currency gone, U+2212 a hyphen), for the engine to read exactly: "$1,234.50"
// gives "1,234.50". Nothing where ReadNumber finds no number; a number beyond the Extended range
// is kept.
std::optional<std::string> ReadNumberText(const QString& Text);

} // namespace vekcalc

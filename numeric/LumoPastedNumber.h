// Numbers in text that comes from outside the keypad (the clipboard, the result history, a
// script), written in whatever regional convention the text was written in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumo {

// The number UTF-8 Text holds, as the text ParseFloatText reads to that value under the
// separators Decimal and Thousand: a sign, the digits, Decimal and the decimals, an exponent, no
// grouping. Nothing when any other text is left ("42 apples", "abc", "13.12.2026"). A number
// beyond the Extended range is kept, for the reader to report the overflow.
//
// The decimal mark is the text's own wherever the text shows it, so that a number is never read
// a hundred or a thousand times too large:
// - with both '.' and ',' the last of them is the decimal mark: "1.234,50", "1,234.50";
// - one of them more than once groups digits: "1.234.567", "12,34,567";
// - one of them once is the decimal mark when one, two or four or more digits follow it ("12,5",
//   "0,1234"), or when blanks or apostrophes group the number already ("1 234,567");
// - once, before exactly three digits ("1,234"), it groups when it is Thousand and is the
//   decimal mark otherwise.
// Blanks of any width and the apostrophes ' and U+2019 group digits anywhere. A mark that groups
// stands before three digits, or two in lakh grouping ("12,34,567").
//
// Also forgiven: blanks around, one currency sign or known three-letter currency code (any case)
// before or after the number, inside any brackets and minus marks ("-$5", "(12.50 EUR)"); a
// percent sign; brackets or minus marks for a negative number; the minus sign U+2212; a
// dangling exponent mark, sign or decimal mark ("1.5e"). Bytes that are no UTF-8 are taken as
// Latin-1 characters.
std::optional<std::string> PastedNumberText(std::string_view Text, char Decimal, char Thousand);

} // namespace lumo

// The low-level number conversions the formatting and parsing routines are built on: the
// 18-significant-digit fixed and exponent writers, and the strict text-to-number readers.
#pragma once

#include "LumoTypes.h"

#include <cstdint>
#include <string>

namespace lumo {

// Fixed notation with precision 18 and Decimals places (above 18 acts as 18); large values
// (more than 18 integer digits) switch to the general "1.5E25" form. Uses DecimalSeparator.
std::string FormatFixed18(Extended X, int Decimals);

// Scientific notation with Precision significant digits (clamped to 2..18): "1.23E+4".
std::string FormatExponent(Extended X, int Precision);

// Strict conversion: blanks around, optional sign, digits, optional DecimalSeparator and digits,
// optional exponent. Raises EConvertError "'S' is not a valid floating point value" otherwise,
// and EConvertRangeError (a kind of EConvertError) for a number beyond the Extended range.
Extended TextToFloat(const std::string& S);

// Optional blanks and sign, decimal digits or hex after "$", "x", "X" or "0x". Returns the value
// of the longest valid beginning; ErrorPos is the 1-based position of the first invalid
// character, 0 when the whole text is valid.
std::int64_t TextToInt64(const std::string& S, int& ErrorPos);

// Removes leading and trailing characters with codes 0 to 32.
std::string TrimBlanks(const std::string& S);

// The single-byte separators for a locale's radix and thousands texts (as nl_langinfo gives
// them). A multi-byte radix becomes '.'; a multi-byte thousands text becomes ' ' after a ','
// decimal, else ','; an empty (or clashing) one becomes '.' after a ',' decimal, else ','.
void SeparatorsFromLocale(const char* Radix, const char* Thousands, char& Decimal, char& Thousand);

} // namespace lumo

// Conversion between numbers and text in the user's regional format, and small text helpers.
// Texts are 8-bit strings; positions are 1-based as in the rest of the library.
#pragma once

#include "LumoFloat.h"
#include "LumoTypes.h"

#include <cstdint>
#include <string>

namespace lumo {

class TVekExact;

// Regional separators, read afresh by every routine at each call. InitRegionalSeparators() sets
// them from LC_NUMERIC; tests and callers may assign them directly.
extern char DecimalSeparator;
extern char ThousandSeparator;
void InitRegionalSeparators();

// Library-wide formatting flags, all false at start.
extern bool BlankZeroes;      // formatting gives an empty text for a zero value
extern bool ShowPlusSign;     // "+" in front of strictly positive values (not in exponent form)
extern bool RaiseParseErrors; // ParseFloatText/ParseFloatTextDef let EConvertError escape

// --- integers to text (never raise; a failure gives an empty text) ---
std::string IntegerToText(std::int32_t N);
std::string Int64ToText(std::int64_t N);
std::string Int64ToGroupedText(bool Lakh, std::int64_t N);
// Inserts ThousandSeparator into a text of digits, in threes or lakh style (12,34,56,789).
void GroupIntegerDigits(std::string& S, bool Lakh);

// --- floats to text (never raise; a failure gives an empty text) ---
std::string FloatToFixedText(std::uint8_t Decimals, Extended X);
std::string FloatToFixedTextTrimmed(std::uint8_t Decimals, Extended X);
std::string FloatToGroupedText(std::uint8_t Decimals, bool Lakh, Extended X);
std::string FloatToGroupedTextTrimmed(std::uint8_t Decimals, bool Lakh, Extended X);
// The fixed text of an exact value, shown as the four above show an Extended. Only for an exact
// value.
std::string ExactToFixedText(const TVekExact& Q, std::uint8_t Decimals, bool Grouped, bool Lakh,
                             bool Trimmed);
std::string FloatToExponentText(std::uint8_t Decimals, Extended X);
// As FloatToExponentText, without the trailing zeros of the mantissa: "1.5E+7", not "1.50E+7".
std::string FloatToExponentTextTrimmed(std::uint8_t Decimals, Extended X);
// The exponent text of an exact value, shown as the two above show an Extended, its digits
// rounded from the exact value. Only for an exact value.
std::string ExactToExponentText(const TVekExact& Q, std::uint8_t Decimals, bool Trimmed);
// Removes the separators of a number text and regroups the digits before the decimal separator.
std::string GroupFloatDigits(const std::string& S, bool Lakh);

// --- text to numbers (tolerant; never raise unless RaiseParseErrors) ---
Extended ParseFloatText(const std::string& S);
Extended ParseFloatTextDef(const std::string& S, Extended Default);
// As ParseFloatText, but a number beyond the Extended range reads as an infinity of its sign
// rather than 0: for numbers a user typed, pasted or kept, where checked arithmetic must then
// report the overflow instead of calculating on with a silent 0.
Extended ParseFloatTextUnbounded(const std::string& S);
// The exact value of the number ParseFloatText reads in S; not exact where it reads none (and
// falls back to its default) or where the number is too large to keep exactly.
TVekExact ParseExactText(const std::string& S);
double ParseDoubleTextDef(const std::string& S, double Default);
std::int32_t ParseIntText(const std::string& S);
std::int32_t ParseIntTextDef(const std::string& S, std::int32_t Default);
std::int64_t ParseInt64Text(const std::string& S);

// --- bit lists ---
std::string IntToBitText(TVekLongBitList V, bool LowFirst);
TVekLongBitList BitTextToInt(const std::string& S);

// --- text helpers ---
int CharPosFrom(char C, const std::string& S, int Start);
std::string RepeatChar(char C, int N);
std::string LeftPart(const std::string& S, int N);
std::string RightPart(const std::string& S, int N);
std::string TextAfterPos(const std::string& S, int N);
std::string PadOnLeft(const std::string& S, char C, int Len);
std::string PadOnRight(const std::string& S, char C, int Len);
std::string TrimTrailingChar(const std::string& S, char C);
std::string RemoveEveryChar(const std::string& S, char C);
std::string RemoveThousandSeparators(const std::string& S);
std::string DropFirstPercent(const std::string& S);
// Strips brackets and leading/trailing minus marks; any of them makes Negative true.
std::string ExtractNegativeMarks(const std::string& S, bool& Negative);
std::string ReverseText(const std::string& S);
char LowerCaseLetter(char C);
std::string UpperCaseByTable(const std::string& S);
void BuildCaseTables();

} // namespace lumo

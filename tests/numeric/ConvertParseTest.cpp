// Text to numbers: the strict converters and the tolerant parsers built on them.
#include "ConvertFixture.h"
#include "LumoConvert.h"
#include "LumoErrors.h"
#include "LumoNumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace lumo {
namespace {

constexpr std::int64_t Int64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t Int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();

// The test suite name stays as it was, so CTest filters keep working.
using ConvertParse = ConvertSettingsTest;

// Runs TextToFloat on S and returns the message of the EConvertError it throws, or "no error" when
// the text converts, so a test can compare the exact wording; exceptions of any other type pass
// through.
std::string ConvertMessage(const std::string& S) {
    try {
        TextToFloat(S);
    } catch (const EConvertError& E) {
        return E.what();
    }
    return "no error";
}

// One input text and the Extended it must give; the tables compare with EXPECT_EQ, so each Value
// must be exactly the Extended the converter produces, not just a close one.
struct FloatRow {
    const char* Text;
    Extended Value;
};

// Blanks around the text, a sign, a missing integer or fraction part, leading zeros and either
// exponent letter are all accepted; a zero mantissa with a huge exponent is still zero rather than
// an overflow.
TEST_F(ConvertParse, TextToFloatAcceptsTheStrictGrammar) {
    const FloatRow Rows[] = {
        {"1", 1.0L},
        {"  -2.5e3 ", -2500.0L},
        {"+.5", 0.5L},
        {"1.", 1.0L},
        {"007", 7.0L},
        {"1E+2", 100.0L},
        {"1e-2", 0.01L},
        {"0e999999999999999999999", 0.0L},
        {"1.005", 1.005L}, // the nearest Extended, not the nearest double
        {"1.1e4932", 1.1e4932L},
        {"123456789012345678901234567890", 123456789012345678901234567890.0L},
    };
    // Each row streams its text into the failure message, so a failing row names itself.
    for (const auto& R : Rows)
        EXPECT_EQ(TextToFloat(R.Text), R.Value) << R.Text;
    // Underflow is no error: it gives a denormal or zero.
    EXPECT_GE(TextToFloat("1e-4940"), 0.0L);
    // 1e-99999 lies far below any denormal and must come out as exact zero, while 1e-4940 is only
    // checked to convert without error and not go negative.
    EXPECT_EQ(TextToFloat("1e-99999"), 0.0L);
}

// Every text here must throw, covering empty or sign-only texts, dangling exponents, repeated
// points or signs, inner blanks, the comma while the dot is the decimal separator, inf and nan,
// the hex prefixes that TextToInt64 accepts, and 1e4933 just past the accepted 1.1e4932, so
// overflow is an error while underflow is not.
TEST_F(ConvertParse, TextToFloatRejectsEverythingElse) {
    const char* Bad[] = {"",       " ",       ".",   "-",     "+.",  "e5",   "1e",  "1e+",
                         "1.2.3",  "1,5",     "12a", "1 2",   "- 1", "inf",  "nan", "0x10",
                         "1e4933", "-1e5000", "$1F", "1e2.5", "--1", "1e--2"};
    for (const char* S : Bad)
        EXPECT_THROW(TextToFloat(S), EConvertError) << S;
    // The message quotes the text as given, quotes included even when the text is empty.
    EXPECT_EQ(ConvertMessage("12a"), "'12a' is not a valid floating point value");
    EXPECT_EQ(ConvertMessage(""), "'' is not a valid floating point value");
}

TEST_F(ConvertParse, TextToFloatUsesDecimalSeparatorOnly) {
    // Once DecimalSeparator is a comma the dot stops being a decimal point, so the strict
    // converter accepts exactly one decimal character and knows no thousands separator.
    DecimalSeparator = ',';
    EXPECT_EQ(TextToFloat("1,5"), 1.5L);
    EXPECT_EQ(TextToFloat("-,25E1"), -2.5L);
    EXPECT_THROW(TextToFloat("1.5"), EConvertError);
}

// The program runs with setlocale(LC_ALL, ""); a comma-decimal C locale must not change
// anything. Skipped where no such locale is installed.
TEST_F(ConvertParse, TextToFloatIgnoresTheProcessLocale) {
    // The locale name is copied into a std::string because the pointer setlocale returns may be
    // overwritten by the next setlocale call.
    const std::string Old = std::setlocale(LC_ALL, nullptr);
    // A failed setlocale leaves the locale unchanged, so skipping here needs no restore.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr &&
        std::setlocale(LC_ALL, "fr_FR.UTF-8") == nullptr) {
        GTEST_SKIP() << "no comma-decimal locale installed";
    }
    Extended Dot = 0;
    bool CommaRejected = false;
    // The results are only stored here and checked after the locale is put back, so the
    // expectations run under the program's own locale.
    Dot = TextToFloat("1.25");
    try {
        TextToFloat("1,25");
    } catch (const EConvertError&) {
        CommaRejected = true;
    }
    std::setlocale(LC_ALL, Old.c_str());
    EXPECT_EQ(Dot, 1.25L);
    EXPECT_TRUE(CommaRejected);
}

// ErrorPos is the 1-based position of the first character not consumed, or 0 when the whole text
// converts.
struct Int64Row {
    const char* Text;
    std::int64_t Value;
    int ErrorPos;
};

// Hex is marked by $, x, X, 0x or 0X after an optional sign and reads as a 64-bit pattern, so
// $FFFFFFFFFFFFFFFF is -1. A decimal scan stops at the digit that would overflow: in
// 9223372036854775808 the value after 18 digits is 922337203685477580, a nineteenth digit 8 would
// pass Int64Max, so the result stays there with ErrorPos 19. Trailing blanks are not skipped, as
// "12 " gives 3.
TEST_F(ConvertParse, TextToInt64GivesTheLongestValidBeginning) {
    const Int64Row Rows[] = {
        {"123", 123, 0},
        {"  42", 42, 0},
        {"+7", 7, 0},
        {"-0", 0, 0},
        {"12abc", 12, 3},
        {"abc", 0, 1},
        {"", 0, 1},
        {"-", 0, 2},
        {"12 ", 12, 3},
        {"$1F", 31, 0},
        {"x1f", 31, 0},
        {"X10", 16, 0},
        {"0x1F", 31, 0},
        {"0X1g", 1, 4},
        {"-$10", -16, 0},
        {"$", 0, 2},
        {"0x", 0, 3},
        {"9223372036854775807", Int64Max, 0},
        {"-9223372036854775808", Int64Min, 0},
        // The digit that would overflow stops the scan.
        {"9223372036854775808", 922337203685477580, 19},
        {"-9223372036854775809", -922337203685477580, 20},
        {"$7FFFFFFFFFFFFFFF", Int64Max, 0},
        {"$FFFFFFFFFFFFFFFF", -1, 0}, // hex is a 64-bit pattern
        {"$10000000000000000", std::int64_t{1} << 60, 18},
    };
    for (const auto& R : Rows) {
        // Presetting -1 makes any row fail if the call leaves ErrorPos untouched.
        int ErrorPos = -1;
        EXPECT_EQ(TextToInt64(R.Text, ErrorPos), R.Value) << R.Text;
        EXPECT_EQ(ErrorPos, R.ErrorPos) << R.Text;
    }
}

// Blanks, negative marks, thousand separators anywhere, the first percent sign and a dangling
// point or exponent are dropped before converting; anything still unreadable or out of range gives
// 0. For "1e-" the trailing minus becomes the sign, the leftover "1e" loses its "e", and 1 is
// negated to -1. "12%%" keeps one percent sign after the first is dropped, so it gives 0.
TEST_F(ConvertParse, ParseFloatTextIsTolerant) {
    const FloatRow Rows[] = {
        {"(1,234.5)", -1234.5L},
        {"12%", 12.0L},
        {"%12", 12.0L},
        {"1.5e", 1.5L},
        {"  -3-  ", -3.0L},
        {"1e-", -1.0L}, // the trailing minus is a negative mark, then the "e" goes
        {"--5", -5.0L},
        {"(5)", -5.0L},
        {"5-", -5.0L},
        {"(-5)", -5.0L},
        {"1,234,567.25", 1234567.25L},
        {"1,2,3,4", 1234.0L},
        {"1.5E+3", 1500.0L},
        {"7+", 7.0L},
        {"7.e+", 7.0L},
        {"7 . ", 7.0L},
        {"+7", 7.0L},
        {"", 0.0L},
        {"   ", 0.0L},
        {"%", 0.0L},
        {"-", 0.0L},
        {"abc", 0.0L},
        {"12a", 0.0L},
        {"1e5000", 0.0L}, // beyond the Extended range
        {"12%%", 0.0L},   // only the first percent sign is dropped
    };
    for (const auto& R : Rows)
        EXPECT_EQ(ParseFloatText(R.Text), R.Value) << R.Text;
}

TEST_F(ConvertParse, MarksAloneGiveNegativeZeroOrNegatedDefault) {
    // "(.)" leaves only a point, which reads as zero, so the marks turn it into negative zero;
    // std::signbit is needed because EXPECT_EQ treats 0 and -0 as equal.
    const Extended Z = ParseFloatText("(.)");
    EXPECT_EQ(Z, 0.0L);
    EXPECT_TRUE(std::signbit(Z));
    // With a default, the same marks negate the default, giving -7.
    EXPECT_EQ(ParseFloatTextDef("(.)", 7), -7.0L);
    EXPECT_EQ(ParseFloatTextDef("(e)", 7), -7.0L);
    // A lone minus is emptied by the mark extraction itself, which returns the default as is.
    EXPECT_EQ(ParseFloatTextDef("-", 7), 7.0L);
}

// The default replaces empty, blank, bracket-only, unreadable and out-of-range texts, while
// readable texts keep their marks, as "(12)" gives -12.
TEST_F(ConvertParse, ParseFloatTextDefFallsBackToTheDefault) {
    const FloatRow Rows[] = {
        {"", 7.0L},    {"  ", 7.0L},     {"()", 7.0L},
        {"abc", 7.0L}, {"(12a)", 7.0L}, // an error returns the default without its sign
        {"12", 12.0L}, {"(12)", -12.0L}, {"1e99999", 7.0L},
    };
    for (const auto& R : Rows)
        EXPECT_EQ(ParseFloatTextDef(R.Text, 7), R.Value) << R.Text;
}

// Typed and pasted numbers beyond the range must not calculate on as 0.
TEST_F(ConvertParse, ParseFloatTextUnboundedReadsNumbersBeyondTheRangeAsInfinities) {
    // The same cleaning as ParseFloatText, except that values past the Extended range give
    // infinity with the text's sign, whether the range is passed by an exponent or by 5000 digits;
    // unreadable text still gives 0.
    const Extended Inf = std::numeric_limits<Extended>::infinity();
    const std::string Nines(5000, '9');
    const FloatRow Rows[] = {
        {"1E5000", Inf},
        {"-1e5000", -Inf},
        {"(1E5000)", -Inf},
        {Nines.c_str(), Inf},
        {"1E99999999999999999999", Inf},
        {"1E-5000", 0.0L}, // underflow stays silent
        {"12.5", 12.5L},
        {"abc", 0.0L},
    };
    for (const auto& R : Rows)
        EXPECT_EQ(ParseFloatTextUnbounded(R.Text), R.Value) << std::string(R.Text).substr(0, 30);
    // The bounded parser turns the same overflow into 0, which is what the unbounded one exists to
    // avoid.
    EXPECT_EQ(ParseFloatText("1E5000"), 0);
}

TEST_F(ConvertParse, RaiseParseErrorsLetsTheCleanedTextEscape) {
    RaiseParseErrors = true;
    try {
        // " (1,2a%) " loses its blanks, brackets, thousand separator and percent sign, so the
        // error quotes "12a", the text that actually failed, and not the input.
        ParseFloatTextDef(" (1,2a%) ", 7);
        ADD_FAILURE() << "no error";
    } catch (const EConvertError& E) {
        EXPECT_STREQ(E.what(), "'12a' is not a valid floating point value");
    }
    EXPECT_THROW(ParseFloatText("12a"), EConvertError);
    EXPECT_THROW(ParseFloatText("1e5000"), EConvertError);
    // Texts with nothing to convert are not errors.
    EXPECT_EQ(ParseFloatText(""), 0.0L);
    EXPECT_EQ(ParseFloatText("1.5e"), 1.5L);
    EXPECT_EQ(ParseFloatTextDef("", 7), 7.0L);
    // The flag concerns floats only.
    EXPECT_EQ(ParseIntText("12a"), 12);
}

// 1.75E308 is still below the double maximum of about 1.797E308 yet gives the default for both
// signs, so the limit checked is 1.7E308 itself and not the double range.
TEST_F(ConvertParse, ParseDoubleTextDefBoundIs17E308) {
    EXPECT_EQ(ParseDoubleTextDef("1.75E308", 5), 5.0);
    EXPECT_EQ(ParseDoubleTextDef("-1.75E308", 5), 5.0);
    EXPECT_EQ(ParseDoubleTextDef("1.7E308", 5), 1.7E308);
    EXPECT_EQ(ParseDoubleTextDef("1E4000", 5), 5.0);
    EXPECT_EQ(ParseDoubleTextDef("(1.5)", 5), -1.5);
    EXPECT_EQ(ParseDoubleTextDef("x", 5), 5.0);
    EXPECT_EQ(ParseDoubleTextDef("", 5), 5.0);
}

struct IntRow {
    const char* Text;
    std::int32_t Value;
};

// The text is cleaned like a float text and scanned as a 64-bit integer, then clamped into 32
// bits. With twenty nines the scan stops after eighteen, since a nineteenth would pass Int64Max,
// and 999999999999999999 then clamps to Int32Max. The point in "12.9" stops the scan, so the
// fraction is cut, not rounded.
TEST_F(ConvertParse, ParseIntTextClampsAndIgnoresTrailingJunk) {
    const IntRow Rows[] = {
        {"99999999999", Int32Max},
        {"-99999999999", Int32Min},
        {"99999999999999999999", Int32Max}, // the overflowing digit stops the scan first
        {"12abc", 12},
        {"$1F", 31},
        {"1,234", 1234},
        {" 42 ", 42},
        {"abc", 0},
        {"", 0},
        {"-2147483648", Int32Min},
        {"12.9", 12},
    };
    for (const auto& R : Rows)
        EXPECT_EQ(ParseIntText(R.Text), R.Value) << R.Text;
}

// Unlike ParseIntText, any leftover character, a fraction even of ".0", a value outside 32 bits,
// an empty text or a lone minus gives the default; thousand separators and hex prefixes are still
// accepted.
TEST_F(ConvertParse, ParseIntTextDefWantsAWhole32BitInteger) {
    const IntRow Rows[] = {
        {"12abc", 7},
        {"12", 12},
        {" -12 ", -12},
        {"2147483648", 7},
        {"-2147483648", Int32Min},
        {"2147483647", Int32Max},
        {"", 7},
        {"-", 7},
        {"1,234", 1234},
        {"0x7fffffff", Int32Max},
        {"12.0", 7},
    };
    for (const auto& R : Rows)
        EXPECT_EQ(ParseIntTextDef(R.Text, 7), R.Value) << R.Text;
}

TEST_F(ConvertParse, ParseInt64Text) {
    EXPECT_EQ(ParseInt64Text("12abc"), 12);
    EXPECT_EQ(ParseInt64Text("abc"), 0);
    EXPECT_EQ(ParseInt64Text("-9,223,372,036,854,775,808"), Int64Min);
    EXPECT_EQ(ParseInt64Text(" 9223372036854775807 "), Int64Max);
    // Twenty nines give eighteen: the scan result is kept as it is, with no clamping to Int64Max.
    EXPECT_EQ(ParseInt64Text("99999999999999999999"), 999999999999999999);
}

// With the comma as decimal and the dot as thousands separator, "1.5" reads as 15 because the dot
// is removed as a separator, and ParseIntTextDef rejects "1,5" because the comma now starts a
// fraction.
TEST_F(ConvertParse, CommaDecimalSeparators) {
    DecimalSeparator = ',';
    ThousandSeparator = '.';
    EXPECT_EQ(ParseFloatText("1.234,5"), 1234.5L);
    EXPECT_EQ(ParseFloatText("(1.234,5)"), -1234.5L);
    EXPECT_EQ(ParseFloatText("1,5e3"), 1500.0L);
    EXPECT_EQ(ParseFloatText("2,"), 2.0L);
    EXPECT_EQ(ParseFloatText("1.5"), 15.0L); // the dot is a thousands separator here
    EXPECT_EQ(ParseIntText("1.234"), 1234);
    EXPECT_EQ(ParseIntTextDef("1,5", 7), 7);
    // A blank works as thousands separator too, removed between the digit groups.
    ThousandSeparator = ' ';
    EXPECT_EQ(ParseFloatText("-1 234 567,25"), -1234567.25L);
}

TEST_F(ConvertParse, FormattedTextsReadBack) {
    // Texts are compared rather than values because four decimals drop digits; parsing a grouped
    // text and formatting it again must give the same text, so the formatter's output stays
    // readable by ParseFloatText.
    for (const Extended X : {1234567.891L, -0.5L, 1E-7L, 98765.4321L})
        EXPECT_EQ(FloatToGroupedText(4, false, ParseFloatText(FloatToGroupedText(4, false, X))),
                  FloatToGroupedText(4, false, X));
    EXPECT_EQ(ParseFloatText(FloatToFixedText(2, 1E20L)), 1E20L);
    // Three decimals round -0.000123456 to -1.235E-4 and the parser reads that text back as the
    // same Extended literal.
    EXPECT_EQ(ParseFloatText(FloatToExponentText(3, -0.000123456L)), -1.235E-4L);
}

} // namespace
} // namespace lumo

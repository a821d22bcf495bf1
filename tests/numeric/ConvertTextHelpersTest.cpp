// Text helpers, digit grouping, bit texts and the regional separator choice.
#include "LumoConvert.h"
#include "LumoNumberText.h"

#include "ScopedSeparators.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>

namespace lumo {
namespace {

// Pins the separators for each test and puts back whatever was there before.
class ConvertTextHelpers : public ::testing::Test {
    // As a fixture member it is built before and destroyed after each test body, so tests below
    // may assign DecimalSeparator and ThousandSeparator directly.
    testsupport::ScopedSeparators Separators;
};

// Positions count from 1 and 0 means not found; a start below 1 searches from the first character,
// and a start past the end finds nothing. From start 3 in "abcb" the search begins at 'c' and
// finds the 'b' at 4.
TEST_F(ConvertTextHelpers, CharPosFromCountsFromOneAndClampsStart) {
    EXPECT_EQ(CharPosFrom('b', "abcb", 1), 2);
    EXPECT_EQ(CharPosFrom('b', "abcb", 3), 4);
    EXPECT_EQ(CharPosFrom('b', "abcb", -5), 2);
    EXPECT_EQ(CharPosFrom('b', "abcb", 0), 2);
    EXPECT_EQ(CharPosFrom('b', "abcb", 5), 0); // start past the end
    EXPECT_EQ(CharPosFrom('z', "abcb", 1), 0);
    EXPECT_EQ(CharPosFrom('a', "", 1), 0);
}

// Counts out of range never fail: negative or zero counts give empty parts, counts past the length
// give the whole text, TextAfterPos drops the first N characters, and padding never shortens a
// text already at or beyond the width.
TEST_F(ConvertTextHelpers, PartsAndPadding) {
    EXPECT_EQ(RepeatChar('x', 3), "xxx");
    EXPECT_EQ(RepeatChar('x', 0), "");
    EXPECT_EQ(RepeatChar('x', -2), "");
    EXPECT_EQ(LeftPart("hello", 2), "he");
    EXPECT_EQ(LeftPart("hello", 9), "hello");
    EXPECT_EQ(LeftPart("hello", 0), "");
    EXPECT_EQ(RightPart("hello", 3), "llo");
    EXPECT_EQ(RightPart("hello", 5), "hello");
    EXPECT_EQ(RightPart("hello", 50), "hello");
    EXPECT_EQ(RightPart("hello", 0), "");
    EXPECT_EQ(TextAfterPos("hello", 2), "llo");
    EXPECT_EQ(TextAfterPos("hello", 0), "hello");
    EXPECT_EQ(TextAfterPos("hello", 5), "");
    EXPECT_EQ(TextAfterPos("hello", 8), "");
    EXPECT_EQ(PadOnLeft("7", '0', 3), "007");
    EXPECT_EQ(PadOnRight("7", '.', 3), "7..");
    EXPECT_EQ(PadOnLeft("1234", '0', 3), "1234");
    EXPECT_EQ(PadOnRight("123", ' ', 3), "123");
    EXPECT_EQ(PadOnLeft("", '*', 2), "**");
}

// Only a trailing run is trimmed, so zeros inside "100.5" stay; RemoveThousandSeparators uses the
// current ThousandSeparator, a comma here; DropFirstPercent removes one percent sign, wherever the
// first one is.
TEST_F(ConvertTextHelpers, CharacterRemoval) {
    EXPECT_EQ(TrimTrailingChar("1.2300", '0'), "1.23");
    EXPECT_EQ(TrimTrailingChar("000", '0'), "");
    EXPECT_EQ(TrimTrailingChar("100.5", '0'), "100.5");
    EXPECT_EQ(TrimTrailingChar("", '0'), "");
    EXPECT_EQ(RemoveEveryChar("a-b-c-", '-'), "abc");
    EXPECT_EQ(RemoveThousandSeparators("1,234,567.5"), "1234567.5");
    EXPECT_EQ(DropFirstPercent("%12%"), "12%");
    EXPECT_EQ(DropFirstPercent("12"), "12");
    EXPECT_EQ(ReverseText("abc"), "cba");
    EXPECT_EQ(ReverseText(""), "");
}

TEST_F(ConvertTextHelpers, RemoveThousandSeparatorsFollowsTheCurrentSeparator) {
    ThousandSeparator = '.';
    EXPECT_EQ(RemoveThousandSeparators("1.234,5"), "1234,5");
    ThousandSeparator = ' ';
    EXPECT_EQ(RemoveThousandSeparators("1 234 567"), "1234567");
}

// Every byte from 0 to 32 is trimmed from both ends, but blanks between other characters stay, as
// "1 2" shows.
TEST_F(ConvertTextHelpers, TrimBlanksRemovesAllControlCodesUpToSpace) {
    EXPECT_EQ(TrimBlanks("\t\r\n \x01 1 2\x1f "), "1 2");
    // The explicit length of 4 keeps the NUL bytes in the string, showing NUL counts as a blank at
    // both ends.
    EXPECT_EQ(TrimBlanks(std::string("\0 5\0", 4)), "5");
    EXPECT_EQ(TrimBlanks("   "), "");
    EXPECT_EQ(TrimBlanks("\xA0x\xA0"), "\xA0x\xA0"); // above 32: kept
}

// Only A to Z and a to z change; '@', '[', '`' and '{' are the neighbours of those ranges and must
// stay as they are.
TEST_F(ConvertTextHelpers, CaseHelpersTouchOnlyAsciiLetters) {
    EXPECT_EQ(LowerCaseLetter('A'), 'a');
    EXPECT_EQ(LowerCaseLetter('Z'), 'z');
    EXPECT_EQ(LowerCaseLetter('a'), 'a');
    EXPECT_EQ(LowerCaseLetter('@'), '@');
    EXPECT_EQ(LowerCaseLetter('['), '[');
    EXPECT_EQ(UpperCaseByTable("abz AZ 09 {`}"), "ABZ AZ 09 {`}");
    EXPECT_EQ(UpperCaseByTable("\xE9\xFF"), "\xE9\xFF"); // accented Latin-1 letters unchanged
    EXPECT_EQ(UpperCaseByTable(""), "");
}

struct NegativeMarksRow {
    const char* Text;
    const char* Clean;
    bool Negative;
};

// Leading or trailing minus signs and brackets, in any number, only set Negative, so two marks
// never cancel; blanks around and inside the marks go, a minus between digits stays, and a plus
// sign is left in the text.
TEST_F(ConvertTextHelpers, ExtractNegativeMarksNeverCancels) {
    const NegativeMarksRow Rows[] = {
        {"5", "5", false},   {" 5 ", "5", false},
        {"-5", "5", true},   {"--5", "5", true},
        {"(5)", "5", true},  {"5-", "5", true},
        {"(-5)", "5", true}, {" ( 1,234.5 ) ", "1,234.5", true},
        {"-5-", "5", true},  {"1-2", "1-2", false},
        {"(", "", true},     {"", "", false},
        {"- 5", "5", true},  {"+5", "+5", false},
    };
    for (const auto& R : Rows) {
        // Starting from the opposite of the expected flag proves the function writes Negative both
        // ways rather than leaving it unchanged.
        bool Negative = !R.Negative;
        EXPECT_EQ(ExtractNegativeMarks(R.Text, Negative), R.Clean) << R.Text;
        EXPECT_EQ(Negative, R.Negative) << R.Text;
    }
}

// IntToBitText always gives 32 characters, least significant bit first when its flag is true.
// BitTextToInt reads the most significant bit first and treats every character but '0' as a one,
// so "1x0" is binary 110, 6.
TEST_F(ConvertTextHelpers, BitTexts) {
    EXPECT_EQ(IntToBitText(5, true), "101" + std::string(29, '0'));
    EXPECT_EQ(IntToBitText(5, false), std::string(29, '0') + "101");
    EXPECT_EQ(IntToBitText(0x80000000U, true), std::string(31, '0') + "1");
    EXPECT_EQ(IntToBitText(0xFFFFFFFFU, false), std::string(32, '1'));
    EXPECT_EQ(BitTextToInt(""), 0U);
    EXPECT_EQ(BitTextToInt("101"), 5U);
    EXPECT_EQ(BitTextToInt("1x0"), 6U); // anything but "0" counts as a one
    EXPECT_EQ(BitTextToInt(IntToBitText(0xDEADBEEFU, false)), 0xDEADBEEFU);
    // Only the last 32 characters leave a trace; the text stops at 255 characters.
    EXPECT_EQ(BitTextToInt("1" + std::string(32, '0')), 0U);
    // These 256 characters put the only one past the 255-character stop, so the result is 0.
    EXPECT_EQ(BitTextToInt(std::string(255, '0') + "1"), 0U);
}

struct GroupRow {
    const char* Digits;
    bool Lakh;
    const char* Grouped;
};

// Western grouping puts a separator every three digits from the right; lakh grouping takes the
// last three and then pairs, so 1234567 becomes 567, 34, 12, giving 12,34,567. The string is
// changed in place.
TEST_F(ConvertTextHelpers, GroupIntegerDigitsWesternAndLakh) {
    const GroupRow Rows[] = {
        {"", false, ""},
        {"1", false, "1"},
        {"123", false, "123"},
        {"1234", false, "1,234"},
        {"123456", false, "123,456"},
        {"1234567", false, "1,234,567"},
        {"9223372036854775808", false, "9,223,372,036,854,775,808"},
        {"", true, ""},
        {"123", true, "123"},
        {"1000", true, "1,000"},
        {"100000", true, "1,00,000"},
        {"1234567", true, "12,34,567"},
        {"123456789", true, "12,34,56,789"},
        {"9223372036854775807", true, "92,23,37,20,36,85,47,75,807"},
    };
    for (const auto& R : Rows) {
        std::string S = R.Digits;
        GroupIntegerDigits(S, R.Lakh);
        EXPECT_EQ(S, R.Grouped) << R.Digits << (R.Lakh ? " lakh" : "");
    }
}

// Existing separators are removed first, so "1,2,3,4" becomes "1,234"; only digits before the
// decimal separator or an exponent letter are grouped, and a text of separators alone gives an
// empty text.
TEST_F(ConvertTextHelpers, GroupFloatDigitsRegroupsOnlyTheIntegerDigits) {
    const GroupRow Rows[] = {
        {"1234567", false, "1,234,567"},
        {"1,2,3,4", false, "1,234"},
        {"-1234567.891", false, "-1,234,567.891"},
        {"-1234567.891", true, "-12,34,567.891"},
        {"0.123456", false, "0.123456"},
        {"1234.5678", false, "1,234.5678"},
        {"1 2345", false, "1 2,345"}, // a blank starts the count afresh
        // An exponent is no integer part: "9E4,000" would read as another number.
        {"9E4000", false, "9E4000"},
        {"1E0020", true, "1E0020"},
        {"12345E-1234", false, "12,345E-1234"},
        {"-1.5E0025", false, "-1.5E0025"},
        {",,,", false, ""},
        {"", false, ""},
    };
    for (const auto& R : Rows)
        EXPECT_EQ(GroupFloatDigits(R.Digits, R.Lakh), R.Grouped) << R.Digits;
}

TEST_F(ConvertTextHelpers, GroupFloatDigitsWithCommaDecimal) {
    DecimalSeparator = ',';
    ThousandSeparator = '.';
    EXPECT_EQ(GroupFloatDigits("1234567,891", false), "1.234.567,891");
    // The old dots are removed to leave 1234,5678; four integer digits get one separator in both
    // styles, because lakh only differs from five digits on.
    EXPECT_EQ(GroupFloatDigits("1.2.3.4,5678", true), "1.234,5678");
    std::string S = "1234567";
    GroupIntegerDigits(S, true);
    EXPECT_EQ(S, "12.34.567");
}

// The decimal and thousands texts a locale reports, and the one-byte separators they must produce.
struct SeparatorRow {
    const char* Radix;
    const char* Thousands;
    char Decimal;
    char Thousand;
};

// A one-byte text is used as it is. A multi-byte decimal falls back to '.'. An empty, multi-byte
// or clashing thousands text is replaced so it differs from the decimal: ',' beside '.', and
// beside ',' a '.' or, for the multi-byte text in these rows, a blank. Null texts give '.' and
// ','.
TEST_F(ConvertTextHelpers, SeparatorsFromLocaleFallsBackForMultiByteAndEmptyTexts) {
    const SeparatorRow Rows[] = {
        {".", "", '.', ','},             // C locale: no thousands separator
        {".", ",", '.', ','},            // en_US
        {",", ".", ',', '.'},            // de_DE
        {",", "", ',', '.'},             // a comma decimal without grouping
        {",", "\xE2\x80\xAF", ',', ' '}, // fr_FR.UTF-8: narrow no-break space
        {".", "\xE2\x80\xAF", '.', ','},
        {",", "\xA0", ',', '\xA0'},         // a Latin-1 no-break space is one byte
        {".", "'", '.', '\''},              // de_CH
        {"\xD9\xAB", "\xD9\xAC", '.', ','}, // Arabic decimal and thousands signs
        {",", ",", ',', '.'},               // a clash would make texts unreadable
        {nullptr, nullptr, '.', ','},
    };
    for (const auto& R : Rows) {
        // The '?' presets make a row fail if either output is left unset.
        char Decimal = '?';
        char Thousand = '?';
        SeparatorsFromLocale(R.Radix, R.Thousands, Decimal, Thousand);
        EXPECT_EQ(Decimal, R.Decimal) << (R.Radix ? R.Radix : "null");
        EXPECT_EQ(Thousand, R.Thousand) << (R.Thousands ? R.Thousands : "null");
    }
}

// Reads the locale named by LC_ALL, as the program does at start-up. Locales that are not
// installed are left out (a LOCPATH with generated locales brings them in).
TEST_F(ConvertTextHelpers, InitRegionalSeparatorsReadsTheEnvironmentLocale) {
    struct Row {
        const char* Locale;
        char Decimal;
        char Thousand;
    };
    const Row Rows[] = {
        {"C", '.', ','},
        {"de_DE.UTF-8", ',', '.'},
        {"fr_FR.UTF-8", ',', ' '}, // its separator is a multi-byte narrow no-break space
        {"en_US.UTF-8", '.', ','},
    };
    // The value is copied because setenv may overwrite the storage getenv pointed to.
    const char* Old = std::getenv("LC_ALL");
    const std::optional<std::string> Saved = Old ? std::optional<std::string>(Old) : std::nullopt;
    for (const auto& R : Rows) {
        // The probe only checks that the locale is installed and is freed at once; missing locales
        // skip their row.
        const locale_t Probe = newlocale(LC_NUMERIC_MASK, R.Locale, static_cast<locale_t>(nullptr));
        if (Probe == static_cast<locale_t>(nullptr)) continue;
        freelocale(Probe);
        setenv("LC_ALL", R.Locale, 1);
        DecimalSeparator = '?';
        ThousandSeparator = '?';
        InitRegionalSeparators();
        EXPECT_EQ(DecimalSeparator, R.Decimal) << R.Locale;
        EXPECT_EQ(ThousandSeparator, R.Thousand) << R.Locale;
    }
    if (Saved)
        setenv("LC_ALL", Saved->c_str(), 1);
    else
        unsetenv("LC_ALL");
}

} // namespace
} // namespace lumo

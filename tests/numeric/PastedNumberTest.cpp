// Pasted text to a number: the decimal mark taken from the text where it tells, from the
// regional separators where it does not, and never a number read a thousand times too large.
#include "LumoPastedNumber.h"

#include "CaseNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace lumo {
namespace {

// What a text gives under English separators ('.' decimal, ',' grouping) and under German ones
// (',' decimal, '.' grouping); nullptr for no number.
struct PasteCase {
    const char* Text;
    const char* English;
    const char* German;
};

std::string CaseName(const PasteCase& C) {
    return testsupport::NameFromText(C.Text);
}
void PrintTo(const PasteCase& C, std::ostream* Out) {
    *Out << CaseName(C);
}

std::optional<std::string> Expected(const char* Text) {
    return Text ? std::optional<std::string>(Text) : std::nullopt;
}

class PastedNumber : public ::testing::TestWithParam<PasteCase> {};

TEST_P(PastedNumber, ReadsTheSameNumberUnderEitherConvention) {
    EXPECT_EQ(PastedNumberText(GetParam().Text, '.', ','), Expected(GetParam().English));
    EXPECT_EQ(PastedNumberText(GetParam().Text, ',', '.'), Expected(GetParam().German));
}

// The text decides wherever it can; the answers differ only in the decimal mark written.
const PasteCase TextDecides[] = {
    {"1 234,50 €", "1234.50", "1234,50"},
    {"1.234,50 €", "1234.50", "1234,50"},
    {"1,234.50", "1234.50", "1234,50"},
    {"12,50", "12.50", "12,50"},
    {"12,5", "12.5", "12,5"},
    {"1,5", "1.5", "1,5"},
    {"0,1234", "0.1234", "0,1234"},
    {"1.5", "1.5", "1,5"},
    {"€ 1.234.567,89", "1234567.89", "1234567,89"},
    {"1.234.567,89", "1234567.89", "1234567,89"},
    {"1,234,567", "1234567", "1234567"},
    {"1.234.567", "1234567", "1234567"},
    {"12,34,567.00", "1234567.00", "1234567,00"}, // lakh grouping
    {"CHF 1'234.50", "1234.50", "1234,50"},
    {"1'234.50", "1234.50", "1234,50"},
    {"1’234’567", "1234567", "1234567"},
    {"1\u2009234,5", "1234.5", "1234,5"}, // thin space
    {"1\u00A0234\u202F567.5 ₹", "1234567.5", "1234567,5"},
    // Three decimals in a number grouped with blanks or apostrophes already.
    {"1 234,567", "1234.567", "1234,567"},
    {"1'234.567", "1234.567", "1234,567"},
    // No digit before the mark: no group starts there.
    {",123", "0.123", "0,123"},
    {".5", "0.5", "0,5"},
    // Marks that cannot stand where they do: a date, a version, a mark twice after the groups.
    {"13.12.2026", nullptr, nullptr},
    {"1,2,3", nullptr, nullptr},
    {"1.234,567.8", nullptr, nullptr},
    {"1,5.000", nullptr, nullptr},
    {"1.234,5,6", nullptr, nullptr},
};
INSTANTIATE_TEST_SUITE_P(TextDecides, PastedNumber, ::testing::ValuesIn(TextDecides),
                         testsupport::CaseNamer());

// One mark before exactly three digits: a group where the region groups with it, else decimals.
const PasteCase RegionDecides[] = {
    {"1,234", "1234", "1,234"},
    {"1.234", "1.234", "1234"},
    {"-1,234 EUR", "-1234", "-1,234"},
    {"1,234E2", "1234E2", "1,234E2"},
};
INSTANTIATE_TEST_SUITE_P(RegionDecides, PastedNumber, ::testing::ValuesIn(RegionDecides),
                         testsupport::CaseNamer());

// What the reader has always forgiven, and what it has always refused.
const PasteCase Forgiven[] = {
    {"(5)", "-5", "-5"},
    {" 12% ", "12", "12"},
    {"1.5e", "1.5", "1,5"},
    {"2.5E-3", "2.5E-3", "2,5E-3"},
    {"+7", "7", "7"},
    {"5-", "-5", "-5"},
    {"-$5", "-5", "-5"},
    {"−7.25", "-7.25", "-7,25"}, // the minus sign of typeset text
    {"(12.50 EUR)", "-12.50", "-12,50"},
    {"usd12.5", "12.5", "12,5"},
    {"¥ 100", "100", "100"},
    {"12.50€", "12.50", "12,50"},
    {"\t12\r\n", "12", "12"},
    {"1E5000", "1E5000", "1E5000"},   // beyond the range: the engine reports it
    {"12,50 \xA3", "12.50", "12,50"}, // a Latin-1 pound sign
    {"42 apples", nullptr, nullptr},
    {"abc", nullptr, nullptr},
    {"12 abc", nullptr, nullptr},
    {"EURO 5", nullptr, nullptr},
    {"5 EUR EUR", nullptr, nullptr},
    {"$", nullptr, nullptr},
    {"(.)", nullptr, nullptr},
    {"12\n34", nullptr, nullptr},
    {"5E", "5", "5"},
    {"E5", nullptr, nullptr},
    {"", nullptr, nullptr},
};
INSTANTIATE_TEST_SUITE_P(Forgiven, PastedNumber, ::testing::ValuesIn(Forgiven),
                         testsupport::CaseNamer());

// A region that groups with blanks leaves both marks to the decimals.
TEST(PastedNumberRegion, GroupingWithBlanksReadsEitherMarkAsDecimals) {
    EXPECT_EQ(PastedNumberText("1,234", ',', ' '), "1,234");
    EXPECT_EQ(PastedNumberText("1.234", ',', ' '), "1,234");
    EXPECT_EQ(PastedNumberText("1 234", ',', ' '), "1234");
}

} // namespace
} // namespace lumo

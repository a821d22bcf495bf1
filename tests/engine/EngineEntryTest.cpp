// Number entry: how typed keys build the entry and what the display shows meanwhile.
#include "EngineFixture.h"

namespace {

struct EntryCase {
    const char* Keys;
    const char* Display;
    const char* Entry;
};

// Names the keys in failure messages.
std::ostream& operator<<(std::ostream& Out, const EntryCase& C) {
    return Out << '"' << C.Keys << '"';
}

std::string CaseName(const EntryCase& C) {
    return testsupport::NameFromText(C.Keys);
}

class EntryKeys : public EngineTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryKeys, BuildEntryAndDisplay) {
    const EntryCase& C = GetParam();
    EXPECT_EQ(Keys(C.Keys), C.Display);
    EXPECT_EQ(Engine->Entry(), C.Entry);
}

INSTANTIATE_TEST_SUITE_P(
    Typing, EntryKeys,
    ::testing::Values(
        EntryCase{"1 2 3 4 5", "12,345", "12345"}, // grouped as typed
        EntryCase{"0 0 7", "7", "7"},              // a lone zero is replaced
        EntryCase{"0 0 0", "0", "0"}, EntryCase{". 5", "0.5", "0.5"},
        EntryCase{". 5 .", "0.5", "0.5"},                   // a second point is ignored
        EntryCase{"-", "-", "-"}, EntryCase{"- -", "", ""}, // two minus signs cancel
        EntryCase{"+ -", "", ""}, EntryCase{"- +", "-", "-"}, EntryCase{"- 0 5", "-05", "-05"},
        EntryCase{"- 0", "-0", "-0"}, EntryCase{"1 E 3 +/-", "1E-3", "1E-3"},
        EntryCase{"1 E 3 +/- +/-", "1E3", "1E3"}, EntryCase{"1.5 E +/-", "1.5E-", "1.5E-"},
        EntryCase{"1.5 E -", "1.5E-", "1.5E-"}, // after E a sign is the exponent's
        EntryCase{"1 E E", "1E", "1E"}, EntryCase{"0 +/-", "-", "-"},
        EntryCase{"0 +/- +/-", "-", "-"}, EntryCase{"1 2 +/-", "-12", "-12"},
        EntryCase{"- 1 2 +/-", "12", "12"}, EntryCase{"1 2 bs", "1", "1"},
        EntryCase{"1 2 bs bs", "", ""}, EntryCase{"1 2 bs bs bs", "", ""},
        EntryCase{"1 , 2", "12", "1,2"},
        EntryCase{", 5", "5", "5"}, // a separator needs digits before it
        EntryCase{"1 2 C", "0", ""},
        // Digits after another edit of the entry show the whole entry again.
        EntryCase{"1 2 bs 3 4", "134", "134"}, EntryCase{"1 2 +/- 3 4", "-1,234", "-1234"},
        EntryCase{"1 2 + 3 4", "34", "34"}, EntryCase{"- 0 7", "-07", "-07"},
        EntryCase{"1 2 . 3 4", "12.34", "12.34"}),
    testsupport::CaseNamer());

// Each digit goes on the end of the shown text; the display is grouped whole when read, with
// the grouping in force as the digit was typed.
TEST_F(EngineTest, LongEntryIsShownWholeAndGrouped) {
    std::string Grouped = "12";
    Keys("1 2");
    for (int I = 0; I < 1333; ++I) {
        Keys("2 2 2");
        Grouped += ",222";
        if (I % 400 == 0) {
            ASSERT_EQ(Engine->GetDisplayText(), Grouped);
        }
    }
    EXPECT_EQ(Keys(". 5"), Grouped + ".5");
    EXPECT_GT(Engine->GetValue(), 1.2e4000L);
    Engine->SetThousandSeparators(false);
    Grouped.erase(std::remove(Grouped.begin(), Grouped.end(), ','), Grouped.end());
    EXPECT_EQ(Keys("7"), Grouped + ".57");
}

TEST_F(EngineTest, BackspaceWithoutEntryKeepsTheShownValue) {
    EXPECT_EQ(Keys("5 + 3 = bs"), "8.0000");
}

TEST_F(EngineTest, CommaDecimalSeparatorFollowsTheRegionalSetting) {
    lumo::DecimalSeparator = ',';
    lumo::ThousandSeparator = '.';
    EXPECT_EQ(Keys("1 2 3 4 . 5"), "1.234,5");
    EXPECT_EQ(Keys("="), "1.234,5000");
    EXPECT_EQ(Keys("AC 1 2 3 4 , 5 6 7 ="), "1.234.567,0000");
}

TEST_F(EngineTest, DecimalPlacesAndStripZerosShapeTheResult) {
    Engine->SetDecimals(2);
    EXPECT_EQ(Keys("1 / 3 ="), "0.33");
    Engine->SetDecimals(4);
    Engine->SetStripZeros(true);
    EXPECT_EQ(Keys("2.5 ="), "2.5");
    Engine->SetThousandSeparators(false);
    EXPECT_EQ(Keys("1234 ="), "1234");
}

// Cutting a text to the display width would show another number: a text too wide takes the
// exponent form, with every significant digit that fits, up to 18, but never fewer than two.
TEST_F(EngineTest, ValuesTooWideForTheDisplayTakeTheExponentForm) {
    const struct {
        int Width;
        bool Exponent;
        const char* Keys;
        const char* Display;
    } Rows[] = {
        {26, false, "1234567890123456 =", "1,234,567,890,123,456.0000"}, // exactly the width
        {26, false, "12345678901234567 =", "1.2345678901234567E+16"},
        {26, false, "- 12345678901234567 =", "-1.2345678901234567E+16"},
        {9, false, "1234567 =", "1.2346E+6"},
        {7, false, "1234567 =", "1.23E+6"},
        {4, false, "1234567 =", "1.2E+6"},
        {8, true, "12345 =", "1.235E+4"}, // the exponent form itself
    };
    for (const auto& Row : Rows) {
        Engine->SetDisplayWidth(static_cast<std::uint8_t>(Row.Width));
        Engine->SetUseExponent(Row.Exponent);
        EXPECT_EQ(Keys("AC " + std::string(Row.Keys)), Row.Display) << Row.Keys;
    }
}

// Lakh grouping makes an 18-digit integer 30 characters at two decimals; cut to 26 it read ten
// times smaller, on the display, the trail and the memory display alike.
TEST_F(EngineTest, LakhGroupedValueTooWideTakesTheExponentFormEverywhere) {
    Engine->SetLakhGrouping(true);
    Engine->SetDecimals(2);
    const std::string Shown = "-1.23456789012345678E+17";
    EXPECT_EQ(Keys("value:-123456789012345678 = M+"), Shown);
    EXPECT_EQ(Engine->GetMemoryText(), Shown);
    EXPECT_EQ(Trail, (Lines{Shown, "=", Shown, "M+"}));
    EXPECT_EQ(Keys("AC value:-123456789012345 ="), "-12,34,56,78,90,12,345.00"); // fits
}

TEST_F(EngineTest, ExponentFormAndItsLimits) {
    Engine->SetUseExponent(true);
    EXPECT_EQ(Keys("12345 ="), "1.2345E+4");
    Engine->SetAutoExponent(true);
    EXPECT_EQ(Keys("="), "12,345.0000");
    EXPECT_EQ(Keys("AC 1000000 ="), "1.0000E+6"); // the upper limit itself is exponent form
    EXPECT_EQ(Keys("AC 0 ="), "0.0000");
}

// Auto exponent keeps the fixed form strictly between the limits: each limit itself, and the
// results that reach it, take the exponent form.
TEST_F(EngineTest, AutoExponentSwitchesAtEachLimitItself) {
    Engine->SetUseExponent(true);
    Engine->SetAutoExponent(true);
    const struct {
        const char* Keys;
        const char* Display;
    } Rows[] = {
        {"0.0001 =", "1.0000E-4"},  {"1 / 10000 =", "1.0000E-4"},      {"- 0.0001 =", "-1.0000E-4"},
        {"0.00010001 =", "0.0001"}, {"999999.9999 =", "999,999.9999"}, {"1000000 =", "1.0000E+6"},
    };
    for (const auto& Row : Rows)
        EXPECT_EQ(Keys("AC " + std::string(Row.Keys)), Row.Display) << Row.Keys;
}

TEST_F(EngineTest, DigitsAboveNineAreIgnored) {
    Keys("1 2");
    Events.clear();
    for (const int Digit : {10, 11, 255})
        Engine->EnterDigit(static_cast<std::uint8_t>(Digit));
    EXPECT_EQ(Engine->Entry(), "12");
    EXPECT_EQ(Engine->GetDisplayText(), "12");
    EXPECT_TRUE(Events.empty());
    // Nor does one start a new calculation after a result, or release a modifier.
    Keys("+ 3 = inv");
    Events.clear();
    Engine->EnterDigit(10);
    EXPECT_EQ(Engine->GetDisplayText(), "15.0000");
    EXPECT_EQ(Engine->OperandCount(), 1);
    EXPECT_TRUE(Engine->GetInverse());
    EXPECT_TRUE(Events.empty());
}

TEST_F(EngineTest, LakhGroupingOfTheDisplay) {
    Engine->SetLakhGrouping(true);
    EXPECT_EQ(Keys("1234567"), "12,34,567");
    EXPECT_EQ(Keys("="), "12,34,567.0000");
}

TEST_F(EngineTest, DigitAfterResultStartsANewCalculation) {
    Keys("5 + 3 =");
    EXPECT_EQ(Keys("2"), "2");
    EXPECT_EQ(Engine->OperandCount(), 0);
    EXPECT_EQ(Keys("="), "2.0000");
}

TEST_F(EngineTest, PointAfterResultKeepsTheResultBelow) {
    Keys("5 + 3 = . 5");
    EXPECT_EQ(Engine->OperandCount(), 1);
    EXPECT_EQ(Keys("="), "0.5000");
}

TEST_F(EngineTest, EnterValueDropsTheEntryAndListsTheValue) {
    Keys("9 9");
    Engine->EnterValue(1.5L);
    EXPECT_EQ(Engine->GetDisplayText(), "1.5000");
    EXPECT_EQ(Engine->Entry(), "");
    EXPECT_EQ(Trail, Lines{"1.5000"});
    Engine->EnterValueText("(2.25)");
    EXPECT_EQ(Engine->GetDisplayText(), "-2.2500");
    EXPECT_EQ(Trail, Lines{"1.5000"}); // no line for a value given as text
    EXPECT_EQ(Keys("calc"), "-2.2500");
}

TEST_F(EngineTest, ChangeSignOfTheShownValueListsIt) {
    EXPECT_EQ(Keys("5 + 3 = +/-"), "-8.0000");
    EXPECT_EQ(Trail.back(), "+/-");
    EXPECT_EQ(Keys("AC +/-"), "0.0000"); // nothing to negate: minus zero shown as zero
    EXPECT_EQ(Engine->OperandCount(), 1);
}

TEST_F(EngineTest, SetDecimalsReformatsTheEntryValueOnlyWhenChanged) {
    Keys("1 2 . 3 4 5");
    Events.clear();
    Engine->SetDecimals(4);
    EXPECT_TRUE(Events.empty());
    Engine->SetDecimals(2);
    EXPECT_EQ(Engine->GetDisplayText(), "12.35");
    EXPECT_EQ(Engine->Entry(), "12.345");
    EXPECT_EQ(Events, (Lines{"display", "decimals"}));
    Events.clear();
    Engine->SetDecimals(18);
    Engine->SetDecimals(18);
    EXPECT_EQ(Count("decimals"), 1);
}

TEST_F(EngineTest, ClearKeepsStacksAllClearEmptiesThem) {
    Keys("5 + 3");
    EXPECT_EQ(Keys("C"), "0");
    EXPECT_EQ(Keys("4 ="), "9.0000");
    Keys("5 + 3 AC");
    EXPECT_EQ(Engine->OperandCount(), 0);
    EXPECT_EQ(Engine->OperatorCount(), 0);
    EXPECT_EQ(Engine->GetPaperTrailCount(), 0);
}

} // namespace

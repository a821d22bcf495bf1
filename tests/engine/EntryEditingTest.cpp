// The typed operand on its own: how each editing key changes its text.
#include "LumoConvert.h"
#include "LumoErrors.h"
#include "VekEntry.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>

namespace {

using lumo::TVekEntry;

// Space-separated edits: a digit, "." point, "," thousands separator, "E" exponent mark, "+" or
// "-" sign, "+/-" change sign, "bs" backspace. Returns the text the last digit left showing.
std::string Edit(TVekEntry& Entry, const std::string& Keys) {
    std::istringstream In(Keys);
    std::string Key;
    std::string Shown;
    while (In >> Key) {
        if (Key.size() == 1 && Key[0] >= '0' && Key[0] <= '9')
            Shown = Entry.AddDigit(static_cast<std::uint8_t>(Key[0] - '0'));
        else if (Key == ".")
            Entry.AddDecimalPoint();
        else if (Key == ",")
            Entry.AddThousandSeparator();
        else if (Key == "E")
            Entry.AddExponentMark();
        else if (Key == "+" || Key == "-")
            Entry.AddSign(Key[0]);
        else if (Key == "+/-")
            Entry.ChangeSign();
        else if (Key == "bs")
            Entry.DropLast();
        else
            ADD_FAILURE() << "unknown edit " << Key;
    }
    return Shown;
}

class EntryEditing : public ::testing::Test {
protected:
    void SetUp() override {
        lumo::DecimalSeparator = '.';
        lumo::ThousandSeparator = ',';
    }
    void TearDown() override {
        lumo::DecimalSeparator = FSavedDecimal;
        lumo::ThousandSeparator = FSavedThousand;
        lumo::RaiseParseErrors = FSavedRaise;
    }

    TVekEntry Entry;

private:
    char FSavedDecimal = lumo::DecimalSeparator;
    char FSavedThousand = lumo::ThousandSeparator;
    bool FSavedRaise = lumo::RaiseParseErrors;
};

struct EditCase {
    const char* Name;
    const char* Keys;
    const char* Text;
};

// Names the keys in failure messages.
std::ostream& operator<<(std::ostream& Out, const EditCase& C) {
    return Out << '"' << C.Keys << '"';
}

class EntryEdits : public EntryEditing, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EntryEdits, LeaveTheText) {
    Edit(Entry, GetParam().Keys);
    EXPECT_EQ(Entry.Text(), GetParam().Text) << GetParam().Keys;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, EntryEdits,
    ::testing::Values(
        EditCase{"LoneZeroIsReplaced", "0 0 7", "7"}, EditCase{"ZerosStayOne", "0 0 0", "0"},
        EditCase{"ZerosAfterThePointStay", "0 . 0 0", "0.00"},
        EditCase{"PointStartsWithZero", ". 5", "0.5"},
        EditCase{"SecondPointIsIgnored", "1 . 5 .", "1.5"},
        EditCase{"SeparatorNeedsDigitsBefore", ", 5", "5"},
        EditCase{"SeparatorIsKeptAsTyped", "1 , 2 3 4", "1,234"},
        EditCase{"SignGoesInFront", "1 2 -", "-12"}, EditCase{"TwoMinusesCancel", "- -", ""},
        EditCase{"PlusThenMinusCancel", "+ -", ""}, EditCase{"MinusThenPlusIsMinus", "- +", "-"},
        EditCase{"TwoPlusesStay", "+ +", "++"}, EditCase{"MinusZeroKeepsItsSign", "- 0 0", "-0"},
        // Past three signs a run is cut back to three that read the same.
        EditCase{"ThreePlusesStay", "+ + +", "+++"},
        EditCase{"LongPlusRunIsCutToThree", "+ + + + + + +", "+++"},
        EditCase{"CutRunKeepsItsLeadingMinus", "+ + - - -", "-++"},
        EditCase{"MinusRunBeforeAnExponentIsCutToTwo", "5 E + - - - -", "--5E+"},
        EditCase{"MinusZeroTakesDigits", "- 0 5", "-05"},
        EditCase{"ZeroWithAnExponentCollapses", "0 E 5", "0"},
        // Worth zero only by underflow: the digits stay, so typing goes on.
        EditCase{"UnderflowingNumberKeepsItsDigits", "1 E - 9 9 9 9 9", "1E-99999"},
        EditCase{"MarkOnAnEmptyEntry", "E", "E"}, EditCase{"SecondMarkIsIgnored", "1 E E", "1E"},
        EditCase{"SignAfterTheMarkIsTheExponents", "1 . 5 E -", "1.5E-"},
        EditCase{"SignAfterExponentDigitsGoesInFront", "1 E 5 -", "-1E5"},
        // The sign follows the last key, not the text: backspace leaves the mark's claim.
        EditCase{"BackspaceKeepsTheMarksClaimOnTheSign", "1 E bs -", "1-"},
        EditCase{"ChangeSignNegatesTheExponent", "1 E 3 +/-", "1E-3"},
        EditCase{"ChangeSignTwiceRestoresTheExponent", "1 E 3 +/- +/-", "1E3"},
        EditCase{"ChangeSignOfAZeroExponent", "1 . 5 E 0 +/-", "1.5E-"},
        EditCase{"ChangeSignOfAMissingExponent", "1 . 5 E +/-", "1.5E-"},
        EditCase{"ChangeSignOfZeroLeavesAMinus", "0 +/-", "-"},
        EditCase{"ChangeSignOfALoneMinusKeepsIt", "0 +/- +/-", "-"},
        EditCase{"ChangeSignAddsTheMinus", "1 2 +/-", "-12"},
        EditCase{"ChangeSignDropsTheMinus", "- 1 2 +/-", "12"},
        EditCase{"ChangeSignOfNothing", "+/-", ""},
        EditCase{"BackspaceDropsTheLastCharacter", "1 2 bs", "1"},
        EditCase{"BackspacePastTheStart", "1 2 bs bs bs", ""}),
    [](const ::testing::TestParamInfo<EditCase>& Info) { return std::string(Info.param.Name); });

TEST_F(EntryEditing, AnyRunOfSignsReadsAsItsCutForm) {
    // Two hundred thousand signs once took half a minute, each one copied into a growing text.
    for (int I = 0; I < 200000; ++I)
        Entry.AddSign('+');
    EXPECT_EQ(Entry.Text(), "+++");
    EXPECT_EQ(Edit(Entry, "5"), "+++5"); // unreadable, so the entry collapses to zero
    EXPECT_EQ(Entry.Value(), 0);
    Entry.Clear();
    Edit(Entry, "5 E +");
    for (int I = 0; I < 200000; ++I)
        Entry.AddSign('-');
    Edit(Entry, "3");
    EXPECT_EQ(Entry.Text(), "--5E+3");
    EXPECT_EQ(Entry.Value(), -5000);
}

TEST_F(EntryEditing, DigitsShowWhatWasTypedWhileTheEntryCollapses) {
    EXPECT_EQ(Edit(Entry, "0 E 5"), "0E5");
    EXPECT_EQ(Entry.Text(), "0");
    Entry.Clear();
    EXPECT_EQ(Edit(Entry, "- 0 0"), "-00");
    EXPECT_EQ(Entry.Text(), "-0");
}

TEST_F(EntryEditing, SeparatorsFollowTheRegionalSetting) {
    lumo::DecimalSeparator = ',';
    lumo::ThousandSeparator = '.';
    Edit(Entry, "1 , 2 3 4 . 5 .");
    EXPECT_EQ(Entry.Text(), "1.234,5");
    EXPECT_EQ(Entry.Value(), 1234.5L);
    Entry.Clear();
    Edit(Entry, "0 . 0"); // a decimal separator stops the collapse to a lone zero
    EXPECT_EQ(Entry.Text(), "0,0");
}

TEST_F(EntryEditing, ValueOfTheTypedText) {
    Edit(Entry, "- 0 5");
    EXPECT_EQ(Entry.Value(), -5);
    Entry.Clear();
    Edit(Entry, "1 . 5 E 3 +/-");
    EXPECT_NEAR(Entry.Value(), 0.0015L, 1E-20L);
    Entry.Clear();
    EXPECT_EQ(Entry.Value(), 0);
    Edit(Entry, "-");
    EXPECT_TRUE(Entry.IsLoneMinus());
    EXPECT_EQ(Entry.Value(), 0);
}

// A number beyond the range fails only where its value is used: typing it, the zero check and
// the sign key keep it.
TEST_F(EntryEditing, NumberBeyondTheRangeIsKeptUntilItsValueIsUsed) {
    const std::string Nines(5000, '9');
    for (std::size_t I = 0; I < Nines.size(); ++I)
        Entry.AddDigit(9);
    constexpr lumo::Extended Infinity = std::numeric_limits<lumo::Extended>::infinity();
    EXPECT_THROW((void)Entry.Value(), lumo::EOverflow);
    EXPECT_EQ(Entry.ValueOrDrop(), Infinity);
    EXPECT_EQ(Entry.Text(), Nines);
    Entry.ChangeSign();
    EXPECT_EQ(Entry.Text(), "-" + Nines);
    EXPECT_EQ(Entry.ValueOrDrop(), -Infinity);
    lumo::RaiseParseErrors = true; // still no refusal: the text is a number
    EXPECT_EQ(Entry.ValueOrDrop(), -Infinity);
    EXPECT_EQ(Entry.Text(), "-" + Nines);
}

// Types Text a character at a time: digits, ".", ",", "E" and signs.
void Type(TVekEntry& Entry, const std::string& Text) {
    for (const char C : Text) {
        if (C >= '0' && C <= '9')
            Entry.AddDigit(static_cast<std::uint8_t>(C - '0'));
        else if (C == '.')
            Entry.AddDecimalPoint();
        else if (C == ',')
            Entry.AddThousandSeparator();
        else if (C == 'E')
            Entry.AddExponentMark();
        else
            Entry.AddSign(C);
    }
}

// A very long entry is read through a short text of the same value; it must read as the parser
// reads the whole text, down to a tie that only a digit far beyond the kept ones breaks.
TEST_F(EntryEditing, LongEntryReadsAsItsWholeText) {
    const std::string Zeros(70000, '0');
    const std::string Ones(70000, '1');
    std::string Grouped = "1";
    for (int I = 0; I < 20000; ++I)
        Grouped += ",111";
    // 1 + 2^-64, halfway between 1 and the next Extended: a tie, which goes to the even 1.
    const std::string Tie = "1.0000000000000000000542101086242752217003726400434970855712890625";
    constexpr lumo::Extended NextAfterOne = 1 + 1.0842021724855044340E-19L; // 1 + 2^-63
    const struct {
        const char* Name;
        std::string Text;
        lumo::Extended Expected;
        lumo::Extended Tolerance; // 0: exactly
    } Cases[] = {
        {"decimals", "0." + Ones, 1.0L / 9, 1E-19L},
        {"zeros before the digit", "-0." + Zeros + "5E70001", -5, 0},
        {"exponent of zeros", "1E" + Zeros + "5", 1E5L, 0},
        {"grouped with exponent", Grouped + ".5E-60000", 1.111111111111111111111L, 1E-18L},
        {"tie", Tie + Zeros, 1, 0},
        {"tie broken far away", Tie + Zeros + "1", NextAfterOne, 0},
        {"beyond the range", Ones, std::numeric_limits<lumo::Extended>::infinity(), 0},
        {"below the range", "1E-" + Zeros + "99999", 0, 0},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        Entry.Clear();
        Type(Entry, C.Text);
        ASSERT_EQ(Entry.Text(), C.Text);
        lumo::Extended X = 0;
        ASSERT_TRUE(Entry.TryValue(X));
        EXPECT_EQ(X, lumo::ParseFloatTextUnbounded(C.Text));
        if (C.Tolerance == 0)
            EXPECT_EQ(X, C.Expected);
        else
            EXPECT_NEAR(X, C.Expected, C.Tolerance);
    }
}

TEST_F(EntryEditing, RefusedTextIsDroppedOnlyWhenAskedTo) {
    lumo::RaiseParseErrors = true;
    Edit(Entry, "1 E . 5");
    EXPECT_THROW((void)Entry.Value(), lumo::EConvertError);
    EXPECT_EQ(Entry.Text(), "1E.5");
    EXPECT_EQ(Entry.ValueOrDrop(), 0);
    EXPECT_TRUE(Entry.Empty());
}

} // namespace

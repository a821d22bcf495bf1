// A value whose fixed text is wider than the display falls back to the exponent form, which keeps
// as many significant digits as the width holds, up to 18.
#include "EngineFixture.h"

#include <string>

namespace {

using namespace lumo;

// The significant digits a display text shows: those of its mantissa, leading zeros aside.
int SignificantDigits(const std::string& Text) {
    const std::string Mantissa = Text.substr(0, Text.find('E'));
    int Count = 0;
    for (const char C : Mantissa)
        if (C >= '1' && C <= '9')
            ++Count;
        else if (C == '0' && Count > 0)
            ++Count;
    return Count;
}

struct WideRow {
    const char* Name;
    bool Lakh;
    bool Thousands;
    int Decimals;
    bool Exact;
    const char* Keys;
    const char* Display;
};

// Expected digits from Python's decimal module (ROUND_HALF_UP to 18 significant digits, or to
// the decimals setting for the chosen exponent form), not from this code.
TEST_F(EngineTest, ValueTooWideShowsEveryDigitThatFits) {
    const WideRow Rows[] = {
        // 12,34,56,78,90,12,34,567.00 is 27 characters.
        {"LakhSeventeenDigits", true, true, 2, true,
         "12345678901234567 =", "1.2345678901234567E+16"},
        {"LakhEighteenDigitsNegative", true, true, 2, true,
         "value:-123456789012345678 =", "-1.23456789012345678E+17"},
        {"LakhEighteenDigitsBinary", true, true, 2, false,
         "value:-123456789012345678 =", "-1.23456789012345678E+17"},
        {"UngroupedRoundedToEighteen", false, false, 14, true,
         "625431598716.717607930612 =", "6.25431598716717608E+11"},
        {"UngroupedNegativeRoundedToEighteen", false, false, 13, false,
         "- 625431598716.717607930612 =", "-6.25431598716717608E+11"},
        // An exact value's digits come from the value, a binary one's from its Extended, here
        // 111111111111111111.5.
        {"LakhExactValueRoundedFromItself", true, true, 2, true,
         "value:111111111111111111.49999 =", "1.11111111111111111E+17"},
        {"LakhBinaryValueRoundedFromItsExtended", true, true, 2, false,
         "value:111111111111111111.49999 =", "1.11111111111111112E+17"},
        // Zeros the decimals setting shows stay; the 18-digit rounding's padding does not.
        {"ZerosOfTheDecimalsSettingStay", true, true, 2, true, "100000000000000000 =", "1.00E+17"},
    };
    for (const auto& Row : Rows) {
        Engine->SetLakhGrouping(Row.Lakh);
        Engine->SetThousandSeparators(Row.Thousands);
        Engine->SetDecimals(static_cast<std::uint8_t>(Row.Decimals));
        Engine->SetExactArithmetic(Row.Exact);
        EXPECT_EQ(Keys("AC " + std::string(Row.Keys)), Row.Display) << Row.Name;
    }
}

// The exponent form the user chose shows the decimals setting's digits, rounded once from the
// value: 1.234999999999999999 is below 1.235, though its 18-digit rendering is not.
TEST_F(EngineTest, ChosenExponentFormRoundsOnceFromTheValue) {
    Engine->SetUseExponent(true);
    const struct {
        int Decimals;
        const char* Display;
    } Rows[] = {{2, "1.23E+0"}, {3, "1.235E+0"}, {17, "1.23500000000000000E+0"}};
    for (const bool Exact : {false, true}) {
        Engine->SetExactArithmetic(Exact);
        for (const auto& Row : Rows) {
            Engine->SetDecimals(static_cast<std::uint8_t>(Row.Decimals));
            EXPECT_EQ(Keys("AC 1.234999999999999999 ="), Row.Display)
                << Row.Decimals << " decimals, exact " << Exact;
        }
    }
}

// Over every width, grouping and decimals setting, one more decimal never shows fewer
// significant digits than the width lets the exponent form hold, and the exponent form always
// shows that many: sign, "d." and "E+11" (or "E+10") leave Width - Sign - 5 digits, up to 18.
// The values have no zero among their first 18 digits at any rounding these widths take.
TEST_F(EngineTest, MoreDecimalsNeverShowFewerDigits) {
    const struct {
        const char* Keys;
        bool Negative;
    } Values[] = {{"625431598716.717607930612 =", false}, {"- 87654321098.7654321234 =", true}};
    const struct {
        const char* Name;
        bool Thousands;
        bool Lakh;
    } Groupings[] = {{"none", false, false}, {"thousands", true, false}, {"lakh", true, true}};
    for (const auto& Value : Values)
        for (const int Width : {12, 17, 21, 26})
            for (const auto& Grouping : Groupings)
                for (const bool Exact : {false, true}) {
                    Engine->SetDisplayWidth(static_cast<std::uint8_t>(Width));
                    Engine->SetThousandSeparators(Grouping.Thousands);
                    Engine->SetLakhGrouping(Grouping.Lakh);
                    Engine->SetExactArithmetic(Exact);
                    const int Fits = std::min(18, Width - (Value.Negative ? 1 : 0) - 5);
                    int Before = 0;
                    for (int Decimals = 0; Decimals <= 18; ++Decimals) {
                        Engine->SetDecimals(static_cast<std::uint8_t>(Decimals));
                        const std::string Text = Keys("AC " + std::string(Value.Keys));
                        const int Shown = SignificantDigits(Text);
                        const std::string Where = std::string(Value.Keys) + " width " +
                                                  std::to_string(Width) + " " + Grouping.Name +
                                                  " exact " + std::to_string(Exact) + ": " + Text;
                        EXPECT_LE(Text.size(), static_cast<std::size_t>(Width)) << Where;
                        EXPECT_GE(Shown, std::min(Before, Fits)) << Where;
                        if (Text.find('E') != std::string::npos) {
                            EXPECT_EQ(Shown, Fits) << Where;
                        }
                        Before = Shown;
                    }
                }
}

} // namespace

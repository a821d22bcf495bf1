// Numbers to text: the 18-digit fixed and exponent writers and the routines built on them.
#include "ConvertFixture.h"
#include "LumoConvert.h"
#include "LumoFloat.h"
#include "LumoNumberText.h"
#include "MpfrReference.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace lumo {
namespace {

constexpr Extended Inf = std::numeric_limits<Extended>::infinity();
constexpr Extended NaN = std::numeric_limits<Extended>::quiet_NaN();
constexpr Extended Denormal = std::numeric_limits<Extended>::denorm_min();

// The test suite name stays as it was, so CTest filters keep working.
using ConvertFormat = ConvertSettingsTest;

struct FixedRow {
    int Decimals;
    Extended X;
    const char* Text;
};

// Every shown digit comes from the binary value itself, halves away from zero: not from an
// 18-digit rendering of it, which would round twice.
TEST_F(ConvertFormat, FixedTextRoundsTheValueHalfAwayFromZero) {
    const FixedRow Rows[] = {
        {2, 1234.5L, "1234.50"},
        {0, 2.5L, "3"},
        {0, -2.5L, "-3"},
        {0, 3.5L, "4"},
        {2, 0.125L, "0.13"}, // exact binary half: away from zero, not to even
        {2, -0.125L, "-0.13"},
        {2, 0.006L, "0.01"}, // the only digit left rounds up into a new one
        {2, 0.005L, "0.00"}, // 0.005L is 0.00499999999999999999990 in binary
        {0, 0.5L, "1"},
        {0, 0.4999L, "0"},
        // 1.005L is 1.00499999999999999997 in binary: its 18-digit rendering 1.00500000000000000
        // would round up, the value itself does not.
        {2, 1.005L, "1.00"},
        {2, 1.0050000000000000001L, "1.01"},
        {3, 999.9996L, "1000.000"},
        {2, 9.995L, "9.99"},
        {2, 9.9951L, "10.00"},
        // Beyond 18 significant digits the digits are the value's, rounded, never zeros.
        {15, 1000 * std::sqrt(2.0L), "1414.213562373095049"},
        {18, 100.0L / 7, "14.285714285714285714"},
        {5, 0.00001234L, "0.00001"},
        {2, 0.0004L, "0.00"}, // nothing left: zero, and no sign
        {2, -0.001L, "0.00"},
        {18, 1.0L / 3, "0.333333333333333333"},
        {30, 1.0L / 3, "0.333333333333333333"}, // more than 18 decimals act as 18
        {18, 1E-18L, "0.000000000000000001"},
        {18, 4E-19L, "0.000000000000000000"},
        {1, 2.0L / 3 * 100, "66.7"},
        {8, 123456789012345678.0L, "123456789012345678.00000000"},
        {2, 12345678.9L, "12345678.90"},
        {0, 1E17L, "100000000000000000"},
        {4, 1.23456789012345678E17L, "123456789012345678.0000"},
        {2, 1E-300L, "0.00"},
        {2, 1E-330L, "0.00"},
    };
    for (const auto& R : Rows)
        EXPECT_EQ(FloatToFixedText(static_cast<std::uint8_t>(R.Decimals), R.X), R.Text)
            << R.Decimals << " decimals";
}

// Random values of every magnitude a fixed text shows, at every number of decimals, against the
// exact binary value rounded by MPFR; ties (short binary fractions) are mixed in on purpose.
TEST_F(ConvertFormat, FixedTextMatchesTheExactValueAtEveryDecimals) {
    std::mt19937_64 Random(20261213);
    std::uniform_real_distribution<double> Exponent(-20, 17.9);
    std::uniform_int_distribution<int> Kind(0, 3);
    for (int I = 0; I < 4000; ++I) {
        Extended X = std::pow(10.0L, static_cast<Extended>(Exponent(Random)));
        if (Kind(Random) == 0) X = std::ldexp(std::nearbyint(std::ldexp(X, 20)), -20); // a tie
        if (Kind(Random) == 1) X = -X;
        for (int D = 0; D <= 18; ++D) {
            const std::string Expected = testsupport::ExactFixedText(X, D);
            // A text of zeros carries no sign.
            const bool Zero = Expected.find_first_of("123456789") == std::string::npos;
            ASSERT_EQ(FloatToFixedText(static_cast<std::uint8_t>(D), X),
                      Zero && Expected[0] == '-' ? Expected.substr(1) : Expected)
                << static_cast<double>(X) << " at " << D << " decimals";
        }
    }
}

TEST_F(ConvertFormat, FixedTextUsesTheGeneralFormBeyond18IntegerDigits) {
    const FixedRow Rows[] = {
        {2, 1E20L, "1E20"},
        {0, 1E20L, "1E20"},
        {3, 1E20L, "1E020"},
        {4, 1.5E25L, "1.5E0025"},
        {5, 1.5E25L, "1.5E25"}, // more than four decimals: no padding
        {4, -1.5E25L, "-1.5E0025"},
        {2, 1E18L, "1E18"}, // 19 integer digits
        {0, 999999999999999999.0L, "999999999999999999"},
        {2, 12345678901234567890.0L, "1.23456789012345679E19"},
        {2, 1E4000L, "1E4000"},
        {2, std::numeric_limits<Extended>::max(), "1.18973149535723177E4932"},
    };
    for (const auto& R : Rows)
        EXPECT_EQ(FloatToFixedText(static_cast<std::uint8_t>(R.Decimals), R.X), R.Text)
            << R.Decimals << " decimals";
}

TEST_F(ConvertFormat, FixedTextOfZeroDenormalInfinityAndNaN) {
    EXPECT_EQ(FloatToFixedText(2, 0.0L), "0.00");
    EXPECT_EQ(FloatToFixedText(2, -0.0L), "0.00");
    EXPECT_EQ(FloatToFixedText(0, 0.0L), "0");
    EXPECT_EQ(FloatToFixedText(3, -Denormal), "0.000");
    EXPECT_EQ(FloatToFixedText(2, Inf), "INF");
    EXPECT_EQ(FloatToFixedText(2, -Inf), "-INF");
    EXPECT_EQ(FloatToFixedText(2, NaN), "NAN");
    EXPECT_EQ(FloatToFixedTextTrimmed(2, Inf), "INF");
    EXPECT_EQ(FloatToGroupedText(2, false, -Inf), "-INF");
    EXPECT_EQ(FloatToGroupedText(2, true, NaN), "NAN");
    EXPECT_EQ(FloatToExponentText(2, -Inf), "-INF");
}

TEST_F(ConvertFormat, TrimmedTextDropsOnlyDecimalZeros) {
    EXPECT_EQ(FloatToFixedTextTrimmed(4, 2.5L), "2.5");
    EXPECT_EQ(FloatToFixedTextTrimmed(4, 3.0L), "3");
    EXPECT_EQ(FloatToFixedTextTrimmed(0, 100.0L), "100");
    EXPECT_EQ(FloatToFixedTextTrimmed(2, 100.0L), "100");
    EXPECT_EQ(FloatToFixedTextTrimmed(2, 1E20L), "1E20");
    EXPECT_EQ(FloatToFixedTextTrimmed(4, 1.5E25L), "1.5E0025");
    EXPECT_EQ(FloatToFixedTextTrimmed(2, 0.001L), "0");
    EXPECT_EQ(FloatToFixedTextTrimmed(3, 0.1250L), "0.125");
    EXPECT_EQ(FloatToGroupedTextTrimmed(3, false, 1234567.5L), "1,234,567.5");
    EXPECT_EQ(FloatToGroupedTextTrimmed(2, true, 100000.0L), "1,00,000");
    EXPECT_EQ(FloatToGroupedTextTrimmed(0, false, 1000.0L), "1,000");
    EXPECT_EQ(FloatToGroupedTextTrimmed(2, false, -1.5E20L), "-1.5E20");
}

struct GroupedRow {
    int Decimals;
    bool Lakh;
    Extended X;
    const char* Text;
};

TEST_F(ConvertFormat, GroupedTextGroupsTheIntegerPartAndSignsWhatIsNotZero) {
    const GroupedRow Rows[] = {
        {2, false, 1234567.891L, "1,234,567.89"},
        {2, true, 1234567.891L, "12,34,567.89"},
        {2, false, -1234567.891L, "-1,234,567.89"},
        {0, false, 999.5L, "1,000"},
        {2, false, 999.0L, "999.00"},
        {2, false, -0.001L, "0.00"}, // nothing shown but zeros: no sign
        {2, false, 0.0L, "0.00"},
        {2, false, -0.0L, "0.00"},
        {2, false, 1E20L, "1E20"},
        {2, false, -1.5E20L, "-1.5E20"},
        {4, true, 1.5E25L, "1.5E0025"},
        {2, false, 123456789012345678.0L, "123,456,789,012,345,678.00"},
        {2, true, 123456789012345678.0L, "1,23,45,67,89,01,23,45,678.00"},
        {6, false, -98765432109876.5L, "-98,765,432,109,876.500000"},
    };
    for (const auto& R : Rows)
        EXPECT_EQ(FloatToGroupedText(static_cast<std::uint8_t>(R.Decimals), R.Lakh, R.X), R.Text)
            << R.Decimals << (R.Lakh ? " lakh" : "");
}

struct ExponentRow {
    int Decimals;
    Extended X;
    const char* Text;
};

TEST_F(ConvertFormat, ExponentTextRoundsHalfAwayAndClampsPrecision) {
    const ExponentRow Rows[] = {
        {0, 12345.0L, "1.2E+4"},
        {0, -12345.0L, "-1.2E+4"},
        {3, 0.000123456L, "1.235E-4"},
        {2, 0.0L, "0.00E+0"},
        {0, 0.0L, "0.0E+0"}, // no decimals still shows one
        {1, 2.0L, "2.0E+0"},
        {1, 0.125L, "1.3E-1"},
        {0, 9.96L, "1.0E+1"},
        {2, 1E-300L, "1.00E-300"},
        {2, 1E4000L, "1.00E+4000"},
        {17, 1.0L / 3, "3.33333333333333333E-1"},
        {40, 1.0L / 3, "3.33333333333333333E-1"},
        {0, Denormal, "0.0E+0"},
    };
    for (const auto& R : Rows)
        EXPECT_EQ(FloatToExponentText(static_cast<std::uint8_t>(R.Decimals), R.X), R.Text)
            << R.Decimals << " decimals";
    EXPECT_EQ(FormatExponent(5.0L, 1), "5.0E+0"); // precision below 2 acts as 2
    // Trimmed, the mantissa loses its trailing zeros and a bare point, never the exponent's.
    EXPECT_EQ(FloatToExponentTextTrimmed(18, 12345678.9L), "1.23456789E+7");
    EXPECT_EQ(FloatToExponentTextTrimmed(2, 1E20L), "1E+20");
    EXPECT_EQ(FloatToExponentTextTrimmed(2, 0.0L), "0E+0");
}

// Just below a rounding boundary, an 18-digit rendering rounds up to the boundary and rounding
// that again goes the wrong way: the exponent text is rounded once, from the value. Expected
// texts: the value's nearest Extended (64-bit mantissa) rounded half up, mantissa and exponent
// printed by
//   python3 -c "import sys;from fractions import Fraction as F;from decimal import *
//   getcontext().prec=99;q=abs(F(sys.argv[1]))
//   e=q.numerator.bit_length()-q.denominator.bit_length();e-=F(2)**e>q
//   x=round(q/F(2)**(e-63))*F(2)**(e-63);d=Decimal(x.numerator)/x.denominator
//   print(d.scaleb(-d.adjusted()).quantize(Decimal(10)**-int(sys.argv[2]),ROUND_HALF_UP),
//   d.adjusted())" 1.234999999999999999 2
TEST_F(ConvertFormat, ExponentTextIsRoundedOnceFromTheValue) {
    const ExponentRow Rows[] = {
        {2, 1.234999999999999999L, "1.23E+0"},
        {3, 1.234999999999999999L, "1.235E+0"},
        {17, 1.234999999999999999L, "1.23500000000000000E+0"},
        {1, 0.1249999999999999999L, "1.2E-1"},
        {2, 9.9949999999999999L, "9.99E+0"}, // no carry into a new leading digit
        {3, 12344999999999999999.0L, "1.234E+19"},
        {1, -0.0034499999999999999L, "-3.4E-3"},
    };
    for (const auto& R : Rows)
        EXPECT_EQ(FloatToExponentText(static_cast<std::uint8_t>(R.Decimals), R.X), R.Text)
            << R.X << " at " << R.Decimals << " decimals";
}

TEST_F(ConvertFormat, IntegerTexts) {
    EXPECT_EQ(IntegerToText(0), "0");
    EXPECT_EQ(IntegerToText(-42), "-42");
    EXPECT_EQ(IntegerToText(std::numeric_limits<std::int32_t>::min()), "-2147483648");
    EXPECT_EQ(Int64ToText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(Int64ToGroupedText(false, std::numeric_limits<std::int64_t>::min()),
              "-9,223,372,036,854,775,808");
    EXPECT_EQ(Int64ToGroupedText(true, 1000), "1,000");
    EXPECT_EQ(Int64ToGroupedText(true, 100000), "1,00,000");
    EXPECT_EQ(Int64ToGroupedText(false, -999), "-999");
    EXPECT_EQ(Int64ToGroupedText(false, 0), "0");
    EXPECT_EQ(Int64ToGroupedText(true, std::numeric_limits<std::int64_t>::max()),
              "92,23,37,20,36,85,47,75,807");
}

TEST_F(ConvertFormat, ShowPlusSignMarksStrictlyPositiveValuesExceptInExponentForm) {
    ShowPlusSign = true;
    EXPECT_EQ(FloatToFixedText(1, 2.0L), "+2.0");
    EXPECT_EQ(FloatToFixedText(1, -2.0L), "-2.0");
    EXPECT_EQ(FloatToFixedText(1, 0.0L), "0.0");
    EXPECT_EQ(FloatToFixedTextTrimmed(3, 2.5L), "+2.5");
    EXPECT_EQ(FloatToExponentText(1, 2.0L), "2.0E+0");
    EXPECT_EQ(FloatToGroupedText(2, false, 1234.5L), "+1,234.50");
    EXPECT_EQ(FloatToGroupedText(2, false, -1234.5L), "-1,234.50");
    EXPECT_TRUE(ShowPlusSign); // the grouped writer turns it off only around its own call
    EXPECT_EQ(IntegerToText(0), "0");
    EXPECT_EQ(IntegerToText(5), "+5");
    EXPECT_EQ(Int64ToText(-5), "-5");
    EXPECT_EQ(Int64ToGroupedText(false, 1000), "+1,000");
}

TEST_F(ConvertFormat, BlankZeroesUsesTheLibraryZeroTest) {
    BlankZeroes = true;
    EXPECT_EQ(IntegerToText(0), "");
    EXPECT_EQ(Int64ToText(0), "");
    EXPECT_EQ(Int64ToGroupedText(true, 0), "");
    EXPECT_EQ(IntegerToText(1), "1");
    // A tiny value is a number, shown as the zero it rounds to; only a true zero blanks.
    EXPECT_EQ(FloatToFixedText(2, Denormal), "0.00");
    EXPECT_EQ(FloatToFixedText(2, 1E-300L), "0.00");
    EXPECT_EQ(FloatToFixedText(2, -0.0L), "");
    EXPECT_EQ(FloatToFixedTextTrimmed(2, 0.0L), "");
    EXPECT_EQ(FloatToGroupedText(2, false, 0.0L), "");
    EXPECT_EQ(FloatToGroupedTextTrimmed(2, false, 0.0L), "");
    EXPECT_EQ(FloatToExponentText(2, 0.0L), "");
    ZeroThreshold = 0.01L;
    EXPECT_EQ(FloatToFixedText(2, 0.009L), "");
    EXPECT_EQ(FloatToFixedText(2, 0.01L), "0.01");
}

TEST_F(ConvertFormat, CommaDecimalSeparators) {
    DecimalSeparator = ',';
    ThousandSeparator = '.';
    EXPECT_EQ(FloatToFixedText(2, 1234.5L), "1234,50");
    EXPECT_EQ(FloatToFixedText(0, 1234.5L), "1235");
    EXPECT_EQ(FloatToFixedTextTrimmed(4, 2.5L), "2,5");
    EXPECT_EQ(FloatToFixedTextTrimmed(4, 3.0L), "3");
    EXPECT_EQ(FloatToGroupedText(2, false, 1234567.891L), "1.234.567,89");
    EXPECT_EQ(FloatToGroupedText(2, true, -1234567.891L), "-12.34.567,89");
    EXPECT_EQ(FloatToGroupedText(2, false, -1.5E20L), "-1,5E20");
    EXPECT_EQ(FloatToFixedText(4, 1.5E25L), "1,5E0025");
    EXPECT_EQ(FloatToExponentText(3, 0.000123456L), "1,235E-4");
    EXPECT_EQ(FloatToExponentText(2, 0.0L), "0,00E+0");
    EXPECT_EQ(Int64ToGroupedText(false, 1234567), "1.234.567");
}

TEST_F(ConvertFormat, SpaceThousandsSeparator) {
    DecimalSeparator = ',';
    ThousandSeparator = ' ';
    EXPECT_EQ(FloatToGroupedText(1, false, 1234567.25L), "1 234 567,3");
}

// The writers must not pick up the C library's decimal point: the program runs with the user's
// locale. Skipped where no comma-decimal locale is installed.
TEST_F(ConvertFormat, WritersIgnoreTheProcessLocale) {
    const std::string Old = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr &&
        std::setlocale(LC_ALL, "fr_FR.UTF-8") == nullptr) {
        GTEST_SKIP() << "no comma-decimal locale installed";
    }
    const std::string Fixed = FloatToFixedText(2, 1234.5L);
    const std::string Exp = FloatToExponentText(3, 0.000123456L);
    const std::string General = FloatToFixedText(4, 1.5E25L);
    std::setlocale(LC_ALL, Old.c_str());
    EXPECT_EQ(Fixed, "1234.50");
    EXPECT_EQ(Exp, "1.235E-4");
    EXPECT_EQ(General, "1.5E0025");
}

} // namespace
} // namespace lumo

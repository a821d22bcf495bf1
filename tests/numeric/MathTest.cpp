/*
 * Tests the lumo numeric routines with gtest, from domain-error messages and floating-point faults
 * to comparison, rounding, bit lists, trigonometry, logarithms, powers, hyperbolic and gamma
 * functions. Most tests are tables of named lambdas: DomainErrorOf turns a call into the message
 * it raised, and CheckValues runs calls that must succeed and compares each result exactly or
 * within a relative tolerance. Argument order is taken from the rows themselves: PowerByCardinal
 * and PowerByInteger take the exponent first, while RaiseToPower, RootOf and RoundToPlaces take
 * base, index or places as shown. MatchRatio is global state that one test changes and restores.
 */
#include "LumoAngles.h"
#include "LumoConstants.h"
#include "LumoErrors.h"
#include "LumoFloat.h"
#include "LumoMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <typeinfo>
#include <vector>

using namespace lumo;

namespace {

using MathCall = std::function<Extended()>;

// The message of a domain error. A floating-point fault (a subclass) or no error at all is
// reported as such, so a row expecting a domain message fails on either.
std::string DomainErrorOf(const MathCall& Call) {
    // Every outcome comes back as a string, so a row expecting a message fails with a readable
    // difference whether the call succeeded, faulted or raised another domain message. An
    // exception not derived from EMathError is not caught here and fails the test.
    try {
        const Extended R = Call();
        // The result is printed through double only for the report. Any text here differs from
        // every expected message.
        return "no error, result " + std::to_string(static_cast<double>(R));
    } catch (const EMathError& E) {
        // typeid compares dynamic types, so only an exact EMathError yields its bare message.
        // EOverflow and the other subclasses get the prefix, which no message in the table
        // carries.
        if (typeid(E) != typeid(EMathError)) return std::string("fault: ") + E.what();
        return E.what();
    }
}

// Reference value for the gamma rows: Gamma(0.5) is sqrt(pi), Gamma(-0.5) is -2 sqrt(pi) and
// Gamma(-1.5) is 4 sqrt(pi)/3.
const Extended SqrtPi = std::sqrt(ConstPi);

// One row for CheckValues: a label for the failure trace, the call, the expected value and a
// relative tolerance.
struct ValueCase {
    const char* Name;
    MathCall Call;
    Extended Expected;
    Extended RelTol; // 0: exact
};

// SCOPED_TRACE adds the row's name to any failure inside the loop. ASSERT_NO_THROW returns from
// this helper at the first throwing row, so later rows of that table are not run, but the test
// still fails.
void CheckValues(const std::vector<ValueCase>& Cases) {
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        // R is initialised because it is only assigned inside the assertion macro.
        Extended R = 0;
        ASSERT_NO_THROW(R = C.Call());
        // A zero tolerance demands equality. Otherwise the bound scales with the expected value:
        // log10 of 1E-4000 with tolerance 1E-18 allows an error of 4000 * 1E-18 = 4E-15. An
        // expected zero therefore passes only on an exact zero whatever the tolerance.
        if (C.RelTol == 0)
            EXPECT_EQ(R, C.Expected);
        else
            EXPECT_LE(std::fabs(R - C.Expected), std::fabs(C.Expected) * C.RelTol)
                << static_cast<double>(R) << " vs " << static_cast<double>(C.Expected);
    }
}

} // namespace

// --- domain errors: every message and the routines that raise it ---

TEST(MathDomainErrors, EachRoutineRaisesItsMessage) {
    struct Case {
        const char* Name;
        MathCall Call;
        const char* Message;
    };
    // Each message has several rows from different routines. The near-pole gamma row expects an
    // argument a hair away from -2 to be refused like -2 itself.
    const std::vector<Case> Cases = {
        {"tan 9.3E18", [] { return TanChecked(9.3E18L); }, "Angle Magnitude Too Large"},
        {"tan -2^63", [] { return TanChecked(-MaxTrigArgument); }, "Angle Magnitude Too Large"},
        {"tan 1E21 degrees", [] { return TanOfAngle(1E21L, TAngleUnit::Degrees); },
         "Angle Magnitude Too Large"},
        {"tan 90 degrees", [] { return TanOfAngle(90, TAngleUnit::Degrees); },
         "Tangent of Right Angle"},
        {"tan -270 degrees", [] { return TanOfAngle(-270, TAngleUnit::Degrees); },
         "Tangent of Right Angle"},
        {"tan -300 grads", [] { return TanOfAngle(-300, TAngleUnit::Grads); },
         "Tangent of Right Angle"},
        {"arcsin 1.5 degrees", [] { return ArcSinToAngle(1.5L, TAngleUnit::Degrees); },
         "Value must be <= 1"},
        {"arccos -2 grads", [] { return ArcCosToAngle(-2, TAngleUnit::Grads); },
         "Value must be <= 1"},
        {"arccos 1.0000001", [] { return ArcCosChecked(1.0000001L); }, "Value must be <= 1"},
        {"arccos -1.5", [] { return ArcCosChecked(-1.5L); }, "Value must be <= 1"},
        {"arcsin 1.0000001", [] { return ArcSinChecked(1.0000001L); }, "Value must be <= 1"},
        {"log10 0", [] { return Log10Checked(0); }, "Value must be > 0"},
        {"log10 -3", [] { return Log10Checked(-3); }, "Value must be > 0"},
        {"log10 tiny negative", [] { return Log10Checked(-1E-4000L); }, "Value must be > 0"},
        {"log2 0", [] { return Log2Checked(0); }, "Value must be > 0"},
        {"log2 -1", [] { return Log2Checked(-1); }, "Value must be > 0"},
        {"int power 0^-1", [] { return PowerByInteger(-1, 0); },
         "Cannot Raise 0 to a Negative Power"},
        {"power 0^-1", [] { return RaiseToPower(0, -1); }, "Cannot Raise 0 to a Negative Power"},
        {"power 0^-0.5", [] { return RaiseToPower(0, -0.5L); },
         "Cannot Raise 0 to a Negative Power"},
        {"power (-8)^(1/3)", [] { return RaiseToPower(-8, 1.0L / 3); }, "Invalid XtoY"},
        {"power (-1)^0.5", [] { return RaiseToPower(-1, 0.5L); }, "Invalid XtoY"},
        // Only an odd whole index has a real root of a negative number.
        {"root of -16, index 2", [] { return RootOf(-16, 2); }, "Invalid XtoY"},
        {"root of -8, index 2.5", [] { return RootOf(-8, 2.5L); }, "Invalid XtoY"},
        {"root of -8, index 1E30", [] { return RootOf(-8, 1E30L); }, "Invalid XtoY"},
        {"arccosh 0.5", [] { return ArcCoshChecked(0.5L); }, "Not Defined for that Value"},
        {"arctanh 1", [] { return ArcTanhChecked(1); }, "Not Defined for that Value"},
        {"arctanh -1", [] { return ArcTanhChecked(-1); }, "Not Defined for that Value"},
        {"gamma 0", [] { return GammaChecked(0); }, "Not Defined for that Value"},
        {"gamma -2", [] { return GammaChecked(-2); }, "Not Defined for that Value"},
        {"gamma -2 within MatchRatio", [] { return GammaChecked(-2.0000000000000001L); },
         "Not Defined for that Value"},
        {"gamma -1E300", [] { return GammaChecked(-1E300L); }, "Not Defined for that Value"},
        {"lngamma 0", [] { return LnGammaChecked(0); }, "Not Defined for that Value"},
        {"lngamma -3", [] { return LnGammaChecked(-3); }, "Not Defined for that Value"},
    };
    // EXPECT rather than ASSERT, so every row is checked and each failure names its row.
    for (const auto& C : Cases)
        EXPECT_EQ(DomainErrorOf(C.Call), C.Message) << C.Name;
}

// --- floating-point faults that pass through unchanged ---

TEST(MathFaults, OverflowPassesThrough) {
    // The true value 4^1E4932 is far beyond the range and faults. 0.25^1E4932, whose logarithm
    // product overflows just the same, is expected to return 0 in the RaiseToPower table.
    EXPECT_THROW(RaiseToPower(4, 1E4932L), EOverflow);
    EXPECT_THROW(RaiseToPower(2, 1E10L), EOverflow);
    // 2^16383.9 still fits, per the TwoToPower table, so the range ends between that exponent and
    // 16384.
    EXPECT_THROW(TwoToPower(16384), EOverflow);
    EXPECT_THROW(TwoToPower(1E4000L), EOverflow);
    // A large negative argument overflows like a large positive one.
    EXPECT_THROW(CoshValue(-20000), EOverflow);
    EXPECT_THROW(SinhValue(-20000), EOverflow);
    // Exponent first: this is (1E3000)^2 = 1E6000, beyond the range.
    EXPECT_THROW(PowerByCardinal(2, 1E3000L), EOverflow);
    // Gamma(170.5) is about 5.56E305 and fits, while Gamma(1756) is expected to exceed the largest
    // Extended.
    EXPECT_THROW(GammaChecked(1756), EOverflow);
    // Scaling by 200/pi, about 63.66, takes 1E4931 to about 6.4E4931... beyond what the routine
    // accepts, and the rows expect an overflow rather than a domain message.
    EXPECT_THROW(RadiansToGrads(1E4931L), EOverflow);
}

TEST(MathFaults, ZeroDivideWhenAPowerUnderflows) {
    // 0.5^100000 underflows to 0 before it is inverted.
    EXPECT_THROW(PowerByInteger(-100000, 0.5L), EZeroDivide);
}

TEST(MathFaults, InvalidOperation) {
    // Gamma is negative on (-1, 0), so the reflection takes the logarithm of a negative.
    EXPECT_THROW(LnGammaChecked(-0.5L), EInvalidOp);
    EXPECT_THROW(LnGammaChecked(-2.5L), EInvalidOp);
    // 9223372036854775808 is 2^63; the rounding table shows 9.2E18 with 0 places still succeeding
    // just below it.
    EXPECT_THROW(RoundToPlaces(0, 9223372036854775808.0L), EInvalidOp);
    // Two places scale 1E17 by 100 to 1E19, which is above 2^63, about 9.22E18.
    EXPECT_THROW(RoundToPlaces(2, 1E17L), EInvalidOp);
    // Minus one place scales -1E20 by 0.1 to -1E19, again beyond 2^63 in magnitude, so the limit
    // holds for negative places and values too.
    EXPECT_THROW(RoundToPlaces(-1, -1E20L), EInvalidOp);
}

// --- comparison and rounding ---

TEST(MathCompare, MatchMarginAndFloatsMatch) {
    // With a zero argument the margin is the fixed 1E-15 in either order. Otherwise (-4, 2) gives
    // 2 * MatchRatio, the smaller magnitude scaled by the ratio.
    EXPECT_EQ(MatchMargin(0, 5), 1E-15L);
    EXPECT_EQ(MatchMargin(5, 0), 1E-15L);
    EXPECT_EQ(MatchMargin(-4, 2), 2 * MatchRatio);
    // At 1E20 the margin is relative: a gap of 5E4 matches and 2E5 does not.
    EXPECT_TRUE(FloatsMatch(1E20L, 1E20L + 5E4L));
    EXPECT_FALSE(FloatsMatch(1E20L, 1E20L + 2E5L));
    // Against zero the fixed 1E-15 decides: 1E-16 is inside, 2E-15 outside.
    EXPECT_TRUE(FloatsMatch(0, 1E-16L));
    EXPECT_FALSE(FloatsMatch(0, 2E-15L));
    // A gap of 1E-15 at magnitude 3 matches; opposite signs never do here.
    EXPECT_TRUE(FloatsMatch(-3, -3.000000000000001L));
    EXPECT_FALSE(FloatsMatch(-3, 3));
    // The difference itself overflows.
    EXPECT_THROW(FloatsMatch(1E4932L, -1E4932L), EOverflow);
}

// MatchRatio is a global read anew by each call. EXPECT does not abort, so the restore always runs
// and later tests see the original ratio.
TEST(MathCompare, MatchRatioIsReadAtEachCall) {
    const Extended Saved = MatchRatio;
    // With a ratio of 1E-3 the margin at 1000 is about 1, so a gap of 0.5 matches.
    MatchRatio = 1E-3L;
    EXPECT_TRUE(FloatsMatch(1000, 1000.5L));
    MatchRatio = Saved;
    EXPECT_FALSE(FloatsMatch(1000, 1000.5L));
}

TEST(MathCompare, SignsAndThreshold) {
    // The threshold itself counts as positive and negative, half of it does not.
    EXPECT_TRUE(IsPositiveValue(ZeroThreshold));
    EXPECT_FALSE(IsPositiveValue(ZeroThreshold / 2));
    EXPECT_TRUE(IsNegativeValue(-ZeroThreshold));
    EXPECT_FALSE(IsNegativeValue(-ZeroThreshold / 2));
    // SignOfValue ignores ZeroThreshold: 1E-330 and -1E-4950 still have a sign. Only an exact
    // zero, either signed zero included, gives 0.
    EXPECT_EQ(SignOfValue(-1E-300L), -1);
    EXPECT_EQ(SignOfValue(1E-330L), 1);
    EXPECT_EQ(SignOfValue(-1E-4950L), -1);
    EXPECT_EQ(SignOfValue(0), 0);
    EXPECT_EQ(SignOfValue(-0.0L), 0);
    EXPECT_EQ(SignOfValue(7), 1);
    // The extremes of int64 give their signs without any negation that could overflow.
    EXPECT_EQ(SignOfInt64(INT64_MIN), -1);
    EXPECT_EQ(SignOfInt64(0), 0);
    EXPECT_EQ(SignOfInt64(INT64_MAX), 1);
}

// Values far below double's range are numbers, not zeros, in every routine that checks for zero.
// Expected values from mpmath, e.g. python3 -c "from mpmath import *; print(gamma(mpf('1e-4000')))"
TEST(MathTinyValues, AreNumbers) {
    // The lambda below captures this local by copy. Its base-2 logarithm is exactly -16445, the
    // same exponent TwoToPower maps back to the smallest denormal.
    const Extended Smallest = std::numeric_limits<Extended>::denorm_min();
    CheckValues({
        {"log10 1E-4000", [] { return Log10Checked(1E-4000L); }, -4000, 1E-18L},
        {"log2 of the smallest denormal", [=] { return Log2Checked(Smallest); }, -16445, 0},
        {"1E-4000^-0.5", [] { return RaiseToPower(1E-4000L, -0.5L); }, 1E2000L, 1E-17L},
        {"square root of 1E-4000", [] { return RootOf(1E-4000L, 2); }, 1E-2000L, 1E-17L},
        {"gamma 1E-4000", [] { return GammaChecked(1E-4000L); }, 1E4000L, 1E-15L},
        {"arcsin 1E-4000", [] { return ArcSinChecked(1E-4000L); }, 1E-4000L, 1E-17L},
        {"arcsin -1E-4950", [] { return ArcSinChecked(-1E-4950L); }, -1E-4950L, 1E-3L},
    });
}

TEST(MathCompare, SmallerLargerCeilFloor) {
    // Both argument orders, so neither position wins by default.
    EXPECT_EQ(SmallerFloat(2, -3), -3);
    EXPECT_EQ(SmallerFloat(-3, 2), -3);
    // INT32_MIN and INT32_MAX as one side check the comparison at the edges of int.
    EXPECT_EQ(LargerInt(INT32_MIN, -1), -1);
    EXPECT_EQ(SmallerInt(INT32_MAX, -1), -1);

    struct Case {
        Extended X, Ceil, Floor;
    };
    // 1E30 is beyond any integer type, so ceiling and floor must return it unchanged. For -0.25
    // the ceiling is zero, and EXPECT_EQ treats -0 and 0 as equal.
    for (const Case& C : {Case{-1.5L, -1, -2}, Case{1.5L, 2, 1}, Case{3, 3, 3}, Case{-3, -3, -3},
                          Case{-0.25L, 0, -1}, Case{0.25L, 1, 0}, Case{1E30L, 1E30L, 1E30L}}) {
        EXPECT_EQ(CeilValue(C.X), C.Ceil) << static_cast<double>(C.X);
        EXPECT_EQ(FloorValue(C.X), C.Floor) << static_cast<double>(C.X);
    }
}

// Places is passed as int8_t, so -128 is the lowest count. It rounds 1E100 to a multiple of 1E128,
// which is 0.
TEST(MathRounding, RoundToPlaces) {
    struct Case {
        int Places;
        Extended X, Expected;
    };
    // Rows expecting 0 must be exact, because the tolerance is a multiple of the expected value.
    const std::vector<Case> Cases = {
        // Ties go to the even neighbour.
        {0, 2.5L, 2},
        {0, 3.5L, 4},
        {0, -2.5L, -2},
        {1, 0.25L, 0.2L},
        // Negative places round to tens, hundreds and so on.
        {-1, 1234, 1230},
        {-1, 1236, 1240},
        {-2, 1251, 1300},
        {-3, -1501, -2000},
        // Zero and values below the zero threshold; 9.2E18 is just below 2^63.
        {3, 0, 0},
        {3, 1E-330L, 0},
        {2, -3.14159L, -3.14L},
        {0, 9.2E18L, 9.2E18L},
        {-128, 1E100L, 0},
    };
    // 10^Places is inexact for negative Places, so allow the last bit.
    for (const auto& C : Cases)
        EXPECT_LE(std::fabs(RoundToPlaces(static_cast<std::int8_t>(C.Places), C.X) - C.Expected),
                  std::fabs(C.Expected) * 1E-18L)
            << C.Places << " places of " << static_cast<double>(C.X);
}

// Bit numbers are taken modulo 32: 37 sets bit 5, 63 reads bit 31 and 32 clears bit 0. 0x80000021
// is bits 31, 5 and 0 together, and clearing 0 and 31 leaves 0x20, bit 5 alone.
TEST(MathBits, BitNumbersWrapAt32) {
    TVekLongBitList V = 0;
    SetBitIn(V, 0);
    SetBitIn(V, 31);
    SetBitIn(V, 37); // bit 5
    EXPECT_EQ(V, 0x80000021u);
    EXPECT_TRUE(BitIsOn(V, 5));
    EXPECT_TRUE(BitIsOn(V, 63)); // bit 31
    EXPECT_FALSE(BitIsOn(V, 1));
    ClearBitIn(V, 32); // bit 0
    ClearBitIn(V, 31);
    EXPECT_EQ(V, 0x20u);
}

// --- trigonometry ---

TEST(MathTrig, TangentLimit) {
    // 9.2E18 is accepted while 9.3E18 is refused in the domain table, so the limit lies between
    // them. The rows name MaxTrigArgument 2^63, and it is refused with either sign.
    EXPECT_NO_THROW(TanChecked(9.2E18L));
    EXPECT_NEAR(TanChecked(9.2E18L), 0.49951954019630796117L, 1E-15L);
    EXPECT_NEAR(TanChecked(ConstPi / 4), 1, 1E-18L);
    // The largest Extended below 2^63 is still accepted.
    EXPECT_NO_THROW(TanChecked(std::nextafter(MaxTrigArgument, 0.0L)));
}

// Arguments are (x, y): (-1, 0) gives pi and (0, -5) gives -pi/2, so results run from above -pi up
// to pi. The origin returns 0 rather than an error. Rows on the axes demand exact constants.
TEST(MathTrig, AnglesAndInverses) {
    CheckValues({
        {"angle (0,0)", [] { return AngleOfPoint(0, 0); }, 0, 0},
        {"angle (-1,0)", [] { return AngleOfPoint(-1, 0); }, ConstPi, 0},
        {"angle (1,0)", [] { return AngleOfPoint(1, 0); }, 0, 0},
        {"angle (0,-5)", [] { return AngleOfPoint(0, -5); }, -ConstHalfPi, 0},
        {"angle (0,5)", [] { return AngleOfPoint(0, 5); }, ConstHalfPi, 0},
        {"angle (-1,-1)", [] { return AngleOfPoint(-1, -1); }, -0.75L * ConstPi, 1E-18L},
        {"angle (1,1)", [] { return AngleOfPoint(1, 1); }, ConstPi / 4, 1E-18L},
        {"arccos 1", [] { return ArcCosChecked(1); }, 0, 0},
        {"arccos -1", [] { return ArcCosChecked(-1); }, ConstPi, 0},
        {"arccos 0", [] { return ArcCosChecked(0); }, ConstHalfPi, 0},
        {"arccos 0.5", [] { return ArcCosChecked(0.5L); }, ConstPi / 3, 1E-18L},
        {"arccos -0.5", [] { return ArcCosChecked(-0.5L); }, 2 * ConstPi / 3, 1E-18L},
        {"arcsin -1", [] { return ArcSinChecked(-1); }, -ConstHalfPi, 0},
        {"arcsin 1", [] { return ArcSinChecked(1); }, ConstHalfPi, 0},
        {"arcsin 0", [] { return ArcSinChecked(0); }, 0, 0},
        {"arcsin -0.5", [] { return ArcSinChecked(-0.5L); }, -ConstPi / 6, 1E-18L},
        {"grads to radians", [] { return GradsToRadians(200); }, ConstPi, 1E-18L},
        {"radians to grads", [] { return RadiansToGrads(ConstHalfPi); }, 100, 1E-18L},
    });
}

// --- logarithms ---

TEST(MathLogs, NearOneAndPlainPaths) {
    // 1 + 2^-40 is representable, so these rows test the logarithm near 1, where a plain log(x)
    // would lose digits. The lambdas capture T by value.
    const Extended T = std::ldexp(1.0L, -40); // 1 + T is exact
    CheckValues({
        {"log10 1.05", [] { return Log10Checked(1.05L); }, 0.0211892990699380727935L, 1E-17L},
        {"log10 1.2", [] { return Log10Checked(1.2L); }, 0.0791812460476248277225L, 1E-17L},
        {"log10 1", [] { return Log10Checked(1); }, 0, 0},
        {"log10 1000", [] { return Log10Checked(1000); }, 3, 0},
        {"log10 1E-300", [] { return Log10Checked(1E-300L); }, -300, 1E-18L},
        {"log10 1+2^-40", [T] { return Log10Checked(1 + T); }, 3.949885303000467805632E-13L,
         1E-17L},
        {"log2 1+2^-40", [T] { return Log2Checked(1 + T); }, 1.312123495961993599496E-12L, 1E-17L},
        {"log2 0.95", [] { return Log2Checked(0.95L); }, -0.07400058144377685408L, 1E-17L},
        {"log2 1024", [] { return Log2Checked(1024); }, 10, 0},
        {"log2 0.25", [] { return Log2Checked(0.25L); }, -2, 0},
    });
}

// --- powers ---

TEST(MathPowers, TwoToPower) {
    // Underflow is silent: 2^-16446 is half the smallest denormal and is expected to give 0
    // without a fault, unlike overflow.
    CheckValues({
        {"2^0.5", [] { return TwoToPower(0.5L); }, std::sqrt(2.0L), 1E-18L},
        {"2^-0.5", [] { return TwoToPower(-0.5L); }, 1 / std::sqrt(2.0L), 1E-18L},
        {"2^10", [] { return TwoToPower(10); }, 1024, 0},
        {"2^-3", [] { return TwoToPower(-3); }, 0.125L, 0},
        {"2^16383.9", [] { return TwoToPower(16383.9L); }, 1.11005873623871753E4932L, 1E-15L},
        {"smallest denormal", [] { return TwoToPower(-16445); }, std::ldexp(1.0L, -16445), 0},
        {"underflow", [] { return TwoToPower(-16446); }, 0, 0},
        {"far underflow", [] { return TwoToPower(-1E4000L); }, 0, 0},
    });
}

TEST(MathPowers, PowerByCardinalAndInteger) {
    // Exponent first: 3^13 = 1594323 and (-2)^31 = -2147483648. 0.5^(2^32 - 1) underflows quietly
    // to 0.
    CheckValues({
        {"cardinal 0", [] { return PowerByCardinal(0, 0); }, 1, 0},
        {"cardinal 3^13", [] { return PowerByCardinal(13, 3); }, 1594323, 0},
        {"cardinal (-2)^31", [] { return PowerByCardinal(31, -2); }, -2147483648.0L, 0},
        {"cardinal 0.5^2^32-1", [] { return PowerByCardinal(UINT32_MAX, 0.5L); }, 0, 0},
        {"integer (-3)^-1", [] { return PowerByInteger(-1, -3); }, -1.0L / 3, 1E-18L},
        {"integer 0^0", [] { return PowerByInteger(0, 0); }, 1, 0},
        {"integer 0^5", [] { return PowerByInteger(5, 0); }, 0, 0},
        {"integer 1^-2^31", [] { return PowerByInteger(INT32_MIN, 1); }, 1, 0},
        {"integer (-1)^odd", [] { return PowerByInteger(INT32_MAX, -1); }, -1, 0},
        {"integer (-1)^even", [] { return PowerByInteger(INT32_MIN, -1); }, 1, 0},
        {"integer 2^-3", [] { return PowerByInteger(-3, 2); }, 0.125L, 0},
        // 2^(2^31) overflows, so 0.5^(2^31) is built instead and underflows silently.
        {"integer 2^-2^31", [] { return PowerByInteger(INT32_MIN, 2); }, 0, 0},
        {"integer 10^-4933", [] { return PowerByInteger(-4933, 10); }, 1E-4933L, 1E-15L},
    });
}

TEST(MathPowers, RaiseToPower) {
    // Base first. For (-1.0000000001)^(2^32 + 1) the magnitude is about e^(4294967297 * 1E-10) =
    // e^0.4295, roughly 1.5365, and the odd exponent makes it negative. 1E20 is even, so (-1)^1E20
    // is exactly 1.
    CheckValues({
        {"0^0", [] { return RaiseToPower(0, 0); }, 1, 0},
        {"0^2", [] { return RaiseToPower(0, 2); }, 0, 0},
        {"5^tiny", [] { return RaiseToPower(5, 1E-330L); }, 1, 0},
        {"(-2)^3", [] { return RaiseToPower(-2, 3); }, -8, 0},
        {"(-2)^-2", [] { return RaiseToPower(-2, -2); }, 0.25L, 0},
        {"2^0.5", [] { return RaiseToPower(2, 0.5L); }, std::sqrt(2.0L), 1E-18L},
        {"27^(1/3)", [] { return RaiseToPower(27, 1.0L / 3); }, 3, 1E-18L},
        {"10^-0.5", [] { return RaiseToPower(10, -0.5L); }, 1 / std::sqrt(10.0L), 1E-18L},
        // Fractional exponents whose results Extended holds exactly give them exactly.
        {"16^0.75", [] { return RaiseToPower(16, 0.75L); }, 8, 0},
        {"2.25^0.5", [] { return RaiseToPower(2.25L, 0.5L); }, 1.5L, 0},
        {"1E10^0.5", [] { return RaiseToPower(1E10L, 0.5L); }, 1E5L, 0},
        {"0.0625^-0.25", [] { return RaiseToPower(0.0625L, -0.25L); }, 2, 0},
        // Whole exponents beyond 32 bits go through logarithms with the sign restored.
        {"(-1.0000000001)^(2^32+1)", [] { return RaiseToPower(-1.0000000001L, 4294967297.0L); },
         -1.5365L, 1E-4L},
        {"(-1.0000000001)^(2^32+2)", [] { return RaiseToPower(-1.0000000001L, 4294967298.0L); },
         1.5365L, 1E-4L},
        {"(-1)^1E20", [] { return RaiseToPower(-1, 1E20L); }, 1, 0},
        {"2^-1E10", [] { return RaiseToPower(2, -1E10L); }, 0, 0},
        // The product of logarithm and exponent overflows; the true result underflows.
        {"0.25^1E4932", [] { return RaiseToPower(0.25L, 1E4932L); }, 0, 0},
        {"4^-1E4932", [] { return RaiseToPower(4, -1E4932L); }, 0, 0},
    });
}

// --- hyperbolic functions ---

TEST(MathHyperbolic, Values) {
    // Each value is checked against its expected result to about 18 digits. The zero rows must be
    // exact.
    CheckValues({
        {"cosh 2", [] { return CoshValue(2); }, 3.76219569108363145956L, 1E-18L},
        {"sinh -2", [] { return SinhValue(-2); }, -3.62686040784701876767L, 1E-18L},
        {"tanh 1", [] { return TanhChecked(1); }, 0.761594155955764888119L, 1E-18L},
        {"tanh 0", [] { return TanhChecked(0); }, 0, 0},
        {"arcsinh 1", [] { return ArcSinhValue(1); }, 0.881373587019543025233L, 1E-18L},
        {"arcsinh 0", [] { return ArcSinhValue(0); }, 0, 0},
        // Negative arguments go through the mirror, so nothing cancels.
        {"arcsinh -1", [] { return ArcSinhValue(-1); }, -0.881373587019543025233L, 1E-18L},
        {"arcsinh -1E5", [] { return ArcSinhValue(-1E5L); }, -12.2060726455551737295L, 1E-16L},
        {"arcsinh -1E10", [] { return ArcSinhValue(-1E10L); }, -23.7189981105004021496L, 1E-16L},
        {"arccosh 1", [] { return ArcCoshChecked(1); }, 0, 0},
        {"arccosh 2", [] { return ArcCoshChecked(2); }, 1.31695789692481670863L, 1E-18L},
        {"arctanh 0.5", [] { return ArcTanhChecked(0.5L); }, 0.549306144334054845698L, 1E-18L},
        {"arctanh -0.5", [] { return ArcTanhChecked(-0.5L); }, -0.549306144334054845698L, 1E-18L},
    });
}

// tanh never overflows; cosh, sinh and exp overflow only beyond their own range: ln(LDBL_MAX) is
// 11356.523 for exp, ln(2 LDBL_MAX) is 11357.217 for cosh and sinh. The arguments are exact
// binary fractions on either side. Expected values from mpmath, e.g.
// python3 -c "from mpmath import *; mp.dps=25; print(cosh(mpf('11357.1875')))"
TEST(MathHyperbolic, OverflowOnlyBeyondTheRange) {
    // These arguments sit just inside the range, so the calls must succeed.
    CheckValues({
        {"e^11356.5", [] { return CheckedExp(11356.5L); }, 1.162207662070283274314222E4932L,
         1E-16L},
        {"cosh 11357", [] { return CoshValue(11357); }, 9.580782467129712829928367E4931L, 1E-16L},
        {"cosh 11357.1875", [] { return CoshValue(11357.1875L); }, 1.155662962497403243379183E4932L,
         1E-16L},
        {"sinh -11357.1875", [] { return SinhValue(-11357.1875L); },
         -1.155662962497403243379183E4932L, 1E-16L},
        {"tanh 20000", [] { return TanhChecked(20000); }, 1, 1E-18L},
        {"tanh -20000", [] { return TanhChecked(-20000); }, -1, 1E-18L},
        {"tanh -1E4932", [] { return TanhChecked(-1E4932L); }, -1, 1E-18L},
    });
    // 11356.53125 is 11356.5 + 1/32, the next binary fraction past the edge for exp. 11357.25 is
    // 11357.1875 + 1/16 for cosh and sinh, tried with both signs.
    EXPECT_THROW(CheckedExp(11356.53125L), EOverflow);
    EXPECT_THROW(CoshValue(11357.25L), EOverflow);
    EXPECT_THROW(CoshValue(-11357.25L), EOverflow);
    EXPECT_THROW(SinhValue(11357.25L), EOverflow);
    EXPECT_THROW(SinhValue(-11357.25L), EOverflow);
}

// Odd whole indices give the real root of a negative number; the sign follows the root. Expected
// values are exact roots (a whole index's root is within an ulp).
TEST(MathPowers, OddRootsOfNegatives) {
    // Index -3 gives the reciprocal of the cube root: 1 / (-2) = -0.5. Index 1 must return -8
    // exactly. The cube root of -1E3000 is -1E1000.
    CheckValues({
        {"cube root of -8", [] { return RootOf(-8, 3); }, -2, 1E-18L},
        {"fifth root of -32", [] { return RootOf(-32, 5); }, -2, 1E-18L},
        {"root of -8, index -3", [] { return RootOf(-8, -3); }, -0.5L, 1E-18L},
        {"root of -8, index 1", [] { return RootOf(-8, 1); }, -8, 0},
        {"cube root of -1E3000", [] { return RootOf(-1E3000L, 3); }, -1E1000L, 1E-18L},
    });
}

// --- gamma family ---

TEST(MathGamma, Values) {
    // Gamma(5) is 4! = 24 and LnGamma(3) is ln(Gamma(3)) = ln 2. ReciprocalGamma(0) must be
    // exactly 0, while its value at -3 is only required to be tiny.
    CheckValues({
        {"gamma 5", [] { return GammaChecked(5); }, 24, 1E-14L},
        {"gamma 1", [] { return GammaChecked(1); }, 1, 1E-14L},
        {"gamma 0.5", [] { return GammaChecked(0.5L); }, SqrtPi, 1E-14L},
        {"gamma 170.5", [] { return GammaChecked(170.5L); }, 5.5620924145599996107E305L, 1E-13L},
        // Negative arguments, where 1/Gamma decides the faults.
        {"gamma -0.5", [] { return GammaChecked(-0.5L); }, -2 * SqrtPi, 1E-15L},
        {"gamma -1.5", [] { return GammaChecked(-1.5L); }, 4 * SqrtPi / 3, 1E-15L},
        {"gamma -2.5", [] { return GammaChecked(-2.5L); }, -0.94530872048294188123L, 1E-15L},
        {"gamma -10.5", [] { return GammaChecked(-10.5L); }, -2.6401218205477163162E-7L, 1E-15L},
        {"lngamma 100", [] { return LnGammaChecked(100); }, 359.13420536957539878L, 1E-16L},
        {"lngamma 3", [] { return LnGammaChecked(3); }, std::log(2.0L), 1E-15L},
        // Gamma is positive on (-2, -1), so the reflection succeeds there.
        {"lngamma -1.5", [] { return LnGammaChecked(-1.5L); }, 0.86004701537648101451L, 1E-15L},
        {"reciprocal 0", [] { return ReciprocalGamma(0); }, 0, 0},
        {"reciprocal 3", [] { return ReciprocalGamma(3); }, 0.5L, 1E-14L},
        {"reciprocal -2.5", [] { return ReciprocalGamma(-2.5L); }, -1.05785546915204303803L,
         1E-15L},
    });
}

TEST(MathGamma, ReciprocalAtANegativeWholeNumberIsNearZero) {
    // 1/Gamma vanishes at the poles.
    EXPECT_LT(std::fabs(ReciprocalGamma(-3)), 1E-15L);
}

TEST(MathGamma, FarNegativeArgumentsEndInOverflowNotALongWalk) {
    // |1/Gamma| grows factorially on the way down and leaves the range long before -1E12.
    EXPECT_THROW(ReciprocalGamma(-1E12L - 0.5L), EOverflow);
    // GammaChecked is expected to raise the same EOverflow there, not to return a zero for its
    // tiny true value.
    EXPECT_THROW(GammaChecked(-1E12L - 0.5L), EOverflow);
}

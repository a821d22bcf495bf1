/*
 * Tests TVekExact, a number that is either an exact rational held as a GMP mpq_class or marked not
 * exact. Texts are read strictly or with ParseFloatText's tolerance, and values are added,
 * divided, raised to powers, rounded and shown as fixed or exponent texts or converted to
 * Extended. A result is not exact when the text cannot be read, the answer is irrational, or its
 * numerator or denominator passes 2048 bits, and a not-exact operand makes any later result not
 * exact too. Expected values come from canonical GMP rationals built here and from a scaled
 * __int128 money model checked against random calculations. Every test pins the separators with
 * ScopedSeparators, and a later ScopedSeparators overrides an earlier one until the test ends.
 */
#include "LumoConvert.h"
#include "LumoErrors.h"
#include "LumoExact.h"

#include "ScopedSeparators.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace lumo;

namespace {

TVekExact X(const char* Text) {
    // A value that is not exact is reported but still returned, so the test goes on and names
    // every bad text.
    const TVekExact R = TVekExact::FromText(Text);
    EXPECT_TRUE(R.IsExact()) << Text;
    return R;
}

// Num/Den in lowest terms, as every exact value is held.
mpq_class Q(long Num, long Den = 1) {
    mpq_class R(Num, Den);
    // GMP compares rationals correctly only in lowest terms, so the pair must be reduced before it
    // is compared with Value().
    R.canonicalize();
    return R;
}

} // namespace

// FromText accepts the strict grammar of TextToFloat. A huge exponent on a nonzero digit gives not
// exact rather than an error, while on zero it still gives 0.
TEST(Exact, TextIsReadExactly) {
    testsupport::ScopedSeparators Western;
    EXPECT_EQ(X("86251.76").Value(), Q(8625176, 100));
    EXPECT_EQ(X(" -1.5e-3 ").Value(), Q(-15, 10000));
    EXPECT_EQ(X("+.25E2").Value(), mpq_class(25));
    EXPECT_EQ(X("7.").Value(), mpq_class(7));
    EXPECT_EQ(X("0e99999999999999999999").Value(), mpq_class(0));
    for (const char* Bad :
         {"", ".", "1,5", "1e", "1e+", "--1", "1.2.3", "x1", "1e5x", "1e999999999999"})
        EXPECT_FALSE(TVekExact::FromText(Bad).IsExact()) << Bad;

    // The comma setting replaces the Western one for the rest of the test; 86251.76 - 86250.82 is
    // exactly 0.94, and three decimals show it with the comma.
    testsupport::ScopedSeparators Comma(',', '.');
    EXPECT_EQ(X("1,5").Value(), Q(3, 2));
    EXPECT_FALSE(TVekExact::FromText("1.5").IsExact());
    EXPECT_EQ((X("86251,76") - X("86250,82")).ToFixedText(3), "0,940");
}

// What ParseFloatText forgives (separators, brackets and trailing minus marks, a percent sign, a
// dangling exponent) is read exactly too.
TEST(Exact, ParsedTextIsReadExactly) {
    testsupport::ScopedSeparators Western;
    const struct {
        const char* Text;
        mpq_class Expected;
    } Cases[] = {{"1,234.5", Q(2469, 2)}, {"(1,234.5)", Q(-2469, 2)}, {" 12% ", mpq_class(12)},
                 {"-3-", mpq_class(-3)},  {"1.5e", Q(3, 2)},          {"0.1", Q(1, 10)}};
    for (const auto& C : Cases)
        EXPECT_EQ(ParseExactText(C.Text).Value(), C.Expected) << C.Text;
    for (const char* NoNumber : {"", "abc", "1e99999"})
        EXPECT_FALSE(ParseExactText(NoNumber).IsExact()) << NoNumber;
}

// An exact value's exponent text is rounded half away from zero from the value itself, where its
// nearest Extended would round the other way. Expected digits from Python's decimal module:
// Decimal(Text).scaleb(-Decimal(Text).adjusted()).quantize(Decimal(10)**-Decimals, ROUND_HALF_UP).
TEST(Exact, ExponentTextIsRoundedFromTheExactValue) {
    testsupport::ScopedSeparators Western;
    const struct {
        const char* Text;
        int Decimals;
        bool Trimmed;
        const char* Shown;
    } Cases[] = {
        {"1.1111111111111111149999", 17, false, "1.11111111111111111E+0"},   // Extended: ...12
        {"-1.9999999999999999949999", 17, false, "-1.99999999999999999E+0"}, // Extended: 2.0
        {"111111111111111111.49999", 17, false, "1.11111111111111111E+17"},
        {"9.995", 2, false, "1.00E+1"}, // a tie rounds away, carrying into a new digit
        {"-0.00012345", 3, false, "-1.235E-4"},
        {"1234.5", 0, false, "1.2E+3"}, // never fewer than two digits
        {"0", 2, false, "0.00E+0"},
        {"1500", 5, true, "1.5E+3"},
        {"1E-300", 1, true, "1E-300"},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(ExactToExponentText(X(C.Text), static_cast<std::uint8_t>(C.Decimals), C.Trimmed),
                  C.Shown)
            << C.Text << " at " << C.Decimals;
}

// The fixed text of an exact value is shown as an Extended's is: grouped, trimmed, signed.
TEST(Exact, ShownTextFollowsTheDisplayRules) {
    testsupport::ScopedSeparators Western;
    const TVekExact Thirds = X("-1234567") / X("3");
    EXPECT_EQ(ExactToFixedText(Thirds, 4, true, false, false), "-411,522.3333");
    EXPECT_EQ(ExactToFixedText(Thirds, 2, true, true, false), "-4,11,522.33");
    EXPECT_EQ(ExactToFixedText(X("1200.5"), 4, true, false, true), "1,200.5");
    EXPECT_EQ(ExactToFixedText(X("1200"), 0, false, false, true), "1200");
    EXPECT_EQ(ExactToFixedText(X("-0.001"), 2, false, false, false), "0.00");
    // Beyond 18 integer digits the fixed text of an Extended is in a short exponent form.
    EXPECT_EQ(ExactToFixedText(X("1E20"), 4, false, false, false), FloatToFixedText(4, 1E20L));
    EXPECT_EQ(ExactToFixedText(X("123456789012345678.25"), 2, false, false, false),
              "123456789012345678.25");
    // ShowPlusSign is a global, so it is saved and put back here by hand.
    const bool SavedPlus = ShowPlusSign;
    ShowPlusSign = true;
    EXPECT_EQ(ExactToFixedText(X("0.5"), 1, false, false, false), "+0.5");
    EXPECT_EQ(ExactToFixedText(X("0.001"), 1, false, false, false), "0.0");
    ShowPlusSign = SavedPlus;
}

// Half away from zero is applied to the rational: 31.755 - 31 is exactly 0.755 and gives 0.76, and
// -0.005 gives -0.01, while -0.004 gives 0.00 without a sign. 10000 sums of 19.99 are exactly
// 199900 and 1000 sums of 1234567.89 are exactly 1234567890. Decimals beyond 18 give 18, as 2/3 at
// 30 shows, and -1 gives no decimal point.
TEST(Exact, FixedTextRoundsTheExactValueHalfAwayFromZero) {
    testsupport::ScopedSeparators Western;
    struct Case {
        TVekExact Value;
        int Decimals;
        const char* Expected;
    };
    TVekExact Sum = X("0");
    for (int I = 0; I < 10000; ++I)
        Sum = Sum + X("19.99");
    TVekExact Mixed = X("0");
    for (int I = 0; I < 1000; ++I)
        Mixed = Mixed + X("1234567.89");
    const std::vector<Case> Cases = {
        {X("86251.76") - X("86250.82"), 15, "0.940000000000000"},
        {X("86251.76") - X("86250.82"), 18, "0.940000000000000000"},
        {X("31.755") - X("31"), 2, "0.76"},
        {X("100.045") - X("100"), 2, "0.05"},
        {X("1000.345") - X("1000"), 2, "0.35"},
        {X("31") - X("31.755"), 2, "-0.76"},
        {Sum, 18, "199900.000000000000000000"},
        {Sum, 2, "199900.00"},
        {Mixed - X("1234567890"), 15, "0.000000000000000"},
        {X("2.5"), 0, "3"},
        {X("-2.5"), 0, "-3"},
        {X("-0.004"), 2, "0.00"},
        {X("-0.005"), 2, "-0.01"},
        {X("1") / X("3"), 18, "0.333333333333333333"},
        {X("2") / X("3"), 30, "0.666666666666666667"},
        {X("1e25"), -1, "10000000000000000000000000"},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(C.Value.ToFixedText(C.Decimals), C.Expected) << C.Expected;
}

// SquareRoot is exact only for squares of rationals, Gamma only for positive integers, where
// Gamma(5) is 4! = 24, PowerOf only for whole exponents, and RoundTo(128) is not exact.
TEST(Exact, FunctionsStayExact) {
    testsupport::ScopedSeparators Western;
    EXPECT_EQ(X("-1.5").Power(3).Value(), Q(-27, 8));
    EXPECT_EQ(X("2").Power(-64).Value(), mpq_class(1) / mpq_class(mpz_class(1) << 64));
    EXPECT_EQ(X("0").Power(0).Value(), mpq_class(1));
    EXPECT_EQ(X("-2.5").Abs().Value(), Q(5, 2));
    EXPECT_EQ(X("-2.5").Floor().Value(), mpq_class(-3));
    EXPECT_EQ(X("-2.5").Ceiling().Value(), mpq_class(-2));
    EXPECT_EQ(X("2.5").Floor().Value(), mpq_class(2));
    EXPECT_EQ(X("2.5").Ceiling().Value(), mpq_class(3));
    EXPECT_EQ(X("-0.1").Sign().Value(), mpq_class(-1));
    EXPECT_EQ(X("0").Sign().Value(), mpq_class(0));
    // Round goes to the nearest, ties to even, as the round key does.
    EXPECT_EQ(X("-2.345").RoundTo(2).Value(), Q(-234, 100));
    EXPECT_EQ(X("2.355").RoundTo(2).Value(), Q(236, 100));
    EXPECT_EQ(X("2.3451").RoundTo(2).Value(), Q(235, 100));
    EXPECT_EQ(X("-2.5").RoundTo(0).Value(), mpq_class(-2));
    EXPECT_EQ(X("1250").RoundTo(-2).Value(), mpq_class(1200));
    EXPECT_EQ(X("1251").RoundTo(-2).Value(), mpq_class(1300));
    EXPECT_FALSE(X("2.344").RoundTo(128).IsExact());
    EXPECT_EQ(X("6.25").SquareRoot().Value(), Q(5, 2));
    EXPECT_FALSE(X("2").SquareRoot().IsExact());
    EXPECT_FALSE(X("-4").SquareRoot().IsExact());
    EXPECT_EQ(X("5").Gamma().Value(), mpq_class(24));
    EXPECT_FALSE(X("0").Gamma().IsExact());
    EXPECT_FALSE(X("2.5").Gamma().IsExact());
    EXPECT_EQ(X("10").PowerOf(X("-3")).Value(), Q(1, 1000));
    EXPECT_FALSE(X("10").PowerOf(X("0.5")).IsExact());
    EXPECT_EQ((-X("0.5")).Value(), Q(-1, 2));
}

namespace {

// Base^N by repeated multiplication, the tests' own way to the exact value.
mpq_class MultipliedPower(const mpq_class& Base, long N) {
    // Multiplies |N| times and inverts for negative N, independent of Power; N of 0 gives 1.
    mpq_class R = 1;
    for (long I = 0; I < (N < 0 ? -N : N); ++I)
        R *= Base;
    return N < 0 ? mpq_class(1 / R) : R;
}

} // namespace

// A whole power stays exact as long as its numerator and denominator keep within the bit bound,
// as sums and products do, and a power past it is not exact whatever the exponent.
TEST(Exact, PowersStayExactWithinTheBitBound) {
    testsupport::ScopedSeparators Western;
    const struct {
        const char* Base;
        long N;
        bool Exact;
    } Cases[] = {
        {"1.1", 65, true},   {"1.1", -65, true},   {"1.1", 592, true}, // 11^592: 2,048 bits
        {"1.1", 593, false}, {"1.1", -593, false},                     // 11^593: 2,052 bits
        {"2", 2047, true},   {"2", 2048, false},   {"0.5", -2047, true},    {"3", 1292, true},
        {"3", 1293, false},  {"-1.5", 3, true},    {"-0.2", -301, true},    {"0", 5000, true},
        {"1", 100000, true}, {"-1", 99999, true},  {"1.1", 1000000, false}, {"7", 0, true},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.Base << "^" << C.N);
        const TVekExact Base = X(C.Base);
        const TVekExact R = Base.Power(C.N);
        ASSERT_EQ(R.IsExact(), C.Exact);
        if (C.Exact) {
            EXPECT_EQ(R.Value(), MultipliedPower(Base.Value(), C.N));
        }
        EXPECT_EQ(Base.PowerOf(TVekExact(mpq_class(C.N))).IsExact(), C.Exact);
    }
    // Power must agree with one more multiplication by the base.
    EXPECT_EQ(X("1.1").Power(65).Value(), (X("1.1").Power(64) * X("1.1")).Value());
}

// An exponent beyond any machine word: only 0, 1 and -1 have such a power within the bound, and
// nothing is built for the others.
TEST(Exact, HugeExponentsAreDecidedBeforeComputing) {
    // Huge is 10^30, even, and HugeOdd is odd, so -1 gives 1 or -1 by parity; 0 to a negative huge
    // power raises EZeroDivide as Power(-1) on zero does.
    testsupport::ScopedSeparators Western;
    const TVekExact Huge = X("1e30");
    const TVekExact HugeOdd = Huge + X("1");
    EXPECT_EQ(X("-1").PowerOf(HugeOdd).Value(), mpq_class(-1));
    EXPECT_EQ(X("-1").PowerOf(Huge).Value(), mpq_class(1));
    EXPECT_EQ(X("1").PowerOf(-Huge).Value(), mpq_class(1));
    EXPECT_EQ(X("0").PowerOf(Huge).Value(), mpq_class(0));
    EXPECT_THROW(X("0").PowerOf(-Huge), EZeroDivide);
    EXPECT_FALSE(X("1.1").PowerOf(Huge).IsExact());
    EXPECT_FALSE(X("0.5").PowerOf(-Huge).IsExact());
    EXPECT_FALSE(X("2").Power(std::numeric_limits<long>::min()).IsExact());
}

TEST(Exact, NotExactSpreadsAndDivisionByZeroRaisesAsCheckedDiv) {
    testsupport::ScopedSeparators Western;
    // A default-constructed value is not exact, and dividing it by zero gives not exact rather
    // than raising.
    const TVekExact None;
    EXPECT_FALSE((None + X("1")).IsExact());
    EXPECT_FALSE((X("1") * None).IsExact());
    EXPECT_FALSE((None / X("0")).IsExact());
    EXPECT_FALSE(None.Floor().IsExact());
    // Zero divided by zero raises EInvalidOp, unlike the EZeroDivide of a nonzero value.
    EXPECT_THROW(X("1") / X("0"), EZeroDivide);
    EXPECT_THROW(X("0") / X("0"), EInvalidOp);
    EXPECT_THROW(X("0").Power(-1), EZeroDivide);
}

TEST(Exact, GrowingPastTheBoundIsNoLongerExact) {
    testsupport::ScopedSeparators Western;
    // 3^1292 has 2048 bits, 3^1293 one more.
    TVekExact V = X("1");
    // Each division multiplies the denominator by 3, reaching 3^1292.
    for (int I = 0; I < 1292; ++I)
        V = V / X("3");
    ASSERT_TRUE(V.IsExact());
    EXPECT_FALSE((V / X("3")).IsExact());
    // 10^700 needs 2326 bits, past the bound in either direction, while 10^600 needs 1994 and
    // fits.
    EXPECT_FALSE(TVekExact::FromText("1e700").IsExact());
    EXPECT_FALSE(TVekExact::FromText("1e-700").IsExact());
    EXPECT_TRUE(TVekExact::FromText("1e-600").IsExact());
}

TEST(Exact, ExtendedConversionIsCorrectlyRounded) {
    testsupport::ScopedSeparators Western;
    EXPECT_EQ(X("0.1").ToExtended(), 0.1L);
    EXPECT_EQ(X("-86251.76").ToExtended(), -86251.76L);
    EXPECT_EQ((X("1") / X("3")).ToExtended(), 1.0L / 3.0L);
    EXPECT_EQ(X("1e-600").ToExtended(), 1e-600L);
    // Halfway between 1 and the next Extended: ties go to the even mantissa, 1.
    const mpq_class Half = mpq_class(1) + mpq_class(1) / mpq_class(mpz_class(1) << 64);
    EXPECT_EQ(TVekExact(Half).ToExtended(), 1.0L);

    // With true, FromExtended gives the binary value of the Extended exactly, so it converts back
    // unchanged; with false, or for infinity, the result is not exact.
    EXPECT_EQ(TVekExact::FromExtended(0.1L, true).ToExtended(), 0.1L);
    EXPECT_EQ(TVekExact::FromExtended(-0.75L, true).Value(), Q(-3, 4));
    EXPECT_FALSE(TVekExact::FromExtended(0.5L, false).IsExact());
    EXPECT_FALSE(
        TVekExact::FromExtended(std::numeric_limits<Extended>::infinity(), true).IsExact());
}

namespace {

// A money calculation in whole units of 10^-Scale, the independent reference: + and - align the
// scales, x multiplies, and / d multiplies by 10^k/d and adds k decimal places.
struct Scaled {
    // The value is Units / 10^Scale, so {8625176, 2} stands for 86251.76.
    __int128 Units;
    int Scale;
};

// N of zero or less gives 1, since the loop does not run.
__int128 Pow10(int N) {
    __int128 R = 1;
    while (N-- > 0)
        R *= 10;
    return R;
}

// Raises the scale by multiplying the units; it only scales up, so callers pass the larger of the
// two scales.
Scaled Align(Scaled V, int Scale) {
    return {V.Units * Pow10(Scale - V.Scale), Scale};
}

// Rounds half away from zero on the magnitude: 0.755 at scale 3 to 2 decimals has Divisor 10 and
// Rest 5, 5 * 2 >= 10, so 75 becomes 76 and the text is "0.76". Leading zeros keep at least one
// integer digit, and the minus sign appears only when the rounded magnitude is not zero.
std::string ScaledFixed(Scaled V, int Decimals, char Separator) {
    const bool Negative = V.Units < 0;
    __int128 Magnitude = Negative ? -V.Units : V.Units;
    if (V.Scale <= Decimals) {
        Magnitude *= Pow10(Decimals - V.Scale);
    } else {
        const __int128 Divisor = Pow10(V.Scale - Decimals);
        const __int128 Rest = Magnitude % Divisor;
        Magnitude = Magnitude / Divisor + (Rest * 2 >= Divisor ? 1 : 0);
    }
    std::string Digits;
    for (__int128 M = Magnitude; M > 0; M /= 10)
        Digits.insert(Digits.begin(), static_cast<char>('0' + static_cast<int>(M % 10)));
    while (Digits.size() < static_cast<std::size_t>(Decimals) + 1)
        Digits.insert(Digits.begin(), '0');
    if (Decimals > 0) Digits.insert(Digits.end() - Decimals, Separator);
    return (Negative && Magnitude != 0 ? "-" : "") + Digits;
}

} // namespace

TEST(Exact, RandomMoneySumsMatchScaledIntegerArithmetic) {
    testsupport::ScopedSeparators Western;
    // A fixed seed makes every run draw the same calculations, and Keys records each one so a
    // failure shows the whole expression.
    std::mt19937 Random(23);
    auto Between = [&Random](int Low, int High) {
        return std::uniform_int_distribution<int>(Low, High)(Random);
    };
    struct Division {
        int Divisor;
        int Multiplier;
        int Places;
    };
    // Divisor times Multiplier is 10^Places, so 8 * 125 = 1000 and dividing by 8 is exactly
    // multiplying by 125 with three more decimal places.
    const Division Divisions[] = {{2, 5, 1}, {4, 25, 2}, {5, 2, 1}, {8, 125, 3}, {10, 1, 1}};
    for (int Round = 0; Round < 2000; ++Round) {
        // The text is made by ScaledFixed from the reference units, so the TVekExact and the
        // reference hold the same value with 2 or 3 decimals.
        auto Amount = [&](Scaled& Ref) {
            const int Decimals = Between(2, 3);
            Ref = {static_cast<__int128>(Between(0, 99999)) * Pow10(Decimals) +
                       Between(0, static_cast<int>(Pow10(Decimals)) - 1),
                   Decimals};
            std::string Text = ScaledFixed(Ref, Decimals, '.');
            return TVekExact::FromText(Text);
        };
        Scaled Ref{};
        TVekExact Value = Amount(Ref);
        std::string Keys = Value.ToFixedText(3);
        const int Terms = Between(2, 10);
        for (int T = 1; T < Terms; ++T) {
            const int Op = Between(0, 3);
            if (Op <= 1) {
                Scaled Term{};
                const TVekExact Exact = Amount(Term);
                const int Scale = std::max(Ref.Scale, Term.Scale);
                Ref = Align(Ref, Scale);
                Term = Align(Term, Scale);
                Ref.Units += Op == 0 ? Term.Units : -Term.Units;
                Value = Op == 0 ? Value + Exact : Value - Exact;
                Keys += (Op == 0 ? " + " : " - ") + Exact.ToFixedText(3);
            } else if (Op == 2) {
                const int Factor = Between(2, 9);
                Ref.Units *= Factor;
                Value = Value * TVekExact(mpq_class(Factor));
                Keys += " * " + std::to_string(Factor);
            } else {
                const Division D = Divisions[Between(0, 4)];
                Ref = {Ref.Units * D.Multiplier, Ref.Scale + D.Places};
                Value = Value / TVekExact(mpq_class(D.Divisor));
                Keys += " / " + std::to_string(D.Divisor);
            }
        }
        ASSERT_TRUE(Value.IsExact()) << Keys;
        // Two decimals check the half-away rounding against the reference, and fifteen decimals
        // show the full value.
        for (int Decimals : {2, 15})
            ASSERT_EQ(Value.ToFixedText(Decimals), ScaledFixed(Ref, Decimals, '.')) << Keys;
    }
}

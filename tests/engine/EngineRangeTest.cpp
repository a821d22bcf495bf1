// Values at the ends of the Extended range: numbers far below double's smallest stay numbers
// through every function, the hyperbolic functions overflow only beyond the range, and an odd
// root of a negative number is real.
#include "EngineFixture.h"

namespace {

struct RangeCase {
    const char* Keys;
    const char* Display;
    bool Exact = true;         // the window's default
    bool AutoExponent = false; // exponent form outside the limits, fixed inside and for zero
};

std::ostream& operator<<(std::ostream& Out, const RangeCase& C) {
    return Out << '"' << C.Keys << '"';
}

std::string CaseName(const RangeCase& C) {
    return testsupport::NameFromText(C.Keys) + (C.Exact ? "" : "_Binary") +
           (C.AutoExponent ? "_AutoExponent" : "");
}

class RangeEdge : public EngineTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(RangeEdge, Computes) {
    const RangeCase& C = GetParam();
    Engine->SetDecimals(2);
    Engine->SetExactArithmetic(C.Exact);
    Engine->SetUseExponent(C.AutoExponent);
    Engine->SetAutoExponent(C.AutoExponent);
    EXPECT_EQ(Keys(C.Keys), C.Display);
}

// Expected values from mpmath, e.g. python3 -c "from mpmath import *; print(log(mpf('1e-400'), 2))"
// gives -1328.77123795494...; the display rounds them to two places.
INSTANTIATE_TEST_SUITE_P(
    Tiny, RangeEdge,
    ::testing::Values(RangeCase{"value:1E-400 ^ 0.5 * value:1E200 =", "1.00"},
                      RangeCase{"value:1E-400 ^ 2 * value:1E800 =", "1.00"},
                      RangeCase{"value:1E-400 ^ 0.5 * value:1E200 =", "1.00", false},
                      RangeCase{"value:1E-400 log", "-400.00"},
                      RangeCase{"value:1E-400 log2", "-1,328.77"},
                      RangeCase{"value:1E-400 gamma", "1E400"},
                      RangeCase{"value:1E-400 inv sin * value:1E400 =", "1.00"},
                      RangeCase{"value:1E-400 sign", "1.00", false},
                      RangeCase{"value:1E-400 +/- sign", "-1.00", false},
                      RangeCase{"value:1E-400", "1.00E-400", true, true},
                      RangeCase{"value:1E-400", "1.00E-400", false, true},
                      RangeCase{"0 * 1 =", "0.00", false, true}),
    testsupport::CaseNamer());

// tanh(+-20000) is +-1 within the 18 digits Extended holds; cosh and sinh reach
// ln(2 LDBL_MAX) = 11357.2165... before they leave the range.
INSTANTIATE_TEST_SUITE_P(Hyperbolic, RangeEdge,
                         ::testing::Values(RangeCase{"20000 hyp tan", "1.00"},
                                           RangeCase{"- 20000 hyp tan", "-1.00"},
                                           RangeCase{"value:1E4000 hyp tan", "1.00"}),
                         testsupport::CaseNamer());

INSTANTIATE_TEST_SUITE_P(OddRoots, RangeEdge,
                         ::testing::Values(RangeCase{"- 8 inv ^ 3 =", "-2.00"},
                                           RangeCase{"- 32 inv ^ 5 =", "-2.00"},
                                           RangeCase{"- 8 inv ^ - 3 =", "-0.50"},
                                           RangeCase{"- 8 inv ^ 3 =", "-2.00", false}),
                         testsupport::CaseNamer());

// python3 -c "from mpmath import *; mp.dps=25; print(cosh(11357))" gives
// 9.580782467129712829928367e+4931: the C library is trusted to 16 digits of it.
TEST_F(EngineTest, HyperbolicCosineJustInsideTheRangeIsANumber) {
    const std::string Shown = Keys("11357 hyp cos");
    EXPECT_EQ(Shown.substr(0, 17), "9.580782467129712") << Shown;
    EXPECT_EQ(Shown.substr(Shown.size() - 5), "E4931") << Shown;
    EXPECT_EQ(Keys("11357 +/- hyp sin").substr(0, 18), "-9.580782467129712");
}

} // namespace

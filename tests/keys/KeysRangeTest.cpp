// vekcalc-keys at the ends of the Extended range, with the window's settings: numbers far below
// double's smallest are numbers, tanh, cosh and sinh give their values up to the range's end,
// and the odd root of a negative number is real.
#include "KeyRunnerFixture.h"

#include "CaseNames.h"

#include <string>
#include <vector>

namespace {

using keystest::KeyRunnerTest;

struct RangeCase {
    const char* Name;
    std::vector<std::string> Args;
    const char* Out; // standard output; an error also names its reason on standard error
    const char* Err = "";
};

std::string CaseName(const RangeCase& C) {
    return C.Name;
}

void PrintTo(const RangeCase& C, std::ostream* Out) {
    *Out << C.Name;
}

class Range : public KeyRunnerTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(Range, ShowsTheValue) {
    const auto R = Run(GetParam().Args);
    EXPECT_EQ(R.Out, GetParam().Out);
    EXPECT_EQ(R.Err, GetParam().Err);
}

// Expected values from mpmath, rounded to the two places shown, e.g.
// python3 -c "from mpmath import *; print(log(mpf('1e-400'), 2))" gives -1328.7712379549...
INSTANTIATE_TEST_SUITE_P(
    Rows, Range,
    ::testing::Values(
        RangeCase{"SquareRootOfTiny", {"1e-400^0.5*1e200"}, "1.00\n"},
        RangeCase{"SquareOfTiny", {"1e-400^2*1e800"}, "1.00\n"},
        RangeCase{"LogOfTiny", {"log 1e-400"}, "-400.00\n"},
        RangeCase{"Log2OfTiny", {"log2 1e-400"}, "-1,328.77\n"},
        RangeCase{"GammaOfTiny", {"gamma 1e-400"}, "1E400\n"},
        RangeCase{"ArcSineOfTiny", {"inv sin 1e-400 * 1e400"}, "1.00\n"},
        RangeCase{"SignOfTinyBinary", {"--exact", "off", "sign 1e-400"}, "1.00\n"},
        RangeCase{"TinyInExponentForm", {"--exponent", "auto", "1e-400"}, "1.00E-400\n"},
        RangeCase{"ZeroStaysFixed", {"--exponent", "auto", "1e-400*0"}, "0.00\n"},
        RangeCase{"TanhFarOut", {"hyp tan 20000"}, "1.00\n"},
        RangeCase{"TanhFarOutNegative", {"hyp tan (-20000)"}, "-1.00\n"},
        RangeCase{"CoshBeyondTheRange",
                  {"hyp cos 11358"},
                  "Error!\n",
                  "vekcalc-keys: Floating point overflow\n"},
        RangeCase{"CubeRootOfNegative", {"(-8) inv ^ 3"}, "-2.00\n"},
        RangeCase{
            "SquareRootOfNegative", {"(-8) inv ^ 2"}, "Error!\n", "vekcalc-keys: Invalid XtoY\n"},
        RangeCase{"FractionalRootOfNegative",
                  {"(-8) inv ^ 2.5"},
                  "Error!\n",
                  "vekcalc-keys: Invalid XtoY\n"}),
    testsupport::CaseNamer());

// python3 -c "from mpmath import *; mp.dps=25; print(cosh(11357))" gives
// 9.580782467129712829928367e+4931; the C library is trusted to 16 digits of it.
TEST_F(KeyRunnerTest, HyperbolicCosineJustInsideTheRangeIsANumber) {
    const auto R = Run({"hyp cos 11357"});
    EXPECT_EQ(R.Out.substr(0, 17), "9.580782467129712") << R.Out;
    EXPECT_EQ(R.Out.substr(R.Out.size() - 6), "E4931\n") << R.Out;
}

} // namespace

// Exact decimal arithmetic in vekcalc-keys: on as in the calculator window, typed decimals and
// sums of them show the digits a user wrote down, and --exact off gives back the 80-bit values.
#include "KeyRunnerFixture.h"

#include "CaseNames.h"

#include <array>
#include <string>
#include <vector>

namespace {

using keystest::KeyRunnerTest;

// "T+T+...+T", Count terms: a long column of additions, as a spreadsheet total is.
std::string Column(const std::string& Term, int Count) {
    std::string Keys = Term;
    for (int I = 1; I < Count; ++I)
        Keys += "+" + Term;
    return Keys;
}

constexpr std::array<int, 3> Places = {2, 15, 18};

struct ExactCase {
    const char* Name;
    std::vector<std::string> Args;       // options and keys, after --decimals N
    std::array<const char*, 3> Exact;    // at each of Places, exact arithmetic on
    std::array<const char*, 3> Extended; // the same with --exact off
};

std::string CaseName(const ExactCase& C) {
    return C.Name;
}

void PrintTo(const ExactCase& C, std::ostream* Out) {
    *Out << C.Name;
}

class Exact : public KeyRunnerTest, public ::testing::WithParamInterface<ExactCase> {
protected:
    static std::string Shown(const std::vector<std::string>& Options, int Decimals) {
        std::vector<std::string> Args = Options;
        Args.insert(Args.end(), {"--decimals", std::to_string(Decimals)});
        Args.insert(Args.end(), GetParam().Args.begin(), GetParam().Args.end());
        const auto R = Run(Args);
        EXPECT_EQ(R.Status, 0) << R.Err;
        return R.Out;
    }
};

TEST_P(Exact, ShowsTheDecimalValueAndOffShowsTheBinaryOne) {
    for (std::size_t I = 0; I < Places.size(); ++I) {
        SCOPED_TRACE("--decimals " + std::to_string(Places[I]));
        EXPECT_EQ(Shown({}, Places[I]), std::string(GetParam().Exact[I]) + "\n");
        EXPECT_EQ(Shown({"--exact", "off"}, Places[I]), std::string(GetParam().Extended[I]) + "\n");
    }
}

// The 80-bit texts are those of the same sums worked in long double, printed with the digits of
// the binary value: the nearest binary of 31.755 and the like falls short of the half and rounds
// down at 2 places.
INSTANTIATE_TEST_SUITE_P(
    Sums, Exact,
    ::testing::Values(
        ExactCase{"DifferenceOfPrices",
                  {"86251.76-86250.82="},
                  {"0.94", "0.940000000000000", "0.940000000000000000"},
                  {"0.94", "0.939999999999998", "0.939999999999997726"}},
        ExactCase{"Halfway755",
                  {"31.755-31="},
                  {"0.76", "0.755000000000000", "0.755000000000000000"},
                  {"0.75", "0.755000000000000", "0.754999999999999999"}},
        ExactCase{"Halfway045",
                  {"100.045-100="},
                  {"0.05", "0.045000000000000", "0.045000000000000000"},
                  {"0.04", "0.045000000000000", "0.044999999999999998"}},
        ExactCase{"Halfway345",
                  {"1000.345-1000="},
                  {"0.35", "0.345000000000000", "0.345000000000000000"},
                  {"0.34", "0.345000000000000", "0.344999999999999973"}},
        // At 18 places the exact total is 26 characters, the display's width: still fixed.
        ExactCase{"TenThousandPricesAddUp",
                  {Column("19.99", 10000)},
                  {"199,900.00", "199,900.000000000000000", "199,900.000000000000000000"},
                  {"199,900.00", "199,899.999999999986642", "199,899.999999999986641797"}},
        ExactCase{"ColumnLessItsTotalIsZero",
                  {Column("1234567.89", 1000) + "-1234567890"},
                  {"0.00", "0.000000000000000", "0.000000000000000000"},
                  {"0.00", "0.000000010826625", "0.000000010826624930"}},
        // A number entered as a paste is, and the memory's starting value, are exact too.
        ExactCase{"ValueToken",
                  {"value:86251.76 - value:86250.82 ="},
                  {"0.94", "0.940000000000000", "0.940000000000000000"},
                  {"0.94", "0.939999999999998", "0.939999999999997726"}},
        ExactCase{"PastedValueText",
                  {"valuetext:86.251,76\u20AC - valuetext:$86250.82 ="},
                  {"0.94", "0.940000000000000", "0.940000000000000000"},
                  {"0.94", "0.939999999999998", "0.939999999999997726"}},
        ExactCase{"MemoryOption",
                  {"--memory", "86251.76", "MR-86250.82="},
                  {"0.94", "0.940000000000000", "0.940000000000000000"},
                  {"0.94", "0.939999999999998", "0.939999999999997726"}}),
    testsupport::CaseNamer());

TEST_F(KeyRunnerTest, ExactIsTheWindowsDefaultNotTheBareEngines) {
    const std::string Difference = "86251.76-86250.82=";
    EXPECT_EQ(Run({"--decimals", "15", "--exact", "on", Difference}).Out, "0.940000000000000\n");
    EXPECT_EQ(Run({"--engine-defaults", "--decimals", "15", Difference}).Out,
              "0.939999999999998\n");
    EXPECT_EQ(Run({"--engine-defaults", "--exact", "on", "--decimals", "15", Difference}).Out,
              "0.940000000000000\n");
}

// Under a comma decimal the memory's C text still reads as the number it names.
TEST_F(KeyRunnerTest, MemoryOptionIsWrittenAsInC) {
    EXPECT_EQ(
        Run({"--decimal-separator", ",", "--thousand-separator", ".", "--memory", "2.5", "MR"}).Out,
        "2,50\n");
    EXPECT_EQ(Run({"--memory", "0x10", "MR"}).Out, "16.00\n"); // hexadecimal, as C has it
}

} // namespace

// What a display shows after everyday sums: the digits of the value held, rounded, never a
// negative zero, never cut, and powers and constants right to the last digit shown.
#include "EngineFixture.h"
#include "MpfrReference.h"

#include <random>

namespace {

struct ShownCase {
    const char* Keys;
    int Decimals;
    const char* Display;
};

std::ostream& operator<<(std::ostream& Out, const ShownCase& C) {
    return Out << '"' << C.Keys << "\" at " << C.Decimals << " decimals";
}

std::string CaseName(const ShownCase& C) {
    return testsupport::NameFromText(C.Keys) + "_At" + std::to_string(C.Decimals);
}

class ShownValue : public EngineTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(ShownValue, IsTheValueRoundedAtTheDecimals) {
    const ShownCase& C = GetParam();
    Engine->SetDecimals(static_cast<std::uint8_t>(C.Decimals));
    EXPECT_EQ(Keys(C.Keys), C.Display);
}

INSTANTIATE_TEST_SUITE_P(
    Everyday, ShownValue,
    ::testing::Values(
        // Sums that cancel to a tiny negative value show zero, without a sign.
        ShownCase{"194.18-74.13-120.05=", 2, "0.00"}, ShownCase{"1-1.1+0.1=", 2, "0.00"},
        ShownCase{"pi tan", 2, "0.00"}, ShownCase{"2*pi= sin", 18, "0.000000000000000000"},
        // Digits past the 18th significant one are the value's, rounded.
        ShownCase{"2 sqrt*1000=", 15, "1,414.213562373095049"},
        ShownCase{"100/7=", 18, "14.285714285714285714"},
        // Powers and roots to the last digit, and no separator inside an exponent.
        ShownCase{"10^2000=", 2, "1E2000"}, ShownCase{"value:4500 inv log", 2, "1E4500"},
        ShownCase{"value:1E3000 inv ^ 3 =", 2, "1E1000"}, ShownCase{"10^20=", 4, "1E0020"},
        ShownCase{"9E4000", 2, "9E4000"},
        // The constants are the nearest 80-bit values.
        ShownCase{"e", 18, "2.718281828459045235"}, ShownCase{"pi", 17, "3.14159265358979324"}),
    [](const auto& Info) { return CaseName(Info.param); });

// A power of a number just above 1, where an error in the power grows with the exponent.
TEST_F(EngineTest, LargePowerShowsEveryDigitOfTheReference) {
    Engine->SetDecimals(18);
    const std::string Expected =
        testsupport::ExactFixedText(testsupport::ReferencePower(1.0000001L, 10000000), 18);
    EXPECT_EQ(Keys("1.0000001^10000000="), Expected);
}

// Balanced money sums, as a cheque book gives them: whatever the rounding of the binary values,
// the result reads 0.00.
TEST_F(EngineTest, BalancedMoneySumsNeverShowANegativeZero) {
    Engine->SetDecimals(2);
    std::mt19937_64 Random(20);
    std::uniform_int_distribution<long> Cents(1, 10000000);
    std::uniform_int_distribution<int> Terms(2, 6);
    std::bernoulli_distribution Minus(0.5);
    const auto Amount = [](long C) {
        return std::to_string(C / 100) + "." + std::to_string(C % 100 / 10) +
               std::to_string(C % 10);
    };
    for (int I = 0; I < 10000; ++I) {
        std::string Line;
        long Balance = 0;
        const int Count = Terms(Random);
        for (int T = 0; T < Count; ++T) {
            long C = T + 1 < Count ? (Minus(Random) ? -Cents(Random) : Cents(Random)) : -Balance;
            Balance += C;
            if (C < 0 || T > 0) Line += C < 0 ? "-" : "+";
            Line += Amount(C < 0 ? -C : C);
        }
        Line += "=";
        ASSERT_EQ(Keys(Line), "0.00") << Line;
    }
}

} // namespace

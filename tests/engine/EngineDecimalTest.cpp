// With exact decimal arithmetic, sums of typed amounts show what the amounts say (86251.76 -
// 86250.82 is 0.94 at every number of decimals); without it, and after any step without an exact
// result, the engine computes in Extended as it always has.
#include "EngineFixture.h"

#include <gmpxx.h>

#include <cstdlib>
#include <random>

namespace {

using lumo::Extended;

class ExactDecimals : public EngineTest {
protected:
    // The display after Keys in a fresh calculation at Decimals places.
    std::string Shown(const std::string& Line, int Decimals, bool Exact = true) {
        Engine->AllClear();
        Engine->SetExactArithmetic(Exact);
        Engine->SetDecimals(static_cast<std::uint8_t>(Decimals));
        return Keys(Line);
    }
};

std::string Repeated(const std::string& Term, int Times) {
    std::string Line;
    for (int I = 0; I < Times; ++I)
        Line += (I > 0 ? "+" : "") + Term;
    return Line;
}

struct DecimalRow {
    const char* Name;
    std::string Keys;
    int Decimals;
    const char* Expected;
};

const DecimalRow DecimalRows[] = {
    {"Cancellation2", "86251.76-86250.82=", 2, "0.94"},
    {"Cancellation15", "86251.76-86250.82=", 15, "0.940000000000000"},
    {"Cancellation18", "86251.76-86250.82=", 18, "0.940000000000000000"},
    {"TieAfterCancellation", "31.755-31=", 2, "0.76"},
    {"TieAfterCancellation15", "31.755-31=", 15, "0.755000000000000"},
    {"TieAfterCancellation18", "31.755-31=", 18, "0.755000000000000000"},
    {"TieOfHundred", "100.045-100=", 2, "0.05"},
    {"TieOfThousand", "1000.345-1000=", 2, "0.35"},
    {"TenThousandAmounts2", Repeated("19.99", 10000) + "=", 2, "199,900.00"},
    {"TenThousandAmounts15", Repeated("19.99", 10000) + "=", 15, "199,900.000000000000000"},
    {"TenThousandAmounts18", Repeated("19.99", 10000) + "=", 18, "199,900.000000000000000000"},
    {"SumBackToZero2", Repeated("1234567.89", 1000) + "-1234567890=", 2, "0.00"},
    {"SumBackToZero15", Repeated("1234567.89", 1000) + "-1234567890=", 15, "0.000000000000000"},
    {"SumBackToZero18", Repeated("1234567.89", 1000) + "-1234567890=", 18, "0.000000000000000000"},
    // Every step that keeps a value exact.
    {"Square", "86251.76 x^2 -7439366103.0976=", 15, "0.000000000000000"},
    {"Reciprocal", "3 1/x *86251.76 -28750.586666666666667=", 18, "-0.000000000000000333"},
    {"ChangeSign", "86251.76 +/- +86250.82=", 18, "-0.940000000000000000"},
    {"WholePower", "1.1^20-6.7274999493256=", 18, "0.000000000000000092"},
    // Powers stay exact up to the bit bound, as the products they stand for do.
    {"PowerPastSixtyFour", "1.1^65=", 18, "490.370725297849263546"},
    {"PowerAsProduct", "1.1^64*1.1=", 18, "490.370725297849263546"},
    {"NegativePower", "1.1^-65*490.370725297849263546=", 18, "1.000000000000000000"},
    {"PowerAtTheBitBound", "1.001^205=", 18, "1.227399333901572267"},
    {"TenToWholePower", "-2 inv log *86251.76-862.5176=", 18, "0.000000000000000000"},
    {"BinaryPercent", "1234.56%3=", 18, "37.036800000000000000"},
    {"SquareRootOfSquare", "7439366103.0976 sqrt -86250.82=", 18, "0.940000000000000000"},
    {"AbsFloorCeilingSign", "-86251.76 abs -86250.82 +2.5 floor -2 +2.5 ceil -3=", 18,
     "0.940000000000000000"},
    {"SignOfExact", "-0.5 sign +1.94=", 18, "0.940000000000000000"},
    {"RoundTiesToEven", "86251.765 round:2 -86250.82=", 18, "0.940000000000000000"},
    {"GammaOfWholeNumber", "21 gamma -2432902008176640000.06=", 2, "-0.06"},
    {"Memory", "MC 86251.76 M+ 86250.82 M- MR", 18, "0.940000000000000000"},
    // Exactness ends where a step has no exact result, and does not come back.
    {"AfterSquareRoot", "2 sqrt *0 +86251.76 -86250.82=", 18, "0.939999999999997726"},
    {"AfterSine", "1 sin *0 +86251.76 -86250.82=", 18, "0.939999999999997726"},
    {"AfterConstant", "pi *0 +86251.76 -86250.82=", 18, "0.939999999999997726"},
};

std::string CaseName(const DecimalRow& Row) {
    return Row.Name;
}

class ExactDecimalRows : public ExactDecimals, public testing::WithParamInterface<DecimalRow> {};

TEST_P(ExactDecimalRows, ShowTheExactValue) {
    EXPECT_EQ(Shown(GetParam().Keys, GetParam().Decimals), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, ExactDecimalRows, testing::ValuesIn(DecimalRows),
                         testsupport::CaseNamer());

TEST_F(ExactDecimals, SwitchedOffTheEngineComputesInExtended) {
    EXPECT_FALSE(Engine->GetExactArithmetic());
    EXPECT_EQ(Shown("86251.76-86250.82=", 15, false), "0.939999999999998");
    EXPECT_EQ(Shown("86251.76-86250.82=", 18, false), "0.939999999999997726");
    EXPECT_NE(Shown(Repeated("19.99", 10000) + "=", 18, false), "199,900.000000000000000000");

    // Switching off mid-calculation drops what was exact: the pending operand goes on as Extended.
    Shown("86251.76-", 18);
    Engine->SetExactArithmetic(false);
    EXPECT_EQ(Keys("86250.82="), "0.939999999999997726");
}

TEST_F(ExactDecimals, UnaryPercentIsExact) {
    Engine->SetBinaryPercent(false);
    EXPECT_EQ(Shown("86251.76+10%-94876.936=", 18), "0.000000000000000000");
    EXPECT_EQ(Shown("86251.76*10%-8625.176=", 18), "0.000000000000000000");
}

TEST_F(ExactDecimals, NumbersHandedInAsTextAreExactAndExtendedOnesAreNot) {
    Shown("", 18);
    Engine->EnterNumberText("86,251.76");
    EXPECT_EQ(Trail.back(), "86,251.760000000000000000");
    EXPECT_EQ(Keys("-86250.82="), "0.940000000000000000");
    Engine->EnterValueText("86251.76");
    EXPECT_EQ(Keys("-86250.82="), "0.940000000000000000");
    Engine->EnterValue(86251.76L);
    EXPECT_EQ(Keys("-86250.82="), "0.939999999999997726");

    Engine->SetMemoryText("86251.760000000000000");
    EXPECT_EQ(Keys("MR -86250.82="), "0.940000000000000000");
    EXPECT_EQ(Engine->GetMemory(), 86251.76L);
    Engine->SetMemory(86251.76L);
    EXPECT_EQ(Keys("MR -86250.82="), "0.939999999999997726");
}

// Past the bit bound a power is the Extended one, and a huge exponent is refused by its size
// before anything is built.
TEST_F(ExactDecimals, PowersPastTheBitBoundAreExtended) {
    Shown("1.001^206=", 18);
    EXPECT_NEAR(Engine->GetValue(), 1.228626733235473839186684802866L, 1E-17L);
    EXPECT_EQ(Shown("1.1^1000000=", 2), "Error!");
    EXPECT_EQ(Engine->GetLastError(), (Shown("1.1^1000000=", 2, false), Engine->GetLastError()));
    EXPECT_EQ(Shown("0.5^1000000=", 2), Shown("0.5^1000000=", 2, false));
}

// The exact steps raise exactly what the Extended ones raise.
TEST_F(ExactDecimals, ErrorsAreTheSame) {
    for (const char* Line : {"1/0=", "0 1/x", "-4 sqrt", "0^-1=", "0 gamma", "-1 gamma",
                             "1E4000*1E4000=", "100000000000000000 round:2"}) {
        Shown(Line, 2, false);
        const std::string Expected = Engine->GetLastError();
        ASSERT_FALSE(Expected.empty()) << Line;
        Shown(Line, 2, true);
        EXPECT_EQ(Engine->GetDisplayText(), "Error!") << Line;
        EXPECT_EQ(Engine->GetLastError(), Expected) << Line;
    }
}

// Money calculations as a till or an expense sheet has them: amounts with 2 or 3 decimals,
// multiplied by small counts and divided by 2, 4, 5, 8 or 10. Exact, every one shows the value
// rounded half away from zero; in Extended, some of them do not.
class MoneyCalculations : public ExactDecimals {
protected:
    struct Calculation {
        std::string Keys;
        mpq_class Value;     // worked out exactly here
        Extended Binary = 0; // worked out in Extended, in the engine's order
    };

    Calculation Random(std::mt19937_64& Random) {
        auto Pick = [&](int Low, int High) {
            return std::uniform_int_distribution<int>(Low, High)(Random);
        };
        Calculation C;
        const int Terms = Pick(2, 10);
        for (int T = 0; T < Terms; ++T) {
            const int Places = Pick(2, 3);
            const int Scale = Places == 2 ? 100 : 1000;
            const long Units = std::uniform_int_distribution<long>(1, 999999)(Random);
            std::string Amount = std::to_string(Units / Scale) + "." +
                                 std::to_string(Scale + Units % Scale).substr(1);
            mpq_class Term(Units, Scale);
            Term.canonicalize();
            Extended Binary = std::strtold(Amount.c_str(), nullptr);
            std::string Keys = Amount;
            if (Pick(0, 1) == 1) {
                const int Count = Pick(2, 12);
                Keys += "*" + std::to_string(Count);
                Term *= Count;
                Binary *= Count;
            }
            if (Pick(0, 2) == 2) {
                static constexpr int Divisors[] = {2, 4, 5, 8, 10};
                const int Divisor = Divisors[Pick(0, 4)];
                Keys += "/" + std::to_string(Divisor);
                Term /= Divisor;
                Binary /= Divisor;
            }
            const bool Minus = T > 0 && Pick(0, 1) == 1;
            C.Keys += (T == 0 ? "" : Minus ? "-" : "+") + Keys;
            C.Value = T == 0 ? Term : Minus ? mpq_class(C.Value - Term) : mpq_class(C.Value + Term);
            C.Binary = T == 0 ? Binary : Minus ? C.Binary - Binary : C.Binary + Binary;
        }
        C.Keys += "=";
        return C;
    }

    // Q rounded half away from zero at Decimals places, digits grouped in threes.
    static std::string Rounded(const mpq_class& Q, int Decimals) {
        mpz_class Scale;
        mpz_ui_pow_ui(Scale.get_mpz_t(), 10, static_cast<unsigned long>(Decimals));
        const mpq_class Scaled = abs(Q) * Scale + mpq_class(1, 2);
        const mpz_class Units = Scaled.get_num() / Scaled.get_den();
        std::string Digits = Units.get_str();
        const auto Places = static_cast<std::size_t>(Decimals);
        if (Digits.size() <= Places) Digits.insert(0, Places + 1 - Digits.size(), '0');
        std::string Text = Digits.substr(0, Digits.size() - Places);
        lumo::GroupIntegerDigits(Text, false);
        if (Places > 0) Text += "." + Digits.substr(Digits.size() - Places);
        return (Q < 0 && Units != 0 ? "-" : "") + Text;
    }
};

TEST_F(MoneyCalculations, ShowTheExactResultAndOnlyWithTheOption) {
    std::mt19937_64 Random(20261213);
    int BinaryDiffers = 0;
    for (int I = 0; I < 10000; ++I) {
        const Calculation C = this->Random(Random);
        for (const int Decimals : {2, 15}) {
            ASSERT_EQ(Shown(C.Keys, Decimals), Rounded(C.Value, Decimals)) << C.Keys;
            const std::string Binary = Shown(C.Keys, Decimals, false);
            ASSERT_EQ(Binary, lumo::FloatToGroupedText(static_cast<std::uint8_t>(Decimals), false,
                                                       C.Binary))
                << C.Keys;
            if (Binary != Rounded(C.Value, Decimals)) ++BinaryDiffers;
        }
    }
    // Without the option, binary rounding shows in the results (at 15 decimals, most of them).
    EXPECT_GT(BinaryDiffers, 1000);
}

} // namespace

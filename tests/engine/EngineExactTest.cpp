// Answers that are known exactly come out exactly, on every processor: trigonometry on the
// right-angle grid in degrees and grads, exact inverse angles, logarithms of exact powers.
#include "EngineFixture.h"
#include "LumoAngles.h"

#include <quadmath.h>

#include <cmath>
#include <random>

namespace {

using lumo::Extended;
using lumo::TAngleUnit;

bool IsNegativeZero(Extended X) {
    return X == 0 && std::signbit(X);
}

class ExactAnswers : public EngineTest {
protected:
    // The value after keying X into a fresh calculation and pressing Key; NaN on an error.
    Extended Apply(Extended X, void (lumo::IVekCalcEngine::*Key)(), TAngleUnit Unit,
                   bool Inverse = false) {
        Engine->AllClear();
        Engine->SetAngleMode(Unit);
        Engine->EnterValue(X);
        if (Inverse) Engine->ToggleInverse();
        ((*Engine).*Key)();
        if (Engine->GetDisplayText() == "Error!") return NAN;
        return Engine->GetValue();
    }

    void CheckEighthsOfTurn(TAngleUnit Unit, Extended Eighth);
};

// sin, cos and tan at every multiple of an eighth of a turn from -2 to 2 turns. The sine of k
// eighths is 0, +-1 or irrational (k odd); the irrational ones are checked within a tolerance.
void ExactAnswers::CheckEighthsOfTurn(TAngleUnit Unit, Extended Eighth) {
    const Extended HalfRoot2 = 0.70710678118654752440084436210484903928L;
    for (int K = -16; K <= 16; ++K) {
        SCOPED_TRACE(testing::Message() << K << " eighths");
        const Extended X = K * Eighth;
        const int Octant = ((K % 8) + 8) % 8;
        const Extended Sin = Apply(X, &lumo::IVekCalcEngine::Sin, Unit);
        const Extended Cos = Apply(X, &lumo::IVekCalcEngine::Cos, Unit);
        const Extended Tan = Apply(X, &lumo::IVekCalcEngine::Tan, Unit);
        static constexpr int SinSign[8] = {0, 1, 1, 1, 0, -1, -1, -1};
        static constexpr int CosSign[8] = {1, 1, 0, -1, -1, -1, 0, 1};
        if (Octant % 2 == 0) {
            // Exact: 0 without a sign, or +-1.
            EXPECT_EQ(Sin, SinSign[Octant]);
            EXPECT_EQ(Cos, CosSign[Octant]);
            EXPECT_FALSE(IsNegativeZero(Sin) || IsNegativeZero(Cos));
            if (Octant % 4 == 2) {
                EXPECT_TRUE(std::isnan(Tan));
                EXPECT_EQ(Engine->GetLastError(), "Tangent of Right Angle");
            } else {
                EXPECT_EQ(Tan, 0);
                EXPECT_FALSE(IsNegativeZero(Tan));
            }
        } else {
            EXPECT_NEAR(Sin, SinSign[Octant] * HalfRoot2, 4E-19L);
            EXPECT_NEAR(Cos, CosSign[Octant] * HalfRoot2, 4E-19L);
            EXPECT_EQ(Tan, SinSign[Octant] * CosSign[Octant]); // 45 tan is exactly 1
        }
    }
}

TEST_F(ExactAnswers, RightAngleGridInDegrees) {
    CheckEighthsOfTurn(TAngleUnit::Degrees, 45);
}

TEST_F(ExactAnswers, RightAngleGridInGrads) {
    CheckEighthsOfTurn(TAngleUnit::Grads, 50);
}

TEST_F(ExactAnswers, TangentOfRightAngleTakesTheErrorPath) {
    Engine->SetAngleMode(TAngleUnit::Degrees);
    Keys("90 tan");
    EXPECT_EQ(Engine->GetDisplayText(), "Error!");
    EXPECT_EQ(Engine->GetLastError(), "Tangent of Right Angle");
    EXPECT_EQ(Trail.back(), "- - - - ERROR - - - -");
}

struct InverseCase {
    const char* Name;
    void (lumo::IVekCalcEngine::*Key)();
    Extended X;
    Extended Degrees;
    Extended Grads;
};

TEST_F(ExactAnswers, InverseAnglesAreExactWhereTheyExist) {
    using E = lumo::IVekCalcEngine;
    const InverseCase Cases[] = {
        {"arcsin 1", &E::Sin, 1, 90, 100},
        {"arcsin -1", &E::Sin, -1, -90, -100},
        {"arcsin 0.5", &E::Sin, 0.5L, 30, 400.0L / 12},
        {"arcsin -0.5", &E::Sin, -0.5L, -30, -400.0L / 12},
        {"arcsin 0", &E::Sin, 0, 0, 0},
        {"arccos 0", &E::Cos, 0, 90, 100},
        {"arccos 0.5", &E::Cos, 0.5L, 60, 400.0L / 6},
        {"arccos -0.5", &E::Cos, -0.5L, 120, 400.0L / 3},
        {"arccos -1", &E::Cos, -1, 180, 200},
        {"arccos 1", &E::Cos, 1, 0, 0},
        {"arctan 1", &E::Tan, 1, 45, 50},
        {"arctan -1", &E::Tan, -1, -45, -50},
    };
    for (const InverseCase& C : Cases) {
        EXPECT_EQ(Apply(C.X, C.Key, TAngleUnit::Degrees, true), C.Degrees) << C.Name;
        EXPECT_EQ(Apply(C.X, C.Key, TAngleUnit::Grads, true), C.Grads) << C.Name;
    }
}

TEST_F(ExactAnswers, InverseNearAnExactArgumentIsNotBent) {
    const Extended JustAboveHalf = std::nextafter(0.5L, 1.0L);
    const Extended Angle =
        Apply(JustAboveHalf, &lumo::IVekCalcEngine::Sin, TAngleUnit::Degrees, true);
    EXPECT_GT(Angle, 30);
    EXPECT_NEAR(Angle, 30, 1E-16L);
}

TEST_F(ExactAnswers, PowersOfTenAndTwoThroughTheLogarithms) {
    Extended Ten = 1;
    for (int N = 0; N <= 27; ++N, Ten *= 10) {
        SCOPED_TRACE(testing::Message() << "10^" << N);
        EXPECT_EQ(Apply(Ten, &lumo::IVekCalcEngine::Log10, TAngleUnit::Radians), N);
        EXPECT_EQ(Apply(N, &lumo::IVekCalcEngine::Log10, TAngleUnit::Radians, true), Ten);
    }
    for (int N = -1000; N <= 16000; N += 125) {
        SCOPED_TRACE(testing::Message() << "2^" << N);
        const Extended Two = std::ldexp(1.0L, N);
        EXPECT_EQ(Apply(Two, &lumo::IVekCalcEngine::Log2, TAngleUnit::Radians), N);
        EXPECT_EQ(Apply(N, &lumo::IVekCalcEngine::Log2, TAngleUnit::Radians, true), Two);
    }
    Engine->SetDecimals(18);
    EXPECT_EQ(Keys("AC 1000 log"), "3.000000000000000000");
    EXPECT_EQ(Keys("AC 3 inv log"), "1,000.000000000000000000");
}

TEST_F(ExactAnswers, ExactZeroHasNoSign) {
    Engine->SetAngleMode(TAngleUnit::Degrees);
    EXPECT_EQ(Keys("180 sin"), "0.0000");
    EXPECT_EQ(Keys("AC 90 cos"), "0.0000");
    EXPECT_EQ(Keys("AC 0 - 1 = * 0 ="), "0.0000");
}

// Large angles: the sine must agree with the sine of the exactly reduced angle, taken in quad
// precision, to 17 significant digits. Before the reduction moved ahead of the conversion, the
// conversion's rounding error grew with the angle and showed from the 15th digit.
TEST_F(ExactAnswers, LargeAnglesInDegreesAreReducedExactly) {
    const Extended Angles[] = {1E6L,         1234567.891L,      17700000.3L,     98765432.1L,
                               1E9L + 0.25L, 3.3333333333E10L,  1E11L + 17,      4.56789E12L,
                               1E13L + 0.5L, 7.77E13L + 3.125L, 2.5E14L - 1E-3L, 1E15L - 0.375L};
    const __float128 RadiansPerDegree =
        strtoflt128("3.14159265358979323846264338327950288", nullptr) / 180;
    for (const Extended X : Angles) {
        SCOPED_TRACE(testing::Message() << static_cast<double>(X));
        const __float128 Reduced = std::fmod(X, 360.0L);
        const Extended Expected = static_cast<Extended>(sinq(Reduced * RadiansPerDegree));
        const Extended Got = lumo::SinOfAngle(X, TAngleUnit::Degrees);
        EXPECT_NEAR(Got, Expected, std::fabs(Expected) * 1E-17L);
        EXPECT_EQ(Apply(X, &lumo::IVekCalcEngine::Sin, TAngleUnit::Degrees), Got);
    }
}

// Properties over random angles: the Pythagorean identity within 4 ulps, and an odd sine.
TEST(AngleProperties, RandomAnglesInDegrees) {
    std::mt19937_64 Random(20261213);
    std::uniform_real_distribution<double> Magnitude(-12, 12);
    std::uniform_real_distribution<double> Mantissa(-1, 1);
    constexpr Extended Ulp = 1.0842021724855044340E-19L; // 2^-63
    for (int I = 0; I < 20000; ++I) {
        const Extended X =
            static_cast<Extended>(Mantissa(Random)) * std::pow(10.0L, Magnitude(Random));
        const Extended S = lumo::SinOfAngle(X, TAngleUnit::Degrees);
        const Extended C = lumo::CosOfAngle(X, TAngleUnit::Degrees);
        ASSERT_NEAR(S * S + C * C, 1, 4 * Ulp) << static_cast<double>(X);
        ASSERT_EQ(S, -lumo::SinOfAngle(-X, TAngleUnit::Degrees)) << static_cast<double>(X);
    }
}

// Answers that an ideal 80-bit calculator shows to the last digit: every keyed number and every
// operation rounded to a 64-bit mantissa, every function exact on its rounded argument.
struct LastDigitCase {
    const char* Keys;
    int Decimals;
    bool Exponent;
    const char* Display;
};

std::ostream& operator<<(std::ostream& Out, const LastDigitCase& C) {
    return Out << '"' << C.Keys << '"';
}

std::string CaseName(const LastDigitCase& C) {
    return testsupport::NameFromText(C.Keys);
}

class LastDigit : public EngineTest, public ::testing::WithParamInterface<LastDigitCase> {};

TEST_P(LastDigit, MatchesTheReference) {
    const LastDigitCase& C = GetParam();
    Engine->SetPrefixFunctions(false);
    Engine->SetAngleMode(TAngleUnit::Radians);
    Engine->SetDecimals(static_cast<std::uint8_t>(C.Decimals));
    Engine->SetUseExponent(C.Exponent);
    EXPECT_EQ(Keys(C.Keys), C.Display);
}

INSTANTIATE_TEST_SUITE_P(
    Hyperbolic, LastDigit,
    ::testing::Values(LastDigitCase{"0.0000000001 hyp sin", 18, true, "1.00000000000000000E-10"},
                      LastDigitCase{"0.00000001 hyp tan", 18, true, "9.99999999999999967E-9"},
                      LastDigitCase{"0.00000001 hyp inv tan", 18, true, "1.00000000000000003E-8"},
                      LastDigitCase{"0.000001 hyp inv sin", 18, true, "9.99999999999833333E-7"}),
    testsupport::CaseNamer());

// A factorial is a whole number at the window's two decimals too.
INSTANTIATE_TEST_SUITE_P(
    Gamma, LastDigit,
    ::testing::Values(LastDigitCase{"18 gamma", 2, false, "355,687,428,096,000.00"},
                      LastDigitCase{"5 gamma", 15, false, "24.000000000000000"},
                      LastDigitCase{"10 gamma", 15, false, "362,880.000000000000000"},
                      LastDigitCase{"0.5 gamma", 15, false, "1.772453850905516"},
                      LastDigitCase{"3.7 gamma", 15, false, "4.170651783796603"},
                      LastDigitCase{"171 gamma", 15, false, "7.25741561530799897E306"},
                      LastDigitCase{"100 lngamma", 15, false, "359.134205369575399"}),
    testsupport::CaseNamer());

// The power's error, magnified by the cosine of a large angle.
INSTANTIATE_TEST_SUITE_P(Powers, LastDigit,
                         ::testing::Values(LastDigitCase{
                             "( ( 762.549 ^ 1.5 - 0.68119 ) * ( 57 - 974.392 ) ) cos", 15, false,
                             "0.101605167131471"}),
                         testsupport::CaseNamer());

} // namespace

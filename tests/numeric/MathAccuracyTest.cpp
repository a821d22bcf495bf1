// Accuracy to the last bit: each routine against reference values worked out to 400 bits for the
// exact 80-bit argument, and rounded to 22 digits. The tolerance is 4 units in the last place
// (about 2E-19 relative), so a formula that cancels or rounds an intermediate fails even where the
// display at 15 digits would not show it.
#include "LumoErrors.h"
#include "LumoFloat.h"
#include "LumoMath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <iomanip>
#include <random>
#include <sstream>
#include <string>

using namespace lumo;

namespace {

constexpr Extended MaxUlps = 4;

// |Got - Expected| in units of the last place of Expected; below the normal range the unit is
// the denormal step.
Extended UlpsApart(Extended Got, Extended Expected) {
    const int Exponent = std::max(std::ilogb(Expected), LDBL_MIN_EXP - 2);
    return std::fabs(Got - Expected) / std::ldexp(1.0L, Exponent - (LDBL_MANT_DIG - 1));
}

std::string Digits(Extended X) {
    std::ostringstream Out;
    Out << std::setprecision(21) << X;
    return Out.str();
}

Extended Pow2(int N) {
    return std::ldexp(1.0L, N);
}

struct FunctionCase {
    const char* Name;
    Extended (*Function)(Extended);
    Extended X;
    Extended Expected;
};

void ExpectWithinUlps(const char* Name, Extended Got, Extended Expected) {
    EXPECT_LE(UlpsApart(Got, Expected), MaxUlps)
        << Name << ": " << Digits(Got) << " vs " << Digits(Expected);
}

void CheckFunctions(std::initializer_list<FunctionCase> Cases) {
    for (const FunctionCase& C : Cases) {
        try {
            ExpectWithinUlps(C.Name, C.Function(C.X), C.Expected);
        } catch (const EMathError& E) {
            ADD_FAILURE() << C.Name << " raised " << E.what();
        }
    }
}

} // namespace

// Small arguments are where (e^X - e^-X)/2 and ln(X + sqrt(X^2 + 1)) cancel; large ones reach
// the edge of the range.
TEST(MathAccuracy, HyperbolicFunctionsAndInverses) {
    CheckFunctions({
        {"SinhValue 1E-10", SinhValue, 1E-10L, 1.000000000000000000020E-10L},
        {"SinhValue -3.5E-7", SinhValue, -3.5E-7L, -3.500000000000071458409E-7L},
        {"SinhValue 0.001", SinhValue, 0.001L, 1.000000166666674999959E-3L},
        {"SinhValue 0.3", SinhValue, 0.3L, 3.045202934471426189698E-1L},
        {"SinhValue -2.5", SinhValue, -2.5L, -6.050204481039787321450L},
        {"SinhValue 15", SinhValue, 15L, 1.634508686235902368491E6L},
        {"SinhValue 700", SinhValue, 700L, 5.071160273675022547277E303L},
        {"SinhValue -11000", SinhValue, -11000L, -8.675029096388692548192E4776L},
        {"SinhValue 11356", SinhValue, 11356L, 3.524572899992831219231E4931L},
        {"CoshValue 1E-10", CoshValue, 1E-10L, 1.000000000000000000005L},
        {"CoshValue 1E-5", CoshValue, 1E-5L, 1.000000000050000000000L},
        {"CoshValue -0.75", CoshValue, -0.75L, 1.294683284676844687842L},
        {"CoshValue 20", CoshValue, 20L, 2.425825977048951400151E8L},
        {"CoshValue -11356", CoshValue, -11356L, 3.524572899992831219231E4931L},
        {"TanhChecked 1E-8", TanhChecked, 1E-8L, 9.999999999999999666674E-9L},
        {"TanhChecked -2E-5", TanhChecked, -2E-5L, -1.999999999733333333366E-5L},
        {"TanhChecked 0.01", TanhChecked, 0.01L, 9.999666679999460339126E-3L},
        {"TanhChecked 0.9", TanhChecked, 0.9L, 7.162978701990244208009E-1L},
        {"TanhChecked -3", TanhChecked, -3L, -9.950547536867304513319E-1L},
        {"TanhChecked 22", TanhChecked, 22L, 9.999999999999999998444E-1L},
        {"ArcSinhValue 1E-6", ArcSinhValue, 1E-6L, 9.999999999998333333696E-7L},
        {"ArcSinhValue -1E-12", ArcSinhValue, -1E-12L, -1.000000000000000000003E-12L},
        {"ArcSinhValue 0.25", ArcSinhValue, 0.25L, 2.474664615472634529448E-1L},
        {"ArcSinhValue -3", ArcSinhValue, -3L, -1.818446459232066823484L},
        {"ArcSinhValue 1E5", ArcSinhValue, 1E5L, 1.220607264555517372951E1L},
        {"ArcSinhValue -1E10", ArcSinhValue, -1E10L, -2.371899811050040214960E1L},
        {"ArcSinhValue 1E300", ArcSinhValue, 1E300L, 6.914686750787736505148E2L},
        {"ArcSinhValue 1E3000", ArcSinhValue, 1E3000L, 6.908448426162696997363E3L},
        {"ArcCoshChecked 1+2^-40", ArcCoshChecked, 1 + Pow2(-40), 1.348699152348506797622E-6L},
        {"ArcCoshChecked 1.0000001", ArcCoshChecked, 1.0000001L, 4.472135917730622783479E-4L},
        {"ArcCoshChecked 1.5", ArcCoshChecked, 1.5L, 9.624236501192068949955E-1L},
        {"ArcCoshChecked 10", ArcCoshChecked, 10L, 2.993222846126380897913L},
        {"ArcCoshChecked 1E10", ArcCoshChecked, 1E10L, 2.371899811050040214959E1L},
        {"ArcCoshChecked 1E3000", ArcCoshChecked, 1E3000L, 6.908448426162696997363E3L},
        {"ArcTanhChecked 1E-8", ArcTanhChecked, 1E-8L, 1.000000000000000033334E-8L},
        {"ArcTanhChecked -1E-4", ArcTanhChecked, -1E-4L, -1.000000003333333353345E-4L},
        {"ArcTanhChecked 0.3", ArcTanhChecked, 0.3L, 3.095196042031117154860E-1L},
        {"ArcTanhChecked -0.75", ArcTanhChecked, -0.75L, -9.729550745276566525527E-1L},
        {"ArcTanhChecked 0.999999999", ArcTanhChecked, 0.999999999L, 1.070820650849530561350E1L},
        {"ArcTanhChecked 1-2^-60", ArcTanhChecked, 1 - Pow2(-60), 2.114098900707833193701E1L},
    });
}

// The other one-argument steps where a textbook formula would cancel: the inverse sine and
// cosine next to +-1, e^X of a tiny X, ln next to 1, and 2^X between whole exponents.
TEST(MathAccuracy, OtherFunctionsWhereFormulasCancel) {
    CheckFunctions({
        {"ArcSinChecked 1-2^-40", ArcSinChecked, 1 - Pow2(-40), 1.570794978095744270520L},
        {"ArcSinChecked -0.9999999999", ArcSinChecked, -0.9999999999L, -1.570782184659274192387L},
        {"ArcSinChecked 0.7", ArcSinChecked, 0.7L, 7.753974966107530637252E-1L},
        {"ArcCosChecked 1-2^-40", ArcCosChecked, 1 - Pow2(-40), 1.348699152348711236744E-6L},
        {"ArcCosChecked -0.9999999999", ArcCosChecked, -0.9999999999L, 3.141578511454170811619L},
        {"ArcCosChecked 0.999999999999999999", ArcCosChecked, 0.999999999999999999L,
         1.396983861923217773551E-9L},
        {"CheckedExp 1E-10", CheckedExp, 1E-10L, 1.000000000100000000005L},
        {"CheckedExp -1E-15", CheckedExp, -1E-15L, 9.999999999999990000000E-1L},
        {"CheckedLn 1+2^-40", CheckedLn, 1 + Pow2(-40), 9.094947017725146476088E-13L},
        {"CheckedLn 0.9999999999", CheckedLn, 0.9999999999L, -9.999999998489048039325E-11L},
        {"TwoToPower 0.3", TwoToPower, 0.3L, 1.231144413344916284509L},
        {"TwoToPower -1000.7", TwoToPower, -1000.7L, 5.744911450491495781477E-302L},
    });
}

// Fractional exponents, and whole ones beyond 32 bits, with the sign of a negative base restored.
TEST(MathAccuracy, FractionalPowers) {
    struct Case {
        const char* Name;
        Extended X, Y, Expected;
    };
    for (const Case& C : {
             Case{"373.873^1.5", 373.873L, 1.5L, 7.229131990681150718538E3L},
             Case{"762.549^1.5", 762.549L, 1.5L, 2.105724905670622372760E4L},
             Case{"2^0.5", 2L, 0.5L, 1.414213562373095048802L},
             Case{"10^-0.5", 10L, -0.5L, 3.162277660168379331999E-1L},
             Case{"1.0000001^9999999.5", 1.0000001L, 9999999.5L, 2.718281556629484327454L},
             Case{"0.5^1000.5", 0.5L, 1000.5L, 6.599170332783211573063E-302L},
             Case{"1E-300^0.9", 1E-300L, 0.9L, 1.000000000000000014948E-270L},
             Case{"7^-123.45", 7L, -123.45L, 4.705946225745015128983E-105L},
             Case{"1E4000^1.2", 1E4000L, 1.2L, 1.000000000000000399431E4800L},
             Case{"0.99^-100000.5", 0.99L, -100000.5L, 3.038943653609809673593E436L},
             Case{"1.0000000001^4294967297", 1.0000000001L, 4294967297L, 1.536484062331669959312L},
             Case{"-1.0000000001^4294967297", -1.0000000001L, 4294967297L,
                  -1.536484062331669959312L},
         }) {
        try {
            ExpectWithinUlps(C.Name, RaiseToPower(C.X, C.Y), C.Expected);
        } catch (const EMathError& E) {
            ADD_FAILURE() << C.Name << " raised " << E.what();
        }
    }
}

// tanh undoes artanh over the whole open interval, from values near 0 to values next to +-1.
TEST(MathAccuracy, TanhOfArtanhReturnsTheArgument) {
    std::mt19937_64 Random(15);
    std::uniform_real_distribution<Extended> Unit(-1, 1);
    std::uniform_int_distribution<int> Scale(0, 15);
    for (int I = 0; I < 20000; ++I) {
        // Every other sample is scaled toward 0 by up to 15 decades.
        const Extended X = Unit(Random) * (I % 2 == 0 ? 1 : std::pow(10.0L, -Scale(Random)));
        if (X == 0 || std::fabs(X) >= 1) continue;
        const Extended Back = TanhChecked(ArcTanhChecked(X));
        ASSERT_LE(UlpsApart(Back, X), MaxUlps) << Digits(X) << " came back as " << Digits(Back);
    }
}

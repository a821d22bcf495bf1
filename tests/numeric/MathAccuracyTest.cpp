// Accuracy to the last bit: each routine against reference values worked out to 400 bits for the
// exact 80-bit argument, and rounded to 22 digits. The tolerance is 4 units in the last place
// (about 2E-19 relative), so a formula that cancels or rounds an intermediate fails even where the
// display at 15 digits would not show it.
#include "LumoConstants.h"
#include "LumoErrors.h"
#include "LumoFloat.h"
#include "LumoMath.h"
#include "MpfrReference.h"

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

// The shared tolerance for the one-argument tables, the fractional powers, Gamma above 26 and the
// tanh round trip; whole powers and roots below use a tighter bound of 1.
constexpr Extended MaxUlps = 4;

// |Got - Expected| in units of the last place of Expected; below the normal range the unit is
// the denormal step.
Extended UlpsApart(Extended Got, Extended Expected) {
    // ilogb gives the binary exponent e with 2^e <= |Expected| < 2^(e+1). Clamping at LDBL_MIN_EXP
    // - 1 fixes the unit for denormals and for Expected = 0, where ilogb returns FP_ILOGB0, so an
    // expected 0 must be met within a few denormal steps.
    const int Exponent = std::max(std::ilogb(Expected), LDBL_MIN_EXP - 1);
    // One unit is 2^(e - (LDBL_MANT_DIG - 1)). With a 64-bit significand and Expected = 1.5, e = 0
    // and the unit is 2^-63, so Got = 1.5 + 3 * 2^-63 is 3 ulps away. An infinite or NaN Got gives
    // an infinite or NaN distance, and either one fails EXPECT_LE.
    return std::fabs(Got - Expected) / std::ldexp(1.0L, Exponent - (LDBL_MANT_DIG - 1));
}

std::string Digits(Extended X) {
    std::ostringstream Out;
    // 21 significant digits are enough to tell neighbouring 80-bit values apart, so failure
    // messages show the value exactly.
    Out << std::setprecision(21) << X;
    return Out.str();
}

Extended Pow2(int N) {
    // An exact power of two, so 1 + Pow2(-40) and 1 - Pow2(-60) are exact Extended arguments
    // rather than decimal literals that would round.
    return std::ldexp(1.0L, N);
}

// One row of a one-argument table: the routine, its exact argument and the reference result.
struct FunctionCase {
    const char* Name;
    Extended (*Function)(Extended);
    Extended X;
    Extended Expected;
};

// On failure both values are printed at 21 digits, so the size of the miss can be read off the
// message.
void ExpectWithinUlps(const char* Name, Extended Got, Extended Expected) {
    EXPECT_LE(UlpsApart(Got, Expected), MaxUlps)
        << Name << ": " << Digits(Got) << " vs " << Digits(Expected);
}

// A thrown EMathError becomes a failure for that row and the loop goes on, so one faulting routine
// does not hide the rest.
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
    // At 1E3000, X^2 is beyond the Extended range, so those rows pass only if the routine never
    // forms the square. The asinh and acosh references there agree in every shown digit, since
    // both approach ln(2X), just as sinh 11356 and cosh -11356 agree once e^-X is negligible.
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
    // Arguments within a few ulps of 1, such as 1 - Pow2(-40) or 0.999999999999999999, leave only
    // the low bits of 1 - X. Any rounding before that difference is formed therefore shows up at
    // its full relative size.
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
    // Base X, exponent Y and the reference value of X^Y.
    struct Case {
        const char* Name;
        Extended X, Y, Expected;
    };
    // The last two rows share an odd whole exponent too large for 32 bits, so the negative base
    // must give exactly the negation of the positive base's result.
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
            // The same guard as in CheckFunctions: a fault becomes a failure for that row instead
            // of ending the loop.
            ExpectWithinUlps(C.Name, RaiseToPower(C.X, C.Y), C.Expected);
        } catch (const EMathError& E) {
            ADD_FAILURE() << C.Name << " raised " << E.what();
        }
    }
}

// tanh undoes artanh over the whole open interval, from values near 0 to values next to +-1.
namespace {

// A value the library gave and the correctly rounded value it should be.
struct ValueRow {
    const char* Name;
    Extended Got;
    Extended Expected;
};

// Num/Den times pi, or (Over) Num/Den over pi, correctly rounded.
Extended PiRatio(unsigned long Num, unsigned long Den, bool Over = false) {
    // ReferenceConstant hands the lambda an MPFR value to fill and converts it to Extended, and
    // each MPFR step rounds to nearest. Num, Den and Over are captured by reference and used only
    // during this call.
    return testsupport::ReferenceConstant([&](mpfr_ptr R) {
        mpfr_const_pi(R, MPFR_RNDN);
        // With Over the reciprocal is taken first, so the result is Num / (Den * pi); PiRatio(180,
        // 1, true) is 180 times 1/pi.
        if (Over) mpfr_ui_div(R, 1, R, MPFR_RNDN);
        mpfr_mul_ui(R, R, Num, MPFR_RNDN);
        mpfr_div_ui(R, R, Den, MPFR_RNDN);
    });
}

} // namespace

TEST(MathAccuracy, ConstantsAreCorrectlyRounded) {
    using testsupport::ReferenceConstant;
    // Rows are compared with EXPECT_EQ, not an ulp bound, so each constant must equal the
    // correctly rounded value. Every value, including the ArcCos and ArcSin calls, is computed
    // while the array is built, so a fault there ends the test before any row is checked.
    const ValueRow Rows[] = {
        {"pi", ConstPi, PiRatio(1, 1)},
        {"pi/2", ConstHalfPi, PiRatio(1, 2)},
        {"1/pi", ConstInvPi, PiRatio(1, 1, true)},
        {"180/pi", DegreesPerRadian, PiRatio(180, 1, true)},
        {"pi/180", RadiansPerDegree, PiRatio(1, 180)},
        {"e", ConstE, ReferenceConstant([](mpfr_ptr R) {
             mpfr_set_ui(R, 1, MPFR_RNDN);
             // e is formed as exp(1) in MPFR.
             mpfr_exp(R, R, MPFR_RNDN);
         })},
        {"Euler's gamma", EulerGamma,
         ReferenceConstant([](mpfr_ptr R) { mpfr_const_euler(R, MPFR_RNDN); })},
        {"golden section", GoldenRatioConjugate, ReferenceConstant([](mpfr_ptr R) {
             // (sqrt(5) - 1) / 2 is the reference for GoldenRatioConjugate.
             mpfr_sqrt_ui(R, 5, MPFR_RNDN);
             mpfr_sub_ui(R, R, 1, MPFR_RNDN);
             mpfr_div_ui(R, R, 2, MPFR_RNDN);
         })},
        // The library's own results at multiples of pi come from the constants.
        {"arccos -1", ArcCosChecked(-1), PiRatio(1, 1)},
        {"arcsin 1", ArcSinChecked(1), PiRatio(1, 2)},
    };
    // Each mismatch prints the library value at 21 digits next to the row name.
    for (const auto& R : Rows)
        EXPECT_EQ(R.Got, R.Expected) << R.Name << ": " << Digits(R.Got);
}

// Whole powers and whole roots are within an ulp of the correctly rounded result (MPFR's), and
// exact where Extended holds the result: a display at 18 digits then shows the right digits.
TEST(MathAccuracy, WholePowersAndRootsWithinAnUlp) {
    // Each row must match exactly. 3^40 is below 2^64, so it fits a 64-bit significand. 1.5^-2 is
    // 4/9, which is not exact, and is checked against the correctly rounded quotient 4.0L / 9.
    // 10^4500 lies beyond the double range.
    const ValueRow Exact[] = {
        {"2^-16000", RaiseToPower(2, -16000), std::ldexp(1.0L, -16000)},
        {"10^27", RaiseToPower(10, 27), 1E27L},
        {"3^40", RaiseToPower(3, 40), 12157665459056928801.0L},
        {"(-3)^3", RaiseToPower(-3, 3), -27},
        {"1.5^-2", RaiseToPower(1.5L, -2), 4.0L / 9},
        {"1E3000 root 3", RootOf(1E3000L, 3), testsupport::ReferenceRoot(1E3000L, 3)},
        {"10^2000", RaiseToPower(10, 2000), testsupport::ReferencePower(10, 2000)},
        {"10^4500", RaiseToPower(10, 4500), testsupport::ReferencePower(10, 4500)},
        {"1.0000001^1E7", RaiseToPower(1.0000001L, 1E7L),
         testsupport::ReferencePower(1.0000001L, 1E7L)},
    };
    for (const auto& R : Exact)
        EXPECT_EQ(R.Got, R.Expected) << R.Name << ": " << Digits(R.Got);

    // A fixed seed, so the 3000 drawn cases repeat on every run and any failure can be reproduced.
    std::mt19937_64 Random(42);
    // Bases are drawn as double and then widened, so each X has at most 53 significant bits.
    std::uniform_real_distribution<double> Base(0.01, 100);
    // With |N| <= 2400 and a base in [0.01, 100), X^N stays between about 1E-4800 and 1E4800. That
    // lies inside the normal range of 80-bit Extended, so no result is infinite or denormal.
    std::uniform_int_distribution<int> Exponent(-2400, 2400);
    std::uniform_int_distribution<int> Index(2, 40);
    for (int I = 0; I < 3000; ++I) {
        const Extended X = Base(Random);
        const int N = Exponent(Random);
        // Powers must lie within 1 ulp of MPFR's result, which is tighter than MaxUlps.
        EXPECT_LE(UlpsApart(RaiseToPower(X, N), testsupport::ReferencePower(X, N)), 1)
            << Digits(X) << " ^ " << N;
        // The same power is used again as the radicand, so the roots are tested across the whole
        // spread of magnitudes.
        const Extended Big = RaiseToPower(X, N);
        const int K = Index(Random);
        if (IsZeroValue(Big)) continue; // below the library's zero, where roots give 0
        // The root is compared with MPFR's K-th root of the same Extended radicand, so the power's
        // own rounding error does not count against RootOf.
        EXPECT_LE(UlpsApart(RootOf(Big, K), testsupport::ReferenceRoot(Big, K)), 1)
            << Digits(Big) << " root " << K;
    }
}

TEST(MathAccuracy, TanhOfArtanhReturnsTheArgument) {
    // A fixed seed, so the 20000 samples are the same on every run.
    std::mt19937_64 Random(15);
    // Draws come from [-1, 1), so -1 can appear; it is skipped below because artanh has no finite
    // value there.
    std::uniform_real_distribution<Extended> Unit(-1, 1);
    std::uniform_int_distribution<int> Scale(0, 15);
    for (int I = 0; I < 20000; ++I) {
        // Every other sample is scaled toward 0 by up to 15 decades.
        const Extended X = Unit(Random) * (I % 2 == 0 ? 1 : std::pow(10.0L, -Scale(Random)));
        // Zero and |X| >= 1 are skipped. The scaled samples reach down to 1E-15 times a unit draw.
        if (X == 0 || std::fabs(X) >= 1) continue;
        const Extended Back = TanhChecked(ArcTanhChecked(X));
        // ASSERT ends the test at the first miss, so a systematic error reports one sample rather
        // than thousands.
        ASSERT_LE(UlpsApart(Back, X), MaxUlps) << Digits(X) << " came back as " << Digits(Back);
    }
}

// Gamma(N) = (N - 1)! for N = 1 to 26, each exact in Extended.
TEST(MathAccuracy, GammaOfSmallWholeNumbersIsTheExactFactorial) {
    // Factorials[N - 1] is (N - 1)!, running from 0! = 1 to 25!.
    constexpr Extended Factorials[] = {
        1.0L,
        1.0L,
        2.0L,
        6.0L,
        24.0L,
        120.0L,
        720.0L,
        5040.0L,
        40320.0L,
        362880.0L,
        3628800.0L,
        39916800.0L,
        479001600.0L,
        6227020800.0L,
        87178291200.0L,
        1307674368000.0L,
        20922789888000.0L,
        355687428096000.0L,
        6402373705728000.0L,
        121645100408832000.0L,
        2432902008176640000.0L,
        51090942171709440000.0L,
        1124000727777607680000.0L,
        25852016738884976640000.0L,
        620448401733239439360000.0L,
        15511210043330985984000000.0L,
    };
    // Exact equality: the routine must return these integers bit for bit, not merely within an
    // ulp.
    for (int N = 1; N <= 26; ++N)
        EXPECT_EQ(GammaChecked(N), Factorials[N - 1]) << "Gamma(" << N << ")";
}

// Gamma(N) for N = 27 to 171, where the factorial is no longer exact in Extended.
TEST(MathAccuracy, GammaOfLargerWholeNumbers) {
    // Expected[N - 27] holds Gamma(N) = (N - 1)! rounded to 22 digits, from 26! up to 170!, which
    // is close to the top of the double range.
    constexpr Extended Expected[] = {
        4.032914611266056355840E26L,  1.088886945041835216077E28L,  3.048883446117138605015E29L,
        8.841761993739701954544E30L,  2.652528598121910586363E32L,  8.222838654177922817726E33L,
        2.631308369336935301672E35L,  8.683317618811886495518E36L,  2.952327990396041408476E38L,
        1.033314796638614492967E40L,  3.719933267899012174680E41L,  1.376375309122634504632E43L,
        5.230226174666011117600E44L,  2.039788208119744335864E46L,  8.159152832478977343456E47L,
        3.345252661316380710817E49L,  1.405006117752879898543E51L,  6.041526306337383563736E52L,
        2.658271574788448768044E54L,  1.196222208654801945620E56L,  5.502622159812088949850E57L,
        2.586232415111681806430E59L,  1.241391559253607267086E61L,  6.082818640342675608723E62L,
        3.041409320171337804361E64L,  1.551118753287382280224E66L,  8.065817517094387857166E67L,
        4.274883284060025564298E69L,  2.308436973392413804721E71L,  1.269640335365827592597E73L,
        7.109985878048634518540E74L,  4.052691950487721675568E76L,  2.350561331282878571829E78L,
        1.386831185456898357379E80L,  8.320987112741390144276E81L,  5.075802138772247988009E83L,
        3.146997326038793752565E85L,  1.982608315404440064116E87L,  1.268869321858841641034E89L,
        8.247650592082470666723E90L,  5.443449390774430640037E92L,  3.647111091818868528825E94L,
        2.480035542436830599601E96L,  1.711224524281413113725E98L,  1.197857166996989179607E100L,
        8.504785885678623175212E101L, 6.123445837688608686152E103L, 4.470115461512684340891E105L,
        3.307885441519386412260E107L, 2.480914081139539809195E109L, 1.885494701666050254988E111L,
        1.451830920282858696341E113L, 1.132428117820629783146E115L, 8.946182130782975286851E116L,
        7.156945704626380229481E118L, 5.797126020747367985880E120L, 4.753643337012841748421E122L,
        3.945523969720658651190E124L, 3.314240134565353266999E126L, 2.817104114380550276949E128L,
        2.422709538367273238177E130L, 2.107757298379527717214E132L, 1.854826422573984391148E134L,
        1.650795516090846108122E136L, 1.485715964481761497310E138L, 1.352001527678402962552E140L,
        1.243841405464130725548E142L, 1.156772507081641574759E144L, 1.087366156656743080274E146L,
        1.032997848823905926260E148L, 9.916779348709496892096E149L, 9.619275968248211985333E151L,
        9.426890448883247745626E153L, 9.332621544394415268170E155L, 9.332621544394415268170E157L,
        9.425947759838359420852E159L, 9.614466715035126609269E161L, 9.902900716486180407547E163L,
        1.029901674514562762385E166L, 1.081396758240290900504E168L, 1.146280563734708354534E170L,
        1.226520203196137939352E172L, 1.324641819451828974500E174L, 1.443859583202493582205E176L,
        1.588245541522742940425E178L, 1.762952551090244663872E180L, 1.974506857221074023537E182L,
        2.231192748659813646597E184L, 2.543559733472187557120E186L, 2.925093693493015690688E188L,
        3.393108684451898201198E190L, 3.969937160808720895402E192L, 4.684525849754290656574E194L,
        5.574585761207605881323E196L, 6.689502913449127057588E198L, 8.094298525273443739682E200L,
        9.875044200833601362412E202L, 1.214630436702532967577E205L, 1.506141741511140879795E207L,
        1.882677176888926099744E209L, 2.372173242880046885677E211L, 3.012660018457659544810E213L,
        3.856204823625804217357E215L, 4.974504222477287440390E217L, 6.466855489220473672507E219L,
        8.471580690878820510985E221L, 1.118248651196004307450E224L, 1.487270706090685728908E226L,
        1.992942746161518876737E228L, 2.690472707318050483595E230L, 3.659042881952548657690E232L,
        5.012888748274991661035E234L, 6.917786472619488492228E236L, 9.615723196941089004197E238L,
        1.346201247571752460588E241L, 1.898143759076170969429E243L, 2.695364137888162776589E245L,
        3.854370717180072770522E247L, 5.550293832739304789551E249L, 8.047926057471991944849E251L,
        1.174997204390910823948E254L, 1.727245890454638911203E256L, 2.556323917872865588581E258L,
        3.808922637630569726986E260L, 5.713383956445854590479E262L, 8.627209774233240431623E264L,
        1.311335885683452545607E267L, 2.006343905095682394778E269L, 3.089769613847350887959E271L,
        4.789142901463393876336E273L, 7.471062926282894447084E275L, 1.172956879426414428192E278L,
        1.853271869493734796544E280L, 2.946702272495038326504E282L, 4.714723635992061322407E284L,
        7.590705053947218729075E286L, 1.229694218739449434110E289L, 2.004401576545302577600E291L,
        3.287218585534296227263E293L, 5.423910666131588774984E295L, 9.003691705778437366474E297L,
        1.503616514864999040201E300L, 2.526075744973198387538E302L, 4.269068009004705274939E304L,
        7.257415615307998967397E306L,
    };
    // The label string is a temporary that lives until the end of the full expression, which is
    // long enough for ExpectWithinUlps to print it.
    for (int N = 27; N <= 171; ++N)
        ExpectWithinUlps(("Gamma(" + std::to_string(N) + ")").c_str(), GammaChecked(N),
                         Expected[N - 27]);
}

// An argument and its reference result for CheckAgainst.
struct ArgumentCase {
    Extended X, Expected;
};

// Works like CheckFunctions, but uses one routine for every row and builds each label from the
// argument printed at 21 digits.
void CheckAgainst(const char* Name, Extended (*Function)(Extended),
                  std::initializer_list<ArgumentCase> Cases) {
    for (const ArgumentCase& C : Cases) {
        // The label is built before the call so that a fault can also be reported with it.
        const std::string Label = std::string(Name) + "(" + Digits(C.X) + ")";
        try {
            ExpectWithinUlps(Label.c_str(), Function(C.X), C.Expected);
        } catch (const EMathError& E) {
            ADD_FAILURE() << Label << " raised " << E.what();
        }
    }
}

// Half-integers, (2n)! sqrt(pi) / (4^n n!) and its mirror below 0; then arguments near 0, near a
// pole, far out on both sides, and up against the overflow.
TEST(MathAccuracy, GammaOfFractionalArguments) {
    // Negative half-integers alternate in sign and shrink toward 0. Gamma(-170.6) falls below
    // 1E-307, while Gamma(1755.4) sits close to the top of the Extended range. The 1E-10 row tests
    // the pole at 0, where Gamma(X) is close to 1/X.
    CheckAgainst("Gamma", GammaChecked,
                 {
                     {0.5L, 1.772453850905516027298L},
                     {1.5L, 8.862269254527580136491E-1L},
                     {2.5L, 1.329340388179137020474L},
                     {5.5L, 5.234277778455352018115E1L},
                     {10.5L, 1.133278388948785567335E6L},
                     {20.5L, 5.406242982335075044737E17L},
                     {50.5L, 4.290462912351959810916E63L},
                     {100.5L, 9.320963104082716608349E156L},
                     {170.5L, 5.562092414559999610706E305L},
                     {-0.5L, -3.544907701811032054596L},
                     {-1.5L, 2.363271801207354703064L},
                     {-2.5L, -9.453087204829418812257E-1L},
                     {-9.5L, 2.772127911575102132059E-6L},
                     {-49.5L, 7.322269689234127035225E-64L},
                     {-169.5L, 5.648220884223325471751E-306L},
                     {3.7L, 4.170651783796603165605L},
                     {1E-10L, 9.999999999422784335014E9L},
                     {0.001L, 9.994237724845954661565E2L},
                     {1.5L, 8.862269254527580136491E-1L},
                     {12.34L, 9.204489663696860082117E7L},
                     {1000.3L, 3.195940006044732339784E2565L},
                     {1755.4L, 3.928117000906818192929E4931L},
                     {-0.3L, -4.326851108825192618838L},
                     {-1.7L, 2.513923519065202208828L},
                     {-2.999L, -1.668764019691200588721E2L},
                     {-10.25L, -6.780818043294673130489E-7L},
                     {-100.1L, -6.869505399211459306993E-158L},
                     {-170.6L, -2.082900836150250882194E-308L},
                     {-1700.5L, -2.540661690953724403490E-4757L},
                 });
}

TEST(MathAccuracy, LnGamma) {
    // The negative rows give the logarithm of the magnitude: ln 2.3633 is about 0.860, which
    // matches Gamma(-1.5) above. UlpsApart measures the zero results at 1 and 2 in denormal steps,
    // so they must come out as 0 or within 4 of the smallest step.
    CheckAgainst("LnGamma", LnGammaChecked,
                 {
                     {0.5L, 5.723649429247000870717E-1L},
                     {1L, 0.0L},
                     {2L, 0.0L},
                     {3L, 6.931471805599453094172E-1L},
                     {10L, 1.280182748008146961121E1L},
                     {100L, 3.591342053695753987760E2L},
                     {1E6L, 1.281550456914761165998E7L},
                     {1E300L, 6.897755278982137052116E302L},
                     {1.000000001L, -5.772156640881542258360E-10L},
                     {2.5L, 2.846828704729191596325E-1L},
                     {-1.5L, 8.600470153764810145109E-1L},
                     {-3.25L, -6.231534513209986466254E-1L},
                 });
}

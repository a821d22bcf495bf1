#include "LumoMath.h"

#include "LumoConstants.h"
#include "LumoErrors.h"
#include "LumoFloat.h"

#include <cmath>
#include <limits>
#include <math.h>

namespace lumo {

Extended MatchRatio = 1E-15L;

namespace {

constexpr Extended Log10OfE = 0.434294481903251827651128918916605082L;
constexpr Extended Log2OfE = 1.442695040888963407359924681001892137L;

// Exponents beyond these scale any 2^F (F in [-0.5, 0.5]) past the Extended range, so they are
// decided before the scale factor has to fit an int.
constexpr Extended TwoToPowerOverflowAt = 20000;
constexpr Extended TwoToPowerUnderflowAt = -20000;

// Tangent of X as given: no argument reduction of our own, the library reduces exactly.
Extended RawTan(Extended X) {
    return CheckedResult(std::tan(X));
}

// Two-argument arctangent of Y/X, quadrant from the signs of X and Y (range -pi to pi).
Extended RawAngleOf(Extended X, Extended Y) {
    return CheckedResult(std::atan2(Y, X));
}

Extended RawLog10(Extended X) {
    return CheckedResult(std::log10(X));
}
Extended RawLog2(Extended X) {
    return CheckedResult(std::log2(X));
}

// sqrt(1 - X^2) as sqrt((1 - |X|)(1 + |X|)): near |X| = 1 both factors are exact or nearly so,
// where 1 - X*X would cancel the rounding error of the square into the result.
Extended CosineOfArcSine(Extended X) {
    const Extended A = std::fabs(X);
    return CheckedSqrt(CheckedMul(CheckedSub(1, A), CheckedAdd(1, A)));
}

// The powers of ten that Extended holds exactly: 5^27 still fits the 64-bit mantissa, 5^28 does
// not.
constexpr int ExactPowersOfTen = 28;

// n when X is exactly 10^n, else -1.
int ExactDecimalExponent(Extended X) {
    Extended P = 1;
    for (int N = 0; N < ExactPowersOfTen && P <= X; ++N, P *= 10)
        if (P == X) return N;
    return -1;
}

// log10(1 + T) and log2(1 + T) without forming 1 + T, which would drop the low bits of a small T.
Extended Log10OfOnePlus(Extended T) {
    return CheckedResult(std::log1p(T) * Log10OfE);
}
Extended Log2OfOnePlus(Extended T) {
    return CheckedResult(std::log1p(T) * Log2OfE);
}

// |X|^Y for X != 0 and a fractional or very large Y; the caller restores the sign. The library's
// powl stays within an ulp, where 2^(Y log2 |X|) would carry the rounding error of the product
// into the result, scaled up by its exponent. A result beyond the range overflows; one below it
// underflows to 0 (or a denormal) silently.
Extended PowerByLogs(Extended X, Extended Y) {
    return CheckedResult(std::pow(std::fabs(X), Y));
}

// A power kept as the unevaluated sum Hi + Lo, scaled by 2^Exp, with Hi in [0.5, 1): twice the
// precision of Extended and an exponent no power of a representable number can exhaust. Products
// whose digits fit 64 bits stay exact (Lo stays 0), so 2^n and 10^n stay exact while they can.
struct TScaledPair {
    Extended Hi = 0.5L;
    Extended Lo = 0;
    long Exp = 1;
};

TScaledPair Normalized(Extended Hi, Extended Lo, long Exp) {
    int E = 0;
    Hi = std::frexp(Hi, &E);
    return {Hi, std::ldexp(Lo, -E), Exp + E};
}

TScaledPair ScaledPairOf(Extended X) {
    return Normalized(std::fabs(X), 0, 0);
}

// The product of two pairs: the rounding error of Hi * Hi is recovered exactly by a fused
// multiply-add, the cross terms are added to it, and the tail below them is dropped.
TScaledPair Times(const TScaledPair& A, const TScaledPair& B) {
    const Extended P = A.Hi * B.Hi;
    const Extended Err = std::fma(A.Hi, B.Hi, -P) + (A.Hi * B.Lo + A.Lo * B.Hi);
    const Extended Hi = P + Err;
    return Normalized(Hi, Err - (Hi - P), A.Exp + B.Exp);
}

// |X|^N by repeated squaring on pairs: after 31 squarings the error is still some 2^-95 of the
// result, so the one rounding at the end is correct but within a hair of a tie.
TScaledPair PairPower(Extended X, std::uint32_t N) {
    TScaledPair Result;
    TScaledPair Base = ScaledPairOf(X);
    for (; N != 0; N >>= 1) {
        if (N & 1u) Result = Times(Result, Base);
        Base = Times(Base, Base);
    }
    return Result;
}

// Exponents beyond these put any pair's value past the Extended range either way.
constexpr long PairOverflowAt = 16400;
constexpr long PairUnderflowAt = -16500;

// Hi * 2^Exp; raises EOverflow beyond the range and gives 0 (or a denormal) below it.
Extended Scaled(Extended Hi, long Exp) {
    if (Exp > PairOverflowAt) throw EOverflow();
    if (Exp < PairUnderflowAt) return 0;
    return CheckedResult(std::ldexp(Hi, static_cast<int>(Exp)));
}

// X^N for X != 0, to the last bit: exact where the result is representable, else rounded once
// from twice the precision. A negative N inverts the pair with one correction step.
Extended WholePower(Extended X, std::int64_t N) {
    const bool Negative = X < 0 && (N % 2 != 0);
    const auto Magnitude = static_cast<std::uint32_t>(N < 0 ? -N : N);
    const TScaledPair P = PairPower(X, Magnitude);
    Extended R;
    if (N >= 0) {
        R = Scaled(P.Hi + P.Lo, P.Exp);
    } else {
        const Extended Q = 1 / P.Hi;
        const Extended Residual = -std::fma(P.Hi, Q, -1) - P.Lo * Q; // 1 - (Hi + Lo) Q
        R = Scaled(Q + Q * Residual, -P.Exp);
    }
    return Negative ? -R : R;
}

// X / R^Y - 1 for an R^Y close to X (Y whole, |Y| >= 2), from the pair of R^|Y|: the
// differences are taken where they are exact, so the result carries no cancellation error.
Extended RelativeExcess(Extended X, Extended R, std::int64_t Y) {
    const TScaledPair P = PairPower(R, static_cast<std::uint32_t>(Y < 0 ? -Y : Y));
    if (Y > 0) {
        const Extended Xs = std::ldexp(X, static_cast<int>(-P.Exp));
        return ((Xs - P.Hi) - P.Lo) / P.Hi;
    }
    // X / R^Y is X * R^|Y| here.
    int XExp = 0;
    const Extended Xm = std::frexp(X, &XExp);
    const Extended T = Xm * P.Hi;
    const Extended TErr = std::fma(Xm, P.Hi, -T) + Xm * P.Lo;
    const int E = static_cast<int>(XExp + P.Exp);
    return (std::ldexp(T, E) - 1) + std::ldexp(TErr, E);
}

// Whether Y is an odd whole number. Beyond 2^64 every Extended is even.
bool IsOddWhole(Extended Y) {
    return FracPart(Y) == 0 && FracPart(Y / 2) != 0;
}

// A zero argument or a negative whole number (within MatchRatio) is a pole of the gamma function.
void RejectGammaPole(Extended X) {
    if (IsZeroValue(X) || (IsNegativeValue(X) && FloatsMatch(IntPart(X), X)))
        throw EMathError(SNotDefined);
}

// Gamma(N) = (N - 1)! is exact in Extended up to N = 26: 25! is 2^22 times an odd number below
// 2^64, while 26! needs 65 bits.
constexpr Extended LargestExactFactorialArgument = 26;

// Gamma(X) for a whole X in 1 .. 26, multiplied out: every partial product is exact.
Extended ExactFactorialOrZero(Extended X) {
    if (X < 1 || X > LargestExactFactorialArgument || X != IntPart(X)) return 0;
    Extended P = 1;
    for (Extended K = 2; K < X; ++K)
        P *= K;
    return P;
}

// 1/Gamma(X) from G = Gamma(X) away from the poles. Past Gamma's range on the positive side
// 1/Gamma is still representable (down among the denormals), so it comes from ln Gamma there; far
// out on the negative side, where Gamma has underflowed, 1/Gamma is beyond the range.
Extended ReciprocalOfGamma(Extended X, Extended G) {
    if (std::isinf(G)) return CheckedExp(-LnGammaChecked(X));
    if (G == 0) throw EOverflow();
    return CheckedDiv(1, G);
}

} // namespace

// --- comparison and rounding ---

bool IsPositiveValue(Extended X) {
    return X >= ZeroThreshold;
}

bool IsNegativeValue(Extended X) {
    return X <= -ZeroThreshold;
}

// The tolerance for comparing A and B: relative to the smaller magnitude, or MatchRatio itself
// when either is exactly zero.
Extended MatchMargin(Extended A, Extended B) {
    if (A == 0 || B == 0) return MatchRatio;
    return CheckedMul(SmallerFloat(std::fabs(A), std::fabs(B)), MatchRatio);
}

bool FloatsMatch(Extended A, Extended B) {
    return std::fabs(CheckedSub(A, B)) <= MatchMargin(A, B);
}

Extended SmallerFloat(Extended A, Extended B) {
    return B <= A ? B : A;
}

std::int32_t LargerInt(std::int32_t A, std::int32_t B) {
    return A > B ? A : B;
}

std::int32_t SmallerInt(std::int32_t A, std::int32_t B) {
    return A < B ? A : B;
}

Extended CeilValue(Extended X) {
    const Extended I = IntPart(X);
    return X > I ? I + 1 : I;
}

Extended FloorValue(Extended X) {
    const Extended I = IntPart(X);
    return X >= I ? I : I - 1;
}

std::int8_t SignOfValue(Extended X) {
    if (IsNegativeValue(X)) return -1;
    if (IsZeroValue(X)) return 0;
    return 1;
}

std::int8_t SignOfInt64(std::int64_t N) {
    return N < 0 ? -1 : (N > 0 ? 1 : 0);
}

// X rounded to Places decimals (negative Places: tens, hundreds, ...), ties to even. Raises
// EInvalidOp when X scaled by 10^Places reaches 2^63.
Extended RoundToPlaces(std::int8_t Places, Extended X) {
    if (IsZeroValue(X)) return 0;
    const Extended M = PowerByInteger(Places, 10);
    const std::int64_t K = CheckedRoundToInt64(CheckedMul(X, M));
    return CheckedDiv(static_cast<Extended>(K), M);
}

void ClearBitIn(TVekLongBitList& V, std::uint8_t N) {
    V &= ~(TVekLongBitList{1} << (N % 32));
}

void SetBitIn(TVekLongBitList& V, std::uint8_t N) {
    V |= TVekLongBitList{1} << (N % 32);
}

bool BitIsOn(TVekLongBitList V, std::uint8_t N) {
    return (V >> (N % 32)) & 1u;
}

// --- trigonometry ---

// Tangent of X; raises "Angle Magnitude Too Large" from 2^63 on, where whole turns are no longer
// resolved.
Extended TanChecked(Extended X) {
    if (MaxTrigArgument > std::fabs(X)) return RawTan(X);
    throw EMathError(SAngleTooLarge);
}

// Angle of the point (X, Y), -pi to pi, with exact answers on the axes; never raises.
Extended AngleOfPoint(Extended X, Extended Y) {
    if (IsZeroValue(X)) {
        if (IsZeroValue(Y)) return 0;
        return Y > 0 ? ConstHalfPi : -ConstHalfPi;
    }
    if (IsZeroValue(Y)) return X > 0 ? 0 : ConstPi;
    return RawAngleOf(X, Y);
}

// Inverse cosine, 0 to pi; raises "Value must be <= 1" for |X| > 1.
Extended ArcCosChecked(Extended X) {
    if (std::fabs(X) > 1) throw EMathError(SValueAtMostOne);
    if (X == 0) return ConstHalfPi;
    const Extended A = CosineOfArcSine(X);
    if (IsZeroValue(A)) return X > 0 ? 0 : ConstPi;
    return AngleOfPoint(X, A);
}

// Inverse sine, -pi/2 to pi/2; raises "Value must be <= 1" for |X| > 1.
Extended ArcSinChecked(Extended X) {
    if (std::fabs(X) > 1) throw EMathError(SValueAtMostOne);
    if (X == 0) return 0;
    const Extended A = CosineOfArcSine(X);
    if (IsZeroValue(A)) return X > 0 ? ConstHalfPi : -ConstHalfPi;
    return AngleOfPoint(A, X);
}

Extended GradsToRadians(Extended X) {
    return CheckedMul(0.005L * ConstPi, X);
}

Extended RadiansToGrads(Extended X) {
    return CheckedMul(ConstInvPi * 200, X);
}

// --- logarithms, powers, hyperbolic functions, gamma ---

// Common logarithm; raises "Value must be > 0" unless X is a positive value. An exact power of
// ten gives its exponent exactly: the C library's log10l is not exact there on every processor.
Extended Log10Checked(Extended X) {
    if (!IsPositiveValue(X)) throw EMathError(SValueAboveZero);
    if (const int N = ExactDecimalExponent(X); N >= 0) return N;
    if (std::fabs(X - 1) < 0.1L) return Log10OfOnePlus(X - 1);
    return RawLog10(X);
}

// Binary logarithm; raises "Value must be > 0" unless X is a positive value. An exact power of
// two gives its exponent exactly.
Extended Log2Checked(Extended X) {
    if (!IsPositiveValue(X)) throw EMathError(SValueAboveZero);
    int Exponent;
    if (std::frexp(X, &Exponent) == 0.5L) return Exponent - 1;
    if (std::fabs(X - 1) < 0.1L) return Log2OfOnePlus(X - 1);
    return RawLog2(X);
}

// 2^X; raises EOverflow beyond the Extended range and gives 0 (or a denormal) below it.
Extended TwoToPower(Extended X) {
    if (std::isnan(X)) throw EInvalidOp();
    const Extended R = std::nearbyint(X);
    if (R > TwoToPowerOverflowAt) throw EOverflow();
    if (R < TwoToPowerUnderflowAt) return 0;
    const Extended F = X - R;
    return CheckedResult(std::ldexp(std::exp2(F), static_cast<int>(R)));
}

// X^N by repeated squaring, bits of N taken from the least significant end; raises EOverflow.
Extended PowerByCardinal(std::uint32_t N, Extended X) {
    Extended Result = 1;
    if (N == 0) return Result;
    Extended B = X;
    for (;;) {
        const bool Bit = (N & 1u) != 0;
        N >>= 1;
        if (Bit) {
            Result = CheckedMul(Result, B);
            if (N == 0) break;
        }
        B = CheckedMul(B, B);
    }
    return Result;
}

// X^N for a signed N; raises "Cannot Raise 0 to a Negative Power" for 0 and N < 0.
Extended PowerByInteger(std::int32_t N, Extended X) {
    if (N == 0) return 1;
    if (X == 0) {
        if (N < 0) throw EMathError(SZeroToNegativePower);
        return 0;
    }
    if (X == 1) return 1;
    if (X == -1) return (N % 2 != 0) ? -1 : 1;
    if (N > 0) return PowerByCardinal(static_cast<std::uint32_t>(N), X);
    // Negating in unsigned arithmetic keeps -2147483648 as 2147483648.
    const std::uint32_t M = 0u - static_cast<std::uint32_t>(N);
    Extended P;
    try {
        P = PowerByCardinal(M, X);
    } catch (const EMathError&) {
        // X^M is beyond the range, so X^-M is tiny: build it from 1/X, where it may underflow.
        return PowerByCardinal(M, CheckedDiv(1, X));
    }
    // A P that underflowed to zero raises division by zero here.
    return CheckedDiv(1, P);
}

// X^Y; raises "Cannot Raise 0 to a Negative Power" and, for a base <= 0 with a non-whole
// exponent, "Invalid XtoY".
Extended RaiseToPower(Extended X, Extended Y) {
    if (IsZeroValue(Y)) return 1;
    if (IsZeroValue(X)) {
        if (Y >= 0) return 0;
        throw EMathError(SZeroToNegativePower);
    }
    if (IsZeroValue(FracPart(Y))) {
        if (Y >= -2147483648.0L && Y <= 2147483647.0L)
            return WholePower(X, static_cast<std::int64_t>(Y));
        // A whole exponent beyond 32 bits: a negative base keeps its sign for odd exponents.
        if (X > 0 || IsZeroValue(FracPart(Y / 2))) return PowerByLogs(X, Y);
        return -PowerByLogs(X, Y);
    }
    if (X > 0) return PowerByLogs(X, Y);
    throw EMathError(SInvalidXtoY);
}

// X^(1/Y). For a whole Y the 1/Y that the power is taken with is rounded, an error the power
// multiplies by ln X (the cube root of 1E3000 would be a thousand ulps off), so one Newton step on
// R^Y = X, computed from a double-precision R^Y, brings the root to within an ulp.
// A negative X with an odd whole Y has the real root -(|X|^(1/Y)); any other Y with a negative X
// keeps the error of the power.
Extended RootOf(Extended X, Extended Y) {
    if (X < 0 && IsOddWhole(Y)) return -RootOf(-X, Y);
    const Extended R = RaiseToPower(X, CheckedDiv(1, Y));
    const bool WholeIndex =
        IsZeroValue(FracPart(Y)) && std::fabs(Y) >= 2 && std::fabs(Y) <= 2147483648.0L;
    if (!WholeIndex || !(X > 0) || R == 0 || std::fpclassify(R) == FP_SUBNORMAL) return R;
    const Extended Excess = RelativeExcess(X, R, static_cast<std::int64_t>(Y));
    return CheckedResult(R + R * (Excess / Y));
}

// The hyperbolic functions and their inverses come from the C library, which works through
// expm1 and log1p where the textbook formulas cancel: (e^X - e^-X)/2 for a small X, or
// ln(X + sqrt(X^2 + 1)) near 0. An exact zero result is returned without a sign.

// cosh and sinh overflow only where their own result leaves the range, some ln 2 beyond where e^X
// does: the C library gives an infinity there, which raises EOverflow.
Extended CoshValue(Extended X) {
    return CheckedResult(std::cosh(X));
}

Extended SinhValue(Extended X) {
    return WithoutNegativeZero(CheckedResult(std::sinh(X)));
}

// Hyperbolic tangent, in [-1, 1] for every finite X: it never overflows.
Extended TanhChecked(Extended X) {
    return WithoutNegativeZero(CheckedResult(std::tanh(X)));
}

Extended ArcSinhValue(Extended X) {
    return WithoutNegativeZero(CheckedResult(std::asinh(X)));
}

// Raises "Not Defined for that Value" below 1.
Extended ArcCoshChecked(Extended X) {
    if (X < 1) throw EMathError(SNotDefined);
    return CheckedResult(std::acosh(X));
}

// Raises "Not Defined for that Value" unless |X| < 1.
Extended ArcTanhChecked(Extended X) {
    if (std::fabs(X) >= 1) throw EMathError(SNotDefined);
    return WithoutNegativeZero(CheckedResult(std::atanh(X)));
}

// Gamma(X); raises "Not Defined for that Value" at the poles (0 and negative whole numbers) and
// where 1/Gamma vanishes, EOverflow where Gamma or 1/Gamma leaves the range. A whole argument up
// to 26 gives the exact factorial; the C library's tgammal gives the rest within a few ulps.
Extended GammaChecked(Extended X) {
    RejectGammaPole(X);
    if (const Extended F = ExactFactorialOrZero(X); F != 0) return F;
    const Extended G = std::tgamma(X);
    if (X > 0) return CheckedResult(G);
    if (IsZeroValue(ReciprocalOfGamma(X, G))) throw EMathError(SNotDefined);
    return CheckedResult(G);
}

// ln Gamma(X); raises "Not Defined for that Value" at the poles and EInvalidOp where Gamma(X) is
// negative, as the logarithm of a negative would. The reentrant lgammal_r leaves the global
// signgam alone.
Extended LnGammaChecked(Extended X) {
    RejectGammaPole(X);
    int Sign = 1;
    const Extended R = CheckedResult(::lgammal_r(X, &Sign));
    if (Sign < 0) throw EInvalidOp();
    return R;
}

// 1/Gamma(X): exactly 0 at the poles (0 and the negative whole numbers); raises EOverflow where
// 1/Gamma leaves the range, far out on the negative side.
Extended ReciprocalGamma(Extended X) {
    if (X == 0 || (X < 0 && X == IntPart(X))) return 0;
    return ReciprocalOfGamma(X, std::tgamma(X));
}

} // namespace lumo

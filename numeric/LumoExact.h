// An exact rational beside the Extended value, so decimal amounts such as 86251.76 - 86250.82
// give 0.94 rather than the binary 0.939999999999997726. A value is either an exact rational or
// "not exact"; an operation with a not-exact operand, or whose result would grow too large, gives
// not exact, and the caller goes on with its Extended value.
#pragma once

#include "LumoTypes.h"

#include <gmpxx.h>

#include <optional>
#include <string>

namespace lumo {

class TVekExact {
public:
    // A numerator or denominator longer than this many bits makes the value not exact (repeated
    // division would otherwise grow them without end).
    static constexpr unsigned long MaxBits = 2048;
    // 300! already outgrows MaxBits.
    static constexpr int MaxGammaArgument = 300;

    // Not exact.
    TVekExact() = default;
    explicit TVekExact(const mpq_class& Q);

    // The exact value of a number in TextToFloat's grammar (DecimalSeparator, optional exponent);
    // not exact for any other text or when the value would exceed the size bound.
    static TVekExact FromText(const std::string& S);
    // The exact value of X when Exact is true and X is finite; otherwise not exact.
    static TVekExact FromExtended(Extended X, bool Exact);

    bool IsExact() const { return FValue.has_value(); }
    // The rational; only for an exact value.
    const mpq_class& Value() const { return *FValue; }

    // The value correctly rounded to nearest; +-infinity beyond the Extended range, so the caller's
    // CheckedResult raises EOverflow (MaxBits keeps every exact value inside the range today).
    // Only for an exact value.
    Extended ToExtended() const;

    // Fixed-point text rounded half away from zero at Decimals places (clamped to 0..18), with
    // DecimalSeparator, no grouping, and no "-" when every digit shown is 0. Only for an exact
    // value.
    std::string ToFixedText(int Decimals) const;
    // Exponent text with Precision significant digits (clamped to 2..18) rounded half away from
    // zero, as FormatExponent writes an Extended: "1.23E+4". Only for an exact value.
    std::string ToExponentText(int Precision) const;

    TVekExact operator-() const;
    friend TVekExact operator+(const TVekExact& A, const TVekExact& B);
    friend TVekExact operator-(const TVekExact& A, const TVekExact& B);
    friend TVekExact operator*(const TVekExact& A, const TVekExact& B);
    // Raises EZeroDivide for exact non-zero A over exact 0 and EInvalidOp for 0/0, as CheckedDiv.
    friend TVekExact operator/(const TVekExact& A, const TVekExact& B);

    // A raised to N; not exact when the result would exceed the size bound, which is told from
    // the sizes of A and N before anything is computed, so a huge N costs no time. Raises
    // EZeroDivide for 0 to a negative N.
    TVekExact Power(long N) const;
    // A raised to Exponent when Exponent is a whole number and the result keeps within the size
    // bound; otherwise not exact.
    TVekExact PowerOf(const TVekExact& Exponent) const;
    // The square root when numerator and denominator are squares (6.25 gives 2.5); otherwise,
    // and below zero, not exact.
    TVekExact SquareRoot() const;
    // Gamma of a whole number from 1 to MaxGammaArgument, (n - 1)!; otherwise not exact.
    TVekExact Gamma() const;
    TVekExact Abs() const;
    TVekExact Floor() const;
    TVekExact Ceiling() const;
    // -1, 0 or 1.
    TVekExact Sign() const;
    // Rounded to the nearest multiple of 10^-Places, ties to even as the round key rounds;
    // negative Places round to tens, hundreds... Not exact for |Places| > MaxRoundPlaces.
    static constexpr int MaxRoundPlaces = 127;
    TVekExact RoundTo(int Places) const;

private:
    // Q, or not exact when it exceeds the size bound.
    static TVekExact Bounded(mpq_class Q);

    std::optional<mpq_class> FValue;
};

} // namespace lumo

// Arbitrary-precision reference values for tests, from MPFR: what a number text or a power
// should be, computed independently of the library under test.
#pragma once

#include <mpfr.h>

#include <string>

namespace testsupport {

// An MPFR number that frees itself.
class TMpfr {
public:
    explicit TMpfr(mpfr_prec_t Bits) { mpfr_init2(FValue, Bits); }
    ~TMpfr() { mpfr_clear(FValue); }
    TMpfr(const TMpfr&) = delete;
    TMpfr& operator=(const TMpfr&) = delete;
    mpfr_ptr get() { return FValue; }

private:
    mpfr_t FValue;
};

// X rounded to Decimals places, halves away from zero, as plain digits with a '.' point: the
// exact binary value scaled by 10^Decimals, rounded to an integer, then split.
inline std::string ExactFixedText(long double X, int Decimals) {
    TMpfr V(256);
    mpfr_set_ld(V.get(), X, MPFR_RNDN);
    for (int I = 0; I < Decimals; ++I)
        mpfr_mul_ui(V.get(), V.get(), 10, MPFR_RNDN); // exact at this precision
    mpfr_round(V.get(), V.get());
    const bool Negative = mpfr_sgn(V.get()) < 0;
    mpfr_abs(V.get(), V.get(), MPFR_RNDN);
    char* Digits = nullptr;
    mpfr_asprintf(&Digits, "%.0Rf", V.get());
    std::string T(Digits);
    mpfr_free_str(Digits);
    if (T.size() <= static_cast<std::size_t>(Decimals))
        T.insert(0, static_cast<std::size_t>(Decimals) + 1 - T.size(), '0');
    if (Decimals > 0) T.insert(T.size() - static_cast<std::size_t>(Decimals), 1, '.');
    return Negative ? "-" + T : T;
}

// X^Y correctly rounded to long double, with X and Y taken as the exact binary values they are.
inline long double ReferencePower(long double X, long double Y) {
    TMpfr A(512), B(512), R(512);
    mpfr_set_ld(A.get(), X, MPFR_RNDN);
    mpfr_set_ld(B.get(), Y, MPFR_RNDN);
    mpfr_pow(R.get(), A.get(), B.get(), MPFR_RNDN);
    return mpfr_get_ld(R.get(), MPFR_RNDN);
}

// The Y-th root of X correctly rounded, for a whole Y.
inline long double ReferenceRoot(long double X, unsigned long Y) {
    TMpfr A(512), R(512);
    mpfr_set_ld(A.get(), X, MPFR_RNDN);
    mpfr_rootn_ui(R.get(), A.get(), Y, MPFR_RNDN);
    return mpfr_get_ld(R.get(), MPFR_RNDN);
}

// A constant computed by MPFR at 512 bits (Compute sets its argument), correctly rounded.
template <class F> long double ReferenceConstant(F&& Compute) {
    TMpfr R(512);
    Compute(R.get());
    return mpfr_get_ld(R.get(), MPFR_RNDN);
}

} // namespace testsupport

#include "LumoExact.h"

#include "LumoConvert.h"
#include "LumoErrors.h"
#include "LumoNumberText.h"

#include <mpfr.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

namespace lumo {

namespace {

constexpr int MaxDecimals = 18;
// 10^617 already needs more than MaxBits, so a larger exponent can never give an exact value;
// checking first keeps a typed "1e999999999" from building a huge number.
constexpr long MaxDecimalExponent = 620;

bool IsDigit(char C) {
    return C >= '0' && C <= '9';
}

// Whether a whole number of Bits bits raised to E has more than MaxBits bits for certain: the
// power has at least (Bits - 1) * E + 1, and at most Bits * E.
bool PowerOutgrows(std::size_t Bits, unsigned long E) {
    return E > 0 && Bits - 1 > TVekExact::MaxBits / E;
}

mpz_class PowerOfTen(unsigned long N) {
    mpz_class R;
    mpz_ui_pow_ui(R.get_mpz_t(), 10, N);
    return R;
}

// |Q| * 10^Decimals rounded half away from zero, as a whole number; negative Decimals round to
// tens, hundreds...
mpz_class ScaledRoundedMagnitude(const mpq_class& Q, int Decimals) {
    const auto Shift = static_cast<unsigned long>(Decimals < 0 ? -Decimals : Decimals);
    const mpz_class Num = abs(Q.get_num()) * (Decimals > 0 ? PowerOfTen(Shift) : mpz_class(1));
    const mpz_class Den = Q.get_den() * (Decimals < 0 ? PowerOfTen(Shift) : mpz_class(1));
    // floor((2*Num + Den) / (2*Den)) rounds a tie up, i.e. away from zero for the magnitude.
    mpz_class R;
    mpz_fdiv_q(R.get_mpz_t(), mpz_class(2 * Num + Den).get_mpz_t(), mpz_class(2 * Den).get_mpz_t());
    return R;
}

} // namespace

TVekExact::TVekExact(const mpq_class& Q) : FValue(Q) {
    FValue->canonicalize();
}

TVekExact TVekExact::Bounded(mpq_class Q) {
    Q.canonicalize();
    if (mpz_sizeinbase(Q.get_num_mpz_t(), 2) > MaxBits ||
        mpz_sizeinbase(Q.get_den_mpz_t(), 2) > MaxBits)
        return {};
    TVekExact R;
    R.FValue = std::move(Q);
    return R;
}

TVekExact TVekExact::FromText(const std::string& S) {
    const std::string T = TrimBlanks(S);
    const std::size_t N = T.size();
    std::size_t I = 0;
    bool Negative = false;
    if (I < N && (T[I] == '+' || T[I] == '-')) Negative = T[I++] == '-';
    std::string Digits;
    long FractionDigits = 0;
    for (; I < N && IsDigit(T[I]); ++I)
        Digits += T[I];
    if (I < N && T[I] == DecimalSeparator)
        for (++I; I < N && IsDigit(T[I]); ++I, ++FractionDigits)
            Digits += T[I];
    if (Digits.empty()) return {};
    long Exponent = 0;
    bool ExponentTooLarge = false;
    if (I < N && (T[I] == 'E' || T[I] == 'e')) {
        ++I;
        bool NegativeExponent = false;
        if (I < N && (T[I] == '+' || T[I] == '-')) NegativeExponent = T[I++] == '-';
        const std::size_t First = I;
        for (; I < N && IsDigit(T[I]); ++I)
            if (!ExponentTooLarge) {
                Exponent = Exponent * 10 + (T[I] - '0');
                ExponentTooLarge = Exponent > MaxDecimalExponent * 1000;
            }
        if (I == First) return {};
        if (NegativeExponent) Exponent = -Exponent;
    }
    if (I != N) return {};

    const long Scale = Exponent - FractionDigits;
    mpz_class Num(Digits, 10);
    if (Num == 0) return TVekExact(mpq_class(0));
    if (ExponentTooLarge) return {};
    if (Scale > MaxDecimalExponent || Scale < -MaxDecimalExponent) return {};
    if (Negative) Num = -Num;
    const mpz_class Power = PowerOfTen(static_cast<unsigned long>(Scale < 0 ? -Scale : Scale));
    return Bounded(Scale < 0 ? mpq_class(Num, Power) : mpq_class(Num * Power));
}

TVekExact TVekExact::FromExtended(Extended X, bool Exact) {
    if (!Exact || !std::isfinite(X)) return {};
    mpfr_t F;
    mpfr_init2(F, std::numeric_limits<Extended>::digits);
    mpfr_set_ld(F, X, MPFR_RNDN);
    mpq_class Q;
    mpfr_get_q(Q.get_mpq_t(), F);
    mpfr_clear(F);
    return Bounded(std::move(Q));
}

Extended TVekExact::ToExtended() const {
    mpfr_t F;
    // The precision of Extended, so mpfr_get_ld only copies (no second rounding).
    mpfr_init2(F, std::numeric_limits<Extended>::digits);
    // Without a wide exponent range the rounding to Extended's subnormals would be wrong.
    const mpfr_exp_t OldMin = mpfr_get_emin();
    const mpfr_exp_t OldMax = mpfr_get_emax();
    mpfr_set_emin(std::numeric_limits<Extended>::min_exponent -
                  std::numeric_limits<Extended>::digits + 1);
    mpfr_set_emax(std::numeric_limits<Extended>::max_exponent);
    const int Ternary = mpfr_set_q(F, FValue->get_mpq_t(), MPFR_RNDN);
    mpfr_subnormalize(F, Ternary, MPFR_RNDN);
    const Extended R = mpfr_get_ld(F, MPFR_RNDN);
    mpfr_set_emin(OldMin);
    mpfr_set_emax(OldMax);
    mpfr_clear(F);
    return R;
}

std::string TVekExact::ToFixedText(int Decimals) const {
    Decimals = Decimals < 0 ? 0 : (Decimals > MaxDecimals ? MaxDecimals : Decimals);
    const mpz_class Magnitude = ScaledRoundedMagnitude(*FValue, Decimals);
    std::string Digits = Magnitude.get_str();
    const std::size_t Width = static_cast<std::size_t>(Decimals) + 1;
    if (Digits.size() < Width) Digits.insert(0, Width - Digits.size(), '0');
    if (Decimals > 0)
        Digits.insert(Digits.size() - static_cast<std::size_t>(Decimals), 1, DecimalSeparator);
    return (*FValue < 0 && Magnitude != 0 ? "-" : "") + Digits;
}

std::string TVekExact::ToExponentText(int Precision) const {
    const int P = Precision < 2 ? 2 : (Precision > MaxDecimals ? MaxDecimals : Precision);
    const mpq_class Magnitude = abs(*FValue);
    long Exp = 0;
    if (Magnitude != 0) {
        // The digit counts put the leading digit's power of ten within one either way.
        Exp = static_cast<long>(mpz_sizeinbase(Magnitude.get_num_mpz_t(), 10)) -
              static_cast<long>(mpz_sizeinbase(Magnitude.get_den_mpz_t(), 10));
        const auto Power = [](long E) {
            return E >= 0 ? mpq_class(PowerOfTen(static_cast<unsigned long>(E)))
                          : mpq_class(mpz_class(1), PowerOfTen(static_cast<unsigned long>(-E)));
        };
        while (Magnitude >= Power(Exp + 1))
            ++Exp;
        while (Magnitude < Power(Exp))
            --Exp;
    }
    mpz_class Digits = ScaledRoundedMagnitude(Magnitude, P - 1 - static_cast<int>(Exp));
    if (Digits == PowerOfTen(static_cast<unsigned long>(P))) { // 9.99 rounded up to 10.0
        Digits /= 10;
        ++Exp;
    }
    std::string Mantissa = Digits.get_str();
    Mantissa.insert(0, static_cast<std::size_t>(P) - Mantissa.size(), '0'); // zero only
    Mantissa.insert(1, 1, DecimalSeparator);
    return (*FValue < 0 ? "-" : "") + Mantissa + 'E' + (Exp < 0 ? '-' : '+') +
           std::to_string(Exp < 0 ? -Exp : Exp);
}

TVekExact TVekExact::operator-() const {
    if (!IsExact()) return {};
    return TVekExact(mpq_class(-*FValue));
}

TVekExact operator+(const TVekExact& A, const TVekExact& B) {
    if (!A.IsExact() || !B.IsExact()) return {};
    return TVekExact::Bounded(*A.FValue + *B.FValue);
}

TVekExact operator-(const TVekExact& A, const TVekExact& B) {
    if (!A.IsExact() || !B.IsExact()) return {};
    return TVekExact::Bounded(*A.FValue - *B.FValue);
}

TVekExact operator*(const TVekExact& A, const TVekExact& B) {
    if (!A.IsExact() || !B.IsExact()) return {};
    return TVekExact::Bounded(*A.FValue * *B.FValue);
}

TVekExact operator/(const TVekExact& A, const TVekExact& B) {
    if (!A.IsExact() || !B.IsExact()) return {};
    if (*B.FValue == 0) {
        if (*A.FValue == 0) throw EInvalidOp();
        throw EZeroDivide();
    }
    return TVekExact::Bounded(*A.FValue / *B.FValue);
}

TVekExact TVekExact::Power(long N) const {
    if (!IsExact()) return {};
    if (N < 0 && *FValue == 0) throw EZeroDivide();
    const unsigned long E =
        N < 0 ? 0UL - static_cast<unsigned long>(N) : static_cast<unsigned long>(N);
    // Give up before building a power that cannot keep within the bound; one that passes has at
    // most twice MaxBits bits, so the work stays small.
    if (PowerOutgrows(mpz_sizeinbase(FValue->get_num_mpz_t(), 2), E) ||
        PowerOutgrows(mpz_sizeinbase(FValue->get_den_mpz_t(), 2), E))
        return {};
    mpz_class Num;
    mpz_class Den;
    mpz_pow_ui(Num.get_mpz_t(), FValue->get_num_mpz_t(), E);
    mpz_pow_ui(Den.get_mpz_t(), FValue->get_den_mpz_t(), E);
    return Bounded(N < 0 ? mpq_class(Den, Num) : mpq_class(Num, Den));
}

TVekExact TVekExact::Abs() const {
    if (!IsExact()) return {};
    return TVekExact(mpq_class(abs(*FValue)));
}

TVekExact TVekExact::Floor() const {
    if (!IsExact()) return {};
    mpz_class R;
    mpz_fdiv_q(R.get_mpz_t(), FValue->get_num_mpz_t(), FValue->get_den_mpz_t());
    return TVekExact(mpq_class(R));
}

TVekExact TVekExact::Ceiling() const {
    if (!IsExact()) return {};
    mpz_class R;
    mpz_cdiv_q(R.get_mpz_t(), FValue->get_num_mpz_t(), FValue->get_den_mpz_t());
    return TVekExact(mpq_class(R));
}

TVekExact TVekExact::Sign() const {
    if (!IsExact()) return {};
    return TVekExact(mpq_class(sgn(*FValue)));
}

TVekExact TVekExact::RoundTo(int Places) const {
    if (!IsExact() || Places > MaxRoundPlaces || Places < -MaxRoundPlaces) return {};
    const mpz_class Scale = PowerOfTen(static_cast<unsigned long>(Places < 0 ? -Places : Places));
    const mpq_class Scaled = Places < 0 ? mpq_class(*FValue / Scale) : mpq_class(*FValue * Scale);
    // Nearest whole number to Scaled, ties to the even one.
    mpz_class Twice = 2 * Scaled.get_num();
    const mpz_class& Den = Scaled.get_den();
    mpz_class R;
    mpz_fdiv_q(R.get_mpz_t(), mpz_class(Twice + Den).get_mpz_t(), mpz_class(2 * Den).get_mpz_t());
    // floor(x + 1/2) rounds a tie up; an odd result of an exact tie goes back down to even.
    if (Den == 2 && mpz_odd_p(R.get_mpz_t())) R -= 1;
    return Bounded(Places < 0 ? mpq_class(R * Scale) : mpq_class(R, Scale));
}

TVekExact TVekExact::PowerOf(const TVekExact& Exponent) const {
    if (!IsExact() || !Exponent.IsExact() || Exponent.FValue->get_den() != 1) return {};
    const mpz_class& N = Exponent.FValue->get_num();
    if (mpz_fits_slong_p(N.get_mpz_t())) return Power(N.get_si());
    // Only 0, 1 and -1 have a power this large within the bound; an exponent of the same sign
    // and parity gives the same.
    if (FValue->get_den() != 1 || abs(FValue->get_num()) > 1) return {};
    const long Parity = mpz_odd_p(N.get_mpz_t()) ? 1 : 0;
    return Power(sgn(N) * (2 + Parity));
}

TVekExact TVekExact::SquareRoot() const {
    if (!IsExact() || *FValue < 0 || !mpz_perfect_square_p(FValue->get_num_mpz_t()) ||
        !mpz_perfect_square_p(FValue->get_den_mpz_t()))
        return {};
    mpz_class Num;
    mpz_class Den;
    mpz_sqrt(Num.get_mpz_t(), FValue->get_num_mpz_t());
    mpz_sqrt(Den.get_mpz_t(), FValue->get_den_mpz_t());
    return TVekExact(mpq_class(Num, Den));
}

TVekExact TVekExact::Gamma() const {
    if (!IsExact() || FValue->get_den() != 1) return {};
    const mpz_class& N = FValue->get_num();
    if (N < 1 || N > MaxGammaArgument) return {};
    mpz_class R;
    mpz_fac_ui(R.get_mpz_t(), N.get_ui() - 1);
    return Bounded(mpq_class(R));
}

} // namespace lumo

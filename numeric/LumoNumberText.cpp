#include "LumoNumberText.h"

#include "LumoConvert.h"
#include "LumoErrors.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace lumo {

namespace {

constexpr int SignificantDigits = 18;
// Digits of a first rendering for fixed notation: more than the 18 integer and 18 decimal places
// it can show.
constexpr int WorkingDigits = 40;
// Enough to hold the exact expansion of an Extended down to 2^-64 with 64 mantissa bits.
constexpr int ExactDigits = 121;

bool IsDigit(char C) {
    return C >= '0' && C <= '9';
}

// A positive value as decimal digits: value = 0.Digits * 10^E, so E is the number of integer
// digits (E <= 0 below 1). Trailing zeros are never kept, so an empty Digits means zero.
struct DecimalDigits {
    std::string Digits;
    int E = 0;
};

void DropTrailingZeros(std::string& Digits) {
    while (!Digits.empty() && Digits.back() == '0')
        Digits.pop_back();
}

// |X| correctly rounded (to nearest) to Count significant digits (at least 1). X must be finite
// and normal.
DecimalDigits DecimalRounded(Extended X, int Count) {
    char Buf[ExactDigits + 16];
    std::snprintf(Buf, sizeof Buf, "%.*Le", Count - 1, std::fabs(X));
    // "d.ddd...e+XX"; the point is whatever the C locale says it is, so only digits are taken
    // from the mantissa part rather than assuming a '.' at a fixed place.
    DecimalDigits R;
    const char* P = Buf;
    for (; *P != '\0' && *P != 'e' && *P != 'E'; ++P)
        if (IsDigit(*P)) R.Digits += *P;
    int Exp = 0;
    if (*P != '\0') Exp = std::atoi(P + 1);
    R.E = Exp + 1;
    DropTrailingZeros(R.Digits);
    return R;
}

DecimalDigits Decimal18(Extended X) {
    return DecimalRounded(X, SignificantDigits);
}

// Whether the digits from N on are exactly a half: five and nothing after it.
bool TailIsHalf(const DecimalDigits& D, int N) {
    return N >= 0 && static_cast<std::size_t>(N) + 1 == D.Digits.size() &&
           D.Digits[static_cast<std::size_t>(N)] == '5';
}

// |X| with enough of its exact decimal expansion that rounding it at Decimals places (at most
// 18, with at most 18 integer digits) gives what rounding the exact value would. A 40-digit
// rendering decides every case but a tail that reads exactly half, where the rounding of the 40th
// digit may have made the tie; that case takes the exact expansion, which for any X that can
// round to a non-zero digit (|X| >= 2^-64) has at most ExactDigits significant digits.
DecimalDigits DecimalForRounding(Extended X, int Decimals) {
    DecimalDigits D = DecimalRounded(X, WorkingDigits);
    if (TailIsHalf(D, D.E + Decimals)) D = DecimalRounded(X, ExactDigits);
    return D;
}

// Rounds D to N significant digits, halves away from zero. N <= 0 keeps only what rounds up
// into a new leading digit (0.5 with N = 0 becomes 1 with E one higher).
void RoundDigits(DecimalDigits& D, int N) {
    if (N < 0) {
        D.Digits.clear();
        return;
    }
    if (static_cast<std::size_t>(N) >= D.Digits.size()) return;
    const bool Up = D.Digits[static_cast<std::size_t>(N)] >= '5';
    D.Digits.resize(static_cast<std::size_t>(N));
    if (Up) {
        int I = N - 1;
        while (I >= 0 && D.Digits[static_cast<std::size_t>(I)] == '9') {
            D.Digits[static_cast<std::size_t>(I)] = '0';
            --I;
        }
        if (I >= 0) {
            ++D.Digits[static_cast<std::size_t>(I)];
        } else {
            D.Digits.insert(D.Digits.begin(), '1');
            ++D.E;
        }
    }
    DropTrailingZeros(D.Digits);
}

// |X| rounded once, half away from zero, to Count significant digits. Rounding an 18-digit
// rendering again would make 1.234999999999999999 read 1.24 at three digits.
DecimalDigits SignificantRounded(Extended X, int Count) {
    DecimalDigits D = DecimalRounded(X, WorkingDigits);
    if (TailIsHalf(D, Count)) D = DecimalRounded(X, ExactDigits);
    RoundDigits(D, Count);
    return D;
}

char DigitAt(const DecimalDigits& D, int I) {
    if (I < 0 || static_cast<std::size_t>(I) >= D.Digits.size()) return '0';
    return D.Digits[static_cast<std::size_t>(I)];
}

// Denormals are far below anything a calculation can show and count as zero.
bool IsZeroOrDenormal(Extended X) {
    return X == 0 || std::fpclassify(X) == FP_SUBNORMAL;
}

std::string ZeroFixed(int Decimals) {
    std::string T = "0";
    if (Decimals > 0) {
        T += DecimalSeparator;
        T.append(static_cast<std::size_t>(Decimals), '0');
    }
    return T;
}

locale_t CLocale() {
    static const locale_t Loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return Loc;
}

[[noreturn]] void RaiseNotAFloat(const std::string& S) {
    throw EConvertError("'" + S + "' is not a valid floating point value");
}

int HexValue(char C) {
    if (C >= '0' && C <= '9') return C - '0';
    if (C >= 'A' && C <= 'F') return C - 'A' + 10;
    if (C >= 'a' && C <= 'f') return C - 'a' + 10;
    return -1;
}

} // namespace

std::string FormatFixed18(Extended X, int Decimals) {
    if (std::isnan(X)) return "NAN";
    if (std::isinf(X)) return X < 0 ? "-INF" : "INF";
    const int D = Decimals < 0 ? 0 : (Decimals > SignificantDigits ? SignificantDigits : Decimals);
    if (IsZeroOrDenormal(X)) return ZeroFixed(D);

    DecimalDigits Dig = Decimal18(X);
    std::string T;
    if (std::signbit(X)) T = "-";

    if (Dig.E > SignificantDigits) {
        // Too many integer digits for fixed notation: "1.5E25", exponent padded to D digits
        // when D is at most 4 (so 1.5E25 with four decimals reads 1.5E0025).
        T += Dig.Digits[0];
        if (Dig.Digits.size() > 1) {
            T += DecimalSeparator;
            T.append(Dig.Digits, 1, std::string::npos);
        }
        T += 'E';
        const int Exp = Dig.E - 1;
        if (Exp < 0) T += '-';
        std::string ExpText = std::to_string(Exp < 0 ? -Exp : Exp);
        if (D <= 4 && ExpText.size() < static_cast<std::size_t>(D))
            ExpText.insert(0, static_cast<std::size_t>(D) - ExpText.size(), '0');
        return T + ExpText;
    }

    // The shown digits are rounded from the value itself, not from its 18-digit rendering: at 15
    // or 18 decimals a fixed text shows more than 18 significant digits.
    Dig = DecimalForRounding(X, D);
    RoundDigits(Dig, Dig.E + D);
    if (Dig.Digits.empty()) return ZeroFixed(D);

    if (Dig.E > 0) {
        for (int I = 0; I < Dig.E; ++I)
            T += DigitAt(Dig, I);
    } else {
        T += '0';
    }
    if (D > 0) {
        T += DecimalSeparator;
        for (int J = 1; J <= D; ++J)
            T += DigitAt(Dig, Dig.E - 1 + J);
    }
    return T;
}

std::string FormatExponent(Extended X, int Precision) {
    if (std::isnan(X)) return "NAN";
    if (std::isinf(X)) return X < 0 ? "-INF" : "INF";
    const int P =
        Precision < 2 ? 2 : (Precision > SignificantDigits ? SignificantDigits : Precision);
    if (IsZeroOrDenormal(X)) {
        std::string T = "0";
        T += DecimalSeparator;
        T.append(static_cast<std::size_t>(P - 1), '0');
        return T + "E+0";
    }

    const DecimalDigits Dig = SignificantRounded(X, P);
    std::string T;
    if (std::signbit(X)) T = "-";
    T += DigitAt(Dig, 0);
    T += DecimalSeparator;
    for (int I = 1; I < P; ++I)
        T += DigitAt(Dig, I);
    const int Exp = Dig.E - 1;
    T += 'E';
    T += Exp < 0 ? '-' : '+';
    T += std::to_string(Exp < 0 ? -Exp : Exp);
    return T;
}

Extended TextToFloat(const std::string& S) {
    // The grammar is checked here and the digits handed to strtold in the "C" locale: the
    // process runs with the user's locale, whose decimal point need not be DecimalSeparator.
    const std::string T = TrimBlanks(S);
    const std::size_t N = T.size();
    std::size_t I = 0;
    std::string C;
    if (I < N && (T[I] == '+' || T[I] == '-')) C += T[I++];
    int MantissaDigits = 0;
    for (; I < N && IsDigit(T[I]); ++I, ++MantissaDigits)
        C += T[I];
    if (I < N && T[I] == DecimalSeparator) {
        C += '.';
        for (++I; I < N && IsDigit(T[I]); ++I, ++MantissaDigits)
            C += T[I];
    }
    if (MantissaDigits == 0) RaiseNotAFloat(S);
    if (I < N && (T[I] == 'E' || T[I] == 'e')) {
        C += 'e';
        ++I;
        if (I < N && (T[I] == '+' || T[I] == '-')) C += T[I++];
        int ExpDigits = 0;
        for (; I < N && IsDigit(T[I]); ++I, ++ExpDigits)
            C += T[I];
        if (ExpDigits == 0) RaiseNotAFloat(S);
    }
    if (I != N) RaiseNotAFloat(S);

    const locale_t Loc = CLocale();
    if (Loc == static_cast<locale_t>(nullptr)) RaiseNotAFloat(S);
    char* End = nullptr;
    errno = 0;
    const Extended R = strtold_l(C.c_str(), &End, Loc);
    if (End == C.c_str() || *End != '\0' || std::isnan(R)) RaiseNotAFloat(S);
    // Underflow to a denormal or zero is accepted; only overflow is an error.
    if (std::isinf(R)) throw EConvertRangeError("'" + S + "' is beyond the range of numbers");
    return R;
}

std::int64_t TextToInt64(const std::string& S, int& ErrorPos) {
    const std::size_t N = S.size();
    std::size_t I = 0;
    while (I < N && S[I] == ' ')
        ++I;
    bool Negative = false;
    if (I < N && (S[I] == '+' || S[I] == '-')) {
        Negative = S[I] == '-';
        ++I;
    }

    bool AnyDigit = false;
    std::int64_t Value = 0;
    const bool Hex = I < N && (S[I] == '$' || S[I] == 'x' || S[I] == 'X' ||
                               (S[I] == '0' && I + 1 < N && (S[I + 1] == 'x' || S[I + 1] == 'X')));
    if (Hex) {
        // Hex texts are bit patterns: sixteen digits fill the 64 bits ($FFFFFFFFFFFFFFFF is -1).
        I += S[I] == '0' ? 2 : 1;
        std::uint64_t U = 0;
        for (; I < N; ++I) {
            const int H = HexValue(S[I]);
            if (H < 0 || (U >> 60) != 0) break;
            U = (U << 4) | static_cast<std::uint64_t>(H);
            AnyDigit = true;
        }
        Value = static_cast<std::int64_t>(U);
        if (Negative) Value = static_cast<std::int64_t>(0 - U);
    } else {
        // The magnitude may reach 2^63 only for a negative text (the most negative value).
        const std::uint64_t Limit =
            Negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
        std::uint64_t U = 0;
        for (; I < N && IsDigit(S[I]); ++I) {
            const auto Dg = static_cast<std::uint64_t>(S[I] - '0');
            if (U > (Limit - Dg) / 10) break;
            U = U * 10 + Dg;
            AnyDigit = true;
        }
        Value = Negative ? static_cast<std::int64_t>(0 - U) : static_cast<std::int64_t>(U);
    }
    ErrorPos = (AnyDigit && I == N) ? 0 : static_cast<int>(I) + 1;
    return Value;
}

void SeparatorsFromLocale(const char* Radix, const char* Thousands, char& Decimal, char& Thousand) {
    // Texts are 8-bit, so a separator must be one byte; multi-byte ones (a UTF-8 narrow
    // no-break space, the Arabic decimal sign) give way to the nearest single-byte habit.
    const std::size_t RadixLen = Radix != nullptr ? std::strlen(Radix) : 0;
    const std::size_t SepLen = Thousands != nullptr ? std::strlen(Thousands) : 0;
    Decimal = RadixLen == 1 ? Radix[0] : '.';
    if (SepLen == 1 && Thousands[0] != Decimal)
        Thousand = Thousands[0];
    else if (SepLen > 1)
        Thousand = Decimal == ',' ? ' ' : ',';
    else
        Thousand = Decimal == ',' ? '.' : ',';
}

std::string TrimBlanks(const std::string& S) {
    std::size_t B = 0;
    std::size_t E = S.size();
    while (B < E && static_cast<unsigned char>(S[B]) <= 32)
        ++B;
    while (E > B && static_cast<unsigned char>(S[E - 1]) <= 32)
        --E;
    return S.substr(B, E - B);
}

} // namespace lumo

#include "LumoConvert.h"

#include "LumoErrors.h"
#include "LumoExact.h"
#include "LumoNumberText.h"

#include <array>
#include <langinfo.h>
#include <limits>
#include <locale.h>

namespace lumo {

char DecimalSeparator = '.';
char ThousandSeparator = ',';

bool BlankZeroes = false;
bool ShowPlusSign = false;
bool RaiseParseErrors = false;

void InitRegionalSeparators() {
    // The user's environment locale, not the process's current one: the numeric category may
    // not have been set with setlocale yet when this runs.
    const locale_t Loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (Loc == static_cast<locale_t>(nullptr)) return;
    SeparatorsFromLocale(nl_langinfo_l(RADIXCHAR, Loc), nl_langinfo_l(THOUSEP, Loc),
                         DecimalSeparator, ThousandSeparator);
    freelocale(Loc);
}

// --- integers to text ---

namespace {

std::string WithPlus(std::string T, bool Positive) {
    if (ShowPlusSign && Positive) T.insert(0, 1, '+');
    return T;
}

// A value that rounds to zero at the places shown is shown as zero, without a sign: a sum that
// cancels to -1E-17 must not read "-0.00". Texts without digits ("INF") keep their sign.
bool ShowsOnlyZeros(const std::string& T) {
    return T.find_first_of("123456789") == std::string::npos && T.find('0') != std::string::npos;
}

} // namespace

std::string IntegerToText(std::int32_t N) {
    return Int64ToText(N);
}

std::string Int64ToText(std::int64_t N) {
    try {
        if (BlankZeroes && N == 0) return {};
        return WithPlus(std::to_string(N), N > 0);
    } catch (...) {
        return {};
    }
}

std::string Int64ToGroupedText(bool Lakh, std::int64_t N) {
    try {
        if (BlankZeroes && N == 0) return {};
        std::string T = N == std::numeric_limits<std::int64_t>::min()
                            ? "9223372036854775808"
                            : std::to_string(N < 0 ? -N : N);
        GroupIntegerDigits(T, Lakh);
        if (N < 0) return "-" + T;
        return WithPlus(T, N > 0);
    } catch (...) {
        return {};
    }
}

void GroupIntegerDigits(std::string& S, bool Lakh) {
    const std::size_t L = S.size();
    if (L == 0) return;
    if (!Lakh) {
        const std::size_t Groups = (L - 1) / 3;
        std::string Acc;
        for (std::size_t I = 1; I <= Groups; ++I)
            Acc = ThousandSeparator + S.substr(L - 3 * I, 3) + Acc;
        S = S.substr(0, (L - 1) % 3 + 1) + Acc;
        return;
    }
    // Lakh style: one group of three at the right, pairs to the left of it (12,34,56,789).
    if (L <= 3) return;
    std::string Acc = ThousandSeparator + S.substr(L - 3);
    const std::size_t M = L - 3;
    for (std::size_t I = 1; I <= (M - 1) / 2; ++I)
        Acc = ThousandSeparator + S.substr(M - 2 * I, 2) + Acc;
    S = S.substr(0, (M - 1) % 2 + 1) + Acc;
}

// --- floats to text ---

namespace {

// Trailing decimal zeros and a bare separator go; a text in exponent form is left alone, since
// the zeros of "1E20" belong to the exponent.
std::string TrimDecimals(std::string T) {
    if (T.find('E') != std::string::npos) return T;
    T = TrimTrailingChar(T, '0');
    if (!T.empty() && T.back() == DecimalSeparator) T.pop_back();
    return T;
}

// How a fixed text is shown: its integer digits grouped or not, its trailing decimal zeros
// trimmed or not (never at 0 decimals, where they are the integer's own).
struct TFixedLook {
    std::uint8_t Decimals;
    bool Grouped;
    bool Lakh;
    bool Trimmed;
};

// The signed fixed text T of a value that is above zero when Positive, as Look shows it. A text
// whose digits are all 0 carries no sign.
std::string ShowFixed(std::string T, bool Positive, TFixedLook Look) {
    const bool Negative = !T.empty() && T[0] == '-';
    if (Negative) T.erase(0, 1);
    if (Look.Grouped) {
        int P = CharPosFrom(DecimalSeparator, T, 1);
        if (P == 0) P = CharPosFrom('E', T, 1);
        std::string Tail;
        if (P > 0) {
            Tail = TextAfterPos(T, P - 1);
            T = LeftPart(T, P - 1);
        }
        GroupIntegerDigits(T, Look.Lakh);
        T += Tail;
    }
    const bool NonZero = !ShowsOnlyZeros(T);
    if (Negative && NonZero)
        T.insert(0, 1, '-');
    else
        T = WithPlus(T, Positive && NonZero);
    return Look.Trimmed && Look.Decimals > 0 ? TrimDecimals(T) : T;
}

std::string ShowFloat(Extended X, TFixedLook Look) {
    try {
        if (BlankZeroes && IsZeroValue(X)) return {};
        return ShowFixed(FormatFixed18(X, Look.Decimals), X > 0, Look);
    } catch (...) {
        return {};
    }
}

} // namespace

std::string FloatToFixedText(std::uint8_t Decimals, Extended X) {
    return ShowFloat(X, {Decimals, false, false, false});
}

std::string FloatToFixedTextTrimmed(std::uint8_t Decimals, Extended X) {
    return ShowFloat(X, {Decimals, false, false, true});
}

std::string FloatToGroupedText(std::uint8_t Decimals, bool Lakh, Extended X) {
    return ShowFloat(X, {Decimals, true, Lakh, false});
}

std::string FloatToGroupedTextTrimmed(std::uint8_t Decimals, bool Lakh, Extended X) {
    return ShowFloat(X, {Decimals, true, Lakh, true});
}

std::string ExactToFixedText(const TVekExact& Q, std::uint8_t Decimals, bool Grouped, bool Lakh,
                             bool Trimmed) {
    try {
        if (BlankZeroes && Q.Value() == 0) return {};
        const TFixedLook Look{Decimals, Grouped, Lakh, Trimmed};
        // More integer digits than fixed notation takes: shown in the short exponent form an
        // Extended takes there ("1E0020"), from the value's nearest Extended.
        if (abs(Q.Value()) >= 1e17) {
            const Extended X = Q.ToExtended();
            if (FormatFixed18(X, Decimals).find('E') != std::string::npos)
                return ShowFloat(X, Look);
        }
        return ShowFixed(Q.ToFixedText(Decimals), Q.Value() > 0, Look);
    } catch (...) {
        return {};
    }
}

std::string FloatToExponentText(std::uint8_t Decimals, Extended X) {
    try {
        if (BlankZeroes && IsZeroValue(X)) return {};
        return FormatExponent(X, Decimals + 1);
    } catch (...) {
        return {};
    }
}

namespace {

// An exponent text without the trailing zeros of its mantissa.
std::string TrimMantissa(const std::string& T) {
    const std::size_t E = T.find('E');
    if (E == std::string::npos) return T;
    return TrimDecimals(T.substr(0, E)) + T.substr(E);
}

} // namespace

std::string FloatToExponentTextTrimmed(std::uint8_t Decimals, Extended X) {
    try {
        return TrimMantissa(FloatToExponentText(Decimals, X));
    } catch (...) {
        return {};
    }
}

std::string ExactToExponentText(const TVekExact& Q, std::uint8_t Decimals, bool Trimmed) {
    try {
        if (BlankZeroes && Q.Value() == 0) return {};
        const std::string T = Q.ToExponentText(Decimals + 1);
        return Trimmed ? TrimMantissa(T) : T;
    } catch (...) {
        return {};
    }
}

std::string GroupFloatDigits(const std::string& S, bool Lakh) {
    std::string T = RemoveThousandSeparators(S);
    if (T.empty()) return T;
    // Only the integer digits are grouped: not the decimals, and not an exponent ("9E4000").
    const std::string IntegerEnd{DecimalSeparator, 'E'};
    const std::size_t End = T.find_first_of(IntegerEnd);
    const int P =
        End == std::string::npos ? static_cast<int>(T.size()) + 1 : static_cast<int>(End) + 1;
    int Count = 0;
    int Group = 3;
    for (int I = P - 1; I >= 1; --I) {
        const char C = T[static_cast<std::size_t>(I - 1)];
        if (C >= '0' && C <= '9')
            ++Count;
        else
            Count = 0; // a sign, blank or other character starts the count afresh
        if (Count > Group) {
            T.insert(static_cast<std::size_t>(I), 1, ThousandSeparator);
            Count = 1;
            if (Lakh) Group = 2;
        }
    }
    return T;
}

// --- text to numbers ---

namespace {

// The shared steps of ParseFloatText and ParseFloatTextDef. Returns false when the text holds
// nothing to convert (Default applies); otherwise Clean is the text for the strict converter,
// empty when only marks and a dangling "E", sign or separator were left.
bool CleanFloatText(const std::string& S, std::string& Clean, bool& Negative) {
    Negative = false;
    std::string T = TrimBlanks(RemoveThousandSeparators(DropFirstPercent(S)));
    if (T.empty()) return false;
    T = ExtractNegativeMarks(T, Negative);
    if (T.empty()) return false;
    while (!T.empty()) {
        const char C = T.back();
        if (C != '+' && C != '-' && C != 'E' && C != 'e' && C != DecimalSeparator) break;
        T.pop_back();
        T = TrimBlanks(T);
    }
    Clean = T;
    return true;
}

} // namespace

Extended ParseFloatText(const std::string& S) {
    return ParseFloatTextDef(S, 0);
}

namespace {

Extended ParseFloatTextWith(const std::string& S, Extended Default, bool Unbounded) {
    std::string T;
    bool Negative = false;
    if (!CleanFloatText(S, T, Negative)) return Default;
    Extended R = Default;
    try {
        if (!T.empty()) R = TextToFloat(T);
    } catch (const EConvertRangeError&) {
        if (!Unbounded) {
            if (RaiseParseErrors) throw;
            return Default;
        }
        R = std::numeric_limits<Extended>::infinity();
    } catch (const EConvertError&) {
        if (RaiseParseErrors) throw;
        return Default;
    }
    // A text of marks only, such as "(.)", keeps the default and still takes the sign.
    if (Negative) R = R * -1;
    return R;
}

} // namespace

Extended ParseFloatTextDef(const std::string& S, Extended Default) {
    return ParseFloatTextWith(S, Default, false);
}

Extended ParseFloatTextUnbounded(const std::string& S) {
    return ParseFloatTextWith(S, 0, true);
}

TVekExact ParseExactText(const std::string& S) {
    std::string T;
    bool Negative = false;
    if (!CleanFloatText(S, T, Negative)) return {};
    const TVekExact Q = TVekExact::FromText(T);
    return Negative ? -Q : Q;
}

double ParseDoubleTextDef(const std::string& S, double Default) {
    const Extended R = ParseFloatTextDef(S, Default);
    if (R > 1.7E308L || R < -1.7E308L) return Default;
    return static_cast<double>(R);
}

namespace {

std::int64_t ParseInt64Core(const std::string& S, int& ErrorPos) {
    return TextToInt64(RemoveThousandSeparators(TrimBlanks(S)), ErrorPos);
}

} // namespace

std::int32_t ParseIntText(const std::string& S) {
    int ErrorPos = 0;
    const std::int64_t V = ParseInt64Core(S, ErrorPos);
    if (V > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (V < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(V);
}

std::int32_t ParseIntTextDef(const std::string& S, std::int32_t Default) {
    int ErrorPos = 0;
    const std::int64_t V = ParseInt64Core(S, ErrorPos);
    if (ErrorPos != 0 || V > std::numeric_limits<std::int32_t>::max() ||
        V < std::numeric_limits<std::int32_t>::min())
        return Default;
    return static_cast<std::int32_t>(V);
}

std::int64_t ParseInt64Text(const std::string& S) {
    int ErrorPos = 0;
    return ParseInt64Core(S, ErrorPos);
}

// --- bit lists ---

std::string IntToBitText(TVekLongBitList V, bool LowFirst) {
    std::string T(32, '0');
    for (int Bit = 0; Bit < 32; ++Bit)
        if ((V >> Bit) & 1U) T[static_cast<std::size_t>(LowFirst ? Bit : 31 - Bit)] = '1';
    return T;
}

TVekLongBitList BitTextToInt(const std::string& S) {
    // The text is a short string: anything past 255 characters never arrives.
    const std::size_t N = S.size() < 255 ? S.size() : 255;
    TVekLongBitList V = 0;
    for (std::size_t I = 0; I < N; ++I)
        V = (V << 1) + (S[I] != '0' ? 1U : 0U);
    return V;
}

// --- text helpers ---

int CharPosFrom(char C, const std::string& S, int Start) {
    if (Start < 1) Start = 1;
    if (S.empty() || static_cast<std::size_t>(Start) > S.size()) return 0;
    const std::size_t P = S.find(C, static_cast<std::size_t>(Start - 1));
    return P == std::string::npos ? 0 : static_cast<int>(P) + 1;
}

std::string RepeatChar(char C, int N) {
    return N > 0 ? std::string(static_cast<std::size_t>(N), C) : std::string();
}

std::string LeftPart(const std::string& S, int N) {
    return N > 0 ? S.substr(0, static_cast<std::size_t>(N)) : std::string();
}

std::string RightPart(const std::string& S, int N) {
    if (N <= 0) return {};
    if (static_cast<std::size_t>(N) >= S.size()) return S;
    return S.substr(S.size() - static_cast<std::size_t>(N));
}

std::string TextAfterPos(const std::string& S, int N) {
    if (N <= 0) return S;
    if (static_cast<std::size_t>(N) >= S.size()) return {};
    return S.substr(static_cast<std::size_t>(N));
}

std::string PadOnLeft(const std::string& S, char C, int Len) {
    if (Len <= 0 || S.size() >= static_cast<std::size_t>(Len)) return S;
    return std::string(static_cast<std::size_t>(Len) - S.size(), C) + S;
}

std::string PadOnRight(const std::string& S, char C, int Len) {
    if (Len <= 0 || S.size() >= static_cast<std::size_t>(Len)) return S;
    return S + std::string(static_cast<std::size_t>(Len) - S.size(), C);
}

std::string TrimTrailingChar(const std::string& S, char C) {
    const std::size_t P = S.find_last_not_of(C);
    return P == std::string::npos ? std::string() : S.substr(0, P + 1);
}

std::string RemoveEveryChar(const std::string& S, char C) {
    std::string T;
    T.reserve(S.size());
    for (char Ch : S)
        if (Ch != C) T += Ch;
    return T;
}

std::string RemoveThousandSeparators(const std::string& S) {
    return RemoveEveryChar(S, ThousandSeparator);
}

std::string DropFirstPercent(const std::string& S) {
    std::string T = S;
    const std::size_t P = T.find('%');
    if (P != std::string::npos) T.erase(P, 1);
    return T;
}

std::string ExtractNegativeMarks(const std::string& S, bool& Negative) {
    Negative = false;
    std::string T = TrimBlanks(S);
    for (char Bracket : {'(', ')'}) {
        const std::string Without = RemoveEveryChar(T, Bracket);
        if (Without.size() != T.size()) Negative = true;
        T = Without;
    }
    T = TrimBlanks(T);
    // Marks never cancel: "--5", "(5)", "5-" and "(-5)" are all negative.
    std::size_t B = 0;
    std::size_t E = T.size();
    while (B < E && T[B] == '-')
        ++B;
    while (E > B && T[E - 1] == '-')
        --E;
    if (B > 0 || E < T.size()) Negative = true;
    return TrimBlanks(T.substr(B, E - B));
}

std::string ReverseText(const std::string& S) {
    return std::string(S.rbegin(), S.rend());
}

char LowerCaseLetter(char C) {
    return (C >= 'A' && C <= 'Z') ? static_cast<char>(C + 32) : C;
}

namespace {

std::array<char, 256> UpperTable;
std::array<char, 256> LowerTable;
bool CaseTablesBuilt = false;

} // namespace

void BuildCaseTables() {
    for (int I = 0; I < 256; ++I) {
        const auto C = static_cast<char>(I);
        UpperTable[static_cast<std::size_t>(I)] =
            (C >= 'a' && C <= 'z') ? static_cast<char>(C - 32) : C;
        LowerTable[static_cast<std::size_t>(I)] =
            (C >= 'A' && C <= 'Z') ? static_cast<char>(C + 32) : C;
    }
    CaseTablesBuilt = true;
}

std::string UpperCaseByTable(const std::string& S) {
    if (!CaseTablesBuilt) BuildCaseTables();
    std::string T = S;
    for (char& C : T)
        C = UpperTable[static_cast<unsigned char>(C)];
    return T;
}

} // namespace lumo

#include "LumoPastedNumber.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <utility>

namespace lumo {

namespace {

// The ISO 4217 currency codes, sorted, without the test and "no currency" codes: accepting only
// these rather than any three letters keeps "12 abc" text. Codes withdrawn lately stay, as old
// statements still show them.
constexpr std::array<std::string_view, 181> CurrencyCodes = {
    "AED", "AFN", "ALL", "AMD", "ANG", "AOA", "ARS", "AUD", "AWG", "AZN", "BAM", "BBD", "BDT",
    "BGN", "BHD", "BIF", "BMD", "BND", "BOB", "BOV", "BRL", "BSD", "BTN", "BWP", "BYN", "BZD",
    "CAD", "CDF", "CHE", "CHF", "CHW", "CLF", "CLP", "CNY", "COP", "COU", "CRC", "CUC", "CUP",
    "CVE", "CZK", "DJF", "DKK", "DOP", "DZD", "EGP", "ERN", "ETB", "EUR", "FJD", "FKP", "GBP",
    "GEL", "GHS", "GIP", "GMD", "GNF", "GTQ", "GYD", "HKD", "HNL", "HRK", "HTG", "HUF", "IDR",
    "ILS", "INR", "IQD", "IRR", "ISK", "JMD", "JOD", "JPY", "KES", "KGS", "KHR", "KMF", "KPW",
    "KRW", "KWD", "KYD", "KZT", "LAK", "LBP", "LKR", "LRD", "LSL", "LYD", "MAD", "MDL", "MGA",
    "MKD", "MMK", "MNT", "MOP", "MRU", "MUR", "MVR", "MWK", "MXN", "MXV", "MYR", "MZN", "NAD",
    "NGN", "NIO", "NOK", "NPR", "NZD", "OMR", "PAB", "PEN", "PGK", "PHP", "PKR", "PLN", "PYG",
    "QAR", "RON", "RSD", "RUB", "RWF", "SAR", "SBD", "SCR", "SDG", "SEK", "SGD", "SHP", "SLE",
    "SLL", "SOS", "SRD", "SSP", "STN", "SVC", "SYP", "SZL", "THB", "TJS", "TMT", "TND", "TOP",
    "TRY", "TTD", "TWD", "TZS", "UAH", "UGX", "USD", "USN", "UYI", "UYU", "UYW", "UZS", "VED",
    "VES", "VND", "VUV", "WST", "XAF", "XAG", "XAU", "XBA", "XBB", "XBC", "XBD", "XCD", "XCG",
    "XDR", "XOF", "XPD", "XPF", "XPT", "XSU", "XUA", "YER", "ZAR", "ZMW", "ZWG", "ZWL",
};

// Looked up by binary search.
static_assert(std::is_sorted(CurrencyCodes.begin(), CurrencyCodes.end()));

// The currency signs: the ranges of Unicode's category Sc (Currency_Symbol), Unicode 14.
constexpr std::pair<char32_t, char32_t> CurrencySigns[] = {
    {0x24, 0x24},       {0xA2, 0xA5},     {0x58F, 0x58F},   {0x60B, 0x60B},     {0x7FE, 0x7FF},
    {0x9F2, 0x9F3},     {0x9FB, 0x9FB},   {0xAF1, 0xAF1},   {0xBF9, 0xBF9},     {0xE3F, 0xE3F},
    {0x17DB, 0x17DB},   {0x20A0, 0x20C0}, {0xA838, 0xA838}, {0xFDFC, 0xFDFC},   {0xFE69, 0xFE69},
    {0xFF04, 0xFF04},   {0xFFE0, 0xFFE1}, {0xFFE5, 0xFFE6}, {0x11FDD, 0x11FE0}, {0x1E2FF, 0x1E2FF},
    {0x1ECB0, 0x1ECB0},
};

constexpr char32_t MinusSign = 0x2212;
constexpr char32_t RightQuote = 0x2019; // the typographic apostrophe

bool IsCurrencySign(char32_t C) {
    return std::any_of(std::begin(CurrencySigns), std::end(CurrencySigns),
                       [C](const auto& Range) { return C >= Range.first && C <= Range.second; });
}

// Unicode's category Zs: the space, the no-break space and the spaces of every width.
bool IsBlank(char32_t C) {
    return C == 0x20 || C == 0xA0 || C == 0x1680 || (C >= 0x2000 && C <= 0x200A) || C == 0x202F ||
           C == 0x205F || C == 0x3000;
}

// What is trimmed from the ends: blanks and the line breaks and tabs around a copied cell.
bool IsSpace(char32_t C) {
    return IsBlank(C) || (C >= 0x09 && C <= 0x0D);
}

bool IsDigit(char32_t C) {
    return C >= '0' && C <= '9';
}

bool IsSignMark(char32_t C) {
    return C == '-' || C == '+' || C == '(' || C == ')';
}

// A letter, or what may be one: beyond ASCII only signs are told apart.
bool IsWordChar(char32_t C) {
    const bool Ascii = (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z');
    return Ascii ||
           (C >= 0xC0 && C != RightQuote && C != MinusSign && !IsCurrencySign(C) && !IsBlank(C));
}

// Text as code points; a byte that starts no well-formed UTF-8 sequence is its Latin-1 character.
std::u32string Decoded(std::string_view Text) {
    std::u32string Out;
    Out.reserve(Text.size());
    std::size_t I = 0;
    while (I < Text.size()) {
        const auto Lead = static_cast<unsigned char>(Text[I]);
        const std::size_t Length = Lead < 0x80 ? 1 : Lead >= 0xF0 ? 4 : Lead >= 0xE0 ? 3 : 2;
        char32_t C = Length == 1 ? Lead : Lead & (0x7FU >> Length);
        bool Valid = Lead < 0x80 || (Lead >= 0xC2 && Lead <= 0xF4);
        for (std::size_t K = 1; Valid && K < Length; ++K) {
            const auto Next = I + K < Text.size() ? static_cast<unsigned char>(Text[I + K]) : 0;
            Valid = (Next & 0xC0U) == 0x80U;
            C = (C << 6) | (Next & 0x3FU);
        }
        // Overlong forms, surrogates and code points beyond Unicode are no characters.
        const char32_t Least = Length == 3 ? 0x800 : Length == 4 ? 0x10000 : 0;
        Valid = Valid && C >= Least && C <= 0x10FFFF && !(C >= 0xD800 && C <= 0xDFFF);
        Out.push_back(Valid ? C : char32_t{Lead});
        I += Valid ? Length : 1;
    }
    return Out;
}

// Whether the Length characters of Text at At are a currency sign (Length 1) or code (3).
bool IsCurrencyAt(const std::u32string& Text, std::size_t At, std::size_t Length) {
    if (Length == 1) return IsCurrencySign(Text[At]);
    // Letters run into a code make a word: "EURO" is not "EUR".
    const std::size_t After = At + Length;
    if ((At > 0 && IsWordChar(Text[At - 1])) || (After < Text.size() && IsWordChar(Text[After])))
        return false;
    std::string Code;
    for (std::size_t I = At; I < After; ++I) {
        const char32_t C = Text[I];
        if (!(C >= 'A' && C <= 'Z') && !(C >= 'a' && C <= 'z')) return false;
        Code += static_cast<char>(C & ~0x20U); // in capitals
    }
    return std::binary_search(CurrencyCodes.begin(), CurrencyCodes.end(), Code);
}

// Text without the currency sign or code at its start or end, looking inside sign marks so that
// "-$5" and "(5 EUR)" keep their negative marks.
void DropCurrency(std::u32string& Text) {
    std::size_t Start = 0;
    while (Start < Text.size() && IsSignMark(Text[Start]))
        ++Start;
    std::size_t End = Text.size();
    while (End > Start && IsSignMark(Text[End - 1]))
        --End;
    for (const std::size_t Length : {1, 3}) {
        if (End - Start < Length) return;
        for (const std::size_t At : {Start, End - Length}) {
            if (IsCurrencyAt(Text, At, Length)) {
                Text.erase(At, Length);
                return;
            }
        }
    }
}

// The number's characters in ASCII, without the blanks and apostrophes that group its digits;
// Grouped tells whether any stood between two digits. Nothing when a character beyond ASCII is
// left.
std::optional<std::string> Ungrouped(std::u32string_view Text, bool& Grouped) {
    Grouped = false;
    std::string Out;
    for (std::size_t I = 0; I < Text.size(); ++I) {
        const char32_t C = Text[I];
        if (IsBlank(C) || C == '\'' || C == RightQuote) {
            if (I > 0 && I + 1 < Text.size() && IsDigit(Text[I - 1]) && IsDigit(Text[I + 1]))
                Grouped = true;
            continue;
        }
        if (C >= 0x80) return std::nullopt;
        Out += static_cast<char>(C);
    }
    return Out;
}

// Brackets anywhere and minus marks at either end make the number negative; they never cancel:
// "--5", "(5)", "5-" and "(-5)" are all negative.
bool TakeNegativeMarks(std::string& Text) {
    const auto Brackets = std::erase_if(Text, [](char C) { return C == '(' || C == ')'; });
    const std::size_t First = Text.find_first_not_of('-');
    if (First == std::string::npos) {
        const bool Any = Brackets > 0 || !Text.empty();
        Text.clear();
        return Any;
    }
    const std::size_t Last = Text.find_last_not_of('-');
    const bool Marks = First > 0 || Last + 1 < Text.size();
    Text = Text.substr(First, Last + 1 - First);
    return Brackets > 0 || Marks;
}

// Which of '.' and ',' in Mantissa is the decimal mark (0 for none), or nothing when the marks
// contradict each other.
std::optional<char> DecimalMark(std::string_view Mantissa, bool Grouped, char Thousand) {
    const std::size_t LastDot = Mantissa.rfind('.');
    const std::size_t LastComma = Mantissa.rfind(',');
    if (LastDot != std::string_view::npos && LastComma != std::string_view::npos) {
        const char Mark = LastDot > LastComma ? '.' : ',';
        if (std::count(Mantissa.begin(), Mantissa.end(), Mark) > 1) return std::nullopt;
        return Mark;
    }
    const std::size_t At = std::min(LastDot, LastComma);
    if (At == std::string_view::npos) return '\0';
    const char Only = Mantissa[At];
    if (Mantissa.find(Only) != At) return '\0'; // more than once: grouping
    // Nobody groups before the first digit; three digits after it are a group or decimals.
    const std::size_t After = Mantissa.size() - At - 1;
    if (At == 0 || After != 3 || Grouped || Only != Thousand) return Only;
    return '\0';
}

// Whether the grouping mark at At stands where one groups: after a digit, before three digits
// and the end or another mark, or before two digits and another grouping mark (lakh).
bool GroupsAt(std::string_view Mantissa, std::size_t At, char Mark) {
    if (At == 0) return false;
    std::size_t Digits = 0;
    while (At + 1 + Digits < Mantissa.size() && IsDigit(Mantissa[At + 1 + Digits]))
        ++Digits;
    const std::size_t Next = At + 1 + Digits;
    if (Next < Mantissa.size() && Mantissa[Next] == Mark) return Digits == 3 || Digits == 2;
    return Digits == 3;
}

} // namespace

std::optional<std::string> PastedNumberText(std::string_view Text, char Decimal, char Thousand) {
    std::u32string Chars = Decoded(Text);
    const auto First = std::find_if_not(Chars.begin(), Chars.end(), IsSpace);
    const auto Last = std::find_if_not(Chars.rbegin(), Chars.rend(), IsSpace).base();
    Chars = First < Last ? std::u32string(First, Last) : std::u32string();
    // Typeset text writes a negative number with the minus sign, not the hyphen.
    std::replace(Chars.begin(), Chars.end(), MinusSign, char32_t{'-'});
    // Blanks part a currency code from the number as well as grouping digits.
    std::u32string Packed;
    for (std::size_t I = 0; I < Chars.size(); ++I) {
        const bool Between =
            I > 0 && I + 1 < Chars.size() && IsDigit(Chars[I - 1]) && IsDigit(Chars[I + 1]);
        // A blank between digits is kept for Ungrouped to see; the others go now.
        if (!IsBlank(Chars[I]) || Between) Packed += Chars[I];
    }
    DropCurrency(Packed);

    bool Grouped = false;
    std::optional<std::string> Plain = Ungrouped(Packed, Grouped);
    if (!Plain) return std::nullopt;
    std::string Number = std::move(*Plain);
    if (const std::size_t Percent = Number.find('%'); Percent != std::string::npos)
        Number.erase(Percent, 1);
    const bool Negative = TakeNegativeMarks(Number);
    if (Number.starts_with('+')) Number.erase(0, 1);
    // A dangling exponent mark, sign or decimal mark, as left when typing stopped.
    while (!Number.empty() && std::string_view("+-Ee.,").find(Number.back()) != std::string::npos)
        Number.pop_back();

    const std::size_t ExponentAt = Number.find_first_of("Ee");
    const std::string_view Mantissa = std::string_view(Number).substr(0, ExponentAt);
    std::string_view Exponent;
    if (ExponentAt != std::string::npos) {
        Exponent = std::string_view(Number).substr(ExponentAt + 1);
        const std::size_t Sign = Exponent.starts_with('+') || Exponent.starts_with('-') ? 1 : 0;
        if (Exponent.size() == Sign || !std::all_of(Exponent.begin() + Sign, Exponent.end(),
                                                    [](char C) { return IsDigit(C); }))
            return std::nullopt;
    }
    if (Mantissa.find_first_not_of("0123456789.,") != std::string_view::npos ||
        Mantissa.find_first_of("0123456789") == std::string_view::npos)
        return std::nullopt;

    const std::optional<char> Mark = DecimalMark(Mantissa, Grouped, Thousand);
    if (!Mark) return std::nullopt;
    std::string Out = Negative ? "-" : "";
    bool InFraction = false;
    for (std::size_t I = 0; I < Mantissa.size(); ++I) {
        const char C = Mantissa[I];
        if (IsDigit(C)) {
            Out += C;
        } else if (C == *Mark) {
            if (Out.empty() || Out == "-") Out += '0';
            Out += Decimal;
            InFraction = true;
        } else if (InFraction || !GroupsAt(Mantissa, I, C)) {
            return std::nullopt;
        }
    }
    if (!Exponent.empty()) Out += 'E' + std::string(Exponent);
    return Out;
}

} // namespace lumo

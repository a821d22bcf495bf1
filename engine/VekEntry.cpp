#include "VekEntry.h"

#include "LumoConvert.h"
#include "LumoErrors.h"
#include "LumoFloat.h"

#include <algorithm>

namespace lumo {

void TVekEntry::Clear() {
    FText.clear();
    FSignToExponent = false;
    ++FEdits;
    Recount();
}

std::string TVekEntry::TakeText() {
    std::string Text = std::move(FText);
    Clear();
    return Text;
}

void TVekEntry::Recount() {
    const std::size_t Mark = FText.find('E');
    FExponentMarks = Mark == std::string::npos ? 0 : 1;
    FNonZeroMantissa = 0;
    for (std::size_t I = 0; I < FText.size() && I < Mark; ++I)
        if (FText[I] >= '1' && FText[I] <= '9') ++FNonZeroMantissa;
    FPointChar = DecimalSeparator;
    FPoints = static_cast<std::size_t>(std::count(FText.begin(), FText.end(), FPointChar));
}

void TVekEntry::Appended(char C) {
    if (C == 'E')
        ++FExponentMarks;
    else if (C >= '1' && C <= '9' && FExponentMarks == 0)
        ++FNonZeroMantissa;
    else if (C == FPointChar)
        ++FPoints;
}

bool TVekEntry::HasDecimalPoint() {
    if (FPointChar != DecimalSeparator) Recount();
    return FPoints > 0;
}

bool TVekEntry::HasDigits() const {
    return FText.find_first_of("0123456789") != std::string::npos;
}

namespace {

// Entries longer than this are read through a short text of the same value.
constexpr std::size_t LongEntry = std::size_t{1} << 16;
// The significant digits a short text keeps. Every rounding boundary of an Extended (each
// midpoint between neighbours, down to half the smallest subnormal) has fewer, so the digits
// beyond can only tell whether the value lies above the kept ones, which one more digit keeps.
constexpr std::size_t KeptDigits = 20000;

bool IsDigit(char C) {
    return C >= '0' && C <= '9';
}

// Text as signs, then digits and separators with at most one decimal separator, then an
// optional exponent mark, sign and digits; as "0.ddd...E<n>" with at most KeptDigits digits and
// a last 1 standing for any dropped digit other than 0. False, leaving Short, for another shape.
bool ShortenNumberText(const std::string& Text, std::string& Short) {
    if (ThousandSeparator == DecimalSeparator) return false;
    std::size_t I = Text.find_first_not_of("+-");
    if (I == std::string::npos) return false;
    const std::size_t SignsEnd = I;
    std::string Kept;
    bool Sticky = false;
    bool Point = false;
    // Digits before the point from the first significant one, or zeros after it before one.
    std::int64_t Leading = 0;
    for (; I < Text.size() && Text[I] != 'E'; ++I) {
        const char C = Text[I];
        if (C == ThousandSeparator) continue;
        if (C == DecimalSeparator && !Point) {
            Point = true;
        } else if (!IsDigit(C)) {
            return false;
        } else if (Kept.empty() && C == '0') {
            if (Point) --Leading;
        } else {
            if (!Point) ++Leading;
            if (Kept.size() < KeptDigits)
                Kept.push_back(C);
            else
                Sticky = Sticky || C != '0';
        }
    }
    // Far beyond any exponent an Extended reaches, and far from overflowing.
    constexpr std::int64_t ExponentCap = 1'000'000'000'000'000;
    std::int64_t Exponent = 0;
    if (I < Text.size()) {
        const bool Negative = ++I < Text.size() && Text[I] == '-';
        if (I < Text.size() && (Text[I] == '-' || Text[I] == '+')) ++I;
        bool Digits = false;
        for (; I < Text.size(); ++I) {
            if (Text[I] == ThousandSeparator) continue;
            if (!IsDigit(Text[I])) return false;
            Digits = true;
            Exponent = std::min(Exponent * 10 + (Text[I] - '0'), ExponentCap);
        }
        // A dangling mark or sign is read by the parser's own rules.
        if (!Digits) return false;
        if (Negative) Exponent = -Exponent;
    }
    Short.assign(Text, 0, SignsEnd);
    if (Kept.empty()) {
        Short += '0';
        return true;
    }
    Short += '0';
    Short += DecimalSeparator;
    Short += Kept;
    if (Sticky) Short += '1';
    Short += 'E' + std::to_string(Leading + Exponent);
    return true;
}

} // namespace

const std::string& TVekEntry::NumberText(std::string& Short) const {
    if (FText.size() > LongEntry && ShortenNumberText(FText, Short)) return Short;
    return FText;
}

Extended TVekEntry::Value() const {
    std::string Short;
    return CheckedResult(ParseFloatTextUnbounded(NumberText(Short)));
}

bool TVekEntry::TryValue(Extended& X) const {
    X = 0;
    if (FText.empty()) return true;
    try {
        std::string Short;
        X = ParseFloatTextUnbounded(NumberText(Short));
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

Extended TVekEntry::ValueOrDrop() {
    Extended X = 0;
    if (!TryValue(X)) Clear();
    return X;
}

const std::string& TVekEntry::AddDigit(std::uint8_t Digit) {
    ++FEdits;
    FSignToExponent = false;
    if (FText == "0") {
        FText.clear();
        Recount();
    }
    const char C = static_cast<char>('0' + Digit);
    FText.push_back(C);
    Appended(C);
    if (FNonZeroMantissa > 0 || HasDecimalPoint()) return FText;

    // A mantissa of zeros is worth zero whatever follows, and collapses ("000", "0E5"); a number
    // that underflows ("1E-99999" typed on) keeps its digits.
    FTyped.swap(FText);
    FText = FTyped[0] == '-' ? "-0" : "0";
    Recount();
    return FTyped;
}

namespace {

// A run of signs in front of the entry grows by one at every sign key; past three signs the run
// is replaced by a three-sign run that parses the same and keeps its first and last sign, so a
// long run costs no more than a short one. Only backspacing into the run can tell the two apart.
void CollapseSignRun(std::string& Text) {
    const std::size_t Run = Text.find_first_not_of("+-");
    const std::size_t Length = Run == std::string::npos ? Text.size() : Run;
    if (Length <= 3) return;
    const std::size_t Minuses = Text.find_first_not_of('-');
    const std::size_t AfterMinuses = Length - std::min(Minuses, Length);
    std::string Kept;
    if (AfterMinuses >= 2)
        // Two signs after the minus signs make the number unreadable (it counts as zero);
        // only whether it is negative matters.
        Kept = std::string(Minuses > 0 ? "-+" : "++") + Text[Length - 1];
    else
        // Minus signs and at most one plus: any number of minus signs reads as one.
        Kept = "--" + Text.substr(Minuses, AfterMinuses);
    Text.replace(0, Length, Kept);
}

} // namespace

void TVekEntry::AddSign(char Sign) {
    ++FEdits;
    if (FSignToExponent) {
        FText.push_back(Sign);
    } else {
        // Signs in front change none of the counted shape.
        FText.insert(FText.begin(), Sign);
        CollapseSignRun(FText);
    }
    FSignToExponent = false;

    if (FText == "--" || FText == "-+")
        FText.clear();
    else if (FText == "+-")
        FText = "-";
}

void TVekEntry::AddDecimalPoint() {
    ++FEdits;
    FSignToExponent = false;
    if (HasDecimalPoint()) return;
    if (FText.empty()) FText = "0";
    FText.push_back(DecimalSeparator);
    Appended(DecimalSeparator);
}

void TVekEntry::AddThousandSeparator() {
    ++FEdits;
    FSignToExponent = false;
    if (FText.empty()) return;
    FText.push_back(ThousandSeparator);
    Appended(ThousandSeparator);
}

bool TVekEntry::AddExponentMark() {
    if (FExponentMarks > 0) return false;
    FText.push_back('E');
    Appended('E');
    ++FEdits;
    FSignToExponent = true;
    return true;
}

bool TVekEntry::DropLast() {
    if (FText.empty()) return false;
    const char C = FText.back();
    FText.pop_back();
    ++FEdits;
    if (C == 'E')
        --FExponentMarks;
    else if (C >= '1' && C <= '9' && FExponentMarks == 0)
        --FNonZeroMantissa;
    else if (C == FPointChar)
        --FPoints;
    return true;
}

void TVekEntry::ChangeSign() {
    if (FText.empty()) return;
    ++FEdits;
    if (const auto ExpPos = FText.find('E'); ExpPos != std::string::npos) {
        // Positions of the text helpers are 1-based: P is the mark's, the exponent follows it.
        const int P = static_cast<int>(ExpPos) + 1;
        const std::int64_t E = ParseIntText(TextAfterPos(FText, P));
        FText = LeftPart(FText, P) + (E == 0 ? std::string("-") : Int64ToText(-E));
    } else if (std::string Short; ParseFloatTextUnbounded(NumberText(Short)) == 0) {
        FText = "-";
    } else if (FText[0] == '-') {
        FText.erase(0, 1);
    } else {
        FText.insert(FText.begin(), '-');
    }
    FSignToExponent = false;
    Recount();
}

} // namespace lumo

#include "VekEntry.h"

#include "LumoConvert.h"
#include "LumoErrors.h"
#include "LumoFloat.h"

#include <algorithm>

namespace lumo {

void TVekEntry::Clear() {
    FText.clear();
    FSignToExponent = false;
    Edited();
}

void TVekEntry::Edited() {
    ++FEdits;
    FPlainNonZero = false;
    FPointKnown = 0;
}

bool TVekEntry::HasDigits() const {
    return FText.find_first_of("0123456789") != std::string::npos;
}

Extended TVekEntry::Value() const {
    return CheckedResult(ParseFloatTextUnbounded(FText));
}

Extended TVekEntry::ValueOrDrop() {
    if (FText.empty()) return 0;
    try {
        return ParseFloatTextUnbounded(FText);
    } catch (const EConvertError&) {
        FText.clear();
        Edited();
        return 0;
    }
}

namespace {

// An optional minus and digits, one of them not 0: such a text reads as a number above zero
// whatever digits follow.
bool IsPlainNonZero(const std::string& Text) {
    const std::size_t From = !Text.empty() && Text[0] == '-' ? 1 : 0;
    return Text.find_first_not_of("0123456789", From) == std::string::npos &&
           Text.find_first_of("123456789", From) != std::string::npos;
}

} // namespace

const std::string& TVekEntry::AddDigit(std::uint8_t Digit) {
    const bool Plain = FPlainNonZero;
    const bool Point = FPointKnown != 0 && FPointKnown == DecimalSeparator;
    if (FText == "0") FText.clear();
    FText.push_back(static_cast<char>('0' + Digit));
    FSignToExponent = false;
    ++FEdits;
    if (Plain || Point) return FText;

    Edited();
    if (FText.find(DecimalSeparator) != std::string::npos) {
        FPointKnown = DecimalSeparator;
        return FText;
    }
    FTyped = FText;
    // A zero mantissa collapses ("000", "0E5"), not a number that underflows: "1E-99999" typed
    // on would otherwise start again from its last digit.
    if (ValueOrDrop() == 0 && !HasNonZeroMantissa()) {
        FText = (!FText.empty() && FText[0] == '-') ? "-0" : "0";
        return FTyped;
    }
    FPlainNonZero = IsPlainNonZero(FText);
    return FText;
}

bool TVekEntry::HasNonZeroMantissa() const {
    return FText.find_first_of("123456789") < FText.find('E');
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
    Edited();
    if (FSignToExponent) {
        FText.push_back(Sign);
    } else {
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
    Edited();
    FSignToExponent = false;
    if (FText.find(DecimalSeparator) != std::string::npos) return;
    if (FText.empty()) FText = "0";
    FText.push_back(DecimalSeparator);
}

void TVekEntry::AddThousandSeparator() {
    Edited();
    FSignToExponent = false;
    if (!FText.empty()) FText.push_back(ThousandSeparator);
}

bool TVekEntry::AddExponentMark() {
    if (FText.find('E') != std::string::npos) return false;
    FText.push_back('E');
    Edited();
    FSignToExponent = true;
    return true;
}

bool TVekEntry::DropLast() {
    if (FText.empty()) return false;
    FText.pop_back();
    Edited();
    return true;
}

void TVekEntry::ChangeSign() {
    if (FText.empty()) return;
    Edited();
    if (const auto ExpPos = FText.find('E'); ExpPos != std::string::npos) {
        // Positions of the text helpers are 1-based: P is the mark's, the exponent follows it.
        const int P = static_cast<int>(ExpPos) + 1;
        const std::int64_t E = ParseIntText(TextAfterPos(FText, P));
        FText = LeftPart(FText, P) + (E == 0 ? std::string("-") : Int64ToText(-E));
    } else if (ParseFloatTextUnbounded(FText) == 0) {
        FText = "-";
    } else if (FText[0] == '-') {
        FText.erase(0, 1);
    } else {
        FText.insert(FText.begin(), '-');
    }
    FSignToExponent = false;
}

} // namespace lumo

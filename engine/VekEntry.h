// The operand being typed, held as the text the keys built: digits, the regional decimal and
// thousands separators, the exponent mark "E" and signs. It becomes a number only when its value
// is asked for. The separators are read at each use.
#pragma once

#include "LumoTypes.h"

#include <cstdint>
#include <string>

namespace lumo {

class TVekEntry {
public:
    const std::string& Text() const { return FText; }
    bool Empty() const { return FText.empty(); }
    void Clear();

    // A sign typed as the start of a bracket's negation.
    bool IsLoneMinus() const { return FText == "-"; }
    // Whether a number was typed, not only signs.
    bool HasDigits() const;

    // The value typed; raises EOverflow for a number beyond the Extended range, and
    // EConvertError when the parser is told to raise and refuses it.
    Extended Value() const;
    // As Value, but never raises: a text the parser refuses is dropped and counts as 0, and a
    // number beyond the range is kept and counts as an infinity of its sign.
    Extended ValueOrDrop();

    // Digit 0 to 9; a lone zero is replaced, not extended. Returns the text as typed, for the
    // display: Text() itself, or, where an entry worth zero without a decimal point collapses to
    // "0" or "-0" (0E5 becomes 0), what was typed. A digit after digits costs constant time.
    const std::string& AddDigit(std::uint8_t Digit);

    // Counts every change of the text, so a reader can tell whether it changed since.
    std::uint64_t Edits() const { return FEdits; }
    // "+" or "-": goes in front, except right after the exponent mark, where it is the
    // exponent's. Two signs in front cancel ("--", "-+"), "+-" is a minus, "++" stays as typed;
    // a run of more than three signs in front is cut back to three that read the same.
    void AddSign(char Sign);
    // Ignored when there is one already; an empty entry becomes "0" first.
    void AddDecimalPoint();
    // Only after something: a separator needs digits before it.
    void AddThousandSeparator();
    // Returns false, changing nothing, when the entry has its exponent mark already.
    bool AddExponentMark();
    // Drops the last character; returns false when the entry was empty.
    bool DropLast();
    // Negates the exponent when there is one (1.5E3 gives 1.5E-3, a zero exponent gives 1.5E-),
    // else the number; an entry worth zero becomes a lone "-" ready for the digits.
    void ChangeSign();

private:
    // A digit other than 0 before the exponent mark, if any.
    bool HasNonZeroMantissa() const;

    // Called by every change but a digit added to a plain number: the text's shape is then
    // unknown again.
    void Edited();

    std::string FText;
    // The exponent mark was the last key; backspace does not change it.
    bool FSignToExponent = false;
    std::uint64_t FEdits = 0;
    // What the last digit found, while only digits followed: the text is an optional minus and
    // digits worth more than zero, or holds the decimal separator named.
    bool FPlainNonZero = false;
    char FPointKnown = 0;
    std::string FTyped;
};

} // namespace lumo

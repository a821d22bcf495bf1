// The operand being typed, held as the text the keys built: digits, the regional decimal and
// thousands separators, the exponent mark "E" and signs. It becomes a number only when its value
// is asked for. The separators are read at each use.
#pragma once

#include "LumoTypes.h"

#include <cstddef>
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
    // The text the value is read from: the entry itself, or for a very long one a short text of
    // the same value, made in Short, so reading it copies no long text.
    const std::string& NumberText(std::string& Short) const;
    // As ValueOrDrop, but leaves a refused text in place and returns false for it.
    bool TryValue(Extended& X) const;
    // Room for Chars more characters, so that appending them copies nothing.
    void Reserve(std::size_t Chars) { FText.reserve(FText.size() + Chars); }
    // Empties the entry, handing its text to the caller without a copy.
    std::string TakeText();

    // Digit 0 to 9; a lone zero is replaced, not extended. Returns the text as typed, for the
    // display: Text() itself, or, where an entry worth zero without a decimal point collapses to
    // "0" or "-0" (0E5 becomes 0), what was typed. Every key that appends (a digit, the point, a
    // separator, the exponent mark and its sign) costs constant time however long the entry.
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
    // Keeps the counted shape as one character is appended, or counts it afresh.
    void Appended(char C);
    void Recount();
    // Whether the text holds the decimal separator in force now; the separator is read at each
    // use, so the count is redone if it changed since it was made.
    bool HasDecimalPoint();

    std::string FText;
    // The exponent mark was the last key; backspace does not change it.
    bool FSignToExponent = false;
    std::uint64_t FEdits = 0;
    // The text's shape, kept as keys append so no key reads the whole entry: the exponent
    // marks, the digits other than 0 before the first mark, and the decimal separators (of the
    // separator named).
    std::size_t FExponentMarks = 0;
    std::size_t FNonZeroMantissa = 0;
    std::size_t FPoints = 0;
    char FPointChar = 0;
    // What a digit typed before the entry collapsed to "0".
    std::string FTyped;
};

} // namespace lumo

#include "TrailLineNumber.h"

#include "NumberReader.h"

#include <algorithm>

namespace vekcalc {

namespace {

// A lone sign reads as a dangling one; without a digit nothing is a number here.
std::optional<std::string> NumberWithDigits(const QString& Text) {
    if (std::none_of(Text.begin(), Text.end(), [](QChar C) { return C.isDigit(); }))
        return std::nullopt;
    return ReadNumberText(Text);
}

} // namespace

std::optional<std::string> TrailLineNumberText(const QString& Line) {
    const QString Text = Line.trimmed();
    // The engine joins a held operator to its number with one space; the number is what
    // follows the operator's words.
    for (qsizetype Blank = Text.indexOf(u' '); Blank > 0; Blank = Text.indexOf(u' ', Blank + 1)) {
        // A number before the blank is digits grouped with blanks ("1 234.00"): one number.
        if (NumberWithDigits(Text.left(Blank))) break;
        if (std::optional<std::string> Number = NumberWithDigits(Text.mid(Blank + 1)))
            return Number;
    }
    return NumberWithDigits(Text);
}

} // namespace vekcalc

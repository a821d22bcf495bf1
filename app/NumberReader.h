// Numbers in text that comes from outside the keypad (the clipboard, the result history, the
// paper trail), read under the regional separators.
#pragma once

#include "LumoTypes.h"

#include <QString>

#include <optional>
#include <string>

namespace vekcalc {

// The number lumo::PastedNumberText finds in Text under the regional separators, as the text the
// engine reads exactly: "$1,234.50" gives "1234.50", and so does "1.234,50 €". Nothing where
// there is no number; a number beyond the Extended range is kept, for the engine to report.
std::optional<std::string> ReadNumberText(const QString& Text);

// The value of that number; one beyond the Extended range is an infinity of its sign.
std::optional<lumo::Extended> ReadNumber(const QString& Text);

} // namespace vekcalc

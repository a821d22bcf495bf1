// The number a paper trail line holds, for entering it again.
#pragma once

#include <QString>

#include <optional>
#include <string>

namespace vekcalc {

// The number on Line as ReadNumberText gives it, for the engine to read exactly; nothing for a
// line without one (an operator, "=", the separator, a note). With operators written on the
// line of the number that follows them, the operator is no part of the number: "- 2.00" holds
// 2.00 (it subtracted 2), "x ^ y 3.00" holds 3.00.
std::optional<std::string> TrailLineNumberText(const QString& Line);

} // namespace vekcalc

// The vekcalc-keys program as a function of its arguments and streams, so tests can run it
// in-process as well as through the executable.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace vekcalc {

// Reads the next line of an interactive session; false at its end.
using TLineReader = std::function<bool(std::string& Line)>;

// Exit statuses: 0 success, 1 a calculation failed or the output could not be written, 2 a
// refused option or key. With no keys given, lines are read from Terminal when it is set (a
// session at a terminal, which "quit" and "exit" end) and from In otherwise.
int RunKeys(const std::vector<std::string>& Args, std::istream& In, std::ostream& Out,
            std::ostream& Err, const TLineReader& Terminal = {});

// Text as a JSON string literal; bytes outside printable ASCII are written as \u00XX.
std::string JsonQuote(const std::string& Text);

// Text safe to show on a terminal: UTF-8 characters as they are, control characters and bytes
// that are no UTF-8 as \xNN.
std::string TerminalSafe(std::string_view Text);

} // namespace vekcalc

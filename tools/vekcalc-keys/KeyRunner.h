// The vekcalc-keys program as a function of its arguments and streams, so tests can run it
// in-process as well as through the executable.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace vekcalc {

// Exit statuses: 0 success, 1 an engine fault was reported, 2 a refused option or key.
int RunKeys(const std::vector<std::string>& Args, std::istream& In, std::ostream& Out,
            std::ostream& Err);

// Text as a JSON string literal; bytes outside printable ASCII are written as \u00XX.
std::string JsonQuote(const std::string& Text);

} // namespace vekcalc

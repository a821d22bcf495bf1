// The calculator's key language, spoken by vekcalc-keys, the engine tests, the fuzzers and the
// benchmarks: whitespace-separated tokens, each naming one or more engine operations. Numbers
// are typed character by character, as on the keypad.
#pragma once

#include "LumoCalcEngine.h"

#include <functional>
#include <string>
#include <vector>

namespace vekcalc {

using TKeyAction = std::function<void(lumo::IVekCalcEngine&)>;

// Appends the actions of one token; returns false (appending nothing) for an unknown token or a
// malformed argument.
bool ParseKeyToken(const std::string& Token, std::vector<TKeyAction>& Actions);

// Splits a line at blanks and parses every token; on failure BadToken names the first refused
// one and Actions is left as it was.
bool ParseKeyLine(const std::string& Line, std::vector<TKeyAction>& Actions, std::string& BadToken);

std::vector<std::string> SplitTokens(const std::string& Line);

} // namespace vekcalc

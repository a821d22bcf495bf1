// The calculator's key language, spoken by vekcalc-keys, the engine tests, the fuzzers and the
// benchmarks: whitespace-separated tokens, each naming one or more engine operations. Numbers
// are typed character by character, as on the keypad, and keys may be written together
// ("2+3*4=", "sqrt9="): a token that is not one key name is split by longest match.
#pragma once

#include "IVekCalcEngine.h"
#include "LumoErrors.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vekcalc {

using TKeyAction = std::function<void(lumo::IVekCalcEngine&)>;

// Escapes the key of a "valuetext:" whose text holds no number: as a paste without one, it
// leaves the engine as it was, and a script is to fail rather than calculate on.
class ENoNumberInText : public lumo::EMathError {
public:
    ENoNumberInText() : EMathError("No Number in Text") {}
};

// The characters that type the decimal-point and thousands-separator keys inside a number. The
// defaults are the keypad's: "." is the point key and "," the separator key, whatever the
// regional settings.
struct TNumberChars {
    std::vector<std::string> Points{"."};
    std::vector<std::string> Separators{","};
    // Separators typed on a keyboard: the separator key is pressed only while digit grouping is
    // on, as the calculator window does.
    bool Keyboard = false;
};

// What a token held besides its actions.
struct TTokenScan {
    std::size_t BadOffset = 0;   // in a refused token, the first byte that no key matched
    bool HasKeys = false;        // at least one key (a token of blanks has none)
    bool EndsWithEquals = false; // its last key is "=" or "calc"
};

// Receives each key of a token as it is split off.
using TKeySink = std::function<void(TKeyAction&&)>;

// Gives Sink the keys of one token in order, holding none of them, so a token of any length is
// split in constant memory; returns false at the first byte that is no key (Sink has had the
// keys before it). A sink that ignores its keys makes this a check.
bool ForEachKey(std::string_view Token, const TNumberChars& Chars, const TKeySink& Sink,
                TTokenScan& Scan);

// Appends the actions of one token; returns false (appending nothing) for a token that cannot be
// split into keys completely or has a malformed argument.
bool ParseKeyToken(std::string_view Token, std::vector<TKeyAction>& Actions);
bool ParseKeyToken(std::string_view Token, const TNumberChars& Chars,
                   std::vector<TKeyAction>& Actions, TTokenScan& Scan);

// Splits a line at blanks and parses every token; on failure BadToken names the first refused
// one and Actions is left as it was.
bool ParseKeyLine(const std::string& Line, std::vector<TKeyAction>& Actions, std::string& BadToken);

std::vector<std::string> SplitTokens(const std::string& Line);

// The named keys, longest first.
std::vector<std::string_view> KeyNames();

} // namespace vekcalc

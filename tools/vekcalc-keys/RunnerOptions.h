// Command-line options of vekcalc-keys: parsed whole first, then applied to an engine in one
// fixed order, so the order they were typed in never matters.
#pragma once

#include "IVekCalcEngine.h"
#include "KeyScript.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vekcalc {

enum class TOutputMode { Display, Trail, Json };
enum class TExponentMode { Off, On, Auto };

struct TRunnerOptions {
    bool EngineDefaults = false;
    std::optional<char> DecimalSeparator;
    std::optional<char> ThousandSeparator;
    std::optional<lumo::TAngleUnit> Angle;
    std::optional<bool> Grads;
    std::optional<std::uint8_t> Decimals;
    std::optional<bool> Thousands;
    std::optional<bool> Lakh;
    std::optional<bool> StripZeros;
    std::optional<TExponentMode> Exponent;
    std::optional<lumo::Extended> ExpLower;
    std::optional<lumo::Extended> ExpUpper;
    std::optional<std::uint8_t> DisplayWidth;
    std::optional<bool> Prefix;
    std::optional<bool> Precedence;
    std::optional<bool> BinaryPercent;
    std::optional<bool> SameLine;
    std::optional<bool> MemoryInTrail;
    std::optional<bool> Exact;
    std::optional<std::string> Memory; // a number as written in C, kept as text to stay exact
    TOutputMode Output = TOutputMode::Display;
    bool Plain = false;    // no grouping, trailing zeros stripped, 18 places, unless told otherwise
    bool NoEquals = false; // one-shot keys are not finished with "="
    bool Help = false;
    bool Version = false;
    std::vector<std::string> Keys; // the key tokens after the options
};

// Parses argv (without the program name). On failure returns false with a one-line message.
bool ParseRunnerOptions(const std::vector<std::string>& Args, TRunnerOptions& Options,
                        std::string& Message);

// Sets the regional separators and the engine's start-up state and settings.
void ApplyRunnerOptions(const TRunnerOptions& Options, lumo::IVekCalcEngine& Engine);

// The characters that type the point and separator keys in keys the user writes: the separators
// in effect, and the locale's own when it has multi-byte ones the engine cannot display.
TNumberChars TypedNumberChars(const TRunnerOptions& Options);

// The help text, naming the decimal point that Chars types.
std::string RunnerUsage(const TNumberChars& Chars);

} // namespace vekcalc

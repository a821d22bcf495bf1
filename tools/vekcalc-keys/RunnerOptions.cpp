#include "RunnerOptions.h"

#include "LumoConvert.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace vekcalc {

namespace {

bool ParseSwitch(const std::string& Text, std::optional<bool>& Out) {
    if (Text == "on")
        Out = true;
    else if (Text == "off")
        Out = false;
    else
        return false;
    return true;
}

bool ParseByte(const std::string& Text, std::optional<std::uint8_t>& Out) {
    unsigned Value = 0;
    const auto [End, Err] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    if (Text.empty() || Err != std::errc() || End != Text.data() + Text.size() || Value > 255)
        return false;
    Out = static_cast<std::uint8_t>(Value);
    return true;
}

// A number as written in C: the same whatever the user's regional settings are.
bool ParseNumber(const std::string& Text, std::optional<lumo::Extended>& Out) {
    static const locale_t CLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    if (Text.empty() || Text.find_first_of(" \t\n") != std::string::npos) return false;
    char* End = nullptr;
    const lumo::Extended Value = strtold_l(Text.c_str(), &End, CLocale);
    if (End != Text.c_str() + Text.size() || !std::isfinite(Value)) return false;
    Out = Value;
    return true;
}

bool ParseChar(const std::string& Text, std::optional<char>& Out) {
    if (Text.size() != 1) return false;
    Out = Text[0];
    return true;
}

} // namespace

bool ParseRunnerOptions(const std::vector<std::string>& Args, TRunnerOptions& O,
                        std::string& Message) {
    std::size_t I = 0;
    for (; I < Args.size(); ++I) {
        const std::string& A = Args[I];
        if (A == "--") {
            ++I;
            break;
        }
        if (A.size() < 3 || A.compare(0, 2, "--") != 0) break; // the first key
        if (A == "--engine-defaults") {
            O.EngineDefaults = true;
            continue;
        }
        if (A == "--trail") {
            O.Output = TOutputMode::Trail;
            continue;
        }
        if (A == "--json") {
            O.Output = TOutputMode::Json;
            continue;
        }
        if (A == "--help") {
            O.Help = true;
            continue;
        }

        if (I + 1 >= Args.size()) {
            Message = "option " + A + " needs a value";
            return false;
        }
        const std::string& V = Args[++I];
        bool Ok = true;
        if (A == "--decimal-separator")
            Ok = ParseChar(V, O.DecimalSeparator);
        else if (A == "--thousand-separator")
            Ok = ParseChar(V, O.ThousandSeparator);
        else if (A == "--angle") {
            if (V == "deg")
                O.Angle = lumo::TAngleUnit::Degrees;
            else if (V == "rad")
                O.Angle = lumo::TAngleUnit::Radians;
            else if (V == "grad")
                O.Angle = lumo::TAngleUnit::Grads;
            else
                Ok = false;
        } else if (A == "--grads")
            Ok = ParseSwitch(V, O.Grads);
        else if (A == "--decimals")
            Ok = ParseByte(V, O.Decimals);
        else if (A == "--thousands")
            Ok = ParseSwitch(V, O.Thousands);
        else if (A == "--lakh")
            Ok = ParseSwitch(V, O.Lakh);
        else if (A == "--strip-zeros")
            Ok = ParseSwitch(V, O.StripZeros);
        else if (A == "--exponent") {
            if (V == "off")
                O.Exponent = TExponentMode::Off;
            else if (V == "on")
                O.Exponent = TExponentMode::On;
            else if (V == "auto")
                O.Exponent = TExponentMode::Auto;
            else
                Ok = false;
        } else if (A == "--exp-lower")
            Ok = ParseNumber(V, O.ExpLower);
        else if (A == "--exp-upper")
            Ok = ParseNumber(V, O.ExpUpper);
        else if (A == "--display-width")
            Ok = ParseByte(V, O.DisplayWidth);
        else if (A == "--prefix")
            Ok = ParseSwitch(V, O.Prefix);
        else if (A == "--precedence")
            Ok = ParseSwitch(V, O.Precedence);
        else if (A == "--binary-percent")
            Ok = ParseSwitch(V, O.BinaryPercent);
        else if (A == "--same-line")
            Ok = ParseSwitch(V, O.SameLine);
        else if (A == "--memory-in-trail")
            Ok = ParseSwitch(V, O.MemoryInTrail);
        else if (A == "--memory")
            Ok = ParseNumber(V, O.Memory);
        else {
            Message = "unknown option " + A;
            return false;
        }
        if (!Ok) {
            Message = "malformed value '" + V + "' for option " + A;
            return false;
        }
    }
    // Entry and parsing cannot tell the two separators apart when they are the same character.
    const char Decimal = O.DecimalSeparator.value_or(lumo::DecimalSeparator);
    const char Thousand = O.ThousandSeparator.value_or(lumo::ThousandSeparator);
    if (Decimal == Thousand) {
        Message = std::string("decimal and thousand separators are both '") + Decimal + "'";
        return false;
    }
    O.Keys.assign(Args.begin() + static_cast<std::ptrdiff_t>(I), Args.end());
    return true;
}

void ApplyRunnerOptions(const TRunnerOptions& O, lumo::IVekCalcEngine& E) {
    if (!O.EngineDefaults) {
        // The calculator window's start-up state.
        E.AllClear();
        E.SetUseGrads(false);
        E.SetAutoExponent(false);
        E.SetUseExponent(false);
        E.SetAngleMode(lumo::TAngleUnit::Radians);
        E.SetDecimals(2);
        E.SetThousandSeparators(true);
        E.SetPrefixFunctions(true);
        E.SetPrecedence(true);
        E.SetBinaryPercent(false);
        E.SetOperatorSameLine(false);
    }
    if (O.DecimalSeparator) lumo::DecimalSeparator = *O.DecimalSeparator;
    if (O.ThousandSeparator) lumo::ThousandSeparator = *O.ThousandSeparator;
    if (O.Angle) E.SetAngleMode(*O.Angle);
    if (O.Grads) E.SetUseGrads(*O.Grads);
    if (O.Decimals) E.SetDecimals(*O.Decimals);
    if (O.Thousands) E.SetThousandSeparators(*O.Thousands);
    if (O.Lakh) E.SetLakhGrouping(*O.Lakh);
    if (O.StripZeros) E.SetStripZeros(*O.StripZeros);
    if (O.Exponent) {
        E.SetUseExponent(*O.Exponent != TExponentMode::Off);
        E.SetAutoExponent(*O.Exponent == TExponentMode::Auto);
    }
    if (O.ExpLower) E.SetExpLowerLimit(*O.ExpLower);
    if (O.ExpUpper) E.SetExpUpperLimit(*O.ExpUpper);
    if (O.DisplayWidth) E.SetDisplayWidth(*O.DisplayWidth);
    if (O.Prefix) E.SetPrefixFunctions(*O.Prefix);
    if (O.Precedence) E.SetPrecedence(*O.Precedence);
    if (O.BinaryPercent) E.SetBinaryPercent(*O.BinaryPercent);
    if (O.SameLine) E.SetOperatorSameLine(*O.SameLine);
    if (O.MemoryInTrail) E.SetMemoryInTrail(*O.MemoryInTrail);
    if (O.Memory) E.SetMemory(*O.Memory);
}

const char* RunnerUsage() {
    return R"(Usage: vekcalc-keys [OPTION...] [KEY...]
Feeds keys to the VekCalc engine and prints the display. With no keys, reads lines of keys
from standard input and prints the result after each line.

Keys: numbers are typed character by character (0-9 . , E); + - * / ^ % ( ) = calc +/- bs
C AC MC M+ M- MR inv hyp sin cos tan log ln log2 sqrt x^2 1/x abs floor ceil sign gamma
lngamma round:N pi e euler golden lightspeed gravity random angle sep value:TEXT valuetext:TEXT

Options:
  --engine-defaults            start from the bare engine instead of the calculator window
  --decimal-separator C        --thousand-separator C
  --angle deg|rad|grad         --grads on|off              --decimals N
  --thousands on|off           --lakh on|off               --strip-zeros on|off
  --exponent off|on|auto       --exp-lower X               --exp-upper X
  --display-width N            --prefix on|off             --precedence on|off
  --binary-percent on|off      --same-line on|off          --memory-in-trail on|off
  --memory X
  --trail                      print the paper trail before the display
  --json                       print one JSON object per result
  --help                       show this text
)";
}

} // namespace vekcalc

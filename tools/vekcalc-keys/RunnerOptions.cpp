/*
 * Turns the vekcalc-keys command line into a TRunnerOptions, applies it to an engine, works out
 * which characters type a number's point and grouping, and builds the help text.
 * ParseRunnerOptions only records what was asked for: each setting stays an empty optional unless
 * its option was given. RunKeys then sets the process-wide lumo separators from the options, calls
 * TypedNumberChars and RunnerUsage, creates the engine and calls ApplyRunnerOptions. Those
 * separator globals are shared by every function here: the same-separator check and
 * TypedNumberChars read them, and SetMemoryFromCText relies on ApplyRunnerOptions having set them
 * before it runs.
 */
#include "RunnerOptions.h"

#include "LumoConvert.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>

namespace vekcalc {

namespace {

// Accepts exactly "on" or "off"; any other text, such as "ON" or "yes", returns false and leaves
// Out as it was.
bool ParseSwitch(const std::string& Text, std::optional<bool>& Out) {
    if (Text == "on")
        Out = true;
    else if (Text == "off")
        Out = false;
    else
        return false;
    return true;
}

// Takes a whole decimal number from 0 to 255. from_chars on an unsigned type reads no sign or
// blanks, so "-1", "+3" and " 3" fail; "12x" fails the End check, "256" fails the range check, and
// a huge number fails with an out-of-range error.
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
    // Created on the first call and reused. With the C locale, '.' is the point whatever
    // LC_NUMERIC says.
    static const locale_t CLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    // strtold skips leading white space, so without this check " 5" would pass.
    if (Text.empty() || Text.find_first_of(" \t\n") != std::string::npos) return false;
    char* End = nullptr;
    const lumo::Extended Value = strtold_l(Text.c_str(), &End, CLocale);
    // Rejects trailing text ("5x"), and also "inf", "nan" and overflowing numbers such as
    // "1e99999", which come out infinite.
    if (End != Text.c_str() + Text.size() || !std::isfinite(Value)) return false;
    Out = Value;
    return true;
}

// The memory from a number ParseNumber took: a decimal one goes in as text, its point written as
// the engine reads it, so it keeps its exact value; a hexadecimal one has no decimal text.
void SetMemoryFromCText(lumo::IVekCalcEngine& E, std::string Text) {
    // Memory text has already passed ParseNumber, which refuses "inf" and "nan", so an x can only
    // come from a hexadecimal float such as "0x1p4". Parsing it again therefore succeeds and
    // *Value holds a number.
    if (Text.find_first_of("xX") != std::string::npos) {
        std::optional<lumo::Extended> Value;
        ParseNumber(Text, Value);
        E.SetMemory(*Value);
        return;
    }
    // With --decimal-separator ',', the text "2.5" is handed to the engine as "2,5".
    std::replace(Text.begin(), Text.end(), '.', lumo::DecimalSeparator);
    E.SetMemoryText(Text);
}

// One printable ASCII character that cannot be part of a number or a sign.
bool ParseSeparator(const std::string& Text, std::optional<char>& Out) {
    // char may be signed, so any byte of 0x80 or above is negative and caught by C <= ' ',
    // together with space and control characters. Digits, E, e, + and - are refused because number
    // entry reads them as part of a number.
    if (Text.size() != 1) return false;
    const char C = Text[0];
    if (C <= ' ' || C >= 127 || (C >= '0' && C <= '9') || C == 'E' || C == 'e' || C == '+' ||
        C == '-')
        return false;
    Out = C;
    return true;
}

// Names of the options that take the next argument as their value. Each of them has a branch in
// ParseRunnerOptions; a name missing from this list is reported as an unknown option.
bool IsValueOption(const std::string& Name) {
    static const char* const Names[] = {"--decimal-separator",
                                        "--thousand-separator",
                                        "--angle",
                                        "--grads",
                                        "--decimals",
                                        "--digits",
                                        "--thousands",
                                        "--lakh",
                                        "--strip-zeros",
                                        "--exponent",
                                        "--exp-lower",
                                        "--exp-upper",
                                        "--display-width",
                                        "--prefix",
                                        "--precedence",
                                        "--binary-percent",
                                        "--same-line",
                                        "--memory-in-trail",
                                        "--exact",
                                        "--memory"};
    for (const char* N : Names)
        if (Name == N) return true;
    return false;
}

// A separator as the help shows it: quoted when printable, else by its code point.
std::string Shown(const std::string& Text) {
    // A 2- or 3-byte text is decoded as UTF-8 from its length alone. For example, bytes E2 80 AF
    // give (2 << 12) | (0 << 6) | 0x2F = 0x202F, shown as "U+202F". Any other text is shown by its
    // first byte, so a tab is "U+0009".
    if (Text == " ") return "a space";
    if (Text.size() == 1 && Text[0] > ' ' && Text[0] < 127) return "'" + Text + "'";
    std::uint32_t Code = 0;
    const auto Byte = [&](std::size_t I) { return static_cast<unsigned char>(Text[I]); };
    if (Text.size() == 2)
        Code = ((Byte(0) & 0x1FU) << 6) | (Byte(1) & 0x3FU);
    else if (Text.size() == 3)
        Code = ((Byte(0) & 0x0FU) << 12) | ((Byte(1) & 0x3FU) << 6) | (Byte(2) & 0x3FU);
    else
        Code = Byte(0);
    char Buffer[16];
    // 16 bytes hold "U+" followed by up to eight hex digits and the terminating null.
    std::snprintf(Buffer, sizeof Buffer, "U+%04X", static_cast<unsigned>(Code));
    return Buffer;
}

// For example, {",", narrow no-break space} gives "',' or U+202F".
std::string ShownList(const std::vector<std::string>& Texts) {
    std::string Out;
    for (std::size_t I = 0; I < Texts.size(); ++I)
        Out += (I ? " or " : "") + Shown(Texts[I]);
    return Out;
}

} // namespace

// Options are read only before the first key. Reading stops at "--", which is skipped, or at the
// first argument that is not an option. For a flag given twice, and for --trail against --json,
// the later one wins.
bool ParseRunnerOptions(const std::vector<std::string>& Args, TRunnerOptions& O,
                        std::string& Message) {
    std::size_t I = 0;
    for (; I < Args.size(); ++I) {
        const std::string& A = Args[I];
        if (A == "--") {
            ++I;
            break;
        }
        // "-h" is the only short option. Any argument shorter than three characters, or not
        // starting with "--", begins the keys, so in "vekcalc-keys -3*2" the text "-3*2" is keys,
        // not an option.
        if (A != "-h" && (A.size() < 3 || A.compare(0, 2, "--") != 0)) break; // the first key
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
        if (A == "--help" || A == "-h") {
            O.Help = true;
            continue;
        }
        if (A == "--version") {
            O.Version = true;
            continue;
        }
        if (A == "--plain") {
            O.Plain = true;
            continue;
        }
        if (A == "--no-equals") {
            O.NoEquals = true;
            continue;
        }
        if (!IsValueOption(A)) {
            Message = "unknown option " + A;
            return false;
        }
        // A value option given as the last argument has nothing to take.
        if (I + 1 >= Args.size()) {
            Message = "option " + A + " needs a value";
            return false;
        }
        // The next argument is taken as the value even when it looks like an option, so "--memory
        // --json" is refused as a malformed number.
        const std::string& V = Args[++I];
        bool Ok = true;
        if (A == "--decimal-separator")
            Ok = ParseSeparator(V, O.DecimalSeparator);
        else if (A == "--thousand-separator")
            Ok = ParseSeparator(V, O.ThousandSeparator);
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
        else if (A == "--decimals" || A == "--digits")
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
        else if (A == "--exact")
            Ok = ParseSwitch(V, O.Exact);
        else if (A == "--memory") {
            std::optional<lumo::Extended> Checked;
            Ok = ParseNumber(V, Checked);
            // Keeps the text as typed rather than the parsed number, so that SetMemoryFromCText
            // can hand the engine the exact decimal digits.
            if (Ok) O.Memory = V;
        }
        if (!Ok) {
            Message = "malformed value '" + V + "' for option " + A;
            return false;
        }
    }
    // Entry and parsing cannot tell the two separators apart when they are the same character.
    const char Decimal = O.DecimalSeparator.value_or(lumo::DecimalSeparator);
    const char Thousand = O.ThousandSeparator.value_or(lumo::ThousandSeparator);
    // The current globals stand in for any separator not given, since RunKeys sets the globals
    // only after parsing. So setting --decimal-separator to the character the thousand separator
    // already uses is refused.
    if (Decimal == Thousand) {
        Message = std::string("decimal and thousand separators are both '") + Decimal + "'";
        return false;
    }
    O.Keys.assign(Args.begin() + static_cast<std::ptrdiff_t>(I), Args.end());
    return true;
}

void ApplyRunnerOptions(const TRunnerOptions& O, lumo::IVekCalcEngine& E) {
    // The window start-up settings go first, so every explicit option below overrides them.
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
        E.SetExactArithmetic(true);
    }
    // Set again here so that the memory text at the end is read with the separators chosen on the
    // command line.
    if (O.DecimalSeparator) lumo::DecimalSeparator = *O.DecimalSeparator;
    if (O.ThousandSeparator) lumo::ThousandSeparator = *O.ThousandSeparator;
    // Before the memory, which is exact only when the arithmetic is.
    if (O.Exact) E.SetExactArithmetic(*O.Exact);
    if (O.Angle) E.SetAngleMode(*O.Angle);
    if (O.Grads) E.SetUseGrads(*O.Grads);
    // --plain gives way to the options it stands for, wherever they were typed.
    if (O.Decimals || O.Plain) E.SetDecimals(O.Decimals.value_or(18));
    if (O.Thousands || O.Plain) E.SetThousandSeparators(O.Thousands.value_or(false));
    if (O.Lakh) E.SetLakhGrouping(*O.Lakh);
    if (O.StripZeros || O.Plain) E.SetStripZeros(O.StripZeros.value_or(true));
    // off turns the exponent off; on turns it on without auto; auto turns both on.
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
    // Last, so that both the separators and the exactness it depends on are already set.
    if (O.Memory) SetMemoryFromCText(E, *O.Memory);
}

// The single-byte global separators always come first. The current locale's radix and grouping
// strings are added as extra accepted spellings only when they are longer than one byte and the
// matching option was not given; a single-byte locale separator adds nothing.
TNumberChars TypedNumberChars(const TRunnerOptions& O) {
    TNumberChars Chars;
    Chars.Keyboard = true;
    Chars.Points = {std::string(1, lumo::DecimalSeparator)};
    Chars.Separators = {std::string(1, lumo::ThousandSeparator)};
    // A multi-byte separator of the locale (fr_FR groups with a narrow no-break space) is shown
    // as a single-byte one, but text copied from elsewhere still types as it should.
    const std::string Radix = nl_langinfo(RADIXCHAR);
    const std::string Grouping = nl_langinfo(THOUSEP);
    if (!O.DecimalSeparator && Radix.size() > 1) Chars.Points.push_back(Radix);
    if (!O.ThousandSeparator && Grouping.size() > 1) Chars.Separators.push_back(Grouping);
    return Chars;
}

// Sorted key names are wrapped into lines that start with two spaces, keeping each line within 92
// columns. For example, "abs" makes Column 5; "acos" then fits, since 5 + 4 + 1 = 10, and Column
// becomes 10.
std::string RunnerUsage(const TNumberChars& Chars) {
    std::string Keys;
    std::size_t Column = 0;
    auto Names = KeyNames();
    std::sort(Names.begin(), Names.end());
    for (const std::string_view Name : Names) {
        if (Column + Name.size() + 1 > 92) {
            Keys += '\n';
            Column = 0;
        }
        Keys += Column ? " " : "  ";
        Keys += Name;
        Column += Name.size() + (Column ? 1 : 2);
    }
    // The point and grouping characters are spliced into the text, so the help names whatever
    // separators this run will actually accept.
    return R"(  vekcalc-keys '2+3*4'             14.00
  vekcalc-keys --plain 'sqrt2'      1.414213562373095049
  echo '(1+2)^3' | vekcalc-keys     27.00, a result for each line of keys

Usage: vekcalc-keys [OPTION...] [KEYS...]
Feeds keys to the VekCalc engine and prints the result; without a final = or calc, = is
pressed at the end. With no keys, reads lines from standard input, each one calculation
finished the same way ("quit", "exit" or Ctrl+D leaves a terminal session). A line that
starts with a number, a bracket or a constant starts afresh; one that starts with an operator
goes on from the result before it: "*2" doubles it, "-3" subtracts 3 (type (-3) for minus
three). Memory and settings carry over; inv and hyp act on the keys after them on their line.

Keys may be written together ("2+3*4=", "sqrt9=") or apart ("2 + 3 '*' 4 ="): a word that is
not one key is split into keys by longest match. In a number, digits type as on the keypad,
)" + ShownList(Chars.Points) +
           " types the decimal point and " + ShownList(Chars.Separators) +
           R"( groups thousands (from LC_NUMERIC or
--decimal-separator and --thousand-separator), and E, or e before a digit or a signed one
("2.5e-3"), marks the exponent; elsewhere e is the constant.
The signs of printed maths, × ÷ − (U+00D7, U+00F7, U+2212), are * / and -.
Functions come before their argument ("sqrt 9 ="); with --prefix off, after it ("9 sqrt").
Keys:
)" + Keys + R"(
  round:N  value:TEXT  valuetext:TEXT  (a number typed or pasted; TEXT is the rest of the word)

Options:
  --plain                      --thousands off --strip-zeros on --decimals 18
  --decimals N, --digits N     places after the point (window default 2)
  --no-equals                  do not press = after the keys; lines build one calculation
  --engine-defaults            start from the bare engine instead of the calculator window
  --decimal-separator C        --thousand-separator C
  --angle deg|rad|grad         --grads on|off              --thousands on|off
  --lakh on|off                --strip-zeros on|off        --exponent off|on|auto
  --exp-lower X                --exp-upper X               --display-width N
  --prefix on|off              --precedence on|off         --binary-percent on|off
  --same-line on|off           --memory-in-trail on|off    --memory X
  --exact on|off               exact decimal arithmetic (window default on): typed decimals,
                               and what + - * / % x^2 1/x +/- abs floor ceil sign round and
                               whole powers make of them, stay exact; all else is 80-bit
  --trail                      print the paper trail before the display
  --json                       print one JSON object per result
  -h, --help                   show this text           --version   show the version
Exit status: 0 success, 1 the calculation failed (the reason goes to standard error),
2 a refused option or key.
)";
}

} // namespace vekcalc

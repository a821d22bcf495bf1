#include "KeyScript.h"

#include "LumoConvert.h"
#include "LumoPastedNumber.h"
#include "VekTypedKeys.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>

namespace vekcalc {

using lumo::IVekCalcEngine;

namespace {

using TOp = void (IVekCalcEngine::*)();

const std::map<std::string, TOp, std::less<>>& NamedKeys() {
    static const std::map<std::string, TOp, std::less<>> Keys = {
        {"+", &IVekCalcEngine::Add},
        {"-", &IVekCalcEngine::Subtract},
        {"*", &IVekCalcEngine::Multiply},
        {"/", &IVekCalcEngine::Divide},
        // The signs of printed mathematics, as text copied from a document has them.
        {"\u00d7", &IVekCalcEngine::Multiply},
        {"\u00f7", &IVekCalcEngine::Divide},
        {"\u2212", &IVekCalcEngine::Subtract},
        {"^", &IVekCalcEngine::Power},
        {"%", &IVekCalcEngine::Percent},
        {"(", &IVekCalcEngine::OpenBracket},
        {")", &IVekCalcEngine::CloseBracket},
        {"=", &IVekCalcEngine::Equals},
        {"calc", &IVekCalcEngine::Calculate},
        {"+/-", &IVekCalcEngine::ChangeSign},
        {"bs", &IVekCalcEngine::BackSpace},
        {"C", &IVekCalcEngine::Clear},
        {"AC", &IVekCalcEngine::AllClear},
        {"MC", &IVekCalcEngine::MemoryClear},
        {"M+", &IVekCalcEngine::MemoryAdd},
        {"M-", &IVekCalcEngine::MemorySubtract},
        {"MR", &IVekCalcEngine::MemoryRecall},
        {"inv", &IVekCalcEngine::ToggleInverse},
        {"hyp", &IVekCalcEngine::ToggleHyperbolic},
        {"sin", &IVekCalcEngine::Sin},
        {"cos", &IVekCalcEngine::Cos},
        {"tan", &IVekCalcEngine::Tan},
        {"log", &IVekCalcEngine::Log10},
        {"ln", &IVekCalcEngine::Ln},
        {"log2", &IVekCalcEngine::Log2},
        {"sqrt", &IVekCalcEngine::SquareRoot},
        {"x^2", &IVekCalcEngine::Square},
        {"1/x", &IVekCalcEngine::Reciprocal},
        {"abs", &IVekCalcEngine::Abs},
        {"floor", &IVekCalcEngine::Floor},
        {"ceil", &IVekCalcEngine::Ceiling},
        {"sign", &IVekCalcEngine::Sign},
        {"gamma", &IVekCalcEngine::Gamma},
        {"lngamma", &IVekCalcEngine::LnGamma},
        {"pi", &IVekCalcEngine::EnterPi},
        {"e", &IVekCalcEngine::EnterE},
        {"euler", &IVekCalcEngine::EnterEulerGamma},
        {"golden", &IVekCalcEngine::EnterGoldenSection},
        {"lightspeed", &IVekCalcEngine::EnterLightSpeed},
        {"gravity", &IVekCalcEngine::EnterGravity},
        {"random", &IVekCalcEngine::EnterRandom},
        {"angle", &IVekCalcEngine::NextAngleMode},
        {"sep", &IVekCalcEngine::AddPaperTrailSeparator},
    };
    return Keys;
}

// The named keys by length, longest first, so the first that matches is the longest match.
const std::vector<std::pair<std::string_view, TOp>>& KeysByLength() {
    static const auto Keys = [] {
        std::vector<std::pair<std::string_view, TOp>> List(NamedKeys().begin(), NamedKeys().end());
        std::stable_sort(List.begin(), List.end(), [](const auto& A, const auto& B) {
            return A.first.size() > B.first.size();
        });
        return List;
    }();
    return Keys;
}

bool IsDigit(char C) {
    return C >= '0' && C <= '9';
}

bool IsBlank(char C) {
    return C == ' ' || C == '\t' || C == '\r' || C == '\n' || C == '\v' || C == '\f';
}

// The length of the first of Texts that Rest starts with, or 0.
std::size_t MatchAny(std::string_view Rest, const std::vector<std::string>& Texts) {
    for (const auto& T : Texts)
        if (!T.empty() && Rest.starts_with(T)) return T.size();
    return 0;
}

// The number Text holds, read as a paste is under the separators in force when the key is fed,
// as the text the engine reads exactly.
std::string PastedNumber(const std::string& Text) {
    std::optional<std::string> Number =
        lumo::PastedNumberText(Text, lumo::DecimalSeparator, lumo::ThousandSeparator);
    if (!Number) throw ENoNumberInText();
    return std::move(*Number);
}

TKeyAction OpAction(TOp Op) {
    return [Op](IVekCalcEngine& E) { (E.*Op)(); };
}

bool Finishes(TOp Op) {
    return Op == &IVekCalcEngine::Equals || Op == &IVekCalcEngine::Calculate;
}

// The length of the plus or minus key that Text starts with, or 0.
std::size_t SignAt(std::string_view Text) {
    for (const auto& [Name, Op] : KeysByLength())
        if ((Op == &IVekCalcEngine::Add || Op == &IVekCalcEngine::Subtract) &&
            Text.starts_with(Name))
            return Name.size();
    return 0;
}

// Splits one token into keys, left to right, each step taking the longest key that matches.
class TTokenSplitter {
public:
    TTokenSplitter(std::string_view Token, const TNumberChars& Chars, const TKeySink& Sink,
                   TTokenScan& Scan)
        : FToken(Token), FChars(Chars), FSink(Sink), FScan(Scan) {}

    bool Run() {
        while (FPos < FToken.size()) {
            if (!Step()) {
                FScan.BadOffset = FPos;
                return false;
            }
        }
        return true;
    }

private:
    bool Step() {
        const std::string_view Rest = FToken.substr(FPos);
        // "valuetext:" and "value:" take the rest of the token, blanks and all.
        for (const bool Text : {true, false}) {
            const std::string_view Prefix = Text ? "valuetext:" : "value:";
            if (!Rest.starts_with(Prefix)) continue;
            const std::string Arg(Rest.substr(Prefix.size()));
            if (Text)
                FSink([Arg](IVekCalcEngine& E) { E.EnterValueText(PastedNumber(Arg)); });
            else
                // Read by the engine when fed, as a paste is, so the separators in force then
                // apply and a decimal stays exact; one beyond the range fails with the overflow.
                FSink([Arg](IVekCalcEngine& E) { E.EnterNumberText(Arg); });
            Taken(Rest.size(), false, false);
            return true;
        }
        if (Rest.starts_with("round:")) return RoundKey(Rest);
        if (ExponentMarkAt(Rest)) {
            FSink([](IVekCalcEngine& E) { E.EnterExponent(); });
            Taken(1, true, false);
            return true;
        }
        // Within a number a digit starts no key name (LongestNameAt): a long number skips the
        // search.
        if (FAfterNumber && IsDigit(Rest[0])) return NumberCharAt(Rest) > 0;
        if (const auto* Key = LongestNameAt(Rest)) {
            FSink(OpAction(Key->second));
            Taken(Key->first.size(), false, Finishes(Key->second));
            return true;
        }
        if (NumberCharAt(Rest) > 0) return true;
        if (IsBlank(Rest[0])) {
            // A blank between keys, as between tokens.
            ++FPos;
            FAfterNumber = false;
            return true;
        }
        return false;
    }

    // "round:" and a place count, which may be negative.
    bool RoundKey(std::string_view Rest) {
        constexpr std::size_t From = 6;
        std::size_t Length = From;
        if (Length < Rest.size() && Rest[Length] == '-') ++Length;
        while (Length < Rest.size() && IsDigit(Rest[Length]))
            ++Length;
        std::int32_t Places = 0;
        const auto [End, Err] = std::from_chars(Rest.data() + From, Rest.data() + Length, Places);
        if (Err != std::errc() || End != Rest.data() + Length) return false;
        FSink([Places](IVekCalcEngine& E) { E.Round(Places); });
        Taken(Length, false, false);
        return true;
    }

    // Inside a number, "e" before a digit or a signed digit is the exponent mark, as "E" is:
    // "2.5e-3" is 0.0025, while "2e" and "e^2" keep the constant. The sign after the mark is the
    // exponent's, as the engine takes a sign typed there.
    bool ExponentMarkAt(std::string_view Rest) const {
        if (Rest[0] != 'e' || !FAfterNumber) return false;
        const std::string_view After = Rest.substr(1);
        const std::size_t Sign = SignAt(After);
        return Sign < After.size() && IsDigit(After[Sign]);
    }

    // A key name that starts with a digit ("1/x") is not taken from the middle of a number, and
    // one that ends with a digit ("log2") not where the number goes on: "21/x" is refused rather
    // than read as 2 and the reciprocal of it, and "log256" is the logarithm of 256.
    const std::pair<std::string_view, TOp>* LongestNameAt(std::string_view Rest) const {
        for (const auto& Key : KeysByLength()) {
            const std::string_view Name = Key.first;
            if (!Rest.starts_with(Name)) continue;
            if (IsDigit(Name.front()) && FAfterNumber) continue;
            if (IsDigit(Name.back()) && Name.size() < Rest.size()) {
                const std::string_view After = Rest.substr(Name.size());
                if (IsDigit(After[0]) || MatchAny(After, FChars.Points) > 0) continue;
            }
            return &Key;
        }
        return nullptr;
    }

    // Types one character of a number; returns its length in bytes, 0 when there is none here.
    std::size_t NumberCharAt(std::string_view Rest) {
        const char C = Rest[0];
        if (IsDigit(C)) {
            FSink([D = static_cast<std::uint8_t>(C - '0')](IVekCalcEngine& E) { E.EnterDigit(D); });
            if (!FAfterDigit) ExpectLongDigitRun(Rest.substr(1));
            Taken(1, true, false);
            return 1;
        }
        if (C == 'E') {
            FSink([](IVekCalcEngine& E) { E.EnterExponent(); });
            Taken(1, true, false);
            return 1;
        }
        if (const std::size_t Length = MatchAny(Rest, FChars.Points)) {
            FSink([](IVekCalcEngine& E) { E.EnterDecimalPoint(); });
            Taken(Length, true, false);
            return Length;
        }
        if (const std::size_t Length = MatchAny(Rest, FChars.Separators)) {
            // A blank is a separator only between two digits; elsewhere it parts keys.
            if (IsBlank(C) && !(FAfterDigit && Length < Rest.size() && IsDigit(Rest[Length])))
                return 0;
            if (FChars.Keyboard)
                FSink([](IVekCalcEngine& E) { lumo::PressThousandSeparatorKey(E); });
            else
                FSink([](IVekCalcEngine& E) { E.EnterThousandSeparator(); });
            Taken(Length, true, false);
            return Length;
        }
        return 0;
    }

    // A long run of digits is announced once at its first, so that the entry takes it without
    // growing. Each digit is measured by one run only, and short runs, the common case, not at all.
    void ExpectLongDigitRun(std::string_view After) {
        constexpr std::size_t Long = 1 << 16;
        if (After.size() < Long) return;
        const std::size_t Digits = std::min(After.find_first_not_of("0123456789"), After.size());
        if (Digits >= Long) FSink([Digits](IVekCalcEngine& E) { E.ExpectNumberChars(Digits); });
    }

    void Taken(std::size_t Length, bool Number, bool Finishing) {
        FAfterDigit = Number && Length == 1 && IsDigit(FToken[FPos]);
        FPos += Length;
        FAfterNumber = Number;
        FScan.HasKeys = true;
        FScan.EndsWithEquals = Finishing;
    }

    std::string_view FToken;
    const TNumberChars& FChars;
    const TKeySink& FSink;
    TTokenScan& FScan;
    std::size_t FPos = 0;
    bool FAfterNumber = false; // the last key was part of a number
    bool FAfterDigit = false;  // the last key was a digit
};

} // namespace

bool ParseKeyToken(std::string_view Token, std::vector<TKeyAction>& Actions) {
    TTokenScan Scan;
    return ParseKeyToken(Token, TNumberChars{}, Actions, Scan);
}

bool ForEachKey(std::string_view Token, const TNumberChars& Chars, const TKeySink& Sink,
                TTokenScan& Scan) {
    Scan = TTokenScan{};
    // A whole key name first: "e" is the constant and "C" is Clear, not typed characters.
    if (const auto It = NamedKeys().find(Token); It != NamedKeys().end()) {
        Sink(OpAction(It->second));
        Scan.HasKeys = true;
        Scan.EndsWithEquals = Finishes(It->second);
        return true;
    }
    return TTokenSplitter(Token, Chars, Sink, Scan).Run();
}

bool ParseKeyToken(std::string_view Token, const TNumberChars& Chars,
                   std::vector<TKeyAction>& Actions, TTokenScan& Scan) {
    std::vector<TKeyAction> Split;
    if (!ForEachKey(
            Token, Chars, [&](TKeyAction&& A) { Split.push_back(std::move(A)); }, Scan))
        return false;
    for (auto& A : Split)
        Actions.push_back(std::move(A));
    return true;
}

std::vector<std::string_view> KeyNames() {
    std::vector<std::string_view> Names;
    for (const auto& Key : KeysByLength())
        Names.push_back(Key.first);
    return Names;
}

std::vector<std::string> SplitTokens(const std::string& Line) {
    std::vector<std::string> Tokens;
    std::string Current;
    for (const char C : Line) {
        if (C == ' ' || C == '\t' || C == '\r' || C == '\n' || C == '\v' || C == '\f') {
            if (!Current.empty()) Tokens.push_back(std::move(Current));
            Current.clear();
        } else {
            Current.push_back(C);
        }
    }
    if (!Current.empty()) Tokens.push_back(std::move(Current));
    return Tokens;
}

bool ParseKeyLine(const std::string& Line, std::vector<TKeyAction>& Actions,
                  std::string& BadToken) {
    std::vector<TKeyAction> Parsed;
    for (const auto& Token : SplitTokens(Line)) {
        if (!ParseKeyToken(Token, Parsed)) {
            BadToken = Token;
            return false;
        }
    }
    for (auto& A : Parsed)
        Actions.push_back(std::move(A));
    return true;
}

} // namespace vekcalc

#include "KeyScript.h"

#include "LumoConvert.h"

#include <charconv>
#include <map>

namespace vekcalc {

using lumo::IVekCalcEngine;

namespace {

using TOp = void (IVekCalcEngine::*)();

const std::map<std::string, TOp>& NamedKeys() {
    static const std::map<std::string, TOp> Keys = {
        {"+", &IVekCalcEngine::Add},
        {"-", &IVekCalcEngine::Subtract},
        {"*", &IVekCalcEngine::Multiply},
        {"/", &IVekCalcEngine::Divide},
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

bool IsTypedNumber(const std::string& Token) {
    return !Token.empty() && Token.find_first_not_of("0123456789.,E") == std::string::npos;
}

bool StartsWith(const std::string& S, const char* Prefix, std::string& Rest) {
    const std::string P(Prefix);
    if (S.compare(0, P.size(), P) != 0) return false;
    Rest = S.substr(P.size());
    return true;
}

} // namespace

bool ParseKeyToken(const std::string& Token, std::vector<TKeyAction>& Actions) {
    // Named keys first: "e" is the constant and "C" is Clear, not typed characters.
    if (const auto It = NamedKeys().find(Token); It != NamedKeys().end()) {
        const TOp Op = It->second;
        Actions.push_back([Op](IVekCalcEngine& E) { (E.*Op)(); });
        return true;
    }
    if (IsTypedNumber(Token)) {
        for (const char C : Token) {
            if (C >= '0' && C <= '9')
                Actions.push_back([D = static_cast<std::uint8_t>(C - '0')](IVekCalcEngine& E) {
                    E.EnterDigit(D);
                });
            else if (C == '.')
                Actions.push_back([](IVekCalcEngine& E) { E.EnterDecimalPoint(); });
            else if (C == ',')
                Actions.push_back([](IVekCalcEngine& E) { E.EnterThousandSeparator(); });
            else
                Actions.push_back([](IVekCalcEngine& E) { E.EnterExponent(); });
        }
        return true;
    }
    std::string Arg;
    if (StartsWith(Token, "round:", Arg)) {
        std::int32_t Places = 0;
        const auto [End, Err] = std::from_chars(Arg.data(), Arg.data() + Arg.size(), Places);
        if (Arg.empty() || Err != std::errc() || End != Arg.data() + Arg.size()) return false;
        Actions.push_back([Places](IVekCalcEngine& E) { E.Round(Places); });
        return true;
    }
    if (StartsWith(Token, "value:", Arg)) {
        // Parsed when fed, as a paste is, so the separators in force then apply.
        Actions.push_back([Arg](IVekCalcEngine& E) { E.EnterValue(lumo::ParseFloatText(Arg)); });
        return true;
    }
    if (StartsWith(Token, "valuetext:", Arg)) {
        Actions.push_back([Arg](IVekCalcEngine& E) { E.EnterValueText(Arg); });
        return true;
    }
    return false;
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

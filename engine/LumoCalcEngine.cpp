#include "LumoCalcEngine.h"

#include "LumoAngles.h"
#include "LumoConvert.h"
#include "LumoErrors.h"
#include "LumoFloat.h"
#include "LumoGlobals.h"
#include "LumoMath.h"
#include "VekCalcEngine.h"

#include <array>
#include <chrono>
#include <cmath>
#include <string_view>

namespace lumo {

namespace {

// The engine's own calculation messages.
constexpr const char* SInvalidEquation = "Invalid Equation";
constexpr const char* SDivisionByZero = "Division by Zero";
constexpr const char* SSquareRootOfNegative = "Square Root of Negative";

constexpr const char* SErrorDisplay = "Error!";
constexpr const char* SErrorLine = "- - - - ERROR - - - -";
constexpr const char* SSeparatorLine = "- - - - - - - - - - -";

bool IsOneOf(char C, std::string_view Set) {
    return Set.find(C) != std::string_view::npos;
}

// The operator-stack codes of pending prefix functions.
constexpr std::string_view PrefixFunctionCodes = "SsRrCcDdTtUuLlNnWwQqafigGA";

std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

// Days since 30 December 1899 in local time, the epoch of the date-time values the generator was
// always seeded with.
std::uint64_t LocalDayNumber() {
    const auto Now = std::chrono::system_clock::now();
    const std::time_t T = std::chrono::system_clock::to_time_t(Now);
    std::tm Local{};
    localtime_r(&T, &Local);
    const auto Days = std::chrono::sys_days{std::chrono::year{Local.tm_year + 1900} /
                                            std::chrono::month{unsigned(Local.tm_mon + 1)} /
                                            std::chrono::day{unsigned(Local.tm_mday)}};
    return static_cast<std::uint64_t>(Days.time_since_epoch().count() + 25569);
}

} // namespace

IVekCalcEnginePtr CreateCalcEngine() {
    return std::make_shared<TVekCalcEngine>();
}

TVekCalcEngine::TVekCalcEngine() : FRandom(LocalDayNumber()) {
    SetDisplayText("0");
    FTrail.Clear();
}

// ---------------------------------------------------------------------------------------------
// Shared steps

void TVekCalcEngine::Fire(const TVekEngineEvent& Event) {
    // A handler may reassign the event it was called through; call a copy.
    if (Event) {
        const TVekEngineEvent Handler = Event;
        Handler(this);
    }
}

void TVekCalcEngine::ResetModifiers() {
    if (FInverse || FHyperbolic) {
        FInverse = false;
        FHyperbolic = false;
        Fire(FOnModifiersOff);
    }
}

void TVekCalcEngine::SetDisplayText(const std::string& Text) {
    FDisplay = FThousandSeparators ? GroupFloatDigits(Text, FLakhGrouping) : Text;
    Fire(FOnDisplayChange);
}

std::string TVekCalcEngine::FormatValue(Extended X) const {
    bool Fixed;
    const Extended Magnitude = std::fabs(X);
    if (FAutoExponent &&
        ((Magnitude > FExpLowerLimit && Magnitude < FExpUpperLimit) || IsZeroValue(X)))
        Fixed = true;
    else
        Fixed = !FUseExponent;

    std::string Text;
    if (!Fixed)
        Text = FloatToExponentText(FDecimals, X);
    else if (FStripZeros)
        Text = FThousandSeparators ? FloatToGroupedTextTrimmed(FDecimals, FLakhGrouping, X)
                                   : FloatToFixedTextTrimmed(FDecimals, X);
    else
        Text = FThousandSeparators ? FloatToGroupedText(FDecimals, FLakhGrouping, X)
                                   : FloatToFixedText(FDecimals, X);
    return LeftPart(Text, FDisplayWidth);
}

void TVekCalcEngine::ShowTopOperand() {
    SetDisplayText(FOperands.Empty() ? std::string("0") : FormatValue(FOperands.Top()));
}

void TVekCalcEngine::AppendToEntry(char C) {
    if (FLastKey == '=') {
        // A result is showing: a new number starts a new calculation.
        ResetModifiers();
        FOperands.Clear();
        FOperators.Clear();
        FEntry.clear();
        FLastKey = ' ';
    }
    if ((C == '+' || C == '-') && FLastKey != 'E')
        FEntry.insert(FEntry.begin(), C);
    else
        FEntry.push_back(C);

    // Two signs in front cancel ("--", "-+"); "+-" is a minus. "++" stays as typed.
    if (FEntry == "--" || FEntry == "-+")
        FEntry.clear();
    else if (FEntry == "+-")
        FEntry = "-";

    SetDisplayText(FEntry);
    ResetModifiers();
    FLastKey = C;
}

void TVekCalcEngine::FlushEntry() {
    if (FEntry.empty()) return;
    const Extended X = ParseFloatText(FEntry);
    FOperands.Push(X);
    AddTrailValue(X);
    FEntry.clear();
}

void TVekCalcEngine::AddTrailLine(const std::string& Text, bool IsOperator) {
    if (FTrail.Add(Text, IsOperator, FOperatorSameLine)) Fire(FOnPaperTrail);
}

void TVekCalcEngine::AddTrailValue(Extended X) {
    AddTrailLine(FormatValue(X), false);
}

void TVekCalcEngine::AddMemoryLine() {
    if (FMemoryInTrail) AddTrailLine("[M: " + FormatValue(FMemory) + " ]", false);
}

void TVekCalcEngine::ErrorPath(const std::string& Message) {
    AllClear();
    SetDisplayText(SErrorDisplay);
    FLastError = Message;
    AddTrailLine(SErrorLine, false);
    Fire(FOnError);
}

// Runs one calculation step; any failure of it resets the engine and shows the error. Returns
// whether the step completed.
template <class Step> bool TVekCalcEngine::Guarded(Step&& Body) {
    try {
        Body();
        return true;
    } catch (const std::exception& E) {
        ErrorPath(E.what());
        return false;
    }
}

// ---------------------------------------------------------------------------------------------
// Number entry

Extended TVekCalcEngine::GetValue() {
    if (!FEntry.empty()) {
        try {
            return ParseFloatText(FEntry);
        } catch (const EConvertError&) {
            FEntry.clear();
            return 0;
        }
    }
    return FOperands.Empty() ? 0 : FOperands.Top();
}

void TVekCalcEngine::EnterDigit(std::uint8_t Digit) {
    if (Digit > 9) return;
    if (FEntry == "0") FEntry.clear();
    AppendToEntry(static_cast<char>('0' + Digit));
    // A value of zero without a decimal point collapses to a lone zero, keeping its sign; the
    // display keeps what was typed.
    if (FEntry.find(DecimalSeparator) == std::string::npos && GetValue() == 0)
        FEntry = (!FEntry.empty() && FEntry[0] == '-') ? "-0" : "0";
}

void TVekCalcEngine::EnterDecimalPoint() {
    FLastKey = '.';
    if (FEntry.find(DecimalSeparator) == std::string::npos) {
        if (FEntry.empty()) FEntry = "0";
        FEntry.push_back(DecimalSeparator);
    }
    ResetModifiers();
    SetDisplayText(FEntry);
}

void TVekCalcEngine::EnterThousandSeparator() {
    FLastKey = ',';
    if (!FEntry.empty()) FEntry.push_back(ThousandSeparator);
    ResetModifiers();
    SetDisplayText(FEntry);
}

void TVekCalcEngine::EnterExponent() {
    if (FEntry.find('E') != std::string::npos) return;
    FEntry.push_back('E');
    SetDisplayText(FEntry);
    ResetModifiers();
    FLastKey = 'E';
}

void TVekCalcEngine::BackSpace() {
    if (!FEntry.empty()) {
        FEntry.pop_back();
        SetDisplayText(FEntry);
    }
    ResetModifiers();
}

void TVekCalcEngine::ChangeSign() {
    if (!FEntry.empty()) {
        const auto ExpPos = FEntry.find('E');
        if (ExpPos != std::string::npos) {
            const int P = static_cast<int>(ExpPos) + 1;
            const std::int64_t E = ParseIntText(TextAfterPos(FEntry, P));
            FEntry = LeftPart(FEntry, P) + (E == 0 ? std::string("-") : Int64ToText(-E));
        } else if (ParseFloatText(FEntry) == 0) {
            FEntry = "-";
        } else if (FEntry[0] == '-') {
            FEntry.erase(0, 1);
        } else {
            FEntry.insert(FEntry.begin(), '-');
        }
        SetDisplayText(FEntry);
        FLastKey = ' ';
        return;
    }

    const Extended X = FOperands.Empty() ? Extended(0) : -FOperands.Top();
    SetDisplayText(FormatValue(X));
    FEntry.clear();
    if (FOperands.Empty())
        FOperands.Push(X);
    else
        FOperands.Top() = X;
    AddTrailLine("+/-", false);
    FLastKey = ' ';
}

void TVekCalcEngine::EnterValue(Extended X) {
    Guarded([&] {
        SetDisplayText(FormatValue(X));
        FEntry.clear();
        FOperands.Push(X);
        FLastKey = ' ';
        AddTrailLine(FDisplay, false);
    });
}

void TVekCalcEngine::EnterValueText(const std::string& Text) {
    Guarded([&] {
        const Extended X = ParseFloatText(Text);
        SetDisplayText(FormatValue(X));
        FEntry.clear();
        FOperands.Push(X);
        FLastKey = ' ';
    });
}

void TVekCalcEngine::Clear() {
    ResetModifiers();
    FLastKey = ' ';
    FEntry.clear();
    SetDisplayText("0");
}

void TVekCalcEngine::AllClear() {
    ResetModifiers();
    FOperands.Clear();
    FOperators.Clear();
    FEntry.clear();
    SetDisplayText("0");
    FLastError.clear();
    FLastKey = ' ';
    ClearPaperTrail();
}

void TVekCalcEngine::SetDecimals(std::uint8_t Value) {
    if (Value == FDecimals) return;
    FDecimals = Value;
    SetDisplayText(FormatValue(GetValue()));
    Fire(FOnDecimalsChange);
}

// ---------------------------------------------------------------------------------------------
// Operators, brackets and evaluation

void TVekCalcEngine::OperatorKey(char Op) {
    // A sign typed where no operand can stand belongs to the number that follows.
    if ((Op == '+' || Op == '-') &&
        ((FEntry.empty() && FOperands.Empty()) || IsOneOf(FLastKey, "(*+-/^@E"))) {
        AppendToEntry(Op);
        return;
    }
    Guarded([&] {
        FlushEntry();
        while (!FOperators.Empty() && !PushesOver(Op, FOperators.Top()))
            ApplyTopOperator();
        FOperators.Push(Op);
        ShowTopOperand();
    });
    const char* Label = Op == '@' ? "x ^ 1/y" : Op == '^' ? "x ^ y" : nullptr;
    AddTrailLine(Label ? std::string(Label) : std::string(1, Op), true);
    ResetModifiers();
    FLastKey = Op;
}

bool TVekCalcEngine::PushesOver(char Incoming, char Top) const {
    if (Top == '(') return true;
    if (!FPrecedence) return false;
    if (IsOneOf(Incoming, "*/") && IsOneOf(Top, "+-")) return true;
    return IsOneOf(Incoming, "^@%") && IsOneOf(Top, "+-*/");
}

void TVekCalcEngine::ApplyTopOperator() {
    const char Code = FOperators.Top();
    Guarded([&] {
        if (IsOneOf(Code, "+-*/^%") || (Code == '@' && FOperands.Count() >= 2)) {
            ApplyBinary(Code);
        } else if (IsOneOf(Code, PrefixFunctionCodes)) {
            // A prefix function with nothing to work on is an incomplete equation.
            if (FOperands.Empty()) throw EMathError(SInvalidEquation);
            FOperators.Pop();
            ApplyPrefixCode(Code);
        } else {
            // "(", a root with one operand, and anything unknown are only popped.
            FOperators.Pop();
        }
    });
}

void TVekCalcEngine::ApplyBinary(char Code) {
    if (FOperands.Count() < 2) throw EMathError(SInvalidEquation);
    const Extended B = FOperands.Top();
    const Extended A = FOperands.At(FOperands.TopIndex() - 1);
    Extended R = 0;
    switch (Code) {
    case '+':
        R = CheckedAdd(A, B);
        break;
    case '-':
        R = CheckedSub(A, B);
        break;
    case '*':
        R = CheckedMul(A, B);
        break;
    case '/':
        if (B == 0) throw EMathError(SDivisionByZero);
        R = CheckedDiv(A, B);
        break;
    case '^':
        R = RaiseToPower(A, B);
        break;
    case '@':
        R = RaiseToPower(A, CheckedDiv(1, B));
        break;
    case '%':
        R = CheckedMul(CheckedMul(A, 0.01L), B);
        if (!FBinaryPercent) {
            // Switched to unary while a binary "%" was pending: b becomes the percentage of a.
            FOperators.Pop();
            FOperands.Top() = R;
            SetDisplayText(FormatValue(R));
            return;
        }
        break;
    }
    FOperators.Pop();
    FOperands.Pop();
    FOperands.Top() = WithoutNegativeZero(R);
}

void TVekCalcEngine::OpenBracket() {
    // A lone minus before a bracket negates the whole bracket.
    if (FEntry == "-") {
        EnterDigit(1);
        Multiply();
    }
    // There is no implied multiplication: a number typed before "(" is dropped.
    FEntry.clear();
    FOperators.Push('(');
    ShowTopOperand();
    AddTrailLine("(", true);
    FLastKey = '(';
}

void TVekCalcEngine::CloseBracket() {
    Guarded([&] {
        FlushEntry();
        while (!FOperators.Empty() && FOperators.Top() != '(')
            ApplyTopOperator();
        if (!FOperators.Empty()) FOperators.Pop();
    });
    ShowTopOperand();
    AddTrailLine(")", false);
    FLastKey = ')';
}

void TVekCalcEngine::Calculate() {
    Guarded([&] {
        FlushEntry();
        while (!FOperators.Empty())
            ApplyTopOperator();
        // Operands left below the result by an ill-formed sequence are dropped.
        FOperands.KeepTopOnly();
        if (FOperands.Empty()) {
            if (FDisplay.find(SErrorDisplay) == std::string::npos) SetDisplayText("0");
        } else {
            SetDisplayText(FormatValue(FOperands.Top()));
        }
    });
    ResetModifiers();
}

void TVekCalcEngine::Equals() {
    Calculate();
    AddTrailLine("=", true);
    AddTrailLine(FDisplay, false);
    FLastKey = '=';
}

void TVekCalcEngine::Power() {
    OperatorKey(FInverse ? '@' : '^');
    ResetModifiers();
}

void TVekCalcEngine::Percent() {
    if (FBinaryPercent) {
        OperatorKey('%');
        ResetModifiers();
        FLastKey = ' ';
        return;
    }

    // Percent of the pending operand. Deliberately outside the error guard: an overflow here
    // reaches the caller.
    Extended X = 0;
    if (!FEntry.empty()) {
        X = ParseFloatText(FEntry);
        if (FOperatorSameLine) {
            AddTrailLine(FEntry + "%", false);
        } else {
            AddTrailLine(FEntry, false);
            AddTrailLine("%", false);
        }
        X = FOperands.Empty() ? Extended(0) : CheckedMul(CheckedMul(FOperands.Top(), X), 0.01L);
        SetDisplayText(FormatValue(X));
        FEntry.clear();
        FOperands.Push(X);
        return;
    }
    if (FOperands.Count() >= 2) {
        const Extended A = FOperands.At(FOperands.TopIndex() - 1);
        X = CheckedMul(CheckedMul(FOperands.Top(), A), 0.01L);
    }
    AddTrailLine("%", false);
    SetDisplayText(FormatValue(X));
    FEntry.clear();
    if (FOperands.Empty())
        FOperands.Push(X);
    else
        FOperands.Top() = X;
}

// ---------------------------------------------------------------------------------------------
// Functions

// Stored modes other than 0 and 2 compute in radians, as they always have.
TAngleUnit TVekCalcEngine::AngleUnit() const {
    switch (FAngleMode) {
    case 0:
        return TAngleUnit::Degrees;
    case 2:
        return TAngleUnit::Grads;
    default:
        return TAngleUnit::Radians;
    }
}

// The compute step of a function: reads the modifiers as they are now, then clears them.
Extended TVekCalcEngine::Compute(TFunc Func, Extended X) {
    const bool Inv = FInverse;
    const bool Hyp = FHyperbolic;
    Extended Y = 0;
    switch (Func) {
    case TFunc::Sin:
        Y = Inv ? (Hyp ? ArcSinhValue(X) : ArcSinToAngle(X, AngleUnit()))
                : (Hyp ? SinhValue(X) : SinOfAngle(X, AngleUnit()));
        break;
    case TFunc::Cos:
        Y = Inv ? (Hyp ? ArcCoshChecked(X) : ArcCosToAngle(X, AngleUnit()))
                : (Hyp ? CoshValue(X) : CosOfAngle(X, AngleUnit()));
        break;
    case TFunc::Tan:
        Y = Inv ? (Hyp ? ArcTanhChecked(X) : ArcTanToAngle(X, AngleUnit()))
                : (Hyp ? TanhChecked(X) : TanOfAngle(X, AngleUnit()));
        break;
    case TFunc::Log10:
        Y = Inv ? RaiseToPower(10, X) : Log10Checked(X);
        break;
    case TFunc::Ln:
        Y = Inv ? CheckedExp(X) : CheckedLn(X);
        break;
    case TFunc::Log2:
        Y = Inv ? TwoToPower(X) : Log2Checked(X);
        break;
    case TFunc::SquareRoot:
        if (!(X >= 0)) throw EMathError(SSquareRootOfNegative);
        Y = CheckedSqrt(X);
        break;
    case TFunc::Square:
        Y = CheckedMul(X, X);
        break;
    case TFunc::Abs:
        Y = std::fabs(X);
        break;
    case TFunc::Floor:
        Y = FloorValue(X);
        break;
    case TFunc::Ceiling:
        Y = CeilValue(X);
        break;
    case TFunc::Sign:
        Y = SignOfValue(X);
        break;
    case TFunc::Gamma:
        Y = GammaChecked(X);
        break;
    case TFunc::LnGamma:
        Y = LnGammaChecked(X);
        break;
    }
    Y = WithoutNegativeZero(CheckedResult(Y));
    ResetModifiers();
    return Y;
}

namespace {

// Each function's operator-stack codes and paper-trail labels, by modifier variant: plain,
// inverse, hyperbolic, both. A function with fewer variants ignores the modifiers it lacks
// (the logarithms ignore Hyperbolic), so the variant is taken modulo their count.
struct TFuncNames {
    std::string_view Codes;
    std::array<const char*, 4> Labels;
};

const TFuncNames& NamesOf(int Func) {
    static const TFuncNames Names[] = {
        {"SsRr", {"sin", "arcsin", "sinh", "arsinh"}},
        {"CcDd", {"cos", "arccos", "cosh", "arcosh"}},
        {"TtUu", {"tan", "arctan", "tanh", "artanh"}},
        {"Ll", {"log", "10^x"}},
        {"Nn", {"ln", "e^x"}},
        {"Ww", {"log2", "2^x"}},
        {"Q", {"sqrt"}},
        {"q", {"x^2"}},
        {"a", {"abs"}},
        {"f", {"floor"}},
        {"i", {"ceiling"}},
        {"g", {"sign"}},
        {"G", {"gamma"}},
        {"A", {"ln gamma"}},
    };
    return Names[Func];
}

constexpr int FuncCount = 14;

} // namespace

int TVekCalcEngine::ModifierVariant(TFunc Func) const {
    const int Variant = (FInverse ? 1 : 0) + (FHyperbolic ? 2 : 0);
    return Variant % static_cast<int>(NamesOf(static_cast<int>(Func)).Codes.size());
}

char TVekCalcEngine::PrefixCode(TFunc Func) const {
    return NamesOf(static_cast<int>(Func)).Codes[static_cast<std::size_t>(ModifierVariant(Func))];
}

std::string TVekCalcEngine::Label(TFunc Func) const {
    return NamesOf(static_cast<int>(Func)).Labels[static_cast<std::size_t>(ModifierVariant(Func))];
}

// A pending prefix function reaches its operand: the code carries the modifiers it was keyed
// with (a plain code takes whatever modifiers are on now).
void TVekCalcEngine::ApplyPrefixCode(char Code) {
    TFunc Func = TFunc::Abs;
    for (int Index = 0; Index < FuncCount; ++Index)
        if (IsOneOf(Code, NamesOf(Index).Codes)) Func = static_cast<TFunc>(Index);
    if (IsOneOf(Code, "sctlnwrdu")) FInverse = true;
    if (IsOneOf(Code, "RDUrdu")) FHyperbolic = true;
    FOperands.Top() = Compute(Func, FOperands.Top());
}

void TVekCalcEngine::PushPrefixFunction(TFunc Func, bool ResetAfterLabel) {
    FEntry.clear();
    FOperators.Push(PrefixCode(Func));
    AddTrailLine(Label(Func), false);
    if (ResetAfterLabel) ResetModifiers();
    ShowTopOperand();
    FLastKey = ' ';
}

bool TVekCalcEngine::TakeArgument(Extended& X, bool& HadArgument) {
    HadArgument = true;
    if (!FEntry.empty()) {
        X = ParseFloatText(FEntry);
        AddTrailValue(X);
        return true;
    }
    if (!FOperands.Empty()) {
        X = FOperands.Top();
        return false;
    }
    HadArgument = false;
    X = 0;
    return true;
}

void TVekCalcEngine::ShowResult(Extended Y, bool PushResult) {
    SetDisplayText(FormatValue(Y));
    FEntry.clear();
    if (PushResult)
        FOperands.Push(Y);
    else
        FOperands.Top() = Y;
}

// Trigonometric and logarithmic keys: the label goes before the computation.
void TVekCalcEngine::FunctionKey(TFunc Func) {
    if (FPrefixFunctions) {
        PushPrefixFunction(Func, false);
        return;
    }
    Guarded([&] {
        Extended X;
        bool HadArgument;
        const bool PushResult = TakeArgument(X, HadArgument);
        AddTrailLine(Label(Func), false);
        const bool IsLog = Func == TFunc::Log10 || Func == TFunc::Ln || Func == TFunc::Log2;
        // With nothing to work on a logarithm gives 0; the trigonometric keys compute f(0).
        const Extended Y = (IsLog && !HadArgument) ? Extended(0) : Compute(Func, X);
        ShowResult(Y, PushResult);
    });
    FLastKey = ' ';
}

// Abs, floor, ceiling, sign, gamma and ln gamma: the label follows the result (or the error).
void TVekCalcEngine::ModifierFreeFunctionKey(TFunc Func) {
    if (FPrefixFunctions) {
        PushPrefixFunction(Func, true);
        return;
    }
    Guarded([&] {
        Extended X;
        bool HadArgument;
        const bool PushResult = TakeArgument(X, HadArgument);
        ShowResult(HadArgument ? Compute(Func, X) : Extended(0), PushResult);
    });
    AddTrailLine(Label(Func), false);
    FLastKey = ' ';
}

void TVekCalcEngine::Sin() {
    FunctionKey(TFunc::Sin);
}
void TVekCalcEngine::Cos() {
    FunctionKey(TFunc::Cos);
}
void TVekCalcEngine::Tan() {
    FunctionKey(TFunc::Tan);
}
void TVekCalcEngine::Log10() {
    FunctionKey(TFunc::Log10);
}
void TVekCalcEngine::Ln() {
    FunctionKey(TFunc::Ln);
}
void TVekCalcEngine::Log2() {
    FunctionKey(TFunc::Log2);
}
void TVekCalcEngine::Abs() {
    ModifierFreeFunctionKey(TFunc::Abs);
}
void TVekCalcEngine::Floor() {
    ModifierFreeFunctionKey(TFunc::Floor);
}
void TVekCalcEngine::Ceiling() {
    ModifierFreeFunctionKey(TFunc::Ceiling);
}
void TVekCalcEngine::Sign() {
    ModifierFreeFunctionKey(TFunc::Sign);
}
void TVekCalcEngine::Gamma() {
    ModifierFreeFunctionKey(TFunc::Gamma);
}
void TVekCalcEngine::LnGamma() {
    ModifierFreeFunctionKey(TFunc::LnGamma);
}

void TVekCalcEngine::SquareRoot() {
    if (FInverse) {
        if (FPrefixFunctions) {
            PushPrefixFunction(TFunc::Square, true);
        } else {
            ResetModifiers();
            Square();
        }
        return;
    }
    if (FPrefixFunctions) {
        PushPrefixFunction(TFunc::SquareRoot, true);
        return;
    }
    // The label follows the result, but precedes the error line when the root fails.
    bool LabelWritten = false;
    Guarded([&] {
        Extended X;
        bool HadArgument;
        const bool PushResult = TakeArgument(X, HadArgument);
        Extended Y;
        try {
            Y = Compute(TFunc::SquareRoot, X);
        } catch (...) {
            AddTrailLine(Label(TFunc::SquareRoot), false);
            LabelWritten = true;
            throw;
        }
        ShowResult(Y, PushResult);
    });
    if (!LabelWritten) AddTrailLine(Label(TFunc::SquareRoot), false);
    FLastKey = ' ';
}

void TVekCalcEngine::Square() {
    if (FInverse) {
        ResetModifiers();
        SquareRoot();
        return;
    }
    Guarded([&] {
        Extended X;
        bool HadArgument;
        const bool PushResult = TakeArgument(X, HadArgument);
        ShowResult(CheckedMul(X, X), PushResult);
    });
    AddTrailLine("x^2", false);
    FLastKey = ' ';
}

void TVekCalcEngine::Reciprocal() {
    ResetModifiers();
    Guarded([&] {
        Extended X;
        bool HadArgument;
        const bool PushResult = TakeArgument(X, HadArgument);
        if (!HadArgument || X == 0) throw EMathError(SDivisionByZero);
        ShowResult(CheckedDiv(1, X), PushResult);
    });
    AddTrailLine("1/x", false);
    FLastKey = ' ';
}

void TVekCalcEngine::Round(std::int32_t Places) {
    ResetModifiers();
    Guarded([&] {
        Extended X;
        bool HadArgument;
        const bool PushResult = TakeArgument(X, HadArgument);
        // The place count travels as a byte and is read as signed, so -1 rounds to tens.
        const auto Signed = static_cast<std::int8_t>(static_cast<std::uint8_t>(Places & 0xFF));
        ShowResult(RoundToPlaces(Signed, X), PushResult);
    });
    AddTrailLine(Places == 0 ? std::string("round") : "round " + std::to_string(Places), false);
    FLastKey = ' ';
}

void TVekCalcEngine::ToggleInverse() {
    FInverse = !FInverse;
    Fire(FInverse ? FOnModifierOn : FOnModifiersOff);
}

void TVekCalcEngine::ToggleHyperbolic() {
    FHyperbolic = !FHyperbolic;
    Fire(FHyperbolic ? FOnModifierOn : FOnModifiersOff);
}

// ---------------------------------------------------------------------------------------------
// Constants and angle modes

void TVekCalcEngine::EnterConstant(Extended X) {
    SetDisplayText(FormatValue(X));
    AddTrailLine(FDisplay, false);
    FEntry.clear();
    FOperands.Push(X);
    FLastKey = ' ';
}

void TVekCalcEngine::EnterPi() {
    EnterConstant(ConstPi);
}
void TVekCalcEngine::EnterE() {
    EnterConstant(ConstE);
}
void TVekCalcEngine::EnterEulerGamma() {
    EnterConstant(EulerGamma);
}
void TVekCalcEngine::EnterGoldenSection() {
    EnterConstant(GoldenRatioConjugate);
}
void TVekCalcEngine::EnterLightSpeed() {
    EnterConstant(SpeedOfLight);
}
void TVekCalcEngine::EnterGravity() {
    EnterConstant(StandardGravity);
}

void TVekCalcEngine::EnterRandom() {
    FRandom.seed(ClockSeed());
    // 64 random mantissa bits scaled into [0, 1); the top value stays below 1.
    const Extended R = std::ldexp(static_cast<Extended>(FRandom()), -64);
    EnterConstant(R < 1 ? R : std::nextafter(Extended(1), Extended(0)));
}

void TVekCalcEngine::SetAngleMode(std::uint8_t Mode) {
    if (Mode == FAngleMode) return;
    FAngleMode = Mode;
    Fire(FOnAngleModeChange);
}

std::string TVekCalcEngine::GetAngleModeText() const {
    switch (FAngleMode) {
    case 1:
        return "rad";
    case 2:
        return "gra";
    default:
        return "deg";
    }
}

void TVekCalcEngine::NextAngleMode() {
    if (FAngleMode == 0)
        FAngleMode = 1;
    else if (FAngleMode == 1 && FUseGrads)
        FAngleMode = 2;
    else
        FAngleMode = 0;
    AddTrailLine(GetAngleModeText(), false);
    Fire(FOnAngleModeChange);
}

// ---------------------------------------------------------------------------------------------
// Memory

void TVekCalcEngine::SetMemory(Extended X) {
    FMemory = X;
    Fire(FOnMemoryChange);
}

void TVekCalcEngine::MemoryClear() {
    FMemory = 0;
    ResetModifiers();
    AddTrailLine("MC", false);
    AddMemoryLine();
    Fire(FOnMemoryChange);
}

void TVekCalcEngine::MemoryAccumulate(int Direction, const char* Label) {
    Calculate();
    // Outside any guard: an overflow of the register itself reaches the caller, leaving the
    // register, the trail and the event untouched.
    if (!FOperands.Empty())
        FMemory = Direction > 0 ? CheckedAdd(FMemory, FOperands.Top())
                                : CheckedSub(FMemory, FOperands.Top());
    ResetModifiers();
    AddTrailLine(Label, false);
    AddMemoryLine();
    Fire(FOnMemoryChange);
}

void TVekCalcEngine::MemoryAdd() {
    MemoryAccumulate(+1, "M+");
}
void TVekCalcEngine::MemorySubtract() {
    MemoryAccumulate(-1, "M-");
}

void TVekCalcEngine::MemoryRecall() {
    SetDisplayText(FormatValue(FMemory));
    FEntry.clear();
    FOperands.Push(FMemory);
    ResetModifiers();
    AddTrailLine("MR", false);
    AddMemoryLine();
    FLastKey = ' ';
}

void TVekCalcEngine::AddPaperTrailSeparator() {
    AddTrailLine(SSeparatorLine, false);
}

} // namespace lumo

#include "LumoCalcEngine.h"

#include "LumoAngles.h"
#include "LumoConvert.h"
#include "LumoErrors.h"
#include "LumoFloat.h"
#include "LumoGlobals.h"
#include "LumoMath.h"
#include "VekCalcEngine.h"

#include <chrono>
#include <cmath>
#include <string_view>

namespace lumo {

namespace {

// The engine's own calculation messages.
constexpr const char* SInvalidEquation = "Invalid Equation";
constexpr const char* SDivisionByZero = "Division by Zero";

constexpr const char* SErrorDisplay = "Error!";
constexpr const char* SErrorLine = "- - - - ERROR - - - -";
constexpr const char* SSeparatorLine = "- - - - - - - - - - -";

// The binary operators, as their keys leave them in FLastKey and on the operator stack.
constexpr std::string_view BinaryOperators = "+-*/^@%";

bool IsOneOf(char C, std::string_view Set) {
    return Set.find(C) != std::string_view::npos;
}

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
    FDisplay = Text;
    FDisplayGrouped = FThousandSeparators;
    FDisplayLakh = FLakhGrouping;
    FShownValid = false;
    FDisplayEntryEdits = NoEntryShown;
    Fire(FOnDisplayChange);
}

void TVekCalcEngine::ShowEntry() {
    SetDisplayText(FEntry.Text());
    FDisplayEntryEdits = FEntry.Edits();
}

std::string TVekCalcEngine::GetDisplayText() const {
    if (!FShownValid) {
        FShownDisplay = FDisplayGrouped ? GroupFloatDigits(FDisplay, FDisplayLakh) : FDisplay;
        FShownValid = true;
    }
    return FShownDisplay;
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
    return FitDisplayWidth(Text, X);
}

// A text cut to the width would show another number (a grouped 18-digit integer loses its last
// digits): a text too wide takes the exponent form, with fewer digits while it is still too
// wide, but never fewer than two. Zeros the fixed text would have stripped go here too.
std::string TVekCalcEngine::FitDisplayWidth(std::string Text, Extended X) const {
    for (int Decimals = FDecimals; Text.size() > FDisplayWidth && Decimals >= 0; --Decimals) {
        const auto Places = static_cast<std::uint8_t>(Decimals);
        Text = FStripZeros ? FloatToExponentTextTrimmed(Places, X) : FloatToExponentText(Places, X);
    }
    return Text;
}

void TVekCalcEngine::ShowTopOperand() {
    SetDisplayText(FOperands.Empty() ? std::string("0") : FormatValue(FOperands.Top()));
}

// A digit or sign typed while a result is showing starts a new calculation; a point does not.
void TVekCalcEngine::StartAfterResult() {
    if (FLastKey != '=') return;
    ResetModifiers();
    FOperands.Clear();
    FOperators.Clear();
    FEntry.Clear();
    FLastKey = ' ';
}

void TVekCalcEngine::AppendSign(char Sign) {
    StartAfterResult();
    FEntry.AddSign(Sign);
    ShowEntry();
    ResetModifiers();
    FLastKey = Sign;
}

void TVekCalcEngine::FlushEntry() {
    if (FEntry.Empty()) return;
    const Extended X = FEntry.Value();
    FOperands.Push(X);
    AddTrailValue(X);
    FEntry.Clear();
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
    if (!FEntry.Empty()) return FEntry.ValueOrDrop();
    return FOperands.Empty() ? 0 : FOperands.Top();
}

void TVekCalcEngine::EnterDigit(std::uint8_t Digit) {
    if (Digit > 9) return;
    StartAfterResult();
    const bool Shown = FDisplayEntryEdits == FEntry.Edits() &&
                       FDisplayGrouped == FThousandSeparators && FDisplayLakh == FLakhGrouping;
    const std::string& Typed = FEntry.AddDigit(Digit);
    if (&Typed != &FEntry.Text()) {
        SetDisplayText(Typed); // the entry collapsed; the display keeps what was typed
    } else if (Shown && Typed.size() == FDisplay.size() + 1) {
        // The digit went on the end of the text shown (not over a lone zero).
        FDisplay.push_back(Typed.back());
        FShownValid = false;
        FDisplayEntryEdits = FEntry.Edits();
        Fire(FOnDisplayChange);
    } else {
        ShowEntry();
    }
    ResetModifiers();
    FLastKey = static_cast<char>('0' + Digit);
}

void TVekCalcEngine::EnterDecimalPoint() {
    FLastKey = '.';
    FEntry.AddDecimalPoint();
    ResetModifiers();
    ShowEntry();
}

void TVekCalcEngine::EnterThousandSeparator() {
    FLastKey = ',';
    FEntry.AddThousandSeparator();
    ResetModifiers();
    ShowEntry();
}

void TVekCalcEngine::EnterExponent() {
    if (!FEntry.AddExponentMark()) return;
    ShowEntry();
    ResetModifiers();
    FLastKey = 'E';
}

void TVekCalcEngine::BackSpace() {
    if (FEntry.DropLast()) ShowEntry();
    ResetModifiers();
}

void TVekCalcEngine::ChangeSign() {
    if (!FEntry.Empty()) {
        FEntry.ChangeSign();
        ShowEntry();
        FLastKey = ' ';
        return;
    }

    const Extended X = FOperands.Empty() ? Extended(0) : -FOperands.Top();
    SetDisplayText(FormatValue(X));
    FEntry.Clear();
    if (FOperands.Empty())
        FOperands.Push(X);
    else
        FOperands.Top() = X;
    AddTrailLine("+/-", false);
    FLastKey = ' ';
}

// A value handed in (a script's, the history's) may be an infinity or NaN: refused by the error
// path, as a typed number beyond the range is.
void TVekCalcEngine::EnterValue(Extended X) {
    Guarded([&] {
        X = CheckedResult(X);
        SetDisplayText(FormatValue(X));
        FEntry.Clear();
        FOperands.Push(X);
        FLastKey = ' ';
        AddTrailLine(GetDisplayText(), false);
    });
}

void TVekCalcEngine::EnterValueText(const std::string& Text) {
    Guarded([&] {
        const Extended X = CheckedResult(ParseFloatTextUnbounded(Text));
        SetDisplayText(FormatValue(X));
        FEntry.Clear();
        FOperands.Push(X);
        FLastKey = ' ';
    });
}

void TVekCalcEngine::Clear() {
    ResetModifiers();
    FLastKey = ' ';
    FEntry.Clear();
    SetDisplayText("0");
}

void TVekCalcEngine::AllClear() {
    ResetModifiers();
    FOperands.Clear();
    FOperators.Clear();
    FEntry.Clear();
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

bool TVekCalcEngine::OperatorKey(char Op) {
    if (IsSignKey(Op)) {
        AppendSign(Op);
        return true;
    }
    // A second operator key corrects the first: "5 + * 3" multiplies.
    if (FEntry.Empty() && FollowsOperator()) FOperators.Pop();
    const bool Done = Guarded([&] {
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
    return Done;
}

// A plus or minus where no operand can stand is the sign of the number that follows: at the
// start, after "(" or the exponent mark, and among signs being typed. Right after an operator
// only a minus is ("5 * - 3"); a plus there replaces the operator.
bool TVekCalcEngine::IsSignKey(char Op) const {
    if (Op != '+' && Op != '-') return false;
    if ((FEntry.Empty() && FOperands.Empty()) || IsOneOf(FLastKey, "(E")) return true;
    return IsOneOf(FLastKey, BinaryOperators) && (Op == '-' || !FEntry.Empty());
}

// The last key was a binary operator that is still pending on the stack.
bool TVekCalcEngine::FollowsOperator() const {
    return IsOneOf(FLastKey, BinaryOperators) && !FOperators.Empty() &&
           IsOneOf(FOperators.Top(), BinaryOperators);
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
        } else if (const TVekFuncCode Prefix = FindFunctionCode(Code); Prefix.Function) {
            // A prefix function with nothing to work on is an incomplete equation.
            if (FOperands.Empty()) throw EMathError(SInvalidEquation);
            FOperators.Pop();
            ApplyPrefixCode(Prefix);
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
        R = RootOf(A, B);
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
    // A number typed before "(" multiplies the bracket ("2(3)" is 6), and a lone minus negates
    // it as -1 does. Other signs without a number are dropped.
    if (FEntry.IsLoneMinus()) EnterDigit(1);
    if (FEntry.HasDigits() && !OperatorKey('*')) return;
    FEntry.Clear();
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
    AddTrailLine(GetDisplayText(), false);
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
        return;
    }

    // The pending operand b becomes its percentage: b is the typed number, else the top operand
    // when an operand a stands below it; with no a the result is 0.
    const bool Typed = !FEntry.Empty();
    Extended B = 0;
    if (Typed && !Guarded([&] { B = FEntry.Value(); })) return;
    const std::int32_t Below = FOperands.TopIndex() - (Typed ? 0 : 1);
    // Deliberately outside the error guard: an overflow of the percentage reaches the caller.
    const Extended X =
        Below < 0 ? Extended(0) : UnaryPercent(FOperands.At(Below), Typed ? B : FOperands.Top());
    if (Typed && FOperatorSameLine) {
        AddTrailLine(FEntry.Text() + "%", false);
    } else {
        if (Typed) AddTrailLine(FEntry.Text(), false);
        AddTrailLine("%", false);
    }
    ShowResult(X, Typed || FOperands.Empty());
    FLastKey = ' ';
}

// After * and / b% is the fraction b/100 ("80 * 15 %" is 80 * 0.15); otherwise it is b percent of
// a ("200 + 10 %" adds 20).
Extended TVekCalcEngine::UnaryPercent(Extended A, Extended B) const {
    if (!FOperators.Empty() && IsOneOf(FOperators.Top(), "*/")) return CheckedDiv(B, 100);
    return CheckedMul(CheckedMul(A, B), 0.01L);
}

// ---------------------------------------------------------------------------------------------
// Functions

// Modes other than degrees and grads, which only a cast from a stored byte can give, compute in
// radians, as they always have.
TAngleUnit TVekCalcEngine::AngleUnit() const {
    switch (FAngleMode) {
    case TAngleUnit::Degrees:
    case TAngleUnit::Grads:
        return FAngleMode;
    default:
        return TAngleUnit::Radians;
    }
}

const TVekFuncVariant& TVekCalcEngine::SelectedVariant(TVekFunc Func) const {
    return FunctionOf(Func).Variant(FInverse, FHyperbolic);
}

std::string TVekCalcEngine::Label(TVekFunc Func) const {
    return SelectedVariant(Func).Label;
}

// The compute step of a function: reads the modifiers as they are now, then clears them.
Extended TVekCalcEngine::Compute(TVekFunc Func, Extended X) {
    const Extended Y = SelectedVariant(Func).Compute(X, AngleUnit());
    const Extended Result = WithoutNegativeZero(CheckedResult(Y));
    ResetModifiers();
    return Result;
}

// A pending prefix function reaches its operand: the code carries the modifiers it was keyed
// with (a plain code takes whatever modifiers are on now).
void TVekCalcEngine::ApplyPrefixCode(const TVekFuncCode& Code) {
    if (Code.Inverse) FInverse = true;
    if (Code.Hyperbolic) FHyperbolic = true;
    FOperands.Top() = Compute(Code.Function->Func, FOperands.Top());
}

// In prefix mode a function key waits for its argument, unless a number is being typed: that
// number is the argument at once, as in postfix mode, rather than dropped.
bool TVekCalcEngine::PrefixKey() const {
    return FPrefixFunctions && FEntry.Empty();
}

void TVekCalcEngine::PushPrefixFunction(TVekFunc Func, bool ResetAfterLabel) {
    FEntry.Clear();
    FOperators.Push(SelectedVariant(Func).Code);
    AddTrailLine(Label(Func), false);
    if (ResetAfterLabel) ResetModifiers();
    ShowTopOperand();
    FLastKey = ' ';
}

bool TVekCalcEngine::TakeArgument(Extended& X, bool& HadArgument) {
    HadArgument = true;
    if (!FEntry.Empty()) {
        X = FEntry.Value();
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
    FEntry.Clear();
    if (PushResult)
        FOperands.Push(Y);
    else
        FOperands.Top() = Y;
}

// A function key of the table: as a prefix key it pushes its code; otherwise it computes at once,
// the label before the computation or after the result, as its kind says.
void TVekCalcEngine::FunctionKey(TVekFunc Func) {
    const TVekFuncKind Kind = FunctionOf(Func).Kind;
    if (PrefixKey()) {
        PushPrefixFunction(Func, Kind == TVekFuncKind::ModifierFree);
        return;
    }
    const bool LabelFirst = Kind != TVekFuncKind::ModifierFree;
    Guarded([&] {
        Extended X;
        bool HadArgument;
        const bool PushResult = TakeArgument(X, HadArgument);
        if (LabelFirst) AddTrailLine(Label(Func), false);
        // With nothing to work on only the trigonometric functions compute (cos gives 1).
        const bool Computes = HadArgument || Kind == TVekFuncKind::Trigonometric;
        ShowResult(Computes ? Compute(Func, X) : Extended(0), PushResult);
    });
    if (!LabelFirst) AddTrailLine(Label(Func), false);
    FLastKey = ' ';
}

void TVekCalcEngine::Sin() {
    FunctionKey(TVekFunc::Sin);
}
void TVekCalcEngine::Cos() {
    FunctionKey(TVekFunc::Cos);
}
void TVekCalcEngine::Tan() {
    FunctionKey(TVekFunc::Tan);
}
void TVekCalcEngine::Log10() {
    FunctionKey(TVekFunc::Log10);
}
void TVekCalcEngine::Ln() {
    FunctionKey(TVekFunc::Ln);
}
void TVekCalcEngine::Log2() {
    FunctionKey(TVekFunc::Log2);
}
void TVekCalcEngine::Abs() {
    FunctionKey(TVekFunc::Abs);
}
void TVekCalcEngine::Floor() {
    FunctionKey(TVekFunc::Floor);
}
void TVekCalcEngine::Ceiling() {
    FunctionKey(TVekFunc::Ceiling);
}
void TVekCalcEngine::Sign() {
    FunctionKey(TVekFunc::Sign);
}
void TVekCalcEngine::Gamma() {
    FunctionKey(TVekFunc::Gamma);
}
void TVekCalcEngine::LnGamma() {
    FunctionKey(TVekFunc::LnGamma);
}

void TVekCalcEngine::SquareRoot() {
    if (FInverse) {
        if (PrefixKey()) {
            PushPrefixFunction(TVekFunc::Square, true);
        } else {
            ResetModifiers();
            Square();
        }
        return;
    }
    if (PrefixKey()) {
        PushPrefixFunction(TVekFunc::SquareRoot, true);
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
            Y = Compute(TVekFunc::SquareRoot, X);
        } catch (...) {
            AddTrailLine(Label(TVekFunc::SquareRoot), false);
            LabelWritten = true;
            throw;
        }
        ShowResult(Y, PushResult);
    });
    if (!LabelWritten) AddTrailLine(Label(TVekFunc::SquareRoot), false);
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
        // The row's step without Compute: the square key leaves Hyperbolic as it is.
        ShowResult(FunctionOf(TVekFunc::Square).Plain().Compute(X, AngleUnit()), PushResult);
    });
    AddTrailLine(Label(TVekFunc::Square), false);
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
    AddTrailLine(GetDisplayText(), false);
    FEntry.Clear();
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

void TVekCalcEngine::SetAngleMode(TAngleUnit Mode) {
    if (Mode == FAngleMode) return;
    FAngleMode = Mode;
    Fire(FOnAngleModeChange);
}

// Any mode but radians and grads, an unnamed one included, reads "deg".
std::string TVekCalcEngine::GetAngleModeText() const {
    switch (FAngleMode) {
    case TAngleUnit::Radians:
        return "rad";
    case TAngleUnit::Grads:
        return "gra";
    default:
        return "deg";
    }
}

// Degrees, radians, grads when they take part, then degrees again; an unnamed mode goes to degrees.
void TVekCalcEngine::NextAngleMode() {
    if (FAngleMode == TAngleUnit::Degrees)
        FAngleMode = TAngleUnit::Radians;
    else if (FAngleMode == TAngleUnit::Radians && FUseGrads)
        FAngleMode = TAngleUnit::Grads;
    else
        FAngleMode = TAngleUnit::Degrees;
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
    FEntry.Clear();
    FOperands.Push(FMemory);
    ResetModifiers();
    AddTrailLine("MR", false);
    AddMemoryLine();
    FLastKey = ' ';
}

void TVekCalcEngine::SetExactArithmetic(bool Value) {
    FExactArithmetic = Value;
}

void TVekCalcEngine::EnterNumberText(const std::string& Text) {
    EnterValue(ParseFloatTextUnbounded(Text));
}

void TVekCalcEngine::SetMemoryText(const std::string& Text) {
    SetMemory(ParseFloatText(Text));
}

void TVekCalcEngine::AddPaperTrailSeparator() {
    AddTrailLine(SSeparatorLine, false);
}

} // namespace lumo

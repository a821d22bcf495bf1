#include "VekCalcEngine.h"

#include "LumoAngles.h"
#include "LumoConstants.h"
#include "LumoConvert.h"
#include "LumoErrors.h"
#include "LumoExact.h"
#include "LumoFloat.h"
#include "LumoMath.h"

#include <algorithm>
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

// The most significant digits an exponent text holds.
constexpr int MaxExponentDigits = 18;

// The binary operators, as their keys leave them in FLastKey and on the operator stack.
constexpr std::string_view BinaryOperators = "+-*/^@%";

// A percent of B, exact when both are: A * B / 100.
TVekExact PercentOf(const TVekExact& A, const TVekExact& B) {
    if (!A.IsExact() || !B.IsExact()) return {};
    return A * B / TVekExact(mpq_class(100));
}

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
    DisplayChanged(NoEntryShown);
}

void TVekCalcEngine::ShowEntry() {
    FDisplay = std::string(); // the entry is shown in place; a long one held before goes
    DisplayChanged(FEntry.Edits());
}

void TVekCalcEngine::DisplayChanged(std::uint64_t EntryEdits) {
    FDisplayGrouped = FThousandSeparators;
    FDisplayLakh = FLakhGrouping;
    FShownValid = false;
    FDisplayEntryEdits = EntryEdits;
    Fire(FOnDisplayChange);
}

bool TVekCalcEngine::ShowsEntry() const {
    return FDisplayEntryEdits == FEntry.Edits();
}

const std::string& TVekCalcEngine::DisplaySource() const {
    return ShowsEntry() ? FEntry.Text() : FDisplay;
}

void TVekCalcEngine::ClearEntry() {
    if (ShowsEntry())
        FDisplay = FEntry.TakeText(); // the display keeps what it showed
    else
        FEntry.Clear();
}

std::string TVekCalcEngine::GetDisplayText() const {
    if (!FShownValid) {
        FShownDisplay =
            FDisplayGrouped ? GroupFloatDigits(DisplaySource(), FDisplayLakh) : DisplaySource();
        FShownValid = true;
    }
    return FShownDisplay;
}

std::string TVekCalcEngine::FormatValue(const TVekValue& V) const {
    const Extended X = V.X;
    bool Fixed;
    const Extended Magnitude = std::fabs(X);
    if (FAutoExponent &&
        ((Magnitude > FExpLowerLimit && Magnitude < FExpUpperLimit) || IsZeroValue(X)))
        Fixed = true;
    else
        Fixed = !FUseExponent;

    std::string Text;
    if (!Fixed)
        Text = ExponentText(V, FDecimals, false);
    else if (V.Exact.IsExact())
        Text =
            ExactToFixedText(V.Exact, FDecimals, FThousandSeparators, FLakhGrouping, FStripZeros);
    else if (FStripZeros)
        Text = FThousandSeparators ? FloatToGroupedTextTrimmed(FDecimals, FLakhGrouping, X)
                                   : FloatToFixedTextTrimmed(FDecimals, X);
    else
        Text = FThousandSeparators ? FloatToGroupedText(FDecimals, FLakhGrouping, X)
                                   : FloatToFixedText(FDecimals, X);
    return FitDisplayWidth(Text, V, Fixed ? MaxExponentDigits : FDecimals + 1);
}

// An exact value's digits are rounded from the value itself, not from its nearest Extended.
std::string TVekCalcEngine::ExponentText(const TVekValue& V, std::uint8_t Decimals,
                                         bool Trimmed) const {
    if (V.Exact.IsExact()) return ExactToExponentText(V.Exact, Decimals, Trimmed);
    return Trimmed ? FloatToExponentTextTrimmed(Decimals, V.X) : FloatToExponentText(Decimals, V.X);
}

// A text cut to the width would show another number (a grouped 18-digit integer loses its last
// digits): a text too wide takes the exponent form with as many significant digits as fit, up to
// the 18 an exponent text holds but never more than an exponent form the user chose shows, and
// never fewer than two. Its mantissa keeps the zeros the decimals setting shows and drops the
// rest, which only pad; zeros the fixed text would have stripped go too.
std::string TVekCalcEngine::FitDisplayWidth(std::string Text, const TVekValue& V,
                                            int MaxDigits) const {
    for (int Digits = MaxDigits; Text.size() > FDisplayWidth && Digits >= 2; --Digits) {
        const auto Places = static_cast<std::uint8_t>(Digits - 1);
        const std::string Trimmed = ExponentText(V, Places, true);
        const std::string Padded = ExponentText(V, std::min(Places, FDecimals), false);
        Text = FStripZeros || Trimmed.size() > Padded.size() ? Trimmed : Padded;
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
    ClearEntry();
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
    TVekValue X = EntryValue();
    AddTrailValue(X);
    FOperands.Push(std::move(X));
    ClearEntry();
}

void TVekCalcEngine::AddTrailLine(const std::string& Text, bool IsOperator) {
    if (FTrail.Add(Text, IsOperator, FOperatorSameLine)) Fire(FOnPaperTrail);
}

void TVekCalcEngine::AddTrailValue(const TVekValue& V) {
    AddTrailLine(FormatValue(V), false);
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
    if (!FEntry.Empty()) return EntryValueOrDrop();
    return FOperands.Empty() ? 0 : FOperands.Top().X;
}

Extended TVekCalcEngine::EntryValueOrDrop() {
    Extended X = 0;
    if (!FEntry.TryValue(X)) ClearEntry();
    return X;
}

TVekValue TVekCalcEngine::CurrentValue() {
    if (FEntry.Empty()) return FOperands.Empty() ? TVekValue() : FOperands.Top();
    const Extended X = EntryValueOrDrop();
    std::string Short;
    return TVekValue::Of(ExactOfText(FEntry.NumberText(Short)), X);
}

// Zero is the one Extended whose exact value never shows a binary digit: with exact arithmetic it
// is held exact, so that sums started on it (the memory after MC) stay exact.
TVekValue TVekCalcEngine::Held(Extended X) const {
    return TVekValue::Of(FExactArithmetic && X == 0 ? TVekExact(mpq_class(0)) : TVekExact(), X);
}

TVekExact TVekCalcEngine::ExactOfText(const std::string& Text) const {
    return FExactArithmetic ? ParseExactText(Text) : TVekExact();
}

TVekValue TVekCalcEngine::EntryValue() const {
    const Extended X = FEntry.Value();
    std::string Short;
    return TVekValue::Of(ExactOfText(FEntry.NumberText(Short)), X);
}

void TVekCalcEngine::EnterDigit(std::uint8_t Digit) {
    if (Digit > 9) return;
    StartAfterResult();
    const std::string& Typed = FEntry.AddDigit(Digit);
    if (&Typed != &FEntry.Text())
        SetDisplayText(Typed); // the entry collapsed; the display keeps what was typed
    else
        ShowEntry();
    ResetModifiers();
    FLastKey = static_cast<char>('0' + Digit);
}

void TVekCalcEngine::ExpectNumberChars(std::size_t Chars) {
    FEntry.Reserve(Chars);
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

    const TVekValue X =
        FOperands.Empty() ? Held(0) : TVekValue::Of(-FOperands.Top().Exact, -FOperands.Top().X);
    SetDisplayText(FormatValue(X));
    ClearEntry();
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
    Guarded([&] { EnterHandedValue(CheckedResult(X)); });
}

void TVekCalcEngine::EnterNumberText(const std::string& Text) {
    Guarded([&] {
        const Extended X = CheckedResult(ParseFloatTextUnbounded(Text));
        EnterHandedValue(TVekValue::Of(ExactOfText(Text), X));
    });
}

void TVekCalcEngine::EnterHandedValue(TVekValue V) {
    SetDisplayText(FormatValue(V));
    ClearEntry();
    FOperands.Push(std::move(V));
    FLastKey = ' ';
    AddTrailLine(GetDisplayText(), false);
}

void TVekCalcEngine::EnterValueText(const std::string& Text) {
    Guarded([&] {
        const Extended X = CheckedResult(ParseFloatTextUnbounded(Text));
        TVekValue V = TVekValue::Of(ExactOfText(Text), X);
        SetDisplayText(FormatValue(V));
        ClearEntry();
        FOperands.Push(std::move(V));
        FLastKey = ' ';
    });
}

void TVekCalcEngine::Clear() {
    ResetModifiers();
    FLastKey = ' ';
    ClearEntry();
    SetDisplayText("0");
}

void TVekCalcEngine::AllClear() {
    ResetModifiers();
    FOperands.Clear();
    FOperators.Clear();
    ClearEntry();
    SetDisplayText("0");
    FLastError.clear();
    FLastKey = ' ';
    ClearPaperTrail();
}

void TVekCalcEngine::SetDecimals(std::uint8_t Value) {
    if (Value == FDecimals) return;
    FDecimals = Value;
    SetDisplayText(FormatValue(CurrentValue()));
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
    const TVekValue& B = FOperands.Top();
    const TVekValue& A = FOperands.At(FOperands.TopIndex() - 1);
    // The Extended result comes first, so it raises every error; an exact one then takes over.
    Extended R = 0;
    TVekExact Q;
    switch (Code) {
    case '+':
        R = CheckedAdd(A.X, B.X);
        Q = A.Exact + B.Exact;
        break;
    case '-':
        R = CheckedSub(A.X, B.X);
        Q = A.Exact - B.Exact;
        break;
    case '*':
        R = CheckedMul(A.X, B.X);
        Q = A.Exact * B.Exact;
        break;
    case '/':
        if (B.X == 0) throw EMathError(SDivisionByZero);
        R = CheckedDiv(A.X, B.X);
        Q = A.Exact / B.Exact;
        break;
    case '^':
        R = RaiseToPower(A.X, B.X);
        Q = A.Exact.PowerOf(B.Exact);
        break;
    case '@':
        R = RootOf(A.X, B.X);
        break;
    case '%':
        R = CheckedMul(CheckedMul(A.X, 0.01L), B.X);
        Q = PercentOf(A.Exact, B.Exact);
        if (!FBinaryPercent) {
            // Switched to unary while a binary "%" was pending: b becomes the percentage of a.
            FOperators.Pop();
            FOperands.Top() = TVekValue::Of(std::move(Q), R);
            SetDisplayText(FormatValue(FOperands.Top()));
            return;
        }
        break;
    }
    TVekValue Result = TVekValue::Of(std::move(Q), WithoutNegativeZero(R));
    FOperators.Pop();
    FOperands.Pop();
    FOperands.Top() = std::move(Result);
}

void TVekCalcEngine::OpenBracket() {
    // A number typed before "(" multiplies the bracket ("2(3)" is 6), and a lone minus negates
    // it as -1 does. Other signs without a number are dropped.
    if (FEntry.IsLoneMinus()) EnterDigit(1);
    if (FEntry.HasDigits() && !OperatorKey('*')) return;
    ClearEntry();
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
            if (DisplaySource().find(SErrorDisplay) == std::string::npos) SetDisplayText("0");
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
    TVekValue B;
    if (Typed && !Guarded([&] { B = EntryValue(); })) return;
    const std::int32_t Below = FOperands.TopIndex() - (Typed ? 0 : 1);
    // Deliberately outside the error guard: an overflow of the percentage reaches the caller.
    TVekValue X =
        Below < 0 ? Held(0) : UnaryPercent(FOperands.At(Below), Typed ? B : FOperands.Top());
    if (Typed && FOperatorSameLine) {
        AddTrailLine(FEntry.Text() + "%", false);
    } else {
        if (Typed) AddTrailLine(FEntry.Text(), false);
        AddTrailLine("%", false);
    }
    ShowResult(std::move(X), Typed || FOperands.Empty());
    FLastKey = ' ';
}

// After * and / b% is the fraction b/100 ("80 * 15 %" is 80 * 0.15); otherwise it is b percent of
// a ("200 + 10 %" adds 20).
TVekValue TVekCalcEngine::UnaryPercent(const TVekValue& A, const TVekValue& B) const {
    if (!FOperators.Empty() && IsOneOf(FOperators.Top(), "*/"))
        return TVekValue::Of(PercentOf(TVekExact(mpq_class(1)), B.Exact), CheckedDiv(B.X, 100));
    const Extended X = CheckedMul(CheckedMul(A.X, B.X), 0.01L);
    return TVekValue::Of(PercentOf(A.Exact, B.Exact), X);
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
TVekValue TVekCalcEngine::Compute(TVekFunc Func, const TVekValue& X) {
    const TVekFuncVariant& Variant = SelectedVariant(Func);
    const Extended Y = WithoutNegativeZero(CheckedResult(Variant.Compute(X.X, AngleUnit())));
    TVekValue Result = Variant.Exact && X.Exact.IsExact() ? TVekValue::Of(Variant.Exact(X.Exact), Y)
                                                          : TVekValue(Y);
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
    ClearEntry();
    FOperators.Push(SelectedVariant(Func).Code);
    AddTrailLine(Label(Func), false);
    if (ResetAfterLabel) ResetModifiers();
    ShowTopOperand();
    FLastKey = ' ';
}

bool TVekCalcEngine::TakeArgument(TVekValue& X, bool& HadArgument) {
    HadArgument = true;
    if (!FEntry.Empty()) {
        X = EntryValue();
        AddTrailValue(X);
        return true;
    }
    if (!FOperands.Empty()) {
        X = FOperands.Top();
        return false;
    }
    HadArgument = false;
    X = Held(0);
    return true;
}

void TVekCalcEngine::ShowResult(TVekValue Y, bool PushResult) {
    SetDisplayText(FormatValue(Y));
    ClearEntry();
    if (PushResult)
        FOperands.Push(std::move(Y));
    else
        FOperands.Top() = std::move(Y);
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
        TVekValue X;
        bool HadArgument;
        const bool PushResult = TakeArgument(X, HadArgument);
        if (LabelFirst) AddTrailLine(Label(Func), false);
        // With nothing to work on only the trigonometric functions compute (cos gives 1).
        const bool Computes = HadArgument || Kind == TVekFuncKind::Trigonometric;
        ShowResult(Computes ? Compute(Func, X) : Held(0), PushResult);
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
        TVekValue X;
        bool HadArgument;
        const bool PushResult = TakeArgument(X, HadArgument);
        TVekValue Y;
        try {
            Y = Compute(TVekFunc::SquareRoot, X);
        } catch (...) {
            AddTrailLine(Label(TVekFunc::SquareRoot), false);
            LabelWritten = true;
            throw;
        }
        ShowResult(std::move(Y), PushResult);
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
        TVekValue X;
        bool HadArgument;
        const bool PushResult = TakeArgument(X, HadArgument);
        // The row's steps without Compute: the square key leaves Hyperbolic as it is.
        const TVekFuncVariant& Step = FunctionOf(TVekFunc::Square).Plain();
        const Extended Y = Step.Compute(X.X, AngleUnit());
        ShowResult(TVekValue::Of(Step.Exact(X.Exact), Y), PushResult);
    });
    AddTrailLine(Label(TVekFunc::Square), false);
    FLastKey = ' ';
}

void TVekCalcEngine::Reciprocal() {
    ResetModifiers();
    Guarded([&] {
        TVekValue X;
        bool HadArgument;
        const bool PushResult = TakeArgument(X, HadArgument);
        if (!HadArgument || X.X == 0) throw EMathError(SDivisionByZero);
        const Extended Y = CheckedDiv(1, X.X);
        ShowResult(TVekValue::Of(TVekExact(mpq_class(1)) / X.Exact, Y), PushResult);
    });
    AddTrailLine("1/x", false);
    FLastKey = ' ';
}

void TVekCalcEngine::Round(std::int32_t Places) {
    ResetModifiers();
    Guarded([&] {
        TVekValue X;
        bool HadArgument;
        const bool PushResult = TakeArgument(X, HadArgument);
        // The place count travels as a byte and is read as signed, so -1 rounds to tens.
        const auto Signed = static_cast<std::int8_t>(static_cast<std::uint8_t>(Places & 0xFF));
        const Extended Y = RoundToPlaces(Signed, X.X);
        ShowResult(TVekValue::Of(X.Exact.RoundTo(Signed), Y), PushResult);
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
    ClearEntry();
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
    FMemory = Held(X);
    Fire(FOnMemoryChange);
}

void TVekCalcEngine::SetMemoryText(const std::string& Text) {
    TVekExact Q = ExactOfText(Text);
    const Extended X = ParseFloatText(Text);
    FMemory = Q.IsExact() ? TVekValue::Of(std::move(Q), X) : Held(X);
    Fire(FOnMemoryChange);
}

std::string TVekCalcEngine::GetMemoryFixedText(std::uint8_t Decimals) const {
    if (FMemory.Exact.IsExact())
        return ExactToFixedText(FMemory.Exact, Decimals, false, false, true);
    return FloatToFixedTextTrimmed(Decimals, FMemory.X);
}

void TVekCalcEngine::MemoryClear() {
    FMemory = Held(0);
    ResetModifiers();
    AddTrailLine("MC", false);
    AddMemoryLine();
    Fire(FOnMemoryChange);
}

void TVekCalcEngine::MemoryAccumulate(int Direction, const char* Label) {
    Calculate();
    // Outside any guard: an overflow of the register itself reaches the caller, leaving the
    // register, the trail and the event untouched.
    if (!FOperands.Empty()) {
        const TVekValue& X = FOperands.Top();
        FMemory = Direction > 0
                      ? TVekValue::Of(FMemory.Exact + X.Exact, CheckedAdd(FMemory.X, X.X))
                      : TVekValue::Of(FMemory.Exact - X.Exact, CheckedSub(FMemory.X, X.X));
    }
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
    ClearEntry();
    FOperands.Push(FMemory);
    ResetModifiers();
    AddTrailLine("MR", false);
    AddMemoryLine();
    FLastKey = ' ';
}

// Switched off, every value held goes on as its Extended, as if it had never been exact.
void TVekCalcEngine::SetExactArithmetic(bool Value) {
    FExactArithmetic = Value;
    if (Value) {
        if (!FMemory.Exact.IsExact()) FMemory = Held(FMemory.X);
        return;
    }
    for (std::int32_t I = 0; I <= FOperands.TopIndex(); ++I)
        FOperands.At(I).Exact = TVekExact();
    FMemory.Exact = TVekExact();
}

void TVekCalcEngine::AddPaperTrailSeparator() {
    AddTrailLine(SSeparatorLine, false);
}

} // namespace lumo

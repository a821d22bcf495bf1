#include "VekFunctions.h"

#include "LumoErrors.h"
#include "LumoFloat.h"
#include "LumoMath.h"

#include <cmath>
#include <iterator>

namespace lumo {

namespace {

// Raised by the square root of a value below 0 (or of NaN).
constexpr const char* SSquareRootOfNegative = "Square Root of Negative";

// A compute step from a routine that has no use for the angle mode.
template <Extended (*Routine)(Extended)> Extended Unitless(Extended X, TAngleUnit) {
    return Routine(X);
}

Extended TenToPower(Extended X) {
    return RaiseToPower(10, X);
}

Extended SquareRootOf(Extended X) {
    if (!(X >= 0)) throw EMathError(SSquareRootOfNegative);
    return CheckedSqrt(X);
}

Extended SquareOf(Extended X) {
    return CheckedMul(X, X);
}

Extended AbsoluteValue(Extended X) {
    return std::fabs(X);
}

Extended SignAsValue(Extended X) {
    return SignOfValue(X);
}

// The exact steps, for the functions whose result is rational when their argument is.
template <TVekExact (TVekExact::*Step)() const> TVekExact ExactOf(const TVekExact& X) {
    return (X.*Step)();
}

TVekExact ExactSquare(const TVekExact& X) {
    return X * X;
}

template <int Base> TVekExact ExactPowerOf(const TVekExact& X) {
    return TVekExact(mpq_class(Base)).PowerOf(X);
}

constexpr TVekFunction Table[] = {
    {TVekFunc::Sin,
     TVekFuncKind::Trigonometric,
     {{{'S', "sin", SinOfAngle},
       {'s', "arcsin", ArcSinToAngle},
       {'R', "sinh", Unitless<SinhValue>},
       {'r', "arsinh", Unitless<ArcSinhValue>}}}},
    {TVekFunc::Cos,
     TVekFuncKind::Trigonometric,
     {{{'C', "cos", CosOfAngle},
       {'c', "arccos", ArcCosToAngle},
       {'D', "cosh", Unitless<CoshValue>},
       {'d', "arcosh", Unitless<ArcCoshChecked>}}}},
    {TVekFunc::Tan,
     TVekFuncKind::Trigonometric,
     {{{'T', "tan", TanOfAngle},
       {'t', "arctan", ArcTanToAngle},
       {'U', "tanh", Unitless<TanhChecked>},
       {'u', "artanh", Unitless<ArcTanhChecked>}}}},
    {TVekFunc::Log10,
     TVekFuncKind::Logarithmic,
     {{{'L', "log", Unitless<Log10Checked>},
       {'l', "10^x", Unitless<TenToPower>, ExactPowerOf<10>}}}},
    {TVekFunc::Ln,
     TVekFuncKind::Logarithmic,
     {{{'N', "ln", Unitless<CheckedLn>}, {'n', "e^x", Unitless<CheckedExp>}}}},
    {TVekFunc::Log2,
     TVekFuncKind::Logarithmic,
     {{{'W', "log2", Unitless<Log2Checked>}, {'w', "2^x", Unitless<TwoToPower>, ExactPowerOf<2>}}}},
    // The square root and square keys trade places under Inverse by themselves, and a pending
    // square root stays one whatever modifiers are on when it is applied: two rows, no variants.
    {TVekFunc::SquareRoot,
     TVekFuncKind::ModifierFree,
     {{{'Q', "sqrt", Unitless<SquareRootOf>, ExactOf<&TVekExact::SquareRoot>}}}},
    {TVekFunc::Square,
     TVekFuncKind::ModifierFree,
     {{{'q', "x^2", Unitless<SquareOf>, ExactSquare}}}},
    {TVekFunc::Abs,
     TVekFuncKind::ModifierFree,
     {{{'a', "abs", Unitless<AbsoluteValue>, ExactOf<&TVekExact::Abs>}}}},
    {TVekFunc::Floor,
     TVekFuncKind::ModifierFree,
     {{{'f', "floor", Unitless<FloorValue>, ExactOf<&TVekExact::Floor>}}}},
    {TVekFunc::Ceiling,
     TVekFuncKind::ModifierFree,
     {{{'i', "ceiling", Unitless<CeilValue>, ExactOf<&TVekExact::Ceiling>}}}},
    {TVekFunc::Sign,
     TVekFuncKind::ModifierFree,
     {{{'g', "sign", Unitless<SignAsValue>, ExactOf<&TVekExact::Sign>}}}},
    {TVekFunc::Gamma,
     TVekFuncKind::ModifierFree,
     {{{'G', "gamma", Unitless<GammaChecked>, ExactOf<&TVekExact::Gamma>}}}},
    {TVekFunc::LnGamma,
     TVekFuncKind::ModifierFree,
     {{{'A', "ln gamma", Unitless<LnGammaChecked>}}}},
};

constexpr bool RowsFollowTheirNames() {
    for (std::size_t I = 0; I < std::size(Table); ++I)
        if (static_cast<std::size_t>(Table[I].Func) != I) return false;
    return std::size(Table) == static_cast<std::size_t>(TVekFunc::LnGamma) + 1;
}

// The modifiers map onto 1, 2 or 4 variants only: with 3, inverse-and-hyperbolic would fall back
// to the plain variant. (Compute steps are checked by the tests: a sanitizer build cannot compare
// a function's address with null at compile time.)
constexpr bool VariantsAreComplete() {
    for (const TVekFunction& Row : Table) {
        const int Count = Row.VariantCount();
        if (Count != 1 && Count != 2 && Count != 4) return false;
        for (int I = 0; I < 4; ++I)
            if ((Row.Variants[static_cast<std::size_t>(I)].Label != nullptr) != (I < Count))
                return false;
    }
    return true;
}

// Codes share the operator stack with the operators and "(", so they are letters, and each names
// one variant of one function.
constexpr bool CodesAreDistinctLetters() {
    std::array<bool, 128> Seen{};
    for (const TVekFunction& Row : Table)
        for (int I = 0; I < Row.VariantCount(); ++I) {
            const char Code = Row.Variants[static_cast<std::size_t>(I)].Code;
            const bool Letter = (Code >= 'a' && Code <= 'z') || (Code >= 'A' && Code <= 'Z');
            if (!Letter || Seen[static_cast<std::size_t>(Code)]) return false;
            Seen[static_cast<std::size_t>(Code)] = true;
        }
    return true;
}

static_assert(RowsFollowTheirNames());
static_assert(VariantsAreComplete());
static_assert(CodesAreDistinctLetters());

} // namespace

const TVekFunction& FunctionOf(TVekFunc Func) {
    return Table[static_cast<std::size_t>(Func)];
}

TVekFuncCode FindFunctionCode(char Code) {
    for (const TVekFunction& Row : Table)
        for (int I = 0; I < Row.VariantCount(); ++I)
            if (Row.Variants[static_cast<std::size_t>(I)].Code == Code)
                return {&Row, (I & 1) != 0, (I & 2) != 0};
    return {};
}

} // namespace lumo

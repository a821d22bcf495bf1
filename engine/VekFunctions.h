// The engine's one-argument functions, one row each: the operator-stack codes and paper-trail
// labels of its modifier variants, how its key behaves, and its compute step. Everything else the
// engine knows about a function (which codes are functions, which modifiers a code carries) is
// read from these rows.
#pragma once

#include "LumoAngles.h"
#include "LumoExact.h"
#include "LumoTypes.h"

#include <array>
#include <cstdint>

namespace lumo {

// Names the rows; the table lists them in this order.
enum class TVekFunc : std::uint8_t {
    Sin,
    Cos,
    Tan,
    Log10,
    Ln,
    Log2,
    SquareRoot,
    Square,
    Abs,
    Floor,
    Ceiling,
    Sign,
    Gamma,
    LnGamma
};

// How a function's key treats the paper trail, a missing argument and the modifiers.
enum class TVekFuncKind : std::uint8_t {
    // Label before computing; with nothing to work on the function of 0 is computed. The prefix
    // key leaves the modifiers on.
    Trigonometric,
    // Label before computing; with nothing to work on the result is 0. The prefix key leaves the
    // modifiers on.
    Logarithmic,
    // Label after the result or the error line; with nothing to work on the result is 0. The
    // prefix key releases the modifiers after its label.
    ModifierFree,
};

// Turns the argument into the result; only the trigonometric steps read the angle mode.
using TVekComputeStep = Extended (*)(Extended X, TAngleUnit Mode);

// The exact result of the step, for an exact argument; not exact where the result is not a
// rational the argument determines exactly.
using TVekExactStep = TVekExact (*)(const TVekExact& X);

// One modifier variant of a function: its operator-stack code, its label, its compute step and,
// where it has one, its exact step.
struct TVekFuncVariant {
    char Code = 0;
    const char* Label = nullptr;
    TVekComputeStep Compute = nullptr;
    TVekExactStep Exact = nullptr;
};

struct TVekFunction {
    TVekFunc Func;
    TVekFuncKind Kind;
    // By modifier variant: plain, inverse, hyperbolic, both; the unused ones are empty. A
    // function with fewer variants ignores the modifiers it lacks (the logarithms ignore
    // Hyperbolic), so the variant index is taken modulo their count.
    std::array<TVekFuncVariant, 4> Variants;

    constexpr int VariantCount() const {
        int Count = 0;
        while (Count < 4 && Variants[static_cast<std::size_t>(Count)].Code != 0)
            ++Count;
        return Count;
    }

    constexpr const TVekFuncVariant& Plain() const { return Variants[0]; }

    // The variant that the modifiers select.
    constexpr const TVekFuncVariant& Variant(bool Inverse, bool Hyperbolic) const {
        const int Index = (Inverse ? 1 : 0) + (Hyperbolic ? 2 : 0);
        return Variants[static_cast<std::size_t>(Index % VariantCount())];
    }
};

// The row of a function.
const TVekFunction& FunctionOf(TVekFunc Func);

// What a prefix code on the operator stack stands for, and the modifiers it was keyed with.
struct TVekFuncCode {
    const TVekFunction* Function = nullptr; // null when the code is no function code
    bool Inverse = false;
    bool Hyperbolic = false;
};

TVekFuncCode FindFunctionCode(char Code);

} // namespace lumo

// Checked Extended arithmetic. The floating-point unit is never trusted to trap: every operation
// that can fault inspects its operands and result, so the same inputs raise the same error
// whatever the optimiser does with the expression.
#pragma once

#include "LumoTypes.h"

#include <cstdint>

namespace lumo {

// |X| below this counts as zero for the whole library (a writable library-wide setting). It starts
// at Extended's smallest denormal, so only a true zero is zero.
extern Extended ZeroThreshold;
bool IsZeroValue(Extended X);

// Returns R unchanged; raises EInvalidOp for a NaN and EOverflow for an infinity.
Extended CheckedResult(Extended R);

Extended CheckedAdd(Extended A, Extended B);
Extended CheckedSub(Extended A, Extended B);
Extended CheckedMul(Extended A, Extended B);
// Raises EZeroDivide for a non-zero A over 0, EInvalidOp for 0/0.
Extended CheckedDiv(Extended A, Extended B);
// Raises EInvalidOp below 0.
Extended CheckedSqrt(Extended X);
// Natural logarithm; raises EZeroDivide at 0 and EInvalidOp below 0.
Extended CheckedLn(Extended X);
// e^X; raises EOverflow when the result leaves the Extended range (underflow gives 0 silently).
Extended CheckedExp(Extended X);
Extended CheckedSin(Extended X);
Extended CheckedCos(Extended X);
Extended CheckedArcTan(Extended X);
// X rounded to the nearest 64-bit integer, ties to even; raises EInvalidOp at 2^63 or beyond.
std::int64_t CheckedRoundToInt64(Extended X);
// X, with an exact -0 turned into +0: a product or a sine that is exactly zero has no sign a user
// should see. A tiny negative value keeps its sign.
inline Extended WithoutNegativeZero(Extended X) {
    return X == 0 ? Extended(0) : X;
}
// Integer part of X, truncated toward zero.
Extended IntPart(Extended X);
// X minus its integer part (same sign as X).
Extended FracPart(Extended X);

} // namespace lumo

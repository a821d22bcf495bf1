/*
 * Each operation computes with the plain operators or <cmath> and passes the result through
 * CheckedResult, so a NaN becomes EInvalidOp and an infinity EOverflow. Operand checks made first
 * decide the cases a result alone cannot tell apart, such as 0/0 against 1/0, or ln 0 against ln
 * of a negative. IsZeroValue reads the writable ZeroThreshold that the rest of the library shares.
 */
#include "LumoFloat.h"

#include "LumoErrors.h"

#include <cmath>
#include <limits>

namespace lumo {

// Extended's smallest denormal: every representable non-zero value, however tiny, is a number.
Extended ZeroThreshold = std::numeric_limits<Extended>::denorm_min();

bool IsZeroValue(Extended X) {
    // A NaN compares false here, so it never counts as zero.
    return std::fabs(X) < ZeroThreshold;
}

Extended CheckedResult(Extended R) {
    if (std::isnan(R)) throw EInvalidOp();
    if (std::isinf(R)) throw EOverflow();
    return R;
}

Extended CheckedAdd(Extended A, Extended B) {
    return CheckedResult(A + B);
}
Extended CheckedSub(Extended A, Extended B) {
    return CheckedResult(A - B);
}
Extended CheckedMul(Extended A, Extended B) {
    return CheckedResult(A * B);
}

Extended CheckedDiv(Extended A, Extended B) {
    // A -0 divisor also matches; a NaN over zero counts as invalid like 0/0, while an infinite A
    // over zero raises EZeroDivide.
    if (B == 0) {
        if (A == 0 || std::isnan(A)) throw EInvalidOp();
        throw EZeroDivide();
    }
    return CheckedResult(A / B);
}

Extended CheckedSqrt(Extended X) {
    if (std::isnan(X) || X < 0) throw EInvalidOp();
    return CheckedResult(std::sqrt(X));
}

Extended CheckedLn(Extended X) {
    if (std::isnan(X) || X < 0) throw EInvalidOp();
    if (X == 0) throw EZeroDivide();
    return CheckedResult(std::log(X));
}

Extended CheckedExp(Extended X) {
    // The inner check rejects an infinite X before exp, so -infinity raises EOverflow rather than
    // giving 0.
    return CheckedResult(std::exp(CheckedResult(X)));
}

// An infinite argument has no sine: the unit reports an invalid operation.
Extended CheckedSin(Extended X) {
    if (std::isnan(X) || std::isinf(X)) throw EInvalidOp();
    return CheckedResult(std::sin(X));
}

Extended CheckedCos(Extended X) {
    if (std::isnan(X) || std::isinf(X)) throw EInvalidOp();
    return CheckedResult(std::cos(X));
}

Extended CheckedArcTan(Extended X) {
    return CheckedResult(std::atan(X));
}

std::int64_t CheckedRoundToInt64(Extended X) {
    // The nearest-even rounding of the default environment; 2^63 itself does not fit.
    const Extended R = std::nearbyint(X);
    // The explicit NaN test is needed because both range comparisons are false for a NaN.
    if (std::isnan(R) || R >= 9223372036854775808.0L || R < -9223372036854775808.0L)
        throw EInvalidOp();
    return static_cast<std::int64_t>(R);
}

Extended IntPart(Extended X) {
    return std::trunc(X);
}

Extended FracPart(Extended X) {
    // For example, -2.75 gives -2.75 - (-2) = -0.75.
    return X - std::trunc(X);
}

} // namespace lumo

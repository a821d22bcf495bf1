/*
 * Tests the Checked* arithmetic wrappers, the rounding to int64 and the zero test. Each case must
 * either return the exact expected value or throw an EMathError subclass whose dynamic type and
 * message match one of three fault kinds. Fault cases are lambdas gathered in a table and run
 * through ExpectFault, which turns a missing or wrong exception into a non-fatal failure, so every
 * row is tried. The last test changes the global ZeroThreshold for a moment and must put it back,
 * because later tests read the same global.
 */
#include "LumoErrors.h"
#include "LumoFloat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <typeinfo>
#include <vector>

using namespace lumo;

namespace {

constexpr Extended MaxExt = std::numeric_limits<Extended>::max();
constexpr Extended Inf = std::numeric_limits<Extended>::infinity();
constexpr Extended NaN = std::numeric_limits<Extended>::quiet_NaN();

// The three outcomes a case can expect; ExpectFault maps each one to a single EMathError subclass
// and its message.
enum class Fault { Invalid, ZeroDivide, Overflow };

struct FaultCase {
    const char* Name;
    // Held as std::function so capture-free lambdas with different bodies fit in one table; the
    // results of the wrapped calls are thrown away.
    std::function<void()> Call;
    Fault Expected;
};

// Runs Call and checks both the class of the fault and its exact message.
void ExpectFault(const FaultCase& C) {
    // Labels each failure below with the case name, since all the rows run inside one test.
    SCOPED_TRACE(C.Name);
    try {
        C.Call();
        // Reached only when Call returned normally; an exception that does not derive from
        // EMathError is not caught here and leaves the function.
        ADD_FAILURE() << "no fault raised";
    } catch (const EMathError& E) {
        switch (C.Expected) {
        case Fault::Invalid:
            // typeid on the caught reference gives the dynamic type, so an exception of a class
            // derived from EInvalidOp would not match either.
            EXPECT_EQ(typeid(E), typeid(EInvalidOp));
            EXPECT_STREQ(E.what(), "Invalid floating point operation");
            break;
        case Fault::ZeroDivide:
            EXPECT_EQ(typeid(E), typeid(EZeroDivide));
            EXPECT_STREQ(E.what(), "Floating point division by zero");
            break;
        case Fault::Overflow:
            EXPECT_EQ(typeid(E), typeid(EOverflow));
            EXPECT_STREQ(E.what(), "Floating point overflow");
            break;
        }
    }
}

} // namespace

TEST(FloatChecked, EachFaultRaisesItsClassAndMessage) {
    // Both signs of infinity map to Overflow, while 0/0 is Invalid rather than ZeroDivide and ln 0
    // is ZeroDivide rather than Invalid. The two rounding rows sit just outside the int64 range:
    // 2^63 itself, and the Extended value next below -2^63.
    const std::vector<FaultCase> Cases = {
        {"result NaN", [] { CheckedResult(NaN); }, Fault::Invalid},
        {"result +inf", [] { CheckedResult(Inf); }, Fault::Overflow},
        {"result -inf", [] { CheckedResult(-Inf); }, Fault::Overflow},
        {"add overflow", [] { CheckedAdd(MaxExt, MaxExt); }, Fault::Overflow},
        {"sub overflow", [] { CheckedSub(-MaxExt, MaxExt); }, Fault::Overflow},
        {"mul overflow", [] { CheckedMul(1E3000L, -1E3000L); }, Fault::Overflow},
        {"div overflow", [] { CheckedDiv(1E4000L, 1E-4000L); }, Fault::Overflow},
        {"div by zero", [] { CheckedDiv(1, 0); }, Fault::ZeroDivide},
        {"negative div by zero", [] { CheckedDiv(-1E-300L, 0); }, Fault::ZeroDivide},
        {"zero over zero", [] { CheckedDiv(0, 0); }, Fault::Invalid},
        {"sqrt negative", [] { CheckedSqrt(-1E-300L); }, Fault::Invalid},
        {"ln zero", [] { CheckedLn(0); }, Fault::ZeroDivide},
        {"ln negative", [] { CheckedLn(-1); }, Fault::Invalid},
        {"exp overflow", [] { CheckedExp(11357); }, Fault::Overflow},
        {"round 2^63", [] { CheckedRoundToInt64(9223372036854775808.0L); }, Fault::Invalid},
        {"round -2^63 - 1 ulp",
         [] { CheckedRoundToInt64(std::nextafter(-9223372036854775808.0L, -Inf)); },
         Fault::Invalid},
        {"round NaN", [] { CheckedRoundToInt64(NaN); }, Fault::Invalid},
    };
    // ExpectFault uses only non-fatal checks, so a failing row does not stop the rows after it.
    for (const auto& C : Cases)
        ExpectFault(C);
}

TEST(FloatChecked, ResultsInRangePassUnchanged) {
    // Equal and opposite maxima cancel to 0 with no overflow on the way, and MaxExt times 1 stays
    // at the top of the range without being flagged.
    EXPECT_EQ(CheckedAdd(MaxExt, -MaxExt), 0);
    EXPECT_EQ(CheckedMul(MaxExt, 1), MaxExt);
    EXPECT_EQ(CheckedDiv(-6, 3), -2);
    EXPECT_EQ(CheckedSqrt(0), 0);
    EXPECT_EQ(CheckedLn(1), 0);
    // Underflow is silent.
    EXPECT_EQ(CheckedExp(-12000), 0);
    EXPECT_EQ(CheckedMul(1E-3000L, 1E-3000L), 0);
    EXPECT_EQ(CheckedDiv(1E-4000L, 1E4000L), 0);
}

// The sine of an infinite angle has no value, so it is an invalid operation (as x87 fsin reports
// it).
TEST(FloatChecked, TrigOfInfinityIsInvalid) {
    ExpectFault({"sin inf", [] { CheckedSin(Inf); }, Fault::Invalid});
    ExpectFault({"cos -inf", [] { CheckedCos(-Inf); }, Fault::Invalid});
}

TEST(FloatChecked, RoundToInt64TiesToEvenAndLimits) {
    // Halfway cases go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2 and -0.5
    // gives 0.
    EXPECT_EQ(CheckedRoundToInt64(2.5L), 2);
    EXPECT_EQ(CheckedRoundToInt64(3.5L), 4);
    EXPECT_EQ(CheckedRoundToInt64(-2.5L), -2);
    EXPECT_EQ(CheckedRoundToInt64(-0.5L), 0);
    // Both ends are accepted, so together with the fault table the accepted range is [-2^63,
    // 2^63).
    EXPECT_EQ(CheckedRoundToInt64(9223372036854775807.0L), INT64_MAX);
    EXPECT_EQ(CheckedRoundToInt64(-9223372036854775808.0L), INT64_MIN);
}

TEST(FloatChecked, IntAndFracPartTruncateTowardZero) {
    EXPECT_EQ(IntPart(-1.75L), -1);
    // FracPart keeps the sign of its argument, so IntPart + FracPart gives back -1.75.
    EXPECT_EQ(FracPart(-1.75L), -0.75L);
    EXPECT_EQ(IntPart(2.5L), 2);
    EXPECT_EQ(FracPart(2.5L), 0.5L);
    // At 1E30 no bits are left below the units place, so the fraction is exactly 0.
    EXPECT_EQ(FracPart(1E30L), 0);
}

// Only a true zero is zero: every denormal of Extended, down to the smallest, is a number.
TEST(FloatChecked, ZeroThresholdIsExclusive) {
    EXPECT_TRUE(IsZeroValue(0));
    // Negative zero counts as zero too.
    EXPECT_TRUE(IsZeroValue(-0.0L));
    EXPECT_FALSE(IsZeroValue(-4.9E-324L));
    EXPECT_FALSE(IsZeroValue(1E-4950L));
    EXPECT_FALSE(IsZeroValue(std::numeric_limits<Extended>::denorm_min()));
    EXPECT_FALSE(IsZeroValue(-std::numeric_limits<Extended>::denorm_min()));
    // A value equal in magnitude to ZeroThreshold is not zero, so only values strictly below it in
    // magnitude can count as zero.
    EXPECT_FALSE(IsZeroValue(ZeroThreshold));
    EXPECT_FALSE(IsZeroValue(-ZeroThreshold));
    // ZeroThreshold is a global that IsZeroValue reads; it is saved and restored so that later
    // tests see its first value.
    const Extended Saved = ZeroThreshold;
    ZeroThreshold = 1E-10L;
    EXPECT_TRUE(IsZeroValue(1E-11L));
    ZeroThreshold = Saved;
    // After the restore the same value is nonzero again, which shows that IsZeroValue reads the
    // global on every call.
    EXPECT_FALSE(IsZeroValue(1E-11L));
}

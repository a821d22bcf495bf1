// The mathematical and physical constants of the library, and the tolerance of FloatsMatch.
#pragma once

#include "LumoTypes.h"

namespace lumo {

// Each constant is the Extended nearest to its true value (the digits are written out well past
// what Extended holds, so the literal rounds once): pi is 0xC90FDAA22168C235p-62, a hair above the
// true value, e is 0xADF85458A2BB4A9Bp-62.
inline constexpr Extended ConstE = 2.71828182845904523536028747135266250L;
inline constexpr Extended ConstPi = 3.14159265358979323846264338327950288L;
inline constexpr Extended ConstInvPi = 0.318309886183790671537767526745028724L;
inline constexpr Extended ConstHalfPi = 1.57079632679489661923132169163975144L;
inline constexpr Extended MaxTrigArgument = 9223372036854775808.0L; // 2^63
inline constexpr Extended DegreesPerRadian = 57.2957795130823208767981548141051703L;
inline constexpr Extended RadiansPerDegree = 0.0174532925199432957692369076848861271L;
inline constexpr Extended EulerGamma = 0.577215664901532860606512090082402431L;
inline constexpr Extended GoldenRatioConjugate = 0.618033988749894848204586834365638118L;
inline constexpr Extended SpeedOfLight = 299792458.0L;
inline constexpr Extended StandardGravity = 9.80665L;

// Relative tolerance of FloatsMatch.
extern Extended MatchRatio;

} // namespace lumo

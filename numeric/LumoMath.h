// Extended-precision maths with domain checks. Domain errors raise EMathError with a fixed
// message; floating-point faults raise EInvalidOp, EZeroDivide or EOverflow.
#pragma once

#include "LumoTypes.h"

#include <cstdint>

namespace lumo {

// Domain error messages.
inline constexpr const char* SAngleTooLarge = "Angle Magnitude Too Large";
inline constexpr const char* SValueAtMostOne = "Value must be <= 1";
inline constexpr const char* SValueAboveZero = "Value must be > 0";
inline constexpr const char* SZeroToNegativePower = "Cannot Raise 0 to a Negative Power";
inline constexpr const char* SInvalidXtoY = "Invalid XtoY";
inline constexpr const char* SNotDefined = "Not Defined for that Value";
inline constexpr const char* STanOfRightAngle = "Tangent of Right Angle";

// --- comparison and rounding ---
bool IsPositiveValue(Extended X);
bool IsNegativeValue(Extended X);
Extended MatchMargin(Extended A, Extended B);
bool FloatsMatch(Extended A, Extended B);
Extended SmallerFloat(Extended A, Extended B);
std::int32_t LargerInt(std::int32_t A, std::int32_t B);
std::int32_t SmallerInt(std::int32_t A, std::int32_t B);
Extended CeilValue(Extended X);
Extended FloorValue(Extended X);
std::int8_t SignOfValue(Extended X);
std::int8_t SignOfInt64(std::int64_t N);
Extended RoundToPlaces(std::int8_t Places, Extended X);
void ClearBitIn(TVekLongBitList& V, std::uint8_t N);
void SetBitIn(TVekLongBitList& V, std::uint8_t N);
bool BitIsOn(TVekLongBitList V, std::uint8_t N);

// --- trigonometry (radians) ---
Extended TanChecked(Extended X);
Extended AngleOfPoint(Extended X, Extended Y);
Extended ArcCosChecked(Extended X);
Extended ArcSinChecked(Extended X);
Extended GradsToRadians(Extended X);
Extended RadiansToGrads(Extended X);

// --- logarithms, powers, hyperbolic functions, gamma ---
Extended Log10Checked(Extended X);
Extended Log2Checked(Extended X);
Extended TwoToPower(Extended X);
Extended PowerByCardinal(std::uint32_t N, Extended X);
Extended PowerByInteger(std::int32_t N, Extended X);
Extended RaiseToPower(Extended X, Extended Y);
// X^(1/Y), within an ulp for a whole Y, and the real root of a negative X for an odd whole Y;
// otherwise the errors of RaiseToPower, and EZeroDivide for Y = 0.
Extended RootOf(Extended X, Extended Y);
Extended CoshValue(Extended X);
Extended SinhValue(Extended X);
Extended TanhChecked(Extended X);
Extended ArcSinhValue(Extended X);
Extended ArcCoshChecked(Extended X);
Extended ArcTanhChecked(Extended X);
Extended GammaChecked(Extended X);
Extended LnGammaChecked(Extended X);
Extended ReciprocalGamma(Extended X);

} // namespace lumo

// Trigonometry in the calculator's angle units. Degrees and grads are reduced exactly before they
// are converted to radians, so every angle on a right-angle grid gives its exact sine, cosine and
// tangent, and a huge angle loses nothing in its reduction. Radians take the library's own path:
// a binary number is never an exact multiple of pi, so there is nothing to gain there.
#pragma once

#include "LumoTypes.h"

#include <cstdint>

namespace lumo {

// The units of an angle; the values are the ones the calculator stores.
enum class TAngleUnit : std::uint8_t { Degrees = 0, Radians = 1, Grads = 2 };

Extended SinOfAngle(Extended X, TAngleUnit Unit);
Extended CosOfAngle(Extended X, TAngleUnit Unit);
// Raises "Tangent of Right Angle" at an odd multiple of a right angle (degrees and grads) and
// "Angle Magnitude Too Large" where the angle in radians reaches 2^63.
Extended TanOfAngle(Extended X, TAngleUnit Unit);

// The inverse functions, the result in Unit. Where the exact angle is a rational part of a turn
// (only at 0, +-1/2 and +-1 for sine and cosine, 0 and +-1 for tangent) it is returned exactly.
// Raise "Value must be <= 1" for sine and cosine outside -1 to 1.
Extended ArcSinToAngle(Extended X, TAngleUnit Unit);
Extended ArcCosToAngle(Extended X, TAngleUnit Unit);
Extended ArcTanToAngle(Extended X, TAngleUnit Unit);

} // namespace lumo

// Basic value types shared by the whole library.
#pragma once

#include <cstdint>
#include <limits>

namespace lumo {

// Every calculation runs in the x87 double-extended format: 64-bit mantissa, 15-bit exponent.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must be the 80-bit double-extended format");

// A 32-bit integer used as a list of 32 flags, bit 0 the least significant.
using TVekLongBitList = std::uint32_t;

} // namespace lumo

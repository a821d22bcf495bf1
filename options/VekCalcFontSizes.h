// The point sizes a font of the calculator may have: the options dialog's size boxes offer these,
// and a stored size outside them reads as the size's default.
#pragma once

#include <cstdint>

namespace vekcalc {

constexpr std::int32_t MinFontSize = 6;
constexpr std::int32_t MaxFontSize = 72;

} // namespace vekcalc

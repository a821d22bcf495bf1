// The named colours a colour combo box offers, in four groups and in list order. The list
// object adds them group by group; the names are what the user reads in the list.
#pragma once

#include "LumoColors.h"

#include <span>

namespace lumo {

struct TVekNamedColor {
    const char* Name;
    TColor Color;
};

// Always listed: the 20 colours of the classic 16-colour palette and its four extras.
std::span<const TVekNamedColor> StandardColors();
// The 140 HTML/CSS colour keywords, alphabetical by keyword, each name ending " (HTML)".
std::span<const TVekNamedColor> HTMLColors();
// 34 further mixed colours.
std::span<const TVekNamedColor> AdditionalColors();
// 32 desktop system colours, then "Default" (clDefault) and "No Colour" (clNone).
std::span<const TVekNamedColor> SystemColors();

// The text of the last entry, which opens the colour dialog.
inline constexpr const char* CustomColorName = "Custom Colour ...";

} // namespace lumo

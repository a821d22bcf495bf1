// Keys pressed by typing a character rather than clicking a button, shared by the calculator
// window's keyboard handling and vekcalc-keys.
#pragma once

#include "IVekCalcEngine.h"

namespace lumo {

// A typed thousands separator: the separator key, which does nothing while digit grouping is off
// (the grouped display would drop it anyway).
void PressThousandSeparatorKey(IVekCalcEngine& Engine);

} // namespace lumo

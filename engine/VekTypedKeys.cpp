/*
 * Presses the separator key only while the engine groups digits.
 */
#include "VekTypedKeys.h"

namespace lumo {

void PressThousandSeparatorKey(IVekCalcEngine& Engine) {
    if (Engine.GetThousandSeparators()) Engine.EnterThousandSeparator();
}

} // namespace lumo

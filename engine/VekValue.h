// A value the engine holds: its Extended, and beside it the exact rational it stands for when it
// has one. Without exact arithmetic, or after a step that has no exact result, only the Extended
// counts and the exact part is empty.
#pragma once

#include "LumoExact.h"
#include "LumoTypes.h"

#include <utility>

namespace lumo {

struct TVekValue {
    Extended X = 0;
    TVekExact Exact;

    TVekValue() = default;
    // An Extended by itself has no exact value: it was computed or handed in as binary.
    TVekValue(Extended Value) : X(Value) {}

    // Q with its nearest Extended when Q is exact; otherwise Fallback alone. The Extended result
    // is always worked out first, so every error is raised as without exact arithmetic.
    static TVekValue Of(TVekExact Q, Extended Fallback) {
        TVekValue V(Fallback);
        if (Q.IsExact()) {
            V.X = Q.ToExtended();
            V.Exact = std::move(Q);
        }
        return V;
    }
};

} // namespace lumo

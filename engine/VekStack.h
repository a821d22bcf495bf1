// The engine's operand and operator stacks: a slot array with a top index. It starts with ten
// slots and grows four at a time when a push finds the top at the last slot; popping only moves
// the index, so slots are never given back during a calculation.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace lumo {

template <class T> class TVekStack {
public:
    TVekStack() : FSlots(10) {}

    void Push(T Value) {
        if (FTop == static_cast<std::int32_t>(FSlots.size()) - 1) FSlots.resize(FTop + 5);
        FSlots[++FTop] = std::move(Value);
    }
    void Pop() {
        if (FTop >= 0) --FTop;
    }
    void Clear() { FTop = -1; }
    bool Empty() const { return FTop < 0; }
    std::int32_t Count() const { return FTop + 1; }
    std::int32_t TopIndex() const { return FTop; }
    std::size_t Capacity() const { return FSlots.size(); }

    // Callers check Count() first; these never read outside the used slots.
    T& Top() { return FSlots[FTop]; }
    const T& Top() const { return FSlots[FTop]; }
    T& At(std::int32_t Index) { return FSlots[Index]; }

    // Keeps only the top value, moved to the bottom slot.
    void KeepTopOnly() {
        if (FTop > 0) {
            FSlots[0] = std::move(FSlots[FTop]);
            FTop = 0;
        }
    }

private:
    std::vector<T> FSlots;
    std::int32_t FTop = -1;
};

} // namespace lumo

/*
 * Keeps the paper trail's lines in a vector, holds a same-line operator back until the next added
 * line takes it as a prefix, and reads forward with a cursor that starts at -1, which Clear resets
 * and Next advances.
 */
#include "VekPaperTrail.h"

namespace lumo {

bool TVekPaperTrail::Add(const std::string& Text, bool IsOperator, bool SameLine) {
    if (IsOperator && SameLine) {
        FHeldOperator = Text;
        return false;
    }
    if (FHeldOperator.empty()) {
        FLines.push_back(Text);
    } else {
        // A held "+" and the text "3" give the line "+ 3".
        FLines.push_back(FHeldOperator + ' ' + Text);
        FHeldOperator.clear();
    }
    return true;
}

void TVekPaperTrail::Clear() {
    FLines.clear();
    FCursor = -1;
}

std::string TVekPaperTrail::Line(std::int32_t Index) const {
    if (Index < 0 || Index >= Count()) return {};
    return FLines[static_cast<std::size_t>(Index)];
}

std::string TVekPaperTrail::Last() const {
    return FLines.empty() ? std::string() : FLines.back();
}

std::string TVekPaperTrail::Next() {
    if (FLines.empty() || FCursor >= Count() - 1) return {};
    // A cursor set below -1 by a caller cannot be advanced onto a real line.
    if (FCursor + 1 < 0) return {};
    ++FCursor;
    return FLines[static_cast<std::size_t>(FCursor)];
}

} // namespace lumo

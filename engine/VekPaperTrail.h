// The engine's paper-trail buffer: the lines written so far, a read cursor, and the operator held
// back in same-line mode until the next line is written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lumo {

class TVekPaperTrail {
public:
    // Appends Text as a line, joined to a held operator if there is one. In same-line mode an
    // operator line is only held (replacing any held before); returns whether a line was added.
    bool Add(const std::string& Text, bool IsOperator, bool SameLine);

    // Empties the lines and resets the cursor; a held operator survives.
    void Clear();

    std::int32_t Count() const { return static_cast<std::int32_t>(FLines.size()); }
    std::string Line(std::int32_t Index) const;
    std::string Last() const;

    std::int32_t Cursor() const { return FCursor; }
    void SetCursor(std::int32_t Cursor) { FCursor = Cursor; }
    // Advances the cursor and returns that line; an empty text (cursor kept) past the newest.
    std::string Next();

private:
    std::vector<std::string> FLines;
    std::int32_t FCursor = -1;
    std::string FHeldOperator;
};

} // namespace lumo

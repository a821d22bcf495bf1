// The paper trail kept between runs, as text: one line per tape line, each with the moment it
// was written, so that what two windows running at once wrote can be put back in time order.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vekcalc {

// A kept file never holds more lines than this: the newest ones stay.
inline constexpr std::size_t MaxKeptPaperLines = 10000;

struct TKeptPaperLine {
    // Milliseconds since 1970 (UTC), the time the line was written.
    std::int64_t Stamp = 0;
    QString Text;

    bool operator==(const TKeptPaperLine&) const = default;
};

using TKeptPaperLines = std::vector<TKeptPaperLine>;

// The file's text: a first line naming the format, then "<stamp>\t<text>" per line, in UTF-8
// with line feeds. A line break inside a text would end its line early, so it is kept as a space.
std::string KeptPaperText(const TKeptPaperLines& Lines);

struct TReadPaperLines {
    // The lines up to the first damaged one, the newest MaxKeptPaperLines of them.
    TKeptPaperLines Lines;
    // False when the text is no such file (another format), or is damaged from some line on: a
    // line without its stamp, text that is not UTF-8, a last line cut off before its line feed.
    bool Whole = true;
};

// The lines of a kept file's text.
TReadPaperLines ReadKeptPaperText(std::string_view Text);

// The file's lines once a window saved into it: OnDisk, without the lines the window cleared and
// with those it added since its last save. Only a clear takes a line out, so no window drops
// what another wrote meanwhile. In time order, no line twice, the newest MaxKeptPaperLines.
TKeptPaperLines MergedPaperLines(const TKeptPaperLines& OnDisk, const TKeptPaperLines& Added,
                                 const TKeptPaperLines& Cleared);

} // namespace vekcalc

// The result history's own part of the alternative settings file, as text: reading the entries
// and rewriting the section. Plain C++, so the file format can be exercised without a display.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vekcalc {

inline constexpr const char* HistorySection = "VekCalcForm.MRUList";

// The entries of keys H0, H1... of the section, newest first, up to the first missing or empty
// key and at most Max of them; a repeated text is kept once.
std::vector<std::string> ReadHistoryEntries(std::string_view FileText, int Max);

// FileText with the section rewritten to hold Entries (H0 the first), and every other section
// as it was; with no entries the section is removed. False (Error set) when an entry cannot be
// stored as a value.
bool HistoryFileText(std::string_view FileText, const std::vector<std::string>& Entries,
                     std::string& Text, std::string& Error);

} // namespace vekcalc

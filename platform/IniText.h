// The INI text format shared by the settings files and the per-user registry stand-in (the
// file helpers that read and replace it safely come with it).
//
// Format: "[Section]" lines open a section; "Key=Value" lines inside a section are its entries.
// Section and key names are matched without regard to ASCII letter case and to blanks around
// them, but kept as written; a value is the rest of the line after the first '=' (no quoting, no
// escaping). A line ends at LF; carriage returns right before it belong to the ending, not to
// the line. Lines starting with ';' or '#' are comments. Anything else (garbage, lines holding
// NUL bytes, entries before the first section) is kept as it is but never matched, so rewriting
// a file keeps every line it does not change, in its order.
#pragma once

#include "HugePageAllocator.h"
#include "TextFiles.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// ASCII-case-insensitive comparison of two names after blanks around them are trimmed.
bool SameIniName(std::string_view A, std::string_view B);

// Why a name or value cannot be written as a line of its own (it would change the meaning of
// the file when read back); std::nullopt when it can.
std::optional<std::string> CheckIniSectionName(std::string_view Section);
std::optional<std::string> CheckIniKeyName(std::string_view Key);
std::optional<std::string> CheckIniValue(std::string_view Value);

// The 32-bit hash an entry is indexed by (names trimmed and case-folded); tests use it to find
// names that collide.
std::uint32_t IniEntryHash(std::string_view Section, std::string_view Key);

class IniText {
public:
    IniText() = default;
    // Never fails: every line of Text ends up somewhere, malformed ones as opaque lines.
    static IniText Parse(std::string_view Text);
    // The same, taking the text over instead of copying it (a whole file need not be held twice).
    static IniText ParseOwned(std::string Text);
    // The lines again, with the line ending the parsed text used ("\n" for a new text).
    std::string Serialise() const;

    bool SectionExists(std::string_view Section) const;
    // The value of the first entry for Key in a section of that name; std::nullopt when absent.
    std::optional<std::string> Read(std::string_view Section, std::string_view Key) const;
    // Replaces the value of the first entry for Key (keeping the key's spelling), or adds the
    // entry after the last entry of the section, or adds the section at the end. False (with
    // Error set) when a name or the value cannot be written; nothing is changed then.
    bool Write(std::string_view Section, std::string_view Key, std::string_view Value,
               std::string& Error);
    // Adds an empty section at the end when none of that name exists.
    bool AddSection(std::string_view Section, std::string& Error);
    // The section names as written (trimmed), in file order, duplicates once.
    std::vector<std::string> SectionNames() const;
    // The key names of a section as written (trimmed), in file order, duplicates once.
    std::vector<std::string> KeyNames(std::string_view Section) const;

private:
    // A file may hold millions of lines, so the text stays one block as read: the index holds
    // the line offsets of each section's first header and each key's first entry, and what is
    // written is kept apart and merged in by Serialise.
    //
    // Both tables use open addressing and are sized once, from a count of the lines that could
    // hold such a name, so there is never a second table alive while one grows. A slot keeps the
    // hash of the case-folded name beside the line, so probing reads the text only on a match.
    struct Slot {
        std::uint32_t Line = 0; // offset of the line + 1; 0 for a free slot
        std::uint32_t Hash = 0;
    };
    struct SectionSlot {
        std::uint32_t Line = 0;
        std::uint32_t Hash = 0;
        std::uint32_t After = 0; // the line new keys of the section follow
    };
    // A value written: replacing the base entry at BaseLine, or a new line Key=Value.
    struct Written {
        std::string Key;
        std::string Value;
        std::uint32_t BaseLine = NoLine;
    };
    struct NewSection {
        std::string Name;
        std::vector<std::size_t> Entries; // indexes into FWritten
    };
    static constexpr std::uint32_t NoLine = 0xFFFFFFFF;

    void BuildIndex();
    const SectionSlot* FindSection(std::string_view Section) const;
    const Slot* FindEntry(std::string_view Section, std::string_view Key) const;
    std::string_view LineAt(std::uint32_t Line) const;
    std::string_view NameAt(std::uint32_t Line) const;
    std::uint32_t HeaderOf(std::uint32_t Entry) const;

    std::string FText; // as parsed, byte-order mark and all
    std::string FLineEnd = "\n";
    bool FUtf8Bom = false;
    bool FEndsWithBlankLine = true; // true for no lines: nothing to keep apart from
    std::vector<SectionSlot, HugePageAllocator<SectionSlot>> FSections;
    std::vector<Slot, HugePageAllocator<Slot>> FEntries; // hashed by section and key name
    std::vector<std::uint32_t> FHeaders; // the named headers' offsets: which section an entry is in

    std::vector<Written> FWritten;
    std::map<std::string, std::size_t> FWrittenByName;                // folded "section\nkey"
    std::map<std::uint32_t, std::size_t> FReplaced;                   // base entry line -> write
    std::map<std::uint32_t, std::vector<std::size_t>> FInsertedAfter; // base line -> new entries
    std::vector<NewSection> FNewSections;
};

} // namespace platform

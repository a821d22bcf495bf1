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

#include "TextFiles.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

// ASCII-case-insensitive comparison of two names after blanks around them are trimmed.
bool SameIniName(std::string_view A, std::string_view B);

// Why a name or value cannot be written as a line of its own (it would change the meaning of
// the file when read back); std::nullopt when it can.
std::optional<std::string> CheckIniSectionName(std::string_view Section);
std::optional<std::string> CheckIniKeyName(std::string_view Key);
std::optional<std::string> CheckIniValue(std::string_view Value);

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
    // The text stays one block as read: the index maps each section's and each key's first
    // appearance to its line offset, and what is written is kept apart and merged in by
    // Serialise. Files are small (capped at MaxTextFileSize), so plain maps do.
    struct SectionLines {
        std::size_t Header = 0; // offset of the section's first header
        std::size_t After = 0;  // the line new keys of the section follow
    };
    // A value written: replacing the base entry at BaseLine, or a new line Key=Value.
    struct Written {
        std::string Key;
        std::string Value;
        std::size_t BaseLine = NoLine;
    };
    struct NewSection {
        std::string Name;
        std::vector<std::size_t> Entries; // indexes into FWritten
    };
    static constexpr std::size_t NoLine = static_cast<std::size_t>(-1);

    void BuildIndex();
    const SectionLines* FindSection(std::string_view Section) const;
    std::optional<std::size_t> FindEntry(std::string_view Section, std::string_view Key) const;
    std::string_view LineAt(std::size_t Line) const;

    std::string FText; // as parsed, byte-order mark and all
    std::string FLineEnd = "\n";
    bool FUtf8Bom = false;
    bool FEndsWithBlankLine = true; // true for no lines: nothing to keep apart from
    std::unordered_map<std::string, SectionLines> FSections; // by folded section name
    std::unordered_map<std::string, std::size_t> FEntries;   // by folded "section\nkey"

    std::vector<Written> FWritten;
    std::map<std::string, std::size_t> FWrittenByName;              // folded "section\nkey"
    std::map<std::size_t, std::size_t> FReplaced;                   // base entry line -> write
    std::map<std::size_t, std::vector<std::size_t>> FInsertedAfter; // base line -> new entries
    std::vector<NewSection> FNewSections;
};

} // namespace platform

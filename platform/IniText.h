// The INI text format shared by the settings files and the per-user registry stand-in, and the
// file helpers that read it and replace it safely.
//
// Format: "[Section]" lines open a section; "Key=Value" lines inside a section are its entries.
// Section and key names are matched without regard to ASCII letter case and to blanks around
// them, but kept as written; a value is the rest of the line after the first '=' (no quoting, no
// escaping). A line ends at LF; carriage returns right before it belong to the ending, not to
// the line. Lines starting with ';' or '#' are comments. Anything else (garbage, lines holding
// NUL bytes, entries before the first section) is kept as it is but never matched, so rewriting
// a file keeps every line it does not change, in its order.
#pragma once

#include <cstddef>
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

class IniText {
public:
    IniText() = default;
    // Never fails: every line of Text ends up somewhere, malformed ones as opaque lines.
    static IniText Parse(std::string_view Text);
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
    enum class LineKind { Opaque, Comment, Header, Entry };
    struct Line {
        std::string Text; // as read, without its line ending
        LineKind Kind = LineKind::Opaque;
        std::string Name;         // section or key name, trimmed
        std::size_t ValuePos = 0; // entries: where the value starts in Text
    };

    static Line ParseLine(std::string Text);
    // Index of the first header of that section, or Lines.size().
    std::size_t FindHeader(std::string_view Section) const;

    std::vector<Line> FLines;
    std::string FLineEnd = "\n";
    bool FUtf8Bom = false;
};

enum class TextFileState { Missing, Read, Failed };

struct TextFileContents {
    TextFileState State = TextFileState::Missing;
    std::string Text;  // empty unless State is Read
    std::string Error; // why the file could not be read (State Failed)
};

// Reads a whole settings file. A file that does not exist is Missing (not an error); one that
// exists but cannot be read, is no regular file or is implausibly large is Failed.
TextFileContents ReadTextFile(const std::string& Path);

// Replaces Path with Text whole: writes a temporary file in the same folder, flushes it to the
// disk and renames it over Path, so a crash or a full disk leaves either the old or the new
// file, never a mix. A new file is readable by its owner only; an existing file keeps its
// permissions, and a symbolic link is followed. False (with Error set, and the old file
// untouched) on failure.
bool WriteTextFileAtomically(const std::string& Path, std::string_view Text, std::string& Error);

// Creates Path and any missing parent folders, private to the owner. True when Path is a folder
// afterwards.
bool CreateFolderPath(const std::string& Path);

} // namespace platform

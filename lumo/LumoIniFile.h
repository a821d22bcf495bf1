// The settings file of the property store: an INI file read and written by the library's own
// INI text format (platform/IniText.h). In plain mode every read looks at the file and every
// write replaces it at once; in buffered mode the file is read once, when the object is created,
// and written back only by Flush. Every write replaces the file whole and atomically, so a
// failed write leaves the old file as it was.
#pragma once

#include "IniText.h"

#include <optional>
#include <string>

namespace lumo {

class TVekIniFile {
public:
    TVekIniFile(std::string FileName, bool Buffered);
    // A buffered object is not flushed here: its owner decides whether changes are kept.
    ~TVekIniFile() = default;
    TVekIniFile(const TVekIniFile&) = delete;
    TVekIniFile& operator=(const TVekIniFile&) = delete;

    const std::string& FileName() const { return FFileName; }
    bool Buffered() const { return FBuffered; }
    // Buffered mode: changes not yet written by Flush.
    bool Modified() const { return FModified; }

    bool SectionExists(const std::string& Section) const;
    // The stored text; std::nullopt when the section or key is absent (or the file missing or
    // unreadable).
    std::optional<std::string> ReadValue(const std::string& Section, const std::string& Key) const;
    std::string ReadString(const std::string& Section, const std::string& Key,
                           const std::string& Default) const;
    // Plain mode: the file is replaced at once. Buffered mode: the text in memory changes. False
    // (LastError set) when the name or value cannot be stored or the file cannot be written.
    bool WriteString(const std::string& Section, const std::string& Key, const std::string& Value);
    // Buffered mode: writes the changes to the file (nothing to do when there are none). False
    // (LastError set, the changes kept for another try) when the file cannot be written; the
    // file on disk is then the old one.
    bool Flush();

    const std::string& LastError() const { return FLastError; }

private:
    bool Fail(std::string Message);

    std::string FFileName;
    bool FBuffered;
    bool FModified = false;
    platform::IniText FText; // buffered mode only
    std::string FLoadError;  // buffered mode: why the file could not be read
    std::string FLastError;
};

} // namespace lumo

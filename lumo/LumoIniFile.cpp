#include "LumoIniFile.h"

#include <utility>

namespace lumo {

namespace {

// A missing or unreadable file reads as empty.
platform::IniText LoadText(const std::string& FileName, std::string* LoadError) {
    platform::TextFileContents Contents = platform::ReadTextFile(FileName);
    if (LoadError != nullptr && Contents.State == platform::TextFileState::Failed)
        *LoadError = Contents.Error;
    return platform::IniText::ParseOwned(std::move(Contents.Text));
}

} // namespace

TVekIniFile::TVekIniFile(std::string FileName, bool Buffered)
    : FFileName(std::move(FileName)), FBuffered(Buffered) {
    if (FBuffered) FText = LoadText(FFileName, &FLoadError);
}

bool TVekIniFile::SectionExists(const std::string& Section) const {
    if (FBuffered) return FText.SectionExists(Section);
    return LoadText(FFileName, nullptr).SectionExists(Section);
}

std::optional<std::string> TVekIniFile::ReadValue(const std::string& Section,
                                                  const std::string& Key) const {
    if (FBuffered) return FText.Read(Section, Key);
    return LoadText(FFileName, nullptr).Read(Section, Key);
}

std::string TVekIniFile::ReadString(const std::string& Section, const std::string& Key,
                                    const std::string& Default) const {
    return ReadValue(Section, Key).value_or(Default);
}

bool TVekIniFile::Fail(std::string Message) {
    FLastError = std::move(Message);
    return false;
}

bool TVekIniFile::WriteString(const std::string& Section, const std::string& Key,
                              const std::string& Value) {
    std::string Error;
    if (FBuffered) {
        // Writing back what is there already changes nothing: the file need not be rewritten
        // (a program writes all its settings at every end, most of them unchanged).
        if (FText.Read(Section, Key) == Value) {
            FLastError.clear();
            return true;
        }
        if (!FText.Write(Section, Key, Value, Error)) return Fail(Error);
        FModified = true;
        FLastError.clear();
        return true;
    }
    std::string LoadError;
    platform::IniText Text = LoadText(FFileName, &LoadError);
    // Rewriting a file that exists but could not be read would throw its contents away.
    if (!LoadError.empty()) return Fail(LoadError);
    if (Text.Read(Section, Key) == Value) {
        FLastError.clear();
        return true;
    }
    if (!Text.Write(Section, Key, Value, Error)) return Fail(Error);
    if (!platform::WriteTextFileAtomically(FFileName, Text.Serialise(), Error)) return Fail(Error);
    FLastError.clear();
    return true;
}

bool TVekIniFile::Flush() {
    if (!FBuffered || !FModified) return true;
    if (!FLoadError.empty()) return Fail(FLoadError + "; the file was not overwritten");
    std::string Error;
    if (!platform::WriteTextFileAtomically(FFileName, FText.Serialise(), Error)) return Fail(Error);
    FModified = false;
    FLastError.clear();
    return true;
}

} // namespace lumo

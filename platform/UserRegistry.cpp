/*
 * Keeps each root's keys in one INI file. Every query reloads and parses that file through
 * LoadHive. Every change reads the file, edits the parsed IniText and writes it back whole through
 * Store. Key paths are compared only after NormaliseKey, so "\A\\B\" and "A\B" name the same key.
 * Fail records each failure in FLastError, and a successful CreateKey or WriteValue clears it.
 */
#include "UserRegistry.h"

#include "IniText.h"
#include "XdgFolders.h"

#include <utility>

namespace platform {

namespace {

constexpr const char* MachineHiveFile = "/etc/xdg/vekcalc/registry.ini";

std::optional<std::string>& MachineHiveOverride() {
    static std::optional<std::string> Path;
    return Path;
}

// A file that cannot be read counts as holding no keys.
IniText LoadHive(const std::string& File) {
    // A Missing or Failed read leaves Text empty, so the hive parses as holding no sections.
    const TextFileContents Contents = ReadTextFile(File);
    return IniText::Parse(Contents.Text);
}

// The section that holds Key as written in the file (a hand-written file may spell the path
// with extra backslashes), or the normalised path when there is none yet.
std::string SectionOf(const IniText& Hive, const std::string& Path) {
    // The first section whose normalised name matches is returned in its stored spelling, so that
    // a write lands in the section already in the file.
    for (const std::string& Section : Hive.SectionNames())
        if (SameIniName(UserRegistry::NormaliseKey(Section), Path)) return Section;
    return Path;
}

// Candidate is under Key when Key is its prefix followed by a backslash: "A\B\C" is under "A\B",
// but "A\BC" is not, because its character at index 3 is 'C'.
bool IsSubKeyOf(std::string_view Candidate, std::string_view Key) {
    return Candidate.size() > Key.size() && Candidate[Key.size()] == '\\' &&
           SameIniName(Candidate.substr(0, Key.size()), Key);
}

} // namespace

std::string RegistryHiveFile(RegistryRoot Root) {
    // The override replaces only the machine file; the user's file always follows ConfigHome.
    if (Root == RegistryRoot::LocalMachine) return MachineHiveOverride().value_or(MachineHiveFile);
    return ConfigHome() + "/vekcalc/registry.ini";
}

void OverrideMachineHiveFile(std::optional<std::string> Path) {
    MachineHiveOverride() = std::move(Path);
}

UserRegistry::UserRegistry(RegistryRoot Root) : FRoot(Root), FFile(RegistryHiveFile(Root)) {}

// Splits on backslashes and keeps only the non-empty pieces. The `<=` takes in the piece after the
// last backslash, and Start = End + 1 then passes the size to end the loop.
std::string UserRegistry::NormaliseKey(std::string_view Key) {
    std::string Result;
    std::size_t Start = 0;
    while (Start <= Key.size()) {
        auto End = Key.find('\\', Start);
        if (End == std::string_view::npos) End = Key.size();
        if (End > Start) {
            if (!Result.empty()) Result += '\\';
            Result.append(Key.substr(Start, End - Start));
        }
        Start = End + 1;
    }
    return Result;
}

bool UserRegistry::KeyExists(std::string_view Key) const {
    const std::string Path = NormaliseKey(Key);
    // An empty path is the root, which exists even when the file is missing.
    if (Path.empty()) return true; // the root itself
    for (const std::string& Section : LoadHive(FFile).SectionNames()) {
        const std::string Stored = NormaliseKey(Section);
        // A key also exists when only a deeper sub-key has a section, as with "A" when the file
        // holds only "[A\B]".
        if (SameIniName(Stored, Path) || IsSubKeyOf(Stored, Path)) return true;
    }
    return false;
}

std::optional<std::string> UserRegistry::ReadValue(std::string_view Key,
                                                   std::string_view Name) const {
    const std::string Path = NormaliseKey(Key);
    // The root itself holds no values.
    if (Path.empty()) return std::nullopt;
    const IniText Hive = LoadHive(FFile);
    return Hive.Read(SectionOf(Hive, Path), Name);
}

bool UserRegistry::Fail(std::string Message) {
    FLastError = std::move(Message);
    return false;
}

bool UserRegistry::Store(const std::string& Text) {
    // The parent folder is created only when the path has a slash after its first character; a
    // file with no slash, or one directly under "/", skips this step.
    const auto Slash = FFile.rfind('/');
    if (Slash != std::string::npos && Slash > 0 && !CreateFolderPath(FFile.substr(0, Slash)))
        return Fail("Cannot create the folder of \"" + FFile + "\"");
    std::string Error;
    if (!WriteTextFileAtomically(FFile, Text, Error)) return Fail(Error);
    FLastError.clear();
    return true;
}

bool UserRegistry::CreateKey(std::string_view Key) {
    if (ReadOnly()) return Fail("The machine keys are read-only");
    // A key that already exists succeeds without rewriting the file.
    if (KeyExists(Key)) {
        FLastError.clear();
        return true;
    }
    const TextFileContents Contents = ReadTextFile(FFile);
    // Rewriting a file that could not be read would lose every key in it.
    if (Contents.State == TextFileState::Failed) return Fail(Contents.Error);
    IniText Hive = IniText::Parse(Contents.Text);
    std::string Error;
    if (!Hive.AddSection(NormaliseKey(Key), Error)) return Fail(Error);
    return Store(Hive.Serialise());
}

bool UserRegistry::WriteValue(std::string_view Key, std::string_view Name, std::string_view Value) {
    if (ReadOnly()) return Fail("The machine keys are read-only");
    const TextFileContents Contents = ReadTextFile(FFile);
    if (Contents.State == TextFileState::Failed) return Fail(Contents.Error);
    // A missing file parses as an empty hive, so the first write creates the file.
    IniText Hive = IniText::Parse(Contents.Text);
    std::string Error;
    if (!Hive.Write(SectionOf(Hive, NormaliseKey(Key)), Name, Value, Error)) return Fail(Error);
    return Store(Hive.Serialise());
}

} // namespace platform

#include "XdgFolders.h"

#include "UserAccount.h"

#include <cstdlib>
#include <fstream>
#include <optional>

namespace platform {

namespace {

std::string WithoutFinalSlash(std::string Path) {
    while (Path.size() > 1 && Path.back() == '/')
        Path.pop_back();
    return Path;
}

// Home-relative path; Sub starts with '/' (or is empty), and a home of "/" adds nothing.
std::string UnderHome(const std::string& Sub) {
    std::string Home = HomeFolder();
    if (Home == "/") Home.clear();
    return Home.empty() && Sub.empty() ? "/" : Home + Sub;
}

std::optional<std::string> NonEmptyVariable(const char* Name) {
    const char* Value = std::getenv(Name);
    if (Value == nullptr || *Value == '\0') return std::nullopt;
    return std::string(Value);
}

// The base-directory rules ignore relative paths: they would depend on the working folder.
std::string BaseFolder(const char* Variable, const char* SubPath) {
    const auto Value = NonEmptyVariable(Variable);
    if (Value && Value->front() == '/') return WithoutFinalSlash(*Value);
    return UnderHome(SubPath);
}

// Reads Key from user-dirs.dirs, whose lines look like XDG_MUSIC_DIR="$HOME/Music" or
// XDG_MUSIC_DIR="/srv/music". Other forms are not part of the format and are skipped.
std::optional<std::string> UserDir(const std::string& Key) {
    std::ifstream File(ConfigHome() + "/user-dirs.dirs");
    std::string Line;
    std::optional<std::string> Found;
    while (std::getline(File, Line)) {
        const auto Start = Line.find_first_not_of(" \t");
        if (Start == std::string::npos || Line[Start] == '#') continue;
        const auto Equals = Line.find('=', Start);
        if (Equals == std::string::npos || Line.compare(Start, Equals - Start, Key) != 0) continue;
        const auto Open = Equals + 1;
        if (Open >= Line.size() || Line[Open] != '"') continue;
        std::string Value;
        bool Closed = false;
        for (auto I = Open + 1; I < Line.size(); ++I) {
            if (Line[I] == '\\' && I + 1 < Line.size()) {
                Value += Line[++I];
            } else if (Line[I] == '"') {
                Closed = true;
                break;
            } else {
                Value += Line[I];
            }
        }
        if (!Closed) continue;
        const std::string HomePrefix = "$HOME";
        if (Value.compare(0, HomePrefix.size(), HomePrefix) == 0 &&
            (Value.size() == HomePrefix.size() || Value[HomePrefix.size()] == '/'))
            Value = UnderHome(Value.substr(HomePrefix.size()));
        else if (Value.empty() || Value.front() != '/')
            continue;
        // The last assignment wins, as when the file is sourced by a shell.
        Found = WithoutFinalSlash(Value);
    }
    return Found;
}

std::string UserFolder(const std::string& Key, const char* Fallback) {
    if (auto Dir = UserDir(Key)) return *Dir;
    return UnderHome(Fallback);
}

} // namespace

std::string HomeFolder() {
    if (auto Home = NonEmptyVariable("HOME")) return WithoutFinalSlash(*Home);
    if (auto Home = AccountHomeFolder()) return WithoutFinalSlash(*Home);
    return "/";
}

std::string ConfigHome() {
    return BaseFolder("XDG_CONFIG_HOME", "/.config");
}

std::string DataHome() {
    return BaseFolder("XDG_DATA_HOME", "/.local/share");
}

std::string DocumentsFolder() {
    return UserFolder("XDG_DOCUMENTS_DIR", "/Documents");
}
std::string PicturesFolder() {
    return UserFolder("XDG_PICTURES_DIR", "/Pictures");
}
std::string MusicFolder() {
    return UserFolder("XDG_MUSIC_DIR", "/Music");
}

std::string TempFolder() {
    return WithoutFinalSlash(NonEmptyVariable("TMPDIR").value_or("/tmp"));
}

} // namespace platform

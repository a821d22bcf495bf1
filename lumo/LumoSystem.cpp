#include "LumoSystem.h"

#include "LumoConvert.h"

#include "PlatformVersion.h"
#include "ThemeSwitch.h"
#include "UserAccount.h"
#include "XdgFolders.h"

#include <sys/stat.h>

namespace lumo {

namespace {

// Stands in for the token when the login name cannot be read.
constexpr const char* SUnknownUser = "vek";

constexpr const char* UserToken = "%USER%";
constexpr int UserTokenLength = 6;

// The longest name the lookup accepts; a longer one counts as a failed lookup.
constexpr std::size_t MaxUserNameLength = 255;

} // namespace

bool IsXPOrLater() {
    const auto V = platform::PlatformVersion();
    return (V.Major >= 5 && V.Minor >= 1) || V.Major >= 6;
}

bool IsVistaOrLater() {
    return platform::PlatformVersion().Major >= 6;
}

bool VisualThemesActive() {
    // Older versions have no themes: do not even look at the switch.
    if (!IsXPOrLater()) return false;
    const platform::ThemeKey Key = platform::ReadThemeKey();
    if (!Key.Exists) return false;
    // Only an explicit "0" turns themes off; a missing value counts as on.
    return Key.Value.value_or(std::string()) != "0";
}

std::string LoginUserName() {
    const auto Name = platform::LoginName();
    if (!Name || Name->size() > MaxUserNameLength) return std::string();
    return *Name;
}

std::string ExpandUserToken(const std::string& S) {
    std::string User = LoginUserName();
    if (User.empty()) User = SUnknownUser;
    std::string Text = S;
    std::size_t From = 0;
    for (;;) {
        const auto Found = UpperCaseByTable(Text).find(UserToken, From);
        if (Found == std::string::npos) return Text;
        const int P = static_cast<int>(Found) + 1;
        Text = LeftPart(Text, P - 1) + User + TextAfterPos(Text, P - 1 + UserTokenLength);
        // Continue after the inserted name, so a name containing the token is not expanded.
        From = Found + User.size();
    }
}

bool FolderExists(const std::string& Path) {
    struct stat Info {};
    return !Path.empty() && stat(Path.c_str(), &Info) == 0 && S_ISDIR(Info.st_mode);
}

void AddTrailingBackslash(std::string& Path) {
    if (!Path.empty() && Path.back() != '/') Path += '/';
}

void DropTrailingBackslash(std::string& Path) {
    if (!Path.empty() && Path.back() == '/') Path.pop_back();
}

// This platform has no system or Windows folder; the shared-library and system-wide trees play
// their part.
std::string SystemFolderPath() {
    std::string Path = "/usr/lib";
    AddTrailingBackslash(Path);
    return Path;
}

std::string WindowsFolderPath() {
    std::string Path = "/usr";
    AddTrailingBackslash(Path);
    return Path;
}

std::string TempFolderPath() {
    // Reported with a final separator, so callers can append a file name directly.
    std::string Path = platform::TempFolder();
    AddTrailingBackslash(Path);
    return Path;
}

} // namespace lumo

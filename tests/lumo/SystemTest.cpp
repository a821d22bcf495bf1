/*
 * Checks the lumo system layer against overridable seams of the platform layer for the version,
 * the theme switch and the login name; TearDown clears all three after every test. Version tests
 * compare IsXPOrLater and IsVistaOrLater against overridden numbers. Theme tests supply the switch
 * either through the override or through the per-user registry file under XDG_CONFIG_HOME. The
 * other tests cover the login-name lookup and %USER% expansion, the separator and folder helpers,
 * and the XDG base and user folders. Environment changes all go through ScopedEnv, so each
 * variable is restored at the end of its scope.
 */
#include "LumoSystem.h"

#include "PlatformVersion.h"
#include "ThemeSwitch.h"
#include "UserAccount.h"
#include "UserRegistry.h"
#include "XdgFolders.h"

#include "TempEnv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <pwd.h>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

using namespace lumo;
using testsupport::ScopedEnv;
using testsupport::ScratchFolder;

namespace {

void WriteFile(const std::string& Path, const std::string& Text) {
    std::ofstream(Path) << Text;
}

// Every test starts from the layer's own answers and leaves no seam behind.
class SystemTest : public ::testing::Test {
protected:
    // Resetting all three seams lets the next test see the layer's real answers, whatever this
    // test overrode.
    void TearDown() override {
        platform::OverridePlatformVersion(std::nullopt);
        platform::OverrideThemeKeySource(nullptr);
        platform::OverrideLoginNameSource(nullptr);
    }
    // The name is captured by value; std::nullopt makes the lookup behave as a failure.
    static void UseUser(std::optional<std::string> Name) {
        platform::OverrideLoginNameSource([Name] { return Name; });
    }
};

// The expected name comes straight from the password entry of the effective user, regardless of
// USER and LOGNAME. It is empty when the entry or its name is missing.
std::string RealLoginName() {
    const passwd* Entry = getpwuid(geteuid());
    return Entry != nullptr && Entry->pw_name != nullptr ? Entry->pw_name : "";
}

} // namespace

// --- versions and themes ---

TEST_F(SystemTest, VersionChecks) {
    struct Case {
        int Major, Minor;
        bool XP, Vista;
    };
    // IsXPOrLater holds from 5.1 and IsVistaOrLater from 6.0. 4.90 is below both despite its large
    // minor number, so the major number is compared first.
    for (const Case& C :
         {Case{4, 90, false, false}, Case{5, 0, false, false}, Case{5, 1, true, false},
          Case{5, 2, true, false}, Case{6, 0, true, true}, Case{10, 0, true, true}}) {
        platform::OverridePlatformVersion(platform::VersionNumbers{C.Major, C.Minor});
        EXPECT_EQ(IsXPOrLater(), C.XP) << C.Major << "." << C.Minor;
        EXPECT_EQ(IsVistaOrLater(), C.Vista) << C.Major << "." << C.Minor;
    }
}

// Without an override, the layer reports a version of 6.0 or later.
TEST_F(SystemTest, LayerReportsAModernVersion) {
    EXPECT_TRUE(IsXPOrLater());
    EXPECT_TRUE(IsVistaOrLater());
}

TEST_F(SystemTest, VisualThemesActive) {
    struct Case {
        const char* Name;
        platform::VersionNumbers Version;
        platform::ThemeKey Key;
        bool Expected;
    };
    // From 5.1 on, themes are on unless the value is exactly "0". A missing, empty or "00" value
    // counts as on, while a missing key means off.
    const std::vector<Case> Cases = {
        {"XP, switch 0", {5, 1}, {true, "0"}, false},
        {"XP, switch 1", {5, 1}, {true, "1"}, true},
        {"XP, value missing", {5, 1}, {true, std::nullopt}, true},
        {"XP, empty value", {5, 1}, {true, ""}, true},
        {"XP, value 00", {5, 1}, {true, "00"}, true},
        {"XP, key missing", {5, 1}, {false, std::nullopt}, false},
        {"modern, switch 0", {10, 0}, {true, "0"}, false},
        {"modern, switch 1", {10, 0}, {true, "1"}, true},
    };
    for (const auto& C : Cases) {
        platform::OverridePlatformVersion(C.Version);
        // The key is captured by value, so each lambda returns its own case.
        platform::OverrideThemeKeySource([Key = C.Key] { return Key; });
        EXPECT_EQ(VisualThemesActive(), C.Expected) << C.Name;
    }
}

TEST_F(SystemTest, OldVersionHasNoThemesAndNeverReadsTheSwitch) {
    int Reads = 0;
    platform::OverrideThemeKeySource([&Reads] {
        ++Reads;
        return platform::ThemeKey{true, "1"};
    });
    platform::OverridePlatformVersion(platform::VersionNumbers{5, 0});
    EXPECT_FALSE(VisualThemesActive());
    // Below 5.1 the result is false before the switch source is consulted, so the counter stays at
    // zero.
    EXPECT_EQ(Reads, 0);
}

TEST_F(SystemTest, UnreadableSwitchReachesTheCaller) {
    platform::OverrideThemeKeySource(
        []() -> platform::ThemeKey { throw std::runtime_error("Invalid data type"); });
    // A failure to read the switch reaches the caller as the exception, rather than counting as on
    // or off.
    EXPECT_THROW(VisualThemesActive(), std::runtime_error);
}

TEST_F(SystemTest, ThemesActiveByDefault) {
    // A fresh user: no theme switch of its own in the per-user registry.
    ScratchFolder Config;
    // A fresh, empty config folder holds no registry file, so no switch is found and themes count
    // as on.
    ScopedEnv ConfigHome("XDG_CONFIG_HOME", Config.Path());
    EXPECT_TRUE(VisualThemesActive());
}

// The switch lives in the per-user registry stand-in, in the user's configuration folder.
TEST_F(SystemTest, ThemeSwitchIsReadFromTheCurrentUsersKey) {
    ScratchFolder Home;
    ScopedEnv HomeVar("HOME", Home.Path());
    ScopedEnv ConfigVar("XDG_CONFIG_HOME", Home.Path() + "/config");
    const char* Key = "Software\\Microsoft\\Windows\\CurrentVersion\\ThemeManager";
    platform::UserRegistry Reg(platform::RegistryRoot::CurrentUser);

    // No key in the stand-in: the desktop's themed drawing applies.
    EXPECT_TRUE(platform::ReadThemeKey().Exists);
    EXPECT_EQ(platform::ReadThemeKey().Value, std::nullopt);
    EXPECT_TRUE(lumo::VisualThemesActive());

    ASSERT_TRUE(Reg.CreateKey(Key));
    EXPECT_TRUE(platform::ReadThemeKey().Exists);
    EXPECT_EQ(platform::ReadThemeKey().Value, std::nullopt);
    EXPECT_TRUE(lumo::VisualThemesActive()); // a missing value counts as on

    // Only the value "0" turns themes off; writing "1" afterwards turns them on again.
    ASSERT_TRUE(Reg.WriteValue(Key, "ThemeActive", "0"));
    EXPECT_EQ(platform::ReadThemeKey().Value, "0");
    EXPECT_FALSE(lumo::VisualThemesActive());

    ASSERT_TRUE(Reg.WriteValue(Key, "ThemeActive", "1"));
    EXPECT_TRUE(lumo::VisualThemesActive());
}

// --- user name ---

TEST_F(SystemTest, LoginUserNameComesFromThePasswordDatabase) {
    // The environment is not consulted: any process can set these.
    ScopedEnv User("USER", "somebody-else");
    ScopedEnv LogName("LOGNAME", "somebody-else");
    const std::string Expected = RealLoginName();
    // If the password lookup fails, the expected name is empty, and the test stops rather than
    // compare two empty names.
    ASSERT_FALSE(Expected.empty());
    EXPECT_EQ(LoginUserName(), Expected);
}

TEST_F(SystemTest, LoginUserNameIsEmptyWhenTheLookupFails) {
    UseUser(std::nullopt);
    EXPECT_EQ(LoginUserName(), "");
    // A name longer than the lookup accepts counts as a failure.
    UseUser(std::string(256, 'a'));
    EXPECT_EQ(LoginUserName(), "");
    UseUser(std::string(255, 'a'));
    EXPECT_EQ(LoginUserName(), std::string(255, 'a'));
}

TEST_F(SystemTest, ExpandUserToken) {
    struct Case {
        std::optional<std::string> User;
        const char* Input;
        const char* Expected;
    };
    // The token matches in any ASCII case and is replaced wherever it appears. In "%%USER%%" only
    // the middle token matches, giving "%Ann%". A missing or empty name inserts a fixed fallback
    // name. Replacements are not scanned again, so with the name "x%USER", "%USER%%" becomes
    // "x%USER%" rather than forming a new token.
    const std::vector<Case> Cases = {
        {"Ann", "/data/%user%/x", "/data/Ann/x"},
        {"Ann", "%USER%-%User%.cfg", "Ann-Ann.cfg"},
        {"Ann", "%USER%%uSeR%", "AnnAnn"},
        {"Ann", "no token", "no token"},
        {"Ann", "%USER", "%USER"},
        {"Ann", "%%USER%%", "%Ann%"},
        {"Ann", "", ""},
        // Only ASCII letters fold, so an accented capital does not make a token.
        {"Ann", "%US\xC9R%", "%US\xC9R%"},
        {std::nullopt, "/data/%USER%/x", "/data/vek/x"},
        {"", "%user%", "vek"},
        // The inserted name is not searched again.
        {"%USER%", "a%user%b%USER%", "a%USER%b%USER%"},
        {"x%USER", "%USER%%", "x%USER%"},
    };
    for (const auto& C : Cases) {
        UseUser(C.User);
        EXPECT_EQ(ExpandUserToken(C.Input), C.Expected)
            << "user " << C.User.value_or("(none)") << ", input " << C.Input;
    }
}

// --- folders ---

TEST_F(SystemTest, FolderExists) {
    ScratchFolder Dir;
    const std::string File = Dir.Path() + "/file.txt";
    WriteFile(File, "x");
    // A path with a trailing separator still names the folder. A file, an empty path and a missing
    // path do not.
    EXPECT_TRUE(FolderExists(Dir.Path()));
    EXPECT_TRUE(FolderExists(Dir.Path() + "/"));
    EXPECT_FALSE(FolderExists(File));
    EXPECT_FALSE(FolderExists(""));
    EXPECT_FALSE(FolderExists(Dir.Path() + "/missing"));
}

TEST_F(SystemTest, TrailingSeparator) {
    struct Case {
        const char* Input;
        const char* Added;
        const char* Dropped;
    };
    // AddTrailingBackslash appends "/" only when the last character is not one, and it leaves ""
    // empty. DropTrailingBackslash removes a single trailing "/", so "/tmp//" keeps one separator
    // and "/" becomes "".
    for (const Case& C : {Case{"", "", ""}, Case{"/", "/", ""}, Case{"/tmp", "/tmp/", "/tmp"},
                          Case{"/tmp/", "/tmp/", "/tmp"}, Case{"/tmp//", "/tmp//", "/tmp/"}}) {
        std::string Added = C.Input;
        AddTrailingBackslash(Added);
        EXPECT_EQ(Added, C.Added) << C.Input;
        std::string Dropped = C.Input;
        DropTrailingBackslash(Dropped);
        EXPECT_EQ(Dropped, C.Dropped) << C.Input;
    }
}

TEST_F(SystemTest, StandInFolders) {
    EXPECT_EQ(SystemFolderPath(), "/usr/lib/");
    EXPECT_EQ(WindowsFolderPath(), "/usr/");
}

TEST_F(SystemTest, TempFolderPathEndsWithOneSeparator) {
    struct Case {
        std::optional<std::string> TmpDir;
        const char* Expected;
    };
    // An unset or empty TMPDIR falls back to /tmp, and a separator is added only when missing.
    for (const Case& C : {Case{std::nullopt, "/tmp/"}, Case{"", "/tmp/"},
                          Case{"/var/tmp", "/var/tmp/"}, Case{"/var/tmp/", "/var/tmp/"}}) {
        ScopedEnv TmpDir("TMPDIR", C.TmpDir);
        EXPECT_EQ(TempFolderPath(), C.Expected) << C.TmpDir.value_or("(unset)");
    }
}

// --- per-user folders of the platform layer ---

class XdgFoldersTest : public ::testing::Test {
protected:
    // HOME points at the scratch folder and both base variables are unset, so every folder here
    // derives from HOME.
    ScratchFolder Home;
    ScopedEnv HomeVar{"HOME", Home.Path()};
    ScopedEnv ConfigVar{"XDG_CONFIG_HOME", std::nullopt};
    ScopedEnv DataVar{"XDG_DATA_HOME", std::nullopt};
};

TEST_F(XdgFoldersTest, DefaultsUnderHome) {
    EXPECT_EQ(platform::HomeFolder(), Home.Path());
    EXPECT_EQ(platform::ConfigHome(), Home.Path() + "/.config");
    EXPECT_EQ(platform::DataHome(), Home.Path() + "/.local/share");
    EXPECT_EQ(platform::DocumentsFolder(), Home.Path() + "/Documents");
    EXPECT_EQ(platform::PicturesFolder(), Home.Path() + "/Pictures");
    EXPECT_EQ(platform::MusicFolder(), Home.Path() + "/Music");
}

TEST_F(XdgFoldersTest, BaseVariablesMustBeAbsolute) {
    ScopedEnv Config("XDG_CONFIG_HOME", "/etc/somewhere/");
    ScopedEnv Data("XDG_DATA_HOME", "relative/share");
    // An absolute XDG_CONFIG_HOME is used with its trailing separator dropped. The relative
    // XDG_DATA_HOME is ignored, so the default under HOME applies.
    EXPECT_EQ(platform::ConfigHome(), "/etc/somewhere");
    EXPECT_EQ(platform::DataHome(), Home.Path() + "/.local/share");
}

TEST_F(XdgFoldersTest, UserDirsFileNamesTheFolders) {
    std::filesystem::create_directories(Home.Path() + "/.config");
    WriteFile(Home.Path() + "/.config/user-dirs.dirs", "# written by xdg-user-dirs-update\n"
                                                       "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n"
                                                       "XDG_PICTURES_DIR=\"/srv/pictures/\"\n"
                                                       "XDG_MUSIC_DIR=relative/not/allowed\n"
                                                       "  XDG_MUSIC_DIR=\"$HOMEWORK/x\"\n");
    // $HOME in the file expands to the scratch home, and the trailing separator of /srv/pictures/
    // is dropped. Neither the relative value nor the indented line naming $HOMEWORK gives a music
    // folder, so Music falls back to its default.
    EXPECT_EQ(platform::DocumentsFolder(), Home.Path() + "/Dokumente");
    EXPECT_EQ(platform::PicturesFolder(), "/srv/pictures");
    EXPECT_EQ(platform::MusicFolder(), Home.Path() + "/Music");
}

TEST_F(XdgFoldersTest, HomeFallsBackToThePasswordDatabase) {
    // With HOME unset, the home folder comes from the effective user's password entry. The
    // expected value has trailing separators trimmed, but a lone "/" is kept.
    ScopedEnv NoHome("HOME", std::nullopt);
    const passwd* Entry = getpwuid(geteuid());
    ASSERT_NE(Entry, nullptr);
    std::string Expected = Entry->pw_dir;
    while (Expected.size() > 1 && Expected.back() == '/')
        Expected.pop_back();
    EXPECT_EQ(platform::HomeFolder(), Expected);
}

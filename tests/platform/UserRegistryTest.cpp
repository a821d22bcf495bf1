// The registry stand-in: per-user keys in an INI file of the user's, the machine's read-only.
#include "UserRegistry.h"

#include "StoreTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using storetest::ModeOf;
using storetest::ReadFile;
using storetest::ScopedEnv;
using storetest::ScratchFolder;
using storetest::WriteFile;

// Home is declared before the two variables so its path exists when they are set. Members are
// destroyed in reverse order, so the variables are restored before the folder is removed. With
// XDG_CONFIG_HOME pointing into Home, the user hive lands at HiveFile.
class UserRegistryTest : public ::testing::Test {
protected:
    // Clears the machine-hive override so that a later test sees the default path again.
    void TearDown() override { platform::OverrideMachineHiveFile(std::nullopt); }

    ScratchFolder Home;
    ScopedEnv HomeVar{"HOME", Home.Path()};
    ScopedEnv ConfigVar{"XDG_CONFIG_HOME", Home / "config"};
    const std::string HiveFile = Home / "config/vekcalc/registry.ini";
};

TEST_F(UserRegistryTest, CurrentUserKeysPersistAcrossObjects) {
    EXPECT_EQ(platform::RegistryHiveFile(platform::RegistryRoot::CurrentUser), HiveFile);
    {
        platform::UserRegistry Reg(platform::RegistryRoot::CurrentUser);
        EXPECT_FALSE(Reg.KeyExists("Software\\Vek Consultancy"));
        // Stray leading and trailing backslashes are accepted here and dropped from the stored
        // name, as the file contents below show.
        ASSERT_TRUE(Reg.CreateKey("\\Software\\Vek Consultancy\\")) << Reg.LastError();
        ASSERT_TRUE(Reg.WriteValue("Software\\Vek Consultancy\\Defaults", "Paper Visible", "1"));
    }
    // Checked after Reg is destroyed: the hive is private to the user.
    EXPECT_EQ(ModeOf(HiveFile), 0600u);
    // The created key is kept as an empty section. Its parent Software gets no section of its own.
    EXPECT_EQ(ReadFile(HiveFile), "[Software\\Vek Consultancy]\n"
                                  "\n"
                                  "[Software\\Vek Consultancy\\Defaults]\n"
                                  "Paper Visible=1\n");

    const platform::UserRegistry Reg(platform::RegistryRoot::CurrentUser);
    // Paths match in any letter case and with stray backslashes; parents of keys exist.
    EXPECT_EQ(Reg.ReadValue("\\software\\\\VEK CONSULTANCY\\defaults", "paper visible"), "1");
    EXPECT_TRUE(Reg.KeyExists("SOFTWARE"));
    EXPECT_TRUE(Reg.KeyExists("Software\\Vek Consultancy\\Defaults"));
    // A key must match whole path parts. A prefix of a key's name is not a key.
    EXPECT_FALSE(Reg.KeyExists("Software\\Vek"));
    EXPECT_FALSE(Reg.KeyExists("Software\\Vek Consultancy\\Defaults\\Sub"));
    // A value belongs only to its own key, not to the key's parents.
    EXPECT_EQ(Reg.ReadValue("Software\\Vek Consultancy", "Paper Visible"), std::nullopt);
}

TEST_F(UserRegistryTest, MachineKeysAreReadOnly) {
    EXPECT_EQ(platform::RegistryHiveFile(platform::RegistryRoot::LocalMachine),
              "/etc/xdg/vekcalc/registry.ini");
    const std::string MachineFile = Home / "machine.ini";
    platform::OverrideMachineHiveFile(MachineFile);
    platform::UserRegistry Machine(platform::RegistryRoot::LocalMachine);
    EXPECT_TRUE(Machine.ReadOnly());
    EXPECT_FALSE(Machine.KeyExists("SOFTWARE\\Microsoft")); // no file: no keys

    const std::string Hive = "[SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion]\n"
                             "RegisteredOwner=Ann Admin\n";
    // Written after Machine was constructed, yet the read below still finds it.
    WriteFile(MachineFile, Hive);
    EXPECT_EQ(
        Machine.ReadValue("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", "RegisteredOwner"),
        "Ann Admin");
    EXPECT_FALSE(Machine.WriteValue("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion",
                                    "RegisteredOwner", "Mallory"));
    EXPECT_FALSE(Machine.CreateKey("SOFTWARE\\New"));
    EXPECT_FALSE(Machine.LastError().empty());
    // The refused writes left the machine file byte for byte as it was, and created no user hive.
    EXPECT_EQ(ReadFile(MachineFile), Hive);
    EXPECT_FALSE(std::filesystem::exists(HiveFile));
}

TEST_F(UserRegistryTest, UnreadableHiveIsNeitherUsedNorOverwritten) {
    // A folder at the hive's path makes it unreadable. The checks below confirm it is not replaced
    // by a file.
    std::filesystem::create_directories(HiveFile);
    platform::UserRegistry Reg(platform::RegistryRoot::CurrentUser);
    EXPECT_FALSE(Reg.KeyExists("Software"));
    EXPECT_FALSE(Reg.WriteValue("Software", "X", "1"));
    EXPECT_FALSE(Reg.CreateKey("Software"));
    EXPECT_TRUE(std::filesystem::is_directory(HiveFile));
}

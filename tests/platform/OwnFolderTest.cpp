// Which folders count as our own to keep settings or a socket in: real folders on disk, links
// among them.
#include "TextFiles.h"

#include "CaseNames.h"
#include "TempEnv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::FolderSharing;

enum class Kind { Folder, LinkToFolder, File, Missing };

struct FolderCase {
    const char* Name;
    Kind What;
    mode_t Mode; // of the folder (the link's target for a link)
    FolderSharing Sharing;
    const char* Suffix;  // appended to the path asked about
    const char* Refusal; // part of the reason; nullptr when the folder is accepted
};

std::string CaseName(const FolderCase& C) {
    return C.Name;
}
void PrintTo(const FolderCase& C, std::ostream* Out) {
    *Out << C.Name;
}

class OwnFolderTest : public ::testing::TestWithParam<FolderCase> {
protected:
    testsupport::ScratchFolder Scratch;
};

TEST_P(OwnFolderTest, AcceptsOnlyAPrivateFolderOfOurs) {
    const FolderCase& C = GetParam();
    const std::string Folder = Scratch / "private";
    ASSERT_EQ(::mkdir(Folder.c_str(), 0700), 0);
    ASSERT_EQ(::chmod(Folder.c_str(), C.Mode), 0);
    std::string Asked = Scratch / "asked";
    switch (C.What) {
    case Kind::Folder:
        Asked = Folder;
        break;
    case Kind::LinkToFolder:
        // As a link in a shared temporary folder would point at it.
        std::filesystem::create_symlink(Folder, Asked);
        break;
    case Kind::File:
        std::ofstream(Asked) << "not a folder";
        break;
    case Kind::Missing:
        break;
    }
    Asked += C.Suffix;

    std::string Error;
    const bool Accepted = platform::IsOwnFolder(Asked, C.Sharing, Error);
    if (!C.Refusal) {
        EXPECT_TRUE(Accepted) << Error;
        return;
    }
    EXPECT_FALSE(Accepted);
    EXPECT_NE(Error.find(C.Refusal), std::string::npos) << Error;
    EXPECT_NE(Error.find(Asked), std::string::npos) << Error;
}

INSTANTIATE_TEST_SUITE_P(
    Folders, OwnFolderTest,
    ::testing::Values(
        FolderCase{"PrivateFolder", Kind::Folder, 0700, FolderSharing::OwnerOnly, "", nullptr},
        FolderCase{"PrivateFolderWithFinalSlash", Kind::Folder, 0700, FolderSharing::OwnerOnly, "/",
                   nullptr},
        FolderCase{"ReadableSettingsFolder", Kind::Folder, 0755, FolderSharing::ReadableByOthers,
                   "", nullptr},
        FolderCase{"SocketFolderOthersMayEnter", Kind::Folder, 0711, FolderSharing::OwnerOnly, "",
                   "others may enter it"},
        FolderCase{"FolderOthersMayWriteInto", Kind::Folder, 0775, FolderSharing::ReadableByOthers,
                   "", "others may write into it"},
        FolderCase{"LinkToAPrivateFolder", Kind::LinkToFolder, 0700, FolderSharing::OwnerOnly, "",
                   "symbolic link"},
        FolderCase{"LinkToAPrivateFolderWithFinalSlash", Kind::LinkToFolder, 0700,
                   FolderSharing::OwnerOnly, "/", "symbolic link"},
        FolderCase{"OwnLinkToASettingsFolder", Kind::LinkToFolder, 0755,
                   FolderSharing::ReadableByOthers, "", nullptr},
        FolderCase{"OwnLinkToASettingsFolderOthersMayWriteInto", Kind::LinkToFolder, 0777,
                   FolderSharing::ReadableByOthers, "", "others may write into it"},
        FolderCase{"File", Kind::File, 0700, FolderSharing::ReadableByOthers, "", "not a folder"},
        FolderCase{"Missing", Kind::Missing, 0700, FolderSharing::OwnerOnly, "", "No such file"}),
    testsupport::CaseNamer());

// Root can hand a folder to another user; anyone else cannot make one to test with.
TEST(OwnFolderOwnerTest, AnotherUsersFolderIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a folder away needs root";
    testsupport::ScratchFolder Scratch;
    const std::string Folder = Scratch / "theirs";
    ASSERT_EQ(::mkdir(Folder.c_str(), 0700), 0);
    ASSERT_EQ(::chown(Folder.c_str(), 65534, 65534), 0);
    std::string Error;
    EXPECT_FALSE(platform::IsOwnFolder(Folder, FolderSharing::OwnerOnly, Error));
    EXPECT_NE(Error.find("belongs to another user"), std::string::npos) << Error;
}

// Another user's link could be re-pointed at a folder of theirs later, whatever it names now.
TEST(OwnFolderOwnerTest, AnotherUsersLinkToOurFolderIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a link away needs root";
    testsupport::ScratchFolder Scratch;
    const std::string Folder = Scratch / "ours";
    const std::string Link = Scratch / "their-link";
    ASSERT_EQ(::mkdir(Folder.c_str(), 0700), 0);
    std::filesystem::create_symlink(Folder, Link);
    ASSERT_EQ(::lchown(Link.c_str(), 65534, 65534), 0);
    for (const FolderSharing Sharing :
         {FolderSharing::OwnerOnly, FolderSharing::ReadableByOthers}) {
        std::string Error;
        EXPECT_FALSE(platform::IsOwnFolder(Link, Sharing, Error));
        EXPECT_NE(Error.find("symbolic link"), std::string::npos) << Error;
    }
}

} // namespace

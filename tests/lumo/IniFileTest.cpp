// The store's INI file object: reading, atomic replacement and every file-safety rule.
#include "LumoIniFile.h"
#include "LumoSystem.h"

#include "IniText.h"
#include "ThemeSwitch.h"
#include "UserRegistry.h"

#include "CaseNames.h"
#include "StoreTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace std::string_literals;
using platform::IniText;
using storetest::FolderEntries;
using storetest::ModeOf;
using storetest::ReadFile;
using storetest::ScopedEnv;
using storetest::ScopedFileSizeLimit;
using storetest::ScratchFolder;
using storetest::WriteFile;

// --- files ---

class IniFileTest : public ::testing::Test {
protected:
    // Each test gets its own scratch folder, and Dir / name gives a path string inside it.
    ScratchFolder Dir;
};

TEST_F(IniFileTest, ReadingMissingAndUnreadableFiles) {
    // A missing file and a file in a missing folder both read as Missing. A folder in the file's
    // place reads as Failed, with its path in the error.
    const auto Missing = platform::ReadTextFile(Dir / "none.ini");
    EXPECT_EQ(Missing.State, platform::TextFileState::Missing);
    EXPECT_EQ(platform::ReadTextFile(Dir / "no/such/folder.ini").State,
              platform::TextFileState::Missing);
    const auto Folder = platform::ReadTextFile(Dir.Path());
    EXPECT_EQ(Folder.State, platform::TextFileState::Failed);
    EXPECT_NE(Folder.Error.find(Dir.Path()), std::string::npos);
}

TEST_F(IniFileTest, AtomicWriteKeepsPermissionsAndLinks) {
    std::string Error;
    const std::string New = Dir / "new.ini";
    ASSERT_TRUE(platform::WriteTextFileAtomically(New, "[A]\nX=1\n", Error)) << Error;
    EXPECT_EQ(ReadFile(New), "[A]\nX=1\n");
    // A file that did not exist before is created with mode 0600.
    EXPECT_EQ(ModeOf(New), 0600u); // settings may be personal

    chmod(New.c_str(), 0644);
    // Replacing an existing file keeps the mode it had: 0644 here, not the 0600 a new file gets.
    ASSERT_TRUE(platform::WriteTextFileAtomically(New, "[A]\nX=2\n", Error)) << Error;
    EXPECT_EQ(ModeOf(New), 0644u);

    std::filesystem::create_symlink(New, Dir / "link.ini");
    // Writing through the link replaces the file the link points to. The link itself survives, and
    // no temporary file is left beside either.
    ASSERT_TRUE(platform::WriteTextFileAtomically(Dir / "link.ini", "[A]\nX=3\n", Error));
    EXPECT_TRUE(std::filesystem::is_symlink(Dir / "link.ini"));
    EXPECT_EQ(ReadFile(New), "[A]\nX=3\n");
    EXPECT_EQ(FolderEntries(Dir.Path()), (std::vector<std::string>{"link.ini", "new.ini"}));
}

TEST_F(IniFileTest, FailedWriteLeavesTheOldFileAndNoLeftovers) {
    const std::string Target = Dir / "settings.ini";
    WriteFile(Target, "[A]\nX=old\n");
    std::string Error;
    const std::string Big = "[A]\nX=" + std::string(4096, 'n') + "\n";
    bool Written = true;
    {
        // The size limit holds only within this scope. Any file write past 16 bytes fails, much as
        // on a full disk, and the write of more than 4096 bytes fails this way.
        ScopedFileSizeLimit DiskFull(16);
        Written = platform::WriteTextFileAtomically(Target, Big, Error);
    }
    EXPECT_FALSE(Written);
    EXPECT_NE(Error.find("settings.ini"), std::string::npos) << Error;
    // The old contents survive the failed write, and the temporary file is gone.
    EXPECT_EQ(ReadFile(Target), "[A]\nX=old\n");
    EXPECT_EQ(FolderEntries(Dir.Path()), std::vector<std::string>{"settings.ini"});

    std::filesystem::create_directory(Dir / "folder.ini");
    Error.clear();
    // A folder at the target path is refused with an error and left standing.
    EXPECT_FALSE(platform::WriteTextFileAtomically(Dir / "folder.ini", "x", Error));
    EXPECT_FALSE(Error.empty());
    EXPECT_TRUE(std::filesystem::is_directory(Dir / "folder.ini"));
    EXPECT_EQ(FolderEntries(Dir.Path()), (std::vector<std::string>{"folder.ini", "settings.ini"}));
}

TEST_F(IniFileTest, PlainFileWritesAtOnceAndReadsTheFileEachTime) {
    const std::string Path = Dir / "plain.ini";
    WriteFile(Path, "; mine\n[Other]\nKeep=me\n");
    // false makes the object unbuffered: each write goes to the file at once, so nothing is ever
    // pending and Modified stays false.
    lumo::TVekIniFile Ini(Path, false);
    ASSERT_TRUE(Ini.WriteString("Properties", "Paper Visible", "1")) << Ini.LastError();
    // The new section is appended after a blank line. The comment and the existing section are
    // kept as they were.
    EXPECT_EQ(ReadFile(Path), "; mine\n[Other]\nKeep=me\n\n[Properties]\nPaper Visible=1\n");
    EXPECT_FALSE(Ini.Modified());

    WriteFile(Path, "[Properties]\nPaper Visible=0\n");
    // Every read goes back to the file, so the rewrite is seen. Section and key names match
    // regardless of letter case, and an absent key gives the default passed in.
    EXPECT_EQ(Ini.ReadString("properties", "paper visible", "d"), "0");
    EXPECT_EQ(Ini.ReadString("Properties", "Absent", "d"), "d");
    EXPECT_TRUE(Ini.SectionExists("PROPERTIES"));
}

TEST_F(IniFileTest, BufferedFileWritesOnlyOnFlush) {
    const std::string Path = Dir / "buffered.ini";
    const std::string Original = "[Properties]\nDecimals=2\n\n[Other]\nKeep=me\n";
    WriteFile(Path, Original);
    // true makes the object buffered: writes are held in memory and read back from there until
    // Flush.
    lumo::TVekIniFile Ini(Path, true);
    ASSERT_TRUE(Ini.WriteString("Properties", "Decimals", "4"));
    ASSERT_TRUE(Ini.WriteString("Properties", "Paper Visible", "0"));
    EXPECT_EQ(Ini.ReadString("Properties", "Decimals", ""), "4");
    EXPECT_TRUE(Ini.Modified());
    EXPECT_EQ(ReadFile(Path), Original);

    WriteFile(Path, "[Properties]\nDecimals=7\n"); // read once: later changes are not seen
    EXPECT_EQ(Ini.ReadString("Properties", "Decimals", ""), "4");

    ASSERT_TRUE(Ini.Flush()) << Ini.LastError();
    EXPECT_FALSE(Ini.Modified());
    // Flush edits in place: Decimals keeps its line, the new key follows the last key of its
    // section, and the other section is kept.
    EXPECT_EQ(ReadFile(Path), "[Properties]\nDecimals=4\nPaper Visible=0\n\n[Other]\nKeep=me\n");
}

TEST_F(IniFileTest, WritingBackTheSameValuesLeavesTheFileAlone) {
    const std::string Path = Dir / "same.ini";
    WriteFile(Path, "[Properties]\nDecimals=2\n");
    lumo::TVekIniFile Ini(Path, true);
    // Writing the value already there is not a change, so nothing is pending.
    ASSERT_TRUE(Ini.WriteString("Properties", "Decimals", "2"));
    EXPECT_FALSE(Ini.Modified());
    // Nothing to write, so even a file that could no longer be replaced is no failure.
    std::filesystem::remove(Path);
    // The path is now a folder. Flush still succeeds, which shows it leaves the file untouched
    // when nothing is pending.
    std::filesystem::create_directory(Path);
    EXPECT_TRUE(Ini.Flush());
}

TEST_F(IniFileTest, BufferedFlushFailureKeepsOldFileAndChanges) {
    const std::string Path = Dir / "buffered.ini";
    WriteFile(Path, "[Properties]\nDecimals=2\n");
    lumo::TVekIniFile Ini(Path, true);
    // The new value is larger than the 16-byte limit set below, so the flush must fail.
    ASSERT_TRUE(Ini.WriteString("Properties", "Big", std::string(4096, 'b')));
    bool Flushed = true;
    {
        ScopedFileSizeLimit DiskFull(16);
        Flushed = Ini.Flush();
    }
    EXPECT_FALSE(Flushed);
    EXPECT_FALSE(Ini.LastError().empty());
    EXPECT_EQ(ReadFile(Path), "[Properties]\nDecimals=2\n");
    EXPECT_TRUE(Ini.Modified());
    // Once the limit is gone, a second Flush writes the pending value. A fresh unbuffered object
    // confirms all 4096 bytes reached the file.
    ASSERT_TRUE(Ini.Flush()) << Ini.LastError(); // room again: the changes were kept
    EXPECT_EQ(lumo::TVekIniFile(Path, false).ReadString("Properties", "Big", "").size(), 4096u);
}

TEST_F(IniFileTest, FileThatCannotBeReadIsNeverOverwritten) {
    // A folder in the file's place stands for any file that exists but cannot be read.
    const std::string Path = Dir / "settings.ini";
    std::filesystem::create_directory(Path);
    for (const bool Buffered : {false, true}) {
        lumo::TVekIniFile Ini(Path, Buffered);
        EXPECT_EQ(Ini.ReadString("Properties", "Decimals", "d"), "d");
        // The && means Flush is only called if WriteString succeeds. The unbuffered object fails
        // on WriteString and the buffered one on Flush, and either way the error names the file.
        const bool Written = Ini.WriteString("Properties", "Decimals", "4") && Ini.Flush();
        EXPECT_FALSE(Written) << Buffered;
        EXPECT_NE(Ini.LastError().find("settings.ini"), std::string::npos) << Ini.LastError();
        EXPECT_TRUE(std::filesystem::is_directory(Path));
    }
}

TEST_F(IniFileTest, ReadOnlyFileIsLockedAndNeverReplaced) {
    // The mode bits decide, so the lock holds for root too.
    const std::string Path = Dir / "locked.ini";
    WriteFile(Path, "[Properties]\nDecimals=2\n");
    chmod(Path.c_str(), 0444);
    // The inode is compared at the end. An atomic replacement would create a new file and so
    // change it.
    const ino_t Before = storetest::InodeOf(Path);

    std::string Error;
    EXPECT_FALSE(platform::WriteTextFileAtomically(Path, "[Properties]\nDecimals=5\n", Error));
    EXPECT_NE(Error.find("read-only"), std::string::npos) << Error;

    lumo::TVekIniFile Ini(Path, true);
    EXPECT_EQ(Ini.ReadString("Properties", "Decimals", ""), "2");
    // The buffered write is accepted in memory. The refusal only comes with Flush.
    ASSERT_TRUE(Ini.WriteString("Properties", "Decimals", "5"));
    EXPECT_FALSE(Ini.Flush());
    EXPECT_NE(Ini.LastError().find("read-only"), std::string::npos) << Ini.LastError();

    EXPECT_EQ(ReadFile(Path), "[Properties]\nDecimals=2\n");
    EXPECT_EQ(storetest::InodeOf(Path), Before);
    EXPECT_EQ(storetest::ModeOf(Path), 0444u);
    // Content, inode and mode are unchanged, and no temporary file was left behind.
    EXPECT_EQ(FolderEntries(Dir.Path()), std::vector<std::string>{"locked.ini"});
}

struct SpecialFileCase {
    const char* Name;
    // Make builds the special entry at Path and gets the scratch folder for anything placed beside
    // it.
    void (*Make)(const std::string& Path, const std::string& Folder);
};

std::string CaseName(const SpecialFileCase& C) {
    return C.Name;
}
void PrintTo(const SpecialFileCase& C, std::ostream* Out) {
    *Out << C.Name;
}

class SpecialFileTest : public IniFileTest,
                        public ::testing::WithParamInterface<SpecialFileCase> {};

TEST_P(SpecialFileTest, IsReportedWithoutBlockingAndNeverReplaced) {
    const std::string Path = Dir / "settings.ini";
    GetParam().Make(Path, Dir.Path());
    // symlink_status does not follow links, so a link counts as a link. The type recorded here
    // proves at the end that the write did not replace the entry.
    const auto Type = std::filesystem::symlink_status(Path).type();

    platform::TextFileContents Contents;
    {
        // The guard is given the pipe's path under Dir/fifo and a five-second limit. Fired reports
        // whether opening the pipe blocked.
        storetest::PipeHangGuard Guard(Dir / "fifo", std::chrono::seconds(5));
        Contents = platform::ReadTextFile(Path);
        lumo::TVekIniFile Ini(Path, true);
        ASSERT_TRUE(Ini.WriteString("Properties", "Decimals", "5"));
        EXPECT_FALSE(Ini.Flush());
        // The buffered write is accepted in memory. Flush then refuses a path that is not a
        // regular file, and the error says so.
        EXPECT_NE(Ini.LastError().find("not a regular file"), std::string::npos) << Ini.LastError();
        ASSERT_FALSE(Guard.Fired()) << "opening the file blocked";
    }
    EXPECT_EQ(Contents.State, platform::TextFileState::Failed);
    EXPECT_NE(Contents.Error.find("not a regular file"), std::string::npos) << Contents.Error;

    std::string Error;
    EXPECT_FALSE(platform::WriteTextFileAtomically(Path, "[A]\nX=1\n", Error));
    EXPECT_FALSE(Error.empty());
    // The entry is still of its earlier type, so a pipe or a link was not swapped for a regular
    // file.
    EXPECT_EQ(std::filesystem::symlink_status(Path).type(), Type);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SpecialFileTest,
    ::testing::Values(SpecialFileCase{"NamedPipe",
                                      [](const std::string& Path, const std::string& Folder) {
                                          ASSERT_EQ(mkfifo(Path.c_str(), 0600), 0);
                                          // Where the hang guard finds the pipe.
                                          std::filesystem::create_symlink(Path, Folder + "/fifo");
                                      }},
                      SpecialFileCase{"LinkToNamedPipe",
                                      [](const std::string& Path, const std::string& Folder) {
                                          // The pipe sits at Dir/fifo, where the guard looks for
                                          // it. settings.ini is a relative link to it.
                                          ASSERT_EQ(mkfifo((Folder + "/fifo").c_str(), 0600), 0);
                                          std::filesystem::create_symlink("fifo", Path);
                                      }},
                      SpecialFileCase{"LinkToDevNull",
                                      [](const std::string& Path, const std::string&) {
                                          // The link points at a device rather than a pipe.
                                          std::filesystem::create_symlink("/dev/null", Path);
                                      }}),
    testsupport::CaseNamer());

TEST_F(IniFileTest, LinksAreWrittenThroughToTheirTarget) {
    // As a dotfile manager keeps them: the real files in a repository, relative links at home.
    std::filesystem::create_directory(Dir / "repo");
    std::filesystem::create_directory(Dir / "home");
    const std::string Target = Dir / "repo/jo.cfg";
    WriteFile(Target, "[A]\nX=1\n");
    // The target's mode is 0640, and the replacement must keep it.
    chmod(Target.c_str(), 0640);
    std::filesystem::create_symlink("../repo/jo.cfg", Dir / "home/jo.cfg");
    // The link points at a file that does not exist yet. Writing through it creates that file.
    std::filesystem::create_symlink("../repo/new.cfg", Dir / "home/dangling.cfg");

    std::string Error;
    ASSERT_TRUE(platform::WriteTextFileAtomically(Dir / "home/jo.cfg", "[A]\nX=2\n", Error))
        << Error;
    ASSERT_TRUE(platform::WriteTextFileAtomically(Dir / "home/dangling.cfg", "[A]\nX=3\n", Error))
        << Error;

    EXPECT_TRUE(std::filesystem::is_symlink(Dir / "home/jo.cfg"));
    EXPECT_TRUE(std::filesystem::is_symlink(Dir / "home/dangling.cfg"));
    EXPECT_EQ(ReadFile(Target), "[A]\nX=2\n");
    EXPECT_EQ(storetest::ModeOf(Target), 0640u);
    EXPECT_EQ(ReadFile(Dir / "repo/new.cfg"), "[A]\nX=3\n");
    // The file created through the dangling link gets mode 0600, like any new file.
    EXPECT_EQ(storetest::ModeOf(Dir / "repo/new.cfg"), 0600u);
    // The temporary files were made beside the targets and are gone.
    EXPECT_EQ(FolderEntries(Dir / "repo"), (std::vector<std::string>{"jo.cfg", "new.cfg"}));
    EXPECT_EQ(FolderEntries(Dir / "home"), (std::vector<std::string>{"dangling.cfg", "jo.cfg"}));
    // A missing file behind a link reads as missing, not as an error.
    std::filesystem::create_symlink("../repo/nowhere.cfg", Dir / "home/nowhere.cfg");
    EXPECT_EQ(platform::ReadTextFile(Dir / "home/nowhere.cfg").State,
              platform::TextFileState::Missing);
}

TEST_F(IniFileTest, StaleTemporaryFilesOfOurFilesAreRemoved) {
    // Writes a file and backdates its modification time by Seconds. Age is what decides whether a
    // temporary file counts as stale.
    const auto Age = [&](const std::string& Name, std::chrono::seconds Seconds) {
        WriteFile(Dir / Name, "partial");
        const auto When = std::filesystem::file_time_type::clock::now() - Seconds;
        std::filesystem::last_write_time(Dir / Name, When);
    };
    using std::chrono::seconds;
    // A name counts as one of ours when it is a dot, a listed file name, ".tmp-" and six
    // characters. With the one-minute limit, the 120 s and 600 s files go, while the 5 s one is
    // too young.
    Age(".jo.cfg.tmp-a1B2c3", seconds(120));     // killed during a save: goes
    Age(".jo-alt.cfg.tmp-Zz9yX8", seconds(600)); // goes
    Age(".jo.cfg.tmp-q1w2e3", seconds(5));       // a save that may still be running: stays
    Age(".bashrc.tmp-a1B2c3", seconds(600));     // another program's: stays
    Age(".xjo.cfg.tmp-a1B2c3", seconds(600));    // another file's: stays
    Age("jo.cfg.tmp-a1B2c3", seconds(600));      // not hidden: not ours
    Age(".jo.cfg.tmp-a1B2", seconds(600));       // not our suffix
    Age("jo.cfg", seconds(600));
    // The folder and the link match the name pattern but are made just now, and both remain in the
    // expected list.
    std::filesystem::create_directory(Dir / ".jo.cfg.tmp-abcdef");
    std::filesystem::create_symlink(Dir / "jo.cfg", Dir / ".jo-alt.cfg.tmp-abcdef");

    platform::RemoveStaleTemporaryFiles(Dir.Path(), {"jo.cfg", "jo-alt.cfg"},
                                        std::chrono::minutes(1));
    EXPECT_EQ(
        FolderEntries(Dir.Path()),
        (std::vector<std::string>{".bashrc.tmp-a1B2c3", ".jo-alt.cfg.tmp-abcdef",
                                  ".jo.cfg.tmp-a1B2", ".jo.cfg.tmp-abcdef", ".jo.cfg.tmp-q1w2e3",
                                  ".xjo.cfg.tmp-a1B2c3", "jo.cfg", "jo.cfg.tmp-a1B2c3"}));
}

TEST_F(IniFileTest, FolderCreationIsPrivateAndNamesWhatIsInTheWay) {
    std::string Error;
    ASSERT_TRUE(platform::CreateFolderPath(Dir / "a/b/VekCalc", Error)) << Error;
    EXPECT_EQ(storetest::ModeOf(Dir / "a/b/VekCalc"), 0700u);
    // Every level the call had to create is private, the outermost one included.
    EXPECT_EQ(storetest::ModeOf(Dir / "a"), 0700u);

    WriteFile(Dir / "file", "x");
    EXPECT_FALSE(platform::CreateFolderPath(Dir / "file/VekCalc", Error));
    // The error quotes the path that is a file, instead of failing on the deeper folder.
    EXPECT_NE(Error.find("\"" + (Dir / "file") + "\" is a file"), std::string::npos) << Error;
    // A write into that folder says the same instead of "No such file or directory".
    EXPECT_FALSE(platform::WriteTextFileAtomically(Dir / "file/VekCalc/jo.cfg", "x", Error));
    EXPECT_NE(Error.find("\"" + (Dir / "file") + "\" is a file"), std::string::npos) << Error;
}

TEST_F(IniFileTest, FileAtTheSizeCapIsReadAndOneByteMoreIsNot) {
    const std::string Path = Dir / "big.cfg";
    for (const long long Size : {platform::MaxTextFileSize, platform::MaxTextFileSize + 1}) {
        WriteFile(Path, "");
        // Resizing makes a sparse file, so even a file at the cap is quick to create.
        std::filesystem::resize_file(Path, static_cast<std::uintmax_t>(Size)); // sparse: quick
        const auto Contents = platform::ReadTextFile(Path);
        const bool Fits = Size <= platform::MaxTextFileSize;
        // The cap is inclusive. A file of exactly MaxTextFileSize bytes is read whole, while one
        // byte more is Failed with empty text.
        EXPECT_EQ(Contents.State,
                  Fits ? platform::TextFileState::Read : platform::TextFileState::Failed)
            << Size << ": " << Contents.Error;
        EXPECT_EQ(Contents.Text.size(), Fits ? static_cast<std::size_t>(Size) : 0u);
    }
}

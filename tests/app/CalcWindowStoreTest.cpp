// The settings and history files as a hostile but realistic user leaves them: saved while the
// session runs, locked read-only, replaced by a pipe or a device, kept behind links, littered
// with temporary files of a killed save, and a window position wrapped by X11.
#include "CalcWindowFixture.h"
#include "CaseNames.h"

#include "StoreTestSupport.h"

#include <QScreen>

#include <chrono>
#include <iostream>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using storetest::InodeOf;
using storetest::ModeOf;

const char* const HistorySection = "VekCalcForm.MRUList";

// Lets the event loop run until Done holds or Ms have passed.
bool WaitFor(const std::function<bool()>& Done, int Ms = 4000) {
    // The deadline comes from the steady clock, so a change to the wall clock during the test
    // neither shortens nor stretches the wait.
    const auto Until = std::chrono::steady_clock::now() + std::chrono::milliseconds(Ms);
    while (!Done()) {
        if (std::chrono::steady_clock::now() > Until) return false;
        // qWait runs the event loop while it waits, so the window's timers and deferred saves can
        // fire; polling every 20 ms means a timeout can overrun Ms by about one step.
        QTest::qWait(20);
    }
    return true;
}

class CalcWindowStoreTest : public CalcWindowTest {
protected:
    // Parses the history file from disk on every call, so it shows only what has actually been
    // written, never the window's memory; a key that is absent gives an empty optional.
    std::optional<std::string> HistoryEntry(const char* Key) const {
        return platform::IniText::Parse(ReadFile(ConfigFile("-alt.cfg"))).Read(HistorySection, Key);
    }
};

TEST_F(CalcWindowStoreTest, ChangesReachTheFilesWithoutAnExit) {
    // The first run's state is saved a moment after start-up.
    ASSERT_TRUE(WaitFor([&] { return Setting("Initial") == "0"; }));
    // On the first run Radians is stored as 1, which the RadBtn click below turns to 0.
    ASSERT_EQ(Setting("Radians"), "1");

    // History is written when a result is made, so H0 can be checked at once, unlike the setting
    // below.
    Type("12+3=");
    EXPECT_EQ(HistoryEntry("H0"), "15.00"); // at once
    Click("RadBtn");
    EXPECT_EQ(Setting("Radians"), "1"); // not at once: one write gathers what follows
    Type("12+4=");
    EXPECT_EQ(HistoryEntry("H0"), "16.00");
    // WaitFor's four seconds cover the save delay, so the gathered settings write lands within the
    // wait.
    EXPECT_TRUE(WaitFor([&] { return Setting("Radians") == "0"; }));

    // Work that changes no setting rewrites nothing.
    const ino_t Settings = InodeOf(ConfigFile(".cfg"));
    // A save that replaces a file by renaming a new one over it leaves a new inode, so an
    // unchanged inode shows that no rewrite took place.
    const ino_t History = InodeOf(ConfigFile("-alt.cfg"));
    // Without an equals sign no result is made, so nothing reaches the history and no setting
    // changes.
    Type("7*2");
    // Waits past the save delay with a 300 ms margin, so any deferred save would already have run.
    QTest::qWait(vekcalc::TVekCalcForm::SaveDelayMs + 300);
    EXPECT_EQ(InodeOf(ConfigFile(".cfg")), Settings);
    EXPECT_EQ(InodeOf(ConfigFile("-alt.cfg")), History);
}

TEST_F(CalcWindowStoreTest, ReadOnlyFilesAreLockedAndReported) {
    Type("1+1=");
    // Stopping writes the files and frees them before their text, mode and inodes are recorded.
    Stop();
    const std::string SettingsFile = ConfigFile(".cfg");
    const std::string HistoryFile = ConfigFile("-alt.cfg");
    const std::string Settings = ReadFile(SettingsFile);
    const std::string HistoryText = ReadFile(HistoryFile);
    chmod(SettingsFile.c_str(), 0444);
    chmod(HistoryFile.c_str(), 0444);
    // Renaming needs write access to the folder, not to the file, so a save by rename could
    // replace a read-only file; the inodes show that nothing was put in its place.
    const ino_t SettingsInode = InodeOf(SettingsFile);
    const ino_t HistoryInode = InodeOf(HistoryFile);

    Start();
    // Read-only files are still read: the earlier result comes back.
    EXPECT_EQ(History(), Lines{"2.00"});
    Click("RadBtn");
    Type("2+2=");
    // Destroying the form attempts the history save, and its error is kept on DM for the check
    // below.
    Form.reset();
    EXPECT_NE(DM->HistoryError.find("read-only"), std::string::npos) << DM->HistoryError;
    // FlushSettings returns false when the settings cannot be written, and StoreCtrl keeps the
    // reason.
    EXPECT_FALSE(DM->FlushSettings());
    EXPECT_NE(DM->StoreCtrl.LastError().find("read-only"), std::string::npos)
        << DM->StoreCtrl.LastError();
    DM.reset();

    EXPECT_EQ(ReadFile(SettingsFile), Settings);
    EXPECT_EQ(ReadFile(HistoryFile), HistoryText);
    EXPECT_EQ(InodeOf(SettingsFile), SettingsInode);
    EXPECT_EQ(InodeOf(HistoryFile), HistoryInode);
    EXPECT_EQ(ModeOf(SettingsFile), 0444u);
}

struct SpecialPathCase {
    const char* Name;
    bool Fifo; // else a link to /dev/null
};

std::string CaseName(const SpecialPathCase& C) {
    return C.Name;
}
void PrintTo(const SpecialPathCase& C, std::ostream* Out) {
    *Out << C.Name;
}

class CalcWindowSpecialPathTest : public CalcWindowStoreTest,
                                  public ::testing::WithParamInterface<SpecialPathCase> {};

TEST_P(CalcWindowSpecialPathTest, StartsWithDefaultsAndNeverReplacesIt) {
    Stop();
    for (const char* Suffix : {".cfg", "-alt.cfg"}) {
        const std::string Path = ConfigFile(Suffix);
        // mkfifo fails on an existing path, and create_symlink throws on one, so the old file has
        // to go first.
        std::filesystem::remove(Path);
        if (GetParam().Fifo)
            ASSERT_EQ(mkfifo(Path.c_str(), 0600), 0);
        else
            std::filesystem::create_symlink("/dev/null", Path);
    }
    {
        // Both guards live in this block so that they cover every open from Start to DM.reset;
        // opening a FIFO blocks until its other end is opened, and a guard that Fired is taken to
        // mean such an open blocked.
        storetest::PipeHangGuard SettingsGuard(ConfigFile(".cfg"), std::chrono::seconds(5));
        storetest::PipeHangGuard HistoryGuard(ConfigFile("-alt.cfg"), std::chrono::seconds(5));
        Start();
        // Two decimals is the default, which shows that nothing was read from either path.
        EXPECT_EQ(Form->Engine().GetDecimals(), 2);
        Type("1+1=");
        Click("RadBtn");
        Form.reset();
        EXPECT_FALSE(DM->HistoryError.empty());
        EXPECT_FALSE(DM->FlushSettings());
        EXPECT_NE(DM->StoreCtrl.LastError().find("not a regular file"), std::string::npos)
            << DM->StoreCtrl.LastError();
        DM.reset();
        ASSERT_FALSE(SettingsGuard.Fired() || HistoryGuard.Fired()) << "opening a file blocked";
    }
    for (const char* Suffix : {".cfg", "-alt.cfg"}) {
        // symlink_status does not follow the link, so it sees the FIFO or link itself and confirms
        // that neither was replaced by a regular file.
        const auto Status = std::filesystem::symlink_status(ConfigFile(Suffix)).type();
        EXPECT_EQ(Status, GetParam().Fifo ? std::filesystem::file_type::fifo
                                          : std::filesystem::file_type::symlink);
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, CalcWindowSpecialPathTest,
                         ::testing::Values(SpecialPathCase{"NamedPipe", true},
                                           SpecialPathCase{"LinkToDevNull", false}),
                         testsupport::CaseNamer());

TEST_F(CalcWindowStoreTest, LinkedFilesStayLinked) {
    Stop();
    const std::string Repo = Config.Path() + "/dotfiles";
    std::filesystem::create_directories(Repo);
    storetest::WriteFile(Repo + "/calc.cfg", "[Properties]\nDecimals=4\n");
    chmod((Repo + "/calc.cfg").c_str(), 0640);
    std::filesystem::remove(ConfigFile(".cfg"));
    std::filesystem::remove(ConfigFile("-alt.cfg"));
    // A relative target resolves from the link's own folder, the settings folder, so ../dotfiles
    // reaches Repo.
    std::filesystem::create_symlink("../dotfiles/calc.cfg", ConfigFile(".cfg"));
    // The history target does not exist yet, so the save has to create the file behind the link
    // rather than replace the link.
    std::filesystem::create_symlink(Repo + "/calc-alt.cfg", ConfigFile("-alt.cfg")); // dangling

    Start();
    // Decimals=4 in the linked file shows that settings are read through a relative link.
    EXPECT_EQ(Form->Engine().GetDecimals(), 4);
    Type("2+2=");
    Click("RadBtn");
    Stop();
    EXPECT_TRUE(std::filesystem::is_symlink(ConfigFile(".cfg")));
    EXPECT_TRUE(std::filesystem::is_symlink(ConfigFile("-alt.cfg")));
    EXPECT_EQ(ModeOf(Repo + "/calc.cfg"), 0640u);
    EXPECT_EQ(platform::IniText::Parse(ReadFile(Repo + "/calc.cfg")).Read("Properties", "Radians"),
              "0");
    // With four decimals the result 4 is stored as 4.0000, and it is in the link's target.
    EXPECT_EQ(platform::IniText::Parse(ReadFile(Repo + "/calc-alt.cfg")).Read(HistorySection, "H0"),
              "4.0000");
}

TEST_F(CalcWindowStoreTest, StaleTemporaryFilesGoAtStartUpFromTheSettingsFolderOnly) {
    Stop();
    const auto Old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5);
    // Only this name matches a temporary file of this user's settings in the settings folder.
    const std::string Ours = Config.Path() + "/VekCalc/." + vekcalc::ConfigUser + ".cfg.tmp-Ab12Cd";
    // Same name pattern, but one folder up, outside the settings folder.
    const std::string Elsewhere = Config.Path() + "/.other.cfg.tmp-Ab12Cd";
    // Another program's save in the same folder is not ours to end.
    const std::string Foreign = Config.Path() + "/VekCalc/.other.cfg.tmp-Ab12Cd";
    for (const std::string& Path : {Ours, Elsewhere, Foreign}) {
        // Text cut off in the middle of a key, as a killed save leaves it.
        storetest::WriteFile(Path, "[Properties]\nDeci");
        std::filesystem::last_write_time(Path, Old);
    }
    Start();
    EXPECT_FALSE(std::filesystem::exists(Ours));
    EXPECT_TRUE(std::filesystem::exists(Elsewhere));
    EXPECT_TRUE(std::filesystem::exists(Foreign));
}

// A settings folder another user could have put links into, as ssh refuses its own folder.
TEST_F(CalcWindowStoreTest, SettingsFolderOthersCanChangeIsNeitherReadNorWritten) {
    struct Case {
        const char* Name;
        std::function<bool(const std::string&)> Spoil; // false: cannot be set up here
        const char* Why;
    };
    const Case Cases[] = {
        {"writable by others",
         [](const std::string& Folder) { return chmod(Folder.c_str(), 0777) == 0; },
         "others may write into it"},
        // Only root can give a folder away.
        {"owned by another user",
         [](const std::string& Folder) {
             const passwd* Nobody = getpwnam("nobody");
             // Only root can chown a folder away; geteuid is checked first, so the call is never
             // made without it, and a missing nobody account skips the case.
             return geteuid() == 0 && Nobody != nullptr &&
                    chown(Folder.c_str(), Nobody->pw_uid, Nobody->pw_gid) == 0;
         },
         "belongs to another user"},
    };
    Stop();
    const std::string Folder = Config.Path() + "/VekCalc";
    const std::string Victim = Config.Path() + "/important.txt";
    const std::string VictimText = "[VekCalcForm.MRUList]\nH0=5.00\n";
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Each case starts from a fresh folder, so the mode or owner of the previous case does not
        // carry over.
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directory(Folder);
        storetest::WriteFile(Victim, VictimText);
        // All three files link to one file outside the folder, so any read or write through a link
        // would show up in Victim.
        std::filesystem::create_symlink(Victim, ConfigFile(".cfg"));
        std::filesystem::create_symlink(Victim, ConfigFile("-alt.cfg"));
        std::filesystem::create_symlink(Victim, ConfigFile("-tape.cfg"));
        if (!C.Spoil(Folder)) {
            std::cout << "[  SKIPPED ] " << C.Name << ": needs root to give a folder away\n";
            continue;
        }
        Start();
        // An empty history is the default, so nothing was read through the link.
        EXPECT_EQ(History(), Lines{}); // the defaults: nothing read through the link
        // Nor is the kept tape: not even found damaged and moved aside.
        EXPECT_EQ(Written(),
                  (Lines{"Precedence is ON", "Prefix Functions are ON", "- - - - - - - - - - -"}));
        Type("1+1=");
        Form.reset();
        EXPECT_FALSE(DM->FlushSettings());
        EXPECT_NE(DM->ConfigFolderError.find(C.Why), std::string::npos) << DM->ConfigFolderError;
        DM.reset();
        // Victim's text is unchanged, so nothing was written through either link.
        EXPECT_EQ(ReadFile(Victim), VictimText);
        EXPECT_TRUE(std::filesystem::is_symlink(ConfigFile("-tape.cfg")));
    }
    std::filesystem::remove_all(Folder);
    // Starts again from a fresh folder, so the test ends with the window running, as it was when
    // the test began.
    Start();
}

TEST_F(CalcWindowStoreTest, EnvironmentFoldersAreTakenLiterallyAndMadePrivate) {
    Stop();
    // The %user% stays as written: the folder's path must contain it as it stands, with no
    // substitution.
    const std::string Home = Config.Path() + "/%user%/conf";
    testsupport::ScopedEnv Literal("XDG_CONFIG_HOME", Home);
    Start();
    Type("1+1=");
    Stop();
    const std::string Folder = Home + "/VekCalc/";
    EXPECT_TRUE(std::filesystem::exists(Folder + vekcalc::ConfigUser + ".cfg"));
    EXPECT_TRUE(std::filesystem::exists(Folder + vekcalc::ConfigUser + "-alt.cfg"));
    // The settings folder is created with mode 0700, open to its owner only.
    EXPECT_EQ(ModeOf(Folder), 0700u);
}

TEST_F(CalcWindowStoreTest, WrappedWindowPositionIsBroughtBackOnTheDesktop) {
    Stop();
    // Positions far off any screen; the window must still come up where it can be seen.
    EditSettings(
        {{"Use Last Position", "1"}, {"Left Position", "31072"}, {"Top Position", "-100000"}});
    Start();
    // availableVirtualGeometry spans all screens together, less the space their panels take up.
    const QRect Desktop = QGuiApplication::primaryScreen()->availableVirtualGeometry();
    const QRect Frame = Form->frameGeometry();
    EXPECT_TRUE(Desktop.contains(Frame.topLeft())) << Frame.x() << "," << Frame.y();
    EXPECT_LE(Frame.right(), Desktop.right());
}

} // namespace

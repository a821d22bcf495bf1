// The property store: value formats, the three kinds of store, folder macros and lifetime.
#include "LumoStoreCtrl.h"

#include "LumoConvert.h"

#include "UserAccount.h"
#include "UserRegistry.h"

#include "ScopedSeparators.h"
#include "StoreTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace lumo;
using storetest::ReadFile;
using storetest::ScopedEnv;
using storetest::ScopedFileSizeLimit;
using storetest::ScratchFolder;
using storetest::WriteFile;

namespace {

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store creates at most one missing folder level (see OpeningCreatesOneMissingFolder).
        // The config folder must therefore already exist, so that a name one folder below
        // %APPDATADIR% needs only one new level.
        std::filesystem::create_directories(Home / "config");
        // Every %USER% expansion in these tests, and so every expected path, uses the fixed name
        // "ann" instead of the account running the tests.
        platform::OverrideLoginNameSource([] { return std::optional<std::string>("ann"); });
    }
    // Clears the override so later tests see the real login-name lookup again.
    void TearDown() override { platform::OverrideLoginNameSource(nullptr); }

    // A store as the calculator sets it up, on a file of the scratch folder.
    std::unique_ptr<TVekStoreCtrl> MakeStore(TVekRegIniType Kind) const {
        // The file, section and registry names are set for every kind, so one helper serves each
        // TVekRegIniType; only Kind decides which of the names the store uses.
        auto Store = std::make_unique<TVekStoreCtrl>();
        Store->SetRegIniType(Kind);
        Store->SetIniFile(File);
        Store->SetIniSection("Properties");
        Store->SetRegPath("\\Software\\Vek Consultancy");
        Store->SetRegSection("Properties");
        return Store;
    }

    ScratchFolder Home;
    ScopedEnv HomeVar{"HOME", Home.Path()};
    ScopedEnv ConfigVar{"XDG_CONFIG_HOME", Home / "config"};
    ScopedEnv ConfigDirsVar{"XDG_CONFIG_DIRS", std::nullopt};
    ScopedEnv TmpVar{"TMPDIR", Home / "tmp"};
    const std::string File = Home / "ann.cfg";
    // The per-user registry file that the registry kind writes to, under XDG_CONFIG_HOME.
    // RegistryStoreUsesTheCurrentUsersKey reads it back to check the stored layout.
    const std::string HiveFile = Home / "config/vekcalc/registry.ini";

private:
    // Declared last, so it is constructed after the members above and destroyed before them.
    // FloatTexts changes the global DecimalSeparator and ThousandSeparator without restoring them
    // itself.
    testsupport::ScopedSeparators FSeparators;
};

// Remembers every store that told it it was going.
class RecordingClient final : public IVekStoreClient {
public:
    // The address is recorded as an integer rather than kept as a pointer, because the store is
    // gone when the list is checked. With DetachOnNotice the client detaches from inside the
    // notice, so the store's client list changes while the store is walking it.
    void StoreCtrlDestroyed(TVekStoreCtrl* Store) override {
        Told.push_back(reinterpret_cast<std::uintptr_t>(Store));
        if (DetachOnNotice) Store->DetachUICtrl(this);
    }
    std::vector<std::uintptr_t> Told;
    bool DetachOnNotice = false;
};

} // namespace

// A default-constructed store takes the library defaults and opens nothing until a read or write
// needs it.
TEST_F(StoreTest, NewStoreCopiesTheLibraryDefaults) {
    const TVekStoreCtrl Store;
    EXPECT_EQ(Store.IniFile(), "%AppDir%/lumo.ini");
    EXPECT_EQ(Store.IniSection(), "Defaults");
    EXPECT_EQ(Store.RegIniType(), TVekRegIniType::eriNeither);
    EXPECT_EQ(Store.RegPath(), "\\Software\\Vek Consultancy");
    EXPECT_EQ(Store.RegSection(), "Defaults");
    EXPECT_EQ(TVekStoreCtrl::Version(), "5.4.0");
    EXPECT_FALSE(Store.IsOpen());
}

// --- every type through every kind of store ---

class StoreRoundTripTest : public StoreTest,
                           public ::testing::WithParamInterface<TVekRegIniType> {};

TEST_P(StoreRoundTripTest, EveryTypeSurvivesTheStore) {
    {
        // This store is destroyed at the closing brace, which is when the buffered kind writes its
        // file. The second store therefore reads only what actually persisted.
        auto Store = MakeStore(GetParam());
        Store->WriteString("DispFont", "Courier New");
        Store->WriteString("Empty Text", "");
        Store->WriteInteger("Left Position", -120);
        // The most negative 32-bit value checks that the sign survives the text form without
        // overflow.
        Store->WriteInteger("Most", std::numeric_limits<std::int32_t>::min());
        Store->WriteBool("Paper Visible", false);
        Store->WriteBoolean("Use Tray Icon", true);
        Store->WriteColor("Hint Colour", clInfoBk);
        Store->WriteFloat("Memory", 15, 2.5L);
        Store->WriteFloat("Huge", 15, 1E20L);
        EXPECT_TRUE(Store->IsOpen());
        EXPECT_EQ(Store->LastError(), "");
        // This read goes through the same open store, before the buffered kind has saved anything.
        EXPECT_EQ(Store->ReadInteger("Left Position", 0), -120);
    }
    auto Store = MakeStore(GetParam());
    EXPECT_EQ(Store->ReadString("DispFont", "Arial"), "Courier New");
    // Names are matched without regard to case, so the lower-case name finds the value written as
    // "DispFont".
    EXPECT_EQ(Store->ReadString("dispfont", "Arial"), "Courier New");
    // A stored empty text counts as a value, not as an absent one, so the default is not used.
    EXPECT_EQ(Store->ReadString("Empty Text", "default"), "");
    EXPECT_EQ(Store->ReadInteger("Left Position", 0), -120);
    EXPECT_EQ(Store->ReadInteger("Most", 0), std::numeric_limits<std::int32_t>::min());
    EXPECT_FALSE(Store->ReadBool("Paper Visible", true));
    EXPECT_TRUE(Store->ReadBoolean("Use Tray Icon", false));
    EXPECT_EQ(Store->ReadColor("Hint Colour", clWindowText), clInfoBk);
    // 2.5 and 1E20 are both exact in a double: 1E20 is 2^20 times 5^20, and 5^20 is below 2^53.
    // Exact comparison is therefore sound after the text round trip.
    EXPECT_EQ(Store->ReadFloat("Memory", 0), 2.5);
    EXPECT_EQ(Store->ReadFloat("Huge", 0), 1E20);
    // The stored texts are the same whatever the kind of store.
    EXPECT_EQ(Store->ReadString("Paper Visible", ""), "0");
    EXPECT_EQ(Store->ReadString("Use Tray Icon", ""), "1");
    // The colour is kept as its decimal integer text, which ReadString returns as it stands.
    EXPECT_EQ(Store->ReadString("Hint Colour", ""), "-16777192");
    EXPECT_EQ(Store->ReadString("Memory", ""), "2.5");
    EXPECT_EQ(Store->ReadString("Huge", ""), "1E20");
    // Absent names give the defaults.
    EXPECT_EQ(Store->ReadString("Absent", "d"), "d");
    EXPECT_EQ(Store->ReadInteger("Absent", 7), 7);
    EXPECT_TRUE(Store->ReadBool("Absent", true));
    EXPECT_FALSE(Store->ReadBool("Absent", false));
    EXPECT_EQ(Store->ReadColor("Absent", clWindowText), clWindowText);
    EXPECT_EQ(Store->ReadFloat("Absent", -1.25), -1.25);
}

// The third argument names each instance after its kind. eriNeither is not among the values, so
// the default branch only ever meets eriRegistry.
INSTANTIATE_TEST_SUITE_P(Kinds, StoreRoundTripTest,
                         ::testing::Values(TVekRegIniType::eriIniFile,
                                           TVekRegIniType::eriBufferedIniFile,
                                           TVekRegIniType::eriRegistry),
                         [](const auto& Info) {
                             switch (Info.param) {
                             case TVekRegIniType::eriIniFile:
                                 return "IniFile";
                             case TVekRegIniType::eriBufferedIniFile:
                                 return "BufferedIniFile";
                             default:
                                 return "Registry";
                             }
                         });

// --- the kinds of store ---

TEST_F(StoreTest, PlainFileIsWrittenAtEveryWrite) {
    // The file already holds a comment and another section. The write must keep both and append
    // its own section after a blank line.
    WriteFile(File, "; mine\n[Other]\nKeep=me\n");
    auto Store = MakeStore(TVekRegIniType::eriIniFile);
    Store->WriteBool("Paper Visible", true);
    EXPECT_EQ(ReadFile(File), "; mine\n[Other]\nKeep=me\n\n[Properties]\nPaper Visible=1\n");
    // A second write goes into the same section after the first key, and the file is rewritten at
    // once.
    Store->WriteInteger("Decimals", 4);
    EXPECT_EQ(ReadFile(File),
              "; mine\n[Other]\nKeep=me\n\n[Properties]\nPaper Visible=1\nDecimals=4\n");

    // A closed store opens a new file object, which sees what others wrote meanwhile.
    Store->Close();
    EXPECT_FALSE(Store->IsOpen());
    // This replaces the whole file behind the closed store. Reading 9 shows the store reopened and
    // reread the file rather than reusing its earlier content.
    WriteFile(File, "[Properties]\nDecimals=9\n");
    EXPECT_EQ(Store->ReadInteger("Decimals", 0), 9);
    EXPECT_TRUE(Store->IsOpen());
}

// Reads and writes of the buffered kind go to an in-memory copy; the file changes only when the
// store is flushed or destroyed.
TEST_F(StoreTest, BufferedFileIsWrittenOnceAtTheEnd) {
    const std::string Original = "; mine\n[Other]\nKeep=me\n\n[Properties]\nDecimals=2\n";
    WriteFile(File, Original);
    {
        auto Store = MakeStore(TVekRegIniType::eriBufferedIniFile);
        EXPECT_EQ(Store->ReadInteger("Decimals", 0), 2);
        Store->WriteInteger("Decimals", 4);
        Store->WriteString("Hint Pause", "500");
        // The read sees the unsaved 4 from memory, although the file still says 2.
        EXPECT_EQ(Store->ReadInteger("Decimals", 0), 4);

        // Closing and opening again keep the object, its unsaved values and its section.
        Store->Close();
        Store->SetIniSection("Elsewhere");
        Store->Open();
        EXPECT_TRUE(Store->IsOpen());
        EXPECT_EQ(Store->ReadInteger("Decimals", 0), 4);
        Store->WriteBool("Paper Visible", false);
        // Even after the close, the reopen and a further write, nothing has touched the file.
        EXPECT_EQ(ReadFile(File), Original);
    }
    // At destruction the file is written once. Decimals is replaced in place, new keys follow in
    // write order, and [Other] and the comment stay. No Elsewhere section appears, since the kept
    // object still writes to Properties.
    EXPECT_EQ(ReadFile(File), "; mine\n[Other]\nKeep=me\n\n[Properties]\nDecimals=4\n"
                              "Hint Pause=500\nPaper Visible=0\n");
}

TEST_F(StoreTest, BufferedFlushWritesNowAndReportsFailure) {
    WriteFile(File, "[Properties]\nDecimals=2\n");
    {
        auto Store = MakeStore(TVekRegIniType::eriBufferedIniFile);
        // 4096 bytes make the saved file far larger than the 16-byte limit set next, so the flush
        // must fail.
        Store->WriteString("DispFont", std::string(4096, 'f'));
        bool Flushed = true;
        {
            // The limit lasts only for this Flush call; the later flush and the save at
            // destruction run without it.
            ScopedFileSizeLimit DiskFull(16);
            Flushed = Store->Flush();
        }
        // A failed flush returns false, names the file in LastError and leaves the old file
        // content unchanged.
        EXPECT_FALSE(Flushed);
        EXPECT_NE(Store->LastError().find("ann.cfg"), std::string::npos) << Store->LastError();
        EXPECT_EQ(ReadFile(File), "[Properties]\nDecimals=2\n");

        Store->WriteInteger("Decimals", 3);
        // The values from the failed flush stayed in memory. This flush writes both Decimals=3 and
        // the long DispFont, and it clears LastError.
        EXPECT_TRUE(Store->Flush()) << Store->LastError();
        EXPECT_EQ(Store->LastError(), "");
        EXPECT_EQ(ReadFile(File),
                  "[Properties]\nDecimals=3\nDispFont=" + std::string(4096, 'f') + "\n");
        // Written after the last flush, so only the save at destruction can put it in the file.
        Store->WriteInteger("Decimals", 5);
    }
    // Only the first 24 characters are compared: "[Properties]\n" has 13 and "Decimals=5\n" has
    // 11.
    EXPECT_EQ(ReadFile(File).substr(0, 24), "[Properties]\nDecimals=5\n");
}

TEST_F(StoreTest, FileInTheWayOfAFolderIsLeftAlone) {
    // With a folder occupying the file's path, reads give defaults and the write lives only in
    // memory, where the next read sees it. Flush then fails with a message.
    std::filesystem::create_directory(File); // a folder where the file should be
    auto Store = MakeStore(TVekRegIniType::eriBufferedIniFile);
    EXPECT_EQ(Store->ReadInteger("Decimals", 2), 2);
    Store->WriteInteger("Decimals", 4);
    EXPECT_EQ(Store->ReadInteger("Decimals", 2), 4);
    EXPECT_FALSE(Store->Flush());
    EXPECT_FALSE(Store->LastError().empty());
    // Destroying the store runs the final save, which must fail without removing or replacing the
    // folder.
    Store.reset();
    EXPECT_TRUE(std::filesystem::is_directory(File));
}

TEST_F(StoreTest, RegistryStoreUsesTheCurrentUsersKey) {
    auto Store = MakeStore(TVekRegIniType::eriRegistry);
    // The path and the section carry the user macro in different cases, and both expand to the
    // login name.
    Store->SetRegPath("\\Software\\Vek Consultancy\\%user%");
    Store->SetRegSection("Props %USER%");
    Store->Open();
    EXPECT_TRUE(Store->IsOpen());
    // Opening creates the key even before anything is written.
    EXPECT_TRUE(platform::UserRegistry(platform::RegistryRoot::CurrentUser)
                    .KeyExists("Software\\Vek Consultancy\\ann"));
    Store->WriteBool("Paper Visible", true);
    // The layout has one section per key. The parent key comes first and stays empty, then the
    // section's key beneath it. The leading backslash of RegPath is gone.
    EXPECT_EQ(ReadFile(HiveFile), "[Software\\Vek Consultancy\\ann]\n\n"
                                  "[Software\\Vek Consultancy\\ann\\Props ann]\n"
                                  "Paper Visible=1\n");
}

TEST_F(StoreTest, NeitherKindStoresNothing) {
    auto Store = MakeStore(TVekRegIniType::eriNeither);
    Store->WriteBool("Paper Visible", true);
    Store->WriteString("DispFont", "Arial");
    // With eriNeither, ReadBool and ReadString ignore their defaults and return false and "".
    // ReadInteger, ReadColor and ReadFloat below do return their defaults.
    EXPECT_FALSE(Store->ReadBool("Paper Visible", true));
    EXPECT_EQ(Store->ReadString("DispFont", "Courier"), "");
    EXPECT_EQ(Store->ReadInteger("Decimals", 7), 7);
    EXPECT_EQ(Store->ReadColor("Hint Colour", clInfoBk), clInfoBk);
    EXPECT_EQ(Store->ReadFloat("Memory", 2.5), 2.5);
    EXPECT_FALSE(Store->IsOpen());
    // Flush with nothing to save still reports success, and nothing is created on disk.
    EXPECT_TRUE(Store->Flush());
    Store.reset();
    EXPECT_FALSE(std::filesystem::exists(File));
    EXPECT_FALSE(std::filesystem::exists(HiveFile));
}

TEST_F(StoreTest, EmptyNamesOpenNothingAndReadDefaults) {
    struct Case {
        const char* Name;
        TVekRegIniType Kind;
        void (TVekStoreCtrl::*Clear)(const std::string&);
    };
    // Each case clears one name that its kind needs, through a pointer to the setter. The store
    // must then neither open nor create anything.
    for (const Case& C :
         {Case{"IniFile", TVekRegIniType::eriIniFile, &TVekStoreCtrl::SetIniFile},
          Case{"IniSection", TVekRegIniType::eriIniFile, &TVekStoreCtrl::SetIniSection},
          Case{"BufferedIniFile", TVekRegIniType::eriBufferedIniFile, &TVekStoreCtrl::SetIniFile},
          Case{"RegPath", TVekRegIniType::eriRegistry, &TVekStoreCtrl::SetRegPath},
          Case{"RegSection", TVekRegIniType::eriRegistry, &TVekStoreCtrl::SetRegSection}}) {
        SCOPED_TRACE(C.Name);
        auto Store = MakeStore(C.Kind);
        ((*Store).*C.Clear)("");
        Store->WriteBool("Paper Visible", false);
        EXPECT_FALSE(Store->IsOpen());
        // Unlike eriNeither, an unopened store of a real kind returns each given default, so
        // ReadBool gives true here.
        EXPECT_TRUE(Store->ReadBool("Paper Visible", true));
        EXPECT_EQ(Store->ReadString("DispFont", "Arial"), "Arial");
        EXPECT_EQ(Store->ReadInteger("Decimals", 2), 2);
        Store.reset();
        EXPECT_FALSE(std::filesystem::exists(File));
        EXPECT_FALSE(std::filesystem::exists(HiveFile));
    }
}

// --- value formats ---

TEST_F(StoreTest, IntegerAndBooleanTexts) {
    struct Case {
        std::string Stored;
        std::int32_t Integer; // read with the default 99
        int Bool;             // read with the default True: 1 True, 0 False
    };
    // Hexadecimal may be written with 0x, 0X or $. Surrounding spaces and comma groups are
    // accepted, so " 1,000 " reads 1000. Values outside the signed 32-bit range, "0x" with no
    // digits, fractions, words and the empty text all give the default.
    const Case Cases[] = {
        {"31", 31, 1},         {"0x1F", 31, 1},
        {"0X1f", 31, 1},       {"$1F", 31, 1},
        {" 1,000 ", 1000, 1},  {"-2147483648", std::numeric_limits<std::int32_t>::min(), 1},
        {"0", 0, 0},           {"-1", -1, 1},
        {"0x0", 0, 0},         {"4294967296", 99, 1}, // outside 32 bits: the default
        {"2147483648", 99, 1}, {"0x", 99, 1},         // too short to be hexadecimal
        {"1.5", 99, 1},        {"yes", 99, 1},
        {"", 99, 1},
    };
    // The buffered kind keeps every write in memory, so the loop does not rewrite a file for each
    // case.
    auto Store = MakeStore(TVekRegIniType::eriBufferedIniFile);
    for (const Case& C : Cases) {
        Store->WriteString("Value", C.Stored);
        EXPECT_EQ(Store->ReadInteger("Value", 99), C.Integer) << '"' << C.Stored << '"';
        // ReadColor parses the same texts as ReadInteger and falls back the same way.
        EXPECT_EQ(Store->ReadColor("Value", 99), C.Integer) << '"' << C.Stored << '"';
        // Any parsed nonzero value, -1 included, reads as true. Only a parsed zero, as "0" or
        // "0x0", reads as false.
        EXPECT_EQ(Store->ReadBool("Value", true), C.Bool == 1) << '"' << C.Stored << '"';
    }
    // Malformed text gives the default either way round.
    Store->WriteString("Value", "yes");
    // With the default false, "yes" reads false, which shows that the true results above came from
    // the default and not from the text.
    EXPECT_FALSE(Store->ReadBool("Value", false));
}

TEST_F(StoreTest, FloatTexts) {
    auto Store = MakeStore(TVekRegIniType::eriBufferedIniFile);
    struct Case {
        std::uint8_t Decimals;
        Extended Value;
        const char* Stored;
    };
    // Trailing zeros are trimmed from fixed-point texts, so 3.0 with 4 digits gives "3". 1E20 with
    // 4 digits comes out in exponent form as "1E0020" instead.
    for (const Case& C : {Case{4, 2.5L, "2.5"}, Case{4, 3.0L, "3"}, Case{15, 1E20L, "1E20"},
                          Case{4, 1E20L, "1E0020"}, // exponent form, never trimmed
                          Case{15, -0.125L, "-0.125"}}) {
        Store->WriteFloat("Memory", C.Decimals, C.Value);
        EXPECT_EQ(Store->ReadString("Memory", ""), C.Stored);
    }
    // The last value written in the loop was -0.125, read back here from its text "-0.125".
    EXPECT_EQ(Store->ReadFloat("Memory", 0), -0.125);
    // Both texts of 1E20, "1E20" and "1E0020", read back to the same value.
    for (const std::uint8_t Decimals : {4, 15}) {
        Store->WriteFloat("Memory", Decimals, 1E20L);
        EXPECT_EQ(Store->ReadFloat("Memory", 0), 1E20);
    }

    // "1E400" lies beyond the double range and, like the malformed texts, gives the default.
    for (const char* Malformed : {"abc", "", "1E400", "2.5.1"}) {
        Store->WriteString("Memory", Malformed);
        EXPECT_EQ(Store->ReadFloat("Memory", -7.5), -7.5) << '"' << Malformed << '"';
    }

    // The user's decimal separator is used both ways.
    DecimalSeparator = ',';
    ThousandSeparator = '.';
    Store->WriteFloat("Memory", 15, 2.5L);
    EXPECT_EQ(Store->ReadString("Memory", ""), "2,5");
    EXPECT_EQ(Store->ReadFloat("Memory", 0), 2.5);
}

// --- file names ---

TEST_F(StoreTest, FolderMacrosAtTheStartOfTheName) {
    // The relative entry is skipped and the trailing separator of /opt/xdg/ is dropped, so
    // %ALLAPPDATADIR% expands to the first absolute entry.
    ScopedEnv ConfigDirs("XDG_CONFIG_DIRS", "relative/ignored:/opt/xdg/:/etc/xdg");
    // The expected program folder is the folder of the running executable, read from
    // /proc/self/exe.
    const std::string ProgramFolder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
    // %APPDATADIR% expands with a trailing separator, so the rest of the name is appended
    // directly.
    const std::string Config = Home / "config/";
    struct Case {
        std::string Name, Expected;
    };
    // Macro names match in any case. An unknown macro, a folder macro after the start and an
    // unclosed macro are left as written, while %USER% expands anywhere in the name.
    const Case Cases[] = {
        {"%AppDir%/lumo.ini", ProgramFolder + "/lumo.ini"},
        {"%appdatadir%VekCalc/x.ini", Config + "VekCalc/x.ini"},
        {"%APPDATADIR%%USER%.cfg", Config + "ann.cfg"},
        {"%AllAppDataDir%vekcalc.ini", "/opt/xdg/vekcalc.ini"},
        {"%DOCDIR%a.ini", Home / "Documents/a.ini"},
        {"%PICTUREDIR%a.ini", Home / "Pictures/a.ini"},
        {"%MUSICDIR%a.ini", Home / "Music/a.ini"},
        {"%ALLDOCDIR%a.ini", "/usr/share/a.ini"},
        {"%ALLPICTUREDIR%a.ini", "/usr/share/a.ini"},
        {"%ALLMUSICDIR%a.ini", "/usr/share/a.ini"},
        {"%TEMPDIR%a.ini", Home / "tmp/a.ini"},
        {"%WINDIR%a.ini", "/usr/a.ini"},
        {"%SYSDIR%a.ini", "/usr/lib/a.ini"},
        {"%USER%.cfg", "ann.cfg"},
        {"/data/%User%/%USER%.cfg", "/data/ann/ann.cfg"},
        {"%FOO%/x.ini", "%FOO%/x.ini"},
        {"/data/%APPDIR%/x.ini", "/data/%APPDIR%/x.ini"}, // only at the start
        {"%APPDIR", "%APPDIR"},
        {"", ""},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(TVekStoreCtrl::ExpandFileName(C.Name), C.Expected) << C.Name;

    ScopedEnv NoConfigDirs("XDG_CONFIG_DIRS", std::nullopt);
    // With XDG_CONFIG_DIRS unset, the all-users folder falls back to /etc/xdg.
    EXPECT_EQ(TVekStoreCtrl::ExpandFileName("%ALLAPPDATADIR%x"), "/etc/xdg/x");
}

TEST_F(StoreTest, OpeningCreatesOneMissingFolder) {
    auto Store = MakeStore(TVekRegIniType::eriIniFile);
    // Only the VekCalc level is missing under the existing config folder, so the write creates it
    // and succeeds.
    Store->SetIniFile("%appdatadir%VekCalc/%USER%.cfg");
    Store->WriteInteger("Decimals", 4);
    EXPECT_EQ(Store->LastError(), "");
    EXPECT_EQ(ReadFile(Home / "config/VekCalc/ann.cfg"), "[Properties]\nDecimals=4\n");

    // Two missing levels: nothing is created, and the write is lost but reported.
    Store->SetIniFile("%APPDATADIR%One/Two/ann.cfg");
    // Open still reports the store open although the folders cannot be made; the failure shows
    // only at the write.
    Store->Open();
    EXPECT_TRUE(Store->IsOpen());
    Store->WriteInteger("Decimals", 4);
    EXPECT_FALSE(Store->LastError().empty());
    // The plain kind keeps nothing in memory, so the lost write reads back as the default.
    EXPECT_EQ(Store->ReadInteger("Decimals", 2), 2);
    EXPECT_FALSE(std::filesystem::exists(Home / "config/One"));
}

// --- lifetime ---

TEST_F(StoreTest, DestructionTellsEachAttachedClientOnce) {
    // Kept stays attached. Twice is attached twice, Detached is removed before the end, and
    // SelfDetaching detaches itself from inside the notice.
    RecordingClient Kept, Twice, Detached, SelfDetaching;
    SelfDetaching.DetachOnNotice = true;
    std::uintptr_t Address = 0;
    {
        TVekStoreCtrl Store;
        // The address is taken while the store lives and is compared as a number after the store
        // is gone.
        Address = reinterpret_cast<std::uintptr_t>(&Store);
        for (RecordingClient* C : {&Kept, &Twice, &Detached, &Twice, &SelfDetaching})
            Store.AttachUICtrl(C);
        Store.DetachUICtrl(&Detached);
        // Detaching a null client is accepted and changes nothing.
        Store.DetachUICtrl(nullptr);
    }
    EXPECT_EQ(Kept.Told, std::vector<std::uintptr_t>{Address});
    // The second attach of Twice added no second entry, so Twice hears only once.
    EXPECT_EQ(Twice.Told, std::vector<std::uintptr_t>{Address});
    EXPECT_EQ(SelfDetaching.Told, std::vector<std::uintptr_t>{Address});
    EXPECT_TRUE(Detached.Told.empty());
}

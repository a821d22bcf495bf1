// The settings table over a real settings file: every setting written and read back unchanged,
// the defaults that follow other settings or what the calculator holds, and values a setting
// may not take.
#include "LumoConvert.h"
#include "LumoStoreCtrl.h"
#include "TempEnv.h"
#include "VekCalcSettingsTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

using lumo::TVekStoreCtrl;
using vekcalc::TVekCalcOptions;

class SettingsTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        lumo::DecimalSeparator = '.';
        lumo::ThousandSeparator = ',';
    }

    void Open(TVekStoreCtrl& Store) const {
        Store.SetRegIniType(lumo::TVekRegIniType::eriBufferedIniFile);
        Store.SetIniFile(File);
        Store.SetIniSection("Properties");
    }

    // The options as the window reads them from a file holding Text.
    TVekCalcOptions Read(const std::string& Text, const TVekCalcOptions& Current = {}) const {
        std::ofstream(File, std::ios::binary) << Text;
        TVekStoreCtrl Store;
        Open(Store);
        return vekcalc::ReadOptions(Store, Current);
    }

    // The file the options are written to, from scratch.
    std::string Written(const TVekCalcOptions& Values) const {
        std::filesystem::remove(File);
        {
            TVekStoreCtrl Store;
            Open(Store);
            vekcalc::WriteOptions(Store, Values);
            EXPECT_TRUE(Store.Flush()) << Store.LastError();
        }
        std::ifstream In(File, std::ios::binary);
        std::stringstream Text;
        Text << In.rdbuf();
        return Text.str();
    }

    testsupport::ScratchFolder Folder;
    const std::string File = Folder / "jo.cfg";
};

// Every member away from its default.
TVekCalcOptions Unusual() {
    TVekCalcOptions V;
    V.DispFont = "Courier New";
    V.DispFontSize = 14;
    V.XPButtons = false;
    V.SunkenFont = false;
    V.StartDisplay = 15;
    V.UseLastPos = true;
    V.LeftPos = -40;
    V.TopPos = 1200;
    V.WindowWidth = 500;
    V.WindowHeight = 900;
    V.Zoom = 200;
    V.HintState = 0;
    V.HintPause = 700;
    V.HintHidePause = 4000;
    V.HintShortPause = 90;
    V.HintColour = lumo::clWindow;
    V.Initial = false;
    V.Radians = false;
    V.Decimals = 18;
    V.Memory = -2.5L;
    V.MemoryText = "-2.5"; // as the value is written
    V.ExactArithmetic = false;
    V.KeepPaperTrail = false;
    V.UseThousandsSep = false;
    V.PrefixFunctions = false;
    V.Precedence = false;
    V.BinaryPercent = true;
    V.OperatorSameLine = true;
    V.PaperVisible = false;
    V.PaperButtonVisible = false;
    V.UseTray = true;
    V.ValueDisplayColour = 255;
    V.ValueDisplayFontColour = 65280;
    V.MemoryDisplayColour = 16711680;
    V.MemoryDisplayFontColour = 8421504;
    V.BackPanelColour = 128;
    V.FocusColour = 65535;
    V.Button1Colour = 12632256;
    V.Button1FontColour = 128;
    V.Button2Colour = lumo::clBtnFace;
    V.Button2FontColour = 32768;
    V.Button3Colour = 8421376;
    V.Button3FontColour = 8388608;
    V.PaperColour = 12648447;
    V.PaperFontColour = 4210752;
    V.PaperFont = "Times New Roman";
    V.PaperFontSize = 11;
    return V;
}

TEST_F(SettingsTableTest, EverySettingIsWrittenAndReadBackUnchanged) {
    std::set<std::string> Keys;
    for (const vekcalc::TVekSettingRow& Row : vekcalc::SettingsTable())
        EXPECT_TRUE(Keys.insert(Row.Key).second) << "twice: " << Row.Key;

    const TVekCalcOptions Values = Unusual();
    const std::string Text = Written(Values);
    EXPECT_EQ(Read(Text), Values) << Text;
    EXPECT_NE(Read(""), Values);
}

TEST_F(SettingsTableTest, SomeDefaultsFollowOtherSettingsOrWhatTheCalculatorHolds) {
    TVekCalcOptions Current;
    Current.FocusColour = 0x123456;
    Current.OperatorSameLine = true;
    Current.Decimals = 9; // a fixed default does not look at the current value

    const TVekCalcOptions Empty = Read("", Current);
    EXPECT_EQ(Empty.FocusColour, 0x123456);
    EXPECT_TRUE(Empty.OperatorSameLine);
    EXPECT_EQ(Empty.Decimals, 2);
    EXPECT_EQ(Empty.PaperFont.toStdString(), "Arial");
    EXPECT_EQ(Empty.PaperFontSize, 8);

    // The paper takes the display font read before it, two points smaller.
    const TVekCalcOptions Display =
        Read("[Properties]\nDispFont=Courier New\nDispFontSize=14\n", Current);
    EXPECT_EQ(Display.PaperFont.toStdString(), "Courier New");
    EXPECT_EQ(Display.PaperFontSize, 12);

    const TVekCalcOptions Stored =
        Read("[Properties]\nDispFont=Courier New\nPaperFont=Times New Roman\nPaperFontSize=9\n"
             "FocusColour=255\nOperator Same Line=0\n",
             Current);
    EXPECT_EQ(Stored.PaperFont.toStdString(), "Times New Roman");
    EXPECT_EQ(Stored.PaperFontSize, 9);
    EXPECT_EQ(Stored.FocusColour, 255);
    EXPECT_FALSE(Stored.OperatorSameLine);
}

// Switches earlier versions did not write: a file without them reads them on.
TEST_F(SettingsTableTest, LaterSwitchesAreOnUnlessStoredOff) {
    const std::pair<const char*, bool TVekCalcOptions::*> Switches[] = {
        {"ExactArithmetic", &TVekCalcOptions::ExactArithmetic},
        {"KeepPaperTrail", &TVekCalcOptions::KeepPaperTrail},
    };
    for (const auto& [Key, Member] : Switches) {
        SCOPED_TRACE(Key);
        EXPECT_TRUE(Read("").*Member);
        EXPECT_FALSE(Read(std::string("[Properties]\n") + Key + "=0\n").*Member);
    }
}

// The engine reads the stored text back exactly; text that reads as no number leaves none.
TEST_F(SettingsTableTest, MemoryKeepsTheTextItWasReadFrom) {
    const struct {
        std::string Stored;
        lumo::Extended Memory;
        std::string Text;
    } Cases[] = {
        {"0.1", 0.1L, "0.1"},
        {"-12.5", -12.5L, "-12.5"},
        {"abc", 0, ""},
        {"1e99999", 0, ""},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Stored);
        const TVekCalcOptions Values = Read("[Properties]\nMemory=" + C.Stored + "\n");
        EXPECT_EQ(Values.Memory, C.Memory);
        EXPECT_EQ(Values.MemoryText, C.Text);
    }
    EXPECT_EQ(Read("").MemoryText, "");
}

TEST_F(SettingsTableTest, DecimalsTheBoxCannotShowReadAsTheDefault) {
    for (const auto& [Text, Decimals] : std::vector<std::pair<std::string, int>>{
             {"0", 0}, {"18", 18}, {"-1", 2}, {"19", 2}, {"99999999999", 2}, {"0x0C", 12}}) {
        SCOPED_TRACE(Text);
        EXPECT_EQ(Read("[Properties]\nDecimals=" + Text + "\n").Decimals, Decimals);
    }
}

TEST_F(SettingsTableTest, FontSizesTheBoxesCannotShowReadAsTheDefault) {
    const struct {
        std::string Text;
        int Display, Paper;
    } Cases[] = {
        {"DispFontSize=-3\nPaperFontSize=-3\n", 10, 8},
        {"DispFontSize=5\nPaperFontSize=73\n", 10, 8},
        {"DispFontSize=6\nPaperFontSize=72\n", 6, 72},
        {"DispFontSize=14\nPaperFontSize=0\n", 14, 12},
        // Two points below the display's, the paper's default would be too small.
        {"DispFontSize=7\n", 7, 6},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Text);
        const TVekCalcOptions Values = Read("[Properties]\n" + C.Text);
        EXPECT_EQ(Values.DispFontSize, C.Display);
        EXPECT_EQ(Values.PaperFontSize, C.Paper);
    }
}

// A stored face name that no face can have (control characters planted to reach a terminal,
// or nothing at all) reads as the default face, and the default is what is written back.
TEST_F(SettingsTableTest, AFaceNameWithControlCharactersReadsAndIsWrittenAsTheDefault) {
    const struct {
        const char* Name;
        std::string Stored; // the raw bytes after "DispFont="
        std::string Read;
    } Cases[] = {
        {"escape sequence", "\x01\x1b[31mEvil", "Arial"},
        {"tab", "Nimbus\tSans", "Arial"},
        {"delete", "Nimbus Sans\x7f", "Arial"},
        {"C1 control (NEL)", "Nimbus\xc2\x85Sans", "Arial"},
        {"empty", "", "Arial"},
        {"foundry in brackets", "Font [X] Pro", "Font [X] Pro"},
        {"beyond Latin", "Noto Sans \xe3\x82\xb4\xe3\x82\xb7\xe3\x83\x83\xe3\x82\xaf",
         "Noto Sans \xe3\x82\xb4\xe3\x82\xb7\xe3\x83\x83\xe3\x82\xaf"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        std::ofstream(File, std::ios::binary)
            << "[Properties]\nDispFont=" << C.Stored << "\nPaperFont=" << C.Stored << "\n";
        TVekStoreCtrl Store;
        Open(Store);
        const TVekCalcOptions Values = vekcalc::ReadOptions(Store, {});
        EXPECT_EQ(Values.DispFont.toStdString(), C.Read);
        EXPECT_EQ(Values.PaperFont.toStdString(), C.Read);
        vekcalc::WriteOptions(Store, Values);
        ASSERT_TRUE(Store.Flush()) << Store.LastError();

        std::ifstream In(File, std::ios::binary);
        std::stringstream Text;
        Text << In.rdbuf();
        EXPECT_NE(Text.str().find("\nDispFont=" + C.Read + "\n"), std::string::npos) << Text.str();
        EXPECT_NE(Text.str().find("\nPaperFont=" + C.Read + "\n"), std::string::npos);
    }
    // The paper's default is the display's face, once that is read.
    EXPECT_EQ(Read("[Properties]\nDispFont=DejaVu Serif\nPaperFont=\x1b]0;x\x07\n")
                  .PaperFont.toStdString(),
              "DejaVu Serif");
}

} // namespace

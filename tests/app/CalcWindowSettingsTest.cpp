// Settings between runs: every key written at the end of one run and read by the next, the
// first run on a low screen, the start-up lines, damaged files, the history file, settings
// that cannot be written, and the tray taking the window's place when it is closed.
#include "CalcWindowFixture.h"
#include "CaseNames.h"
#include "TrayPresence.h"

#include "LumoColorSets.h"
#include "LumoQtColors.h"
#include "LumoSpinEdit.h"
#include "StoreTestSupport.h"
#include "TrayPresence.h"
#include "VekCalcSettingsTable.h"

#include <QAction>
#include <QSystemTrayIcon>

#include <random>

namespace {

using namespace std::string_literals;
using lumo::TColor;
using lumo::TVekPosSpinEdit;
using vekcalc::TVekCalcDisplay;

// The line that closes the start-up lines; the "Start Display" case and
// StartDisplayChoosesTheStartUpLines compare what was written against it.
const std::string Separator = "- - - - - - - - - - -";

// Two runs. The first changes four settings through the window and writes them when it stops. The
// file is then edited while nothing runs. The second run must show every edited value and, when it
// stops, write each one back unchanged.
TEST_F(CalcWindowTest, EverySettingIsWrittenByOneRunAndReadByTheNext) {
    // Through the window.
    Click("RadBtn");
    // Five places here is why the "Memory" case below expects "2.50000" on screen while the file
    // holds the plain "2.5" typed next.
    Find<TVekPosSpinEdit>("DPSpin")->SetValue(5);
    Type("2.5");
    Click("MemoryAddBtn");
    // With the paper hidden, the "Paper Visible" case expects 0 in the file and a window 300
    // pixels high, the keypad alone.
    Form->SetPaperVisible(false);
    Stop();

    // The rest with a text editor; each key with a value other than its default and what the
    // next run must show for it.
    auto Button = [this](const char* Name) { return Find(Name); };
    // Colours are stored as decimal text and may be negative, so they are parsed with stol into a
    // signed value before the cast.
    auto Colour = [](const std::string& Text) { return static_cast<TColor>(std::stol(Text)); };
    // One key: the text written for it, and a check run after the restart with that text. A null
    // check means the key is only checked for coming back unchanged in the file, or is covered by
    // another case's check.
    struct Case {
        std::string Key;
        std::string Value;
        std::function<void(const std::string& Value)> Check;
    };
    // The first four keys hold exactly what the window itself wrote, so the same table serves both
    // the file check and the restart checks.
    const std::vector<Case> Cases = {
        {"Radians", "0",
         [&](auto&) {
             // Radians=0 switches the engine to degrees, and the angle key's caption follows it.
             EXPECT_EQ(Form->Engine().GetAngleMode(), lumo::TAngleUnit::Degrees);
             EXPECT_EQ(Button("RadBtn")->Caption().toStdString(), "deg");
         }},
        {"Decimals", "5",
         [&](auto&) {
             EXPECT_EQ(Form->Engine().GetDecimals(), 5);
             // The spin edit shows the same five places the engine uses; its value is unsigned,
             // hence 5u.
             EXPECT_EQ(Find<TVekPosSpinEdit>("DPSpin")->Value(), 5u);
         }},
        {"Memory", "2.5", [&](auto&) { EXPECT_EQ(Memory(), "2.50000"); }},
        {"Paper Visible", "0",
         [&](auto&) {
             EXPECT_FALSE(Form->PaperVisible());
             EXPECT_EQ(Form->height(), 300);
         }},
        {"Paper Button Visible", "0", nullptr},
        {"UseThousandsSep", "0",
         [&](auto&) { EXPECT_FALSE(Form->Engine().GetThousandSeparators()); }},
        {"Prefix Functions", "0",
         [&](auto&) { EXPECT_FALSE(Form->Engine().GetPrefixFunctions()); }},
        {"Precedence", "0", [&](auto&) { EXPECT_FALSE(Form->Engine().GetPrecedence()); }},
        {"Binary Percent", "1", [&](auto&) { EXPECT_TRUE(Form->Engine().GetBinaryPercent()); }},
        {"Operator Same Line", "1",
         [&](auto&) { EXPECT_TRUE(Form->Engine().GetOperatorSameLine()); }},
        {"XP Buttons", "0",
         [&](auto&) {
             EXPECT_FALSE(Button("SinBtn")->Themed());
             EXPECT_FALSE(Button("CopyAllBtn")->Themed());
         }},
        {"Sunken Font", "0", [&](auto&) { EXPECT_FALSE(Button("SevenBtn")->SunkenFont()); }},
        {"ValueDisplayColour", "255",
         [&](auto& V) { EXPECT_EQ(Find<TVekCalcDisplay>("ValueDisplay")->Color(), Colour(V)); }},
        {"ValueDisplayFontColour", "65280",
         [&](auto& V) {
             EXPECT_EQ(Find<TVekCalcDisplay>("ValueDisplay")->FontColor(), Colour(V));
         }},
        {"MemoryDisplayColour", "16711680",
         [&](auto& V) { EXPECT_EQ(Find<TVekCalcDisplay>("MemoryDisplay")->Color(), Colour(V)); }},
        {"MemoryDisplayFontColour", "8421504",
         [&](auto& V) {
             EXPECT_EQ(Find<TVekCalcDisplay>("MemoryDisplay")->FontColor(), Colour(V));
         }},
        {"BackPanelColour", "128",
         [&](auto& V) {
             // The panel's palette holds a QColor, so the stored colour goes through
             // lumo::ColorToQColor before the comparison.
             EXPECT_EQ(Find<QWidget>("CalcPanel")->palette().color(QPalette::Window),
                       lumo::ColorToQColor(Colour(V)));
         }},
        {"FocusColour", "65535",
         [&](auto& V) {
             // One stored focus colour sets both the focus and the hot colour of the shared colour
             // set.
             EXPECT_EQ(DM->UICtrl.ColorSet()->FocusColor(), Colour(V));
             EXPECT_EQ(DM->UICtrl.ColorSet()->HotColor(), Colour(V));
         }},
        {"Button1Colour", "12632256",
         [&](auto& V) {
             // Each colour group covers several keys; the name is streamed into the failure
             // message so a failing key can be told apart.
             for (const char* Name : {"SinBtn", "SevenBtn", "PiBtn"})
                 EXPECT_EQ(Button(Name)->Color(), Colour(V)) << Name;
         }},
        {"Button1FontColour", "128",
         [&](auto& V) { EXPECT_EQ(Button("DivideBtn")->FontColor(), Colour(V)); }},
        {"Button2Colour", "-16777201",
         [&](auto& V) {
             for (const char* Name : {"EqualsBtn", "AllClearBtn", "BackSpaceBtn"})
                 EXPECT_EQ(Button(Name)->Color(), Colour(V)) << Name;
         }},
        {"Button2FontColour", "32768",
         [&](auto& V) { EXPECT_EQ(Button("ClearBtn")->FontColor(), Colour(V)); }},
        {"Button3Colour", "8421376",
         [&](auto& V) {
             for (const char* Name : {"OptionsBtn", "MemoryRecall", "ClearPaperBtn", "RadBtn"})
                 EXPECT_EQ(Button(Name)->Color(), Colour(V)) << Name;
             // The decimal-places spin edit takes the third button group's colour as well as the
             // keys.
             EXPECT_EQ(Find<TVekPosSpinEdit>("DPSpin")->Color(), Colour(V));
         }},
        {"Button3FontColour", "8388608",
         [&](auto& V) {
             EXPECT_EQ(Button("HistoryBtn")->FontColor(), Colour(V));
             EXPECT_EQ(Find<TVekPosSpinEdit>("DPSpin")->FontColor(), Colour(V));
         }},
        {"DispFont", "Courier New",
         [&](auto& V) {
             EXPECT_EQ(Find<QWidget>("ValueDisplay")->font().family().toStdString(), V);
             EXPECT_EQ(Button("SinBtn")->font().family().toStdString(), V);
             // The pi key keeps the "Symbol" family whatever display font is chosen.
             EXPECT_EQ(Button("PiBtn")->font().family().toStdString(), "Symbol");
         }},
        {"DispFontSize", "12",
         [&](auto&) {
             EXPECT_EQ(Find<QWidget>("MemoryDisplay")->font().pointSize(), 12);
             EXPECT_EQ(Find<QWidget>("DPSpin")->font().pointSize(), 12);
         }},
        {"PaperColour", "12648447", [&](auto& V) { EXPECT_EQ(Paper()->PaperColour(), Colour(V)); }},
        {"PaperFontColour", "4210752",
         [&](auto& V) { EXPECT_EQ(Paper()->PaperFontColour(), Colour(V)); }},
        {"PaperFont", "Times New Roman",
         [&](auto& V) { EXPECT_EQ(Paper()->font().family().toStdString(), V); }},
        {"PaperFontSize", "11", [&](auto&) { EXPECT_EQ(Paper()->font().pointSize(), 11); }},
        {"Hint Colour", "-16777211",
         [&](auto& V) { EXPECT_EQ(Form->Settings().HintColour, Colour(V)); }},
        {"Hint State", "0", [&](auto&) { EXPECT_EQ(Form->Settings().HintState, 0); }},
        {"Hint Pause", "700", [&](auto&) { EXPECT_EQ(Form->Settings().HintPause, 700); }},
        {"Hint Hide Pause", "4000",
         [&](auto&) { EXPECT_EQ(Form->Settings().HintHidePause, 4000); }},
        {"Hint Short Pause", "90", [&](auto&) { EXPECT_EQ(Form->Settings().HintShortPause, 90); }},
        {"Use Tray Icon", "1", [&](auto&) { EXPECT_TRUE(Form->UseTray()); }},
        {"Start Display", "4",
         [&](auto&) {
             // Only the angle-mode line is written, in degrees because Radians=0 is part of the
             // same edit.
             EXPECT_EQ(Written(), (Lines{"Angle Mode: deg", Separator}));
         }},
        {"Use Last Position", "1", nullptr},
        {"Left Position", "40", [&](auto&) { EXPECT_EQ(Form->pos(), QPoint(40, 50)); }},
        {"Top Position", "50", nullptr},
        {"ExactArithmetic", "0", [&](auto&) { EXPECT_FALSE(Form->Engine().GetExactArithmetic()); }},
        // Off, the tape of the run before is not restored above the start-up lines checked here.
        {"KeepPaperTrail", "0", [&](auto&) { EXPECT_FALSE(Form->Settings().KeepPaperTrail); }},
    };

    // The window's own changes reached the file, and the first run is over.
    for (const char* Key : {"Radians", "Decimals", "Memory", "Paper Visible"}) {
        // Setting yields an empty result for a missing key, so the assert stops the test before it
        // is dereferenced.
        const auto Stored = Setting(Key);
        ASSERT_TRUE(Stored) << Key;
        // The four keys are all in Cases, so find_if always finds one here.
        const auto Expected =
            std::find_if(Cases.begin(), Cases.end(), [&](const Case& C) { return C.Key == Key; });
        EXPECT_EQ(*Stored, Expected->Value) << Key;
    }
    // "Initial" at 0 marks the first run as finished, so the next start is treated as a returning
    // user.
    EXPECT_EQ(Setting("Initial"), "0");

    std::vector<std::pair<std::string, std::string>> Edits;
    for (const Case& C : Cases)
        Edits.emplace_back(C.Key, C.Value);
    // All the edits go into the file in one call while no run holds it.
    EditSettings(Edits);

    Start();
    for (const Case& C : Cases) {
        // Names the key in any failure raised inside its check.
        SCOPED_TRACE(C.Key);
        if (C.Check) C.Check(C.Value);
    }
    Stop();
    // After the second run, every key holds its edited text again: it was read and then written
    // back unchanged.
    for (const Case& C : Cases)
        EXPECT_EQ(Setting(C.Key), C.Value) << C.Key;
    EXPECT_EQ(Setting("Initial"), "0");
}

// The fixture's start was a first run, so stopping writes a fresh file: one section, with its keys
// in this fixed order.
TEST_F(CalcWindowTest, KeysAreWrittenInOrderInTheirSection) {
    Stop();
    const platform::IniText Ini = platform::IniText::Parse(ReadFile(ConfigFile(".cfg")));
    EXPECT_EQ(Ini.SectionNames(), Lines{"Properties"});
    EXPECT_EQ(Ini.KeyNames("Properties"), (Lines{"Initial",
                                                 "Radians",
                                                 "Paper Visible",
                                                 "Paper Button Visible",
                                                 "Decimals",
                                                 "Memory",
                                                 "UseThousandsSep",
                                                 "XP Buttons",
                                                 "Sunken Font",
                                                 "ValueDisplayColour",
                                                 "ValueDisplayFontColour",
                                                 "MemoryDisplayColour",
                                                 "MemoryDisplayFontColour",
                                                 "BackPanelColour",
                                                 "FocusColour",
                                                 "Button1Colour",
                                                 "Button1FontColour",
                                                 "Button2Colour",
                                                 "Button2FontColour",
                                                 "Button3Colour",
                                                 "Button3FontColour",
                                                 "DispFont",
                                                 "DispFontSize",
                                                 "PaperColour",
                                                 "PaperFontColour",
                                                 "PaperFont",
                                                 "PaperFontSize",
                                                 "Hint Colour",
                                                 "Hint State",
                                                 "Hint Pause",
                                                 "Hint Hide Pause",
                                                 "Hint Short Pause",
                                                 "Use Tray Icon",
                                                 "Prefix Functions",
                                                 "Precedence",
                                                 "Binary Percent",
                                                 "Start Display",
                                                 "Operator Same Line",
                                                 "Use Last Position",
                                                 "Left Position",
                                                 "Top Position",
                                                 "ExactArithmetic",
                                                 "KeepPaperTrail",
                                                 "Window Width",
                                                 "Window Height",
                                                 "Zoom"}));
    // Defaults as a first run writes them; system colours are negative numbers.
    EXPECT_EQ(Setting("Memory"), "0");
    // System colours are negative numbers; this is simply the value a first run writes.
    EXPECT_EQ(Setting("Hint Colour"), "-16777192");
    EXPECT_EQ(Setting("PaperFontSize"), "8");
    EXPECT_EQ(Setting("DispFont"), "Arial");
}

// A settings file as an earlier version of the window wrote it (tests/app/data).
std::string EarlierFile(const char* Name) {
    // Binary mode keeps line endings as they are, so whole files can be compared byte for byte.
    std::ifstream In(std::string(VEKCALC_APP_TEST_DATA) + "/" + Name, std::ios::binary);
    std::stringstream Text;
    Text << In.rdbuf();
    return Text.str();
}

// The expected text is the earlier file followed by five keys in this order; 437 is 300 for the
// keypad plus 137 for the paper list.
TEST_F(CalcWindowTest, FirstRunWritesTheFileEarlierVersionsWrote) {
    Stop(); // the fixture's start was a first run
    // Then the keys earlier versions did not know, at the end.
    EXPECT_EQ(ReadFile(ConfigFile(".cfg")), EarlierFile("settings-first-run.cfg") +
                                                "ExactArithmetic=1\nKeepPaperTrail=1\n" +
                                                "Window Width=225\nWindow Height=437\nZoom=100\n");
}

// A file with no ExactArithmetic key, as earlier versions wrote it, still leaves exact arithmetic
// on, just as a first run does.
TEST_F(CalcWindowTest, ExactArithmeticIsOnForAFirstRunAndAnEarlierFile) {
    EXPECT_TRUE(Form->Engine().GetExactArithmetic());
    Stop();
    storetest::WriteFile(ConfigFile(".cfg"), EarlierFile("settings-first-run.cfg"));
    Start();
    EXPECT_TRUE(Form->Engine().GetExactArithmetic());
}

// Since every key differs from the first-run default, a key that was not read back would be
// rewritten with its default and break the final byte comparison.
TEST_F(CalcWindowTest, EarlierSettingsFileIsReadAndRewrittenByteForByte) {
    Stop();
    const std::string Earlier = EarlierFile("settings-every-key.cfg");
    const auto Every = platform::IniText::Parse(Earlier);
    const auto FirstRun = platform::IniText::Parse(EarlierFile("settings-first-run.cfg"));
    // The file holds every key of the table, each away from what a first run writes (which
    // already ends the first run: "Initial" is 0 in both).
    for (const vekcalc::TVekSettingRow& Row : vekcalc::SettingsTable()) {
        ASSERT_TRUE(Every.Read("Properties", Row.Key)) << Row.Key;
        // "Initial" is 0 in both files, so it is the one key exempt from differing.
        if (Row.Key != "Initial") {
            EXPECT_NE(Every.Read("Properties", Row.Key), FirstRun.Read("Properties", Row.Key))
                << Row.Key;
        }
    }

    storetest::WriteFile(ConfigFile(".cfg"), Earlier);
    // Fixes the tray as missing, so the run does not depend on the tray of the machine running the
    // test.
    platform::OverrideSystemTrayAvailable(false);
    Start();
    Stop();
    for (const vekcalc::TVekSettingRow& Row : vekcalc::SettingsTable())
        EXPECT_EQ(Setting(Row.Key), Every.Read("Properties", Row.Key)) << Row.Key;
    // The whole file comes back identical, not just its values.
    EXPECT_EQ(ReadFile(ConfigFile(".cfg")), Earlier);
}

// With a comma as the decimal separator and a dot for thousands, Restart makes the window take
// them up, as the point key's caption shows.
TEST_F(CalcWindowTest, MemoryIsWrittenWithTheLocaleDecimalSeparator) {
    lumo::DecimalSeparator = ',';
    lumo::ThousandSeparator = '.';
    Restart();
    EXPECT_EQ(Find("PointBtn")->Caption().toStdString(), ",");
    Type("2,5");
    Click("MemoryAddBtn");
    Stop();
    // Memory is written with the locale's comma, and read back as the number 2.5, shown as "2,50"
    // at the default two places.
    EXPECT_EQ(Setting("Memory"), "2,5");
    Start();
    EXPECT_EQ(Form->Engine().GetMemory(), 2.5L);
    EXPECT_EQ(Memory(), "2,50");
}

// 1E400 is beyond a double's largest value, and the second value has more digits than a double
// keeps; both must come back equal to 15 decimals.
TEST_F(CalcWindowTest, MemoryKeepsItsExtendedValueAcrossARestart) {
    // Beyond a 64-bit float's range, and with more digits than one holds.
    for (const lumo::Extended Value : {1E400L, 1.23456789012345678L}) {
        Form->Engine().SetMemory(Value);
        Restart();
        EXPECT_EQ(lumo::FloatToFixedText(15, Form->Engine().GetMemory()),
                  lumo::FloatToFixedText(15, Value));
    }
}

// 99.99 - 99.98 shows 0.009999999999999995 at 18 decimals in 80-bit arithmetic.
TEST_F(CalcWindowTest, StoredMemoryIsReadBackExactlyRunAfterRun) {
    // The file is edited once; each run recalls the memory, subtracts, and must rewrite "99.99"
    // unchanged, so the second run reads what the first one wrote.
    Stop();
    EditSettings({{"Decimals", "18"}, {"Memory", "99.99"}});
    for (int Run = 1; Run <= 2; ++Run) {
        SCOPED_TRACE(Run);
        Start();
        Click("MemoryRecall");
        Type("-99.98=");
        // Exactly 0.01 at 18 places holds only when the recalled 99.99 is the decimal it was
        // stored as.
        EXPECT_EQ(Display(), "0.010000000000000000");
        Stop();
        EXPECT_EQ(Setting("Memory"), "99.99");
    }
}

// An amount kept with M+ is written as the decimal it is, not as its nearest binary value
// (86251.759999999999998 at 15 decimals), and so the next run recalls it exactly.
TEST_F(CalcWindowTest, MemoryKeptInThisRunIsWrittenAsItsDecimal) {
    // The amount is stored with M+ in this run, not through an edited file.
    Type("86251.76");
    Click("MemoryAddBtn");
    Restart();
    EXPECT_EQ(Setting("Memory"), "86251.76");
    // 18 places are set only after the restart, so the file holds the text written at the default
    // setting; 86251.76 - 86250.82 must then show exactly 0.94.
    Form->Engine().SetDecimals(18);
    Click("MemoryRecall");
    Type("-86250.82=");
    EXPECT_EQ(Display(), "0.940000000000000000");
}

// A new user on a 480-pixel screen starts with the paper hidden, and the choice is written as
// "Paper Visible" 0, so later runs keep it.
TEST_F(CalcWindowTest, FirstRunOnALowScreenHidesThePaperForGood) {
    platform::OverrideScreenHeight(480);
    RestartAsNewUser();
    EXPECT_FALSE(Form->PaperVisible());
    EXPECT_EQ(Form->height(), 300);
    Restart();
    EXPECT_EQ(Setting("Paper Visible"), "0");
    EXPECT_FALSE(Form->PaperVisible());
    EXPECT_EQ(Form->height(), 300);

    // On a screen of 500 pixels the first run shows it.
    platform::OverrideScreenHeight(500);
    // Starting as a new user again, this time on a 500-pixel screen, shows the paper.
    RestartAsNewUser();
    EXPECT_TRUE(Form->PaperVisible());
}

// A returning user keeps the paper, which is cut down to the room left. For example, a keypad of
// 300 and a frame of 30 on a 400-pixel screen leave a paper of 70 and a window of 370.
TEST_F(CalcWindowTest, LowScreenCutsThePaperToTheRoomLeft) {
    Stop();
    platform::OverrideScreenHeight(400);
    Start(); // a returning user: the paper stays on
    ASSERT_TRUE(Form->PaperVisible());
    const int Keypad = Find<QWidget>("MainPanel")->height();
    // The window manager's frame takes its share of the screen too.
    const int Frame = Form->frameGeometry().height() - Form->height();
    EXPECT_EQ(Find<QWidget>("PaperPanel")->height(), 400 - Keypad - Frame);
    EXPECT_EQ(Form->height(), 400 - Keypad - Frame + 300);
}

// Start Display picks which start-up lines are written; 15 gives four lines and the separator.
TEST_F(CalcWindowTest, StartDisplayChoosesTheStartUpLines) {
    Stop();
    // Without the run before's kept tape above the start-up lines.
    EditSettings({{"Start Display", "15"}, {"KeepPaperTrail", "0"}});
    Start();
    EXPECT_EQ(Written(), (Lines{"Precedence is ON", "Prefix Functions are ON", "Angle Mode: rad",
                                "Binary % is OFF", Separator}));
    // The paper trail is eight lines long whichever lines are chosen.
    EXPECT_EQ(Trail().size(), 8u);

    Stop();
    EditSettings({{"Start Display", "0"}});
    Start();
    // With 0 no start-up line is written, so seven empty lines stand above the separator.
    EXPECT_EQ(Trail(), (Lines{"", "", "", "", "", "", "", Separator}));
}

// 18 places reach the engine, the spin edit's value and its text, and the memory display.
TEST_F(CalcWindowTest, EighteenDecimalsAreAppliedAndShown) {
    Stop();
    EditSettings({{"Decimals", "18"}, {"Memory", "0.125"}});
    Start();
    EXPECT_EQ(Form->Engine().GetDecimals(), 18);
    EXPECT_EQ(Find<TVekPosSpinEdit>("DPSpin")->Value(), 18u);
    EXPECT_EQ(Find<TVekPosSpinEdit>("DPSpin")->Editor()->text().toStdString(), "18");
    EXPECT_EQ(Memory(), "0.125000000000000000");
}

// The fixed seed gives the same bytes on every run; each 32-bit draw is cut down to one char.
std::string RandomBytes(std::size_t Count) {
    std::mt19937 Random(7);
    std::string Bytes(Count, '\0');
    for (char& Byte : Bytes)
        Byte = static_cast<char>(Random());
    return Bytes;
}

// Decimals and Memory are what the run must show after reading the damaged text.
struct DamagedCase {
    const char* Name;
    std::string Text;
    int Decimals;
    const char* Memory;
};

// The case's name; PrintTo prints it.
std::string CaseName(const DamagedCase& C) {
    return C.Name;
}
void PrintTo(const DamagedCase& C, std::ostream* Out) {
    *Out << CaseName(C);
}

class CalcWindowDamagedSettingsTest : public CalcWindowTest,
                                      public ::testing::WithParamInterface<DamagedCase> {};

// The damaged file is written while stopped. The run must still calculate, and the restart checks
// that the file it wrote gives the same decimals and memory again.
TEST_P(CalcWindowDamagedSettingsTest, StartsWithDefaultsForWhatCannotBeRead) {
    const DamagedCase& Case = GetParam();
    Stop();
    storetest::WriteFile(ConfigFile(".cfg"), Case.Text);
    Start();
    EXPECT_EQ(Form->Engine().GetDecimals(), Case.Decimals);
    EXPECT_EQ(Memory(), Case.Memory);
    Type("12+3=");
    EXPECT_EQ(Form->Engine().GetValue(), 15);
    // The run ends normally, and the next one starts from what it wrote.
    Restart();
    EXPECT_EQ(Form->Engine().GetDecimals(), Case.Decimals);
    EXPECT_EQ(Memory(), Case.Memory);
}

// The s suffix keeps the embedded zero byte in the Garbage text. The two cut-off files keep the
// values read before the cut (4 places and 1.5, or 3 places); the others fall back to 2 places and
// 0.00.
INSTANTIATE_TEST_SUITE_P(
    Files, CalcWindowDamagedSettingsTest,
    ::testing::Values(
        DamagedCase{"Garbage", "\x01\xff[[Prop\x00=\xfe\n==\n[]\n"s, 2, "0.00"},
        DamagedCase{"CutOff", "[Properties]\nInitial=0\nDecimals=4\nMemory=1.5\nDecim", 4,
                    "1.5000"},
        DamagedCase{"CutInTheHeader", "[Properties]\nDecimals=3\n[Prope", 3, "0.000"},
        DamagedCase{"NotANumber",
                    "[Properties]\nDecimals=abc\nMemory=nan\nValueDisplayColour=red\n", 2, "0.00"},
        DamagedCase{"HugeMemory", "[Properties]\nMemory=1e99999\nDecimals=99999999999\n", 2,
                    "0.00"},
        DamagedCase{"OutOfRange",
                    "[Properties]\nDecimals=-1\nDispFontSize=-5\nPaperFontSize=0\nHint "
                    "Pause=-7\n",
                    2, "0.00"},
        DamagedCase{"Binary", RandomBytes(70000), 2, "0.00"}),
    testsupport::CaseNamer());

// Twelve results: 1 to 11, then 1234.5.
TEST_F(CalcWindowTest, HistorySurvivesARestartNewestFirst) {
    for (int N = 1; N <= 11; ++N)
        Type(QString::number(N) + "=");
    Type("1234.5=");
    Stop();

    // The history lives in its own "-alt.cfg" file, holds only the ten newest results with H0 the
    // newest, and never appears in the settings file.
    const platform::IniText Ini = platform::IniText::Parse(ReadFile(ConfigFile("-alt.cfg")));
    const char* Section = "VekCalcForm.MRUList";
    EXPECT_EQ(Ini.KeyNames(Section),
              (Lines{"H0", "H1", "H2", "H3", "H4", "H5", "H6", "H7", "H8", "H9"}));
    EXPECT_EQ(Ini.Read(Section, "H0"), "1,234.50");
    // Of the twelve results, 1 and 2 fell out, so the oldest one kept is 3.
    EXPECT_EQ(Ini.Read(Section, "H9"), "3.00");
    EXPECT_FALSE(Setting("H0"));

    Start();
    Lines Expected{"1,234.50"};
    for (int N = 11; N >= 3; --N)
        Expected.push_back(std::to_string(N) + ".00");
    // After the restart the list runs 1,234.50, then 11 down to 3: ten entries.
    EXPECT_EQ(History(), Expected);
}

// Which of the two files must fail to save, for each kind of broken configuration folder.
struct UnwritableCase {
    const char* Name; // what is wrong with the configuration folder
    bool SettingsLost;
    bool HistoryLost;
};

std::string CaseName(const UnwritableCase& C) {
    return C.Name;
}
void PrintTo(const UnwritableCase& C, std::ostream* Out) {
    *Out << CaseName(C);
}

class CalcWindowUnwritableTest : public CalcWindowTest,
                                 public ::testing::WithParamInterface<UnwritableCase> {};

// The folder is broken while no run holds it: either a plain file takes its place, or one of the
// two files is a directory.
TEST_P(CalcWindowUnwritableTest, RunsAndReportsWhatCouldNotBeSaved) {
    Stop();
    const std::string Problem = GetParam().Name;
    const std::string Folder = Config.Path() + "/VekCalc";
    std::filesystem::remove_all(Folder);
    if (Problem == "FolderIsAFile") {
        storetest::WriteFile(Folder, "not a folder");
    } else {
        std::filesystem::create_directories(Folder);
        if (Problem == "SettingsFileIsAFolder")
            std::filesystem::create_directories(ConfigFile(".cfg"));
        if (Problem == "HistoryFileIsAFolder")
            std::filesystem::create_directories(ConfigFile("-alt.cfg"));
    }
    Start();
    Type("12+3=");
    EXPECT_EQ(Display(), "15.00");
    // Changes the angle setting before the run ends.
    Click("RadBtn");

    std::unique_ptr<storetest::ScopedFileSizeLimit> FullDisk;
    // The size limit is set only after the start, so that the start and the history saved with the
    // result are not affected by it.
    if (Problem == "DiskFull") FullDisk = std::make_unique<storetest::ScopedFileSizeLimit>(8);
    // Destroying the window ends the run, which triggers the saves checked next.
    Form.reset();
    EXPECT_EQ(DM->HistoryError.empty(), !GetParam().HistoryLost) << DM->HistoryError;
    EXPECT_EQ(DM->FlushSettings(), !GetParam().SettingsLost);
    EXPECT_EQ(DM->StoreCtrl.LastError().empty(), !GetParam().SettingsLost)
        << DM->StoreCtrl.LastError();
    // The message names the real cause, not "No such file or directory".
    if (Problem == "FolderIsAFile") {
        EXPECT_NE(DM->StoreCtrl.LastError().find("\"" + Folder + "\" is a file"), std::string::npos)
            << DM->StoreCtrl.LastError();
    }
    // The data module goes while the limit still applies; the limit is released after it.
    DM.reset();
    FullDisk.reset();
}

INSTANTIATE_TEST_SUITE_P(Folders, CalcWindowUnwritableTest,
                         ::testing::Values(UnwritableCase{"FolderIsAFile", true, true},
                                           UnwritableCase{"SettingsFileIsAFolder", true, false},
                                           UnwritableCase{"HistoryFileIsAFolder", false, true},
                                           // The history was saved when the result came.
                                           UnwritableCase{"DiskFull", true, false}),
                         testsupport::CaseNamer());

// ClosesToTray is the expected outcome of the other two fields.
struct TrayCase {
    bool UseTray;
    bool TrayAvailable;
    bool ClosesToTray;
};

// Builds the name from the two inputs, e.g. "TrayIconOn_NoTray".
std::string CaseName(const TrayCase& C) {
    return std::string(C.UseTray ? "TrayIconOn" : "TrayIconOff") +
           (C.TrayAvailable ? "_TrayAvailable" : "_NoTray");
}
void PrintTo(const TrayCase& C, std::ostream* Out) {
    *Out << CaseName(C);
}

class CalcWindowTrayTest : public CalcWindowTest, public ::testing::WithParamInterface<TrayCase> {
protected:
    // Tray availability is fixed before the start, so the window decides about the tray from it.
    void StartWithTray() {
        Stop();
        EditSettings({{"Use Tray Icon", GetParam().UseTray ? "1" : "0"}});
        platform::OverrideSystemTrayAvailable(GetParam().TrayAvailable);
        Start();
    }
};

// Both closing and the e&Xit item are tried. Each hides the window, and they end the program only
// when the window does not go to the tray; ShowItem brings the window back each time.
TEST_P(CalcWindowTrayTest, ClosingTheWindow) {
    StartWithTray();
    const bool ToTray = GetParam().ClosesToTray;
    for (const char* How : {"close", "e&Xit"}) {
        SCOPED_TRACE(How);
        const bool Ended = EndsTheProgram([this, How] {
            if (std::string(How) == "close")
                Form->close();
            else
                Form->MenuItem("ExitItem")->trigger();
        });
        EXPECT_EQ(Ended, !ToTray);
        EXPECT_FALSE(Form->isVisible());
        Form->MenuItem("ShowItem")->trigger();
        EXPECT_TRUE(Form->isVisible());
    }
    // Minimised, the window leaves only the tray icon when the tray is in use.
    Form->showMinimized();
    QApplication::processEvents();
    EXPECT_EQ(Form->isVisible(), !ToTray);
    Form->MenuItem("ShowItem")->trigger();
    EXPECT_TRUE(Form->isVisible());
    EXPECT_FALSE(Form->isMinimized());

    // The tray menu's exit ends the program, from the tray too.
    if (ToTray) {
        // Closing still goes to the tray, while exit2 ends the program in every case.
        EXPECT_FALSE(EndsTheProgram([this] { Form->close(); }));
    }
    EXPECT_TRUE(EndsTheProgram([this] { Form->MenuItem("exit2")->trigger(); }));
    EXPECT_FALSE(Form->isVisible());
    Stop();
    // The stored choice stays as the user set it, even when no tray was available.
    EXPECT_EQ(Setting("Use Tray Icon"), GetParam().UseTray ? "1" : "0");
}

// Only the case with the icon on and a tray available closes to the tray.
INSTANTIATE_TEST_SUITE_P(Tray, CalcWindowTrayTest,
                         ::testing::Values(TrayCase{true, true, true}, TrayCase{true, false, false},
                                           TrayCase{false, true, false}),
                         testsupport::CaseNamer());

// The tray host can go away (a panel crash, a killed tray) and come back while the program runs.
class CalcWindowTrayHostTest : public CalcWindowTest {
protected:
    // Starts with the tray icon on and available, then finds the watcher by its object name; it
    // must be watching already.
    void SetUp() override {
        CalcWindowTest::SetUp();
        Stop();
        EditSettings({{"Use Tray Icon", "1"}});
        platform::OverrideSystemTrayAvailable(true);
        Start();
        Presence = Form->findChild<platform::TrayPresence*>("TrayPresence");
        ASSERT_NE(Presence, nullptr);
        ASSERT_TRUE(Presence->Watching());
    }
    // The tray host goes or comes, and the window's periodic look notices.
    void TrayHost(bool Running) {
        platform::OverrideSystemTrayAvailable(Running);
        Presence->Check();
    }
    // False when there is no icon child at all.
    bool IconShown() const {
        const auto* Icon = Form->findChild<QSystemTrayIcon*>();
        return Icon && Icon->isVisible();
    }

    platform::TrayPresence* Presence = nullptr;
};

// Check is not called here, so the window has not noticed; minimising stays a visible, minimised
// window, and closing ends the program.
TEST_F(CalcWindowTrayHostTest, WithTheTrayGoneCloseAndMinimiseActAsWithoutTheTray) {
    // Gone without the window noticing yet: closing and minimising ask for themselves.
    platform::OverrideSystemTrayAvailable(false);
    Form->showMinimized();
    QApplication::processEvents();
    EXPECT_TRUE(Form->isVisible());
    EXPECT_TRUE(Form->isMinimized());
    Form->showNormal();
    EXPECT_TRUE(EndsTheProgram([this] { Form->close(); }));
}

// Closing first hides the window in the tray. When the tray goes, Check shows the window again and
// hides the icon; when it returns, the icon is back and closing hides the window again.
TEST_F(CalcWindowTrayHostTest, WindowInAVanishedTrayComesBackAndTheIconReturnsWithTheTray) {
    EXPECT_FALSE(EndsTheProgram([this] { Form->close(); }));
    EXPECT_FALSE(Form->isVisible());

    TrayHost(false);
    EXPECT_TRUE(Form->isVisible());
    EXPECT_FALSE(IconShown());

    TrayHost(true);
    EXPECT_TRUE(IconShown());
    EXPECT_FALSE(EndsTheProgram([this] { Form->close(); }));
    EXPECT_FALSE(Form->isVisible());
}

// The other window's history holds 224 and the 112 this run also holds.
TEST_F(CalcWindowTest, ResultsAnotherWindowSavedMeanwhileAreKept) {
    Type("111+1=");
    // A separate window of the same user ends first and writes its history over ours (a
    // result it no longer holds would count as cleared there).
    std::filesystem::create_directories(Config.Path() + "/VekCalc");
    std::ofstream(ConfigFile("-alt.cfg")) << "[VekCalcForm.MRUList]\nH0=224.00\nH1=112.00\n";
    Stop();
    Start();
    // 112 was saved when it came; the other window's 224 came later, so it is the newest.
    EXPECT_EQ(History(), (Lines{"224.00", "112.00"}));
}

} // namespace

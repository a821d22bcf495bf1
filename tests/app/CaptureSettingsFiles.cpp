// Keeps the settings files this window writes, as fixtures for later versions to read and
// rewrite unchanged. Runs only when VEKCALC_CAPTURE_DIR names the folder to write them to.
#include "CalcWindowFixture.h"

namespace {

// copy_file throws if the folder is missing or the copy fails; overwrite_existing lets a second
// run replace the files kept before.
void Keep(const std::string& From, const std::string& Name) {
    const std::string Folder = qEnvironmentVariable("VEKCALC_CAPTURE_DIR").toStdString();
    std::filesystem::copy_file(From, Folder + "/" + Name,
                               std::filesystem::copy_options::overwrite_existing);
}

TEST_F(CalcWindowTest, CaptureSettingsFiles) {
    if (qEnvironmentVariable("VEKCALC_CAPTURE_DIR").isEmpty()) GTEST_SKIP();
    // Stopping writes the first-run settings file, which is kept before any edit.
    Stop();
    Keep(ConfigFile(".cfg"), "settings-first-run.cfg");

    // Every key away from its default, as a user's editor would leave it.
    EditSettings({{"Initial", "0"},
                  {"Radians", "0"},
                  {"Paper Visible", "0"},
                  {"Paper Button Visible", "0"},
                  {"Decimals", "5"},
                  {"Memory", "-1234.5678901234"},
                  {"UseThousandsSep", "0"},
                  {"XP Buttons", "0"},
                  {"Sunken Font", "0"},
                  {"ValueDisplayColour", "255"},
                  {"ValueDisplayFontColour", "65280"},
                  {"MemoryDisplayColour", "16711680"},
                  {"MemoryDisplayFontColour", "8421504"},
                  {"BackPanelColour", "128"},
                  {"FocusColour", "65535"},
                  {"Button1Colour", "12632256"},
                  {"Button1FontColour", "128"},
                  {"Button2Colour", "-16777201"},
                  {"Button2FontColour", "32768"},
                  {"Button3Colour", "8421376"},
                  {"Button3FontColour", "8388608"},
                  {"DispFont", "Courier New"},
                  {"DispFontSize", "12"},
                  {"PaperColour", "12648447"},
                  {"PaperFontColour", "4210752"},
                  {"PaperFont", "Times New Roman"},
                  {"PaperFontSize", "11"},
                  {"Hint Colour", "-16777211"},
                  {"Hint State", "0"},
                  {"Hint Pause", "700"},
                  {"Hint Hide Pause", "4000"},
                  {"Hint Short Pause", "90"},
                  {"Use Tray Icon", "1"},
                  {"Prefix Functions", "0"},
                  {"Precedence", "0"},
                  {"Binary Percent", "1"},
                  {"Start Display", "13"},
                  {"Operator Same Line", "1"},
                  {"Use Last Position", "1"},
                  {"Left Position", "40"},
                  {"Top Position", "50"}});
    // The tray is reported as unavailable, although Use Tray Icon is 1, so the run behaves the
    // same on machines with and without a tray.
    platform::OverrideSystemTrayAvailable(false);
    Start();
    // Starting reads the edited file and stopping writes it back, so the kept file is the window's
    // own rewrite, not the edited text.
    Stop();
    Keep(ConfigFile(".cfg"), "settings-every-key.cfg");
}

} // namespace

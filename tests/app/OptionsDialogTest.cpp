// The options dialog as the calculator window runs it, on a stock Debian's fonts: filled from
// the window and accepted untouched without a change, its presets with their live change of the
// shared focus colour, Cancel putting that back, Accept applying to the window and reaching the
// settings file (and nothing reaching it while the dialog is open), the refusals, and the
// dialog's keyboard and screen-reader names.
#include "CalcWindowFixture.h"
#include "CaseNames.h"
#include "ScopedPalette.h"

#include "LumoCheckBox.h"
#include "LumoColorComboBox.h"
#include "LumoColorSets.h"
#include "LumoContrast.h"
#include "LumoFontComboBox.h"
#include "LumoFontList.h"
#include "LumoGroupCtrls.h"
#include "LumoNumEdit.h"
#include "LumoSpinEdit.h"
#include "VekCalcColOpt.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFontDatabase>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>

#include <algorithm>
#include <map>

namespace {

using lumo::TColor;
using vekcalc::TColOptForm;

// Builds one entry of the replaced font list: only the face name varies, and every entry is given
// the TrueType font type and variable pitch.
lumo::TVekFontItem Face(const QString& Name) {
    lumo::TVekFontItem Item;
    Item.FontType = lumo::TRUETYPE_FONTTYPE;
    Item.LogFont.FaceName = Name;
    Item.LogFont.PitchAndFamily = lumo::VARIABLE_PITCH;
    return Item;
}

std::string AccessibleName(QWidget* Widget) {
    QAccessibleInterface* Face = QAccessible::queryAccessibleInterface(Widget);
    return Face ? Face->text(QAccessible::Name).toStdString() : std::string("<none>");
}

// A face of a few shapes and no digits, as a dingbat face is (tests/app/data).
const QString Dingbats = "VekCalc Test Dingbats";

// Runs the calculator window over a replaced font list and with the test dingbat face loaded, and
// drives the options dialog through its own modal loop. SetUp puts the fonts in place before the
// window exists; TearDown takes them away only after it is gone.
class OptionsDialogTest : public CalcWindowTest {
protected:
    // The font file is loaded and the font source replaced before the base SetUp builds the
    // window, so the window and every dialog it opens see only the six listed faces.
    void SetUp() override {
        DingbatsFont =
            QFontDatabase::addApplicationFont(VEKCALC_APP_TEST_DATA "/VekCalcTestDingbats.ttf");
        // addApplicationFont answers -1 when the file cannot be loaded; failing here stops the
        // test before any window is built.
        ASSERT_GE(DingbatsFont, 0);
        // A stock Debian's faces: no Arial (the factory face), which the system draws in one of
        // its own; a family two foundries make; and two faces that draw no digits.
        lumo::SetFontSourceForTesting([](lumo::TVekDevice) {
            // The first face is whatever this system draws for Arial, found when the list is asked
            // for, so the list holds the face drawn in Arial's place but never Arial itself.
            return std::vector<lumo::TVekFontItem>{Face(FactoryFaceDrawn()), Face("DejaVu Serif"),
                                                   Face("C059 [urw]"),       Face("C059 [UKWN]"),
                                                   Face("Symbol"),           Face(Dingbats)};
        });
        CalcWindowTest::SetUp();
    }
    // The window goes first, then the font source is restored and the face unloaded, the reverse
    // of SetUp, so no live control still refers to the replaced list.
    void TearDown() override {
        CalcWindowTest::TearDown();
        lumo::SetFontSourceForTesting(nullptr);
        QFontDatabase::removeApplicationFont(DingbatsFont);
    }

    // The name of the face the system actually draws when Arial is asked for; the font boxes are
    // expected to show this as their visible text while the setting keeps the name Arial.
    static QString FactoryFaceDrawn() { return lumo::DrawnFace("Arial"); }

    // Opens the dialog from the menu, or with Open, and runs Drive inside its modal loop; Drive
    // closes it.
    void RunDialog(const std::function<void(TColOptForm&)>& Drive,
                   const std::function<void()>& Open = nullptr) {
        // Set inside the timer callback; it stays false if no modal dialog ever took the event
        // loop, which the check after the loop catches.
        bool Ran = false;
        // Queued before the dialog opens, the zero-delay timer fires once the dialog's modal loop
        // handles events, so Drive runs while the dialog is showing. The window as context drops
        // the call if the window is destroyed first.
        QTimer::singleShot(0, Form.get(), [&] {
            // Whatever modal widget is active must be the options dialog; the cast gives null for
            // any other kind.
            auto* Dlg = qobject_cast<TColOptForm*>(QApplication::activeModalWidget());
            ASSERT_NE(Dlg, nullptr);
            // Lets pending show and layout events finish before Drive reads sizes, focus or
            // contents.
            QApplication::processEvents();
            Ran = true;
            Drive(*Dlg);
            // Drive may already have closed the dialog through Accept, Cancel or a key; otherwise
            // rejecting it ends the modal loop so that the trigger or Open call below returns.
            if (Dlg->isVisible()) Dlg->reject();
        });
        // Open lets a test reach the dialog another way, such as Enter on the open options menu;
        // without it the menu item is triggered directly.
        if (Open)
            Open();
        else
            Form->MenuItem("Options1")->trigger();
        EXPECT_TRUE(Ran);
    }
    // Clicks the dialog's Accept button with the mouse after Edit, so the dialog's own checks run
    // exactly as for a user, and RunDialog leaves nothing to reject.
    void Accept(const std::function<void(TColOptForm&)>& Edit) {
        RunDialog([&](TColOptForm& Dlg) {
            Edit(Dlg);
            QTest::mouseClick(Dlg.OKBtn, Qt::LeftButton);
        });
    }

    // The colour set held by the data module's UI controller, which the dialog changes live; the
    // presets and Cancel are checked through it.
    lumo::TVekCompleteColorSet& Shared() const { return *DM->UICtrl.ColorSet(); }

    // The id addApplicationFont gave, kept so TearDown can unload the same face; -1 until SetUp
    // loads it.
    int DingbatsFont = -1;
};

TEST_F(OptionsDialogTest, OpensFilledFromTheWindowOnTheDisplayPage) {
    // Taken before the dialog opens, so each control can be compared with what the window held at
    // that moment.
    const vekcalc::TVekCalcOptions Now = Form->Options();
    RunDialog([&](TColOptForm& Dlg) {
        EXPECT_EQ(Dlg.windowTitle().toStdString(), "VekCalc Options");
        EXPECT_EQ(Dlg.size(), QSize(467, 385));
        // The dialog always opens on its first page, the Display sheet.
        EXPECT_EQ(Dlg.PC->currentWidget(), Dlg.Display);
        std::vector<std::string> Tabs;
        for (int I = 0; I < Dlg.PC->count(); ++I)
            Tabs.push_back(Dlg.PC->tabText(I).toStdString());
        EXPECT_EQ(Tabs, (std::vector<std::string>{"Display", "Colours", "Paper Trail", "Hints"}));
        // The hourglass of the dialog's making is gone once it is up.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);

        // Each control is checked against its own option, so a value filled into the wrong control
        // fails here.
        EXPECT_EQ(Dlg.ThousSepCB->Checked(), Now.UseThousandsSep);
        EXPECT_EQ(Dlg.PrecedenceCB->Checked(), Now.Precedence);
        EXPECT_EQ(Dlg.PaperCB->Checked(), Now.PaperVisible);
        EXPECT_EQ(Dlg.ValueDisplayCCB->SelectColor(), Now.ValueDisplayColour);
        EXPECT_EQ(Dlg.MemoryFontCCB->SelectColor(), Now.MemoryDisplayFontColour);
        EXPECT_EQ(Dlg.Button2CCB->SelectColor(), Now.Button2Colour);
        EXPECT_EQ(Dlg.PaperCCB->SelectColor(), Now.PaperColour);
        // The focus colour comes from the shared colour set rather than from the window's options.
        EXPECT_EQ(Dlg.FocusCCB->SelectColor(), Shared().FocusColor());
        EXPECT_EQ(Dlg.CalcFCB->SelectedFont(), Now.DispFont);
        // The spin edits report unsigned values, so the stored sizes are cast before comparing.
        EXPECT_EQ(Dlg.CalcFontSize->Value(), static_cast<std::uint32_t>(Now.DispFontSize));
        EXPECT_EQ(Dlg.PaperFontSize->Value(), static_cast<std::uint32_t>(Now.PaperFontSize));
        // The hint timings are plain edits: their text must read as the stored number in decimal.
        EXPECT_EQ(Dlg.TTPause->Text().toStdString(), std::to_string(Now.HintPause));
        EXPECT_EQ(Dlg.TTHidePause->Text().toStdString(), std::to_string(Now.HintHidePause));
        EXPECT_EQ(Dlg.HintCCB->SelectColor(), Now.HintColour);
        EXPECT_EQ(Dlg.StartupCG->AsInteger(), Now.StartDisplay);
        // Only the hint colour lists no HTML colours.
        EXPECT_TRUE(Dlg.PaperCCB->ShowHTMLColors());
        EXPECT_FALSE(Dlg.HintCCB->ShowHTMLColors());
    });
    // Checked again after the dialog has closed, so neither opening nor closing leaves the busy
    // cursor set.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The values a preset button must put into the dialog; the fields the two presets share are
// checked as constants in the test itself.
struct PresetCase {
    const char* Name;
    TColor Focus, Hint, ValueDisplay, MemoryFont, BackPanel, Button2, Paper, PaperFont;
    bool ThousSep, XPBtns;
};

// Used by testsupport::CaseNamer to give each instantiated case its readable name.
std::string CaseName(const PresetCase& C) {
    return C.Name;
}

class OptionsPresetTest : public OptionsDialogTest,
                          public ::testing::WithParamInterface<PresetCase> {};

// Each preset must fill every control it owns, leave the others alone, and change the shared focus
// and hot colours at once, while Cancel (RunDialog's reject) puts those colours back and applies
// nothing.
TEST_P(OptionsPresetTest, SetsItsValuesAndTheFocusColourLiveUntilCancel) {
    const PresetCase& C = GetParam();
    // Both shared colours are noted before the dialog opens, to compare after it is cancelled.
    const TColor FocusBefore = Shared().FocusColor();
    const TColor HotBefore = Shared().HotColor();
    RunDialog([&](TColOptForm& Dlg) {
        // Off, so that the preset's on shows.
        Dlg.ExactCB->SetChecked(false);
        Dlg.KeepPaperCB->SetChecked(false);
        // Values the presets leave alone.
        Dlg.PaperCB->SetChecked(false);
        Dlg.OperatorSameLineCB->SetChecked(true);
        Dlg.StartupCG->SetAsInteger(4);
        Dlg.TTPause->SetText("7");
        // Another face first: a preset that cannot set its own would leave this one.
        Dlg.CalcFCB->SetSelectedFont("C059");
        Dlg.PaperFCB->SetSelectedFont("C059");
        Dlg.PC->setCurrentWidget(Dlg.Colours);
        Dlg.ValueDisplayCCB->setFocus();

        // The Factory case presses the defaults button; every other case presses the plain button.
        QPushButton* Button = C.Name == std::string("Factory") ? Dlg.DefaultsBtn : Dlg.PlainBtn;
        QTest::mouseClick(Button, Qt::LeftButton);

        // The preset reaches the shared colour set before Accept: the focus and hot colours both
        // take the preset's focus colour.
        EXPECT_EQ(Shared().FocusColor(), C.Focus);
        EXPECT_EQ(Shared().HotColor(), C.Focus);
        EXPECT_EQ(Dlg.FocusCCB->SelectColor(), C.Focus);
        EXPECT_EQ(Dlg.HintCCB->SelectColor(), C.Hint);
        EXPECT_EQ(Dlg.ValueDisplayCCB->SelectColor(), C.ValueDisplay);
        EXPECT_EQ(Dlg.MemoryFontCCB->SelectColor(), C.MemoryFont);
        EXPECT_EQ(Dlg.BackPanelCCB->SelectColor(), C.BackPanel);
        // Both presets set black for the common button font, so it is not part of the case.
        EXPECT_EQ(Dlg.Button1FontCCB->SelectColor(), lumo::clBlack);
        EXPECT_EQ(Dlg.Button2CCB->SelectColor(), C.Button2);
        EXPECT_EQ(Dlg.PaperCCB->SelectColor(), C.Paper);
        EXPECT_EQ(Dlg.PaperFontCCB->SelectColor(), C.PaperFont);
        // The factory face keeps its name; the boxes show what this system draws for it.
        EXPECT_EQ(Dlg.CalcFCB->SelectedFont().toStdString(), "Arial");
        EXPECT_EQ(Dlg.PaperFCB->SelectedFont().toStdString(), "Arial");
        EXPECT_EQ(Dlg.CalcFCB->currentText(), FactoryFaceDrawn());
        EXPECT_EQ(Dlg.PaperFCB->currentText(), FactoryFaceDrawn());
        // Both presets set the calculator size to 10 and the paper trail size to 8, and the same
        // hint timings.
        EXPECT_EQ(Dlg.CalcFontSize->Value(), 10u);
        EXPECT_EQ(Dlg.PaperFontSize->Value(), 8u);
        EXPECT_TRUE(Dlg.ToolTipCB->Checked());
        EXPECT_EQ(Dlg.TTPause->Text().toStdString(), "500");
        EXPECT_EQ(Dlg.TTHidePause->Text().toStdString(), "2500");
        EXPECT_EQ(Dlg.TTShortPause->Text().toStdString(), "50");
        EXPECT_EQ(Dlg.ThousSepCB->Checked(), C.ThousSep);
        EXPECT_EQ(Dlg.XPBtnsCB->Checked(), C.XPBtns);
        // The sunken font box follows the XP buttons box in both presets.
        EXPECT_EQ(Dlg.SunkenFontCB->Checked(), C.XPBtns);
        EXPECT_FALSE(Dlg.UseTrayCB->Checked());
        EXPECT_TRUE(Dlg.PrefixFnCB->Checked());
        EXPECT_TRUE(Dlg.PrecedenceCB->Checked());
        EXPECT_FALSE(Dlg.BinaryPercentCB->Checked());
        EXPECT_FALSE(Dlg.LastPosCB->Checked());
        EXPECT_TRUE(Dlg.ExactCB->Checked());
        EXPECT_TRUE(Dlg.KeepPaperCB->Checked());

        // These still hold what was set before the button was pressed, as no preset touches them.
        EXPECT_FALSE(Dlg.PaperCB->Checked());
        EXPECT_TRUE(Dlg.OperatorSameLineCB->Checked());
        EXPECT_EQ(Dlg.StartupCG->AsInteger(), 4);
    });
    // RunDialog rejected the dialog, so the live focus and hot colours are back as they were.
    EXPECT_EQ(Shared().FocusColor(), FocusBefore);
    EXPECT_EQ(Shared().HotColor(), HotBefore);
    // The group controller's colour set is restored as well.
    EXPECT_EQ(DM->GrpUICtrl.ColorSet()->FocusColor(), FocusBefore);
    // Unticking Paper Visible was never applied because the dialog was cancelled.
    EXPECT_TRUE(Form->PaperVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Presets, OptionsPresetTest,
    ::testing::Values(PresetCase{"Factory", 0x0080FFFF, lumo::clInfoBk, lumo::cl3DLight,
                                 lumo::clHighlight, lumo::clGrayText, lumo::clInfoBk,
                                 lumo::clInfoBk, lumo::clInfoText, true, true},
                      PresetCase{"Plain", lumo::clWindow, lumo::clBtnFace, lumo::clBtnFace,
                                 lumo::clWindowText, lumo::clBtnFace, lumo::clBtnFace,
                                 lumo::clWindow, lumo::clWindowText, false, false}),
    testsupport::CaseNamer());

TEST_F(OptionsDialogTest, AcceptAppliesAtOnceAndTheSettingsReachTheFileAtExit) {
    // Makes a tray available under the offscreen platform, so turning on the tray icon has an
    // effect to check.
    platform::OverrideSystemTrayAvailable(true);
    Accept([](TColOptForm& Dlg) {
        // Plain is pressed first, so the edits made after it override the preset's values for
        // those controls.
        QTest::mouseClick(Dlg.PlainBtn, Qt::LeftButton);
        Dlg.PaperCCB->SetSelectColor(0x00336699);
        Dlg.PaperCB->SetChecked(false);
        Dlg.UseTrayCB->SetChecked(true);
        Dlg.CalcFCB->SetSelectedFont("DejaVu Serif");
        Dlg.CalcFontSize->SetValue(12);
        Dlg.PaperFCB->SetSelectedFont("C059");
        Dlg.TTPause->SetText("800");
        Dlg.BinaryPercentCB->SetChecked(true);
        Dlg.ExactCB->SetChecked(false);
        Dlg.KeepPaperCB->SetChecked(false);
    });
    // Everything accepted applies at once, with no restart: paper colour, hidden paper, tray icon,
    // fonts, hint pause and engine flags.
    EXPECT_EQ(Paper()->PaperColour(), 0x00336699);
    EXPECT_FALSE(Form->PaperVisible());
    // With the paper trail hidden the window takes a height of 300.
    EXPECT_EQ(Form->height(), 300);
    EXPECT_TRUE(Form->UseTray());
    auto* Tray = Form->findChild<QSystemTrayIcon*>();
    ASSERT_NE(Tray, nullptr);
    EXPECT_TRUE(Tray->isVisible());
    EXPECT_EQ(Form->Settings().DispFont.toStdString(), "DejaVu Serif");
    EXPECT_EQ(Paper()->font().family().toStdString(), "C059");
    EXPECT_EQ(Form->Settings().HintPause, 800);
    EXPECT_TRUE(Form->Engine().GetBinaryPercent());
    EXPECT_FALSE(Form->Engine().GetExactArithmetic());
    EXPECT_FALSE(Form->Settings().KeepPaperTrail);
    // Plain's focus colour now reaches both shared colour sets, since the dialog was accepted
    // rather than cancelled.
    EXPECT_EQ(Shared().FocusColor(), lumo::clWindow);
    EXPECT_EQ(DM->GrpUICtrl.ColorSet()->FocusColor(), lumo::clWindow);

    // Switched off again, the icon goes at once.
    Accept([](TColOptForm& Dlg) { Dlg.UseTrayCB->SetChecked(false); });
    // The same icon object is checked: it hides as soon as the option is turned off.
    EXPECT_FALSE(Tray->isVisible());

    // Stopping saves the settings, so the file is read only after the window has ended.
    Stop();
    // Colours are stored as their decimal value.
    EXPECT_EQ(Setting("PaperColour"), std::to_string(0x00336699));
    EXPECT_EQ(Setting("Paper Visible"), "0");
    EXPECT_EQ(Setting("DispFont"), "DejaVu Serif");
    EXPECT_EQ(Setting("PaperFont"), "C059");
    EXPECT_EQ(Setting("DispFontSize"), "12");
    EXPECT_EQ(Setting("Hint Pause"), "800");
    EXPECT_EQ(Setting("Binary Percent"), "1");
    EXPECT_EQ(Setting("ExactArithmetic"), "0");
    EXPECT_EQ(Setting("KeepPaperTrail"), "0");
    // A new start reads the file back: the height of the hidden paper and the paper colour return.
    Start();
    EXPECT_EQ(Form->height(), 300);
    EXPECT_EQ(Paper()->PaperColour(), 0x00336699);
}

TEST_F(OptionsDialogTest, RefusesACalculatorFaceWithoutDigitsAndAppliesTheRest) {
    const QString FaceBefore = Form->Settings().DispFont;
    // Both faces draw no digits, so each is refused as the calculator face.
    for (const QString& Refused : {QString("Symbol"), Dingbats}) {
        SCOPED_TRACE(Refused.toStdString());
        // Cleared each pass so the check below sees only that pass's message.
        Messages.clear();
        // The size is one above the current one and the paper colour is derived from it, so both
        // differ from what the window already holds on every pass.
        const int Size = Form->Settings().DispFontSize + 1;
        const TColor Paper = 0x00112233 + Size;
        Accept([&](TColOptForm& Dlg) {
            Dlg.CalcFCB->SetSelectedFont(Refused);
            Dlg.CalcFontSize->SetValue(Size);
            Dlg.PaperCCB->SetSelectColor(Paper);
        });
        // Exactly one error, naming the refused face and the control it belongs to.
        EXPECT_EQ(Messages, Lines{"error: Cannot use " + Refused.toStdString() + " for Calc Font"});
        // Only the face is refused: the size and paper colour accepted with it still apply.
        EXPECT_EQ(Form->Settings().DispFont, FaceBefore);
        EXPECT_EQ(Form->Settings().DispFontSize, Size);
        // The local Paper colour hides the fixture's Paper(), so the member is called through
        // this.
        EXPECT_EQ(this->Paper()->PaperColour(), Paper);
    }
}

TEST_F(OptionsDialogTest, ABadHintTimingKeepsTheDialogOpenOnItAndAppliesNothingUntilMended) {
    platform::OverrideSystemTrayAvailable(true);
    const vekcalc::TVekCalcOptions Before = Form->Options();
    RunDialog([&](TColOptForm& Dlg) {
        Dlg.PaperCCB->SetSelectColor(0x00445566);
        Dlg.TTPause->SetText("900");
        // Digits only, but past the largest timing.
        Dlg.TTHidePause->SetText("3000000000");
        Dlg.UseTrayCB->SetChecked(true);
        Dlg.PrefixFnCB->SetChecked(false);
        Dlg.PrecedenceCB->SetChecked(false);
        Dlg.BinaryPercentCB->SetChecked(true);
        // With an invalid timing, Accept must neither close the dialog nor apply any of the other
        // changes.
        QTest::mouseClick(Dlg.OKBtn, Qt::LeftButton);
        EXPECT_EQ(
            Messages,
            Lines{"error: '3000000000' is not a valid number of milliseconds for Hide Pause (ms)"});
        // The dialog stays open, turns to the Hints page and puts the focus on the bad edit, ready
        // to be corrected.
        ASSERT_TRUE(Dlg.isVisible());
        EXPECT_EQ(Dlg.PC->currentWidget(), Dlg.Hints);
        EXPECT_EQ(QApplication::focusWidget(), Dlg.TTHidePause);
        // Nothing reached the window yet, though several other controls were changed before
        // Accept.
        EXPECT_EQ(Form->Options(), Before);

        // Ctrl+A selects the edit's text so the typed digits replace it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "3000");
        QTest::mouseClick(Dlg.OKBtn, Qt::LeftButton);
        // With the timing mended, the second Accept closes the dialog.
        EXPECT_FALSE(Dlg.isVisible());
    });
    // All the changes held back by the refusal apply together once the dialog is accepted.
    EXPECT_EQ(Paper()->PaperColour(), 0x00445566);
    EXPECT_EQ(Form->Settings().HintPause, 900);
    EXPECT_EQ(Form->Settings().HintHidePause, 3000);
    EXPECT_TRUE(Form->UseTray());
    EXPECT_FALSE(Form->Engine().GetPrefixFunctions());
    EXPECT_FALSE(Form->Engine().GetPrecedence());
    EXPECT_TRUE(Form->Engine().GetBinaryPercent());
}

// Every setting the dialog shows, each away from its default and from the others, so that a
// value filled into the wrong control comes back in the wrong place; the display font is one
// this system lacks.
TEST_F(OptionsDialogTest, AcceptedUntouchedItChangesNoSetting) {
    // Without a tray available, the stored tray option could not take effect and the comparison
    // would differ.
    platform::OverrideSystemTrayAvailable(true);
    // Settings are edited while the window is stopped, so the next Start reads them from the file.
    Stop();
    EditSettings({{"UseThousandsSep", "0"},      {"Use Tray Icon", "1"},
                  {"XP Buttons", "0"},           {"Sunken Font", "0"},
                  {"ValueDisplayColour", "1"},   {"ValueDisplayFontColour", "2"},
                  {"MemoryDisplayColour", "3"},  {"MemoryDisplayFontColour", "4"},
                  {"BackPanelColour", "5"},      {"FocusColour", "6"},
                  {"Button1Colour", "7"},        {"Button1FontColour", "8"},
                  {"Button2Colour", "9"},        {"Button2FontColour", "10"},
                  {"Button3Colour", "11"},       {"Button3FontColour", "12"},
                  {"PaperColour", "13"},         {"PaperFontColour", "14"},
                  {"Hint Colour", "15"},         {"DispFont", "Verdana"},
                  {"DispFontSize", "14"},        {"PaperFont", "C059"},
                  {"PaperFontSize", "11"},       {"Hint State", "0"},
                  {"Hint Pause", "700"},         {"Hint Hide Pause", "4000"},
                  {"Hint Short Pause", "90"},    {"Prefix Functions", "0"},
                  {"Precedence", "0"},           {"Binary Percent", "1"},
                  {"Start Display", "5"},        {"Operator Same Line", "1"},
                  {"Use Last Position", "1"},    {"Paper Visible", "0"},
                  {"Paper Button Visible", "0"}, {"ExactArithmetic", "0"},
                  {"KeepPaperTrail", "0"}});
    Start();
    const vekcalc::TVekCalcOptions Before = Form->Options();
    // Verdana is not in the replaced font list, yet the stored name is kept; these checks confirm
    // the edited file was read.
    ASSERT_EQ(Before.DispFont.toStdString(), "Verdana");
    ASSERT_EQ(Before.Button3FontColour, 12);
    // Accepted with no control touched, so every value goes through the dialog's
    // fill-and-read-back path.
    Accept([](TColOptForm&) {});
    // The whole options record is compared, so any setting the dialog changes on a round trip
    // fails here.
    EXPECT_EQ(Form->Options(), Before);
    EXPECT_EQ(Messages, Lines{});
}

// The dialog is filled from the memory's nearest Extended, which must not replace the exact
// memory read at start-up: 99.99 - 99.98 would show 0.009999999999999995.
TEST_F(OptionsDialogTest, AcceptedUntouchedItKeepsAnExactMemory) {
    Stop();
    // The memory is stored as decimal text and 18 decimals are shown, so any loss in the round
    // trip through the dialog would show in the last places.
    EditSettings({{"Decimals", "18"}, {"Memory", "99.99"}});
    Start();
    Accept([](TColOptForm&) {});
    // Recalling the memory and subtracting 99.98 must give exactly 0.01.
    Click("MemoryRecall");
    Type("-99.98=");
    EXPECT_EQ(Display(), "0.010000000000000000");
}

TEST_F(OptionsDialogTest, FontSizesStayWithinWhatTheBoxesOffer) {
    // Accepted untouched, a bad stored size stays its default.
    Stop();
    // Both stored sizes are outside what the boxes offer.
    EditSettings({{"DispFontSize", "-3"}, {"PaperFontSize", "-3"}});
    Start();
    Accept([](TColOptForm&) {});
    // Accepted untouched, the calculator size becomes 10 and the paper trail font 8.
    EXPECT_EQ(Form->Settings().DispFontSize, 10);
    EXPECT_EQ(Paper()->font().pointSize(), 8);

    // Typed beyond the range, a size is held at its end.
    Accept([](TColOptForm& Dlg) {
        // 99 is typed above the largest size and 3 below the smallest.
        for (const auto& [Box, Typed] :
             {std::pair{Dlg.CalcFontSize, "99"}, {Dlg.PaperFontSize, "3"}}) {
            // The box's page must be current, or its editor cannot take the focus.
            Dlg.PC->setCurrentWidget(Box->parentWidget());
            // The spin edit's inner editor is focused, since it is the widget that takes typed
            // keys.
            Box->Editor()->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), Typed);
        }
    });
    Stop();
    // Each typed size is held at the end of its range: 72 for the calculator, 6 for the paper
    // trail.
    EXPECT_EQ(Setting("DispFontSize"), "72");
    EXPECT_EQ(Setting("PaperFontSize"), "6");
}

// A new user on a system without the factory face: Alt+O, Enter, the Colours page, size 16,
// Accept.
TEST_F(OptionsDialogTest, ANewUsersSizeChangeAppliesWithTheFactoryFaceMissing) {
    // Alt+O opens the options menu from the window, as a keyboard user would.
    Key(Qt::Key_O, Qt::AltModifier);
    auto* Menu = Find<QMenu>("OptionsPM");
    ASSERT_TRUE(Menu->isVisible());
    // The dialog is opened by Enter on the open menu rather than by triggering the item directly.
    RunDialog(
        [&](TColOptForm& Dlg) {
            QTabBar* Tabs = Dlg.PC->tabBar();
            // The Colours tab is clicked at the centre of its rectangle on the tab bar, as a mouse
            // user would.
            QTest::mouseClick(Tabs, Qt::LeftButton, {},
                              Tabs->tabRect(Dlg.PC->indexOf(Dlg.Colours)).center());
            EXPECT_EQ(Dlg.CalcFCB->currentText(), FactoryFaceDrawn());
            // A mouse click on the size editor must give it the focus, checked before typing into
            // it.
            QTest::mouseClick(Dlg.CalcFontSize->Editor(), Qt::LeftButton);
            ASSERT_EQ(QApplication::focusWidget(), Dlg.CalcFontSize->Editor());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), "16");
            QTest::mouseClick(Dlg.OKBtn, Qt::LeftButton);
        },
        [&] { QTest::keyClick(Menu, Qt::Key_Return); });
    // The new size reaches the value display at once, although its face is only the one drawn in
    // Arial's place.
    EXPECT_EQ(Find<QWidget>("ValueDisplay")->font().pointSize(), 16);
    Stop();
    EXPECT_EQ(Setting("DispFontSize"), "16");
    // The stored face stays Arial, not the name of the face drawn in its place.
    EXPECT_EQ(Setting("DispFont"), "Arial");
}

TEST_F(OptionsDialogTest, NothingIsSavedWhileItIsOpenAndCancelLeavesTheFileAsItWas) {
    Stop();
    // A known focus colour, different from the one the defaults button sets.
    EditSettings({{"FocusColour", "255"}});
    Start();
    // Changes the angle setting, so the next scheduled save has something to write.
    Click("RadBtn"); // a change the next save stores
    // One and a half times the window's save delay: long enough for a save that is due to have
    // happened.
    const int SaveDue = vekcalc::TVekCalcForm::SaveDelayMs * 3 / 2;
    RunDialog([&](TColOptForm& Dlg) {
        // The defaults button changes the shared focus colour live, so an untimely save would
        // write the new value.
        QTest::mouseClick(Dlg.DefaultsBtn, Qt::LeftButton);
        ASSERT_NE(Shared().FocusColor(), 255);
        QTest::qWait(SaveDue);
        // What a killed program would leave.
        EXPECT_EQ(Setting("FocusColour"), "255");
        // While the dialog is open the file keeps both the old focus colour and the value from
        // before the click.
        EXPECT_EQ(Setting("Radians"), "1");
    });
    // After Cancel the save resumes: the click's change reaches the file, and the focus colour
    // stays as it was.
    QTest::qWait(SaveDue);
    EXPECT_EQ(Setting("FocusColour"), "255");
    EXPECT_EQ(Setting("Radians"), "0");
}

TEST_F(OptionsDialogTest, AWindowGrownByALargerPaperFontKeepsItsKeypadOnScreen) {
    const QRect Screen = Form->screen()->availableGeometry();
    // Makes the window treat the available area as the full screen height.
    platform::OverrideScreenHeight(Screen.height());
    // Places the frame's bottom on the screen's bottom edge, so growth downward alone would leave
    // the screen.
    Form->move(Screen.left(), Screen.bottom() + 1 - Form->frameGeometry().height());
    QApplication::processEvents();
    const int HeightBefore = Form->frameGeometry().height();
    // A 20-point paper font makes the paper trail and so the window taller.
    Accept([](TColOptForm& Dlg) { Dlg.PaperFontSize->SetValue(20); });
    const QRect Frame = Form->frameGeometry();
    EXPECT_GT(Frame.height(), HeightBefore);
    // The taller frame still lies wholly on the screen, so the window moved up as it grew.
    EXPECT_TRUE(Screen.contains(Frame)) << Frame.top() << " " << Frame.bottom();
}

// A label carries the hint of the control it names; no two controls of a page share one.
TEST_F(OptionsDialogTest, EveryControlOfAPageHasAHintOfItsOwn) {
    RunDialog([&](TColOptForm& Dlg) {
        for (int Page = 0; Page < Dlg.PC->count(); ++Page) {
            // Maps each hint to the first control that used it; made anew for each page, so
            // different pages may share a hint.
            std::map<QString, std::string> Owners;
            for (QWidget* Control : Dlg.PC->widget(Page)->findChildren<QWidget*>()) {
                // Labels are skipped because a label carries its control's hint; controls without
                // a hint are skipped too.
                if (Control->toolTip().isEmpty() || qobject_cast<QLabel*>(Control)) continue;
                // emplace fails on a repeated hint, and Owner then points at the control that had
                // it first.
                const auto [Owner, New] =
                    Owners.emplace(Control->toolTip(), Control->objectName().toStdString());
                EXPECT_TRUE(New) << Control->objectName().toStdString() << " repeats "
                                 << Owner->second;
            }
        }
    });
}

TEST_F(OptionsDialogTest, TabWalksEachPageInReadingOrderAndEveryControlHasAName) {
    RunDialog([&](TColOptForm& Dlg) {
        std::vector<std::string> Buttons;
        // Each toolbar button must report the button role and its own accessible name.
        for (QPushButton* B : {Dlg.DefaultsBtn, Dlg.PlainBtn, Dlg.OKBtn, Dlg.CancelBtn}) {
            EXPECT_EQ(QAccessible::queryAccessibleInterface(B)->role(), QAccessible::Button);
            Buttons.push_back(AccessibleName(B));
        }
        EXPECT_EQ(Buttons, (std::vector<std::string>{"Factory", "Plain", "Accept", "Cancel"}));
        EXPECT_TRUE(Dlg.OKBtn->isDefault());

        // A page, the order in which Tab should visit its controls, and each control's expected
        // accessible name in that same order.
        struct Page {
            QWidget* Sheet;
            std::vector<QWidget*> Order;
            std::vector<std::string> Names;
        };
        const std::vector<Page> Pages = {
            {Dlg.Display,
             {Dlg.ThousSepCB, Dlg.UseTrayCB, Dlg.XPBtnsCB, Dlg.SunkenFontCB, Dlg.PrefixFnCB,
              Dlg.PrecedenceCB, Dlg.BinaryPercentCB, Dlg.LastPosCB, Dlg.ExactCB},
             {"Display Thousands Separators?", "Use Tray Icon?",
              "Use XP Style Buttons if possible?", "Use Sunken Font Style on Buttons?",
              "Prefix Operation for Functions?",
              "Calculator to use normal Precedence for Operators?", "Binary Percent? ie 5 %10 =0.5",
              "Calculator recalls Last Position Displayed?", "Exact decimal arithmetic"}},
            {Dlg.Colours,
             {Dlg.ValueDisplayCCB, Dlg.Button1CCB, Dlg.ValueFontCCB, Dlg.Button1FontCCB,
              Dlg.MemoryDisplayCCB, Dlg.Button2CCB, Dlg.MemoryFontCCB, Dlg.Button2FontCCB,
              Dlg.BackPanelCCB, Dlg.Button3CCB, Dlg.FocusCCB, Dlg.Button3FontCCB, Dlg.CalcFCB},
             {"Value Display Colour", "Common Button Colour", "Value Display Font Colour",
              "Common Button Font Colour", "Memory Display Colour", "Clear/Eq Button Colour",
              "Memory Display Font Colour", "Clear/Eq Font Colour", "Back Panel Colour",
              "Memory Button Colour", "Focus Colour", "Memory Button Font Colour",
              "Calculator Font"}},
            {Dlg.Hints,
             {Dlg.ToolTipCB, Dlg.TTPause, Dlg.TTHidePause, Dlg.TTShortPause, Dlg.HintCCB},
             {"Show Tool Tips (Hints)", "Pause (ms)", "Hide Pause (ms)", "Short Pause (ms)",
              "Hint Colour:"}},
        };
        for (const Page& P : Pages) {
            Dlg.PC->setCurrentWidget(P.Sheet);
            // Focus starts on the page's first control; each Tab should then move one step down
            // the expected list.
            P.Order.front()->setFocus();
            QApplication::processEvents();
            std::vector<std::string> Walked, Names;
            // Records the page-level control that holds the focus before each Tab, and the
            // accessible name of the control expected there.
            for (QWidget* Expected : P.Order) {
                QWidget* Focus = QApplication::focusWidget();
                // A compound control (the spin edit) focuses its inner editor.
                while (Focus && Focus->parentWidget() != P.Sheet)
                    Focus = Focus->parentWidget();
                Walked.push_back(Focus ? Focus->objectName().toStdString() : "<none>");
                Names.push_back(AccessibleName(Expected));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            std::vector<std::string> Expected;
            for (QWidget* W : P.Order)
                Expected.push_back(W->objectName().toStdString());
            EXPECT_EQ(Walked, Expected) << P.Sheet->objectName().toStdString();
            EXPECT_EQ(Names, P.Names) << P.Sheet->objectName().toStdString();
        }
        // The two size boxes and the paper trail font colour box have their names checked on their
        // own, compared exactly as written.
        EXPECT_EQ(AccessibleName(Dlg.CalcFontSize), "Calculator Font Size");
        EXPECT_EQ(AccessibleName(Dlg.PaperFontSize), "Paper Trail Font Size");
        EXPECT_EQ(AccessibleName(Dlg.PaperFontCCB), "Paper Trail Font  Colour");
    });
}

// The box beside the operators box comes between it and the start-up group in the Tab order,
// says what it is, and Space switches it.
TEST_F(OptionsDialogTest, KeepPaperTrailBoxIsReachedByTabAndNamed) {
    RunDialog([](TColOptForm& Dlg) {
        // Starting on the operators box, one Tab must reach the keep paper trail box.
        Dlg.PC->setCurrentWidget(Dlg.PaperTrail);
        Dlg.OperatorSameLineCB->setFocus();
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Dlg.KeepPaperCB);
        EXPECT_EQ(AccessibleName(Dlg.KeepPaperCB), "Keep Paper Trail Between Runs");
        // Space is checked against the box's state before, so the test holds whichever way the box
        // starts.
        const bool Before = Dlg.KeepPaperCB->Checked();
        QTest::keyClick(Dlg.KeepPaperCB, Qt::Key_Space);
        EXPECT_EQ(Dlg.KeepPaperCB->Checked(), !Before);
        QTest::keyClick(Dlg.KeepPaperCB, Qt::Key_Tab);
        // The next Tab lands on the start-up group or on one of its items.
        EXPECT_TRUE(Dlg.StartupCG->isAncestorOf(QApplication::focusWidget()) ||
                    QApplication::focusWidget() == Dlg.StartupCG);
    });
}

TEST_F(OptionsDialogTest, EscCancelsAndEnterAccepts) {
    RunDialog([](TColOptForm& Dlg) {
        Dlg.PaperCCB->SetSelectColor(0x00010203);
        // Escape on the dialog itself cancels it, so the changed paper colour never reaches the
        // window.
        QTest::keyClick(&Dlg, Qt::Key_Escape);
        EXPECT_FALSE(Dlg.isVisible());
    });
    EXPECT_NE(Paper()->PaperColour(), 0x00010203);
    RunDialog([](TColOptForm& Dlg) {
        Dlg.PaperCCB->SetSelectColor(0x00010203);
        // Return on the Accept button closes the dialog and applies the change.
        QTest::keyClick(Dlg.OKBtn, Qt::Key_Return);
        EXPECT_FALSE(Dlg.isVisible());
    });
    EXPECT_EQ(Paper()->PaperColour(), 0x00010203);
}

// Enter on a toolbar button presses that button, whichever is the dialog's default.
struct ButtonEnterCase {
    const char* Name;
    // Which toolbar button gets the focus, as a pointer to that member of the dialog.
    QPushButton* TColOptForm::*Button;
    bool Closes, Applies;
    TColor Focus; // the focus colour the dialog shows after the key, when it stays open
};

std::string CaseName(const ButtonEnterCase& C) {
    return C.Name;
}

class OptionsButtonEnterTest : public OptionsDialogTest,
                               public ::testing::WithParamInterface<ButtonEnterCase> {};

// Return on a keyboard-focused toolbar button presses that button, not the dialog's default: the
// preset buttons keep the dialog open and set its focus colour, Accept applies, Cancel does not.
TEST_P(OptionsButtonEnterTest, EnterPressesTheFocusedButton) {
    const ButtonEnterCase& C = GetParam();
    bool Closed = false;
    // Stays clNone if the dialog is never driven, and is only checked for the cases that stay
    // open.
    TColor Focus = lumo::clNone;
    RunDialog([&](TColOptForm& Dlg) {
        // The dialog must be the active window, or the focus and the key would go elsewhere.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Dlg));
        Dlg.PaperCCB->SetSelectColor(0x00010203);
        // A focus colour that neither preset sets, so the colour read afterwards shows which
        // preset ran.
        Dlg.FocusCCB->SetSelectColor(0x00123456);
        (Dlg.*C.Button)->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Read inside the dialog's loop, since RunDialog rejects it afterwards if it is still
        // open.
        Closed = !Dlg.isVisible();
        Focus = Dlg.FocusCCB->SelectColor();
    });
    EXPECT_EQ(Closed, C.Closes);
    // Whether the changes were applied shows in the paper colour set before the key.
    EXPECT_EQ(Paper()->PaperColour() == 0x00010203, C.Applies);
    if (!C.Closes) {
        EXPECT_EQ(Focus, C.Focus);
    }
}

// Factory and Plain stay open and show their own focus colour; Accept closes and applies; Cancel
// closes and applies nothing.
INSTANTIATE_TEST_SUITE_P(
    Buttons, OptionsButtonEnterTest,
    ::testing::Values(
        ButtonEnterCase{"Factory", &TColOptForm::DefaultsBtn, false, false, 0x0080FFFF},
        ButtonEnterCase{"Plain", &TColOptForm::PlainBtn, false, false, lumo::clWindow},
        ButtonEnterCase{"Accept", &TColOptForm::OKBtn, true, true, lumo::clNone},
        ButtonEnterCase{"Cancel", &TColOptForm::CancelBtn, true, false, lumo::clNone}),
    testsupport::CaseNamer());

// Keys typed on a page's control: Esc undoes a change made there, or else cancels the dialog;
// Ctrl+Tab and Ctrl+Shift+Tab turn the page.
enum class TKeyOutcome { Cancels, Undoes, TurnsPage };

struct ControlKeyCase {
    const char* Name;
    // Picks the control to focus out of the opened dialog.
    std::function<QWidget*(TColOptForm&)> Control;
    const char* Typed; // before the key
    Qt::Key Key;
    Qt::KeyboardModifiers Held;
    TKeyOutcome Outcome;
    // Left null for the cases that do not turn the page.
    const char* Page = nullptr; // after the key, when it turns the page
};

std::string CaseName(const ControlKeyCase& C) {
    return C.Name;
}

class OptionsControlKeyTest : public OptionsDialogTest,
                              public ::testing::WithParamInterface<ControlKeyCase> {};

// Each control key leaves the window's options unchanged: Escape either cancels the dialog or
// undoes the change typed into the control, and the Ctrl+Tab keys only turn the page.
TEST_P(OptionsControlKeyTest, KeyOnTheFocusedControl) {
    const ControlKeyCase& C = GetParam();
    const vekcalc::TVekCalcOptions Before = Form->Options();
    bool Open = false;
    std::string Page;
    RunDialog([&](TColOptForm& Dlg) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Dlg));
        QWidget* Control = C.Control(Dlg);
        // Climbs from the control to the page that holds it, so that page can be made current
        // before the control is focused.
        QWidget* Sheet = Control;
        while (Sheet && Dlg.PC->indexOf(Sheet) < 0)
            Sheet = Sheet->parentWidget();
        ASSERT_NE(Sheet, nullptr);
        Dlg.PC->setCurrentWidget(Sheet);
        Control->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        // A space toggles a check box or group item; digits edit an edit or spin box; an empty
        // string changes nothing.
        QTest::keyClicks(QApplication::focusWidget(), C.Typed);
        QTest::keyClick(QApplication::focusWidget(), C.Key, C.Held);
        Open = Dlg.isVisible();
        Page = Dlg.PC->currentWidget()->objectName().toStdString();
        // What an undo left behind must not reach the window.
        if (Open) QTest::mouseClick(Dlg.OKBtn, Qt::LeftButton);
    });
    // Only the Escape cases on an untouched control close the dialog.
    EXPECT_EQ(Open, C.Outcome != TKeyOutcome::Cancels);
    if (C.Outcome == TKeyOutcome::TurnsPage) {
        EXPECT_EQ(Page, C.Page);
    }
    // Either the dialog was cancelled or the undone control was accepted, so the window must hold
    // what it held before.
    EXPECT_EQ(Form->Options(), Before);
}

// Wraps a pointer to any widget member of the dialog into a function giving that widget, so cases
// for different control types share one field type.
template <class T> std::function<QWidget*(TColOptForm&)> Control(T* TColOptForm::*Field) {
    return [Field](TColOptForm& Dlg) -> QWidget* { return Dlg.*Field; };
}

// Ctrl+Tab moves one page on, wrapping from Hints to Display; Ctrl+Shift+Tab moves one back, from
// Hints to Paper Trail; on a page's control either key turns the page rather than moving within
// it.
INSTANTIATE_TEST_SUITE_P(
    Keys, OptionsControlKeyTest,
    ::testing::Values(
        ControlKeyCase{"EscOnAnUntouchedCheckBox", Control(&TColOptForm::PrecedenceCB), "",
                       Qt::Key_Escape, Qt::NoModifier, TKeyOutcome::Cancels},
        ControlKeyCase{"EscOnAToggledCheckBox", Control(&TColOptForm::PrecedenceCB), " ",
                       Qt::Key_Escape, Qt::NoModifier, TKeyOutcome::Undoes},
        ControlKeyCase{"EscOnAnUntouchedGroupItem", Control(&TColOptForm::StartupCG), "",
                       Qt::Key_Escape, Qt::NoModifier, TKeyOutcome::Cancels},
        ControlKeyCase{"EscOnAToggledGroupItem", Control(&TColOptForm::StartupCG), " ",
                       Qt::Key_Escape, Qt::NoModifier, TKeyOutcome::Undoes},
        ControlKeyCase{"EscOnAnUntouchedEdit", Control(&TColOptForm::TTPause), "", Qt::Key_Escape,
                       Qt::NoModifier, TKeyOutcome::Cancels},
        ControlKeyCase{"EscOnAnEditedEdit", Control(&TColOptForm::TTPause), "7", Qt::Key_Escape,
                       Qt::NoModifier, TKeyOutcome::Undoes},
        ControlKeyCase{"EscOnAnUntouchedSpinBox", Control(&TColOptForm::CalcFontSize), "",
                       Qt::Key_Escape, Qt::NoModifier, TKeyOutcome::Cancels},
        ControlKeyCase{"EscOnAnEditedSpinBox", Control(&TColOptForm::PaperFontSize), "2",
                       Qt::Key_Escape, Qt::NoModifier, TKeyOutcome::Undoes},
        ControlKeyCase{"CtrlTabOnAColourBox", Control(&TColOptForm::ValueDisplayCCB), "",
                       Qt::Key_Tab, Qt::ControlModifier, TKeyOutcome::TurnsPage, "PaperTrail"},
        ControlKeyCase{"CtrlShiftTabOnAColourBox", Control(&TColOptForm::HintCCB), "",
                       Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier,
                       TKeyOutcome::TurnsPage, "PaperTrail"},
        ControlKeyCase{"CtrlTabOnAFontBox", Control(&TColOptForm::PaperFCB), "", Qt::Key_Tab,
                       Qt::ControlModifier, TKeyOutcome::TurnsPage, "Hints"},
        ControlKeyCase{"CtrlTabOnTheLastPageWrapsAround", Control(&TColOptForm::TTPause), "",
                       Qt::Key_Tab, Qt::ControlModifier, TKeyOutcome::TurnsPage, "Display"}),
    testsupport::CaseNamer());

// The colour a glyph icon draws its shape in: its most opaque pixel.
QColor InkOf(const QIcon& Icon, QIcon::Mode Mode) {
    // The icon is drawn at 16 by 16 pixels and a device pixel ratio of 1 in the given mode.
    const QImage Image = Icon.pixmap(QSize(16, 16), 1.0, Mode).toImage();
    QColor Ink;
    // The first valid pixel is taken and replaced by any more opaque one, so among equally opaque
    // pixels the first one scanned wins.
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            if (const QColor P = Image.pixelColor(X, Y); !Ink.isValid() || P.alpha() > Ink.alpha())
                Ink = P;
    // Made fully opaque so it compares with the palette's opaque colours.
    Ink.setAlpha(255);
    return Ink;
}

// Runs each test under a light and a dark desktop palette.
class OptionsDialogLookTest : public OptionsDialogTest,
                              public ::testing::WithParamInterface<testsupport::TDesktopLook> {};

// The toolbar's glyphs take the button text of whatever palette the dialog has, also when the
// desktop's palette changes while it is open; each page is kept as a picture to look at.
TEST_P(OptionsDialogLookTest, ButtonGlyphsReadOnTheButtonFace) {
    using testsupport::TDesktopLook;
    const TDesktopLook Look = GetParam();
    // Held in an optional so the palette can be dropped and replaced by the other look while the
    // dialog stays open.
    std::optional<testsupport::ScopedPalette> Palette(std::in_place, Look);
    RunDialog([&](TColOptForm& Dlg) {
        // Pictures of every page go to the artefact folder, named by look and page index.
        const QDir Folder(QStringLiteral(VEKCALC_ARTEFACT_DIR));
        QDir().mkpath(Folder.path());
        for (int Page = 0; Page < Dlg.PC->count(); ++Page) {
            Dlg.PC->setCurrentIndex(Page);
            const QString Name = QString("options-%1-%2.png")
                                     .arg(QString::fromStdString(testsupport::LookName(Look)))
                                     .arg(Page);
            EXPECT_TRUE(Dlg.grab().save(Folder.filePath(Name)));
        }
        // The normal glyph must reach the text contrast against the button face, and the disabled
        // glyph must be exactly the palette's disabled button text colour.
        const auto ExpectReadable = [&] {
            for (QPushButton* Btn : {Dlg.DefaultsBtn, Dlg.PlainBtn, Dlg.OKBtn, Dlg.CancelBtn}) {
                SCOPED_TRACE(Btn->objectName().toStdString());
                const QPalette& Pal = Btn->palette();
                EXPECT_GE(lumo::ContrastRatio(InkOf(Btn->icon(), QIcon::Normal),
                                              Pal.color(QPalette::Button)),
                          lumo::MinTextContrast);
                EXPECT_EQ(InkOf(Btn->icon(), QIcon::Disabled),
                          Pal.color(QPalette::Disabled, QPalette::ButtonText));
            }
        };
        ExpectReadable();
        // The first palette is restored before the opposite look is set, as when the desktop
        // switches while the dialog is open.
        Palette.reset();
        Palette.emplace(Look == TDesktopLook::Dark ? TDesktopLook::Light : TDesktopLook::Dark);
        ExpectReadable();
    });
}

// A toolbar button with the keyboard rings itself: the pixels that change when it takes the focus
// stand out from what was painted there before.
TEST_P(OptionsDialogLookTest, ToolbarButtonsRingTheKeyboardFocus) {
    const testsupport::ScopedPalette Palette(GetParam());
    RunDialog([&](TColOptForm& Dlg) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Dlg));
        for (QPushButton* Btn : {Dlg.DefaultsBtn, Dlg.PlainBtn, Dlg.OKBtn, Dlg.CancelBtn}) {
            SCOPED_TRACE(Btn->objectName().toStdString());
            // The button's rectangle in the dialog's coordinates, so both pictures cover the same
            // pixels.
            const QRect Area(Btn->mapTo(&Dlg, QPoint()), Btn->size());
            // The focus moves to a check box first, so the picture without the ring shows the
            // button unfocused.
            Dlg.ThousSepCB->setFocus(Qt::TabFocusReason);
            const QImage Without = Dlg.grab(Area).toImage();
            Btn->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(Btn->hasFocus());
            const QImage With = Dlg.grab(Area).toImage();
            // Counts the pixels that differ; a one-pixel ring round a w by h area has 2 * (w + h)
            // - 4 pixels, so an 80 by 30 button needs at least 216.
            int Changed = 0;
            // Starts at 21 and falls to the lowest contrast between any changed pixel's new and
            // old colour.
            double Weakest = 21;
            for (int Y = 0; Y < With.height(); ++Y)
                for (int X = 0; X < With.width(); ++X)
                    if (With.pixel(X, Y) != Without.pixel(X, Y)) {
                        ++Changed;
                        Weakest = std::min(Weakest, lumo::ContrastRatio(With.pixelColor(X, Y),
                                                                        Without.pixelColor(X, Y)));
                    }
            // At least a ring one pixel wide all round.
            EXPECT_GE(Changed, 2 * (Area.width() + Area.height()) - 4);
            EXPECT_GE(Weakest, lumo::MinTextContrast);
        }
    });
}

// Each look names its cases through testsupport::LookName.
INSTANTIATE_TEST_SUITE_P(Looks, OptionsDialogLookTest,
                         ::testing::Values(testsupport::TDesktopLook::Light,
                                           testsupport::TDesktopLook::Dark),
                         [](const auto& Info) { return testsupport::LookName(Info.param); });

} // namespace

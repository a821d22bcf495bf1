// The four pages of the options dialog and every control on them.
#include "VekCalcColOpt.h"

#include "LumoCheckBox.h"
#include "LumoColorComboBox.h"
#include "LumoColorSets.h"
#include "LumoFontComboBox.h"
#include "LumoGroupCtrls.h"
#include "LumoLabel.h"
#include "LumoMessages.h"
#include "LumoNumEdit.h"
#include "LumoSpinEdit.h"
#include "LumoUICtrl.h"
#include "VekCalcFontSizes.h"

#include <QTabWidget>

namespace vekcalc {

using namespace lumo;

namespace {

// One face for the whole dialog: an 11-pixel Verdana, so the text keeps its size whatever the
// point-size settings. Bold is the only thing callers vary: bold for captions and labels, normal
// for what the combo boxes list.
QFont Verdana(bool Bold) {
    QFont Font("Verdana");
    Font.setPixelSize(11);
    Font.setBold(Bold);
    return Font;
}

// The page is made without a parent and addTab hands it to the tab widget, which then owns it.
// Tabs appear in the order these calls are made, and the caption doubles as the accessible name.
QWidget* NewPage(QTabWidget* PC, const char* Name, const QString& Caption) {
    auto* Page = new QWidget;
    Page->setObjectName(Name);
    Page->setAccessibleName(Caption);
    PC->addTab(Page, Caption);
    return Page;
}

} // namespace

// Every property is set between SetLoading(true) and SetLoading(false), and linking to FUICtrl is
// the last step before loading ends. OwnColours touches only the box's own colour set; the hot
// special colour below is set either way.
TVekCheckBox* TColOptForm::NewCheckBox(QWidget* Page, const char* Name, QRect Place,
                                       const QString& Caption, const QString& Hint,
                                       bool OwnColours) {
    auto* Box = new TVekCheckBox(Page);
    Box->setObjectName(Name);
    Box->SetLoading(true);
    Box->SetCaption(Caption);
    Box->setGeometry(Place);
    Box->setToolTip(Hint);
    Box->setAccessibleDescription(Hint);
    Box->SetTransparent(true);
    Box->SetFrameGap(0);
    Box->setFont(Verdana(true));
    if (OwnColours) {
        // Seen only while the box is unlinked: the controller's set paints a linked box.
        TVekItemColorSet& Own = *Box->ColorSet();
        Own.SetFlat(true);
        Own.SetHotTracking(true);
        Own.SetMarkRWColor(0x0021A121);
        Own.SetItemRWFontStyle(fsBold);
        Own.SetItemROFontStyle(fsBold);
        Own.SetItemFocusFontStyle(fsBold);
        Own.SetItemHotFontStyle(fsBold);
    }
    Box->ColorSet()->SetHotSpecialColor(clBlack);
    // Check boxes always use FUICtrl; only the startup check group is served by FGrpUICtrl.
    Box->SetUICtrl(&FUICtrl);
    Box->SetLoading(false);
    return Box;
}

// The label is a child of the control's parent, not of the control, so it sits on the page as a
// sibling and the attachment keeps it on top of the control with no horizontal margin. Its name is
// the control's plus "Label", so CalcFCB gets CalcFCBLabel.
TLumoLabel* TColOptForm::NewLabelAbove(QWidget* Control, const QString& Caption,
                                       const QString& Hint) {
    auto* Label = new TLumoLabel(Caption, Control->parentWidget());
    Label->setObjectName(Control->objectName() + "Label");
    Label->setFont(Verdana(true));
    Label->setToolTip(Hint);
    Label->SetAttachType(TVekLabelAttachType::elaTop);
    Label->SetAttachMarginH(0);
    Label->SetAttachToControl(Control);
    return Label;
}

// Every colour combo is 22 pixels high with 16-pixel items and starts with black selected until
// the calculator window fills it. An empty Label makes no label; the hint goes to the tool tip,
// the accessible description and the label when there is one.
TVekColorComboBox* TColOptForm::NewColorCombo(QWidget* Page, const char* Name, QPoint Place,
                                              int Width, const QString& Label,
                                              const QString& Hint) {
    auto* Combo = new TVekColorComboBox(Page);
    Combo->setObjectName(Name);
    Combo->setFont(Verdana(false));
    Combo->SetItemHeight(16);
    Combo->setGeometry(Place.x(), Place.y(), Width, 22);
    Combo->setToolTip(Hint);
    Combo->setAccessibleDescription(Hint);
    Combo->SetShowHTMLColors(true);
    Combo->SetSelectColor(clBlack);
    Combo->ColorSet()->SetHotSpecialColor(clBlack);
    Combo->SetUICtrl(&FUICtrl);
    if (!Label.isEmpty()) NewLabelAbove(Combo, Label, Hint);
    return Combo;
}

// Font combos have a fixed width of 196 and always get a label above; the size spin that goes with
// each is placed just past that width, so moving one means moving the other.
TVekFontComboBox* TColOptForm::NewFontCombo(QWidget* Page, const char* Name, QPoint Place,
                                            const QString& Label, const QString& Hint) {
    auto* Combo = new TVekFontComboBox(Page);
    Combo->setObjectName(Name);
    Combo->setFont(Verdana(false));
    Combo->SetFontSample("AaBb");
    Combo->SetItemHeight(16);
    Combo->setGeometry(Place.x(), Place.y(), 196, 22);
    Combo->setToolTip(Hint);
    Combo->setAccessibleDescription(Hint);
    Combo->ColorSet()->SetHotSpecialColor(clBlack);
    Combo->SetUICtrl(&FUICtrl);
    NewLabelAbove(Combo, Label, Hint);
    return Combo;
}

// The range comes from VekCalcFontSizes.h, 6 to 72. The spin gets no label; its callers give it
// and its editor an accessible name instead.
TVekPosSpinEdit* TColOptForm::NewSizeSpin(QWidget* Page, const char* Name, QPoint Place) {
    auto* Spin = new TVekPosSpinEdit(Page);
    Spin->setObjectName(Name);
    Spin->SetAutoSize(false);
    Spin->setGeometry(Place.x(), Place.y(), 41, 22);
    Spin->SetMaxLength(0);
    Spin->SetMin(MinFontSize);
    Spin->SetMax(MaxFontSize);
    Spin->setToolTip("Font Size");
    Spin->ColorSet()->SetHotSpecialColor(clBlack);
    Spin->SetUICtrl(&FUICtrl);
    return Spin;
}

// The label doubles as the accessible name, and accept() quotes it when the text is not a number,
// e.g. "'abc' is not a valid number of milliseconds for Pause (ms)", so renaming a label changes
// that message too.
TVekPosEdit* TColOptForm::NewTimingEdit(QWidget* Page, const char* Name, QPoint Place,
                                        const QString& Label, const QString& Hint) {
    auto* Edit = new TVekPosEdit(Page);
    Edit->setObjectName(Name);
    Edit->setGeometry(Place.x(), Place.y(), 54, 21);
    Edit->SetAlignment(TVekAlignment::taRightJustify);
    Edit->setCursor(Qt::IBeamCursor);
    Edit->setToolTip(Hint);
    Edit->setAccessibleName(Label);
    Edit->setAccessibleDescription(Hint);
    Edit->ColorSet()->SetHotSpecialColor(clBlack);
    Edit->SetUICtrl(&FUICtrl);
    NewLabelAbove(Edit, Label, Hint);
    return Edit;
}

// Each Row holds a reference to the member pointer, so the loop below stores every new box
// straight into its member; the rows' order is the page's top-to-bottom order.
void TColOptForm::CreateDisplayPage() {
    Display = NewPage(PC, "Display", "Display");
    struct Row {
        TVekCheckBox*& Box;
        const char* Name;
        int Width;
        const char* Caption;
        const char* Hint;
    };
    const Row Rows[] = {
        {ThousSepCB, "ThousSepCB", 251, "Display Thousands Separators?",
         "If checked this uses System Settings to display Thousands Separators."},
        {UseTrayCB, "UseTrayCB", 251, "Use Tray Icon?",
         "If checked, then the calculator when minimized or closed will go to the tray."},
        {XPBtnsCB, "XPBtnsCB", 251, "Use XP Style Buttons if possible?",
         "If checked, then the calculator will use XP Style Buttons when possible - thus "
         "ignoring button colour selection."},
        {SunkenFontCB, "SunkenFontCB", 251, "Use Sunken Font Style on Buttons?",
         "If checked, then the captions of the buttons look engraved into the button face."},
        {PrefixFnCB, "PrefixFnCB", 401, "Prefix Operation for Functions?",
         "If checked, then the Trigonometric, Logarithmic and other Functions are treated as "
         "Prefix Functions - thus you would press 5 + Log 10 rather than 5 + 10 Log"},
        {PrecedenceCB, "PrecedenceCB", 401, "Calculator to use normal Precedence for Operators?",
         "If checked, then 5  + 2 * 3 = 11. If Unchecked then 5 + 2 * 3 = 21."},
        {BinaryPercentCB, "BinaryPercentCB", 401, "Binary Percent? ie 5 %10 =0.5",
         "If Checked then '%' works as a Binary Operator (ie 5 % 10 = 0.5) , if unchecked the "
         "'%' works like: 5 + 10% = 5.5"},
        {LastPosCB, "LastPosCB", 300, "Calculator recalls Last Position Displayed?",
         "If checked, then the Calculator Window no longer starts at the screen center but uses "
         "the previously displayed one."},
        {ExactCB, "ExactCB", 300, "Exact decimal arithmetic",
         "Compute typed and pasted decimal numbers exactly, so 0.1 + 0.2 shows 0.3 at every "
         "number of decimals; scientific functions stay 80-bit"},
    };
    // Boxes are 17 pixels high and 25 apart, so the nine rows sit at y = 10, 35, ... 210.
    // OwnColours is tested by the address of the referenced member and, once true, stays true
    // through the OR: ThousSepCB to SunkenFontCB get no colours of their own, the five from
    // PrefixFnCB to ExactCB do.
    int Top = 10;
    bool OwnColours = false;
    for (const Row& R : Rows) {
        // From PrefixFnCB on the boxes carry colours of their own.
        OwnColours = OwnColours || &R.Box == &PrefixFnCB;
        R.Box = NewCheckBox(Display, R.Name, QRect(15, Top, R.Width, 17), R.Caption, R.Hint,
                            OwnColours);
        Top += 25;
    }
}

// Two columns of six colour combos, each 200 wide: the left at x = 8 ends at 208, the right starts
// at 228. Rows are 45 pixels apart, from y = 21 to 246, leaving room for each attached label; the
// font row follows one step lower at 291.
void TColOptForm::CreateColoursPage() {
    Colours = NewPage(PC, "Colours", "Colours");
    struct Row {
        TVekColorComboBox*& Combo;
        const char* Name;
        QPoint Place;
        const char* Label;
        const char* Hint;
    };
    const Row Rows[] = {
        {ValueDisplayCCB,
         "ValueDisplayCCB",
         {8, 21},
         "Value Display Colour",
         "Choose Colour for Panel used for Value Display"},
        {ValueFontCCB,
         "ValueFontCCB",
         {8, 66},
         "Value Display Font Colour",
         "Choose Colour for Font used in Value Display"},
        {MemoryDisplayCCB,
         "MemoryDisplayCCB",
         {8, 111},
         "Memory Display Colour",
         "Choose Colour for Panel used for Memory Display"},
        {MemoryFontCCB,
         "MemoryFontCCB",
         {8, 156},
         "Memory Display Font Colour",
         "Choose Colour for Font used in Memory Display"},
        {BackPanelCCB,
         "BackPanelCCB",
         {8, 201},
         "Back Panel Colour",
         "Choose Colour used for the Back Panel of the Calculator"},
        {FocusCCB,
         "FocusCCB",
         {8, 246},
         "Focus Colour",
         "Choose Colour that marks the Control with the Focus, the Control under the Mouse and "
         "a latched inv or hyp Button"},
        {Button1CCB,
         "Button1CCB",
         {228, 21},
         "Common Button Colour",
         "Choose Colour for Button Type 1- these are the most common."},
        {Button1FontCCB,
         "Button1FontCCB",
         {228, 66},
         "Common Button Font Colour",
         "Choose Colour for Fonts on Button Type 1- these are the most common. Because some "
         "buttons include glyphs done in black, clBlack is probably best."},
        {Button2CCB,
         "Button2CCB",
         {228, 111},
         "Clear/Eq Button Colour",
         "Choose Colour for Button Type 2 - which represents the Equals Btn, All Clear Btn and "
         "Clear Btn"},
        {Button2FontCCB,
         "Button2FontCCB",
         {228, 156},
         "Clear/Eq Font Colour",
         "Choose Colour for Font on Button Type 2 - which represents the Equals Btn, All Clear "
         "Btn and Clear Btn"},
        {Button3CCB,
         "Button3CCB",
         {228, 201},
         "Memory Button Colour",
         "Choose Colour for Button Type 3 - which includes Memory Buttons, etc"},
        {Button3FontCCB,
         "Button3FontCCB",
         {228, 246},
         "Memory Button Font Colour",
         "Choose Colour for Font on Button Type 3 - which includes Memory Buttons, etc"},
    };
    for (const Row& R : Rows)
        R.Combo = NewColorCombo(Colours, R.Name, R.Place, 200, R.Label, R.Hint);

    CalcFCB = NewFontCombo(Colours, "CalcFCB", {104, 291}, "Calculator Font",
                           "Choose Font to use for Calculator");
    // CalcFCB at x = 104 is 196 wide and ends at 300, so the size spin at 304 sits 4 pixels to its
    // right.
    CalcFontSize = NewSizeSpin(Colours, "CalcFontSize", {304, 291});
    // The spin has no visible label, so the name is set on the spin and on its editor alike.
    CalcFontSize->setAccessibleName("Calculator Font Size");
    CalcFontSize->Editor()->setAccessibleName("Calculator Font Size");
}

// The paper colours and font repeat the Colours page layout in one left column; PaperFCB at x = 8
// ends at 204 and its size spin starts at 208.
void TColOptForm::CreatePaperTrailPage() {
    PaperTrail = NewPage(PC, "PaperTrail", "Paper Trail");
    PaperCCB = NewColorCombo(PaperTrail, "PaperCCB", {8, 21}, 200, "Paper Trail Colour",
                             "Choose Colour for Paper Trail");
    PaperFontCCB =
        NewColorCombo(PaperTrail, "PaperFontCCB", {8, 66}, 200, "Paper Trail Font  Colour",
                      "Choose Colour for Font used in Paper Trail");
    PaperFCB = NewFontCombo(PaperTrail, "PaperFCB", {8, 113}, "Paper Trail Font",
                            "Choose Font to use in Paper Trail");
    PaperFontSize = NewSizeSpin(PaperTrail, "PaperFontSize", {208, 113});
    PaperFontSize->setAccessibleName("Paper Trail Font Size");
    PaperFontSize->Editor()->setAccessibleName("Paper Trail Font Size");
    // OperatorSameLineCB and KeepPaperCB share the row at y = 148: the first runs from 8 to 228,
    // the second starts at 236.
    OperatorSameLineCB = NewCheckBox(
        PaperTrail, "OperatorSameLineCB", QRect(8, 148, 220, 17), "Operators on the Same Line?",
        "If checked, then Operators appear on the Same Line as the Operand following it.", true);

    // Built by hand: it is the only control linked to FGrpUICtrl, and it ends its loading with
    // Loaded() rather than SetLoading(false), after the items, the bit list and the link are set.
    StartupCG = new TVekCheckGroup(PaperTrail);
    StartupCG->setObjectName("StartupCG");
    StartupCG->SetLoading(true);
    StartupCG->setGeometry(8, 179, 216, 140);
    StartupCG->SetCaption(" Display on Startup");
    StartupCG->setAccessibleName("Display on Startup");
    StartupCG->SetTransparent(true);
    // With the opaque-paint attribute off, Qt paints the page background beneath the group before
    // the group draws, so the page shows through its transparent body.
    StartupCG->setAttribute(Qt::WA_OpaquePaintEvent, false);
    StartupCG->SetCaptionFont(Verdana(false));
    StartupCG->setFont(Verdana(false));
    StartupCG->SetItems({"Precedence State", "Prefix Functions", "Angle Mode", "Binary Percent"});
    StartupCG->SetAsBitList(11);
    StartupCG->ColorSet()->SetHotSpecialColor(clBlack);
    StartupCG->SetUICtrl(&FGrpUICtrl);
    StartupCG->Loaded();

    PaperCB = NewCheckBox(
        PaperTrail, "PaperCB", QRect(272, 23, 183, 17), "Paper Trail Visible?",
        "If checked, then the Paper Trail appears, otherwise you get a smaller calculator", true);
    PaperBtnCB =
        NewCheckBox(PaperTrail, "PaperBtnCB", QRect(272, 46, 183, 17), "Paper Button Visible?",
                    "If checked, then the Paper Button appears in the caption - this "
                    "has no effect when using Vista or above.",
                    true);
    KeepPaperCB = NewCheckBox(PaperTrail, "KeepPaperCB", QRect(236, 148, 225, 17),
                              "Keep Paper Trail Between Runs",
                              "If checked, then the Paper Trail is saved as it grows (its last "
                              "10,000 lines) and comes back when the calculator starts again.",
                              true);
}

// ToolTipCB is the only check box on this page, has no colours of its own and starts checked; the
// three timing edits, 54 wide, sit side by side at x = 14, 114 and 229.
void TColOptForm::CreateHintsPage() {
    Hints = NewPage(PC, "Hints", "Hints");
    ToolTipCB = NewCheckBox(Hints, "ToolTipCB", QRect(14, 10, 186, 17), "Show Tool Tips (Hints)",
                            "When this is unchecked, these types of hints disappear");
    ToolTipCB->SetChecked(true);
    TTPause = NewTimingEdit(Hints, "TTPause", {14, 46}, "Pause (ms)",
                            "Specifies the time interval (in ms) that passes before the Tool Tip "
                            "appears when you places your mouse pointer on the object.");
    TTHidePause = NewTimingEdit(Hints, "TTHidePause", {114, 46}, "Hide Pause (ms)",
                                "Specifies the time interval (in ms) to wait before hiding the "
                                "Tool Tip if the mouse has not moved from the object");
    TTShortPause = NewTimingEdit(Hints, "TTShortPause", {229, 46}, "Short Pause (ms)",
                                 "Specifies the time (in ms) to wait before bringing up a tool "
                                 "tip if a tool tip has already been shown.");

    // Built by hand rather than with NewColorCombo: it is 246 wide, shows no HTML colours, has no
    // tool tip, and its label stands to its left at (6, 79) instead of above. The label's name
    // follows NewLabelAbove's pattern.
    HintCCB = new TVekColorComboBox(Hints);
    HintCCB->setObjectName("HintCCB");
    HintCCB->setFont(Verdana(false));
    HintCCB->SetItemHeight(16);
    HintCCB->setGeometry(84, 77, 246, 22);
    HintCCB->SetSelectColor(clBlack);
    HintCCB->ColorSet()->SetHotSpecialColor(clBlack);
    HintCCB->SetUICtrl(&FUICtrl);
    HintColourLabel = new TLumoLabel("Hint Colour:", Hints);
    HintColourLabel->setObjectName("HintCCBLabel");
    HintColourLabel->setFont(Verdana(true));
    HintColourLabel->move(6, 79);
    HintColourLabel->SetAttachToControl(HintCCB);
}

// The text is trimmed and read as a base-10 int, so " 500 " gives 500, while an empty text,
// letters or a value past the int range such as 3000000000 give none.
std::optional<std::int32_t> TColOptForm::Milliseconds(const TVekPosEdit& Edit) {
    bool Ok = false;
    const std::int32_t Value = Edit.Text().trimmed().toInt(&Ok);
    return Ok ? std::optional(Value) : std::nullopt;
}

// The edits are checked left to right as on the page, so with Hide Pause and Short Pause both
// empty only Hide Pause is reported. Returning without QDialog::accept keeps the dialog open with
// nothing applied.
void TColOptForm::accept() {
    for (TVekPosEdit* Edit : {TTPause, TTHidePause, TTShortPause}) {
        if (Milliseconds(*Edit)) continue;
        // Focused first: the message box gives the focus back to it.
        PC->setCurrentWidget(Hints);
        Edit->setFocus();
        ShowErrorMessage(QString("'%1' is not a valid number of milliseconds for %2")
                             .arg(Edit->Text(), Edit->accessibleName()));
        return;
    }
    QDialog::accept();
}

} // namespace vekcalc

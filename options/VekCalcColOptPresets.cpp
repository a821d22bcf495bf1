// The Factory and Plain presets: every value each one sets, and the order it sets them in.
#include "VekCalcColOpt.h"

#include "LumoCheckBox.h"
#include "LumoColorComboBox.h"
#include "LumoColorSets.h"
#include "LumoFontComboBox.h"
#include "LumoNumEdit.h"
#include "LumoSpinEdit.h"
#include "LumoUICtrl.h"

namespace vekcalc {

using namespace lumo;

// An aggregate of literal colours and flags, so each preset can be a static constexpr built with
// designated initializers, which C++ requires in declaration order: adding or moving a field means
// reordering both presets to match. Fonts, sizes and hint timings are not in it; ApplyPreset sets
// those alike for both.
struct TColOptForm::TPreset {
    TColor FocusColor;
    TColor HintColour;
    // The eleven main-window colours, in the order of the Colours page's boxes (FocusCCB left
    // out: it shows the controller's colour), then the two paper colours.
    TColor ValueDisplay, ValueFont, MemoryDisplay, MemoryFont, BackPanel;
    TColor Button1, Button1Font, Button2, Button2Font, Button3, Button3Font;
    TColor Paper, PaperFont;
    // The Display page, top to bottom.
    bool ThousSep, UseTray, XPBtns, SunkenFont, PrefixFn, Precedence, BinaryPercent, LastPos, Exact;
    // The Paper Trail page.
    bool KeepPaper;
};

namespace {

// Used only as Factory's focus colour.
constexpr TColor LightYellow = 0x0080FFFF;

} // namespace

void TColOptForm::DefaultsBtnClick() {
    static constexpr TPreset Factory{
        .FocusColor = LightYellow,
        .HintColour = clInfoBk,
        .ValueDisplay = cl3DLight,
        .ValueFont = clWindowText,
        .MemoryDisplay = cl3DLight,
        .MemoryFont = clHighlight,
        .BackPanel = clGrayText,
        .Button1 = clBtnFace,
        .Button1Font = clBlack,
        .Button2 = clInfoBk,
        .Button2Font = clWindowText,
        .Button3 = cl3DLight,
        .Button3Font = clWindowText,
        .Paper = clInfoBk,
        .PaperFont = clInfoText,
        .ThousSep = true,
        .UseTray = false,
        .XPBtns = true,
        .SunkenFont = true,
        .PrefixFn = true,
        .Precedence = true,
        .BinaryPercent = false,
        .LastPos = false,
        .Exact = true,
        .KeepPaper = true,
    };
    ApplyPreset(Factory);
}

// Plain keeps Factory's behaviour flags except that thousands separators, XP buttons and sunken
// captions are off, and swaps its colours for plainer ones.
void TColOptForm::PlainBtnClick() {
    static constexpr TPreset Plain{
        .FocusColor = clWindow,
        .HintColour = clBtnFace,
        .ValueDisplay = clBtnFace,
        .ValueFont = clWindowText,
        .MemoryDisplay = clBtnFace,
        .MemoryFont = clWindowText,
        .BackPanel = clBtnFace,
        .Button1 = clBtnFace,
        .Button1Font = clBlack,
        .Button2 = clBtnFace,
        .Button2Font = clWindowText,
        .Button3 = clBtnFace,
        .Button3Font = clWindowText,
        .Paper = clWindow,
        .PaperFont = clWindowText,
        .ThousSep = false,
        .UseTray = false,
        .XPBtns = false,
        .SunkenFont = false,
        .PrefixFn = true,
        .Precedence = true,
        .BinaryPercent = false,
        .LastPos = false,
        .Exact = true,
        .KeepPaper = true,
    };
    ApplyPreset(Plain);
}

// The shared colour set is changed first, and FocusCCB is filled from it afterwards rather than
// from Preset, so the box shows the focus colour the controller holds. Tool tips are switched on
// and the timings reset to 500, 2500 and 50 ms whatever the preset.
void TColOptForm::ApplyPreset(const TPreset& Preset) {
    // Live: every linked control, this dialog's included, takes the new focus and hot colour now.
    TVekCompleteColorSet& Shared = *FUICtrl.ColorSet();
    Shared.SetFocusColor(Preset.FocusColor);
    Shared.SetHotColor(Preset.FocusColor);

    ToolTipCB->SetChecked(true);
    TTPause->SetText("500");
    TTHidePause->SetText("2500");
    TTShortPause->SetText("50");

    HintCCB->SetSelectColor(Preset.HintColour);
    const std::pair<TVekColorComboBox*, TColor> MainColours[] = {
        {ValueDisplayCCB, Preset.ValueDisplay},   {ValueFontCCB, Preset.ValueFont},
        {MemoryDisplayCCB, Preset.MemoryDisplay}, {MemoryFontCCB, Preset.MemoryFont},
        {BackPanelCCB, Preset.BackPanel},         {Button1CCB, Preset.Button1},
        {Button1FontCCB, Preset.Button1Font},     {Button2CCB, Preset.Button2},
        {Button2FontCCB, Preset.Button2Font},     {Button3CCB, Preset.Button3},
        {Button3FontCCB, Preset.Button3Font},     {PaperCCB, Preset.Paper},
        {PaperFontCCB, Preset.PaperFont},
    };
    for (const auto& [Combo, Colour] : MainColours)
        Combo->SetSelectColor(Colour);

    // Both presets use Arial at 8 for the paper trail and 10 for the calculator, inside the 6 to
    // 72 range of the size boxes.
    PaperFCB->SetSelectedFont("Arial");
    CalcFCB->SetSelectedFont("Arial");
    PaperFontSize->SetValue(8);
    CalcFontSize->SetValue(10);

    FocusCCB->SetSelectColor(Shared.FocusColor());

    // Neither preset touches OperatorSameLineCB, PaperCB, PaperBtnCB or the startup check group;
    // they keep what the user set.
    ThousSepCB->SetChecked(Preset.ThousSep);
    UseTrayCB->SetChecked(Preset.UseTray);
    XPBtnsCB->SetChecked(Preset.XPBtns);
    SunkenFontCB->SetChecked(Preset.SunkenFont);
    PrefixFnCB->SetChecked(Preset.PrefixFn);
    PrecedenceCB->SetChecked(Preset.Precedence);
    BinaryPercentCB->SetChecked(Preset.BinaryPercent);
    LastPosCB->SetChecked(Preset.LastPos);
    ExactCB->SetChecked(Preset.Exact);
    KeepPaperCB->SetChecked(Preset.KeepPaper);
}

} // namespace vekcalc

// The window's side of every stored setting: where each one lives in the window, its controls
// or the engine, gathered into one set of values and applied from one.
#include "LumoColorSets.h"
#include "LumoConvert.h"
#include "LumoSpinEdit.h"
#include "PaperTrailList.h"
#include "VekCalcButton.h"
#include "VekCalcData.h"
#include "VekCalcDisplay.h"
#include "VekCalcText.h"
#include "VekCalcs.h"

#include <algorithm>

namespace vekcalc {

using namespace lumo;

void TVekCalcForm::ApplyMemory(const TVekCalcOptions& Values) {
    // The stored text, while it still stands for the value, is read back exactly by the engine.
    if (!Values.MemoryText.empty() && ParseFloatText(Values.MemoryText) == Values.Memory) {
        FEngine->SetMemoryText(Values.MemoryText);
        return;
    }
    // Options() gives an exact memory as its nearest Extended, which must not replace it.
    if (Values.Memory != FEngine->GetMemory())
        FEngine->SetMemory(Values.Memory);
    else
        RefreshMemoryDisplay(); // as SetMemory would, for a change of decimals
}

TVekCalcOptions TVekCalcForm::Options() const {
    TVekCalcOptions Values;
    static_cast<TVekCalcSettings&>(Values) = FSettings;
    Values.Initial = FInitial;

    Values.Radians = FEngine->GetAngleMode() == lumo::TAngleUnit::Radians;
    Values.Decimals = FEngine->GetDecimals();
    Values.Memory = FEngine->GetMemory();
    Values.MemoryText = FEngine->GetMemoryFixedText(StoredMemoryDecimals);
    Values.ExactArithmetic = FEngine->GetExactArithmetic();
    Values.UseThousandsSep = FEngine->GetThousandSeparators();
    Values.PrefixFunctions = FEngine->GetPrefixFunctions();
    Values.Precedence = FEngine->GetPrecedence();
    Values.BinaryPercent = FEngine->GetBinaryPercent();
    Values.OperatorSameLine = FEngine->GetOperatorSameLine();

    Values.PaperVisible = FPaperVisible;
    Values.PaperButtonVisible = FPaperBtnVisible;
    Values.UseTray = FUseTray;

    Values.ValueDisplayColour = ValueDisplay->Color();
    Values.ValueDisplayFontColour = ValueDisplay->FontColor();
    Values.MemoryDisplayColour = MemoryDisplay->Color();
    Values.MemoryDisplayFontColour = MemoryDisplay->FontColor();
    Values.BackPanelColour = FBackPanelColour;
    Values.FocusColour = FDM.UICtrl.ColorSet()->FocusColor();
    // Each button type's colours, from one button of the type.
    Values.Button1Colour = SinBtn->Color();
    Values.Button1FontColour = SinBtn->FontColor();
    Values.Button2Colour = EqualsBtn->Color();
    Values.Button2FontColour = EqualsBtn->FontColor();
    Values.Button3Colour = OptionsBtn->Color();
    Values.Button3FontColour = OptionsBtn->FontColor();

    Values.PaperColour = LB->PaperColour();
    Values.PaperFontColour = LB->PaperFontColour();
    Values.PaperFont = LB->font().family();
    Values.PaperFontSize = FPaperFontSize; // the list shows it zoomed

    // Where the window is now, whether or not the next run will use it.
    Values.LeftPos = pos().x();
    Values.TopPos = pos().y();
    // Once laid out: before, the window's size is not yet the one it will have.
    if (FScale > 0) {
        Values.WindowWidth = width();
        Values.WindowHeight = height();
    }
    return Values;
}

void TVekCalcForm::ApplyOptions(const TVekCalcOptions& Values) {
    ScheduleSettingsSave();
    FSettings = Values;
    FInitial = Values.Initial;
    FPaperVisible = Values.PaperVisible;
    FPaperBtnVisible = Values.PaperButtonVisible;
    SetUseTray(Values.UseTray);

    FEngine->SetAngleMode(Values.Radians ? lumo::TAngleUnit::Radians : lumo::TAngleUnit::Degrees);
    FEngine->SetDecimals(static_cast<std::uint8_t>(Values.Decimals));
    // Before the memory, which the engine keeps exactly only with the option on.
    FEngine->SetExactArithmetic(Values.ExactArithmetic);
    ApplyMemory(Values);
    FEngine->SetThousandSeparators(Values.UseThousandsSep);
    FEngine->SetPrefixFunctions(Values.PrefixFunctions);
    FEngine->SetPrecedence(Values.Precedence);
    FEngine->SetBinaryPercent(Values.BinaryPercent);
    FEngine->SetOperatorSameLine(Values.OperatorSameLine);

    SetDisplayColours(ValueDisplay, Values.ValueDisplayColour, Values.ValueDisplayFontColour);
    SetDisplayColours(MemoryDisplay, Values.MemoryDisplayColour, Values.MemoryDisplayFontColour);
    SetBackPanelColour(Values.BackPanelColour);
    TVekCompleteColorSet& Main = *FDM.UICtrl.ColorSet();
    Main.SetFocusColor(Values.FocusColour);
    Main.SetHotColor(Main.FocusColor());
    // A latched modifier key shows the focus colour.
    InvBtn->SetLatchedColor(Values.FocusColour);
    HypBtn->SetLatchedColor(Values.FocusColour);

    ApplyFontsAndStyles();
    ApplyButtonColours(btCommon, Values.Button1Colour, Values.Button1FontColour);
    ApplyButtonColours(btFinish, Values.Button2Colour, Values.Button2FontColour);
    ApplyButtonColours(btTool, Values.Button3Colour, Values.Button3FontColour);

    LB->SetPaperColour(Values.PaperColour);
    LB->SetPaperFontColour(Values.PaperFontColour);
    LB->SetAdaptFontColour(TextColourAdapts(Values.PaperFontColour));
    QFont PaperFont = LB->font();
    PaperFont.setFamily(Values.PaperFont);
    FPaperFontSize = Values.PaperFontSize > 0 ? Values.PaperFontSize : 8;
    LB->setFont(PaperFont); // zoomed by ArrangePaper

    ApplyHintSettings();
    ShowAngleMode();
    ArrangePaper();
    KeepOnScreen();
}

} // namespace vekcalc

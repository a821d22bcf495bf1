// The window's side of the options dialog: fill it from the current settings, show it modally,
// apply what the user accepted or put back what its presets changed live.
#include "LumoCheckBox.h"
#include "LumoColorComboBox.h"
#include "LumoColorSets.h"
#include "LumoFontComboBox.h"
#include "LumoGroupCtrls.h"
#include "LumoMessages.h"
#include "LumoNumEdit.h"
#include "LumoSpinEdit.h"
#include "VekCalcColOpt.h"
#include "VekCalcData.h"
#include "VekCalcGlyphs.h"
#include "VekCalcPaletteGlyph.h"
#include "VekCalcs.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

namespace vekcalc {

using namespace lumo;

namespace {

// What the keypad and the displays write in the calculator font: digits, either decimal point
// and the operators shown as text. A face without all of them (a dingbat face) is refused;
// "Symbol", a face of signs and Greek letters, is refused by name wherever it is installed.
const QString CalcFontCharacters = "0123456789.,+-=%()";

bool RefusedCalcFont(const QString& Face) {
    return Face == "Symbol" || !FaceDrawsAll(Face, CalcFontCharacters);
}

void FillDialog(TColOptForm& Dlg, const TVekCalcOptions& Values) {
    Dlg.ThousSepCB->SetChecked(Values.UseThousandsSep);
    Dlg.UseTrayCB->SetChecked(Values.UseTray);
    Dlg.XPBtnsCB->SetChecked(Values.XPButtons);
    Dlg.SunkenFontCB->SetChecked(Values.SunkenFont);
    Dlg.ValueDisplayCCB->SetSelectColor(Values.ValueDisplayColour);
    Dlg.ValueFontCCB->SetSelectColor(Values.ValueDisplayFontColour);
    Dlg.MemoryDisplayCCB->SetSelectColor(Values.MemoryDisplayColour);
    Dlg.MemoryFontCCB->SetSelectColor(Values.MemoryDisplayFontColour);
    Dlg.BackPanelCCB->SetSelectColor(Values.BackPanelColour);
    Dlg.FocusCCB->SetSelectColor(Values.FocusColour);
    Dlg.Button1CCB->SetSelectColor(Values.Button1Colour);
    Dlg.Button1FontCCB->SetSelectColor(Values.Button1FontColour);
    Dlg.Button2CCB->SetSelectColor(Values.Button2Colour);
    Dlg.Button2FontCCB->SetSelectColor(Values.Button2FontColour);
    Dlg.Button3CCB->SetSelectColor(Values.Button3Colour);
    Dlg.Button3FontCCB->SetSelectColor(Values.Button3FontColour);
    Dlg.PaperCCB->SetSelectColor(Values.PaperColour);
    Dlg.PaperFontCCB->SetSelectColor(Values.PaperFontColour);
    Dlg.PaperFCB->SetSelectedFont(Values.PaperFont);
    Dlg.PaperFontSize->SetValue(static_cast<std::uint32_t>(Values.PaperFontSize));
    Dlg.CalcFCB->SetSelectedFont(Values.DispFont);
    Dlg.CalcFontSize->SetValue(static_cast<std::uint32_t>(Values.DispFontSize));
    Dlg.PaperCB->SetChecked(Values.PaperVisible);
    Dlg.PaperBtnCB->SetChecked(Values.PaperButtonVisible);
    Dlg.ToolTipCB->SetChecked(Values.HintState != 0);
    Dlg.TTPause->SetText(QString::number(Values.HintPause));
    Dlg.TTHidePause->SetText(QString::number(Values.HintHidePause));
    Dlg.TTShortPause->SetText(QString::number(Values.HintShortPause));
    Dlg.HintCCB->SetSelectColor(Values.HintColour);
    Dlg.StartupCG->SetAsInteger(Values.StartDisplay);
    Dlg.PrefixFnCB->SetChecked(Values.PrefixFunctions);
    Dlg.PrecedenceCB->SetChecked(Values.Precedence);
    Dlg.BinaryPercentCB->SetChecked(Values.BinaryPercent);
    Dlg.OperatorSameLineCB->SetChecked(Values.OperatorSameLine);
    Dlg.LastPosCB->SetChecked(Values.UseLastPos);
    Dlg.ExactCB->SetChecked(Values.ExactArithmetic);
    Dlg.KeepPaperCB->SetChecked(Values.KeepPaperTrail);
}

// Reads the accepted dialog into Values in the order the window applies them; the dialog
// accepts only valid hint timings.
void ReadDialog(TColOptForm& Dlg, TVekCalcOptions& Values) {
    Values.UseThousandsSep = Dlg.ThousSepCB->Checked();
    Values.XPButtons = Dlg.XPBtnsCB->Checked();
    Values.SunkenFont = Dlg.SunkenFontCB->Checked();
    Values.ValueDisplayColour = Dlg.ValueDisplayCCB->SelectColor();
    Values.ValueDisplayFontColour = Dlg.ValueFontCCB->SelectColor();
    Values.MemoryDisplayColour = Dlg.MemoryDisplayCCB->SelectColor();
    Values.MemoryDisplayFontColour = Dlg.MemoryFontCCB->SelectColor();
    Values.BackPanelColour = Dlg.BackPanelCCB->SelectColor();
    Values.FocusColour = Dlg.FocusCCB->SelectColor();

    // A face the box cannot show (none listed for it here) or a refused one keeps the one in
    // use; the size applies whatever the face.
    const QString CalcFont = Dlg.CalcFCB->SelectedFont();
    if (!CalcFont.isEmpty() && RefusedCalcFont(CalcFont))
        ShowErrorMessage(QString("Cannot use %1 for Calc Font").arg(CalcFont));
    else if (!CalcFont.isEmpty())
        Values.DispFont = CalcFont;
    Values.DispFontSize = static_cast<std::int32_t>(Dlg.CalcFontSize->Value());

    Values.Button1Colour = Dlg.Button1CCB->SelectColor();
    Values.Button1FontColour = Dlg.Button1FontCCB->SelectColor();
    Values.Button2Colour = Dlg.Button2CCB->SelectColor();
    Values.Button2FontColour = Dlg.Button2FontCCB->SelectColor();
    Values.Button3Colour = Dlg.Button3CCB->SelectColor();
    Values.Button3FontColour = Dlg.Button3FontCCB->SelectColor();
    Values.PaperColour = Dlg.PaperCCB->SelectColor();
    Values.PaperFontColour = Dlg.PaperFontCCB->SelectColor();
    // A font the combo could not list (not installed here) keeps the one in use.
    if (!Dlg.PaperFCB->SelectedFont().isEmpty()) Values.PaperFont = Dlg.PaperFCB->SelectedFont();
    Values.PaperFontSize = static_cast<std::int32_t>(Dlg.PaperFontSize->Value());
    Values.PaperVisible = Dlg.PaperCB->Checked();
    Values.PaperButtonVisible = Dlg.PaperBtnCB->Checked();

    Values.HintState = Dlg.ToolTipCB->Checked() ? 1 : 0;
    Values.HintPause = TColOptForm::Milliseconds(*Dlg.TTPause).value();
    Values.HintHidePause = TColOptForm::Milliseconds(*Dlg.TTHidePause).value();
    Values.HintShortPause = TColOptForm::Milliseconds(*Dlg.TTShortPause).value();
    Values.HintColour = Dlg.HintCCB->SelectColor();

    Values.UseTray = Dlg.UseTrayCB->Checked();
    Values.StartDisplay = Dlg.StartupCG->AsInteger();
    Values.PrefixFunctions = Dlg.PrefixFnCB->Checked();
    Values.Precedence = Dlg.PrecedenceCB->Checked();
    Values.BinaryPercent = Dlg.BinaryPercentCB->Checked();
    Values.OperatorSameLine = Dlg.OperatorSameLineCB->Checked();
    Values.UseLastPos = Dlg.LastPosCB->Checked();
    Values.ExactArithmetic = Dlg.ExactCB->Checked();
    Values.KeepPaperTrail = Dlg.KeepPaperCB->Checked();
}

} // namespace

void TVekCalcForm::Options1Click() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The presets change these live; Cancel puts them back.
    TVekCompleteColorSet& Shared = *FDM.UICtrl.ColorSet();
    const TColor OldFocus = Shared.FocusColor();
    const TColor OldHot = Shared.HotColor();
    const bool OldShowFocus = Shared.ShowFocus();
    const bool OldHotTracking = Shared.HotTracking();

    TVekCalcOptions Values = Options();
    {
        // The presets preview the focus colour on the window, which a save would store: only
        // accepted settings are saved, once the dialog has closed.
        const QSignalBlocker NoSaving(FSaveTimer);
        TColOptForm Dlg(FDM.UICtrl, FDM.GrpUICtrl, Values.HintState != 0, this);
        SetPaletteGlyph(*Dlg.DefaultsBtn, glyph::FactoryDefaults);
        SetPaletteGlyph(*Dlg.PlainBtn, glyph::PlainSettings);
        SetPaletteGlyph(*Dlg.OKBtn, glyph::Accept);
        SetPaletteGlyph(*Dlg.CancelBtn, glyph::Cancel);
        FillDialog(Dlg, Values);
        // The dialog keeps its own hourglass until it is first activated.
        QApplication::restoreOverrideCursor();

        if (Dlg.exec() == QDialog::Accepted) {
            ReadDialog(Dlg, Values);
            ApplyOptions(Values);
        } else {
            Shared.SetFocusColor(OldFocus);
            Shared.SetHotColor(OldHot);
            Shared.SetShowFocus(OldShowFocus);
            Shared.SetHotTracking(OldHotTracking);
        }
    }
    // A save due while the dialog was open was held back.
    ScheduleSettingsSave();
    FDM.SyncGroupColorSet();
}

} // namespace vekcalc

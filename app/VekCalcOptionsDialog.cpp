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

#include <cstdint>
#include <functional>
#include <vector>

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

using D = TColOptForm;
using O = TVekCalcOptions;

// One option of the dialog: how its control is filled from the value and how the accepted
// control is read back into it.
struct TDialogRow {
    std::function<void(D& Dlg, const O& Values)> Fill;
    std::function<void(D& Dlg, O& Values)> Read;
};

TDialogRow Check(TVekCheckBox* D::*Box, bool O::*Member) {
    return {[=](D& Dlg, const O& V) { (Dlg.*Box)->SetChecked(V.*Member); },
            [=](D& Dlg, O& V) { V.*Member = (Dlg.*Box)->Checked(); }};
}

TDialogRow Colour(TVekColorComboBox* D::*Box, TColor O::*Member) {
    return {[=](D& Dlg, const O& V) { (Dlg.*Box)->SetSelectColor(V.*Member); },
            [=](D& Dlg, O& V) { V.*Member = (Dlg.*Box)->SelectColor(); }};
}

// A face the box cannot show (none listed for it here), or one Refused, keeps the one in use.
TDialogRow Font(TVekFontComboBox* D::*Box, QString O::*Member, bool (*Refused)(const QString&),
                const char* Name) {
    return {[=](D& Dlg, const O& V) { (Dlg.*Box)->SetSelectedFont(V.*Member); },
            [=](D& Dlg, O& V) {
                const QString Face = (Dlg.*Box)->SelectedFont();
                if (Face.isEmpty()) return;
                if (Refused(Face))
                    ShowErrorMessage(QString("Cannot use %1 for %2").arg(Face, Name));
                else
                    V.*Member = Face;
            }};
}

bool NoFaceRefused(const QString&) {
    return false;
}

// The size applies whatever the face.
TDialogRow Size(TVekPosSpinEdit* D::*Edit, std::int32_t O::*Member) {
    return {
        [=](D& Dlg, const O& V) { (Dlg.*Edit)->SetValue(static_cast<std::uint32_t>(V.*Member)); },
        [=](D& Dlg, O& V) { V.*Member = static_cast<std::int32_t>((Dlg.*Edit)->Value()); }};
}

// The dialog accepts only valid hint timings.
TDialogRow Pause(TVekPosEdit* D::*Edit, std::int32_t O::*Member) {
    return {[=](D& Dlg, const O& V) { (Dlg.*Edit)->SetText(QString::number(V.*Member)); },
            [=](D& Dlg, O& V) { V.*Member = D::Milliseconds(*(Dlg.*Edit)).value(); }};
}

// Every option the dialog shows, each control with the member it edits.
const std::vector<TDialogRow>& DialogRows() {
    static const std::vector<TDialogRow> Rows = {
        Check(&D::ThousSepCB, &O::UseThousandsSep),
        Check(&D::UseTrayCB, &O::UseTray),
        Check(&D::XPBtnsCB, &O::XPButtons),
        Check(&D::SunkenFontCB, &O::SunkenFont),
        Colour(&D::ValueDisplayCCB, &O::ValueDisplayColour),
        Colour(&D::ValueFontCCB, &O::ValueDisplayFontColour),
        Colour(&D::MemoryDisplayCCB, &O::MemoryDisplayColour),
        Colour(&D::MemoryFontCCB, &O::MemoryDisplayFontColour),
        Colour(&D::BackPanelCCB, &O::BackPanelColour),
        Colour(&D::FocusCCB, &O::FocusColour),
        Colour(&D::Button1CCB, &O::Button1Colour),
        Colour(&D::Button1FontCCB, &O::Button1FontColour),
        Colour(&D::Button2CCB, &O::Button2Colour),
        Colour(&D::Button2FontCCB, &O::Button2FontColour),
        Colour(&D::Button3CCB, &O::Button3Colour),
        Colour(&D::Button3FontCCB, &O::Button3FontColour),
        Colour(&D::PaperCCB, &O::PaperColour),
        Colour(&D::PaperFontCCB, &O::PaperFontColour),
        Font(&D::PaperFCB, &O::PaperFont, NoFaceRefused, "Paper Font"),
        Size(&D::PaperFontSize, &O::PaperFontSize),
        Font(&D::CalcFCB, &O::DispFont, RefusedCalcFont, "Calc Font"),
        Size(&D::CalcFontSize, &O::DispFontSize),
        Check(&D::PaperCB, &O::PaperVisible),
        Check(&D::PaperBtnCB, &O::PaperButtonVisible),
        // The hint state is stored as a number: 1 shows hints, 0 hides them.
        {[](D& Dlg, const O& V) { Dlg.ToolTipCB->SetChecked(V.HintState != 0); },
         [](D& Dlg, O& V) { V.HintState = Dlg.ToolTipCB->Checked() ? 1 : 0; }},
        Pause(&D::TTPause, &O::HintPause),
        Pause(&D::TTHidePause, &O::HintHidePause),
        Pause(&D::TTShortPause, &O::HintShortPause),
        Colour(&D::HintCCB, &O::HintColour),
        {[](D& Dlg, const O& V) { Dlg.StartupCG->SetAsInteger(V.StartDisplay); },
         [](D& Dlg, O& V) { V.StartDisplay = Dlg.StartupCG->AsInteger(); }},
        Check(&D::PrefixFnCB, &O::PrefixFunctions),
        Check(&D::PrecedenceCB, &O::Precedence),
        Check(&D::BinaryPercentCB, &O::BinaryPercent),
        Check(&D::OperatorSameLineCB, &O::OperatorSameLine),
        Check(&D::LastPosCB, &O::UseLastPos),
        Check(&D::ExactCB, &O::ExactArithmetic),
        Check(&D::KeepPaperCB, &O::KeepPaperTrail),
    };
    return Rows;
}

void FillDialog(TColOptForm& Dlg, const TVekCalcOptions& Values) {
    for (const TDialogRow& Row : DialogRows())
        Row.Fill(Dlg, Values);
}

void ReadDialog(TColOptForm& Dlg, TVekCalcOptions& Values) {
    for (const TDialogRow& Row : DialogRows())
        Row.Read(Dlg, Values);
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
    // A save due while the dialog was open was held back; the tape saves what it kept while
    // "Keep Paper Trail" was off, should it be on now.
    ScheduleSettingsSave();
    ScheduleKeptPaperSave();
    FDM.SyncGroupColorSet();
}

} // namespace vekcalc

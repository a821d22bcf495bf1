// The window's side of the paper trail kept between runs, and of taking back a clear.
#include "PaperTrailList.h"
#include "VekCalcData.h"
#include "VekCalcs.h"

#include <QAction>
#include <QDateTime>
#include <QLocale>

#include <utility>

namespace vekcalc {

void TVekCalcForm::RestoreKeptPaper() {
    FKeptPaper.SetFile(FDM.PaperTrailFile);
    if (!FSettings.KeepPaperTrail) return;
    const TPaperTrailKeeper::TLoaded Kept = FKeptPaper.Load();
    // Straight onto the paper: the keeper holds these lines already.
    for (const TKeptPaperLine& Line : Kept.Lines)
        LB->AddPaperLine(Line.Text);
    if (!Kept.Problem.isEmpty()) AddPaperLine(Kept.Problem);
    // Where the earlier runs end and this one starts, dated like the engine's separator lines.
    if (!Kept.Lines.empty())
        AddPaperLine(
            "- - - " +
            QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat) +
            " - - -");
}

void TVekCalcForm::SaveKeptPaperNow() {
    // Neither read nor written with the option off; the file stays for when it is on again.
    if (!FSettings.KeepPaperTrail) {
        FDM.PaperTrailError.clear();
        return;
    }
    FDM.PaperTrailError = FKeptPaper.Save() ? std::string() : FKeptPaper.LastError();
}

void TVekCalcForm::RememberClearedPaper() {
    FClearedLines = LB->WrittenLines();
    FClearedKept = FKeptPaper.TakeAll();
    FUndoClearItem->setEnabled(!FClearedLines.isEmpty() || !FClearedKept.empty());
    ScheduleSettingsSave();
}

void TVekCalcForm::UndoClearPaper() {
    if (!FUndoClearItem->isEnabled()) return;
    const QStringList Since = LB->WrittenLines();
    LB->ClearPaper();
    for (const QString& Line : std::as_const(FClearedLines))
        LB->AddPaperLine(Line);
    for (const QString& Line : Since)
        LB->AddPaperLine(Line);
    FKeptPaper.PutBack(std::exchange(FClearedKept, {}));
    FClearedLines.clear();
    FUndoClearItem->setEnabled(false);
    ScheduleSettingsSave();
}

} // namespace vekcalc

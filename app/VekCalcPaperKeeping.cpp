// The window's side of the paper trail kept between runs, and of taking back a clear.
#include "PaperTrailList.h"
#include "VekCalcData.h"
#include "VekCalcs.h"

#include <QAction>
#include <QDateTime>
#include <QLocale>
#include <QTimer>

#include <utility>

namespace vekcalc {

void TVekCalcForm::RestoreKeptPaper() {
    FKeptPaperTimer = new QTimer(this);
    FKeptPaperTimer->setSingleShot(true);
    FKeptPaperTimer->setInterval(SaveDelayMs);
    connect(FKeptPaperTimer, &QTimer::timeout, this, [this] { SaveKeptPaperNow(); });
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

void TVekCalcForm::ScheduleKeptPaperSave() {
    // Started only when idle, so a busy session writes at most once per delay.
    if (FKeptPaperTimer != nullptr && !FKeptPaperTimer->isActive()) FKeptPaperTimer->start();
}

void TVekCalcForm::SaveKeptPaperNow() {
    if (FKeptPaperTimer != nullptr) FKeptPaperTimer->stop();
    // Neither read nor written with the option off; the file stays for when it is on again.
    if (!FSettings.KeepPaperTrail) {
        FDM.PaperTrailError.clear();
        return;
    }
    const bool Saved = FKeptPaper.Save();
    FDM.PaperTrailError = Saved ? std::string() : FKeptPaper.LastError();
    // Another window was saving for too long: the lines wait for the next turn, not for the
    // next change.
    if (!Saved && FKeptPaper.LockBusy()) ScheduleKeptPaperSave();
}

void TVekCalcForm::RememberClearedPaper() {
    FClearedLines = LB->WrittenLines();
    FClearedKept = FKeptPaper.TakeAll();
    FUndoClearItem->setEnabled(!FClearedLines.isEmpty() || !FClearedKept.empty());
    ScheduleKeptPaperSave();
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
    ScheduleKeptPaperSave();
}

} // namespace vekcalc

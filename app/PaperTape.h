// Saving and printing the paper trail: the menu items that do it (save as, print, print
// preview), the dialogs they ask through, and the folder the tape was last saved to. The
// dialogs sit behind replaceable functions so that tests answer them without a modal loop;
// printing itself is done by the printing module, loaded on the first print.
#pragma once

#include "PrintModule.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QWidget;

namespace vekcalc {

class TPaperTrailList;

class TPaperTape : public QObject {
public:
    // What to save or print when several lines are selected.
    enum class TScope { Cancel, Whole, Selection };

    // The print dialogs (empty: the platform's, from the printing module) and the save ones.
    struct TDialogs : TPrintDialogs {
        // The file to save to, starting from the suggested path; empty when cancelled.
        std::function<QString(QWidget* Parent, const QString& Suggested)> AskSaveName;
        // The whole tape or only the Selected selected lines, before saving or previewing.
        std::function<TScope(QWidget* Parent, int Selected)> AskScope;
    };

    TPaperTape(TPaperTrailList& List, QWidget* Window);

    // "Save Paper Trail As..." (Ctrl+S), "Print Paper Trail..." (Ctrl+P), "Print Preview...".
    QAction* SaveAction() const { return FSaveAction; }
    QAction* PrintAction() const { return FPrintAction; }
    QAction* PreviewAction() const { return FPreviewAction; }

    void Save();
    void Print();
    void PrintPreview();

    // The platform's dialogs by default.
    TDialogs& Dialogs() { return FDialogs; }
    // The clock the file name and the printed header take the time from.
    void SetClock(std::function<QDateTime()> Clock) { FClock = std::move(Clock); }

    // Where the save dialog starts: "VekCalc tape YYYY-MM-DD HHMM.txt" in the folder last saved
    // to in this run, else in the documents folder.
    QString SuggestedPath() const;

private:
    // The lines to save or preview: the whole tape, or the selected lines when two or more are
    // selected and the user asks for them. False when the user cancelled.
    bool ChooseLines(QStringList& Lines);
    // What the printing module is asked to print, and how a failure is shown.
    TPrintRequest Request(QStringList Lines, QStringList Selected) const;
    // The printing module; nullptr, after telling the user why, when it cannot be loaded.
    static const TPrintModule* Printing();

    TPaperTrailList& FList;
    QWidget* FWindow;
    QAction* FSaveAction;
    QAction* FPrintAction;
    QAction* FPreviewAction;
    TDialogs FDialogs;
    std::function<QDateTime()> FClock;
    QString FLastFolder;
};

} // namespace vekcalc

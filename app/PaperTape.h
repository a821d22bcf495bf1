// Saving and printing the paper trail: the menu items that do it (save as, print, print
// preview), the dialogs they ask through, and the folder the tape was last saved to. The
// dialogs sit behind replaceable functions so that tests answer them without a modal loop.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QPrinter;
class QWidget;

namespace vekcalc {

class TPaperTrailList;

class TPaperTape : public QObject {
public:
    // What to save or print when several lines are selected.
    enum class TScope { Cancel, Whole, Selection };

    struct TDialogs {
        // The file to save to, starting from the suggested path; empty when cancelled.
        std::function<QString(QWidget* Parent, const QString& Suggested)> AskSaveName;
        // The whole tape or only the Selected selected lines, before saving or previewing.
        std::function<TScope(QWidget* Parent, int Selected)> AskScope;
        // The print dialog for Printer; true to print. With OfferSelection the dialog offers the
        // selected lines as its print range (QPrinter::Selection).
        std::function<bool(QWidget* Parent, QPrinter& Printer, bool OfferSelection)> AskPrint;
        // Shows the pages Paint puts on a printer in a print preview of Printer.
        std::function<void(QWidget* Parent, QPrinter& Printer,
                           const std::function<void(QPrinter&)>& Paint)>
            Preview;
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
    void PrintLines(QPrinter& Printer, const QStringList& Lines);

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

// The printing module itself (see PrintModule.h): built as a library of its own, with Qt's print
// support, and loaded by the program on first use.
#include "PrintModule.h"
#include "TapePrinter.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace vekcalc {

namespace {

// The platform's print dialog, used when the caller gives no AskPrint; the choices the user makes,
// the print range among them, are written back into Printer, where Print reads them.
bool AskPrintWithDialog(QWidget* Parent, QPrinter& Printer, bool OfferSelection) {
    QPrintDialog Dialog(&Printer, Parent);
    Dialog.setWindowTitle(QStringLiteral("Print Paper Trail"));
    Dialog.setOption(QAbstractPrintDialog::PrintSelection, OfferSelection);
    return Dialog.exec() == QDialog::Accepted;
}

void PreviewWithDialog(QWidget* Parent, QPrinter& Printer,
                       const std::function<void(QPrinter&)>& Paint) {
    // Paint may be called more than once, each time the preview needs its pages; it is held by
    // reference, and it outlives the dialog, which ends within this call.
    QPrintPreviewDialog Dialog(&Printer, Parent);
    Dialog.setWindowTitle(QStringLiteral("Print Preview"));
    QObject::connect(&Dialog, &QPrintPreviewDialog::paintRequested, &Dialog,
                     [&Paint](QPrinter* Target) { Paint(*Target); });
    Dialog.exec();
}

// Margins every desk printer reaches; the user can change them in the dialog.
void SetUpPrinter(QPrinter& Printer) {
    Printer.setDocName(QStringLiteral("VekCalc paper trail"));
    Printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

void PrintLines(QPrinter& Printer, const TPrintRequest& Request, const QStringList& Lines) {
    // Reason is empty for a printer job; a failure is passed on only when the request has a Failed
    // callback.
    TTapePrinter Tape(Lines, Request.Font, Request.Printed);
    QString Reason;
    if (!Tape.Print(Printer, Reason) && Request.Failed) Request.Failed(Reason);
}

void Print(const TPrintRequest& Request) {
    const bool OfferSelection = !Request.Selected.isEmpty();
    QPrinter Printer(QPrinter::HighResolution);
    SetUpPrinter(Printer);
    // The range is set to Selection before the dialog opens, so the dialog opens on the selected
    // lines.
    if (OfferSelection) Printer.setPrintRange(QPrinter::Selection);
    // A caller's AskPrint replaces the platform dialog; either way false means cancelled and
    // nothing is printed.
    const bool Asked = Request.Dialogs && Request.Dialogs->AskPrint
                           ? Request.Dialogs->AskPrint(Request.Parent, Printer, OfferSelection)
                           : AskPrintWithDialog(Request.Parent, Printer, OfferSelection);
    if (!Asked) return;
    // Only the selection is printed when it was offered and the user left the range on it; any
    // other range prints the whole tape.
    const bool OnlySelected = OfferSelection && Printer.printRange() == QPrinter::Selection;
    PrintLines(Printer, Request, OnlySelected ? Request.Selected : Request.Lines);
}

void Preview(const TPrintRequest& Request) {
    QPrinter Printer(QPrinter::HighResolution);
    SetUpPrinter(Printer);
    // The preview always shows the whole tape, never only the selection.
    const auto Paint = [&](QPrinter& Target) { PrintLines(Target, Request, Request.Lines); };
    if (Request.Dialogs && Request.Dialogs->Preview)
        Request.Dialogs->Preview(Request.Parent, Printer, Paint);
    else
        PreviewWithDialog(Request.Parent, Printer, Paint);
}

QString DefaultPrinterName() {
    return QPrinterInfo::defaultPrinterName();
}

// The table the entry point hands out; its order follows the fields of TPrintModule.
const TPrintModule Module{Print, Preview, DefaultPrinterName};

} // namespace

} // namespace vekcalc

// C linkage keeps the symbol's name exactly the version-bearing one that dlsym looks up.
extern "C" Q_DECL_EXPORT const vekcalc::TPrintModule* VEKCALC_PRINT_MODULE_ENTRY() {
    return &vekcalc::Module;
}

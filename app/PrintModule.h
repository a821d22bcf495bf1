// Printing lives in a module of its own, loaded on the first Print or Print Preview (or when
// the printer's fonts are listed), so Qt's print support is not mapped at every start: most
// sessions never print. This is what the program and the module share.
#pragma once

#include <QDateTime>
#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace vekcalc {

// The dialogs a print goes through; empty ones are the module's own (the platform's).
struct TPrintDialogs {
    // The print dialog for Printer; true to print. With OfferSelection the dialog offers the
    // selected lines as its print range (QPrinter::Selection).
    std::function<bool(QWidget* Parent, QPrinter& Printer, bool OfferSelection)> AskPrint;
    // Shows the pages Paint puts on a printer in a print preview of Printer.
    std::function<void(QWidget* Parent, QPrinter& Printer,
                       const std::function<void(QPrinter&)>& Paint)>
        Preview;
};

struct TPrintRequest {
    QWidget* Parent = nullptr;
    // What is printed; for Print, the whole tape, with the selected lines (two or more, else
    // none) offered as the print range.
    QStringList Lines;
    QStringList Selected;
    QFont Font;
    QDateTime Printed;
    const TPrintDialogs* Dialogs = nullptr;
    // Told at once when a print fails, with the reason when one is known: a PDF file that
    // could not be written names itself and the system's reason (empty for a printer).
    std::function<void(const QString& Reason)> Failed;
};

// The module's table of entry points.
struct TPrintModule {
    // Asks through the print dialog and prints.
    void (*Print)(const TPrintRequest& Request);
    // Shows the tape in a print preview.
    void (*Preview)(const TPrintRequest& Request);
    // The desktop's default printer; empty when it has none.
    QString (*DefaultPrinterName)();
};

// The module's one exported symbol. Its name carries the version the module was built for
// (VEKCALC_PRINT_MODULE_ENTRY, set by the build), so a module left by another version, whose
// table may differ, is never called.
#define VEKCALC_PRINT_MODULE_TEXT(Name) VEKCALC_PRINT_MODULE_TEXT_OF(Name)
#define VEKCALC_PRINT_MODULE_TEXT_OF(Name) #Name
inline constexpr const char* PrintModuleEntry =
    VEKCALC_PRINT_MODULE_TEXT(VEKCALC_PRINT_MODULE_ENTRY);
using TPrintModuleEntry = const TPrintModule* (*)();

// The loaded module, loading it on first use; nullptr with the reason in Error, naming the file,
// when it is missing, cannot be loaded or is not this version's.
const TPrintModule* LoadPrintModule(QString& Error);
// The file the module is loaded from. Installed, the program takes it only from its own library
// folder, by the full path fixed when it was built; run from its build folder, it takes the
// module built beside it. Never a module merely found next to a copy of the program.
QString PrintModuleFile();
// Tests load the module from File instead (a missing one shows what a user without it sees).
void OverridePrintModuleFile(std::optional<QString> File);

} // namespace vekcalc

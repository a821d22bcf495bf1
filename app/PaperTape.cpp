#include "PaperTape.h"

#include "LumoMessages.h"
#include "PaperTrailList.h"
#include "TapeFile.h"
#include "TapePrinter.h"
#include "XdgFolders.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

namespace vekcalc {

namespace {

using TScope = TPaperTape::TScope;

QString AskSaveNameWithDialog(QWidget* Parent, const QString& Suggested) {
    return QFileDialog::getSaveFileName(Parent, QStringLiteral("Save Paper Trail As"), Suggested,
                                        QStringLiteral("Text files (*.txt);;All files (*)"));
}

TScope AskScopeWithBox(QWidget* Parent, int Selected) {
    QMessageBox Box(QMessageBox::Question, QStringLiteral("VekCalc"),
                    QStringLiteral("%1 lines of the paper trail are selected.").arg(Selected),
                    QMessageBox::NoButton, Parent);
    Box.setInformativeText(
        QStringLiteral("Use only the selected lines, or the whole paper trail?"));
    QPushButton* SelectedBtn =
        Box.addButton(QStringLiteral("&Selected Lines Only"), QMessageBox::AcceptRole);
    QPushButton* WholeBtn =
        Box.addButton(QStringLiteral("&Whole Paper Trail"), QMessageBox::AcceptRole);
    Box.addButton(QMessageBox::Cancel);
    // The user picked those lines on purpose.
    Box.setDefaultButton(SelectedBtn);
    Box.exec();
    if (Box.clickedButton() == SelectedBtn) return TScope::Selection;
    if (Box.clickedButton() == WholeBtn) return TScope::Whole;
    return TScope::Cancel;
}

bool AskPrintWithDialog(QWidget* Parent, QPrinter& Printer, bool OfferSelection) {
    QPrintDialog Dialog(&Printer, Parent);
    Dialog.setWindowTitle(QStringLiteral("Print Paper Trail"));
    Dialog.setOption(QAbstractPrintDialog::PrintSelection, OfferSelection);
    return Dialog.exec() == QDialog::Accepted;
}

void PreviewWithDialog(QWidget* Parent, QPrinter& Printer,
                       const std::function<void(QPrinter&)>& Paint) {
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

QAction* MakeAction(QObject* Owner, const char* Name, const QString& Caption,
                    const QKeySequence& Shortcut = QKeySequence()) {
    auto* Action = new QAction(Caption, Owner);
    Action->setObjectName(QString::fromLatin1(Name));
    Action->setShortcut(Shortcut);
    return Action;
}

} // namespace

TPaperTape::TPaperTape(TPaperTrailList& List, QWidget* Window)
    : QObject(Window), FList(List), FWindow(Window),
      FSaveAction(MakeAction(this, "SavePaper1", QStringLiteral("Save Paper Trail &As..."),
                             QKeySequence(Qt::CTRL | Qt::Key_S))),
      FPrintAction(MakeAction(this, "PrintPaper1", QStringLiteral("&Print Paper Trail..."),
                              QKeySequence(Qt::CTRL | Qt::Key_P))),
      FPreviewAction(MakeAction(this, "PrintPreview1", QStringLiteral("Print Pre&view..."))),
      FDialogs{AskSaveNameWithDialog, AskScopeWithBox, AskPrintWithDialog, PreviewWithDialog},
      FClock([] { return QDateTime::currentDateTime(); }) {
    connect(FSaveAction, &QAction::triggered, this, [this] { Save(); });
    connect(FPrintAction, &QAction::triggered, this, [this] { Print(); });
    connect(FPreviewAction, &QAction::triggered, this, [this] { PrintPreview(); });
}

QString TPaperTape::SuggestedPath() const {
    QString Folder = FLastFolder;
    if (Folder.isEmpty()) {
        Folder = QFile::decodeName(platform::DocumentsFolder().c_str());
        if (!QFileInfo(Folder).isDir()) Folder = QDir::homePath();
    }
    const QString Name = QStringLiteral("VekCalc tape %1.txt")
                             .arg(FClock().toString(QStringLiteral("yyyy-MM-dd HHmm")));
    return QDir(Folder).filePath(Name);
}

bool TPaperTape::ChooseLines(QStringList& Lines) {
    const QStringList Selected = FList.SelectedWrittenLines();
    if (Selected.size() < 2) {
        Lines = FList.WrittenLines();
        return true;
    }
    switch (FDialogs.AskScope(FWindow, static_cast<int>(Selected.size()))) {
    case TScope::Selection:
        Lines = Selected;
        return true;
    case TScope::Whole:
        Lines = FList.WrittenLines();
        return true;
    case TScope::Cancel:
        break;
    }
    return false;
}

void TPaperTape::Save() {
    QStringList Lines;
    if (!ChooseLines(Lines)) return;
    const QString Path = FDialogs.AskSaveName(FWindow, SuggestedPath());
    if (Path.isEmpty()) return;
    FLastFolder = QFileInfo(Path).absolutePath();
    QString Error;
    if (!SaveTapeFile(Path, Lines, Error)) lumo::ShowErrorMessage(Error);
}

void TPaperTape::Print() {
    const QStringList Selected = FList.SelectedWrittenLines();
    const bool OfferSelection = Selected.size() >= 2;
    QPrinter Printer(QPrinter::HighResolution);
    SetUpPrinter(Printer);
    if (OfferSelection) Printer.setPrintRange(QPrinter::Selection);
    if (!FDialogs.AskPrint(FWindow, Printer, OfferSelection)) return;
    const bool OnlySelected = OfferSelection && Printer.printRange() == QPrinter::Selection;
    PrintLines(Printer, OnlySelected ? Selected : FList.WrittenLines());
}

void TPaperTape::PrintPreview() {
    QStringList Lines;
    if (!ChooseLines(Lines)) return;
    QPrinter Printer(QPrinter::HighResolution);
    SetUpPrinter(Printer);
    FDialogs.Preview(FWindow, Printer, [&](QPrinter& Target) { PrintLines(Target, Lines); });
}

void TPaperTape::PrintLines(QPrinter& Printer, const QStringList& Lines) {
    TTapePrinter Tape(Lines, FList.font(), FClock());
    if (Tape.Print(Printer)) return;
    const QString Target = Printer.outputFileName();
    lumo::ShowErrorMessage(
        Target.isEmpty()
            ? QStringLiteral("The paper trail could not be printed.")
            : QStringLiteral("The paper trail could not be printed to \"%1\".").arg(Target));
}

} // namespace vekcalc

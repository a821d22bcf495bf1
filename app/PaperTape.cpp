/*
 * Wires the save, print and preview actions to the paper trail list. Save and preview first pick
 * their lines through ChooseLines, which asks about scope only when two or more written lines are
 * selected. Save then asks for a file name and remembers its folder for the next suggestion. Print
 * instead hands both the whole trail and any selection to the printing module. The dialogs and the
 * clock live in FDialogs and FClock so they can be replaced, and the module is fetched through
 * LoadPrintModule on each print or preview.
 */
#include "PaperTape.h"

#include "LumoMessages.h"
#include "PaperTrailList.h"
#include "TapeFile.h"
#include "XdgFolders.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace vekcalc {

namespace {

using TScope = TPaperTape::TScope;

QString AskSaveNameWithDialog(QWidget* Parent, const QString& Suggested) {
    return QFileDialog::getSaveFileName(Parent, QStringLiteral("Save Paper Trail As"), Suggested,
                                        QStringLiteral("Text files (*.txt);;All files (*)"));
}

// Anything other than the two added buttons, Cancel or closing the box, gives Cancel.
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

QAction* MakeAction(QObject* Owner, const char* Name, const QString& Caption,
                    const QKeySequence& Shortcut = QKeySequence()) {
    // Parented to Owner, so Qt deletes the action together with the TPaperTape.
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
      FDialogs{{}, AskSaveNameWithDialog, AskScopeWithBox},
      FClock([] { return QDateTime::currentDateTime(); }) {
    connect(FSaveAction, &QAction::triggered, this, [this] { Save(); });
    connect(FPrintAction, &QAction::triggered, this, [this] { Print(); });
    connect(FPreviewAction, &QAction::triggered, this, [this] { PrintPreview(); });
}

QString TPaperTape::SuggestedPath() const {
    QString Folder = FLastFolder;
    // Falls back from the folder last saved to, to the documents folder if it exists, to the home
    // folder.
    if (Folder.isEmpty()) {
        Folder = QFile::decodeName(platform::DocumentsFolder().c_str());
        if (!QFileInfo(Folder).isDir()) Folder = QDir::homePath();
    }
    // The name has minute resolution, so two saves in the same minute suggest the same name.
    const QString Name = QStringLiteral("VekCalc tape %1.txt")
                             .arg(FClock().toString(QStringLiteral("yyyy-MM-dd HHmm")));
    return QDir(Folder).filePath(Name);
}

bool TPaperTape::ChooseLines(QStringList& Lines) {
    const QStringList Selected = FList.SelectedWrittenLines();
    // With zero or one selected line, the whole trail is used without asking.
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
    // Set only once a name was given, so a cancelled dialog keeps the earlier folder.
    FLastFolder = QFileInfo(Path).absolutePath();
    QString Error;
    if (!SaveTapeFile(Path, Lines, Error)) lumo::ShowErrorMessage(Error);
}

const TPrintModule* TPaperTape::Printing() {
    QString Error;
    const TPrintModule* Module = LoadPrintModule(Error);
    if (!Module)
        lumo::ShowErrorMessage(
            QStringLiteral("Printing is not available: its module could not be loaded (%1).")
                .arg(Error));
    return Module;
}

TPrintRequest TPaperTape::Request(QStringList Lines, QStringList Selected) const {
    TPrintRequest Job;
    Job.Parent = FWindow;
    Job.Lines = std::move(Lines);
    Job.Selected = std::move(Selected);
    Job.Font = FList.font();
    // Uses the same clock as the suggested file name.
    Job.Printed = FClock();
    // The request points into this object, so it must not outlive the TPaperTape.
    Job.Dialogs = &FDialogs;
    Job.Failed = [](const QString& Reason) {
        const QString Failed = QStringLiteral("The paper trail could not be printed.");
        lumo::ShowErrorMessage(Reason.isEmpty() ? Failed : Failed + QLatin1Char(' ') + Reason);
    };
    return Job;
}

void TPaperTape::Print() {
    const TPrintModule* Module = Printing();
    if (!Module) return;
    const QStringList Selected = FList.SelectedWrittenLines();
    // No scope question here: the module gets the whole trail plus the selection, or an empty list
    // when fewer than two lines are selected.
    Module->Print(Request(FList.WrittenLines(), Selected.size() >= 2 ? Selected : QStringList()));
}

void TPaperTape::PrintPreview() {
    QStringList Lines;
    if (!ChooseLines(Lines)) return;
    const TPrintModule* Module = Printing();
    if (!Module) return;
    // ChooseLines has already narrowed the lines, so no selection is passed.
    Module->Preview(Request(Lines, {}));
}

} // namespace vekcalc

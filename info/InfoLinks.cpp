/*
 * Builds the information windows' links and runs the program links. Each New*Link function
 * resolves its target first, through the place lookups or a folder check. PlaceLink then gives the
 * link its caption and position, and one of two results. A found target becomes a file URL, with
 * the full path as its tooltip. A missing one leaves the link disabled, with a hint naming what is
 * missing. A program link in show-output mode runs the program to its end, merging its error
 * output into its standard output, and passes the text to ShowTextWindow, which waits until the
 * user closes it.
 */
#include "InfoLinks.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QProcess>
#include <QVBoxLayout>

namespace vekcalc {

using namespace lumo;

namespace {

// A program's help prints at once; a program that hangs must not hang the window with it.
constexpr int OutputTimeoutMs = 5000;

void PlaceLink(TVekUrlLabel* Link, const QString& Caption, int Left, int Top, const QString& Target,
               const QString& MissingWhat) {
    Link->SetCaption(Caption);
    Link->SetShowAccelChar(false);
    Link->move(Left, Top);
    // An empty target is how the lookups report that nothing was found, so the link is disabled
    // here and can never open an empty path.
    if (Target.isEmpty()) {
        Link->setEnabled(false);
        Link->setToolTip(MissingWhat + " was not found beside the program");
    } else {
        Link->SetURLType(TVekUrlType::urlFile);
        Link->SetURL(Target);
        Link->setToolTip(Target);
    }
}

} // namespace

bool TInfoProgramLink::OpenURL() {
    if (URL().isEmpty()) return false;
    // In start mode the program is detached and outlives the window; the only result reported is
    // whether it started.
    if (FRunMode == TRunMode::rmStart) return QProcess::startDetached(URL(), FArguments);

    QProcess Program;
    Program.setProcessChannelMode(QProcess::MergedChannels);
    Program.start(URL(), FArguments);
    // When the timeout runs out, the program is killed and waited for again, so no process is left
    // behind. The click then counts as failed and no window shows.
    if (!Program.waitForFinished(OutputTimeoutMs)) {
        Program.kill();
        Program.waitForFinished();
        return false;
    }
    // For example "vekcalc-keys --help". With no arguments the join is empty, and trimmed()
    // removes the space left before it.
    const QString Title = QFileInfo(URL()).fileName() + ' ' + FArguments.join(' ');
    ShowTextWindow(window(), Title.trimmed(), QString::fromLocal8Bit(Program.readAll()));
    return true;
}

TVekUrlLabel* NewDocumentLink(QWidget* Page, const QString& Caption, int Left, int Top,
                              const TInfoPlaces& Places, const QString& Name) {
    auto* Link = new TVekUrlLabel(Page);
    PlaceLink(Link, Caption, Left, Top, LocalDocument(Places, Name), Name);
    return Link;
}

TVekUrlLabel* NewFolderLink(QWidget* Page, const QString& Caption, int Left, int Top,
                            const QString& Folder) {
    auto* Link = new TVekUrlLabel(Page);
    // A path that is missing or is a file rather than a directory becomes an empty target, which
    // disables the link.
    PlaceLink(Link, Caption, Left, Top, QFileInfo(Folder).isDir() ? Folder : QString(),
              "The folder " + Folder);
    return Link;
}

TInfoProgramLink* NewProgramLink(QWidget* Page, const QString& Caption, int Left, int Top,
                                 const TInfoPlaces& Places, const QString& Name,
                                 const QStringList& Arguments, TInfoProgramLink::TRunMode Mode) {
    auto* Link = new TInfoProgramLink(Page);
    Link->SetArguments(Arguments);
    Link->SetRunMode(Mode);
    PlaceLink(Link, Caption, Left, Top, LocalProgram(Places, Name), "The program " + Name);
    return Link;
}

void ShowTextWindow(QWidget* Owner, const QString& Title, const QString& Text) {
    QDialog Window(Owner);
    Window.setWindowTitle(Title);
    auto* Layout = new QVBoxLayout(&Window);
    auto* View = new QPlainTextEdit(Text, &Window);
    View->setReadOnly(true);
    View->setLineWrapMode(QPlainTextEdit::NoWrap);
    View->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    View->setAccessibleName(Title);
    Layout->addWidget(View);
    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Close, &Window);
    QObject::connect(Buttons, &QDialogButtonBox::rejected, &Window, &QDialog::reject);
    Layout->addWidget(Buttons);
    const QFontMetrics Metrics(View->font());
    // Wide enough for 82 fixed-pitch characters plus 40 pixels, and 30 lines tall. Longer lines
    // scroll, since wrapping is off.
    Window.resize(Metrics.horizontalAdvance(QString(82, 'x')) + 40, Metrics.lineSpacing() * 30);
    // exec() blocks until Close or Esc rejects the dialog. The window lives on the stack, and its
    // parented children go with it on return.
    Window.exec();
}

} // namespace vekcalc

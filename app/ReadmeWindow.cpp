#include "ReadmeWindow.h"

#include "LumoMessages.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace vekcalc {

namespace {

const QString WindowName = QStringLiteral("TextFileWindow");

QDialog* OpenWindowFor(QWidget* Owner, const QString& Path) {
    for (QDialog* Window : Owner->findChildren<QDialog*>(WindowName, Qt::FindDirectChildrenOnly))
        if (Window->windowFilePath() == Path) return Window;
    return nullptr;
}

QDialog* CreateWindow(QWidget* Owner, const QString& Path, const QString& Title,
                      const QString& Text) {
    auto* Window = new QDialog(Owner);
    Window->setObjectName(WindowName);
    Window->setAttribute(Qt::WA_DeleteOnClose);
    Window->setWindowFilePath(Path);
    Window->setWindowTitle(Title);

    auto* View = new QPlainTextEdit(Window);
    View->setObjectName("Text");
    View->setPlainText(Text);
    View->setReadOnly(true);
    // A caret the arrow keys move: the page scrolls with it and a screen reader reads by line.
    View->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // The files line up columns with spaces.
    View->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    View->setAccessibleName(Title);

    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Close, Window);
    QObject::connect(Buttons, &QDialogButtonBox::rejected, Window, &QDialog::reject);

    auto* Layout = new QVBoxLayout(Window);
    Layout->addWidget(View);
    Layout->addWidget(Buttons);
    Window->resize(560, 420);
    View->setFocus();
    return Window;
}

} // namespace

void ShowTextFileWindow(QWidget* Owner, const QString& Path, const QString& Title) {
    if (QDialog* Open = OpenWindowFor(Owner, Path)) {
        Open->raise();
        Open->activateWindow();
        return;
    }
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly | QIODevice::Text)) {
        lumo::ShowErrorMessage("Cannot read " + Path + ": " + File.errorString());
        return;
    }
    QDialog* Window = CreateWindow(Owner, Path, Title, QString::fromUtf8(File.readAll()));
    // Escape and the close button both end here; a window closed by its frame as well.
    const QPointer<QWidget> Focus = Owner->window()->focusWidget();
    QObject::connect(Window, &QDialog::finished, Owner, [Owner, Focus] {
        QWidget* Back = Owner->window();
        if (!Back->isVisible()) return;
        Back->activateWindow();
        if (Focus && Focus->isVisible() && Focus->isEnabled())
            Focus->setFocus(Qt::ActiveWindowFocusReason);
    });
    Window->show();
    // The keyboard goes to it even where no window manager hands it over.
    Window->activateWindow();
}

} // namespace vekcalc

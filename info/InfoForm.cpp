#include "InfoForm.h"

#include <QKeyEvent>
#include <QTabBar>

namespace vekcalc {

using namespace lumo;

namespace {

// The character a key press types, as the form's key handler sees it: Enter and Return are 13
// and Esc is 27 whatever text the platform attaches to them.
QChar TypedChar(const QKeyEvent& Key) {
    switch (Key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(13);
    case Qt::Key_Escape:
        return QChar(27);
    default:
        return Key.text().isEmpty() ? QChar() : Key.text().at(0);
    }
}

} // namespace

TInfoForm::TInfoForm(QWidget* Owner) : QDialog(Owner) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QFont FormFont("Verdana", 8);
    FormFont.setBold(true);
    setFont(FormFont);
}

bool TInfoForm::FormKeyPress(QChar Key) {
    if (Key != QChar(13) && Key != QChar(27)) return false;
    close();
    return true;
}

void TInfoForm::FinishCreate(int ClientWidth, int ClientHeight) {
    setFixedSize(ClientWidth, ClientHeight);
    if (const QWidget* Owner = parentWidget())
        move(Owner->window()->frameGeometry().center() - rect().center());
    for (QWidget* Child : findChildren<QWidget*>())
        Child->installEventFilter(this);
}

int TInfoForm::TabHeight(const QTabWidget& PC) {
    return PC.tabBar()->sizeHint().height();
}

QWidget* TInfoForm::NewPage(QTabWidget* PC, const char* Name, const QString& Caption) {
    auto* Page = new QWidget(PC);
    Page->setObjectName(Name);
    Page->setAccessibleName(QString(Caption).remove('&'));
    PC->addTab(Page, Caption);
    return Page;
}

TLumoLabel* TInfoForm::NewLabel(QWidget* Page, const QString& Caption, int Left, int Top,
                                bool Title) {
    auto* Label = new TLumoLabel(Caption, Page);
    Label->SetShowAccelChar(false);
    if (Title) {
        QFont TitleFont = Label->font();
        TitleFont.setPointSize(10);
        Label->setFont(TitleFont);
        Label->SetLabelStyle(TVekLabelStyle::elsSunken);
    }
    Label->move(Left, Top);
    return Label;
}

bool TInfoForm::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::KeyPress) {
        if (FormKeyPress(TypedChar(*static_cast<QKeyEvent*>(Event)))) return true;
    }
    return QDialog::eventFilter(Watched, Event);
}

void TInfoForm::keyPressEvent(QKeyEvent* Event) {
    // Keys the controls pass on; QDialog would also close on Esc, but only Enter and Esc may.
    if (FormKeyPress(TypedChar(*Event))) return;
    QDialog::keyPressEvent(Event);
}

} // namespace vekcalc

#include "LumoPanel.h"

#include "LumoContrast.h"
#include "LumoEditAccessible.h"
#include "LumoUICtrl.h"

#include <algorithm>

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

namespace lumo {

// ---------------------------------------------------------------------------------------------
// TVekCustomPanel

TVekCustomPanel::TVekCustomPanel(QWidget* Parent) : QFrame(Parent) {
    InstallEditAccessibility();
    // A raised one-pixel bevel, as a plain panel has; composites switch it off.
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}

TVekCustomPanel::~TVekCustomPanel() = default;

void TVekCustomPanel::SetCaption(const QString& Value) {
    if (Value == FCaption) return;
    FCaption = Value;
    update();
}

void TVekCustomPanel::SetRight(int Value) {
    if (Value != Right()) move(Value - width(), y());
}

int TVekCustomPanel::Right() const {
    return x() + width();
}

void TVekCustomPanel::SetBottom(int Value) {
    if (Value != Bottom()) move(x(), Value - height());
}

int TVekCustomPanel::Bottom() const {
    return y() + height();
}

void TVekCustomPanel::FontChanged() {
    // An inherited font (no font set in code) keeps following the parent.
    if (!testAttribute(Qt::WA_SetFont)) return;
    // Qt keeps inheriting every font attribute the code did not name (setting only a point
    // size still follows the parent's family); marking all of them as set pins the whole font.
    QFont Pinned = font();
    Pinned.setResolveMask(QFont::AllPropertiesResolved);
    setFont(Pinned);
}

void TVekCustomPanel::changeEvent(QEvent* Event) {
    QFrame::changeEvent(Event);
    if (Event->type() == QEvent::FontChange && !FInFontChanged) {
        // FontChanged may set the font itself, which comes back here.
        FInFontChanged = true;
        FontChanged();
        FInFontChanged = false;
    }
}

void TVekCustomPanel::paintEvent(QPaintEvent* Event) {
    QFrame::paintEvent(Event);
    QPainter Painter(this);
    if (hasFocus()) {
        // A panel that takes the keyboard itself shows it with a ring where its frame is: its
        // children cover the inside.
        const int Width = std::max(2, frameWidth());
        const QColor Ring = FocusRingColor(palette().color(backgroundRole()), palette());
        const QRect R = rect();
        Painter.fillRect(R.left(), R.top(), R.width(), Width, Ring);
        Painter.fillRect(R.left(), R.bottom() - Width + 1, R.width(), Width, Ring);
        Painter.fillRect(R.left(), R.top(), Width, R.height(), Ring);
        Painter.fillRect(R.right() - Width + 1, R.top(), Width, R.height(), Ring);
    }
    if (FCaption.trimmed().isEmpty()) return;
    Painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    Painter.drawText(contentsRect(), Qt::AlignCenter | Qt::TextSingleLine, FCaption);
}

void TVekCustomPanel::focusInEvent(QFocusEvent* Event) {
    QFrame::focusInEvent(Event);
    update();
}

void TVekCustomPanel::focusOutEvent(QFocusEvent* Event) {
    QFrame::focusOutEvent(Event);
    update();
}

// ---------------------------------------------------------------------------------------------
// TVekCustomBtnPanel

TVekCustomBtnPanel::TVekCustomBtnPanel(QWidget* Parent) : TVekCustomPanel(Parent) {}

TVekCustomBtnPanel::~TVekCustomBtnPanel() = default;

void TVekCustomBtnPanel::SetUICtrl(TVekUICtrl* Value) {
    if (FUILink.SetCtrl(Value)) update();
}

void TVekCustomBtnPanel::SetUIUsage(TVekUIUsageTypes Value) {
    if (FUILink.SetUsage(Value)) update();
}

void TVekCustomBtnPanel::UICtrlDestroyed(TVekUICtrl* Controller) {
    FUILink.Forget(Controller);
}

void TVekCustomBtnPanel::ColorSetChange() {
    if (!Loading() && FOnColorSetChange) FOnColorSetChange(this);
}

void TVekCustomBtnPanel::NullChanged() {
    if (!Loading() && FOnNullChange) FOnNullChange(this);
}

namespace {

// The text a key would type, for a key a handler put in place of the pressed one.
QString TextOfKey(int Key, Qt::KeyboardModifiers Modifiers) {
    switch (Key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    case Qt::Key_Backspace:
        return QStringLiteral("\b");
    case Qt::Key_Escape:
        return QString(QChar(0x1B));
    default:
        break;
    }
    if (Key < 0x20 || Key > 0x7E || (Modifiers & (Qt::ControlModifier | Qt::AltModifier)))
        return QString();
    const QChar C(Key);
    return QString((Modifiers & Qt::ShiftModifier) ? C : C.toLower());
}

} // namespace

bool TVekCustomBtnPanel::DispatchCNKeyDown(QWidget* Target, QKeyEvent* Event) {
    if (FInCNKeyDown || !FOnCNKeyDown) return false;
    const QPointer<TVekCustomBtnPanel> Self(this);
    const QPointer<QWidget> TargetGuard(Target);
    const int Original = Event->key();
    int Key = Original;
    FOnCNKeyDown(this, Key, Event->modifiers());
    if (Key == Original) return false;
    Event->accept();
    if (Key == 0 || !Self || !TargetGuard) return true;
    QKeyEvent Replacement(QEvent::KeyPress, Key, Event->modifiers(),
                          TextOfKey(Key, Event->modifiers()), Event->isAutoRepeat(),
                          static_cast<quint16>(Event->count()));
    FInCNKeyDown = true;
    QCoreApplication::sendEvent(Target, &Replacement);
    if (Self) FInCNKeyDown = false;
    return true;
}

bool TVekCustomBtnPanel::event(QEvent* Event) {
    if (Event->type() == QEvent::KeyPress &&
        DispatchCNKeyDown(this, static_cast<QKeyEvent*>(Event)))
        return true;
    return TVekCustomPanel::event(Event);
}

} // namespace lumo

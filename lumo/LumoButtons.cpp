#include "LumoButtons.h"

#include "LumoCheckPaint.h"
#include "LumoContrast.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <chrono>

namespace lumo {

namespace {

// The repeat check wakes at least this often, so a test clock that jumps ahead is noticed
// promptly; a real clock is checked again exactly when the interval runs out.
constexpr std::uint32_t MaxTickWaitMs = 25;

std::uint32_t SteadyTick() {
    using namespace std::chrono;
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

TVekSpeedBtn::TTickSource& TickSource() {
    static TVekSpeedBtn::TTickSource Source = &SteadyTick;
    return Source;
}

} // namespace

TVekSpeedBtn::TVekSpeedBtn(QWidget* Parent) : QToolButton(Parent) {
    // A speed button never takes the focus from the editor or form it serves.
    setFocusPolicy(Qt::NoFocus);
    FRepeatTimer.setSingleShot(true);
    FRepeatTimer.setTimerType(Qt::PreciseTimer);
    connect(&FRepeatTimer, &QTimer::timeout, this, &TVekSpeedBtn::RepeatTick);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (FOnClick) FOnClick();
    });
}

TVekSpeedBtn::~TVekSpeedBtn() {
    FRepeatTimer.stop();
}

void TVekSpeedBtn::SetGlyph(const QPixmap& Value) {
    FGlyph = Value;
    if (Value.isNull()) {
        setIcon(QIcon());
        return;
    }
    setIcon(QIcon(Value));
    setIconSize(Value.deviceIndependentSize().toSize());
}

void TVekSpeedBtn::Click() {
    emit clicked(isChecked());
}

void TVekSpeedBtn::SetTickSourceForTesting(TTickSource Source) {
    TickSource() = Source ? Source : &SteadyTick;
}

std::uint32_t TVekSpeedBtn::CurrentTick() {
    return TickSource()();
}

void TVekSpeedBtn::mousePressEvent(QMouseEvent* Event) {
    const QPointer<TVekSpeedBtn> Self(this);
    QToolButton::mousePressEvent(Event); // pressed() handlers may delete the button
    if (!Self) return;
    if (FRepeatable && Event->button() == Qt::LeftButton && isDown()) StartRepeat();
}

void TVekSpeedBtn::mouseReleaseEvent(QMouseEvent* Event) {
    const QPointer<TVekSpeedBtn> Self(this);
    QToolButton::mouseReleaseEvent(Event); // the release click, whose handler may delete us
    if (Self && Event->button() == Qt::LeftButton) StopRepeat();
}

void TVekSpeedBtn::hideEvent(QHideEvent* Event) {
    StopRepeat();
    QToolButton::hideEvent(Event);
}

void TVekSpeedBtn::changeEvent(QEvent* Event) {
    // A disabled button receives no release, so its repeat would never end.
    if (Event->type() == QEvent::EnabledChange && !isEnabled()) StopRepeat();
    QToolButton::changeEvent(Event);
}

void TVekSpeedBtn::StartRepeat() {
    FRepeating = true;
    FStart = CurrentTick();
    ScheduleTick();
}

void TVekSpeedBtn::StopRepeat() {
    FRepeating = false;
    FRepeatTimer.stop();
}

bool TVekSpeedBtn::LostMouse() const {
    // A modal window or popup opened meanwhile (by a click handler, say) takes the mouse: the
    // release will go there, so the repeat is over.
    const QWidget* Modal = QApplication::activeModalWidget();
    if (Modal && Modal != window()) return true;
    const QWidget* Popup = QApplication::activePopupWidget();
    return Popup && Popup != window();
}

void TVekSpeedBtn::RepeatTick() {
    if (!FRepeating) return;
    if (LostMouse()) {
        StopRepeat();
        return;
    }
    // Unsigned, so a wrapping tick counter still gives the right difference.
    if (CurrentTick() - FStart > FInterval) {
        // Off the button (not drawn down) the repeats pause, but the interval starts again.
        if (isDown()) {
            const QPointer<TVekSpeedBtn> Self(this);
            Click();
            if (!Self || !FRepeating) return;
        }
        FStart = CurrentTick();
    }
    ScheduleTick();
}

void TVekSpeedBtn::ScheduleTick() {
    const std::uint64_t Elapsed = static_cast<std::uint32_t>(CurrentTick() - FStart);
    const std::uint64_t Due = std::uint64_t{FInterval} + 1;
    const std::uint64_t Wait = Elapsed >= Due ? 0 : Due - Elapsed;
    FRepeatTimer.start(static_cast<int>(std::min<std::uint64_t>(Wait, MaxTickWaitMs)));
}

// ---------------------------------------------------------------------------------------------
// TVekToolbarButton

TVekToolbarButton::TVekToolbarButton(const QString& Caption, QWidget* Parent)
    : QPushButton(Caption, Parent) {
    setFlat(true);
    setAutoDefault(false);
}

void TVekToolbarButton::keyPressEvent(QKeyEvent* Event) {
    const bool Enter = Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
    if (Enter && (Event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        Event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(Event);
}

void TVekToolbarButton::paintEvent(QPaintEvent*) {
    QStylePainter Painter(this);
    QStyleOptionButton Option;
    initStyleOption(&Option);
    // The ring below is the focus mark; the style's own would be a second one.
    Option.state &= ~QStyle::State_HasFocus;
    Painter.drawControl(QStyle::CE_PushButton, Option);
    if (!hasFocus()) return;
    const QColor Ring =
        ReadableShadeOf(PaintedBackground(*this), palette().color(QPalette::Highlight));
    Frame3D(Painter, TVekEdges::Of(rect()), Ring, Ring, 2);
}

} // namespace lumo

/*
 * Implements the check box control: its state, caption, keys, mouse, focus, geometry and painting.
 * Colours come from the UI controller's complete colour set when there is one, otherwise from the
 * box's own item colour set. ResolveColors turns either set into a single TCheckColors for the
 * current read-only, enabled, focused and hot flags. Each paint step resolves these colours
 * afresh. State changes go through SetState, which fires the click, repaint, accessibility notice
 * and state-change handler; while loading, the click and handler stay silent. RestoreState changes
 * the state quietly for Esc, returning to FEnterState, which is recorded when focus enters.
 */
#include "LumoCheckBox.h"

#include "LumoCheckAccessible.h"
#include "LumoCheckPaint.h"
#include "LumoDefaults.h"
#include "LumoKeyChars.h"
#include "LumoQtColors.h"
#include "LumoUICtrl.h"

#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>

#include <algorithm>

namespace lumo {

namespace {

// A focus loss to a popup or to another window's activation is treated as temporary. The box stays
// marked focused and fires no exit.
bool IsTransientFocusReason(Qt::FocusReason R) {
    return R == Qt::PopupFocusReason || R == Qt::ActiveWindowFocusReason;
}

struct TCheckFlags {
    bool ReadOnly;
    bool Enabled;
    bool Focused;
    bool Hot;
};

// Everything the painting needs of a colour set, resolved for one state. The own item set and
// the controller's complete set share the rules but not a base class, hence the template.
struct TCheckColors {
    bool Flat;
    bool HotTracking;
    int BoxFrameSize;
    TVekLabelStyle ItemStyle;
    TColor Background;
    TColor Mark;
    TColor BoxFrame;
    TColor Border;
    TColor FocusBorder;
    TColor Item;
    TFontStyles ItemFontStyle;
};

template <class TSet>
TCheckColors ResolveColors(const TSet& Set, const TCheckFlags& F, bool Special, TColor Color,
                           TColor FontColor, TFontStyles FontStyle) {
    // Value-initialised, so any field a set does not write is zero rather than indeterminate.
    TCheckColors C{};
    C.Flat = Set.Flat();
    C.HotTracking = Set.HotTracking();
    C.BoxFrameSize = Set.BoxFrameSize();
    C.ItemStyle = Set.ItemStyle();
    C.Background = Color;
    // Color is the starting value and the set may replace it. The mark and item colours work the
    // same way, so the box's own colour, font colour and font style are the fallback when the set
    // has nothing for the state.
    Set.GetBackgroundColor(F.ReadOnly, F.Enabled, F.Focused, F.Hot, Special, C.Background);
    C.Mark = FontColor;
    Set.GetMarkColor(F.ReadOnly, F.Enabled, F.Focused, F.Hot, C.Mark);
    C.BoxFrame = Set.GetBoxFrameColor(F.ReadOnly, F.Enabled, F.Focused, F.Hot);
    C.Border = Set.GetBorderColor(F.ReadOnly, F.Enabled, F.Focused, F.Hot);
    C.FocusBorder = Set.GetFocusBorderColor();
    C.Item = FontColor;
    C.ItemFontStyle = FontStyle;
    Set.GetItemColors(F.ReadOnly, F.Enabled, F.Focused, F.Hot, C.Item, C.ItemFontStyle);
    return C;
}

// The tick, as segments from the box's top-left corner.
constexpr int TickSegments[][4] = {{9, 3, 9, 6}, {2, 6, 6, 10}, {2, 7, 5, 10}, {2, 8, 5, 11},
                                   {8, 4, 4, 8}, {8, 5, 4, 9},  {8, 6, 5, 9}};

} // namespace

// ---------------------------------------------------------------------------------------------
// TVekCustomCheckBox

TVekCustomCheckBox::TVekCustomCheckBox(QWidget* Parent)
    : QWidget(Parent), FColorSet(std::make_unique<TVekItemColorSet>()) {
    // Every box calls this; only the first call in the program installs the factory.
    InstallCheckAccessibility();
    // These callbacks let changes in the own colour set reach the box; the destructor unhooks them
    // again.
    FColorSet->SetOnChange([this] { ColorSetChanged(); });
    FColorSet->SetOnFlatChange([this] { ColorSetFlatChanged(); });
    FColorSet->SetOnParentColor([this] { ParentColorNeeded(); });
    FColorSet->SetOnParentFont([this] { ParentFontNeeded(); });
    setFocusPolicy(Qt::StrongFocus);
    resize(100, 17);
}

TVekCustomCheckBox::~TVekCustomCheckBox() {
    // The set's handlers call back into this object; nothing may reach them any more.
    FColorSet->SetOnChange(nullptr);
    FColorSet->SetOnFlatChange(nullptr);
    FColorSet->SetOnParentColor(nullptr);
    FColorSet->SetOnParentFont(nullptr);
}

void TVekCustomCheckBox::SetCaption(const QString& Value) {
    if (Value == FCaption) return;
    FCaption = Value;
    UpdateShortcut();
    updateGeometry();
    update();
    NotifyCheckNameChanged(this);
}

void TVekCustomCheckBox::SetUICtrl(TVekUICtrl* Value) {
    // The shortcut, geometry and paint are refreshed only when the link reports a change. The same
    // holds for the usage and for a controller being destroyed.
    if (FUILink.SetCtrl(Value)) RecreateWindow();
}

void TVekCustomCheckBox::SetUIUsage(TVekUIUsageTypes Value) {
    if (FUILink.SetUsage(Value)) RecreateWindow();
}

void TVekCustomCheckBox::UICtrlDestroyed(TVekUICtrl* Controller) {
    if (FUILink.Forget(Controller)) RecreateWindow();
}

bool TVekCustomCheckBox::AllowKbdNull() const {
    // A controller for the blank/null usage decides whether Ctrl+N may gray the box. Without one,
    // the box's own flag does.
    const TVekUICtrl* C = FUILink.SettingsCtrl(TVekUIUsageType::eutBlank_Null);
    return C ? C->AllowKbdNull() : FAllowKbdNull;
}

bool TVekCustomCheckBox::EffectiveFlat() const {
    const TVekCompleteColorSet* Ctrl = ControllerSet();
    return Ctrl ? Ctrl->Flat() : FColorSet->Flat();
}

bool TVekCustomCheckBox::EffectiveHotTracking() const {
    const TVekCompleteColorSet* Ctrl = ControllerSet();
    return Ctrl ? Ctrl->HotTracking() : FColorSet->HotTracking();
}

void TVekCustomCheckBox::SetAlignCaption(TVekAlignCaption Value) {
    if (Value == FAlignCaption) return;
    FAlignCaption = Value;
    update();
}

void TVekCustomCheckBox::SetTransparent(bool Value) {
    if (Value == FTransparent) return;
    FTransparent = Value;
    update();
}

void TVekCustomCheckBox::SetCaptionGap(int Value) {
    if (Value == FCaptionGap) return;
    FCaptionGap = Value;
    updateGeometry();
    update();
}

void TVekCustomCheckBox::SetFrameGap(int Value) {
    if (Value == FFrameGap) return;
    FFrameGap = Value;
    update();
}

void TVekCustomCheckBox::SetBoxMargin(int Value) {
    if (Value == FBoxMargin) return;
    FBoxMargin = Value;
    if (FColorSet->Flat()) update();
}

void TVekCustomCheckBox::SetBoxOnFocus(bool Value) {
    if (Value == FBoxOnFocus) return;
    FBoxOnFocus = Value;
    if (FColorSet->Flat()) update();
}

void TVekCustomCheckBox::SetReadOnly(bool Value) {
    if (Value != FReadOnly) {
        FReadOnly = Value;
        update();
        NotifyCheckStateChanged(this);
    }
    // This runs even when the value is unchanged: a read-only box gets its tab stop back unless
    // NoTabStopOnReadOnly says otherwise.
    if (FReadOnly && !NoTabStopOnReadOnly()) SetTabStop(true);
}

void TVekCustomCheckBox::SetWordWrap(bool Value) {
    if (Value == FWordWrap) return;
    FWordWrap = Value;
    update();
}

void TVekCustomCheckBox::SetFrameStyle(TVekFrameStyle Value) {
    if (Value == FFrameStyle) return;
    FFrameStyle = Value;
    update();
}

void TVekCustomCheckBox::SetCheckStyle(TVekCheckStyle Value) {
    if (Value == FCheckStyle) return;
    FCheckStyle = Value;
    update();
}

void TVekCustomCheckBox::SetFocusPenStyle(Qt::PenStyle Value) {
    if (Value == FFocusPenStyle) return;
    FFocusPenStyle = Value;
    update();
}

void TVekCustomCheckBox::SetRight(int Value) {
    // Keeps the width and moves the box so its right edge lands on Value. For example, width 100
    // and Value 250 put x at 150.
    if (Value != Right()) move(Value - width(), y());
}

void TVekCustomCheckBox::SetBottom(int Value) {
    if (Value != Bottom()) move(x(), Value - height());
}

TColor TVekCustomCheckBox::Color() const {
    // With the parent colour on, the colour is read from the parent at each call, so it follows
    // later changes there.
    return FParentColor ? ParentBackground(*this) : FColor;
}

void TVekCustomCheckBox::SetColor(TColor Value) {
    // Setting any colour turns the parent colour off, even when Value equals the current colour.
    FColor = Value;
    FParentColor = false;
    update();
}

void TVekCustomCheckBox::SetParentColor(bool Value) {
    if (Value == FParentColor) return;
    // Turning the parent colour off keeps the parent's present colour in FColor, so the box looks
    // the same until a colour is set.
    if (!Value) FColor = ParentBackground(*this);
    FParentColor = Value;
    update();
}

void TVekCustomCheckBox::SetFontColor(TColor Value) {
    if (Value == FFontColor) return;
    FFontColor = Value;
    update();
}

void TVekCustomCheckBox::SetPopupMenu(QMenu* Menu, bool AutoPopup) {
    FPopupMenu = Menu;
    FPopupAutoPopup = AutoPopup;
    update();
}

bool TVekCustomCheckBox::SpecialColorActive() const {
    QObject* Sender = const_cast<TVekCustomCheckBox*>(this);
    // A context menu counts as present when a menu is set or the widget asks for custom context
    // menus. Auto-popup counts only with a set menu.
    const bool HasPopup = !FPopupMenu.isNull() || contextMenuPolicy() == Qt::CustomContextMenu;
    return ResolveSpecialColor(FUILink.Ctrl(), FUILink.Usage(), *FColorSet, FOnSpecialColor, Sender,
                               HasPopup, !FPopupMenu.isNull() && FPopupAutoPopup);
}

void TVekCustomCheckBox::SetState(TCheckBoxState Value) {
    if (Value == FState) return;
    FState = Value;
    // Click runs the user's handler, which may delete the box. The QPointer stops the remaining
    // steps from touching a freed object.
    const QPointer<TVekCustomCheckBox> Self(this);
    // While loading, the click and state-change handlers stay silent, but the repaint and the
    // accessibility notice still happen.
    if (!FLoading) Click();
    if (!Self) return;
    update();
    NotifyCheckStateChanged(this);
    if (!FLoading && FOnStateChange) FOnStateChange(this);
}

void TVekCustomCheckBox::SetChecked(bool Value) {
    SetState(Value ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked);
}

void TVekCustomCheckBox::SetNull(bool Value) {
    // Clearing null gives unchecked, not whatever state the box had before it was grayed.
    SetState(Value ? TCheckBoxState::cbGrayed : TCheckBoxState::cbUnchecked);
}

void TVekCustomCheckBox::RestoreState(TCheckBoxState Value) {
    // Unlike SetState, no click or state-change handler runs, so an Esc undo puts the value back
    // without reporting a change.
    if (Value == FState) return;
    FState = Value;
    update();
    NotifyCheckStateChanged(this);
}

bool TVekCustomCheckBox::EscUndoes() const {
    // Esc undoes only when the option is on and the state differs from the one recorded when the
    // focus came in. Otherwise Esc goes on to the window.
    return ESCAsUndo() && FState != FEnterState;
}

void TVekCustomCheckBox::Toggle() {
    // Both unchecked and grayed toggle to checked; only checked toggles to unchecked.
    SetState(FState == TCheckBoxState::cbChecked ? TCheckBoxState::cbUnchecked
                                                 : TCheckBoxState::cbChecked);
}

void TVekCustomCheckBox::Click() {
    if (FOnClick) FOnClick(this);
}

void TVekCustomCheckBox::ResumePaint() {
    FPaintSuspended = false;
    update();
}

void TVekCustomCheckBox::ColorSetChanged() {
    // While loading, only the handler is skipped; the repaint still happens.
    if (!FLoading && FOnColorSetChange) FOnColorSetChange(this);
    update();
}

void TVekCustomCheckBox::ParentColorNeeded() {
    // Ignored while loading, so colours set from stored properties are not overridden by the set's
    // request.
    if (FLoading) return;
    FParentColor = true;
    update();
}

void TVekCustomCheckBox::ParentFontNeeded() {
    if (FLoading) return;
    // A font with nothing resolved follows the parent's again.
    setFont(QFont());
}

void TVekCustomCheckBox::RecreateWindow() {
    UpdateShortcut();
    updateGeometry();
    update();
}

void TVekCustomCheckBox::UpdateShortcut() {
    // The previous mnemonic is released first, so a caption change never leaves the box holding
    // two shortcuts. An id of 0 means none is held.
    if (FShortcutId != 0) releaseShortcut(FShortcutId);
    FShortcutId = 0;
    const QKeySequence Mnemonic = QKeySequence::mnemonic(FCaption);
    // A caption such as "&Print" grabs Alt+P. A caption with no '&' grabs nothing, and the box has
    // no accelerator.
    if (!Mnemonic.isEmpty()) FShortcutId = grabShortcut(Mnemonic);
}

// ---- keys

void TVekCustomCheckBox::KeyDown(int&, Qt::KeyboardModifiers) {}

void TVekCustomCheckBox::KeyPress(QChar& Key) {
    // The handler may clear Key to a null character. The box's own handling is then skipped and
    // the event is accepted.
    if (FOnKeyPress) FOnKeyPress(this, Key);
    if (!Key.isNull()) HandleKey(Key);
}

void TVekCustomCheckBox::HandleKey(QChar& Key) {
    switch (Key.unicode()) {
    case ChEnter:
        if (!EnterAsTab()) return;
        // Clearing Key marks it handled, so keyPressEvent accepts the event instead of passing it
        // to the parent.
        Key = QChar();
        focusNextPrevChild(true);
        return;
    case ChEscape:
        if (!EscUndoes()) return;
        Key = QChar();
        RestoreState(FEnterState);
        return;
    case ChSpace:
        Key = QChar();
        // Space is consumed even on a read-only box, which only keeps it from reaching the parent.
        if (!ReadOnly()) Toggle();
        return;
    case ChCtrlN:
        // Ctrl+N grays the box only when it is allowed and the box is writable; otherwise the key
        // passes on untouched.
        if (!AllowKbdNull() || ReadOnly()) return;
        Key = QChar();
        // SetNull runs the click and state-change handlers before OnNull, and does nothing at all
        // when the box is already grayed.
        SetNull(true);
        if (FOnNull) FOnNull(this);
        return;
    default:
        return;
    }
}

bool TVekCustomCheckBox::event(QEvent* Event) {
    switch (Event->type()) {
    case QEvent::ShortcutOverride: {
        // Keys the box handles itself must not be taken by window shortcuts first.
        const QChar Ch = TypedChar(*static_cast<QKeyEvent*>(Event));
        const char16_t C = Ch.unicode();
        // These conditions match HandleKey's, including Space even when read-only. A key the box
        // will handle is claimed here, before window shortcuts see it, and any other key stays
        // free for them.
        if ((C == ChEnter && EnterAsTab()) || (C == ChEscape && EscUndoes()) ||
            (C == ChCtrlN && AllowKbdNull()) || C == ChSpace) {
            Event->accept();
            return true;
        }
        break;
    }
    case QEvent::Shortcut: {
        auto* S = static_cast<QShortcutEvent*>(Event);
        // Shortcut events with another id go on to the default handling.
        if (FShortcutId == 0 || S->shortcutId() != FShortcutId) break;
        // The accelerator focuses the box and toggles it, read-only or not. One that other
        // controls share only moves the focus, a step each press, as Qt's buttons do.
        if (isEnabled() && isVisible() && focusPolicy() != Qt::NoFocus) {
            setFocus(Qt::ShortcutFocusReason);
            // The toggle waits for the focus to arrive. An ambiguous accelerator, shared with
            // other controls, only moves the focus.
            if (hasFocus() && !S->isAmbiguous()) Toggle();
        }
        // Reported as handled even when the box cannot take the focus, so the shortcut event goes
        // no further.
        return true;
    }
    default:
        break;
    }
    return QWidget::event(Event);
}

void TVekCustomCheckBox::keyPressEvent(QKeyEvent* Event) {
    int Key = Event->key();
    const QPointer<TVekCustomCheckBox> Self(this);
    // KeyDown may set Key to 0 to swallow the press. The base version does nothing, so only a
    // subclass can do that.
    KeyDown(Key, Event->modifiers());
    if (!Self) return;
    if (Key == 0) {
        Event->accept();
        return;
    }
    // Keys that type no character skip KeyPress and go straight to the base handler.
    QChar Ch = TypedChar(*Event);
    if (!Ch.isNull()) {
        KeyPress(Ch);
        if (!Self) return;
        if (Ch.isNull()) {
            Event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(Event);
}

// ---- mouse and focus

// The box takes its mouse events itself: passed on, a click would also reach the parent (a
// check group would report it twice).
void TVekCustomCheckBox::mousePressEvent(QMouseEvent* Event) {
    Event->accept();
    // The press only takes the focus. The state changes on release, so a press dragged off the box
    // changes nothing.
    if (Event->button() == Qt::LeftButton && isEnabled()) setFocus(Qt::MouseFocusReason);
}

void TVekCustomCheckBox::mouseReleaseEvent(QMouseEvent* Event) {
    Event->accept();
    // Released off the box, the press is withdrawn. A grayed box becomes checked: it is not
    // checked, so the opposite is.
    if (Event->button() == Qt::LeftButton && isEnabled() && !ReadOnly() &&
        rect().contains(Event->position().toPoint()))
        SetChecked(!Checked());
}

void TVekCustomCheckBox::DoEnter() {
    FFocused = true;
    // The state at focus entry is what Esc restores later.
    FEnterState = FState;
    update();
    if (FOnEnter) FOnEnter(this);
}

void TVekCustomCheckBox::DoExit() {
    FFocused = false;
    update();
    if (FOnExit) FOnExit(this);
}

void TVekCustomCheckBox::focusInEvent(QFocusEvent* Event) {
    QWidget::focusInEvent(Event);
    // After a transient focus loss the box is still marked focused. Regaining focus then fires no
    // second OnEnter and keeps the Esc undo point.
    if (!FFocused) DoEnter();
}

void TVekCustomCheckBox::focusOutEvent(QFocusEvent* Event) {
    QWidget::focusOutEvent(Event);
    // A popup or another window taking over leaves the box focused.
    if (FFocused && !IsTransientFocusReason(Event->reason())) DoExit();
}

void TVekCustomCheckBox::enterEvent(QEnterEvent* Event) {
    QWidget::enterEvent(Event);
    FHot = true;
    // FHot is kept current whatever the setting, but a repaint is needed only when hot tracking
    // changes the look.
    if (EffectiveHotTracking()) update();
    if (FOnMouseEnter) FOnMouseEnter(this);
}

void TVekCustomCheckBox::leaveEvent(QEvent* Event) {
    QWidget::leaveEvent(Event);
    FHot = false;
    if (EffectiveHotTracking()) update();
    if (FOnMouseExit) FOnMouseExit(this);
}

void TVekCustomCheckBox::changeEvent(QEvent* Event) {
    QWidget::changeEvent(Event);
    switch (Event->type()) {
    case QEvent::EnabledChange:
        // Enabled is one of the flags the state notice covers, so screen readers hear of it.
        NotifyCheckStateChanged(this);
        update();
        break;
    case QEvent::FontChange:
        // The font changes the size hint, so layouts must ask for it again.
        updateGeometry();
        update();
        break;
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
    case QEvent::LayoutDirectionChange:
        update();
        break;
    default:
        break;
    }
}

void TVekCustomCheckBox::contextMenuEvent(QContextMenuEvent* Event) {
    // Without a menu the event is ignored, so it travels on to the parent.
    if (!FPopupMenu) {
        Event->ignore();
        return;
    }
    Event->accept();
    // Without auto-popup the event is still accepted, so the parent shows no menu of its own
    // either.
    if (FPopupAutoPopup) FPopupMenu->exec(Event->globalPos());
}

// ---- geometry

int TVekCustomCheckBox::FrameInset() const {
    // For example, frame gap 1 and border size 2 give an inset of 3. With no frame the inset is 0,
    // and the gap and border size are not used.
    return FFrameStyle == TVekFrameStyle::efsNone ? 0 : FFrameGap + FColorSet->BorderSize();
}

bool TVekCustomCheckBox::CaptionOnLeft() const {
    // A right-to-left layout puts the caption on the left even with the default alignment.
    return FAlignCaption == TVekAlignCaption::eacCaptionLeft ||
           layoutDirection() == Qt::RightToLeft;
}

QRect TVekCustomCheckBox::BoxRect() const {
    const TVekEdges CR = TVekEdges::Of(rect());
    const int G = FrameInset();
    // Toward zero, as the division the layout is defined by.
    const int T = (height() - (CheckBoxSize + 2)) / 2 + 1;
    TVekEdges Box;
    if (CaptionOnLeft()) {
        // The box sits one pixel inside the frame inset and the margin, on the side opposite the
        // caption.
        Box.Right = CR.Right - G - FBoxMargin - 1;
        Box.Left = Box.Right - CheckBoxSize;
    } else {
        Box.Left = CR.Left + G + FBoxMargin + 1;
        Box.Right = Box.Left + CheckBoxSize;
    }
    Box.Top = CR.Top + T;
    Box.Bottom = Box.Top + CheckBoxSize + 1;
    return Box.ToRect();
}

QRect TVekCustomCheckBox::CaptionRect() const {
    const TVekEdges CR = TVekEdges::Of(rect());
    const int H = FrameInset();
    // With word wrap the frame inset also applies at the top and bottom. Single-line text uses the
    // full height and is centred in it.
    const int V = FWordWrap ? H : 0;
    // Lead is the room taken on the box's side: the box, the caption gap, the frame inset and the
    // margin.
    const int Lead = CheckBoxSize + FCaptionGap + H + FBoxMargin;
    if (CaptionOnLeft())
        return TVekEdges{CR.Left + H, CR.Top + V, CR.Right - Lead, CR.Bottom - V}.ToRect();
    return TVekEdges{CR.Left + Lead, CR.Top + V, CR.Right - H, CR.Bottom - V}.ToRect();
}

QRect TVekCustomCheckBox::FocusRect() const {
    const TVekEdges CR = TVekEdges::Of(rect());
    const int H = FrameInset();
    const int V = FWordWrap ? H : 0;
    const QFontMetrics Metrics(CaptionFont());
    // The focus rect is the caption's width plus 4, and begins 2 pixels before the caption rect on
    // the box's side.
    const int W = Metrics.horizontalAdvance(StripAccelerator(FCaption)) + 4;
    const int E = Metrics.height() + 2;
    const int S = CheckBoxSize + FCaptionGap + H + FBoxMargin;
    TVekEdges R;
    if (CaptionOnLeft()) {
        R.Right = CR.Right - S + 2;
        // Clamped so that a long caption's focus rect stops at the frame inset rather than
        // crossing the frame.
        R.Left = std::max(CR.Left + H, R.Right - W);
    } else {
        R.Left = CR.Left + S - 2;
        R.Right = std::min(CR.Right - H, R.Left + W);
    }
    if (FWordWrap) {
        R.Top = CR.Top + V + 1;
        R.Bottom = CR.Bottom - V - 1;
    } else {
        // A single line gets a rect one text height plus 2 tall, centred and clamped inside the
        // frame.
        R.Top = std::max(CR.Top + V + 1, (CR.Top + CR.Bottom - E) / 2);
        R.Bottom = std::min(CR.Bottom - V - 1, R.Top + E);
    }
    return R.ToRect();
}

QSize TVekCustomCheckBox::sizeHint() const {
    QFont Bold = font();
    Bold.setBold(true); // room for captions a colour set shows in bold
    const QFontMetrics Metrics(Bold);
    const int G = FrameInset();
    const int Width = G + FBoxMargin + CheckBoxSize + FCaptionGap +
                      Metrics.horizontalAdvance(StripAccelerator(FCaption)) + 4 + G;
    // Never shorter than 17, the constructor's default height. The frame inset counts on both
    // sides.
    return QSize(Width, std::max(17, Metrics.height() + 4 + 2 * G));
}

// ---- painting

void TVekCustomCheckBox::paintEvent(QPaintEvent*) {
    QPainter P(this);
    // With the parent's colour the parent has painted it already, however it paints (a tab
    // page, say, draws more than its palette's window colour).
    if (!FTransparent && !FParentColor) P.fillRect(rect(), ColorToQColor(FColor, palette()));
    // The order matters: frame first, then the box, then the caption on top.
    PaintFrame(P);
    PaintBox(P);
    PaintCaption(P);
}

namespace {

TCheckColors ColorsOf(const TVekCompleteColorSet* Ctrl, const TVekItemColorSet& Own,
                      const TCheckFlags& F, bool Special, TColor Color, TColor FontColor,
                      TFontStyles FontStyle) {
    // When the controller's set is present, it replaces the own set for every colour; the own set
    // is not consulted.
    if (Ctrl) return ResolveColors(*Ctrl, F, Special, Color, FontColor, FontStyle);
    return ResolveColors(Own, F, Special, Color, FontColor, FontStyle);
}

} // namespace

QFont TVekCustomCheckBox::CaptionFont() const {
    const TCheckFlags F{ReadOnly(), isEnabled(), FFocused, FHot};
    // The special colour is left out here. FocusRect measures with this same font, so the focus
    // ring fits the caption as painted, bold or not.
    const TCheckColors C =
        ColorsOf(ControllerSet(), *FColorSet, F, false, Color(), FFontColor, FontStylesOf(font()));
    return ApplyFontStyles(font(), C.ItemFontStyle);
}

void TVekCustomCheckBox::PaintBox(QPainter& P) {
    if (FPaintSuspended) return;
    const QPalette& Pal = palette();
    const TCheckFlags F{ReadOnly(), isEnabled(), FFocused, FHot};
    const TCheckColors C = ColorsOf(ControllerSet(), *FColorSet, F, SpecialColorActive(), Color(),
                                    FFontColor, FontStylesOf(font()));
    const QColor Back = ColorToQColor(Color(), Pal);
    const QColor BoxFill = ColorToQColor(C.Background, Pal);
    TVekEdges Box = TVekEdges::Of(BoxRect());
    P.fillRect(Box.ToRect(), BoxFill);
    // A fully transparent box fill lets the control's colour show through, so the mark's contrast
    // is judged against that colour instead.
    const QColor Mark = InkOn(C.Mark, BoxFill.alpha() == 0 ? Back : BoxFill, isEnabled(), Pal);

    if (FState == TCheckBoxState::cbGrayed) {
        // A filled square: no value reads apart from both an unchecked and a checked box.
        TVekEdges Square = Box;
        // The square is shrunk by 3 pixels on each side of the box.
        Square.Inflate(-3);
        P.fillRect(Square.ToRect(), Mark);
    } else if (FState == TCheckBoxState::cbChecked) {
        const int X = Box.Left;
        const int Y = Box.Top;
        if (FCheckStyle == TVekCheckStyle::ecsTick) {
            // Each segment gives start and end offsets from the box's top-left corner.
            for (const auto& S : TickSegments)
                LineWithoutEnd(P, X + S[0], Y + S[1], X + S[2], Y + S[3], Mark);
        } else {
            // A cross: each diagonal is drawn three times, one pixel apart, for a thicker stroke.
            const int L = Box.Left, T = Box.Top, R = Box.Right, B = Box.Bottom;
            LineWithoutEnd(P, L + 1, T + 1, R - 1, B - 1, Mark);
            LineWithoutEnd(P, L + 1, T + 2, R - 1, B - 2, Mark);
            LineWithoutEnd(P, L + 2, T + 1, R - 2, B - 1, Mark);
            LineWithoutEnd(P, R - 1, T + 1, L + 1, B - 1, Mark);
            LineWithoutEnd(P, R - 1, T + 2, L + 1, B - 2, Mark);
            LineWithoutEnd(P, R - 2, T + 1, L + 2, B - 1, Mark);
        }
    }

    if (C.Flat) {
        // In flat mode with BoxOnFocus, the frame shows only while focused or hot-tracked. Without
        // BoxOnFocus it always shows.
        const bool Shown = !FBoxOnFocus || FFocused || (FHot && C.HotTracking);
        if (!Shown) return;
        const QColor Frame = ReadableOn(ColorToQColor(C.BoxFrame, Pal), Back, Pal);
        FrameRing(P, Box, Frame);
        // A frame size of 2 adds a second ring one pixel outside the first.
        if (C.BoxFrameSize == 2) {
            Box.Inflate(1);
            FrameRing(P, Box, Frame);
        }
        return;
    }
    const QColor Shadow = ColorToQColor(clBtnShadow, Pal);
    if (!isEnabled()) {
        // A disabled box gets a plain shadow ring instead of the 3-D edge.
        FrameRing(P, Box, Shadow);
        return;
    }
    // A sunken 3-D edge: two dark lines top and left, two light ones bottom and right.
    const int L = Box.Left, T = Box.Top, R = Box.Right, B = Box.Bottom;
    const QColor DkShadow = ColorToQColor(cl3DDkShadow, Pal);
    const QColor Light = ColorToQColor(clBtnHighlight, Pal);
    const QColor Light3D = ColorToQColor(cl3DLight, Pal);
    LineWithoutEnd(P, L, T, R, T, Shadow);
    LineWithoutEnd(P, L, T, L, B, Shadow);
    LineWithoutEnd(P, L + 1, T + 1, R - 1, T + 1, DkShadow);
    LineWithoutEnd(P, L + 1, T + 1, L + 1, B - 1, DkShadow);
    // The light lines run from the bottom-right corner to T - 1 and L - 1, one past the top and
    // left edges.
    LineWithoutEnd(P, R, B, R, T - 1, Light);
    LineWithoutEnd(P, R, B, L - 1, B, Light);
    LineWithoutEnd(P, R - 1, B - 1, R - 1, T, Light3D);
    LineWithoutEnd(P, R - 1, B - 1, L, B - 1, Light3D);
}

void TVekCustomCheckBox::PaintFrame(QPainter& P) {
    // A group item paints no frame of its own, whatever its frame style.
    if (FPaintSuspended || FGroupItem || FFrameStyle == TVekFrameStyle::efsNone) return;
    const QPalette& Pal = palette();
    const TCheckFlags F{ReadOnly(), isEnabled(), FFocused, FHot};
    const TCheckColors C =
        ColorsOf(ControllerSet(), *FColorSet, F, false, Color(), FFontColor, FontStylesOf(font()));
    const QColor Back = ColorToQColor(Color(), Pal);
    const QColor Border = ReadableOn(ColorToQColor(C.Border, Pal), Back, Pal);
    const QColor Light = ColorToQColor(clBtnHighlight, Pal);
    const QColor Shadow = ColorToQColor(clBtnShadow, Pal);
    // The border width always comes from the own set.
    const int Width = FColorSet->BorderSize();
    const TVekEdges CR = TVekEdges::Of(rect());
    switch (FFrameStyle) {
    case TVekFrameStyle::efsSimple:
        Frame3D(P, CR, Border, Border, Width);
        break;
    case TVekFrameStyle::efsRaised:
        Frame3D(P, CR, Light, Shadow, Width);
        break;
    case TVekFrameStyle::efsSunken:
        Frame3D(P, CR, Shadow, Light, Width);
        break;
    case TVekFrameStyle::efsRound:
        // Filled with the box's own colour; the parent's is there already.
        RoundFrame(P, CR, Border, Width, FParentColor || FTransparent ? QColor() : Back);
        break;
    case TVekFrameStyle::efsNone:
        break;
    }
}

void TVekCustomCheckBox::PaintCaption(QPainter& P) {
    if (FPaintSuspended || FCaption.isEmpty()) return;
    const QPalette& Pal = palette();
    const TCheckFlags F{ReadOnly(), isEnabled(), FFocused, FHot};
    const TCheckColors C =
        ColorsOf(ControllerSet(), *FColorSet, F, false, Color(), FFontColor, FontStylesOf(font()));
    const QColor Back = ColorToQColor(Color(), Pal);
    const QColor Text = InkOn(C.Item, Back, isEnabled(), Pal);
    P.save();
    P.setFont(CaptionFont());
    // TextShowMnemonic hides the '&' and underlines the accelerator letter. A right-hand caption
    // aligns toward the box.
    int Flags = Qt::TextShowMnemonic | (CaptionOnLeft() ? Qt::AlignRight : Qt::AlignLeft);
    Flags |=
        FWordWrap ? (Qt::TextWordWrap | Qt::AlignTop) : (Qt::TextSingleLine | Qt::AlignVCenter);
    DrawStyledText(P, CaptionRect(), Flags, FCaption, Text, C.ItemStyle, Pal);
    P.restore();

    // The focus outline is drawn only while focused, and only with a visible pen.
    if (!FFocused || FFocusPenStyle == Qt::NoPen) return;
    // The outline's ink is chosen as if the box were enabled.
    OutlineRect(P, TVekEdges::Of(FocusRect()), InkOn(C.FocusBorder, Back, true, Pal),
                FFocusPenStyle);
}

// ---------------------------------------------------------------------------------------------
// TVekCheckBox

TVekCheckBox::TVekCheckBox(QWidget* Parent) : TVekCustomCheckBox(Parent) {}

TVekCheckBox::~TVekCheckBox() = default;

} // namespace lumo

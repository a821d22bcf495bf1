/*
 * Implements the group box and the check group built on top of it. TVekGroupBox paints a frame, a
 * heading and a focus outline. It tracks whether the focus is anywhere inside it through the
 * application's focusChanged signal, and its caption's mnemonic moves the focus to its first
 * focusable child. TVekCustomCheckGroup creates one TVekGroupCheck per entry of Items, lays them
 * out in columns and keeps their checked states in step with the value FBitList: BitsToItems
 * pushes the value to the items, and an item click reads it back through BitsFromItems. The items
 * pass arrow keys, typed characters and focus loss to their group, which moves among them, handles
 * Enter, Escape and Ctrl+N, and saves the value on entry for Escape to restore.
 */
#include "LumoGroupCtrls.h"

#include "LumoCheckAccessible.h"
#include "LumoCheckPaint.h"
#include "LumoDefaults.h"
#include "LumoKeyChars.h"
#include "LumoQtColors.h"
#include "LumoUICtrl.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QShortcutEvent>

#include <algorithm>

namespace lumo {

namespace {

// The heading colours and look of one state, from the own group set or the controller's
// complete set alike.
struct THeadingColors {
    TColor Text = clBtnText;
    TColor Back = clBtnFace;
    TFontStyles FontStyle = 0;
    TVekLabelStyle Style = TVekLabelStyle::elsNormal;
    TVekGroupFrameStyle FrameStyle = TVekGroupFrameStyle::egfsNormal;
    int FrameWidth = 1;
    TColor Border = clWindowFrame;
    TColor FocusBorder = clWindowFrame;
};

// Takes any set type that has these getters. FontStyle starts as the caption font's styles and
// goes to GetHeadingColors together with Text and Back.
template <class TSet>
THeadingColors ResolveHeading(const TSet& Set, bool ReadOnly, bool Enabled, bool Focused, bool Hot,
                              TFontStyles FontStyle) {
    THeadingColors C;
    C.FontStyle = FontStyle;
    Set.GetHeadingColors(Enabled, Focused, Hot, C.Text, C.Back, C.FontStyle);
    C.Style = Set.HeadingStyle();
    C.FrameStyle = Set.GroupFrameStyle();
    C.FrameWidth = Set.GroupFrameWidth();
    C.Border = Set.GetBorderColor(ReadOnly, Enabled, Focused, Hot);
    C.FocusBorder = Set.GetFocusBorderColor();
    return C;
}

// A widget is a focus target only when it is enabled, visible and accepts focus.
bool CanTakeFocus(const QWidget& W) {
    return W.isEnabled() && W.isVisible() && W.focusPolicy() != Qt::NoFocus;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TVekGroupBox

TVekGroupBox::TVekGroupBox(QWidget* Parent)
    : QWidget(Parent), FColorSet(std::make_unique<TVekGroupColorSet>()), FCaptionFont(font()) {
    InstallCheckAccessibility();
    // Both callbacks capture this; the destructor clears them before the set is freed.
    FColorSet->SetOnChange([this] { ColorSetChanged(); });
    FColorSet->SetOnFlatChange([this] { ColorSetFlatChanged(); });
    // The group can take the focus itself, for its focus outline and its own key handling.
    setFocusPolicy(Qt::StrongFocus);
    resize(200, 100);
    UpdateClientArea();
    // Focus entering or leaving any child counts as entering or leaving the group.
    if (auto* App = qobject_cast<QApplication*>(QCoreApplication::instance()))
        connect(App, &QApplication::focusChanged, this, [this] { FocusChanged(); });
}

TVekGroupBox::~TVekGroupBox() {
    FColorSet->SetOnChange(nullptr);
    FColorSet->SetOnFlatChange(nullptr);
}

void TVekGroupBox::SetCaption(const QString& Value) {
    if (Value == FCaption) return;
    FCaption = Value;
    // The caption's '&' mnemonic is grabbed again for the new text; an unchanged caption returns
    // early and grabs nothing.
    UpdateShortcut();
    CaptionChanged();
    NotifyCheckNameChanged(this);
}

void TVekGroupBox::CaptionChanged() {
    update();
}

void TVekGroupBox::SetUICtrl(TVekUICtrl* Value) {
    // The group repaints only when SetCtrl reports that the controller changed.
    if (FUILink.SetCtrl(Value)) UICtrlChanged();
}

void TVekGroupBox::SetUIUsage(TVekUIUsageTypes Value) {
    if (FUILink.SetUsage(Value)) FlatRefresh();
}

void TVekGroupBox::UICtrlDestroyed(TVekUICtrl* Controller) {
    if (FUILink.Forget(Controller)) UICtrlChanged();
}

void TVekGroupBox::UICtrlChanged() {
    update();
}

void TVekGroupBox::FlatRefresh() {
    UpdateShortcut();
    update();
}

void TVekGroupBox::ColorSetChanged() {
    // While loading, the user's handler is skipped but the colours are still applied.
    if (!FLoading && FOnColorSetChange) FOnColorSetChange(this);
    ColorsChanged();
}

void TVekGroupBox::ColorsChanged() {
    update();
}

void TVekGroupBox::SetTransparent(bool Value) {
    if (Value == FTransparent) return;
    FTransparent = Value;
    update();
}

void TVekGroupBox::SetAlignCaption(TVekAlignCaption Value) {
    if (Value == FAlignCaption) return;
    FAlignCaption = Value;
    update();
}

void TVekGroupBox::SetCaptionFont(const QFont& Value) {
    FCaptionFont = Value;
    // FCaptionFontSet records that the heading font was given in code.
    FCaptionFontSet = true;
    // Pin the group's own font so a parent's font no longer replaces the heading font.
    FInFontChange = true;
    // Marking every property resolved makes Qt treat the whole font as the group's own. Parent
    // font changes then stop reaching it. FInFontChange keeps the FontChange event sent here from
    // overwriting FCaptionFont.
    QFont Pinned = font();
    Pinned.setResolveMask(QFont::AllPropertiesResolved);
    setFont(Pinned);
    FInFontChange = false;
    CaptionFontChanged();
}

void TVekGroupBox::CaptionFontChanged() {
    update();
}

void TVekGroupBox::SetCaptionMargin(int Value) {
    if (Value == FCaptionMargin) return;
    FCaptionMargin = Value;
    update();
}

void TVekGroupBox::SetReadOnly(bool Value) {
    if (Value == FReadOnly) return;
    FReadOnly = Value;
    update();
    // With NoTabStopOnReadOnly a read-only group drops its tab stop and gets it back when it
    // becomes writable again.
    if (NoTabStopOnReadOnly()) SetTabStop(!Value);
    NotifyCheckStateChanged(this);
}

void TVekGroupBox::SetRight(int Value) {
    // SetRight and SetBottom move the group and keep its size: width 200 with Right 300 puts the
    // left edge at 100.
    if (Value != Right()) move(Value - width(), y());
}

void TVekGroupBox::SetBottom(int Value) {
    if (Value != Bottom()) move(x(), Value - height());
}

TColor TVekGroupBox::Color() const {
    // With the parent's colour, FColor is ignored and the parent's background is returned.
    return FParentColor ? ParentBackground(*this) : FColor;
}

void TVekGroupBox::SetColor(TColor Value) {
    FColor = Value;
    // Giving the group a colour of its own turns off the parent colour.
    FParentColor = false;
    update();
}

bool TVekGroupBox::SpecialColorActive() const {
    // The const_cast only serves to pass the group as the sender of the colour callback.
    QObject* Sender = const_cast<TVekGroupBox*>(this);
    return ResolveSpecialColor(FUILink.Ctrl(), FUILink.Usage(), *FColorSet, FOnSpecialColor, Sender,
                               contextMenuPolicy() == Qt::CustomContextMenu, false);
}

void TVekGroupBox::Loaded() {
    FLoading = false;
}

bool TVekGroupBox::EffectiveHotTracking() const {
    const TVekCompleteColorSet* Ctrl = ControllerSet();
    // A controller's complete set decides hot tracking ahead of the own set.
    return Ctrl ? Ctrl->HotTracking() : FColorSet->HotTracking();
}

void TVekGroupBox::UpdateShortcut() {
    // The old grab is released first, so at most one mnemonic shortcut is active; an id of 0 means
    // none is grabbed.
    if (FShortcutId != 0) releaseShortcut(FShortcutId);
    FShortcutId = 0;
    const QKeySequence Mnemonic = QKeySequence::mnemonic(FCaption);
    // A caption without '&' gives an empty sequence, and nothing is grabbed.
    if (!Mnemonic.isEmpty()) FShortcutId = grabShortcut(Mnemonic);
}

void TVekGroupBox::UpdateClientArea() {
    // The client area: below a line of the group's font, then 2 pixels on every side.
    const int Top = QFontMetrics(font()).height();
    // A font 16 pixels high gives a top margin of 18 and 2 pixels on the other sides.
    setContentsMargins(2, Top + 2, 2, 2);
}

void TVekGroupBox::FocusFirstChild() {
    // Walks the focus chain after the group and skips widgets outside it. The walk stops when the
    // chain wraps back to the group; if no child can take the focus, the focus stays where it was.
    for (QWidget* W = nextInFocusChain(); W && W != this; W = W->nextInFocusChain()) {
        if (!isAncestorOf(W) || !CanTakeFocus(*W)) continue;
        W->setFocus(Qt::ShortcutFocusReason);
        return;
    }
}

// ---- focus and mouse

void TVekGroupBox::GroupEnter() {
    FFocused = true;
    update();
    if (FOnEnter) FOnEnter(this);
}

void TVekGroupBox::GroupExit() {
    FFocused = false;
    update();
    if (FOnExit) FOnExit(this);
}

void TVekGroupBox::FocusChanged() {
    const QWidget* Now = QApplication::focusWidget();
    // Another window or a popup taking the focus leaves the group as it was.
    if (!Now || Now->window() != window()) return;
    // Inside covers the group and every descendant, so moving between children keeps the group
    // entered.
    const bool Inside = Now == this || isAncestorOf(Now);
    if (Inside && !FFocused)
        GroupEnter();
    else if (!Inside && FFocused)
        GroupExit();
}

void TVekGroupBox::focusInEvent(QFocusEvent* Event) {
    QWidget::focusInEvent(Event);
    // FFocused guards this path and FocusChanged alike, so the group is entered only once.
    if (!FFocused) GroupEnter();
}

void TVekGroupBox::MouseEntered() {
    FHot = true;
    // The hot flag is kept in any case; only with hot tracking does it cause a repaint.
    if (EffectiveHotTracking()) update();
    if (FOnMouseEnter) FOnMouseEnter(this);
}

void TVekGroupBox::MouseLeft() {
    FHot = false;
    if (EffectiveHotTracking()) update();
    if (FOnMouseExit) FOnMouseExit(this);
}

void TVekGroupBox::enterEvent(QEnterEvent* Event) {
    QWidget::enterEvent(Event);
    MouseEntered();
}

void TVekGroupBox::leaveEvent(QEvent* Event) {
    QWidget::leaveEvent(Event);
    MouseLeft();
}

void TVekGroupBox::mouseReleaseEvent(QMouseEvent* Event) {
    QWidget::mouseReleaseEvent(Event);
    // A click fires only when the left button is released inside the group, so dragging out before
    // the release cancels it.
    if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint()) &&
        FOnClick)
        FOnClick(this);
}

void TVekGroupBox::mouseDoubleClickEvent(QMouseEvent* Event) {
    QWidget::mouseDoubleClickEvent(Event);
    if (Event->button() == Qt::LeftButton && FOnDblClick) FOnDblClick(this);
}

// ---- keys

void TVekGroupBox::HandleKey(QChar&) {}

void TVekGroupBox::KeyPress(QChar& Key) {
    if (FOnKeyPress) FOnKeyPress(this, Key);
    // A handler that sets Key to null stops the group's own handling.
    if (!Key.isNull()) HandleKey(Key);
}

void TVekGroupBox::keyPressEvent(QKeyEvent* Event) {
    QChar Ch = TypedChar(*Event);
    // Keys a child left alone pass through to the window; the group's own key handling is for
    // keys typed on the group (its items hand theirs over before their own handling).
    if (!Ch.isNull() && QApplication::focusWidget() == this) {
        // The key handlers may delete the group; the QPointer notices this, and the method returns
        // without touching the event.
        const QPointer<TVekGroupBox> Self(this);
        KeyPress(Ch);
        if (!Self) return;
        // A key the handlers consumed is accepted and not passed to QWidget, which would send it
        // on to the parent.
        if (Ch.isNull()) {
            Event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(Event);
}

bool TVekGroupBox::event(QEvent* Event) {
    if (Event->type() == QEvent::Shortcut) {
        auto* S = static_cast<QShortcutEvent*>(Event);
        // Only the group's own mnemonic id is handled here; every other shortcut goes to
        // QWidget::event.
        if (FShortcutId != 0 && S->shortcutId() == FShortcutId) {
            FocusFirstChild();
            return true;
        }
    }
    return QWidget::event(Event);
}

void TVekGroupBox::changeEvent(QEvent* Event) {
    QWidget::changeEvent(Event);
    switch (Event->type()) {
    case QEvent::FontChange:
        // While the group's font is inherited, the heading follows it.
        if (!FInFontChange && !testAttribute(Qt::WA_SetFont)) {
            FCaptionFont = font();
            CaptionFontChanged();
        }
        // The content margins follow the group font's height in either case.
        UpdateClientArea();
        update();
        break;
    case QEvent::EnabledChange:
        NotifyCheckStateChanged(this);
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

// ---- painting

namespace {

THeadingColors HeadingOf(const TVekCompleteColorSet* Ctrl, const TVekGroupColorSet& Own,
                         bool ReadOnly, bool Enabled, bool Focused, bool Hot,
                         TFontStyles FontStyle) {
    // When there is a controller, its complete set replaces the own set for every heading value.
    if (Ctrl) return ResolveHeading(*Ctrl, ReadOnly, Enabled, Focused, Hot, FontStyle);
    return ResolveHeading(Own, ReadOnly, Enabled, Focused, Hot, FontStyle);
}

} // namespace

void TVekGroupBox::paintEvent(QPaintEvent*) {
    QPainter P(this);
    // With the parent's colour the parent has painted it already, however it paints (a tab
    // page, say, draws more than its palette's window colour).
    if (!FTransparent && !FParentColor) P.fillRect(rect(), ColorToQColor(FColor, palette()));
    PaintFrame(P);
    PaintCaption(P);
    if (hasFocus()) PaintFocusRing(P);
}

void TVekGroupBox::PaintFrame(QPainter& P) {
    const QPalette& Pal = palette();
    const THeadingColors C = HeadingOf(ControllerSet(), *FColorSet, ReadOnly(), isEnabled(),
                                       FFocused, FHot, FontStylesOf(FCaptionFont));
    // A is the height of the heading line, or 2 without a caption. The frame's top is at A/2+1, so
    // a height of 16 puts it at 9, across the heading, and no caption puts it at 2.
    const int A = FCaption.isEmpty() ? 2 : QFontMetrics(FCaptionFont).height();
    TVekEdges R{0, A / 2 + 1, width(), height()};
    const QColor Back = ColorToQColor(Color(), Pal);
    const QColor Border = ReadableOn(ColorToQColor(C.Border, Pal), Back, Pal);
    switch (C.FrameStyle) {
    case TVekGroupFrameStyle::egfsNone:
        break;
    case TVekGroupFrameStyle::egfsNormal:
        // An etched line: a light ring, and a shadow ring one pixel up and left of it.
        R.Left += 1;
        FrameRing(P, R, ColorToQColor(clBtnHighlight, Pal));
        // Moving all four edges by one draws the shadow ring one pixel up and left: a light ring
        // at Left 1 gets its shadow at Left 0.
        R = TVekEdges{R.Left - 1, R.Top - 1, R.Right - 1, R.Bottom - 1};
        FrameRing(P, R, ColorToQColor(clBtnShadow, Pal));
        break;
    case TVekGroupFrameStyle::egfsSimple:
        Frame3D(P, R, Border, Border, C.FrameWidth);
        break;
    case TVekGroupFrameStyle::egfsRound:
        // Filled with the group's own colour; the parent's is there already.
        RoundFrame(P, R, Border, C.FrameWidth, FParentColor || FTransparent ? QColor() : Back);
        break;
    }
}

bool TVekGroupBox::HeadingAtRight() const {
    // A right-to-left layout puts the heading at the right, whatever AlignCaption says.
    return FAlignCaption == TVekAlignCaption::eacCaptionRight ||
           layoutDirection() == Qt::RightToLeft;
}

QRect TVekGroupBox::HeadingRect(const QFont& Font) const {
    const QFontMetrics Metrics(Font);
    const int E = Metrics.height();
    // The width is that of the caption without its '&', plus one space.
    const int W = Metrics.horizontalAdvance(StripAccelerator(FCaption) + QLatin1Char(' '));
    const int Cm = FCaptionMargin;
    // The box extends one pixel past the text on each side and is kept inside the width. With
    // width 200, text 50 and margin 8 it spans 7..59 on the left, or 141..193 on the right.
    const TVekEdges R = HeadingAtRight()
                            ? TVekEdges{std::max(Cm, width() - W - Cm) - 1, 0, width() - Cm + 1, E}
                            : TVekEdges{Cm - 1, 0, std::min(W + Cm, width()) + 1, E};
    return R.ToRect();
}

void TVekGroupBox::PaintCaption(QPainter& P) {
    if (FCaption.isEmpty()) return;
    const QPalette& Pal = palette();
    const THeadingColors C = HeadingOf(ControllerSet(), *FColorSet, ReadOnly(), isEnabled(),
                                       FFocused, FHot, FontStylesOf(FCaptionFont));
    const QFont Font = ApplyFontStyles(FCaptionFont, C.FontStyle);
    TVekEdges R = TVekEdges::Of(HeadingRect(Font));
    const QColor Back = ColorToQColor(C.Back, Pal);
    // The heading's background is filled first, so the frame line does not run through the text.
    P.fillRect(R.ToRect(), Back);
    // The text is drawn one pixel inside the filled box on each side.
    R.Left += 1;
    R.Right -= 1;
    P.save();
    P.setFont(Font);
    const int Flags = Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::AlignTop |
                      (HeadingAtRight() ? Qt::AlignRight : Qt::AlignLeft);
    DrawStyledText(P, R.ToRect(), Flags, FCaption,
                   InkOn(C.Text, HeadingBack(Back), isEnabled(), Pal), C.Style, Pal);
    P.restore();
}

QColor TVekGroupBox::HeadingBack(const QColor& Fill) const {
    // A fully transparent fill means the text sits on the group's own colour, so that colour is
    // what InkOn is given.
    return Fill.alpha() == 0 ? ColorToQColor(Color(), palette()) : Fill;
}

void TVekGroupBox::PaintFocusRing(QPainter& P) {
    const QPalette& Pal = palette();
    const THeadingColors C = HeadingOf(ControllerSet(), *FColorSet, ReadOnly(), isEnabled(),
                                       FFocused, FHot, FontStylesOf(FCaptionFont));
    if (FCaption.isEmpty()) {
        // Three pixels inside the frame (its top edge is at 2), clear of its rounded corners.
        const TVekEdges Ring{3, 5, width() - 3, height() - 3};
        OutlineRect(P, Ring, InkOn(C.FocusBorder, HeadingBack(Qt::transparent), true, Pal),
                    Qt::DotLine);
        return;
    }
    // With a caption, the dotted outline marks the heading box, measured in the font the state
    // gives it.
    const QRect Heading = HeadingRect(ApplyFontStyles(FCaptionFont, C.FontStyle));
    OutlineRect(P, TVekEdges::Of(Heading),
                InkOn(C.FocusBorder, HeadingBack(ColorToQColor(C.Back, Pal)), true, Pal),
                Qt::DotLine);
}

// ---------------------------------------------------------------------------------------------
// TVekCustomCheckGroup

TVekCustomCheckGroup::TVekCustomCheckGroup(QWidget* Parent) : TVekGroupBox(Parent) {}

TVekCustomCheckGroup::~TVekCustomCheckGroup() {
    // The items outlive this part of the group otherwise (QWidget frees children later).
    const std::vector<TVekGroupCheck*> Items = std::move(FItemList);
    FItemList.clear();
    for (TVekGroupCheck* It : Items) {
        It->FGroup = nullptr;
        delete It;
    }
}

TVekGroupCheck* TVekCustomCheckGroup::Item(int Index) const {
    // An index out of range, including -1 for no item, gives nullptr.
    if (Index < 0 || Index >= ItemCount()) return nullptr;
    return FItemList[static_cast<std::size_t>(Index)];
}

bool TVekCustomCheckGroup::AllowKbdNull() const {
    // When SettingsCtrl returns a controller, its setting overrides the own AllowKbdNull.
    const TVekUICtrl* C = UILink().SettingsCtrl(TVekUIUsageType::eutBlank_Null);
    return C ? C->AllowKbdNull() : FAllowKbdNull;
}

void TVekCustomCheckGroup::SetColumns(int Value) {
    // Columns are kept within 1..16, so 0 becomes 1 and the divisions by FColumns in ArrangeItems
    // never divide by zero.
    Value = std::clamp(Value, 1, 16);
    if (Value == FColumns) return;
    FColumns = Value;
    ArrangeItems();
    update();
}

void TVekCustomCheckGroup::SetItems(const QStringList& Value) {
    if (Value == FItems) return;
    FItems = Value;
    if (!Loading()) {
        // The index is pulled back into the new item count, which is capped at MaxCheckGroupItems.
        // Three items with index 5 give 2, and no items give -1.
        const int Count = std::min(static_cast<int>(FItems.size()), MaxCheckGroupItems);
        if (FItemIndex >= Count) FItemIndex = Count - 1;
    }
    ItemsChanged();
}

void TVekCustomCheckGroup::ItemsChanged() {
    RebuildItems();
}

void TVekCustomCheckGroup::SetItemGap(int Value) {
    FItemGap = Value;
    for (TVekGroupCheck* It : FItemList)
        It->SetCaptionGap(Value);
}

void TVekCustomCheckGroup::SetItemMargin(int Value) {
    if (Value == FItemMargin) return;
    FItemMargin = Value;
    ArrangeItems();
    update();
}

void TVekCustomCheckGroup::SetTopMargin(int Value) {
    if (Value == FTopMargin) return;
    FTopMargin = Value;
    ArrangeItems();
    update();
}

void TVekCustomCheckGroup::SetCheckStyle(TVekCheckStyle Value) {
    FCheckStyle = Value;
    for (TVekGroupCheck* It : FItemList)
        It->SetCheckStyle(Value);
}

void TVekCustomCheckGroup::SetFocusPenStyle(Qt::PenStyle Value) {
    FFocusPenStyle = Value;
    for (TVekGroupCheck* It : FItemList)
        It->SetFocusPenStyle(Value);
}

void TVekCustomCheckGroup::SetReadOnly(bool Value) {
    // The value is compared with the group's flag first, so an unchanged value leaves the items'
    // tab stops alone.
    if (Value == ReadOnly()) return;
    TVekGroupBox::SetReadOnly(Value);
    for (TVekGroupCheck* It : FItemList) {
        It->SetReadOnly(Value);
        // Items never get tab stops of their own: the group's focusInEvent hands the focus to one,
        // and the arrow keys move among them.
        It->SetTabStop(false);
    }
}

void TVekCustomCheckGroup::SetItemIndex(int Value) {
    // While loading, the index is stored unclamped and no state change is reported.
    if (Loading()) {
        FItemIndex = Value;
        return;
    }
    // The index is clamped to -1..ItemCount()-1: 7 with 4 items gives 3, and with no items any
    // value gives -1.
    FItemIndex = std::clamp(Value, -1, ItemCount() - 1);
    if (FOnStateChange) FOnStateChange(this);
}

void TVekCustomCheckGroup::SetItemIndexQuiet(int N) {
    // The same clamp as SetItemIndex, without the state-change callback.
    FItemIndex = std::clamp(N, -1, ItemCount() - 1);
}

void TVekCustomCheckGroup::Loaded() {
    TVekGroupBox::Loaded();
    FLoaded = true;
    // Runs after loading ends and FLoaded is set, so items are created for the stored Items, laid
    // out, and given the stored bit list.
    RebuildItems();
}

// ---- value

void TVekCustomCheckGroup::SetNull(bool Value) {
    if (Value == FNull) return;
    FNull = Value;
    // The bits are cleared both ways, so a group that becomes null and one that stops being null
    // both start with every item unchecked.
    FBitList = 0;
    BitsToItems();
    // While loading, the items still change but no callback fires.
    if (Loading()) return;
    if (FOnStateChange) FOnStateChange(this);
    if (FOnValueChange) FOnValueChange(this);
}

void TVekCustomCheckGroup::SetAsBitList(TVekLongBitList Value) {
    // Before Loaded the bits are stored whole, because the item count is not known yet.
    if (!FLoaded) {
        FBitList = Value;
        return;
    }
    // Only the bits that have an item survive.
    if (ItemCount() < 32) Value &= (TVekLongBitList{1} << ItemCount()) - 1;
    // An equal value changes nothing, so setting 0 on a null group (whose bits are 0) leaves it
    // null.
    if (Value == FBitList) return;
    FBitList = Value;
    FNull = false;
    BitsToItems();
    if (Loading()) return;
    if (FOnStateChange) FOnStateChange(this);
    if (FOnValueChange) FOnValueChange(this);
}

QString TVekCustomCheckGroup::AsBitString() const {
    // One character per item, item 0 first: bits 0b101 with 4 items give "1010".
    QString S;
    for (int I = 0; I < ItemCount(); ++I)
        S += (FBitList >> I) & 1U ? QLatin1Char('1') : QLatin1Char('0');
    return S;
}

void TVekCustomCheckGroup::SetAsBitString(const QString& Value) {
    // Characters past the item count are ignored, and any character other than '0' sets its bit:
    // "1x0" gives 0b011.
    const QString S = Value.left(ItemCount());
    TVekLongBitList Bits = 0;
    for (int I = 0; I < static_cast<int>(S.size()); ++I)
        if (S.at(I) != QLatin1Char('0')) Bits |= TVekLongBitList{1} << I;
    SetAsBitList(Bits);
}

void TVekCustomCheckGroup::Clear() {
    SetAsBitList(0);
}

void TVekCustomCheckGroup::BitsToItems() {
    // FPushing marks any ItemClick that SetChecked causes as coming from code, so that click
    // neither reads the items back nor reports a value change.
    FPushing = true;
    for (int I = 0; I < ItemCount(); ++I)
        Item(I)->SetChecked(((FBitList >> I) & 1U) != 0);
    FPushing = false;
}

void TVekCustomCheckGroup::BitsFromItems() {
    // The value is rebuilt from scratch out of the items' checked states.
    FBitList = 0;
    for (int I = 0; I < ItemCount(); ++I)
        if (Item(I)->Checked()) FBitList |= TVekLongBitList{1} << I;
}

void TVekCustomCheckGroup::ItemClick(TVekGroupCheck* It) {
    const QPointer<TVekCustomCheckGroup> Self(this);
    // A value set by code keeps the item index: otherwise the first Tab into the group would land
    // on the last item the value changed.
    SetItemIndex(FPushing ? FItemIndex : It->Index());
    // The state and click handlers may delete the group, so each one is followed by a check of
    // Self.
    if (!Self) return;
    if (OnClick()) OnClick()(this);
    // During BitsToItems the click stops here, because the value already matches the items.
    if (!Self || FPushing) return;
    // The user gave the group a value of its own: it is no longer null.
    FNull = false;
    BitsFromItems();
    if (FOnValueChange) FOnValueChange(this);
}

// ---- items

TVekGroupCheck* TVekCustomCheckGroup::CreateItem() {
    auto* It = new TVekGroupCheck(this);
    const int Index = ItemCount();
    // The new item goes after the group or after the last item in the tab order, so the items keep
    // the group's place in the chain.
    QWidget* Before = Index == 0 ? static_cast<QWidget*>(this) : FItemList.back();
    FItemList.push_back(It);
    // The items follow the group in the focus chain, whatever was created in between.
    QWidget::setTabOrder(Before, It);

    It->SuspendPaint();
    It->SetGroupItem(true);
    It->SetUICtrl(UICtrl());
    It->SetColorSet(*ColorSet());
    // The item stays hidden until ArrangeItems places it and shows it.
    It->hide();
    It->SetTransparent(true);
    bool Enabled = isEnabled();
    // FOnItemEnabled is asked only when the group is enabled; the items of a disabled group are
    // created disabled.
    if (Enabled && FOnItemEnabled) FOnItemEnabled(this, static_cast<unsigned>(Index), Enabled);
    It->setEnabled(Enabled);
    It->SetReadOnly(ReadOnly());
    // One lambda serves every item, because the clicked item comes back as Sender; a sender that
    // is not a TVekGroupCheck is ignored.
    It->SetOnClick([this](QObject* Sender) {
        if (auto* Clicked = qobject_cast<TVekGroupCheck*>(Sender)) ItemClick(Clicked);
    });
    It->SetOnSpecialColor(OnSpecialColor());
    It->SetFocusPenStyle(FFocusPenStyle);
    It->SetCaptionGap(FItemGap);
    It->SetCheckStyle(FCheckStyle);
    It->SetTabStop(false);
    // Per-item colours from the handler apply only without a controller. The handler gets the
    // item's current colours, and whatever it leaves in them is stored back.
    if (!UICtrl() && FOnItemColor) {
        TVekItemColorSet& Set = *It->ColorSet();
        TColor RW = Set.ItemRWColor();
        TColor RO = Set.ItemROColor();
        TColor Focus = Set.ItemFocusColor();
        FOnItemColor(this, static_cast<unsigned>(Index), RW, RO, Focus);
        Set.SetItemRWColor(RW);
        Set.SetItemROColor(RO);
        Set.SetItemFocusColor(Focus);
    }
    It->ResumePaint();
    return It;
}

void TVekCustomCheckGroup::ItemDestroyed(TVekGroupCheck* It) {
    const auto Found = std::find(FItemList.begin(), FItemList.end(), It);
    if (Found != FItemList.end()) FItemList.erase(Found);
}

void TVekCustomCheckGroup::SetItemCount(int N) {
    N = std::clamp(N, 0, MaxCheckGroupItems);
    // Items are created at the end until there are N; N itself is capped at MaxCheckGroupItems.
    while (ItemCount() < N)
        CreateItem();
    // Each item leaves the list as it is destroyed.
    while (ItemCount() > N)
        delete FItemList.back();
}

void TVekCustomCheckGroup::RebuildItems() {
    // Entries beyond MaxCheckGroupItems get no item; the loop runs to ItemCount, so FItems.at
    // stays in range.
    SetItemCount(static_cast<int>(FItems.size()));
    for (int I = 0; I < ItemCount(); ++I)
        Item(I)->SetCaption(FItems.at(I));
    ArrangeItems();
    // The value is pushed last, after the captions and the layout, so new items show the current
    // bits.
    BitsToItems();
    update();
}

void TVekCustomCheckGroup::ArrangeItems() {
    // Nothing is laid out while loading or when there are no items; Loaded and later resizes do
    // it.
    if (FItemList.empty() || Loading()) return;
    const int Ht = QFontMetrics(font()).height();
    const int Count = ItemCount();
    // Items fill column by column, with Rows being Count/FColumns rounded up. For example, 7 items
    // in 3 columns give 3 rows, and item 4 goes to column 1, row 1.
    const int Rows = (Count + FColumns - 1) / FColumns;
    const int Cw = (width() - 2 * FItemMargin) / FColumns;
    int A = 0;
    int Top = 0;
    if (!Caption().isEmpty()) {
        // A is the height left for the items: below a caption line less 5 pixels, or the whole
        // height less 6. Half the remainder of A over the rows centres them, so A 101 over 3 rows
        // gives a row height of 33 and a top offset of 1.
        A = height() - Ht - 5;
        Top = Ht + (A % Rows) / 2;
    } else {
        A = height() - 6;
        Top = (A % Rows) / 2;
    }
    Top += FTopMargin;
    const int Rh = A / Rows;
    const bool RightToLeft = layoutDirection() == Qt::RightToLeft;
    for (int I = 0; I < Count; ++I) {
        int Column = I / Rows;
        // Right to left, the columns are mirrored and column 0 becomes the last.
        if (RightToLeft) Column = FColumns - 1 - Column;
        TVekGroupCheck* It = Item(I);
        // Sizes that come out negative in a group smaller than its margins are clamped to 0; x
        // starts 2 pixels inside the item margin.
        It->setGeometry(FItemMargin + Column * Cw + 2, (I % Rows) * Rh + Top, std::max(Cw, 0),
                        std::max(Rh, 0));
        It->setVisible(true);
    }
}

void TVekCustomCheckGroup::UpdateItemStates() {
    // Only an enabled group asks the handler; a disabled group's items keep the state changeEvent
    // gave them.
    if (isEnabled() && FOnItemEnabled) {
        for (int I = 0; I < ItemCount(); ++I) {
            bool Enabled = true;
            FOnItemEnabled(this, static_cast<unsigned>(I), Enabled);
            Item(I)->setEnabled(Enabled);
        }
    }
    // With a controller, the items' per-item colours are left as they are.
    if (UICtrl()) return;
    const TVekGroupColorSet& Own = *ColorSet();
    for (int I = 0; I < ItemCount(); ++I) {
        // Each item starts from the group set's item colours before the handler sees them.
        TColor RW = Own.ItemRWColor();
        TColor RO = Own.ItemROColor();
        TColor Focus = Own.ItemFocusColor();
        if (FOnItemColor) FOnItemColor(this, static_cast<unsigned>(I), RW, RO, Focus);
        TVekItemColorSet& Set = *Item(I)->ColorSet();
        Set.SetItemRWColor(RW);
        Set.SetItemROColor(RO);
        Set.SetItemFocusColor(Focus);
    }
}

void TVekCustomCheckGroup::CaptionChanged() {
    // The caption changes the space above the items, so they are laid out again before the
    // repaint.
    ArrangeItems();
    TVekGroupBox::CaptionChanged();
}

void TVekCustomCheckGroup::ColorsChanged() {
    for (TVekGroupCheck* It : FItemList)
        It->SetColorSet(*ColorSet());
    TVekGroupBox::ColorsChanged();
}

void TVekCustomCheckGroup::UICtrlChanged() {
    for (TVekGroupCheck* It : FItemList)
        It->SetUICtrl(UICtrl());
    TVekGroupBox::UICtrlChanged();
}

// ---- keys and focus

void TVekCustomCheckGroup::HandleKey(QChar& Key) {
    switch (Key.unicode()) {
    case ChEnter:
        // Enter moves on like Tab only with EnterAsTab; clearing Key marks it as handled for
        // keyPressEvent and for the item.
        if (!EnterAsTab()) return;
        Key = QChar();
        focusNextPrevChild(true);
        return;
    case ChEscape:
        // Escape restores the value held on entry, and only when the value differs from it;
        // otherwise the key passes on.
        if (!ESCAsUndo() || (FBitList == FEnterBitList && FNull == FEnterNull)) return;
        Key = QChar();
        RestoreEntered();
        return;
    case ChCtrlN:
        // Ctrl+N makes the group null only when keyboard null is allowed and the group is
        // writable.
        if (!AllowKbdNull() || ReadOnly()) return;
        Key = QChar();
        SetNull(true);
        if (FOnNull) FOnNull(this);
        return;
    default:
        return;
    }
}

void TVekCustomCheckGroup::ItemKeyPress(QChar& Key) {
    KeyPress(Key);
    // Space and Backspace are cleared when the group cannot be modified, so the item's own
    // handling never gets them.
    if (!CanModify() && (Key == QChar(ChSpace) || Key == QChar(ChBackspace))) Key = QChar();
}

void TVekCustomCheckGroup::ItemKeyDown(TVekGroupCheck* It, int& Key, Qt::KeyboardModifiers Shift) {
    // Only plain arrow keys (keypad arrows included) move the focus; any other modifier leaves the
    // key to the item.
    if ((Shift & ~Qt::KeypadModifier) != Qt::NoModifier) return;
    int Step = 0;
    if (Key == Qt::Key_Down || Key == Qt::Key_Right) Step = 1;
    if (Key == Qt::Key_Up || Key == Qt::Key_Left) Step = -1;
    if (Step == 0) return;
    // The arrows move among the items (which have no tab stops of their own), wrapping around.
    const int From = It->Index();
    // Each other item is tried once, and those that cannot take the focus are skipped. If none
    // can, the focus stays put, but the key is still consumed.
    for (int N = 1; N < ItemCount(); ++N) {
        // The double modulo keeps the index non-negative: from item 0, stepping -1 over 4 items
        // gives ((0-1)%4+4)%4 = 3.
        TVekGroupCheck* Next = Item(((From + Step * N) % ItemCount() + ItemCount()) % ItemCount());
        if (!CanTakeFocus(*Next)) continue;
        Next->setFocus(Qt::OtherFocusReason);
        break;
    }
    Key = 0;
}

void TVekCustomCheckGroup::ItemLosingFocus(Qt::FocusReason Reason) {
    // Shift+Tab from an item lands on the group, which comes before the items in the tab order.
    // The flag lets focusInEvent recognise this and pass the focus further back.
    if (Reason == Qt::BacktabFocusReason) FBacktabFromItem = true;
}

void TVekCustomCheckGroup::GroupEnter() {
    // The state held on entry is what Escape restores.
    FEnterItemIndex = FItemIndex;
    FEnterBitList = FBitList;
    FEnterNull = FNull;
    TVekGroupBox::GroupEnter();
}

void TVekCustomCheckGroup::RestoreEntered() {
    // Restores quietly: no state or value callback fires, and the items are set through
    // RestoreState.
    FBitList = FEnterBitList;
    FNull = FEnterNull;
    SetItemIndexQuiet(FEnterItemIndex);
    for (int I = 0; I < ItemCount(); ++I)
        Item(I)->RestoreState(((FBitList >> I) & 1U) != 0 ? TCheckBoxState::cbChecked
                                                          : TCheckBoxState::cbUnchecked);
    update();
}

void TVekCustomCheckGroup::GroupExit() {
    // Shift+Tab from an item went past the group (it has no tab stop): nothing to pass on.
    FBacktabFromItem = false;
    TVekGroupBox::GroupExit();
}

void TVekCustomCheckGroup::focusInEvent(QFocusEvent* Event) {
    TVekGroupBox::focusInEvent(Event);
    // The flag is read and cleared on every focus-in, so a leftover flag cannot affect a later
    // entry.
    const bool BackFromItem = std::exchange(FBacktabFromItem, false);
    // A focus event sent by hand (not a real focus change) passes nothing on.
    if (QApplication::focusWidget() != this) return;
    if (Event->reason() == Qt::BacktabFocusReason && BackFromItem) {
        // Shift+Tab from an item: go on past the group to the control before it.
        focusNextPrevChild(false);
        return;
    }
    // The focus goes to the item at ItemIndex, else to the first focusable item; if there is none,
    // the group keeps it.
    TVekGroupCheck* Target = Item(FItemIndex);
    if (!Target || !CanTakeFocus(*Target)) {
        const auto First = std::find_if(FItemList.begin(), FItemList.end(),
                                        [](const TVekGroupCheck* It) { return CanTakeFocus(*It); });
        Target = First == FItemList.end() ? nullptr : *First;
    }
    // The original focus reason is passed on to the item.
    if (Target) Target->setFocus(Event->reason());
}

void TVekCustomCheckGroup::resizeEvent(QResizeEvent* Event) {
    TVekGroupBox::resizeEvent(Event);
    ArrangeItems();
}

void TVekCustomCheckGroup::changeEvent(QEvent* Event) {
    TVekGroupBox::changeEvent(Event);
    if (Event->type() == QEvent::EnabledChange) {
        // Items follow the group's enabled state here; UpdateItemStates applies the handler's
        // choice per item.
        for (TVekGroupCheck* It : FItemList)
            It->setEnabled(isEnabled());
    } else if (Event->type() == QEvent::FontChange) {
        // ArrangeItems measures the caption line in the group's font, so a font change means a new
        // layout.
        ArrangeItems();
    }
}

// ---------------------------------------------------------------------------------------------
// TVekCheckGroup

TVekCheckGroup::TVekCheckGroup(QWidget* Parent) : TVekCustomCheckGroup(Parent) {}

TVekCheckGroup::~TVekCheckGroup() = default;

// ---------------------------------------------------------------------------------------------
// TVekGroupCheck

TVekGroupCheck::TVekGroupCheck(TVekCustomCheckGroup* Group) : TVekCheckBox(Group), FGroup(Group) {}

TVekGroupCheck::~TVekGroupCheck() {
    // An item destroyed on its own removes itself from the group's list; the group's destructor
    // clears FGroup first, so this call is skipped then.
    if (FGroup) FGroup->ItemDestroyed(this);
}

int TVekGroupCheck::Index() const {
    // An item without a group, or no longer in its list, has index -1.
    if (!FGroup) return -1;
    const auto& List = FGroup->FItemList;
    const auto Found = std::find(List.begin(), List.end(), this);
    return Found == List.end() ? -1 : static_cast<int>(Found - List.begin());
}

void TVekGroupCheck::KeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    // The group consumes an arrow key by setting it to 0, and then the check box does not handle
    // it.
    if (FGroup) FGroup->ItemKeyDown(this, Key, Shift);
    if (Key != 0) TVekCheckBox::KeyDown(Key, Shift);
}

void TVekGroupCheck::KeyPress(QChar& Key) {
    // The group's key handling may delete the item, so the QPointer guards the call to the base.
    const QPointer<TVekGroupCheck> Self(this);
    if (FGroup) FGroup->ItemKeyPress(Key);
    if (Self && !Key.isNull()) TVekCheckBox::KeyPress(Key);
}

void TVekGroupCheck::focusOutEvent(QFocusEvent* Event) {
    // Called before the base handler, so the group learns the reason before the focus reaches it.
    if (FGroup) FGroup->ItemLosingFocus(Event->reason());
    TVekCheckBox::focusOutEvent(Event);
}

} // namespace lumo

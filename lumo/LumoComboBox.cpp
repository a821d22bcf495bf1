#include "LumoComboBox.h"

#include "LumoComboAccessible.h"
#include "LumoContrast.h"
#include "LumoDefaults.h"
#include "LumoFramePaint.h"
#include "LumoQtColors.h"
#include "LumoUICtrl.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace lumo {

namespace {

constexpr char16_t ChEnter = 13;
constexpr char16_t ChSpace = 32;

// The character a key press types: Enter gives its control code, other keys their text.
QChar TypedChar(const QKeyEvent& E) {
    if (E.key() == Qt::Key_Return || E.key() == Qt::Key_Enter) return QChar(ChEnter);
    if (E.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return QChar();
    const QString T = E.text();
    return T.isEmpty() ? QChar() : T.at(0);
}

// Focus changes that are no real change of the control the user works in: the list opening
// over the combo, or the whole window losing or regaining activation.
bool IsTransientFocusReason(Qt::FocusReason R) {
    return R == Qt::PopupFocusReason || R == Qt::ActiveWindowFocusReason;
}

// Paints the rows of the drop-down list through the combo's owner drawing.
class TComboItemDelegate : public QStyledItemDelegate {
public:
    explicit TComboItemDelegate(TVekCustomComboBox* Combo)
        : QStyledItemDelegate(Combo), FCombo(Combo) {}

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
               const QModelIndex& Index) const override {
        TVekOwnerDrawStates State;
        if (Option.state & QStyle::State_Selected) State |= TVekOwnerDrawState::odSelected;
        if (Option.state & QStyle::State_HasFocus) State |= TVekOwnerDrawState::odFocused;
        if (!FCombo->isEnabled())
            State |= TVekOwnerDrawState::odDisabled | TVekOwnerDrawState::odGrayed;
        PaintOwnerDrawnItem(*FCombo, *Painter, Index.row(), Option.rect, State);
    }

    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
        QSize Size = QStyledItemDelegate::sizeHint(Option, Index);
        Size.setHeight(std::max(FCombo->ItemHeight(), FCombo->fontMetrics().height() + 2));
        return Size;
    }

    // The canvas as the platform hands it to owner drawing: the combo's font and colours, the
    // highlight for a selected item; then DrawItem, and the focus rectangle.
    static void PaintOwnerDrawnItem(TVekCustomComboBox& Combo, QPainter& Canvas, int Index,
                                    const QRect& Rect, TVekOwnerDrawStates State) {
        Canvas.save();
        Canvas.setClipRect(Rect);
        Canvas.setFont(Combo.TextFont());
        Canvas.setBrush(ColorToQColor(Combo.Color()));
        Canvas.setPen(Combo.FontColourOn(Canvas.brush().color()));
        if (Index >= 0 && (State & TVekOwnerDrawState::odSelected)) {
            Canvas.setBrush(ColorToQColor(clHighlight));
            Canvas.setPen(ColorToQColor(clHighlightText));
        }
        if (Index >= 0)
            Combo.DrawItem(Canvas, Index, Rect, State);
        else
            Canvas.fillRect(Rect, Canvas.brush());
        if (State & TVekOwnerDrawState::odFocused) {
            QStyleOptionFocusRect Focus;
            Focus.initFrom(&Combo);
            Focus.rect = Rect;
            Focus.backgroundColor = Canvas.brush().color();
            Combo.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &Focus, &Canvas, &Combo);
        }
        Canvas.restore();
    }

private:
    TVekCustomComboBox* FCombo;
};

} // namespace

// ---------------------------------------------------------------------------------------------

TVekCustomComboBox::TVekCustomComboBox(QWidget* Parent)
    : QComboBox(Parent), FColorSet(std::make_unique<TVekComboColorSet>()) {
    InstallComboAccessibility();
    FColorSet->SetOnChange([this] { ColorSetChange(); });
    FColorSet->SetOnFlatChange([this] { ColorSetFlatChange(); });
    FColorSet->SetOnParentColor([this] { ColorSetParentColor(); });
    FColorSet->SetOnParentFont([this] { ColorSetParentFont(); });
    // Typed text never becomes a new item.
    setInsertPolicy(QComboBox::NoInsert);
    // A pick from the list, an arrow key or a search by typing; never a selection in code.
    connect(this, &QComboBox::activated, this, [this] { Change(); });
    connect(this, &QComboBox::currentIndexChanged, this, [this] { SelectCurrentInList(); });
    SetStyle(TVekComboStyle::csDropDown);
    resize(145, sizeHint().height());
    RecreateWindow();
}

TVekCustomComboBox::~TVekCustomComboBox() {
    // The set's handlers call back into this object; nothing may reach them any more.
    FColorSet->SetOnChange(nullptr);
    FColorSet->SetOnFlatChange(nullptr);
    FColorSet->SetOnParentColor(nullptr);
    FColorSet->SetOnParentFont(nullptr);
}

// --- controller and colour set ---

void TVekCustomComboBox::SetUICtrl(TVekUICtrl* Value) {
    if (FUILink.SetCtrl(Value)) RecreateWindow();
}

void TVekCustomComboBox::SetUIUsage(TVekUIUsageTypes Value) {
    if (FUILink.SetUsage(Value)) RecreateWindow();
}

void TVekCustomComboBox::UICtrlDestroyed(TVekUICtrl* Controller) {
    if (FUILink.Forget(Controller)) RecreateWindow();
}

void TVekCustomComboBox::SetColorSet(const TVekComboColorSet& Value) {
    FColorSet->Assign(Value);
}

const TVekBaseEditColorSet& TVekCustomComboBox::EffectiveColorSet() const {
    if (const TVekCompleteColorSet* Set = FUILink.ColorSet()) return *Set;
    return *FColorSet;
}

const TVekComboValues& TVekCustomComboBox::EffectiveListColors() const {
    if (const TVekCompleteColorSet* Set = FUILink.ColorSet()) return Set->ComboValues();
    return FColorSet->ComboValues();
}

void TVekCustomComboBox::ColorSetChange() {
    if (!FLoading && FOnColorSetChange) FOnColorSetChange(this);
    UpdateColors(true);
}

void TVekCustomComboBox::ColorSetFlatChange() {
    RefreshFlat();
}

void TVekCustomComboBox::ColorSetParentColor() {
    if (FLoading) return;
    FColor = ParentColorValue();
    UpdateColors(true);
}

void TVekCustomComboBox::ColorSetParentFont() {
    if (FLoading) return;
    // A font with nothing resolved follows the parent's again.
    setFont(QFont());
}

TColor TVekCustomComboBox::ParentColorValue() const {
    const QWidget* P = parentWidget();
    const QColor C =
        P ? P->palette().color(QPalette::Window) : QApplication::palette().color(QPalette::Window);
    return QColorToColor(C);
}

bool TVekCustomComboBox::SpecialColorActive() const {
    QObject* Sender = const_cast<TVekCustomComboBox*>(this);
    const bool HasPopup = !FPopupMenu.isNull() || contextMenuPolicy() == Qt::CustomContextMenu;
    return ResolveSpecialColor(FUILink.Ctrl(), FUILink.Usage(), *FColorSet, FOnSpecialColor, Sender,
                               HasPopup, !FPopupMenu.isNull() && FPopupAutoPopup);
}

void TVekCustomComboBox::SetPopupMenu(QMenu* Menu, bool AutoPopup) {
    FPopupMenu = Menu;
    FPopupAutoPopup = AutoPopup;
    UpdateColors(true);
}

void TVekCustomComboBox::UpdateColors(bool Invalidate) {
    const TVekBaseEditColorSet& Set = EffectiveColorSet();
    // A set without a read-write colour of its own shows the parent's colour.
    if (Set.RWColor() == clNone) FColor = ParentColorValue();
    TColor Back = FColor;
    TColor Fore = FFontColor;
    const TFontStyles Own = FontStylesOf(font());
    TFontStyles Style = Own;
    Set.GetEditColors(isEnabled(), FReadOnly, FFocused, FHot, SpecialColorActive(), Back, Fore,
                      Style);
    FColor = Back;
    FFontColor = Fore;
    ApplyPalette();
    // The state's style adds to the font's own, so a bold font stays bold.
    FAddedStyle = Style & ~Own;
    ApplyTextFont();
    // The flat frame itself is drawn by paintEvent from the same state.
    if (Invalidate) update();
}

QFont TVekCustomComboBox::TextFont() const {
    return ApplyFontStyles(font(), FontStylesOf(font()) | FAddedStyle);
}

void TVekCustomComboBox::ApplyTextFont() {
    // The combo's own font is never written, so it keeps following the parent and code; the
    // edit field is the one place Qt draws the text itself.
    if (QLineEdit* Edit = lineEdit()) Edit->setFont(TextFont());
}

void TVekCustomComboBox::ApplyPalette() {
    const QPalette& App = QApplication::palette();
    QPalette P = palette();
    QColor Back = ColorToQColor(FColor, App);
    if (!Back.isValid()) Back = App.color(QPalette::Base);
    QColor Fore = ColorToQColor(FFontColor, App);
    if (!Fore.isValid()) Fore = App.color(QPalette::Text);
    // A desktop text colour follows the palette but the state colours need not: a dark palette's
    // light text would vanish on the fixed pale yellow of the focus state.
    if (FollowsPalette(FFontColor)) Fore = ReadableTextColor(Back, Fore);
    P.setColor(QPalette::Base, Back);
    // A disabled combo keeps the desktop's grey text.
    P.setColor(QPalette::Active, QPalette::Text, Fore);
    P.setColor(QPalette::Inactive, QPalette::Text, Fore);
    if (P != palette()) setPalette(P);
}

void TVekCustomComboBox::RecreateWindow() {
    updateGeometry();
    UpdateColors(true);
}

void TVekCustomComboBox::RefreshFlat() {
    if (!FColorSet->Flat()) RecreateWindow();
}

void TVekCustomComboBox::SetColor(TColor Value) {
    if (Value == FColor) return;
    FColor = Value;
    ApplyPalette();
    update();
}

void TVekCustomComboBox::SetFontColor(TColor Value) {
    if (Value == FFontColor) return;
    FFontColor = Value;
    ApplyPalette();
    update();
}

// --- plain properties ---

void TVekCustomComboBox::SetTabStop(bool Value) {
    setFocusPolicy(Value ? Qt::StrongFocus : Qt::ClickFocus);
}

void TVekCustomComboBox::SetReadOnly(bool Value) {
    const bool Changed = Value != FReadOnly;
    FReadOnly = Value;
    if (NoTabStopOnReadOnly()) SetTabStop(!Value);
    ApplyEditable();
    UpdateColors(true);
    if (!FColorSet->Flat()) RecreateWindow();
    if (Changed) {
        QAccessible::State S;
        S.readOnly = true;
        S.editable = true;
        QAccessibleStateChangeEvent Event(this, S);
        QAccessible::updateAccessibility(&Event);
    }
}

void TVekCustomComboBox::SetStyle(TVekComboStyle Value) {
    FStyle = Value;
    ApplyEditable();
    if (OwnerDraw()) {
        if (!dynamic_cast<TComboItemDelegate*>(itemDelegate()))
            setItemDelegate(new TComboItemDelegate(this));
    } else if (dynamic_cast<TComboItemDelegate*>(itemDelegate())) {
        setItemDelegate(new QStyledItemDelegate(this));
    }
    updateGeometry();
    update();
}

bool TVekCustomComboBox::OwnerDraw() const {
    return FStyle == TVekComboStyle::csOwnerDrawFixed ||
           FStyle == TVekComboStyle::csOwnerDrawVariable;
}

void TVekCustomComboBox::ApplyEditable() {
    const bool Editable =
        FStyle == TVekComboStyle::csDropDown || FStyle == TVekComboStyle::csSimple;
    if (Editable != isEditable()) {
        setEditable(Editable);
        if (QLineEdit* Edit = lineEdit()) {
            connect(Edit, &QLineEdit::textEdited, this, [this] { Change(); });
            ApplyTextFont();
        }
    }
    // Read-only also keeps Backspace, Delete, cut and paste out of the text.
    if (QLineEdit* Edit = lineEdit()) Edit->setReadOnly(FReadOnly);
}

void TVekCustomComboBox::SetItemHeight(int Value) {
    if (Value == FItemHeight || Value <= 0) return;
    FItemHeight = Value;
    view()->doItemsLayout();
}

void TVekCustomComboBox::SetRight(int Value) {
    if (Value != Right()) move(Value - width(), y());
}

void TVekCustomComboBox::SetBottom(int Value) {
    if (Value != Bottom()) move(x(), Value - height());
}

// --- selection and change handling ---

void TVekCustomComboBox::SetItemIndex(int Value) {
    if (Value == currentIndex()) return;
    SelectIndex(Value);
    if (FItemIndexChange) Change();
}

void TVekCustomComboBox::SelectIndex(int Value) {
    setCurrentIndex(Value);
    // A choice made in code stands: a read-only combo must not fall back to an older index
    // when the user next tries to change it.
    FSavedItemIndex = currentIndex();
}

void TVekCustomComboBox::SelectCurrentInList() {
    // Qt selects the item in the list only as the list opens; a screen reader reads the closed
    // combo's choice there too.
    QItemSelectionModel* Selection = view()->selectionModel();
    const QModelIndex Current = model()->index(currentIndex(), modelColumn(), rootModelIndex());
    if (Current.isValid())
        Selection->setCurrentIndex(Current, QItemSelectionModel::ClearAndSelect);
    else
        Selection->clear();
}

void TVekCustomComboBox::showPopup() {
    FSavedItemIndex = currentIndex();
    QComboBox::showPopup();
}

void TVekCustomComboBox::Change() {
    if (FReadOnly && currentIndex() != FSavedItemIndex) setCurrentIndex(FSavedItemIndex);
    RaiseChange();
}

void TVekCustomComboBox::RaiseChange() {
    if (FOnChange) FOnChange(this);
}

void TVekCustomComboBox::InitOnce() {
    if (FInitDone) return;
    FInitDone = true;
    FirstLoaded();
    FSavedItemIndex = currentIndex();
}

void TVekCustomComboBox::Loaded() {
    FLoading = false;
    InitOnce();
}

// --- keys ---

bool TVekCustomComboBox::IsValidChar(QChar Key) const {
    return Key.unicode() > 31;
}

void TVekCustomComboBox::ProcessKey(QChar& Key) {
    if (Key.unicode() == ChEnter) {
        if (EnterAsTab()) {
            Key = QChar();
            focusNextPrevChild(true);
        } else if (!isEditable() && !FReadOnly) {
            // A drop-down list opens on Enter as on Space; an editable one keeps Enter for its
            // text.
            Key = QChar();
            showPopup();
        }
        return;
    }
    if (Key.unicode() < ChSpace) return;
    if (FReadOnly || !IsValidChar(Key)) Key = QChar();
}

void TVekCustomComboBox::keyPressEvent(QKeyEvent* Event) {
    // Keys change the selection without the list: the index before them is the one a read-only
    // combo goes back to.
    FSavedItemIndex = currentIndex();
    QChar Ch = TypedChar(*Event);
    if (!Ch.isNull()) {
        ProcessKey(Ch);
        if (Ch.isNull()) {
            Event->accept();
            return;
        }
    }
    if (Ch.unicode() >= ChSpace && FCharCase != TVekComboCharCase::ecNormal && isEditable()) {
        const QString Text = FCharCase == TVekComboCharCase::ecUpperCase ? Event->text().toUpper()
                                                                         : Event->text().toLower();
        QKeyEvent Cased(Event->type(), Event->key(), Event->modifiers(), Text,
                        Event->isAutoRepeat(), Event->count());
        QComboBox::keyPressEvent(&Cased);
        Event->setAccepted(Cased.isAccepted());
        return;
    }
    QComboBox::keyPressEvent(Event);
}

void TVekCustomComboBox::wheelEvent(QWheelEvent* Event) {
    FSavedItemIndex = currentIndex();
    QComboBox::wheelEvent(Event);
}

bool TVekCustomComboBox::event(QEvent* Event) {
    switch (Event->type()) {
    case QEvent::ShortcutOverride: {
        // Enter moves the focus on here before a window shortcut can take it.
        auto* K = static_cast<QKeyEvent*>(Event);
        if (TypedChar(*K).unicode() == ChEnter && EnterAsTab()) {
            Event->accept();
            return true;
        }
        break;
    }
    case QEvent::Show:
        if (!FLoading) InitOnce();
        break;
    case QEvent::ParentChange:
        if (parentWidget() && !FLoading) InitOnce();
        break;
    default:
        break;
    }
    return QComboBox::event(Event);
}

// --- focus, hot and paint ---

void TVekCustomComboBox::focusInEvent(QFocusEvent* Event) {
    QComboBox::focusInEvent(Event);
    if (FFocused) return;
    FFocused = true;
    UpdateColors(true);
    if (FOnEnter) FOnEnter(this);
}

void TVekCustomComboBox::focusOutEvent(QFocusEvent* Event) {
    QComboBox::focusOutEvent(Event);
    if (!FFocused || IsTransientFocusReason(Event->reason())) return;
    FFocused = false;
    UpdateColors(true);
    if (FOnExit) FOnExit(this);
}

void TVekCustomComboBox::enterEvent(QEnterEvent* Event) {
    QComboBox::enterEvent(Event);
    FHot = true;
    if (FOnMouseEnter) FOnMouseEnter(this);
    if (EffectiveColorSet().HotTracking()) UpdateColors(true);
}

void TVekCustomComboBox::leaveEvent(QEvent* Event) {
    QComboBox::leaveEvent(Event);
    FHot = false;
    if (FOnMouseExit) FOnMouseExit(this);
    if (EffectiveColorSet().HotTracking()) UpdateColors(true);
}

void TVekCustomComboBox::changeEvent(QEvent* Event) {
    QComboBox::changeEvent(Event);
    switch (Event->type()) {
    case QEvent::FontChange:
        UpdateColors(true);
        RefreshFlat();
        break;
    case QEvent::EnabledChange:
    case QEvent::ApplicationPaletteChange:
        // System colours resolve through the application palette: a theme change recolours.
        UpdateColors(true);
        break;
    default:
        break;
    }
}

void TVekCustomComboBox::contextMenuEvent(QContextMenuEvent* Event) {
    if (!FPopupMenu) {
        QComboBox::contextMenuEvent(Event);
        return;
    }
    Event->accept();
    if (FPopupAutoPopup) FPopupMenu->exec(Event->globalPos());
}

void TVekCustomComboBox::paintEvent(QPaintEvent* Event) {
    if (isEditable()) {
        QComboBox::paintEvent(Event);
    } else {
        // A drop-down list shows a field like the editable combo's, in the state's colours,
        // rather than the style's push-button face.
        QStylePainter P(this);
        QStyleOptionComboBox Opt;
        initStyleOption(&Opt);
        Opt.editable = true;
        Opt.currentText.clear();
        Opt.currentIcon = QIcon();
        P.drawComplexControl(QStyle::CC_ComboBox, Opt);
        PaintField(P);
    }
    const TVekBaseEditColorSet& Set = EffectiveColorSet();
    if (!Set.Flat()) return;
    QStyleOptionComboBox Opt;
    initStyleOption(&Opt);
    const QRect Arrow =
        style()->subControlRect(QStyle::CC_ComboBox, &Opt, QStyle::SC_ComboBoxArrow, this);
    QPainter P(this);
    PaintComboFrame(P, rect(), Set, false, width() - Arrow.left() - 2, FReadOnly, isEnabled(),
                    FFocused, FHot, FColor);
}

void TVekCustomComboBox::PaintField(QPainter& Painter) {
    QStyleOptionComboBox Opt;
    initStyleOption(&Opt);
    Opt.editable = true;
    const QRect Field =
        style()->subControlRect(QStyle::CC_ComboBox, &Opt, QStyle::SC_ComboBoxEditField, this);
    Painter.fillRect(Field, ColorToQColor(FColor));
    TVekOwnerDrawStates State = TVekOwnerDrawState::odComboBoxEdit;
    if (FFocused && !view()->isVisible())
        State |= TVekOwnerDrawState::odSelected | TVekOwnerDrawState::odFocused;
    if (!isEnabled()) State |= TVekOwnerDrawState::odDisabled | TVekOwnerDrawState::odGrayed;
    if (OwnerDraw()) {
        TComboItemDelegate::PaintOwnerDrawnItem(*this, Painter, currentIndex(), Field, State);
        return;
    }
    // The platform's own field: the item text, highlighted while the combo has the focus.
    Painter.save();
    QColor Back = ColorToQColor(FColor);
    QColor Fore = isEnabled() ? ColorToQColor(FFontColor) : ColorToQColor(clGrayText);
    if (isEnabled()) Fore = FontColourOn(Back);
    if (State & TVekOwnerDrawState::odSelected) {
        Back = ColorToQColor(clHighlight);
        Fore = ColorToQColor(clHighlightText);
    }
    Painter.fillRect(Field, Back);
    Painter.setPen(Fore);
    Painter.setFont(TextFont());
    Painter.drawText(Field.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, currentText());
    Painter.restore();
}

QColor TVekCustomComboBox::FontColourOn(const QColor& Background) const {
    const QColor Fore = ColorToQColor(FFontColor);
    return FollowsPalette(FFontColor) ? ReadableTextColor(Background, Fore) : Fore;
}

QColor TVekCustomComboBox::EntryColour(TColor Entry, TColor Default, const QColor& InHand) {
    if (Entry == clNone) return InHand;
    return ColorToQColor(Entry == clDefault ? Default : Entry);
}

void TVekCustomComboBox::DrawItem(QPainter& Canvas, int Index, QRect Rect,
                                  TVekOwnerDrawStates State) {
    if (!isEnabled()) {
        // The palette's disabled text: the inactive-caption colour is a highlight shade, which a
        // dark palette makes a link-like blue.
        Canvas.setPen(ColorToQColor(clGrayText));
    } else {
        const bool Highlit =
            State & (TVekOwnerDrawState::odSelected | TVekOwnerDrawState::odFocused);
        const bool ListItem = !(State & TVekOwnerDrawState::odComboBoxEdit);
        if ((ListItem && Highlit) || !FReadOnly) {
            const TVekComboValues& L = EffectiveListColors();
            const TVekComboValues& D = DefaultComboValues;
            const QColor Pen = Canvas.pen().color();
            const QColor Brush = Canvas.brush().color();
            if (Highlit) {
                Canvas.setPen(EntryColour(L.ListHighlightFontColor, D.ListHighlightFontColor, Pen));
                Canvas.setBrush(EntryColour(L.ListHighlightColor, D.ListHighlightColor, Brush));
            } else {
                Canvas.setPen(EntryColour(L.ListFontColor, D.ListFontColor, Pen));
                Canvas.setBrush(EntryColour(L.ListColor, D.ListColor, Brush));
            }
        }
    }
    if (FOnDrawItem) {
        FOnDrawItem(this, Canvas, Index, Rect, State);
        return;
    }
    Canvas.fillRect(Rect, Canvas.brush());
    if (Index >= 0)
        Canvas.drawText(Rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                        itemText(Index));
}

} // namespace lumo

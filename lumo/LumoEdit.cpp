#include "LumoEdit.h"

#include "LumoContrast.h"
#include "LumoDefaults.h"
#include "LumoEditAccessible.h"
#include "LumoFramePaint.h"
#include "LumoMessages.h"
#include "LumoQtColors.h"
#include "LumoUICtrl.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace lumo {

namespace {

// Control codes of the keys the character stage handles.
constexpr char16_t ChCtrlA = 1;
constexpr char16_t ChBackspace = 8;
constexpr char16_t ChTab = 9;
constexpr char16_t ChEnter = 13;
constexpr char16_t ChCtrlN = 14;
constexpr char16_t ChEscape = 27;
constexpr char16_t ChSpace = 32;

// Shown when a base edit's bounds check fails and nobody handles OnBoundsError.
const char* const NotAcceptableMessage = "Your entered Value is not acceptable!";

Qt::KeyboardModifiers WithoutKeypad(Qt::KeyboardModifiers M) {
    return M & ~Qt::KeypadModifier;
}

// The character a key press types, as the desktop's character message would carry it: Ctrl
// with a letter gives its control code (Ctrl+A 1 ... Ctrl+Z 26) whatever text the platform
// attached, Enter, Escape, Backspace and Tab give theirs, and Ctrl with any other key types
// nothing. QChar() when the key types no character.
QChar KeyEventChar(const QKeyEvent& E) {
    const Qt::KeyboardModifiers M = E.modifiers();
    const int K = E.key();
    const bool Ctrl = (M & Qt::ControlModifier) && !(M & Qt::AltModifier);
    if (Ctrl && K >= Qt::Key_A && K <= Qt::Key_Z) return QChar(char16_t(K - Qt::Key_A + 1));
    switch (K) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(ChEnter);
    case Qt::Key_Escape:
        return QChar(ChEscape);
    case Qt::Key_Backspace:
        return QChar(ChBackspace);
    case Qt::Key_Tab:
        return QChar(ChTab);
    default:
        break;
    }
    const QString T = E.text();
    if (T.isEmpty()) return QChar();
    if (Ctrl && T.at(0).unicode() >= ChSpace) return QChar();
    return T.at(0);
}

// Text a replaced key code types, for the event handed on to QLineEdit.
QString TextOfKey(int Key, Qt::KeyboardModifiers M) {
    if (Key < ChSpace || Key >= 0x01000000) return QString();
    const QString T{QChar(char16_t(Key))};
    return (M & Qt::ShiftModifier) ? T : T.toLower();
}

// Keys whose release may auto-advance: those the desktop numbers from 32 up (printable keys,
// Insert, Delete, Page Up/Down, function keys ...) except the arrows, Home and End.
bool IsAdvanceKey(int Key) {
    if (Key < 0x01000000) return Key >= ChSpace;
    switch (Key) {
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Pause:
    case Qt::Key_Clear:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        return false;
    default:
        return true;
    }
}

QString ApplyCharCase(const QString& S, TVekEditCharCase Case) {
    switch (Case) {
    case TVekEditCharCase::ecUpperCase:
        return S.toUpper();
    case TVekEditCharCase::ecLowerCase:
        return S.toLower();
    case TVekEditCharCase::ecNormal:
        break;
    }
    return S;
}

// Focus changes that are no real change of the control the user works in: a popup menu or
// list opening over the edit, or the whole window losing or regaining activation.
bool IsTransientFocusReason(Qt::FocusReason R) {
    return R == Qt::PopupFocusReason || R == Qt::ActiveWindowFocusReason;
}

// Whether A is the standard context-menu action of that name. Newer Qt versions name the
// actions; older ones are recognised by their text, which QLineEdit translates in its own
// context (the shortcut follows a tab).
bool IsStandardAction(const QAction& A, const char* ObjectName, const char* SourceText) {
    if (A.objectName() == QLatin1String(ObjectName)) return true;
    return A.text().section(QLatin1Char('\t'), 0, 0) ==
           QCoreApplication::translate("QLineEdit", SourceText);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TVekCustomStartEdit

TVekCustomStartEdit::TVekCustomStartEdit(QWidget* Parent)
    : QLineEdit(Parent), FColorSet(std::make_unique<TVekEditColorSet>()),
      FNullStr(QString::fromStdString(DefaultNullStr)) {
    InstallEditAccessibility();
    FColorSet->SetOnChange([this] { ColorSetChange(); });
    FColorSet->SetOnFlatChange([this] { ColorSetFlatChange(); });
    FColorSet->SetOnParentColor([this] { ColorSetParentColor(); });
    FColorSet->SetOnParentFont([this] { ColorSetParentFont(); });
    RecreateWindow();
    AdjustHeight();
}

TVekCustomStartEdit::~TVekCustomStartEdit() {
    // The set's handlers call back into this object; nothing may reach them any more.
    FColorSet->SetOnChange(nullptr);
    FColorSet->SetOnFlatChange(nullptr);
    FColorSet->SetOnParentColor(nullptr);
    FColorSet->SetOnParentFont(nullptr);
}

void TVekCustomStartEdit::SetAutoSize(bool Value) {
    FAutoSize = Value;
    if (Value) {
        FMultiLine = false;
        AdjustHeight();
    }
}

void TVekCustomStartEdit::SetMultiLine(bool Value) {
    FMultiLine = Value;
    if (Value) FAutoSize = false;
}

void TVekCustomStartEdit::AdjustHeight() {
    if (FAutoSize) resize(width(), sizeHint().height());
}

void TVekCustomStartEdit::SetRight(int Value) {
    if (Value != Right()) move(Value - width(), y());
}

int TVekCustomStartEdit::Right() const {
    return x() + width();
}

void TVekCustomStartEdit::SetBottom(int Value) {
    if (Value != Bottom()) move(x(), Value - height());
}

int TVekCustomStartEdit::Bottom() const {
    return y() + height();
}

void TVekCustomStartEdit::SetUICtrl(TVekUICtrl* Value) {
    if (FUILink.SetCtrl(Value)) LinkChanged();
}

void TVekCustomStartEdit::SetUIUsage(TVekUIUsageTypes Value) {
    if (!FUILink.SetUsage(Value)) return;
    LinkChanged();
    DisplayValue();
}

void TVekCustomStartEdit::LinkChanged() {
    RecreateWindow();
    // A controller that keeps read-only edits as tab stops gives this one its stop back.
    if (SettingsCtrl(TVekUIUsageType::eutNavigation) && !NoTabStopOnReadOnly() && isReadOnly())
        SetTabStop(true);
}

void TVekCustomStartEdit::UICtrlDestroyed(TVekUICtrl* Controller) {
    if (FUILink.Forget(Controller)) RecreateWindow();
}

TVekUICtrl* TVekCustomStartEdit::SettingsCtrl(TVekUIUsageType Usage) const {
    return FUILink.SettingsCtrl(Usage);
}

void TVekCustomStartEdit::SetColorSet(const TVekEditColorSet& Value) {
    FColorSet->Assign(Value);
}

const TVekEditColorSet& TVekCustomStartEdit::EffectiveColorSet() const {
    if (const TVekCompleteColorSet* Set = FUILink.ColorSet()) return *Set;
    return *FColorSet;
}

QString TVekCustomStartEdit::NullStr() const {
    if (const TVekUICtrl* C = SettingsCtrl(TVekUIUsageType::eutBlank_Null))
        return QString::fromStdString(C->NullStr());
    return FNullStr;
}

void TVekCustomStartEdit::SetNullStr(const QString& Value) {
    if (Value == FNullStr) return;
    FNullStr = Value;
    DisplayValue();
}

bool TVekCustomStartEdit::BlankWhenNull() const {
    if (const TVekUICtrl* C = SettingsCtrl(TVekUIUsageType::eutBlank_Null)) {
        if (C->UseTypesInBlanks()) {
            if (FValueKind == TVekEditValueKind::evkDate) return C->DateBlankWhenNull();
            if (FValueKind == TVekEditValueKind::evkCurrency) return C->CurrBlankWhenNull();
        }
        return C->BlankWhenNull();
    }
    return FBlankWhenNull;
}

void TVekCustomStartEdit::SetBlankWhenNull(bool Value) {
    if (Value == FBlankWhenNull) return;
    FBlankWhenNull = Value;
    DisplayValue();
}

bool TVekCustomStartEdit::BlankWhenZero() const {
    if (const TVekUICtrl* C = SettingsCtrl(TVekUIUsageType::eutBlank_Null)) {
        if (C->UseTypesInBlanks()) {
            if (FValueKind == TVekEditValueKind::evkDate) return C->DateBlankWhenZero();
            if (FValueKind == TVekEditValueKind::evkCurrency) return C->CurrBlankWhenZero();
        }
        return C->BlankWhenZero();
    }
    return FBlankWhenZero;
}

void TVekCustomStartEdit::SetBlankWhenZero(bool Value) {
    if (Value == FBlankWhenZero) return;
    FBlankWhenZero = Value;
    DisplayValue();
}

void TVekCustomStartEdit::SetColor(TColor Value) {
    if (Value == FColor) return;
    FColor = Value;
    ApplyPalette();
}

void TVekCustomStartEdit::SetFontColor(TColor Value) {
    if (Value == FFontColor) return;
    FFontColor = Value;
    ApplyPalette();
}

bool TVekCustomStartEdit::TabStop() const {
    return (focusPolicy() & Qt::TabFocus) != 0;
}

void TVekCustomStartEdit::SetTabStop(bool Value) {
    setFocusPolicy(Value ? Qt::StrongFocus : Qt::ClickFocus);
}

void TVekCustomStartEdit::SetPopupMenu(QMenu* Menu, bool AutoPopup) {
    FPopupMenu = Menu;
    FPopupAutoPopup = AutoPopup;
    UpdateColors(true);
}

bool TVekCustomStartEdit::HasPopupMenu() const {
    return !FPopupMenu.isNull() || contextMenuPolicy() == Qt::CustomContextMenu;
}

bool TVekCustomStartEdit::HasAutoPopupMenu() const {
    return !FPopupMenu.isNull() && FPopupAutoPopup;
}

bool TVekCustomStartEdit::SpecialColorActive() const {
    // The event's Sender is the edit as a QObject, as for every other event of the edit.
    QObject* Sender = const_cast<TVekCustomStartEdit*>(this);
    return ResolveSpecialColor(FUILink.Ctrl(), FUILink.Usage(), *FColorSet, FOnSpecialColor, Sender,
                               HasPopupMenu(), HasAutoPopupMenu());
}

void TVekCustomStartEdit::SetSign(int Sign) {
    const int S = (Sign > 0) - (Sign < 0);
    if (S == FSign) return;
    FSign = S;
    SignChanged();
}

TColor TVekCustomStartEdit::ParentColorValue() const {
    const QWidget* P = parentWidget();
    const QColor C =
        P ? P->palette().color(QPalette::Window) : QApplication::palette().color(QPalette::Window);
    return QColorToColor(C);
}

void TVekCustomStartEdit::UpdateColors(bool Invalidate) {
    if (FNoColorUpdate) return;
    // Writing the font below comes back through changeEvent.
    FNoColorUpdate = true;
    const TVekEditColorSet& Set = EffectiveColorSet();
    // A set without a read-write colour of its own shows the parent's colour.
    if (Set.RWColor() == clNone) FColor = ParentColorValue();
    TColor Back = FColor;
    TColor Fore = FFontColor;
    const TFontStyles BaseStyle = FontStylesOf(BaseFont());
    TFontStyles Style = BaseStyle;
    Set.GetNumberColors(isEnabled(), isReadOnly(), FFocused, FHot, SpecialColorActive(), FSign,
                        Back, Fore, Style);
    FColor = Back;
    FFontColor = Fore;
    ApplyPalette();
    // The state's style adds to the font's own, so a bold font stays bold.
    ApplyFontStyle(Style & ~BaseStyle);
    // The flat frame itself is drawn by paintEvent from the same state.
    ApplyFlatLook();
    FNoColorUpdate = false;
    if (Invalidate) update();
}

namespace {

// A widget's font names what was set on the widget and on its parents alike. The part of its own
// is what the parent does not name, or names with another value.
QFont OwnPartOf(const QFont& Font, const QFont& Parent) {
    auto Mask = Font.resolveMask();
    const auto Shared = Mask & Parent.resolveMask();
    for (unsigned Bit = 1; Bit != 0 && Bit <= Shared; Bit <<= 1) {
        if ((Shared & Bit) == 0) continue;
        QFont Without = Font;
        Without.setResolveMask(Mask & ~Bit);
        if (Without.resolve(Parent) == Font) Mask &= ~Bit;
    }
    QFont Own = Font;
    Own.setResolveMask(Mask);
    return Own;
}

} // namespace

QFont TVekCustomStartEdit::InheritedFont() const {
    const QWidget* P = parentWidget();
    return P && !isWindow() ? P->font() : QApplication::font(this);
}

QFont TVekCustomStartEdit::BaseFont() const {
    return FHasCodeFont ? FCodeFont.resolve(InheritedFont()) : InheritedFont();
}

void TVekCustomStartEdit::NoteFontChange() {
    // With the style font in place, a change that leaves it intact came from the parent; any
    // other result means code set a font of its own over it.
    if (FStyled && font() == FStyleFont.resolve(InheritedFont())) return;
    FStyled = false;
    FHasCodeFont = testAttribute(Qt::WA_SetFont);
    FCodeFont = FHasCodeFont ? OwnPartOf(font(), InheritedFont()) : QFont();
}

void TVekCustomStartEdit::ApplyFontStyle(TFontStyles Added) {
    if (Added == 0) {
        if (!FStyled) return;
        FStyled = false;
        setFont(FCodeFont);
        return;
    }
    // Only the added attributes join what code named: everything else keeps following whoever
    // set it.
    QFont Styled = FCodeFont;
    if (Added & fsBold) Styled.setBold(true);
    if (Added & fsItalic) Styled.setItalic(true);
    if (Added & fsUnderline) Styled.setUnderline(true);
    if (Added & fsStrikeOut) Styled.setStrikeOut(true);
    if (FStyled && Styled == FStyleFont && Styled.resolveMask() == FStyleFont.resolveMask()) return;
    FStyleFont = Styled;
    FStyled = true;
    setFont(Styled);
}

void TVekCustomStartEdit::FollowParentFont() {
    FHasCodeFont = false;
    FCodeFont = QFont();
    FStyled = false;
    setFont(QFont());
    UpdateColors(true);
}

bool TVekCustomStartEdit::SignColorIsDefault() const {
    const TVekEditColorSet& Set = EffectiveColorSet();
    if (!Set.DefaultNumberFontColor(FSign)) return false;
    const TVekEditValues& D = DefaultEditValues;
    return FFontColor == (FSign < 0 ? D.NumNegFontColor : D.NumPosFontColor);
}

void TVekCustomStartEdit::ApplyPalette() {
    const QPalette& App = QApplication::palette();
    QPalette P = palette();
    QColor Back = ColorToQColor(FColor, App);
    if (!Back.isValid()) Back = App.color(QPalette::Base);
    QColor Fore = ColorToQColor(FFontColor, App);
    if (!Fore.isValid()) Fore = App.color(QPalette::Text);
    // A desktop text colour follows the palette but the state colours need not: a dark palette's
    // light text would vanish on the fixed pale yellow of the focus state.
    if (FollowsPalette(FFontColor)) Fore = ReadableTextColor(Back, Fore);
    // The default sign colours are navy and red, which vanish on a dark base (and red is faint
    // even on white); a shade of the same hue keeps the sign's meaning readable. A sign colour
    // someone chose stays as it is.
    else if (SignColorIsDefault())
        Fore = ReadableShadeOf(Back, Fore);
    P.setColor(QPalette::Base, Back);
    // A disabled edit keeps the desktop's grey text.
    P.setColor(QPalette::Active, QPalette::Text, Fore);
    P.setColor(QPalette::Inactive, QPalette::Text, Fore);
    if (P != palette()) setPalette(P);
}

bool TVekCustomStartEdit::FlatFrameActive() const {
    return FBorderStyle == TVekBorderStyle::bsSingle && EffectiveColorSet().Flat();
}

void TVekCustomStartEdit::ApplyFlatLook() {
    const bool Flat = FlatFrameActive();
    const bool NativeFrame = !Flat && FBorderStyle == TVekBorderStyle::bsSingle;
    // Keep the text clear of the painted rings: the border rings plus one of background, or
    // the two background rings and the inset ring of the underline look.
    int M = 0;
    if (Flat) {
        const TVekEditColorSet& Set = EffectiveColorSet();
        M = Set.LineEdit() ? 3 : Set.BorderSize() + 1;
    }
    const QMargins Margins(M, M, M, M);
    if (NativeFrame == hasFrame() && Margins == textMargins()) return;
    setFrame(NativeFrame);
    setTextMargins(Margins);
    AdjustHeight();
}

void TVekCustomStartEdit::RecreateWindow() {
    ApplyFlatLook();
    UpdateColors(true);
}

void TVekCustomStartEdit::RefreshColors() {
    UpdateColors(true);
}

void TVekCustomStartEdit::RefreshFlat() {
    if (FColorSet->Flat())
        UpdateColors(true);
    else
        RecreateWindow();
}

void TVekCustomStartEdit::SetBorderStyleValue(TVekBorderStyle Value) {
    if (Value == FBorderStyle) return;
    FBorderStyle = Value;
    RecreateWindow();
}

void TVekCustomStartEdit::ColorSetChange() {
    if (!FLoading && FOnColorSetChange) FOnColorSetChange(this);
    UpdateColors(true);
}

void TVekCustomStartEdit::ColorSetFlatChange() {
    RecreateWindow();
}

void TVekCustomStartEdit::ColorSetParentColor() {
    FColor = ParentColorValue();
    UpdateColors(true);
}

void TVekCustomStartEdit::ColorSetParentFont() {
    FollowParentFont();
}

void TVekCustomStartEdit::WriteText(const QString& Value) {
    if (text() == Value) return;
    const bool WasModified = isModified();
    setText(Value);
    setModified(WasModified);
}

void TVekCustomStartEdit::DoEnter() {
    FEnterText = text();
    FFocused = true;
    FFirstClick = true;
    if (ClearModifiedOnEnter) setModified(false);
    UpdateColors(true);
    if (FAutoSelect) selectAll();
    if (FOnEnter) FOnEnter(this);
}

void TVekCustomStartEdit::DoExit() {
    FFocused = false;
    FFirstClick = false;
    UpdateColors(true);
    if (!isReadOnly() && text() != FEnterText) setModified(true);
    if (FOnExit) FOnExit(this);
}

void TVekCustomStartEdit::focusInEvent(QFocusEvent* Event) {
    const bool HadSelection = hasSelectedText();
    QLineEdit::focusInEvent(Event);
    if (FFocused) return;
    // QLineEdit selects all when tabbed into; AutoSelect decides that here.
    if (!FAutoSelect && !HadSelection) deselect();
    DoEnter();
}

void TVekCustomStartEdit::focusOutEvent(QFocusEvent* Event) {
    QLineEdit::focusOutEvent(Event);
    if (!FFocused || IsTransientFocusReason(Event->reason())) return;
    DoExit();
}

void TVekCustomStartEdit::enterEvent(QEnterEvent* Event) {
    QLineEdit::enterEvent(Event);
    FHot = true;
    if (FOnMouseEnter) FOnMouseEnter(this);
    if (EffectiveColorSet().HotTracking()) UpdateColors(true);
}

void TVekCustomStartEdit::leaveEvent(QEvent* Event) {
    QLineEdit::leaveEvent(Event);
    FHot = false;
    if (FOnMouseExit) FOnMouseExit(this);
    if (EffectiveColorSet().HotTracking()) UpdateColors(true);
}

void TVekCustomStartEdit::changeEvent(QEvent* Event) {
    QLineEdit::changeEvent(Event);
    switch (Event->type()) {
    case QEvent::FontChange:
        if (FNoColorUpdate) break;
        NoteFontChange();
        AdjustHeight();
        UpdateColors(true);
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

void TVekCustomStartEdit::paintEvent(QPaintEvent* Event) {
    QLineEdit::paintEvent(Event);
    if (!FlatFrameActive()) return;
    QPainter P(this);
    PaintEditFrame(P, rect(), EffectiveColorSet(), isReadOnly(), isEnabled(), FFocused, FHot,
                   FColor);
}

void TVekCustomStartEdit::mousePressEvent(QMouseEvent* Event) {
    QLineEdit::mousePressEvent(Event);
    if (FOnMouseDown) {
        const QPoint P = Event->position().toPoint();
        FOnMouseDown(this, Event->button(), Event->modifiers(), P.x(), P.y());
    }
}

void TVekCustomStartEdit::mouseReleaseEvent(QMouseEvent* Event) {
    const QPoint P = Event->position().toPoint();
    if (Event->button() == Qt::MiddleButton && PasteSelectionAt(P))
        Event->accept();
    else
        QLineEdit::mouseReleaseEvent(Event);
    if (FOnMouseUp) FOnMouseUp(this, Event->button(), Event->modifiers(), P.x(), P.y());
    if (FOnClick && Event->button() == Qt::LeftButton && rect().contains(P)) FOnClick(this);
}

void TVekCustomStartEdit::mouseDoubleClickEvent(QMouseEvent* Event) {
    QLineEdit::mouseDoubleClickEvent(Event);
    if (FOnDblClick) FOnDblClick(this);
}

void TVekCustomStartEdit::mouseMoveEvent(QMouseEvent* Event) {
    QLineEdit::mouseMoveEvent(Event);
    if (FOnMouseMove) {
        const QPoint P = Event->position().toPoint();
        FOnMouseMove(this, Event->modifiers(), P.x(), P.y());
    }
}

// ---------------------------------------------------------------------------------------------
// TVekCustomEdit

TVekCustomEdit::TVekCustomEdit(QWidget* Parent) : TVekCustomStartEdit(Parent) {
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (FOnChange) FOnChange(this);
    });
}

TVekCustomEdit::~TVekCustomEdit() = default;

bool TVekCustomEdit::AllowKbdNull() const {
    const TVekUICtrl* C = SettingsCtrl(TVekUIUsageType::eutBlank_Null);
    return C ? C->AllowKbdNull() : FAllowKbdNull;
}

void TVekCustomEdit::SetAllowKbdNull(bool Value) {
    FAllowKbdNull = Value;
}

bool TVekCustomEdit::BlankIsNull() const {
    if (const TVekUICtrl* C = SettingsCtrl(TVekUIUsageType::eutBlank_Null)) {
        if (C->UseTypesInBlanks()) {
            if (ValueKind() == TVekEditValueKind::evkDate) return C->DateBlankIsNull();
            if (ValueKind() == TVekEditValueKind::evkCurrency) return C->CurrBlankIsNull();
        }
        return C->BlankIsNull();
    }
    return FBlankIsNull;
}

void TVekCustomEdit::SetBlankIsNull(bool Value) {
    FBlankIsNull = Value;
}

void TVekCustomEdit::SetAlignment(TVekAlignment Value) {
    FAlignment = Value;
    Qt::Alignment H = Qt::AlignLeft;
    if (Value == TVekAlignment::taRightJustify) H = Qt::AlignRight;
    if (Value == TVekAlignment::taCenter) H = Qt::AlignHCenter;
    setAlignment(H | Qt::AlignVCenter);
}

void TVekCustomEdit::SetReadOnly(bool Value) {
    setReadOnly(Value);
    if (Value && !NoTabStopOnReadOnly()) SetTabStop(true);
    UpdateColors(true);
}

void TVekCustomEdit::SetAutoSelectClick(bool Value) {
    FAutoSelectClick = Value;
}

void TVekCustomEdit::SetMaxLength(int Value) {
    FMaxLength = Value > 0 ? Value : 0;
    // QLineEdit's own "no limit" is its maximum length.
    setMaxLength(FMaxLength > 0 ? FMaxLength : 32767);
}

void TVekCustomEdit::SetCharCase(TVekEditCharCase Value) {
    FCharCase = Value;
    if (Value != TVekEditCharCase::ecNormal && !FNull) WriteText(ApplyCharCase(text(), Value));
}

void TVekCustomEdit::SetPasswordChar(QChar Value) {
    FPasswordChar = Value;
    setEchoMode(Value.isNull() ? QLineEdit::Normal : QLineEdit::Password);
}

void TVekCustomEdit::NullChanged() {
    if (FOnNullChange) FOnNullChange(this);
}

void TVekCustomEdit::SetNull(bool Value) {
    if (Value == FNull) return;
    FNull = Value;
    if (!isReadOnly()) setModified(true);
    DisplayValue();
    NullChanged();
}

void TVekCustomEdit::LeaveNullForInput() {
    // The null flag goes straight off: through SetNull, DisplayValue would put the empty text
    // back through the blank-is-null rule and make the edit null again.
    FNull = false;
    FLastText.clear();
    WriteText(QString());
    setModified(true);
    NullChanged();
}

QString TVekCustomEdit::AsString() const {
    if (FNull) return QString();
    FLastText = text();
    return FLastText;
}

void TVekCustomEdit::SetAsString(const QString& Value) {
    // An empty text with blank-is-null makes the edit null.
    if (BlankIsNull() && Value.isEmpty() && !FNull) {
        SetNull(true);
        DisplayValue();
        return;
    }
    // A null edit stays null while it is given its own null text (or, with blank-when-null,
    // the empty text); anything else turns null off.
    bool NullTurnedOff = false;
    if (FNull) {
        FNull = BlankWhenNull() ? Value.isEmpty() : Value == NullStr();
        NullTurnedOff = !FNull;
    }
    WriteText(Value);
    if (Value != FLastText || NullTurnedOff) {
        FLastText = Value;
        TextToValue();
        if (!FRegrouping) DisplayValue();
    }
}

void TVekCustomEdit::DisplayValue() {
    if (FNull) WriteText(BlankWhenNull() ? QString() : NullStr());
}

void TVekCustomEdit::Clear() {
    clear();
    FLastText.clear();
    SetNull(false);
}

void TVekCustomEdit::CutToClipboard() {
    if (isReadOnly()) return;
    cut();
    setModified(true);
}

void TVekCustomEdit::PasteFromClipboard() {
    PasteText(QApplication::clipboard()->text());
}

void TVekCustomEdit::PasteSelection() {
    const QClipboard* Clipboard = QApplication::clipboard();
    if (Clipboard->supportsSelection()) PasteText(Clipboard->text(QClipboard::Selection));
}

void TVekCustomEdit::PasteText(const QString& Value) {
    if (isReadOnly()) return;
    QString Input = FilterInput(Value);
    // Nothing acceptable leaves the edit as it was, null included.
    if (Input.isEmpty()) return;
    if (FNull) LeaveNullForInput();
    if (FCharCase != TVekEditCharCase::ecNormal) Input = ApplyCharCase(Input, FCharCase);
    insert(Input);
    setModified(true);
}

QString TVekCustomEdit::FilterInput(const QString& Value) const {
    QString Kept;
    Kept.reserve(Value.size());
    for (const QChar C : Value)
        if (IsValidChar(C)) Kept.append(C);
    return Kept;
}

void TVekCustomEdit::ClearUndo() {
    // QLineEdit forgets its undo history whenever its text is set.
    const int Cursor = cursorPosition();
    const bool WasModified = isModified();
    setText(text());
    setModified(WasModified);
    setCursorPosition(Cursor);
}

int TVekCustomEdit::SelStart() const {
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void TVekCustomEdit::SetSelStart(int Value) {
    setCursorPosition(Value);
}

void TVekCustomEdit::SetSelLength(int Value) {
    setSelection(SelStart(), Value);
}

void TVekCustomEdit::RaiseKeyPress(QChar& Key) {
    if (FOnKeyPress) FOnKeyPress(this, Key);
}

void TVekCustomEdit::KeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    const Qt::KeyboardModifiers Mods = WithoutKeypad(Shift);
    if (Key == Qt::Key_Delete && Mods == Qt::NoModifier && isReadOnly()) {
        Key = 0;
        return;
    }
    if (FNumPadDecimal && (Shift & Qt::KeypadModifier) &&
        (Key == Qt::Key_Period || Key == Qt::Key_Comma))
        FNumPadDecimalKey = true;
    if (Key == Qt::Key_Insert && Mods == Qt::ShiftModifier && isReadOnly()) {
        Key = 0;
        return;
    }
    if ((Key == Qt::Key_Up || Key == Qt::Key_Down) && Mods == Qt::NoModifier && ArrowsAsTab()) {
        focusNextPrevChild(Key == Qt::Key_Down);
        Key = 0;
        return;
    }
    if (FOnKeyDown) FOnKeyDown(this, Key, Shift);
}

void TVekCustomEdit::KeyPress(QChar& Key) {
    RaiseKeyPress(Key);
    if (!Key.isNull()) ProcessKey(Key);
}

void TVekCustomEdit::ProcessKey(QChar& Key) {
    const char16_t C = Key.unicode();
    if (C == ChEnter) {
        if (MultiLine()) return;
        Key = QChar();
        if (EnterAsTab()) focusNextPrevChild(true);
        return;
    }
    if (C == ChEscape && EscUndoes()) {
        Key = QChar();
        undo();
        return;
    }
    if (C == ChCtrlN && AllowKbdNull() && !isReadOnly()) {
        Key = QChar();
        SetNull(true);
        if (FOnNull) FOnNull(this);
        return;
    }
    if (C == ChCtrlA) {
        selectAll();
        Key = QChar();
        return;
    }
    if (C < ChSpace) return;
    if (isReadOnly() || !IsValidChar(Key)) {
        Key = QChar();
        return;
    }
    if (FNull) LeaveNullForInput();
}

bool TVekCustomEdit::EscUndoes() const {
    return ESCAsUndo() && isUndoAvailable();
}

bool TVekCustomEdit::IsValidChar(QChar Key) const {
    return Key.unicode() > 31;
}

void TVekCustomEdit::KeyUp(int& Key, Qt::KeyboardModifiers Shift) {
    if (FOnKeyUp) FOnKeyUp(this, Key, Shift);
    if (Key == 0 || !FAutoAdvance || (Shift & Qt::AltModifier) || FMaxLength <= 0) return;
    if (text().length() == FMaxLength && IsAdvanceKey(Key)) {
        focusNextPrevChild(true);
        Key = 0;
    }
}

bool TVekCustomEdit::event(QEvent* Event) {
    // Keys the edit handles itself must not be taken by window shortcuts first.
    if (Event->type() == QEvent::ShortcutOverride) {
        auto* K = static_cast<QKeyEvent*>(Event);
        const QChar Ch = KeyEventChar(*K);
        if ((Ch == QChar(ChEscape) && EscUndoes()) || (Ch == QChar(ChCtrlN) && AllowKbdNull()) ||
            Ch == QChar(ChCtrlA) || Ch == QChar(ChEnter)) {
            Event->accept();
            return true;
        }
    }
    return TVekCustomStartEdit::event(Event);
}

void TVekCustomEdit::keyPressEvent(QKeyEvent* Event) {
    // A handler may replace the key; the rest of the way then uses an event for the new key.
    std::unique_ptr<QKeyEvent> Replaced;
    QKeyEvent* E = Event;
    const auto Replace = [&](int Key) {
        if (Key == E->key()) return;
        Replaced = std::make_unique<QKeyEvent>(E->type(), Key, E->modifiers(),
                                               TextOfKey(Key, E->modifiers()), E->isAutoRepeat(),
                                               E->count());
        E = Replaced.get();
    };

    int Key = Event->key();
    if (FOnCNKeyDown) {
        FOnCNKeyDown(this, Key, Event->modifiers());
        if (Key == 0) {
            Event->accept();
            return;
        }
        Replace(Key);
    }

    FNumPadDecimalKey = false;
    KeyDown(Key, E->modifiers());
    if (Key == 0) {
        FNumPadDecimalKey = false;
        Event->accept();
        return;
    }
    Replace(Key);

    QChar Ch = KeyEventChar(*E);
    const QChar Typed = Ch;
    if (!Ch.isNull()) KeyPress(Ch);
    FNumPadDecimalKey = false;
    if (!Typed.isNull() && Ch.isNull()) {
        Event->accept();
        return;
    }

    // Paste and cut go through the edit's own operations (read-only and null rules).
    if (E->matches(QKeySequence::Paste)) {
        PasteFromClipboard();
        Event->accept();
        return;
    }
    if (E->matches(QKeySequence::Cut)) {
        CutToClipboard();
        Event->accept();
        return;
    }

    if (Ch.unicode() >= ChSpace && FCharCase != TVekEditCharCase::ecNormal)
        Ch = ApplyCharCase(QString(Ch), FCharCase).at(0);
    if (Ch != Typed) {
        Replaced = std::make_unique<QKeyEvent>(E->type(), E->key(), E->modifiers(), QString(Ch),
                                               E->isAutoRepeat(), E->count());
        E = Replaced.get();
    }
    QLineEdit::keyPressEvent(E);
    Event->setAccepted(E->isAccepted());
}

void TVekCustomEdit::keyReleaseEvent(QKeyEvent* Event) {
    QLineEdit::keyReleaseEvent(Event);
    int Key = Event->key();
    KeyUp(Key, Event->modifiers());
    if (Key == 0) Event->accept();
}

void TVekCustomEdit::contextMenuEvent(QContextMenuEvent* Event) {
    Event->accept();
    if (QMenu* Own = PopupMenu()) {
        if (PopupAutoPopup()) Own->exec(Event->globalPos());
    } else {
        const std::unique_ptr<QMenu> Menu(createStandardContextMenu());
        // Route the menu's paste and cut through the edit's own operations.
        for (QAction* A : Menu->actions()) {
            const bool IsPaste = IsStandardAction(*A, "edit-paste", "&Paste");
            if (!IsPaste && !IsStandardAction(*A, "edit-cut", "Cu&t")) continue;
            A->disconnect(this);
            connect(A, &QAction::triggered, this, [this, IsPaste] {
                if (IsPaste)
                    PasteFromClipboard();
                else
                    CutToClipboard();
            });
        }
        Menu->exec(Event->globalPos());
    }
    if (AfterContextMenu()) AfterContextMenu()(this);
}

void TVekCustomEdit::mouseReleaseEvent(QMouseEvent* Event) {
    TVekCustomStartEdit::mouseReleaseEvent(Event);
    if (Event->button() != Qt::LeftButton || !FFirstClick) return;
    FFirstClick = false;
    if (FAutoSelectClick) selectAll();
}

void TVekCustomEdit::dropEvent(QDropEvent* Event) {
    // Text moved within the edit has passed the rules already.
    if (Event->source() == this || !Event->mimeData()->hasText()) {
        QLineEdit::dropEvent(Event);
        return;
    }
    // Ends the line edit's drag feedback (its drop caret).
    QDragLeaveEvent Leave;
    QLineEdit::dragLeaveEvent(&Leave);
    if (isReadOnly()) {
        Event->ignore();
        return;
    }
    setCursorPosition(cursorPositionAt(Event->position().toPoint()));
    PasteText(Event->mimeData()->text());
    Event->acceptProposedAction();
}

bool TVekCustomEdit::PasteSelectionAt(const QPoint& Pos) {
    if (!QApplication::clipboard()->supportsSelection()) return false;
    if (!isReadOnly()) {
        setCursorPosition(cursorPositionAt(Pos));
        PasteSelection();
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// TVekBaseEdit

TVekBaseEdit::TVekBaseEdit(QWidget* Parent) : TVekCustomEdit(Parent) {
    resize(81, height());
}

TVekBaseEdit::~TVekBaseEdit() = default;

void TVekBaseEdit::SetBoundsEnabled(bool Value) {
    FBoundsEnabled = Value;
}

void TVekBaseEdit::DisplayValue() {
    if (!Null())
        SetAsString(text());
    else
        WriteText(BlankWhenNull() ? QString() : NullStr());
}

void TVekBaseEdit::SignChanged() {
    if (!Loading() && FOnSignChange) FOnSignChange(this);
    UpdateColors(true);
}

void TVekBaseEdit::BoundsError() {
    if (!FBoundsEnabled) return;
    if (FOnBoundsError)
        FOnBoundsError(this, text(), TVekBoundsValidationType::evtNone);
    else
        ShowErrorMessage(QString::fromLatin1(NotAcceptableMessage));
}

void TVekBaseEdit::DoExit() {
    bool FurtherChecking = true;
    if (FOnExitStart) {
        // The handler sees the text as it stands (the null text while null, which the AsString
        // setter then keeps null).
        QString T = text();
        FOnExitStart(this, T, FurtherChecking);
        SetAsString(T);
    }
    if (BlankIsNull() && text().isEmpty() && !Null()) {
        // Only the flag: DisplayValue below shows the null text.
        SetNullFlag(true);
    }
    TextToValue();
    DisplayValue();
    if (FBoundsEnabled && FurtherChecking) BoundsError();
    TVekCustomStartEdit::DoExit();
}

} // namespace lumo

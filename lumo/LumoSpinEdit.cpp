/*
 * Spin edit for unsigned 32-bit values, built as a panel holding a TVekPosEdit editor and two
 * speed buttons. The panel keeps the bounds, wrapping and page step, while the editor holds the
 * number; every read clamps the editor's 64-bit value into range and writes it back if it was
 * outside. Button clicks and arrow or page keys all end in StepBy or SetValue. The editor's
 * callbacks are routed into the panel's own events, and the panel filters the editor's and
 * buttons' events. While the editor has focus the global DefaultArrowsAsTab is switched off and
 * saved, then restored on exit or destruction.
 */
#include "LumoSpinEdit.h"

#include "LumoButtons.h"
#include "LumoDefaults.h"
#include "LumoQtColors.h"
#include "LumoUICtrl.h"

#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <QString>

#include <algorithm>
#include <limits>

namespace lumo {

namespace {

// Size of the arrow glyphs in device-independent pixels.
constexpr int GlyphWidth = 7;
constexpr int GlyphHeight = 4;

// The upper bound of the full range. SetMax keeps FUnbounded only while Max equals this value.
constexpr std::uint32_t MaxLongWord = std::numeric_limits<std::uint32_t>::max();

// An arrow drawn for one device pixel ratio, row by row in device pixels so that its edges
// stay on the pixel grid (a 45-degree staircase) at any scale instead of being smoothed.
// Every spin edit in the program draws the same few arrows, so they are kept in the pixmap cache
// instead of being drawn again for each box and each palette change.
QPixmap ArrowPixmap(bool Up, qreal Dpr, const QColor& Color) {
    // Direction, ratio and ARGB as eight hex digits each go into the key, so every colour and
    // scale gets its own entry. Example: up, ratio 2, opaque black gives
    // "lumo-spin-arrow-u-2-ff000000".
    const QString Key = QStringLiteral("lumo-spin-arrow-%1-%2-%3")
                            .arg(Up ? 'u' : 'd')
                            .arg(Dpr)
                            .arg(Color.rgba(), 8, 16, QLatin1Char('0'));
    // The pixmap cache may drop entries at any time, so a miss just draws the arrow again.
    if (QPixmap Cached; QPixmapCache::find(Key, &Cached)) return Cached;
    // Example: ratio 1.5 gives W = qRound(10.5) = 11 and H = 6. The floor of 1 keeps a tiny ratio
    // from producing an empty image.
    const int W = std::max(1, qRound(GlyphWidth * Dpr));
    const int H = std::max(1, qRound(GlyphHeight * Dpr));
    QImage Img(W, H, QImage::Format_ARGB32_Premultiplied);
    Img.fill(Qt::transparent);
    // The tip is one pixel wide for an odd width, two for an even one, so the arrow is centred.
    const int Tip = W % 2 != 0 ? 1 : 2;
    // Each row is two pixels wider than the one before, so the rows stop once they reach the full
    // width or the height runs out. Ratio 1: Tip 1, Rows min(4, 4) = 4, widths 1, 3, 5, 7. Ratio
    // 2: W 14, H 8, Tip 2, Rows 7, Top 0, widths 2 to 14.
    const int Rows = std::min(H, (W - Tip) / 2 + 1);
    const int Top = (H - Rows) / 2;
    QPainterPath Path;
    for (int R = 0; R < Rows; ++R) {
        const int RowWidth = Tip + 2 * R;
        // The up arrow puts its narrow tip in the top row, and the down arrow in the bottom row.
        const int Y = Up ? Top + R : Top + Rows - 1 - R;
        // W and RowWidth are both odd or both even, so the integer halving centres every row
        // exactly.
        Path.addRect(QRectF((W - RowWidth) / 2, Y, RowWidth, 1));
    }
    {
        QPainter Painter(&Img);
        // Antialiasing stays off, so the row rectangles fill whole pixels only.
        Painter.setRenderHint(QPainter::Antialiasing, false);
        Painter.fillPath(Path, Color);
    }
    QPixmap Pm = QPixmap::fromImage(Img);
    // With the ratio set, the pixmap draws at GlyphWidth by GlyphHeight logical pixels.
    Pm.setDevicePixelRatio(Dpr);
    QPixmapCache::insert(Key, Pm);
    return Pm;
}

// The arrow for the usual scales and the current one, in the normal and the disabled colour.
QIcon ArrowIcon(bool Up, qreal CurrentDpr, const QPalette& Palette) {
    const QColor Normal = Palette.color(QPalette::Active, QPalette::ButtonText);
    const QColor Disabled = Palette.color(QPalette::Disabled, QPalette::ButtonText);
    QIcon Icon;
    QList<qreal> Ratios{1.0, 2.0};
    // Ratios 1 and 2 are always present. A screen at 1.25 adds a third size, while a screen at 2
    // adds nothing, because contains compares exactly.
    if (!Ratios.contains(CurrentDpr)) Ratios.append(CurrentDpr);
    for (const qreal Dpr : Ratios) {
        Icon.addPixmap(ArrowPixmap(Up, Dpr, Normal), QIcon::Normal);
        // Hovered buttons show the same arrow as idle ones.
        Icon.addPixmap(ArrowPixmap(Up, Dpr, Normal), QIcon::Active);
        Icon.addPixmap(ArrowPixmap(Up, Dpr, Disabled), QIcon::Disabled);
    }
    return Icon;
}

std::int64_t Clamped(std::int64_t V, std::uint32_t Lo, std::uint32_t Hi) {
    // Lo and Hi widen to 64 bits, so values below 0 or above the 32-bit range clamp instead of
    // wrapping. std::clamp needs Lo <= Hi, which SetMin and SetMax keep.
    return std::clamp<std::int64_t>(V, Lo, Hi);
}

// Sets a flag for the lifetime of the object.
class TGuard {
public:
    explicit TGuard(bool& Flag) : FFlag(Flag) { FFlag = true; }
    // The guard resets the flag to false rather than to its old value. LayoutChildren returns
    // before creating a guard while the flag is set, so only the outermost call ever holds one.
    ~TGuard() { FFlag = false; }
    TGuard(const TGuard&) = delete;
    TGuard& operator=(const TGuard&) = delete;

private:
    bool& FFlag;
};

} // namespace

TVekPosSpinEdit::TVekPosSpinEdit(QWidget* Parent) : TVekCustomBtnPanel(Parent) {
    // No bevel of its own, and never a tab stop: the editor takes the focus for it.
    setFrameStyle(QFrame::NoFrame);
    // The focus proxy set below passes focus requests to the editor.
    setFocusPolicy(Qt::NoFocus);
    // 87 = 71 for the editor plus 16 for the buttons. LayoutChildren recomputes the split from
    // whatever width the panel has.
    resize(87, 21);

    FEdit = new TVekPosEdit(this);
    FEdit->setGeometry(0, 0, 71, 21);
    FEdit->SetAlignment(TVekAlignment::taRightJustify);
    setFocusProxy(FEdit);
    // The panel's OnChange is raised with the panel as sender, not the editor.
    FEdit->SetOnChange([this](QObject*) {
        if (FOnChange) FOnChange(this);
    });
    FEdit->SetOnEnter([this](QObject*) { EditEnter(); });
    FEdit->SetOnExit([this](QObject*) { EditExit(); });
    FEdit->SetOnKeyDown(
        [this](QObject*, int& Key, Qt::KeyboardModifiers Shift) { EditKeyDown(Key, Shift); });
    FEdit->SetOnKeyPress([this](QObject*, QChar& Key) { EditKeyPress(Key); });
    FEdit->SetOnColorSetChange([this](QObject*) {
        // RefreshBtnsFlat may read the editor's colour set, so a new set can also change the
        // buttons' flat state.
        ColorSetChange();
        RefreshBtnsFlat();
    });
    FEdit->SetOnNullChange([this](QObject*) { NullChanged(); });
    // Editor resizes and key presses go through eventFilter.
    FEdit->installEventFilter(this);

    FUpBtn = new TVekSpeedBtn(this);
    FUpBtn->setGeometry(71, 0, 16, 11);
    FDownBtn = new TVekSpeedBtn(this);
    // Heights 11 and 10 match the split LayoutChildren makes for a height of 21.
    FDownBtn->setGeometry(71, 11, 16, 10);
    // The arrows carry no text; screen readers announce them by these names.
    FUpBtn->setAccessibleName(QStringLiteral("Increase"));
    FDownBtn->setAccessibleName(QStringLiteral("Decrease"));
    for (TVekSpeedBtn* Btn : {FUpBtn, FDownBtn}) {
        Btn->SetRepeatable(true);
        Btn->SetInterval(FInterval);
        // Mouse tracking lets moves without a pressed button reach eventFilter, which raises
        // OnMouseMove.
        Btn->setMouseTracking(true);
        Btn->installEventFilter(this);
    }
    connect(FUpBtn, &QAbstractButton::clicked, this, [this] { StepUp(); });
    connect(FDownBtn, &QAbstractButton::clicked, this, [this] { StepDown(); });

    // FEdit and the buttons already exist here. SetColor refreshes the editor's colours,
    // UpdateGlyphs needs the buttons, and RefreshBtnsFlat may fall back to the editor's colour
    // set.
    SetColor(FColor);
    UpdateGlyphs();
    RefreshBtnsFlat();
    LayoutChildren();
}

TVekPosSpinEdit::~TVekPosSpinEdit() {
    // The children must not call back into a spin edit that is half gone.
    DetachChildren();
    // If the spin edit is destroyed while its editor still has focus, EditExit may never run, so
    // the saved global is put back here.
    if (FArrowsSaved) {
        DefaultArrowsAsTab = FSavedArrowsAsTab;
        FArrowsSaved = false;
    }
    // The children are deleted explicitly while the panel's members still exist, rather than being
    // left to QObject's child cleanup.
    delete FUpBtn;
    delete FDownBtn;
    delete FEdit;
}

// Clears every callback the panel put on the editor, including the ones passed on by SetOnKeyUp
// and the mouse setters, and cuts the buttons' clicked connections.
void TVekPosSpinEdit::DetachChildren() {
    FEdit->removeEventFilter(this);
    FEdit->SetOnChange(nullptr);
    FEdit->SetOnEnter(nullptr);
    FEdit->SetOnExit(nullptr);
    FEdit->SetOnKeyDown(nullptr);
    FEdit->SetOnKeyPress(nullptr);
    FEdit->SetOnKeyUp(nullptr);
    FEdit->SetOnColorSetChange(nullptr);
    FEdit->SetOnNullChange(nullptr);
    FEdit->SetOnClick(nullptr);
    FEdit->SetOnDblClick(nullptr);
    FEdit->SetOnMouseDown(nullptr);
    FEdit->SetOnMouseUp(nullptr);
    FEdit->SetOnMouseMove(nullptr);
    for (TVekSpeedBtn* Btn : {FUpBtn, FDownBtn}) {
        Btn->removeEventFilter(this);
        disconnect(Btn, nullptr, this, nullptr);
    }
}

void TVekPosSpinEdit::Loaded() {
    // With loading over, change events are raised again. Layout then runs once with the final size
    // and AutoSize.
    SetLoading(false);
    LayoutChildren();
}

// --- value and bounds ---

std::uint32_t TVekPosSpinEdit::GetValue() {
    // The whole 64-bit value is clamped, so a typed number beyond 32 bits reads as Max rather
    // than as its low 32 bits.
    const std::int64_t V = FEdit->AsInt64();
    // Example: bounds 0 to 100 and a typed 250 give C = 100, which is written back. A value
    // already in range leaves the editor untouched.
    const std::int64_t C = Clamped(V, FMin, FMax);
    if (C != V) FEdit->SetAsLongWord(static_cast<std::uint32_t>(C));
    return static_cast<std::uint32_t>(C);
}

void TVekPosSpinEdit::SetValue(std::uint32_t Value) {
    const auto C = static_cast<std::uint32_t>(Clamped(Value, FMin, FMax));
    // A null editor is always written, even when AsInt64 already equals C.
    if (FEdit->Null() || FEdit->AsInt64() != C) FEdit->SetAsLongWord(C);
}

void TVekPosSpinEdit::SetMax(std::uint32_t Value) {
    if (Value == FMax) return;
    FMax = Value;
    // Lowering the bounds pulls the shown value down with them.
    if (FEdit->AsInt64() > FMax) FEdit->SetAsLongWord(FMax);
    if (Value != MaxLongWord) FUnbounded = false;
    // Example: Min 50, SetMax(20) clamps the editor to 20, then calls SetMin(20). That call finds
    // FMax equal to FMin and stops, so the recursion ends after one step.
    if (FMax < FMin) SetMin(FMax);
}

void TVekPosSpinEdit::SetMin(std::uint32_t Value) {
    if (Value == FMin) return;
    FMin = Value;
    if (FEdit->AsInt64() < FMin) FEdit->SetAsLongWord(FMin);
    // Any lower bound other than 0 leaves the full range, so unbounded mode ends.
    if (Value != 0) FUnbounded = false;
    if (FMax < FMin) SetMax(FMin);
}

void TVekPosSpinEdit::SetUnbounded(bool Value) {
    if (Value) {
        SetMin(0);
        SetMax(MaxLongWord);
    }
    // Passing false only clears the flag and keeps whatever bounds are set.
    FUnbounded = Value;
}

// --- stepping ---

void TVekPosSpinEdit::StepBy(std::int64_t Amount, bool Up) {
    const std::int64_t V = GetValue();
    std::int64_t N = Up ? V + Amount : V - Amount;
    // With bounds 0 to 10 and wrap on, 10 stepped up by 1 gives 0. 8 stepped up by 5 lands on 10
    // first and wraps only on the next step. Without wrap it stays at 10.
    if (Up && N > FMax)
        N = FWrap && V == FMax ? FMin : FMax;
    else if (!Up && N < FMin)
        N = FWrap && V == FMin ? FMax : FMin;
    // A negative step moves the other way and may cross the opposite bound.
    SetValue(static_cast<std::uint32_t>(Clamped(N, FMin, FMax)));
}

void TVekPosSpinEdit::DoStep(TVekSpeedBtn* Button, std::int64_t Amount, bool Up) {
    // A read-only spin edit ignores clicks and keys entirely, and no click events are raised.
    if (ReadOnly()) return;
    // The editor takes focus first, so EditEnter runs before the step.
    FEdit->setFocus(Qt::OtherFocusReason);
    // The handlers are copied, so one that replaces its own event while running does not destroy
    // itself.
    const TVekNotifyEvent Before = Up ? FOnUpClick : FOnDownClick;
    if (Before) Before(Button);
    StepBy(Amount, Up);
    const TVekNotifyEvent After = Up ? FOnAfterUpClick : FOnAfterDownClick;
    if (After) After(Button);
}

void TVekPosSpinEdit::EditKeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    if (FOnKeyDown) FOnKeyDown(this, Key, Shift);
    // The user's handler runs first. Setting Key to 0 in it swallows the key before any stepping.
    if (Key == 0 || ReadOnly()) return;
    const bool Ctrl = (Shift & Qt::ControlModifier) != 0;
    switch (Key) {
    case Qt::Key_PageUp:
        // Ctrl+PageUp jumps straight to Max and Ctrl+PageDown to Min. Page steps use FPageStep,
        // and Key becomes 0 so the editor does not act on the key as well.
        if (Ctrl)
            SetValue(FMax);
        else
            StepBy(FPageStep, true);
        Key = 0;
        break;
    case Qt::Key_PageDown:
        if (Ctrl)
            SetValue(FMin);
        else
            StepBy(FPageStep, false);
        Key = 0;
        break;
    case Qt::Key_Up:
        // The up and down arrows step only when FArrows is set; otherwise they pass through to the
        // editor unchanged.
        if (FArrows) {
            Key = 0;
            FUpBtn->Click();
        }
        break;
    case Qt::Key_Down:
        if (FArrows) {
            Key = 0;
            FDownBtn->Click();
        }
        break;
    default:
        break;
    }
}

void TVekPosSpinEdit::EditKeyPress(QChar& Key) {
    if (FOnKeyPress) FOnKeyPress(this, Key);
    // With typing switched off, every printable character is cleared. Codes below 32, such as
    // backspace (8), still reach the editor.
    if (!FEditorEnabled && Key.unicode() >= 32) Key = QChar();
}

void TVekPosSpinEdit::EditEnter() {
    // FArrowsSaved keeps a second enter from overwriting the saved value with the false set here.
    if (FArrows && !FArrowsSaved) {
        FSavedArrowsAsTab = DefaultArrowsAsTab;
        FArrowsSaved = true;
        DefaultArrowsAsTab = false;
    }
}

void TVekPosSpinEdit::EditExit() {
    // Reading the value clamps typed text into range and writes it back before focus leaves.
    GetValue();
    // Given back whatever Arrows says now, so a switch made while focused cannot strand it.
    if (FArrowsSaved) {
        DefaultArrowsAsTab = FSavedArrowsAsTab;
        FArrowsSaved = false;
    }
}

// --- plain properties ---

void TVekPosSpinEdit::SetInterval(std::uint32_t Value) {
    FInterval = Value;
    // Both buttons get the same interval, so holding either one repeats at this pace.
    FUpBtn->SetInterval(Value);
    FDownBtn->SetInterval(Value);
}

bool TVekPosSpinEdit::ReadOnly() const {
    return FEdit->ReadOnly();
}

void TVekPosSpinEdit::SetReadOnly(bool Value) {
    FEdit->SetReadOnly(Value);
}

void TVekPosSpinEdit::SetAutoSize(bool Value) {
    if (Value == FAutoSize) return;
    FAutoSize = Value;
    // Without AutoSize the editor is as high as the panel, so it must not size itself.
    FEdit->SetAutoSize(Value);
    LayoutChildren();
}

TVekAlignment TVekPosSpinEdit::Alignment() const {
    return FEdit->Alignment();
}

void TVekPosSpinEdit::SetAlignment(TVekAlignment Value) {
    FEdit->SetAlignment(Value);
}

bool TVekPosSpinEdit::StoreValue() const {
    return FEdit->StoreValue();
}

void TVekPosSpinEdit::SetStoreValue(bool Value) {
    FEdit->SetStoreValue(Value);
}

bool TVekPosSpinEdit::TabStop() const {
    return FEdit->TabStop();
}

void TVekPosSpinEdit::SetTabStop(bool Value) {
    FEdit->SetTabStop(Value);
}

bool TVekPosSpinEdit::Enabled() const {
    // True when both the up button and the spin edit itself are enabled, whatever the containing
    // widgets say.
    return FUpBtn->isEnabledTo(parentWidget());
}

void TVekPosSpinEdit::SetEnabled(bool Value) {
    FUpBtn->setEnabled(Value);
    FDownBtn->setEnabled(Value);
    FEdit->setEnabled(Value);
    setEnabled(Value);
}

void TVekPosSpinEdit::SetColor(TColor Value) {
    FColor = Value;
    QPalette Pal = palette();
    // The Window role with auto-fill paints the panel behind the editor and buttons. ColorToQColor
    // resolves system colours against the application palette.
    Pal.setColor(QPalette::Window, ColorToQColor(Value));
    setPalette(Pal);
    setAutoFillBackground(true);
    // An editor whose colour set has no read-write colour of its own shows this colour.
    if (FEdit) FEdit->RefreshColors();
}

TColor TVekPosSpinEdit::EditColor() const {
    return FEdit->Color();
}

void TVekPosSpinEdit::SetEditColor(TColor Value) {
    FEdit->SetColor(Value);
}

TColor TVekPosSpinEdit::FontColor() const {
    return FEdit->FontColor();
}

void TVekPosSpinEdit::SetFontColor(TColor Value) {
    FEdit->SetFontColor(Value);
}

// --- forwarded to the editor ---

bool TVekPosSpinEdit::Null() const {
    return FEdit->Null();
}
void TVekPosSpinEdit::SetNull(bool Value) {
    FEdit->SetNull(Value);
}
QString TVekPosSpinEdit::NullStr() const {
    return FEdit->NullStr();
}
void TVekPosSpinEdit::SetNullStr(const QString& Value) {
    FEdit->SetNullStr(Value);
}
bool TVekPosSpinEdit::AllowKbdNull() const {
    return FEdit->AllowKbdNull();
}
void TVekPosSpinEdit::SetAllowKbdNull(bool Value) {
    FEdit->SetAllowKbdNull(Value);
}
bool TVekPosSpinEdit::BlankWhenNull() const {
    return FEdit->BlankWhenNull();
}
void TVekPosSpinEdit::SetBlankWhenNull(bool Value) {
    FEdit->SetBlankWhenNull(Value);
}
bool TVekPosSpinEdit::BlankWhenZero() const {
    return FEdit->BlankWhenZero();
}
void TVekPosSpinEdit::SetBlankWhenZero(bool Value) {
    FEdit->SetBlankWhenZero(Value);
}
bool TVekPosSpinEdit::BlankIsNull() const {
    return FEdit->BlankIsNull();
}
void TVekPosSpinEdit::SetBlankIsNull(bool Value) {
    FEdit->SetBlankIsNull(Value);
}
bool TVekPosSpinEdit::AutoSelect() const {
    return FEdit->AutoSelect();
}
void TVekPosSpinEdit::SetAutoSelect(bool Value) {
    FEdit->SetAutoSelect(Value);
}
bool TVekPosSpinEdit::AutoSelectClick() const {
    return FEdit->AutoSelectClick();
}
void TVekPosSpinEdit::SetAutoSelectClick(bool Value) {
    FEdit->SetAutoSelectClick(Value);
}
int TVekPosSpinEdit::MaxLength() const {
    return FEdit->MaxLength();
}
void TVekPosSpinEdit::SetMaxLength(int Value) {
    FEdit->SetMaxLength(Value);
}
TVekSeparatorStyle TVekPosSpinEdit::ThousandSeparators() const {
    return FEdit->ThousandSeparators();
}
void TVekPosSpinEdit::SetThousandSeparators(TVekSeparatorStyle Value) {
    FEdit->SetThousandSeparators(Value);
}
bool TVekPosSpinEdit::ShowThousandSeparators() const {
    return FEdit->ShowThousandSeparators();
}
void TVekPosSpinEdit::SetShowThousandSeparators(bool Value) {
    FEdit->SetShowThousandSeparators(Value);
}
bool TVekPosSpinEdit::LakhFormatting() const {
    return FEdit->LakhFormatting();
}
void TVekPosSpinEdit::SetLakhFormatting(bool Value) {
    FEdit->SetLakhFormatting(Value);
}
bool TVekPosSpinEdit::ZeroPad() const {
    return FEdit->ZeroPad();
}
void TVekPosSpinEdit::SetZeroPad(bool Value) {
    FEdit->SetZeroPad(Value);
}
QString TVekPosSpinEdit::Text() const {
    return FEdit->Text();
}
void TVekPosSpinEdit::SetText(const QString& Value) {
    FEdit->SetText(Value);
}
QString TVekPosSpinEdit::AsString() const {
    return FEdit->AsString();
}
void TVekPosSpinEdit::SetAsString(const QString& Value) {
    FEdit->SetAsString(Value);
}
const TVekSpecialColorEvent& TVekPosSpinEdit::OnSpecialColor() const {
    return FEdit->OnSpecialColor();
}
void TVekPosSpinEdit::SetOnSpecialColor(TVekSpecialColorEvent Value) {
    FEdit->SetOnSpecialColor(std::move(Value));
}

void TVekPosSpinEdit::SetUICtrl(TVekUICtrl* Value) {
    // The base links the panel itself for the buttons, and the editor keeps its own link.
    // RefreshFlat runs after both so the buttons read the new controller's set.
    TVekCustomBtnPanel::SetUICtrl(Value);
    FEdit->SetUICtrl(Value);
    RefreshFlat();
}

void TVekPosSpinEdit::SetUIUsage(TVekUIUsageTypes Value) {
    TVekCustomBtnPanel::SetUIUsage(Value);
    FEdit->SetUIUsage(Value);
}

TVekEditColorSet* TVekPosSpinEdit::ColorSet() {
    return FEdit->ColorSet();
}

void TVekPosSpinEdit::SetColorSet(const TVekEditColorSet& Value) {
    FEdit->SetColorSet(Value);
}

int TVekPosSpinEdit::GetSelLength() const {
    return FEdit->SelLength();
}
int TVekPosSpinEdit::GetSelStart() const {
    return FEdit->SelStart();
}
void TVekPosSpinEdit::SetSelLength(int Value) {
    FEdit->SetSelLength(Value);
}
void TVekPosSpinEdit::SetSelStart(int Value) {
    FEdit->SetSelStart(Value);
}
QString TVekPosSpinEdit::GetSelText() const {
    return FEdit->SelText();
}
void TVekPosSpinEdit::SetSelText(const QString& Value) {
    FEdit->SetSelText(Value);
}
bool TVekPosSpinEdit::GetModified() const {
    return FEdit->Modified();
}
void TVekPosSpinEdit::SetModified(bool Value) {
    FEdit->SetModified(Value);
}
QString TVekPosSpinEdit::GetText() const {
    return FEdit->Text();
}
void TVekPosSpinEdit::Clear() {
    FEdit->Clear();
}
void TVekPosSpinEdit::ClearSelection() {
    FEdit->ClearSelection();
}
void TVekPosSpinEdit::CopyToClipboard() {
    FEdit->CopyToClipboard();
}
void TVekPosSpinEdit::CutToClipboard() {
    FEdit->CutToClipboard();
}
void TVekPosSpinEdit::PasteFromClipboard() {
    FEdit->PasteFromClipboard();
}
void TVekPosSpinEdit::Undo() {
    FEdit->Undo();
}
void TVekPosSpinEdit::ClearUndo() {
    FEdit->ClearUndo();
}
void TVekPosSpinEdit::SelectAll() {
    FEdit->SelectAll();
}

// --- events kept here and set on the editor ---

void TVekPosSpinEdit::SetOnKeyUp(TVekKeyDownEvent Value) {
    FOnKeyUp = std::move(Value);
    // The panel keeps its own copy, and DetachChildren later clears the one given to the editor.
    FEdit->SetOnKeyUp(FOnKeyUp);
}
void TVekPosSpinEdit::SetOnClick(TVekNotifyEvent Value) {
    FOnClick = std::move(Value);
    FEdit->SetOnClick(FOnClick);
}
void TVekPosSpinEdit::SetOnDblClick(TVekNotifyEvent Value) {
    FOnDblClick = std::move(Value);
    FEdit->SetOnDblClick(FOnDblClick);
}
void TVekPosSpinEdit::SetOnMouseDown(TVekMouseEvent Value) {
    FOnMouseDown = std::move(Value);
    FEdit->SetOnMouseDown(FOnMouseDown);
}
void TVekPosSpinEdit::SetOnMouseUp(TVekMouseEvent Value) {
    FOnMouseUp = std::move(Value);
    FEdit->SetOnMouseUp(FOnMouseUp);
}
void TVekPosSpinEdit::SetOnMouseMove(TVekMouseMoveEvent Value) {
    FOnMouseMove = std::move(Value);
    FEdit->SetOnMouseMove(FOnMouseMove);
}

// --- look and layout ---

void TVekPosSpinEdit::RefreshFlat() {
    RefreshBtnsFlat();
    FEdit->RefreshFlat();
}

void TVekPosSpinEdit::RefreshBtnsFlat() {
    const TVekEditColorSet* Set = UILink().ColorSet();
    // The controller's colour set wins when the link gives one; otherwise the editor's own set
    // decides.
    if (!Set) Set = FEdit->ColorSet();
    const bool Flat = Set->FlatBtns();
    FUpBtn->SetFlat(Flat);
    FDownBtn->SetFlat(Flat);
}

void TVekPosSpinEdit::UpdateGlyphs() {
    const qreal Dpr = devicePixelRatioF();
    const QPalette Pal = palette();
    const QColor Normal = Pal.color(QPalette::Active, QPalette::ButtonText);
    const QColor Disabled = Pal.color(QPalette::Disabled, QPalette::ButtonText);
    // Palette and screen changes arrive often while a window is built; the arrows only change
    // with the colours or the pixel density.
    if (Dpr == FGlyphDpr && Normal == FGlyphColour && Disabled == FGlyphDisabledColour) return;
    FGlyphDpr = Dpr;
    FGlyphColour = Normal;
    FGlyphDisabledColour = Disabled;
    const QSize Size(GlyphWidth, GlyphHeight);
    // SetGlyph receives the arrow for the current ratio only. The icon carries every ratio plus
    // the disabled colour, and the icon size is in logical pixels so the matching pixmap is
    // chosen.
    FUpBtn->SetGlyph(ArrowPixmap(true, Dpr, Normal));
    FUpBtn->setIcon(ArrowIcon(true, Dpr, Pal));
    FUpBtn->setIconSize(Size);
    FDownBtn->SetGlyph(ArrowPixmap(false, Dpr, Normal));
    FDownBtn->setIcon(ArrowIcon(false, Dpr, Pal));
    FDownBtn->setIconSize(Size);
}

void TVekPosSpinEdit::LayoutChildren() {
    // Resizing the panel or the editor below raises resize events that lead back here. The flag
    // stops that re-entry.
    if (FInLayout) return;
    TGuard InLayout(FInLayout);
    // With AutoSize on, the panel takes the editor's own height; the editor is sized by
    // SetAutoSize.
    if (FAutoSize && height() != FEdit->height()) resize(width(), FEdit->height());
    const int H = height();
    // The down button's current width, 16 at creation, sets the width of the button column.
    const int ButtonWidth = FDownBtn->width();
    const int EditWidth = std::max(0, width() - ButtonWidth);
    FEdit->setGeometry(0, 0, EditWidth, H);
    // The up button gets the larger half of an odd height.
    const int DownHeight = H / 2;
    FUpBtn->setGeometry(EditWidth, 0, ButtonWidth, H - DownHeight);
    FDownBtn->setGeometry(EditWidth, H - DownHeight, ButtonWidth, DownHeight);
}

void TVekPosSpinEdit::FontChanged() {
    // The base pins a font set in code before the editor is told to follow it.
    TVekCustomBtnPanel::FontChanged();
    // The editor shows the spin edit's font, whatever font it was given on its own.
    if (FEdit) FEdit->FollowParentFont();
    LayoutChildren();
}

bool TVekPosSpinEdit::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == FEdit) {
        switch (Event->type()) {
        case QEvent::Resize:
            // The editor sized itself to a new font: the panel follows.
            if (FAutoSize && !FInLayout) LayoutChildren();
            break;
        case QEvent::KeyPress:
            // OnCNKeyDown sees the key before the editor does. When it swallows or replaces the
            // key, the original event is dropped here.
            if (DispatchCNKeyDown(FEdit, static_cast<QKeyEvent*>(Event))) return true;
            break;
        default:
            break;
        }
    } else if ((Watched == FUpBtn || Watched == FDownBtn) && Event->type() == QEvent::MouseMove &&
               FOnMouseMove) {
        const auto* Mouse = static_cast<QMouseEvent*>(Event);
        const QPoint Pos = Mouse->position().toPoint();
        // The button is the sender, and the coordinates are in the button's own space.
        FOnMouseMove(Watched, Mouse->modifiers(), Pos.x(), Pos.y());
    }
    return TVekCustomBtnPanel::eventFilter(Watched, Event);
}

void TVekPosSpinEdit::resizeEvent(QResizeEvent* Event) {
    TVekCustomBtnPanel::resizeEvent(Event);
    LayoutChildren();
}

void TVekPosSpinEdit::changeEvent(QEvent* Event) {
    TVekCustomBtnPanel::changeEvent(Event);
    switch (Event->type()) {
    case QEvent::PaletteChange:
        // A palette change can alter the ButtonText colours the arrows are drawn in.
        UpdateGlyphs();
        break;
    case QEvent::ApplicationPaletteChange:
        // System colours follow the desktop theme.
        SetColor(FColor);
        UpdateGlyphs();
        break;
    default:
        break;
    }
}

void TVekPosSpinEdit::showEvent(QShowEvent* Event) {
    TVekCustomBtnPanel::showEvent(Event);
    // Only now is the screen, and so the device pixel ratio, known.
    UpdateGlyphs();
    LayoutChildren();
}

} // namespace lumo

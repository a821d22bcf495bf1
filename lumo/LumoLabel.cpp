/*
 * Draws and places the library's labels. AttachedLabelPos is the pure geometry; the setters store
 * a value and call PlaceLabel, which feeds the attached control's geometry and the label's size
 * into it and moves the label there. While attached, the label watches the control through an
 * event filter for moves and resizes, and a destroyed connection clears the link. Painting fills
 * the optional background, draws the raised or sunken copies, and then the text, whose colour is
 * made readable when it follows the palette. Hot tracking swaps FFontColor on enter and restores
 * the saved one on leave.
 */
#include "LumoLabel.h"

#include "LumoCheckPaint.h"
#include "LumoContrast.h"
#include "LumoLabelAccessible.h"
#include "LumoQtColors.h"

#include <QEnterEvent>
#include <QEvent>
#include <QPainter>

namespace lumo {

// Example: a control at (100,50) sized 80x20 and a 40x15 label, elaLeft with elvCenter and both
// margins 2, give x = 100-40-2 = 58 and y = 50+(20-15)/2+2 = 50+2+2 = 54.
QPoint AttachedLabelPos(const QRect& Control, const QSize& Label, TVekLabelAttachType AttachType,
                        TVekLabelAttachAlignH AlignH, TVekLabelAttachAlignV AlignV, int MarginH,
                        int MarginV) {
    // Along the left and right sides the vertical alignment places the label ...
    auto AlignedTop = [&] {
        switch (AlignV) {
        case TVekLabelAttachAlignV::elvTop:
            return Control.y() + MarginV;
        case TVekLabelAttachAlignV::elvCenter:
            return Control.y() + (Control.height() - Label.height()) / 2 + MarginV;
        case TVekLabelAttachAlignV::elvBottom:
            break;
        }
        // elvBottom, or any value the switch does not list, lines the label's bottom edge up with
        // the control's bottom, shifted down by MarginV.
        return Control.y() + Control.height() + MarginV - Label.height();
    };
    // ... and along the top and bottom sides the horizontal one.
    auto AlignedLeft = [&] {
        switch (AlignH) {
        case TVekLabelAttachAlignH::elhLeft:
            return Control.x() + MarginH;
        case TVekLabelAttachAlignH::elhCenter:
            return Control.x() + (Control.width() - Label.width()) / 2 + MarginH;
        case TVekLabelAttachAlignH::elhRight:
            break;
        }
        // elhRight, or any unlisted value, lines the label's right edge up with the control's
        // right, shifted by MarginH.
        return Control.x() + Control.width() + MarginH - Label.width();
    };
    switch (AttachType) {
    case TVekLabelAttachType::elaLeft:
        // On the left the label's right edge sits MarginH pixels before the control.
        return {Control.x() - Label.width() - MarginH, AlignedTop()};
    case TVekLabelAttachType::elaTop:
        return {AlignedLeft(), Control.y() - Label.height() - MarginV};
    case TVekLabelAttachType::elaRight:
        return {Control.x() + Control.width() + MarginH, AlignedTop()};
    case TVekLabelAttachType::elaBottom:
        break;
    }
    // elaBottom, or any unlisted value, puts the label MarginV below the control.
    return {AlignedLeft(), Control.y() + Control.height() + MarginV};
}

// ---------------------------------------------------------------------------------------------
// TVekCustomLabel

TVekCustomLabel::TVekCustomLabel(QWidget* Parent) : QLabel(Parent) {
    // Installs the accessibility factory; its static guard makes later labels install nothing.
    InstallLabelAccessibility();
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // FAutoSize starts true, so a new label takes its size hint at once.
    FitToCaption();
}

TVekCustomLabel::~TVekCustomLabel() {
    // FAttachToControl is a QPointer, so a control that is already gone is null here and no filter
    // is removed from it.
    Unhook();
}

void TVekCustomLabel::SetCaption(const QString& Value) {
    if (Value == text()) return;
    setText(Value);
    FitToCaption();
}

void TVekCustomLabel::SetLabelStyle(TVekLabelStyle Value) {
    if (Value == FLabelStyle) return;
    FLabelStyle = Value;
    update();
}

void TVekCustomLabel::SetAttachToControl(QWidget* Value) {
    // Attaching a label to itself is refused; its own moves would then place it relative to
    // itself.
    if (Value == FAttachToControl || Value == this) return;
    Unhook();
    FAttachToControl = Value;
    if (Value) {
        // Clears the link once the control dies, so no stale pointer remains.
        FControlDestroyed =
            connect(Value, &QObject::destroyed, this, [this] { ControlDestroyed(); });
        Hook();
        PlaceLabel();
    }
    // The buddy gets the accelerator's focus and, through Qt's accessibility, the caption as
    // its name.
    SetFocusControl(Value);
}

void TVekCustomLabel::Hook() {
    // FHooked keeps the filter from being installed twice on the same control.
    if (FHooked || !FAttachToControl) return;
    FAttachToControl->installEventFilter(this);
    FHooked = true;
}

void TVekCustomLabel::Unhook() {
    // Unhook leaves FAttachToControl alone; the caller replaces or clears it.
    if (FControlDestroyed) disconnect(FControlDestroyed);
    if (FHooked && FAttachToControl) FAttachToControl->removeEventFilter(this);
    FHooked = false;
}

void TVekCustomLabel::ControlDestroyed() {
    // The control takes its event filters with it; only our side is left to clear.
    disconnect(FControlDestroyed);
    FHooked = false;
    FAttachToControl = nullptr;
    SetFocusControl(nullptr);
}

void TVekCustomLabel::SetAttachType(TVekLabelAttachType Value) {
    if (Value == FAttachType) return;
    FAttachType = Value;
    PlaceLabel();
}

void TVekCustomLabel::SetAttachAlignH(TVekLabelAttachAlignH Value) {
    if (Value == FAttachAlignH) return;
    FAttachAlignH = Value;
    // The old margin was measured for the previous alignment, so it starts again from 0.
    FAttachMarginH = 0;
    PlaceLabel();
}

void TVekCustomLabel::SetAttachAlignV(TVekLabelAttachAlignV Value) {
    if (Value == FAttachAlignV) return;
    FAttachAlignV = Value;
    FAttachMarginV = 0;
    PlaceLabel();
}

void TVekCustomLabel::SetAttachMarginH(int Value) {
    if (Value == FAttachMarginH) return;
    FAttachMarginH = Value;
    PlaceLabel();
}

void TVekCustomLabel::SetAttachMarginV(int Value) {
    if (Value == FAttachMarginV) return;
    FAttachMarginV = Value;
    PlaceLabel();
}

void TVekCustomLabel::PlaceLabel() {
    // FPlacing stops re-entry: move() raises moveEvent, which calls PlaceLabel again.
    if (!FAttachToControl || FPlacing) return;
    const QPoint Place =
        AttachedLabelPos(FAttachToControl->geometry(), size(), FAttachType, FAttachAlignH,
                         FAttachAlignV, FAttachMarginH, FAttachMarginV);
    // Skipping an unchanged place avoids a needless move event.
    if (Place == pos()) return;
    FPlacing = true;
    move(Place);
    FPlacing = false;
}

void TVekCustomLabel::SetBounds(int Left, int Top, int Width, int Height) {
    if (QRect(Left, Top, Width, Height) == geometry()) return;
    setGeometry(Left, Top, Width, Height);
    // A hidden label gets its move event only when shown: place it now.
    PlaceLabel();
}

void TVekCustomLabel::SetRight(int Value) {
    // Example: x=10 and width 50 give Right 60; SetRight(100) moves Left to 50.
    if (Value != Right()) SetBounds(Value - width(), y(), width(), height());
}

int TVekCustomLabel::Right() const {
    return x() + width();
}

void TVekCustomLabel::SetBottom(int Value) {
    if (Value != Bottom()) SetBounds(x(), Value - height(), width(), height());
}

int TVekCustomLabel::Bottom() const {
    return y() + height();
}

void TVekCustomLabel::SetAutoSize(bool Value) {
    if (Value == FAutoSize) return;
    FAutoSize = Value;
    FitToCaption();
}

void TVekCustomLabel::FitToCaption() {
    if (!FAutoSize) return;
    // sizeHint follows the text, the font and the word wrap, so every change to these calls here.
    const QSize Size = sizeHint();
    if (Size == size()) return;
    resize(Size);
    PlaceLabel();
}

void TVekCustomLabel::SetFontColor(TColor Value) {
    if (Value == FFontColor) return;
    FFontColor = Value;
    update();
}

void TVekCustomLabel::SetColor(TColor Value) {
    // ParentColor is turned off even when the colour is unchanged, so setting Color always makes
    // it the background.
    FParentColor = false;
    if (Value == FColor) return;
    FColor = Value;
    update();
}

void TVekCustomLabel::SetParentColor(bool Value) {
    if (Value == FParentColor) return;
    FParentColor = Value;
    update();
}

void TVekCustomLabel::SetTransparent(bool Value) {
    if (Value == FTransparent) return;
    FTransparent = Value;
    update();
}

void TVekCustomLabel::SetShowAccelChar(bool Value) {
    if (Value == FShowAccelChar) return;
    FShowAccelChar = Value;
    FitToCaption();
    update();
}

void TVekCustomLabel::SetWordWrap(bool Value) {
    if (Value == wordWrap()) return;
    setWordWrap(Value);
    FitToCaption();
    update();
}

bool TVekCustomLabel::eventFilter(QObject* Watched, QEvent* Event) {
    // Only the attached control's moves and resizes matter; the event still goes on to QLabel, so
    // nothing is swallowed.
    if (Watched == FAttachToControl &&
        (Event->type() == QEvent::Move || Event->type() == QEvent::Resize))
        PlaceLabel();
    return QLabel::eventFilter(Watched, Event);
}

bool TVekCustomLabel::event(QEvent* Event) {
    // Without the accelerator character an ampersand is plain text: its shortcut does nothing.
    if (Event->type() == QEvent::Shortcut && !FShowAccelChar) return true;
    return QLabel::event(Event);
}

void TVekCustomLabel::paintEvent(QPaintEvent*) {
    QPainter Painter(this);
    // An invalid colour falls back to the palette's window colour instead of painting nothing.
    if (!FTransparent && !FParentColor) {
        const QColor Back = ColorToQColor(FColor, palette());
        Painter.fillRect(rect(), Back.isValid() ? Back : palette().color(QPalette::Window));
    }
    int Flags = static_cast<int>(alignment()) | Qt::TextExpandTabs | Qt::TextWordWrap;
    // Without word wrap the text is kept to a single line.
    if (!wordWrap()) Flags |= Qt::TextSingleLine;
    QRect Area = contentsRect();
    DrawLabelText(Painter, Area, Flags);
}

void TVekCustomLabel::DrawLabelText(QPainter& Painter, QRect& Rect, int Flags) {
    if (FShowAccelChar) Flags |= Qt::TextShowMnemonic;
    const QPalette& Palette = palette();
    const QString Text = text();
    Painter.setFont(TextFont());
    auto DrawIn = [&](const QRect& Where, TColor Colour) {
        QColor Pen = ColorToQColor(Colour, Palette);
        if (!Pen.isValid()) Pen = Palette.color(QPalette::WindowText);
        Painter.setPen(Pen);
        Painter.drawText(Where, Flags, Text);
    };
    // Raised: the shadow goes one pixel down-right and the highlight one pixel up-left. Sunken
    // swaps them. The text is then drawn over both at Rect.
    if (FLabelStyle == TVekLabelStyle::elsRaised) {
        DrawIn(Rect.translated(1, 1), clBtnShadow);
        DrawIn(Rect.translated(-1, -1), clBtnHighlight);
    } else if (FLabelStyle == TVekLabelStyle::elsSunken) {
        DrawIn(Rect.translated(1, 1), clBtnHighlight);
        DrawIn(Rect.translated(-1, -1), clBtnShadow);
    }
    // A disabled label draws grey over any shadow and never uses FontColor or the hot colour.
    if (!isEnabled()) return DrawIn(Rect, clGrayText);
    // A desktop colour such as the links' highlight blue is meant as a face, not as text: on a
    // dark desktop it is too dim to read on what is painted behind the label (a tab page is
    // lighter than the window). It takes the nearest shade that reads; a colour someone chose is
    // drawn as it is.
    QColor Pen = ColorToQColor(FFontColor, Palette);
    if (!Pen.isValid()) Pen = Palette.color(QPalette::WindowText);
    // Only palette-following colours are adjusted. The shade is judged against the label's own
    // face when one is painted, else against what lies behind it.
    if (FollowsPalette(FFontColor)) {
        const QColor Own = ColorToQColor(FColor, Palette);
        const bool OwnFace = !FTransparent && !FParentColor && Own.isValid();
        Pen = ReadableShadeOf(OwnFace ? Own : PaintedBackground(*this), Pen);
    }
    Painter.setPen(Pen);
    Painter.drawText(Rect, Flags, Text);
}

QFont TVekCustomLabel::TextFont() const {
    QFont Font = font();
    // While hot, the underline follows HotUnderline; otherwise the font's own underline stays.
    if (FHotApplied) Font.setUnderline(FHotUnderline);
    return Font;
}

void TVekCustomLabel::moveEvent(QMoveEvent* Event) {
    QLabel::moveEvent(Event);
    // A label moved by its owner or a layout is put back beside its control.
    PlaceLabel();
}

void TVekCustomLabel::resizeEvent(QResizeEvent* Event) {
    QLabel::resizeEvent(Event);
    PlaceLabel();
}

void TVekCustomLabel::enterEvent(QEnterEvent* Event) {
    QLabel::enterEvent(Event);
    FHot = true;
    // FHotApplied keeps a second enter from saving the hot colour over the real one.
    if (FHotTrack && !FHotApplied) {
        FSavedFontColor = FFontColor;
        FFontColor = FHotColor;
        FHotApplied = true;
        update();
    }
    // The callback runs after the repaint has been requested, whether or not hot tracking is on.
    if (FOnMouseEnter) FOnMouseEnter(this);
}

void TVekCustomLabel::leaveEvent(QEvent* Event) {
    QLabel::leaveEvent(Event);
    FHot = false;
    // Only what entering changed is put back (HotTrack may have been switched on meanwhile).
    if (FHotApplied) {
        FFontColor = FSavedFontColor;
        FHotApplied = false;
        update();
    }
    if (FOnMouseExit) FOnMouseExit(this);
}

void TVekCustomLabel::changeEvent(QEvent* Event) {
    QLabel::changeEvent(Event);
    // A new font changes the size hint, so the label is refitted.
    if (Event->type() == QEvent::FontChange) FitToCaption();
}

// ---------------------------------------------------------------------------------------------
// TLumoLabel

TLumoLabel::TLumoLabel(const QString& Caption, QWidget* Parent) : TVekCustomLabel(Parent) {
    // SetCaption also refits the label to the new text.
    SetCaption(Caption);
}

} // namespace lumo

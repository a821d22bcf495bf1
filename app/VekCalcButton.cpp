#include "VekCalcButton.h"

#include "LumoQtColors.h"

#include <QEnterEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace vekcalc {

namespace {

// Width of the drop-down arrow's top row; each row below is two pixels narrower.
constexpr int ArrowWidth = 8;

QColor Mix(const QColor& From, const QColor& To, double Amount) {
    return QColor::fromRgbF(
        static_cast<float>(From.redF() + (To.redF() - From.redF()) * Amount),
        static_cast<float>(From.greenF() + (To.greenF() - From.greenF()) * Amount),
        static_cast<float>(From.blueF() + (To.blueF() - From.blueF()) * Amount));
}

// The arrow is built from whole-pixel rows so it stays sharp at every scale.
void PaintArrow(QPainter& P, const QRect& Area, const QColor& Colour) {
    const int Left = Area.left() + (Area.width() - ArrowWidth) / 2;
    const int Top = Area.top() + (Area.height() - ArrowWidth / 2) / 2;
    for (int Row = 0; Row < ArrowWidth / 2; ++Row)
        P.fillRect(Left + Row, Top + Row, ArrowWidth - 2 * Row, 1, Colour);
}

} // namespace

TVekCalcButton::TVekCalcButton(QWidget* Parent) : lumo::TVekSpeedBtn(Parent) {}

void TVekCalcButton::SetColor(lumo::TColor Value) {
    FColor = Value;
    update();
}

void TVekCalcButton::SetFontColor(lumo::TColor Value) {
    FFontColor = Value;
    update();
}

void TVekCalcButton::SetEnterColor(lumo::TColor Value) {
    FEnterColor = Value;
    update();
}

void TVekCalcButton::SetSunkenFont(bool Value) {
    FSunkenFont = Value;
    update();
}

void TVekCalcButton::SetThemed(bool Value) {
    FThemed = Value;
    update();
}

void TVekCalcButton::SetCaption(const QString& Value) {
    setText(Value);
    UpdateAccessibleName();
}

void TVekCalcButton::SetHint(const QString& Value) {
    FHint = Value;
    setToolTip(Value);
    UpdateAccessibleName();
}

void TVekCalcButton::UpdateAccessibleName() {
    setAccessibleName(FHint.isEmpty() ? text() : FHint);
}

void TVekCalcButton::SetGlyphIcon(const QIcon& Value) {
    setIcon(Value);
    if (!Value.isNull()) setIconSize(Value.actualSize(QSize(256, 256)));
    update();
}

QIcon TVekCalcButton::GlyphIconFromStrip(const QPixmap& Strip, int NumGlyphs) {
    QIcon Result;
    if (Strip.isNull() || NumGlyphs < 1) return Result;
    const int Width = Strip.width() / NumGlyphs;
    const QIcon::Mode Modes[] = {QIcon::Normal, QIcon::Disabled, QIcon::Active};
    for (int I = 0; I < NumGlyphs && I < 3; ++I)
        Result.addPixmap(Strip.copy(I * Width, 0, Width, Strip.height()), Modes[I]);
    return Result;
}

void TVekCalcButton::SetLatching(bool Value) {
    setCheckable(Value);
}

void TVekCalcButton::SetDropDownArrow(bool Value) {
    FDropDownArrow = Value;
    update();
}

void TVekCalcButton::Click() {
    if (isCheckable()) setChecked(!isChecked());
    lumo::TVekSpeedBtn::Click();
}

QColor TVekCalcButton::CaptionColor() const {
    if (!isEnabled()) return palette().color(QPalette::Disabled, QPalette::ButtonText);
    const QColor Colour = lumo::ColorToQColor(FHot ? FEnterColor : FFontColor, palette());
    return Colour.isValid() ? Colour : palette().color(QPalette::ButtonText);
}

QColor TVekCalcButton::FaceColor() const {
    const QColor Colour = lumo::ColorToQColor(FColor, palette());
    return Colour.isValid() && Colour.alpha() != 0 ? Colour : palette().color(QPalette::Button);
}

void TVekCalcButton::enterEvent(QEnterEvent* Event) {
    FHot = true;
    update();
    lumo::TVekSpeedBtn::enterEvent(Event);
}

void TVekCalcButton::leaveEvent(QEvent* Event) {
    FHot = false;
    update();
    lumo::TVekSpeedBtn::leaveEvent(Event);
}

void TVekCalcButton::paintEvent(QPaintEvent*) {
    QPainter P(this);
    const bool Down = DrawnDown();
    QRect Content = rect();
    QColor Light;

    if (FThemed) {
        QStyleOptionButton Option;
        Option.initFrom(this);
        Option.features = QStyleOptionButton::None;
        Option.state |= Down ? QStyle::State_Sunken : QStyle::State_Raised;
        if (isChecked()) Option.state |= QStyle::State_On;
        if (FHot) Option.state |= QStyle::State_MouseOver;
        style()->drawControl(QStyle::CE_PushButtonBevel, &Option, &P, this);
        if (Down)
            Content.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &Option, this),
                              style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &Option, this));
        Light = palette().color(QPalette::Light);
    } else {
        const QColor Face = FaceColor();
        Light = Mix(Face, Qt::white, 0.75);
        const QColor Dark = Mix(Face, Qt::black, 0.45);
        const QRect R = rect();
        P.fillRect(R, Face);
        // A flat button shows its bevel only while it is under the pointer or held down.
        if (!Flat() || FHot || Down) {
            const QColor& TopLeft = Down ? Dark : Light;
            const QColor& BottomRight = Down ? Light : Dark;
            P.fillRect(R.left(), R.top(), R.width(), 1, TopLeft);
            P.fillRect(R.left(), R.top(), 1, R.height(), TopLeft);
            P.fillRect(R.left(), R.bottom(), R.width(), 1, BottomRight);
            P.fillRect(R.right(), R.top() + 1, 1, R.height() - 1, BottomRight);
        }
        if (Down) Content.translate(1, 1);
    }

    const QColor Caption = CaptionColor();
    const bool HasFace = !icon().isNull() || !text().isEmpty();
    if (FDropDownArrow) {
        QRect ArrowArea = Content;
        if (HasFace) {
            ArrowArea.setLeft(Content.right() - ArrowWidth - 4);
            Content.setRight(ArrowArea.left() - 1);
        }
        PaintArrow(P, ArrowArea, Caption);
    }

    if (!icon().isNull()) {
        const QIcon::Mode Mode = !isEnabled() ? QIcon::Disabled
                                 : Down       ? QIcon::Active
                                              : QIcon::Normal;
        QRect GlyphRect(QPoint(), iconSize());
        GlyphRect.moveCenter(Content.center());
        icon().paint(&P, GlyphRect, Qt::AlignCenter, Mode);
    } else if (!text().isEmpty()) {
        P.setFont(font());
        if (FSunkenFont) {
            P.setPen(Light);
            P.drawText(Content.translated(1, 1), Qt::AlignCenter, text());
        }
        P.setPen(Caption);
        P.drawText(Content, Qt::AlignCenter, text());
    }
}

} // namespace vekcalc

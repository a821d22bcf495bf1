#include "VekCalcButton.h"

#include "LumoContrast.h"
#include "LumoQtColors.h"
#include "VekCalcAccessible.h"

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace vekcalc {

namespace {

// Width of the drop-down arrow's top row; each row below is two pixels narrower.
// The drop-down arrow's width on a key of the design height; a taller (zoomed) key gets a
// larger arrow in proportion.
constexpr int ArrowWidth = 8;
constexpr int ArrowKeyHeight = 28;

QColor Mix(const QColor& From, const QColor& To, double Amount) {
    return QColor::fromRgbF(
        static_cast<float>(From.redF() + (To.redF() - From.redF()) * Amount),
        static_cast<float>(From.greenF() + (To.greenF() - From.greenF()) * Amount),
        static_cast<float>(From.blueF() + (To.blueF() - From.blueF()) * Amount));
}

// The arrow is built from whole-pixel rows so it stays sharp at every scale.
int ArrowWidthFor(int KeyHeight) {
    return std::max(ArrowWidth, KeyHeight * ArrowWidth / ArrowKeyHeight / 2 * 2);
}

void PaintArrow(QPainter& P, const QRect& Area, int Width, const QColor& Colour) {
    const int Left = Area.left() + (Area.width() - Width) / 2;
    const int Top = Area.top() + (Area.height() - Width / 2) / 2;
    for (int Row = 0; Row < Width / 2; ++Row)
        P.fillRect(Left + Row, Top + Row, Width - 2 * Row, 1, Colour);
}

// A one-line caption centred in a rectangle, placed exactly as QPainter::drawText places it
// with Qt::AlignCenter: lines on whole pixels, the block centred by its natural width and its
// height, clipped only where it does not fit.
class TCaptionLayout {
public:
    TCaptionLayout(const QString& Text, const QFont& Font, QPaintDevice* Device,
                   Qt::LayoutDirection Direction)
        : FLayout(Text, Font, Device) {
        QTextOption Option;
        Option.setTextDirection(Direction);
        Option.setWrapMode(QTextOption::ManualWrap);
        Option.setFlags(QTextOption::IncludeTrailingSpaces);
        FLayout.setTextOption(Option);
        FLayout.setCacheEnabled(true);
        const qreal Leading = QFontMetricsF(Font, Device).leading();
        FHeight = -Leading;
        FLayout.beginLayout();
        for (QTextLine Line = FLayout.createLine(); Line.isValid(); Line = FLayout.createLine()) {
            Line.setLineWidth(0x01000000);
            FHeight += Leading;
            FHeight = std::ceil(FHeight);
            Line.setPosition(QPointF(0, FHeight));
            FHeight += Line.ascent() + Line.descent();
            FWidth = std::max(FWidth, Line.naturalTextWidth());
        }
        FLayout.endLayout();
    }

    void Draw(QPainter& P, const QRect& Area) {
        const qreal Top = (Area.height() - FHeight) / 2;
        const QRectF Bounds(Area.x() + (Area.width() - FWidth) / 2, Area.y() + Top, FWidth,
                            FHeight);
        const bool Clip = !QRectF(Area).contains(Bounds);
        if (Clip) {
            P.save();
            P.setClipRect(Area, Qt::IntersectClip);
        }
        for (int I = 0; I < FLayout.lineCount(); ++I) {
            const QTextLine Line = FLayout.lineAt(I);
            const qreal Left = (Area.width() - Line.horizontalAdvance()) / 2;
            Line.draw(&P, QPointF(Area.x() + Left, Area.y() + Top));
        }
        if (Clip) P.restore();
    }

private:
    QTextLayout FLayout;
    qreal FWidth = 0;
    qreal FHeight = 0;
};

} // namespace

TVekCalcButton::TVekCalcButton(QWidget* Parent) : lumo::TVekSpeedBtn(Parent) {
    InstallCalcAccessibility();
}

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

void TVekCalcButton::SetLatchedColor(lumo::TColor Value) {
    FLatchedColor = Value;
    update();
}

void TVekCalcButton::SetAdaptFontColor(bool Value) {
    FAdaptFontColor = Value;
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
    // Each change is announced to the accessibility layer, which costs time at start-up.
    const QString Name = FHint.isEmpty() ? text() : FHint;
    if (Name != accessibleName()) setAccessibleName(Name);
}

void TVekCalcButton::SetGlyphIcon(const QIcon& Value) {
    setIcon(Value);
    if (!Value.isNull()) setIconSize(Value.actualSize(QSize(256, 256)));
    update();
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

QColor TVekCalcButton::CaptionFaceColor() const {
    if (isChecked()) return LatchedFaceColor();
    return FThemed ? palette().color(QPalette::Button) : FaceColor();
}

QColor TVekCalcButton::CaptionColor() const {
    const QPalette& Pal = palette();
    const QColor PaletteText =
        Pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    // A disabled caption is meant to recede; the palette's disabled text says so on any theme.
    if (!isEnabled()) return PaletteText;
    const QColor Face = CaptionFaceColor();
    if (FThemed) return isChecked() ? lumo::ReadableTextColor(Face, PaletteText) : PaletteText;

    QColor Normal = lumo::ColorToQColor(FFontColor, Pal);
    if (!Normal.isValid()) Normal = PaletteText;
    if (FAdaptFontColor || isChecked())
        Normal = lumo::ReadableTextColor(Face, Normal, {PaletteText});
    if (!FHot) return Normal;
    // The hover colour is a signal, not a caption of its own: where it would not read, the
    // caption keeps its normal colour.
    const QColor Enter = lumo::ColorToQColor(FEnterColor, Pal);
    return Enter.isValid() && lumo::ContrastRatio(Enter, Face) >= lumo::MinTextContrast ? Enter
                                                                                        : Normal;
}

QPixmap TVekCalcButton::GlyphIn(const QColor& Colour, QSize Size, qreal Ratio) const {
    const QPixmap Shape = icon().pixmap(Size, Ratio, QIcon::Normal);
    if (Shape.isNull()) return Shape;
    QImage Image = Shape.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter Tint(&Image);
        Tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        Tint.fillRect(Image.rect(), Colour);
    }
    QPixmap Result = QPixmap::fromImage(std::move(Image));
    Result.setDevicePixelRatio(Shape.devicePixelRatio());
    return Result;
}

QColor TVekCalcButton::FaceColor() const {
    const QColor Colour = lumo::ColorToQColor(FColor, palette());
    return Colour.isValid() && Colour.alpha() != 0 ? Colour : palette().color(QPalette::Button);
}

QColor TVekCalcButton::LatchedFaceColor() const {
    const QColor Base = FThemed ? palette().color(QPalette::Button) : FaceColor();
    QColor Tint = lumo::ColorToQColor(FLatchedColor, palette());
    if (!Tint.isValid() || Tint.alpha() == 0) Tint = palette().color(QPalette::Highlight);
    return Mix(Base, Tint, 0.7);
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
        if (isChecked()) {
            // The style's checked face is barely darker than its raised one: a latched key
            // gets a tinted face inside the style's frame, shaded along its top and left.
            const QRect Inner = rect().adjusted(2, 2, -2, -2);
            const QColor Face = LatchedFaceColor();
            P.fillRect(Inner, Face);
            const QColor Shade = Mix(Face, Qt::black, 0.45);
            P.fillRect(Inner.left(), Inner.top(), Inner.width(), 1, Shade);
            P.fillRect(Inner.left(), Inner.top(), 1, Inner.height(), Shade);
        }
        if (Down)
            Content.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &Option, this),
                              style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &Option, this));
        Light = palette().color(QPalette::Light);
    } else {
        const QColor Face = isChecked() ? LatchedFaceColor() : FaceColor();
        Light = Mix(Face, Qt::white, 0.75);
        const QColor Dark = Mix(Face, Qt::black, 0.45);
        const QRect R = rect();
        P.fillRect(R, Face);
        // A flat button shows its bevel only while it is under the pointer or held down. A
        // latched one sinks two pixels deep, so that it stands out from a button held down.
        if (!Flat() || FHot || Down) {
            const QColor& TopLeft = Down ? Dark : Light;
            const QColor& BottomRight = Down ? Light : Dark;
            const int Depth = isChecked() ? 2 : 1;
            P.fillRect(R.left(), R.top(), R.width(), Depth, TopLeft);
            P.fillRect(R.left(), R.top(), Depth, R.height(), TopLeft);
            P.fillRect(R.left(), R.bottom(), R.width(), 1, BottomRight);
            P.fillRect(R.right(), R.top() + 1, 1, R.height() - 1, BottomRight);
        }
        if (Down) Content.translate(1, 1);
    }

    const QColor Caption = CaptionColor();
    const bool HasFace = !icon().isNull() || !text().isEmpty();
    if (FDropDownArrow) {
        QRect ArrowArea = Content;
        const int Arrow = ArrowWidthFor(height());
        if (HasFace) {
            ArrowArea.setLeft(Content.right() - Arrow - 4);
            Content.setRight(ArrowArea.left() - 1);
        }
        PaintArrow(P, ArrowArea, Arrow, Caption);
    }

    if (!icon().isNull()) {
        QRect GlyphRect(QPoint(), iconSize());
        GlyphRect.moveCenter(Content.center());
        P.drawPixmap(GlyphRect, GlyphIn(Caption, GlyphRect.size(), devicePixelRatioF()));
    } else if (!text().isEmpty()) {
        P.setFont(font());
        // The caption is laid out once and drawn twice when engraved, where two calls of
        // drawText would shape the same text twice.
        TCaptionLayout Layout(text(), P.font(), this, layoutDirection());
        if (FSunkenFont) {
            // Engraving shows as a copy on the side away from the caption's own lightness: a
            // light copy under a dark caption, a dark one under a light caption.
            const QColor Face = CaptionFaceColor();
            if (lumo::RelativeLuminance(Caption) > lumo::RelativeLuminance(Face))
                Light = Mix(Face, Qt::black, 0.6);
            P.setPen(Light);
            Layout.Draw(P, Content.translated(1, 1));
        }
        P.setPen(Caption);
        Layout.Draw(P, Content);
    }
}

} // namespace vekcalc

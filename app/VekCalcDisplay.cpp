/*
 * Paints a calculator value display: a solid face in FColor, a two-pixel lowered bevel in palette
 * shades, an inner border ring FInnerBorderWidth pixels wide, then the caption right-aligned in a
 * font shrunk until it fits. Each setter stores its value and calls update(), so a change shows on
 * the next paint. SetCaption also ends any problem and tells screen readers of the new value and
 * name. SetProblem puts the reason in the tool tip and keeps the normal hint so it can be restored
 * when the problem ends.
 */
#include "VekCalcDisplay.h"

#include "LumoContrast.h"
#include "LumoQtColors.h"
#include "VekCalcAccessible.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace vekcalc {

TVekCalcDisplay::TVekCalcDisplay(QWidget* Parent) : QFrame(Parent) {
    // Every paint fills the whole rect before drawing anything else, so Qt need not erase the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    InstallCalcAccessibility();
}

void TVekCalcDisplay::SetCaption(const QString& Value) {
    if (Value == FCaption) return;
    FCaption = Value;
    update();
    // A new caption ends any problem, so a caller that reports a failure must call SetProblem
    // after SetCaption, not before.
    SetProblem(QString());
    if (!QAccessible::isActive()) return;
    QAccessibleValueChangeEvent ValueChanged(this, Value);
    QAccessible::updateAccessibility(&ValueChanged);
    QAccessibleEvent NameChanged(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&NameChanged);
}

void TVekCalcDisplay::SetProblem(const QString& Reason) {
    if (Reason == FProblem) return;
    // The current hint is saved only when going from no problem to a problem; saving it while a
    // problem is shown would store the problem text as the normal hint.
    if (FProblem.isEmpty()) FNormalHint = toolTip();
    FProblem = Reason;
    setToolTip(Reason.isEmpty() ? FNormalHint : Reason);
    // Qt tells readers of the new description itself; the alert makes them say it now.
    setAccessibleDescription(Reason);
    // Clearing a problem restores the hint and description quietly; only a new reason is
    // announced.
    if (Reason.isEmpty() || !QAccessible::isActive()) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent Announcement(this, Reason);
    Announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&Announcement);
#else
    QAccessibleEvent Alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&Alert);
#endif
}

void TVekCalcDisplay::SetColor(lumo::TColor Value) {
    FColor = Value;
    update();
}

void TVekCalcDisplay::SetFontColor(lumo::TColor Value) {
    FFontColor = Value;
    update();
}

void TVekCalcDisplay::SetAdaptFontColor(bool Value) {
    FAdaptFontColor = Value;
    update();
}

QColor TVekCalcDisplay::TextColor() const {
    QColor Text = lumo::ColorToQColor(FFontColor, palette());
    // A colour that converts to an invalid QColor falls back to the palette's window text.
    if (!Text.isValid()) Text = palette().color(QPalette::WindowText);
    if (!FAdaptFontColor) return Text;
    // With adapting on, the chosen colour is weighed against the face colour, and
    // ReadableTextColor may give the palette's text colour instead.
    return lumo::ReadableTextColor(lumo::ColorToQColor(FColor, palette()), Text,
                                   {palette().color(QPalette::Text)});
}

void TVekCalcDisplay::SetBorderColor(lumo::TColor Value) {
    FBorderColor = Value;
    update();
}

void TVekCalcDisplay::SetInnerBorderWidth(int Value) {
    FInnerBorderWidth = Value;
    update();
}

// With the default inner border of 3, a 209 x 28 display gets a text area of 197 x 24.
QRect TVekCalcDisplay::TextRect() const {
    // The two-pixel bevel, the inner border and a pixel of space.
    return rect().adjusted(2 + FInnerBorderWidth + 1, 2, -2 - FInnerBorderWidth - 1, -2);
}

QFont TVekCalcDisplay::FittedFont() const {
    QFont Face = font();
    const int Room = TextRect().width();
    // Half-point steps: the text stays as large as it can be. A size of one point is the floor
    // (an empty display has no room at all).
    while (QFontMetricsF(Face, this).horizontalAdvance(FCaption) > Room) {
        // Fonts sized in pixels shrink one pixel per step, fonts sized in points half a point. At
        // the one-unit floor the loop ends, and the caption is drawn at that size whether or not
        // it fits.
        if (Face.pixelSize() > 0) {
            if (Face.pixelSize() <= 1) break;
            Face.setPixelSize(Face.pixelSize() - 1);
        } else {
            if (Face.pointSizeF() <= 1) break;
            // The max keeps a step from going below one point: 1.3 becomes 1.0, not 0.8.
            Face.setPointSizeF(std::max(1.0, Face.pointSizeF() - 0.5));
        }
    }
    return Face;
}

void TVekCalcDisplay::paintEvent(QPaintEvent*) {
    QPainter P(this);
    const QRect R = rect();
    const QColor Face = lumo::ColorToQColor(FColor, palette());
    P.fillRect(R, Face);

    // A lowered bevel: dark above and left, light below and right, two pixels deep. Drawn as
    // filled one-pixel rows and columns, which cost far less than stroked lines.
    const QPalette& Pal = palette();
    // Both helpers take inclusive end coordinates, hence the +1: a row from 0 to 208 fills 209
    // pixels.
    auto Row = [&P](int Left, int Right, int Y, const QColor& Colour) {
        P.fillRect(Left, Y, Right - Left + 1, 1, Colour);
    };
    auto Column = [&P](int X, int Top, int Bottom, const QColor& Colour) {
        P.fillRect(X, Top, 1, Bottom - Top + 1, Colour);
    };
    const QColor DarkColour = Pal.color(QPalette::Dark);
    Row(R.left(), R.right(), R.top(), DarkColour);
    Column(R.left(), R.top(), R.bottom(), DarkColour);
    const QColor ShadowColour = Pal.color(QPalette::Shadow);
    // The second ring is inset one pixel, inside the first. The light edges are drawn after the
    // dark ones, so the top-right and bottom-left corner pixels end up light.
    Row(R.left() + 1, R.right() - 1, R.top() + 1, ShadowColour);
    Column(R.left() + 1, R.top() + 1, R.bottom() - 1, ShadowColour);
    const QColor LightColour = Pal.color(QPalette::Light);
    Row(R.left(), R.right(), R.bottom(), LightColour);
    Column(R.right(), R.top(), R.bottom(), LightColour);
    const QColor MidlightColour = Pal.color(QPalette::Midlight);
    Row(R.left() + 1, R.right() - 1, R.bottom() - 1, MidlightColour);
    Column(R.right() - 1, R.top() + 1, R.bottom() - 1, MidlightColour);

    // Each ring is inset one more pixel than the last, so a width of 3 draws rings 2, 3 and 4
    // pixels from the edge. The loop stops at an empty ring when the widget is too small for the
    // width.
    const QRect Inner = R.adjusted(2, 2, -2, -2);
    const QColor Border = lumo::ColorToQColor(FBorderColor, palette());
    for (int I = 0; I < FInnerBorderWidth; ++I) {
        const QRect Ring = Inner.adjusted(I, I, -I, -I);
        if (Ring.isEmpty()) break;
        Row(Ring.left(), Ring.right(), Ring.top(), Border);
        Row(Ring.left(), Ring.right(), Ring.bottom(), Border);
        Column(Ring.left(), Ring.top(), Ring.bottom(), Border);
        Column(Ring.right(), Ring.top(), Ring.bottom(), Border);
    }
    // The text is drawn last so it sits above the face, the bevel and the border.
    P.setPen(TextColor());
    P.setFont(FittedFont());
    P.drawText(TextRect(), Qt::AlignRight | Qt::AlignVCenter, FCaption);
}

} // namespace vekcalc

#include "VekCalcDisplay.h"

#include "LumoQtColors.h"

#include <QAccessible>
#include <QPainter>

namespace vekcalc {

TVekCalcDisplay::TVekCalcDisplay(QWidget* Parent) : QFrame(Parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TVekCalcDisplay::SetCaption(const QString& Value) {
    if (Value == FCaption) return;
    FCaption = Value;
    // Screen readers hear the new value like a label's text.
    setAccessibleDescription(Value);
    update();
}

void TVekCalcDisplay::SetColor(lumo::TColor Value) {
    FColor = Value;
    update();
}

void TVekCalcDisplay::SetFontColor(lumo::TColor Value) {
    FFontColor = Value;
    update();
}

void TVekCalcDisplay::SetBorderColor(lumo::TColor Value) {
    FBorderColor = Value;
    update();
}

void TVekCalcDisplay::SetInnerBorderWidth(int Value) {
    FInnerBorderWidth = Value;
    update();
}

void TVekCalcDisplay::paintEvent(QPaintEvent*) {
    QPainter P(this);
    const QRect R = rect();
    const QColor Face = lumo::ColorToQColor(FColor);
    P.fillRect(R, Face);

    // A lowered bevel: dark above and left, light below and right, two pixels deep.
    const QPalette& Pal = palette();
    P.setPen(Pal.color(QPalette::Dark));
    P.drawLine(R.topLeft(), R.topRight());
    P.drawLine(R.topLeft(), R.bottomLeft());
    P.setPen(Pal.color(QPalette::Shadow));
    P.drawLine(R.left() + 1, R.top() + 1, R.right() - 1, R.top() + 1);
    P.drawLine(R.left() + 1, R.top() + 1, R.left() + 1, R.bottom() - 1);
    P.setPen(Pal.color(QPalette::Light));
    P.drawLine(R.bottomLeft(), R.bottomRight());
    P.drawLine(R.topRight(), R.bottomRight());
    P.setPen(Pal.color(QPalette::Midlight));
    P.drawLine(R.left() + 1, R.bottom() - 1, R.right() - 1, R.bottom() - 1);
    P.drawLine(R.right() - 1, R.top() + 1, R.right() - 1, R.bottom() - 1);

    const QRect Inner = R.adjusted(2, 2, -2, -2);
    const QColor Border = lumo::ColorToQColor(FBorderColor);
    for (int I = 0; I < FInnerBorderWidth; ++I) {
        P.setPen(Border);
        P.drawRect(Inner.adjusted(I, I, -I - 1, -I - 1));
    }
    const QRect Text = Inner.adjusted(FInnerBorderWidth + 1, 0, -FInnerBorderWidth - 1, 0);
    P.setPen(lumo::ColorToQColor(FFontColor));
    P.setFont(font());
    P.drawText(Text, Qt::AlignRight | Qt::AlignVCenter, FCaption);
}

} // namespace vekcalc

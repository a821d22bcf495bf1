// The value and memory displays: a bevelled, lowered label with its text right-aligned and
// vertically centred, in colours of its own, in a smaller font where it would not fit.
#pragma once

#include "LumoColors.h"

#include <QFrame>
#include <QString>

namespace vekcalc {

class TVekCalcDisplay : public QFrame {
    Q_OBJECT

public:
    explicit TVekCalcDisplay(QWidget* Parent = nullptr);

    // The text shown. A change is announced to screen readers, which name the display by its
    // accessible name and this text together.
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& Value);
    // Why the caption is a failure ("Division by Zero"): while it is shown the hint and the
    // accessible description give it, and screen readers are alerted; the next caption ends
    // it. Empty for none.
    QString Problem() const { return FProblem; }
    void SetProblem(const QString& Reason);

    lumo::TColor Color() const { return FColor; }
    void SetColor(lumo::TColor Value);
    lumo::TColor FontColor() const { return FFontColor; }
    void SetFontColor(lumo::TColor Value);
    // True: a text colour that does not read on Color (contrast below 4.5) gives way to the
    // palette's text colour, or black or white (default false).
    bool AdaptFontColor() const { return FAdaptFontColor; }
    void SetAdaptFontColor(bool Value);
    // The colour the text is drawn in.
    QColor TextColor() const;
    // The colour of the bevel's inner border; the window keeps it equal to Color.
    void SetBorderColor(lumo::TColor Value);
    // Width of the inner border between the bevel and the text area.
    void SetInnerBorderWidth(int Value);

    // The area the caption is drawn in: inside the bevel and the inner border.
    QRect TextRect() const;
    // The font the caption is drawn in: the display's font, a step smaller at a time until the
    // caption fits TextRect, so that no digit is ever cut off.
    QFont FittedFont() const;

    QSize sizeHint() const override { return {209, 28}; }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    QString FCaption;
    QString FProblem;
    QString FNormalHint; // the hint a problem stands in for
    lumo::TColor FColor = lumo::cl3DLight;
    lumo::TColor FFontColor = lumo::clWindowText;
    lumo::TColor FBorderColor = lumo::cl3DLight;
    int FInnerBorderWidth = 3;
    bool FAdaptFontColor = false;
};

} // namespace vekcalc

// The value and memory displays: a bevelled, lowered label with its text right-aligned and
// vertically centred, in colours of its own.
#pragma once

#include "LumoColors.h"

#include <QFrame>
#include <QString>

namespace vekcalc {

class TVekCalcDisplay : public QFrame {
public:
    explicit TVekCalcDisplay(QWidget* Parent = nullptr);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& Value);

    lumo::TColor Color() const { return FColor; }
    void SetColor(lumo::TColor Value);
    lumo::TColor FontColor() const { return FFontColor; }
    void SetFontColor(lumo::TColor Value);
    // The colour of the bevel's inner border; the window keeps it equal to Color.
    void SetBorderColor(lumo::TColor Value);
    // Width of the inner border between the bevel and the text area.
    void SetInnerBorderWidth(int Value);

    QSize sizeHint() const override { return {209, 28}; }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    QString FCaption;
    lumo::TColor FColor = lumo::cl3DLight;
    lumo::TColor FFontColor = lumo::clWindowText;
    lumo::TColor FBorderColor = lumo::cl3DLight;
    int FInnerBorderWidth = 3;
};

} // namespace vekcalc

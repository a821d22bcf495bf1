#include "LumoFramePaint.h"

#include "LumoColorSets.h"
#include "LumoQtColors.h"
#include "LumoSystem.h"

#include <QPainter>
#include <QRect>

namespace lumo {

namespace {

// A rectangle with exclusive right and bottom edges, so that "move 1 pixel inward" and the
// frame rings below read as the border geometry they describe.
struct TEdges {
    int Left, Top, Right, Bottom;

    void Inflate(int D) {
        Left -= D;
        Top -= D;
        Right += D;
        Bottom += D;
    }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
};

TEdges EdgesAtOrigin(const QRect& R) {
    return TEdges{0, 0, R.width(), R.height()};
}

// One-pixel ring along the inside of R.
void FrameRing(QPainter& P, const TEdges& R, const QColor& C) {
    if (R.IsEmpty()) return;
    const int W = R.Right - R.Left;
    const int H = R.Bottom - R.Top;
    P.fillRect(QRect(R.Left, R.Top, W, 1), C);
    P.fillRect(QRect(R.Left, R.Bottom - 1, W, 1), C);
    P.fillRect(QRect(R.Left, R.Top, 1, H), C);
    P.fillRect(QRect(R.Right - 1, R.Top, 1, H), C);
}

// Border rings (1 or 2 by BorderSize), each followed by a step inward.
void BorderRings(QPainter& P, TEdges& R, int BorderSize, const QColor& Border) {
    FrameRing(P, R, Border);
    R.Inflate(-1);
    if (BorderSize == 2) {
        FrameRing(P, R, Border);
        R.Inflate(-1);
    }
}

} // namespace

void PaintEditFrame(QPainter& Painter, const QRect& WindowRect, const TVekEditColorSet& ColorSet,
                    bool ReadOnly, bool Enabled, bool Focused, bool Hot, TColor Background) {
    const QColor Border = ColorToQColor(ColorSet.GetBorderColor(ReadOnly, Enabled, Focused, Hot));
    const QColor Back = ColorToQColor(Background);
    const int BorderSize = ColorSet.BorderSize();
    TEdges R = EdgesAtOrigin(WindowRect);

    Painter.save();
    Painter.translate(WindowRect.topLeft());
    if (ColorSet.LineEdit()) {
        FrameRing(Painter, R, Back);
        R.Inflate(-1);
        FrameRing(Painter, R, Back);
        R.Inflate(-1);
        // The underline spans the control's full width on its bottom row; a 2-pixel pen also
        // covers the row above it.
        const TEdges Whole = EdgesAtOrigin(WindowRect);
        Painter.fillRect(
            QRect(Whole.Left, Whole.Bottom - BorderSize, Whole.Right - Whole.Left, BorderSize),
            Border);
        R.Bottom -= 1;
    } else {
        BorderRings(Painter, R, BorderSize, Border);
    }
    FrameRing(Painter, R, Back);
    Painter.restore();
}

void PaintComboFrame(QPainter& Painter, const QRect& WindowRect,
                     const TVekBaseEditColorSet& ColorSet, bool SimpleStyle, int ScrollBarWidth,
                     bool ReadOnly, bool Enabled, bool Focused, bool Hot, TColor Background) {
    if (ColorSet.XPThemesCombos() && VisualThemesActive()) return;

    const QColor Border = ColorToQColor(ColorSet.GetBorderColor(ReadOnly, Enabled, Focused, Hot));
    const QColor Back = ColorToQColor(Background);
    const int S = ScrollBarWidth;
    TEdges R = EdgesAtOrigin(WindowRect);

    Painter.save();
    Painter.translate(WindowRect.topLeft());
    if (!SimpleStyle) {
        // Three rings of button face keep the drop-down button clear of the border colours.
        const QColor Face = ColorToQColor(clBtnFace);
        TEdges Button{R.Right - S - 2, R.Top + 2, R.Right - 2, R.Bottom - 2};
        for (int I = 0; I < 3; ++I) {
            FrameRing(Painter, Button, Face);
            Button.Inflate(-1);
        }
    }
    BorderRings(Painter, R, ColorSet.BorderSize(), Border);
    FrameRing(Painter, R, Back);
    // Back out to the border and frame again without the button: the right edge of this ring
    // is the separator between the text and the button.
    R.Inflate(2);
    R.Right -= S + 2;
    FrameRing(Painter, R, Border);
    Painter.restore();
}

} // namespace lumo

// Drawing primitives shared by the check box and the group box. They reproduce the desktop's
// pixel rules (lines without their end point, rectangles with exclusive right and bottom edges)
// so that the geometry of those controls can be written as the coordinates it is defined by.
#pragma once

#include "LumoColorSets.h"

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QString>

class QPainter;
class QWidget;

namespace lumo {

// A rectangle by its edges, right and bottom exclusive.
struct TVekEdges {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    QRect ToRect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
    static TVekEdges Of(const QRect& R) {
        return TVekEdges{R.left(), R.top(), R.left() + R.width(), R.top() + R.height()};
    }
    void Inflate(int D) {
        Left -= D;
        Top -= D;
        Right += D;
        Bottom += D;
    }
    bool operator==(const TVekEdges&) const = default;
};

// A one-pixel line from (X1, Y1) towards (X2, Y2), the end point itself not drawn.
void LineWithoutEnd(QPainter& P, int X1, int Y1, int X2, int Y2, const QColor& C);

// A one-pixel ring along the inside of R.
void FrameRing(QPainter& P, const TVekEdges& R, const QColor& C);

// Width rings moving inward from R: top and left in TopColor, bottom and right in BottomColor.
void Frame3D(QPainter& P, TVekEdges R, const QColor& TopColor, const QColor& BottomColor,
             int Width);

// A rounded outline with a 15 x 15 corner ellipse in a pen of PenWidth pixels, kept inside R;
// the inside is filled with Fill unless Fill is invalid.
void RoundFrame(QPainter& P, const TVekEdges& R, const QColor& Pen, int PenWidth,
                const QColor& Fill);

// The outline of a rectangle covering exactly R, in a one-pixel pen of Style.
void OutlineRect(QPainter& P, const TVekEdges& R, const QColor& C, Qt::PenStyle Style);

// Text in R with Flags, raised (shadow below right, highlight above left), sunken (the reverse)
// or plain; the effect colours come from Palette.
void DrawStyledText(QPainter& P, const QRect& R, int Flags, const QString& Text,
                    const QColor& Color, TVekLabelStyle Style, const QPalette& Palette);

// Fore itself when it stands out from Back, else the palette's grey text: a disabled caption in
// the window colour would otherwise vanish on a button-face background, in light and dark
// palettes alike.
QColor ReadableOn(const QColor& Fore, const QColor& Back, const QPalette& Palette);

// The colour text or a mark of colour Fore is drawn in on Back. Enabled, a colour that follows
// the palette takes its nearest shade that reads there (MinTextContrast): a dark desktop's
// highlight and link blues are meant as faces, not as text. A colour someone chose, and any of a
// disabled control, only steps aside where it would vanish (ReadableOn).
QColor InkOn(TColor Fore, const QColor& Back, bool Enabled, const QPalette& Palette);

// A caption as it reads: "&&" becomes "&" and a single "&" (the accelerator mark) is dropped.
QString StripAccelerator(const QString& Caption);

// The colour painted behind W: that of the nearest ancestor filling its background, the page area
// of a tab widget as its style draws it (Fusion paints it lighter than the window), else the
// window's own.
QColor PaintedBackground(const QWidget& W);

// PaintedBackground as a library colour: the background a control showing its parent's colour
// sits on.
TColor ParentBackground(const QWidget& W);

} // namespace lumo

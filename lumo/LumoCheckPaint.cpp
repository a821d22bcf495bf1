/*
 * Implements pixel-exact drawing helpers and the colour choices made around them. LineWithoutEnd,
 * FrameRing and Frame3D draw only by filling one-pixel strips with fillRect, so the painter's pen
 * and antialiasing never affect them. RoundFrame and OutlineRect change the pen and brush, and
 * save and restore the painter around those changes. ReadableOn and InkOn pick a text colour by
 * measuring ContrastRatio against the background. PaintedBackground finds that background by
 * walking up the widget parents, and samples a tab widget's page by painting its frame into a
 * small image.
 */
#include "LumoCheckPaint.h"

#include "LumoContrast.h"
#include "LumoQtColors.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <cstdlib>

namespace lumo {

// The loop ends as soon as (X, Y) reaches the end point, so that pixel is never filled, and equal
// end points draw nothing. A step can move X and Y in the same pass, which gives a diagonal.
// Example from (0,0) to (3,1): Dx=3, Dy=-1 and Err=2. The pixels filled are (0,0), then (1,0),
// then (2,1), and the line stops at (3,1).
void LineWithoutEnd(QPainter& P, int X1, int Y1, int X2, int Y2, const QColor& C) {
    // Bresenham, stopping one step short of the end point.
    const int Dx = std::abs(X2 - X1);
    const int Dy = -std::abs(Y2 - Y1);
    const int Sx = X1 < X2 ? 1 : -1;
    const int Sy = Y1 < Y2 ? 1 : -1;
    int Err = Dx + Dy;
    int X = X1;
    int Y = Y1;
    while (X != X2 || Y != Y2) {
        P.fillRect(X, Y, 1, 1, C);
        const int E2 = 2 * Err;
        if (E2 >= Dy) {
            Err += Dy;
            X += Sx;
        }
        if (E2 <= Dx) {
            Err += Dx;
            Y += Sy;
        }
    }
}

void FrameRing(QPainter& P, const TVekEdges& R, const QColor& C) {
    const int W = R.Right - R.Left;
    const int H = R.Bottom - R.Top;
    // Right and Bottom are exclusive, so the right and bottom strips lie at Right-1 and Bottom-1.
    // An empty or inverted rectangle draws nothing.
    if (W <= 0 || H <= 0) return;
    P.fillRect(R.Left, R.Top, W, 1, C);
    P.fillRect(R.Left, R.Bottom - 1, W, 1, C);
    P.fillRect(R.Left, R.Top, 1, H, C);
    P.fillRect(R.Right - 1, R.Top, 1, H, C);
}

void Frame3D(QPainter& P, TVekEdges R, const QColor& TopColor, const QColor& BottomColor,
             int Width) {
    // Each pass draws one ring and then shrinks R by one pixel on every side. For example, R of
    // 0,0,10,10 with Width 2 gives a second ring on 1,1,9,9. The loop stops early once the
    // rectangle has become empty.
    for (; Width > 0; --Width) {
        const int W = R.Right - R.Left;
        const int H = R.Bottom - R.Top;
        if (W <= 0 || H <= 0) return;
        // The top-right and bottom-left corner pixels take the bottom colour.
        P.fillRect(R.Left, R.Top, W - 1, 1, TopColor);
        P.fillRect(R.Left, R.Top, 1, H - 1, TopColor);
        P.fillRect(R.Right - 1, R.Top, 1, H - 1, BottomColor);
        P.fillRect(R.Left, R.Bottom - 1, W, 1, BottomColor);
        R.Inflate(-1);
    }
}

void RoundFrame(QPainter& P, const TVekEdges& R, const QColor& Pen, int PenWidth,
                const QColor& Fill) {
    P.save();
    P.setRenderHint(QPainter::Antialiasing);
    // A stroke is centred on its path, so insetting by half the pen width keeps the whole stroke
    // inside R. For example, a 3-pixel pen insets the path by 1.5 on each side.
    const qreal Half = PenWidth / 2.0;
    const QRectF Outline = QRectF(R.ToRect()).adjusted(Half, Half, -Half, -Half);
    // A width of zero or less draws only the fill.
    P.setPen(PenWidth > 0 ? QPen(Pen, PenWidth) : QPen(Qt::NoPen));
    P.setBrush(Fill.isValid() ? QBrush(Fill) : QBrush(Qt::NoBrush));
    P.drawRoundedRect(Outline, 7.5, 7.5);
    P.restore();
}

void OutlineRect(QPainter& P, const TVekEdges& R, const QColor& C, Qt::PenStyle Style) {
    // Width 0 makes a cosmetic pen, and with antialiasing off its pixels land on whole
    // coordinates.
    if (R.Right - R.Left < 1 || R.Bottom - R.Top < 1 || Style == Qt::NoPen) return;
    P.save();
    P.setRenderHint(QPainter::Antialiasing, false);
    P.setPen(QPen(C, 0, Style));
    P.setBrush(Qt::NoBrush);
    // A stroked QRect covers one pixel more than its size in each direction.
    P.drawRect(QRect(R.Left, R.Top, R.Right - R.Left - 1, R.Bottom - R.Top - 1));
    P.restore();
}

void DrawStyledText(QPainter& P, const QRect& R, int Flags, const QString& Text,
                    const QColor& Color, TVekLabelStyle Style, const QPalette& Palette) {
    const QColor Shadow = ColorToQColor(clBtnShadow, Palette);
    const QColor Light = ColorToQColor(clBtnHighlight, Palette);
    const auto DrawAt = [&](int Dx, int Dy, const QColor& C) {
        P.setPen(C);
        P.drawText(R.translated(Dx, Dy), Flags, Text);
    };
    // The offset copies are drawn first so that the main text at (0,0) paints over them. Any other
    // style draws only the plain text. P keeps Color as its pen after the call.
    if (Style == TVekLabelStyle::elsRaised) {
        DrawAt(1, 1, Shadow);
        DrawAt(-1, -1, Light);
    } else if (Style == TVekLabelStyle::elsSunken) {
        DrawAt(1, 1, Light);
        DrawAt(-1, -1, Shadow);
    }
    DrawAt(0, 0, Color);
}

namespace {

// Below this ratio text is hard to make out; the desktop's own grey text on a button face
// stays above it in the common light and dark palettes.
constexpr double MinContrast = 1.5;

} // namespace

// A missing or fully transparent background cannot be measured, so Fore is kept. Otherwise Fore
// and then the grey text colour are tried, and window text is the last resort, used without
// checking its contrast.
QColor ReadableOn(const QColor& Fore, const QColor& Back, const QPalette& Palette) {
    if (!Back.isValid() || Back.alpha() == 0 || ContrastRatio(Fore, Back) >= MinContrast)
        return Fore;
    const QColor Grey = ColorToQColor(clGrayText, Palette);
    if (ContrastRatio(Grey, Back) >= MinContrast) return Grey;
    return ColorToQColor(clWindowText, Palette);
}

// When ColorToQColor gives an invalid colour, the palette's window text stands in. Only an
// enabled, palette-following colour on a measurable background is shaded with ReadableShadeOf.
// Every other case goes through ReadableOn.
QColor InkOn(TColor Fore, const QColor& Back, bool Enabled, const QPalette& Palette) {
    QColor Ink = ColorToQColor(Fore, Palette);
    if (!Ink.isValid()) Ink = Palette.color(QPalette::WindowText);
    if (Enabled && FollowsPalette(Fore) && Back.isValid() && Back.alpha() != 0)
        return ReadableShadeOf(Back, Ink);
    return ReadableOn(Ink, Back, Palette);
}

QString StripAccelerator(const QString& Caption) {
    QString S;
    S.reserve(Caption.size());
    // Example: "Save && E&xit" becomes "Save & Exit". A doubled "&" adds one "&" and skips its
    // partner, while a lone "&" adds nothing, so a trailing "&" is simply dropped.
    for (qsizetype I = 0; I < Caption.size(); ++I) {
        if (Caption.at(I) == QLatin1Char('&')) {
            if (I + 1 < Caption.size() && Caption.at(I + 1) == QLatin1Char('&')) {
                S += QLatin1Char('&');
                ++I;
            }
            continue;
        }
        S += Caption.at(I);
    }
    return S;
}

namespace {

// The page area of Tabs as its style paints it, drawn small and read back in the middle.
QColor TabPageColor(const QTabWidget& Tabs) {
    QImage Picture(16, 16, QImage::Format_RGB32);
    // Pre-filling the image with the window colour means a style that leaves the centre unpainted
    // yields the window colour.
    Picture.fill(Tabs.palette().color(QPalette::Window));
    QPainter P(&Picture);
    QStyleOptionTabWidgetFrame Option;
    Option.initFrom(&Tabs);
    Option.rect = Picture.rect();
    Tabs.style()->drawPrimitive(QStyle::PE_FrameTabWidget, &Option, &P, &Tabs);
    // The painter is ended before the pixel is read, so the image holds the finished painting. The
    // sample is taken at the centre, away from the frame's edges.
    P.end();
    return Picture.pixelColor(8, 8);
}

} // namespace

QColor PaintedBackground(const QWidget& W) {
    const QWidget* Child = &W;
    // Child always holds the widget just below Up, so the tab-widget test can tell whether the
    // walk came up through the tab bar. The first ancestor that fills its background wins. A
    // window ends the walk with its own background. With no parent at all, W's own window colour
    // is returned.
    for (const QWidget* Up = W.parentWidget(); Up; Child = Up, Up = Up->parentWidget()) {
        if (Up->autoFillBackground()) return Up->palette().color(Up->backgroundRole());
        // The tab bar sits beside the page area, on the window.
        const auto* Tabs = qobject_cast<const QTabWidget*>(Up);
        if (Tabs && !Tabs->documentMode() && Child != Tabs->tabBar()) return TabPageColor(*Tabs);
        if (Up->isWindow()) return Up->palette().color(Up->backgroundRole());
    }
    return W.palette().color(QPalette::Window);
}

TColor ParentBackground(const QWidget& W) {
    return QColorToColor(PaintedBackground(W));
}

} // namespace lumo

// The window's size and zoom: the smallest size at the zoom, a stored size fitted to it and to
// the screen, and the layout for any size. The keypad keeps its design (one table of positions,
// drawn for a 225 x 300 keypad area) and grows with the window's width as far as the height
// allows; extra height goes to the paper trail.
#include "DesktopServices.h"
#include "LumoPanel.h"
#include "LumoSpinEdit.h"
#include "PaperTrailList.h"
#include "VekCalcButton.h"
#include "VekCalcDisplay.h"
#include "VekCalcScale.h"
#include "VekCalcs.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>

namespace vekcalc {

namespace {

// Inside the back panel's bevel: the paper area on top, the keypad area below it. The bevel
// keeps its width at any scale.
constexpr int Border = 4;
// The window at 100 % without the paper, and the keypad area's contents inside the bevel.
constexpr QSize DesignKeypad(225, 300);
constexpr QSize DesignKeypadArea(DesignKeypad.width() - 2 * Border, 292);

// The displays and the decimal-places box, in keypad-area design pixels.
constexpr QRect ValueDisplayRect(3, 1, 209, 28);
constexpr QRect MemoryDisplayRect(3, 258, 209, 28);
constexpr QRect DecimalsBoxRect(65, 33, 57, 24);
// The paper list's left margin and its gap to the paper buttons, in pixels.
constexpr int PaperListMargin = 3;
// The panel font's pixel size at 100 %, which the paper buttons and menus' owners inherit.
constexpr int PanelFontPixels = 11;

double ZoomScale(int Percent) {
    return Percent / 100.0;
}

void SetPixelSize(QWidget& Widget, int Pixels) {
    QFont Face = Widget.font();
    if (Face.pixelSize() == Pixels) return;
    Face.setPixelSize(Pixels);
    Widget.setFont(Face);
}

void SetPointSize(QWidget& Widget, double Points) {
    QFont Face = Widget.font();
    if (Face.pointSizeF() == Points) return;
    Face.setPointSizeF(Points);
    Widget.setFont(Face);
}

// The caption's font and the glyph of a key at Scale.
void ScaleKeyFace(TVekCalcButton& Key, const TVekKeyDef& Def, double Scale) {
    if (Def.FontHeight > 0) SetPixelSize(Key, static_cast<int>(Def.FontHeight * Scale));
    // The glyph's design size, which its icon reports as its largest.
    if (!Key.GlyphIcon().isNull())
        Key.setIconSize(Key.GlyphIcon().actualSize(QSize(256, 256)) * Scale);
}

} // namespace

int TVekCalcForm::PaperMinimumHeight() const {
    // The room the screen leaves for the paper, after the window frame and the keypad area. The
    // frame is 0 until the window manager has framed the window; the paper is arranged again
    // then.
    const int Keypad = ScaledUp(DesignKeypad.height(), ZoomScale(Zoom()));
    const int Room = platform::ScreenHeight() - (FrameHeight() + Keypad - 2 * Border);
    return PaperHeightFor(LB->ItemHeight(), Room);
}

int TVekCalcForm::ApplyPaperZoom() {
    SetPointSize(*LB, FPaperFontSize * ZoomScale(Zoom()));
    return FPaperVisible ? PaperMinimumHeight() : 0;
}

void TVekCalcForm::ArrangePaper() {
    FArrangedFrame = FrameHeight();
    const int PaperLeast = ApplyPaperZoom();
    if (FScale == 0) {
        // The first time: the size the last run left; none stored is 0 x 0, the smallest size.
        FitWindow({FSettings.WindowWidth, FSettings.WindowHeight}, PaperLeast);
        return;
    }
    // The keypad as it is, and the paper the user chose when it shows.
    const int Keypad = ScaledUp(DesignKeypad.height(), FScale);
    FitWindow({width(), Keypad + (FPaperVisible ? std::max(FPaperHeight, PaperLeast) : 0)},
              PaperLeast);
}

void TVekCalcForm::FitWindow(QSize Wanted, int PaperLeast) {
    const double Zoom = ZoomScale(this->Zoom());
    const QSize Smallest(ScaledUp(DesignKeypad.width(), Zoom),
                         ScaledUp(DesignKeypad.height(), Zoom) + PaperLeast);
    if (const QScreen* Screen = QGuiApplication::primaryScreen()) {
        const QSize Frame = frameGeometry().size() - size();
        Wanted =
            Wanted.boundedTo(QSize(Screen->geometry().width(), platform::ScreenHeight()) - Frame);
    }
    // The smallest size wins over the screen: a keypad cut off would be of no use.
    Wanted = Wanted.expandedTo(Smallest);
    setMinimumSize(Smallest);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const bool Resized = Wanted != size();
    resize(Wanted);
    // A shown window lays out through resizeEvent; a hidden one gets that event only when shown.
    if (!Resized || !isVisible()) LayOut();
}

void TVekCalcForm::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    LayOut();
    ScheduleSettingsSave();
}

void TVekCalcForm::LayOut() {
    const int PaperLeast = FPaperVisible ? PaperMinimumHeight() : 0;
    const double Scale = FittingScale(QSize(width(), height() - PaperLeast), DesignKeypad);
    // Every time: the options may have just put back the display fonts' sizes at 100 %.
    ApplyScale(Scale);
    const int Keypad = std::min(height() - PaperLeast, ScaledUp(DesignKeypad.height(), Scale));
    const int Paper = FPaperVisible ? height() - Keypad : 0;
    if (FPaperVisible) FPaperHeight = Paper;

    CalcPanel->setGeometry(rect());
    const int AreaWidth = width() - 2 * Border;
    PaperPanel->setGeometry(Border, Border, AreaWidth, Paper);
    PaperPanel->setVisible(FPaperVisible);
    MainPanel->setGeometry(Border, Border + Paper, AreaWidth, height() - 2 * Border - Paper);

    // The paper's buttons grow with the keypad only as far as the paper's height lets them: a
    // keypad made large by a wide window, or a screen with little room for the paper, would
    // otherwise push them past the paper's bottom. Their column keeps its margin below too.
    const std::span<const TVekKeyDef> Table = KeypadTable();
    QRect PaperKeys;
    for (const TVekKeyDef& Def : Table)
        if (Def.Panel == TVekKeyPanel::Paper) PaperKeys |= KeyDesignRect(Def);
    const double PaperKeysScale =
        std::min(Scale, static_cast<double>(Paper) / (PaperKeys.bottom() + 1 + PaperKeys.top()));

    // The keypad centred in its area, which is wider (or, without the paper, taller) than the
    // keypad when the window is; the paper's buttons keep to the right edge.
    const auto AreaAt = [](double S) { return ScaledRect(QRect(QPoint(), DesignKeypadArea), S); };
    const QSize Keys = AreaAt(Scale).size();
    const QPoint KeypadOrigin(std::max(0, (MainPanel->width() - Keys.width()) / 2),
                              std::max(0, (MainPanel->height() - Keys.height()) / 2));
    const QPoint PaperKeysOrigin(AreaWidth - AreaAt(PaperKeysScale).width(), 0);
    int PaperKeysLeft = AreaWidth;
    for (std::size_t I = 0; I < Table.size(); ++I) {
        const bool OnPaper = Table[I].Panel == TVekKeyPanel::Paper;
        const double KeyScale = OnPaper ? PaperKeysScale : Scale;
        const QRect Place = ScaledRect(KeyDesignRect(Table[I]), KeyScale)
                                .translated(OnPaper ? PaperKeysOrigin : KeypadOrigin);
        FKeys[I]->setGeometry(Place);
        ScaleKeyFace(*FKeys[I], Table[I], KeyScale);
        if (OnPaper) PaperKeysLeft = std::min(PaperKeysLeft, Place.left());
    }
    ValueDisplay->setGeometry(ScaledRect(ValueDisplayRect, Scale).translated(KeypadOrigin));
    MemoryDisplay->setGeometry(ScaledRect(MemoryDisplayRect, Scale).translated(KeypadOrigin));
    DPSpin->setGeometry(ScaledRect(DecimalsBoxRect, Scale).translated(KeypadOrigin));
    // The list fills the paper area beside its buttons, so more height shows more lines.
    LB->setGeometry(PaperListMargin, 1, std::max(0, PaperKeysLeft - 2 * PaperListMargin),
                    std::max(0, Paper - 1));
}

void TVekCalcForm::ApplyScale(double Scale) {
    FScale = Scale;
    SetPixelSize(*CalcPanel, static_cast<int>(PanelFontPixels * Scale));
    const int DisplayPoints = FSettings.DispFontSize > 0 ? FSettings.DispFontSize : 10;
    for (QWidget* Display : {static_cast<QWidget*>(ValueDisplay),
                             static_cast<QWidget*>(MemoryDisplay), static_cast<QWidget*>(DPSpin)})
        SetPointSize(*Display, DisplayPoints * Scale);
}

void TVekCalcForm::SetZoom(int Percent) {
    Percent = std::clamp(Percent, MinZoom, MaxZoom);
    const int Before = Zoom();
    if (Percent == Before) return;
    FSettings.Zoom = Percent;
    // The window's width at the new zoom, which scales the keypad to exactly the zoom, and the
    // paper's height in proportion.
    const int PaperLeast = ApplyPaperZoom();
    FPaperHeight = FPaperHeight * Percent / Before;
    const double Zoom = ZoomScale(Percent);
    FitWindow({ScaledUp(DesignKeypad.width(), Zoom),
               ScaledUp(DesignKeypad.height(), Zoom) +
                   (FPaperVisible ? std::max(FPaperHeight, PaperLeast) : 0)},
              PaperLeast);
    KeepOnScreen();
    ScheduleSettingsSave();
}

void TVekCalcForm::KeepOnScreen() {
    const QScreen* Screen = screen();
    if (!isVisible() || Screen == nullptr) return;
    const QRect Desktop = Screen->availableGeometry();
    const QRect Frame = frameGeometry();
    const int Top =
        std::max(Desktop.top(), std::min(Frame.top(), Desktop.bottom() + 1 - Frame.height()));
    if (Top != Frame.top()) move(Frame.left(), Top);
}

bool TVekCalcForm::ZoomKey(int Key, Qt::KeyboardModifiers Modifiers) {
    // Shift is allowed: many layouts type plus, and some the digits, with it. Ctrl with Alt is
    // AltGr on some keyboards, which types characters, not zoom.
    const Qt::KeyboardModifiers Held =
        Modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (Held != Qt::ControlModifier) return false;
    switch (Key) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        SetZoom(NextZoom(Zoom()));
        return true;
    case Qt::Key_Minus:
        SetZoom(PreviousZoom(Zoom()));
        return true;
    case Qt::Key_0:
        SetZoom(MinZoom);
        return true;
    default:
        return false;
    }
}

} // namespace vekcalc

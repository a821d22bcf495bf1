// Library colours on Qt: RGB unpacking, system colours through the palette, the sentinels, and
// font styles.
#include "LumoQtColors.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace lumo;

namespace {

// TColor keeps red in the low byte. In 0x00563412, red is 0x12, green 0x34 and blue 0x56, and
// QColorToColor packs them back in the same order. clSkyBlue survives the round trip unchanged.
TEST(QtColorsTest, RgbUnpacksFromBlueGreenRed) {
    EXPECT_EQ(ColorToQColor(0x00563412), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(ColorToQColor(clRed), QColor(Qt::red));
    EXPECT_EQ(QColorToColor(QColor(0x12, 0x34, 0x56)), 0x00563412);
    EXPECT_EQ(QColorToColor(ColorToQColor(clSkyBlue)), clSkyBlue);
}

// clNone becomes a valid QColor with alpha 0, and clDefault an invalid QColor; the reverse mapping
// sends transparent to clNone and invalid to clDefault. SystemColor(25) and SystemColor(31) both
// resolve to black.
TEST(QtColorsTest, SentinelsAndUnassignedSystemColours) {
    const QColor None = ColorToQColor(clNone);
    EXPECT_TRUE(None.isValid());
    EXPECT_EQ(None.alpha(), 0);
    EXPECT_FALSE(ColorToQColor(clDefault).isValid());
    EXPECT_EQ(QColorToColor(QColor(Qt::transparent)), clNone);
    EXPECT_EQ(QColorToColor(QColor()), clDefault);
    EXPECT_EQ(ColorToQColor(SystemColor(25)), QColor(Qt::black));
    EXPECT_EQ(ColorToQColor(SystemColor(31)), QColor(Qt::black));
}

// Every palette role gets a different colour, so each expected value in the table below shows
// which role a system colour reads.
QPalette DarkPalette() {
    QPalette P;
    P.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    P.setColor(QPalette::Text, QColor(0xE0, 0xE0, 0xE0));
    P.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    P.setColor(QPalette::WindowText, QColor(0xD0, 0xD0, 0xD0));
    P.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    P.setColor(QPalette::ButtonText, QColor(0xC0, 0xC0, 0xC0));
    P.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    P.setColor(QPalette::HighlightedText, QColor(0xFF, 0xFF, 0xFE));
    // Two entries are set only in the Disabled group: clGrayText reads disabled Text and
    // clInactiveCaption reads disabled Highlight.
    P.setColor(QPalette::Disabled, QPalette::Text, QColor(0x70, 0x70, 0x70));
    P.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x50, 0x50, 0x50));
    P.setColor(QPalette::ToolTipBase, QColor(0x10, 0x10, 0x40));
    P.setColor(QPalette::ToolTipText, QColor(0xF0, 0xF0, 0xA0));
    P.setColor(QPalette::Link, QColor(0x60, 0xA0, 0xFF));
    P.setColor(QPalette::Light, QColor(0x55, 0x55, 0x55));
    P.setColor(QPalette::Midlight, QColor(0x45, 0x45, 0x45));
    P.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x18));
    P.setColor(QPalette::Shadow, QColor(0x01, 0x01, 0x01));
    return P;
}

// Several system colours share a role. clActiveCaption matches Highlight, and clWindowFrame
// matches Shadow, the same as cl3DDkShadow.
TEST(QtColorsTest, SystemColoursFollowThePalette) {
    const QPalette P = DarkPalette();
    const struct {
        TColor Color;
        QColor Expected;
    } Cases[] = {
        {clWindow, QColor(0x20, 0x20, 0x20)},        {clWindowText, QColor(0xE0, 0xE0, 0xE0)},
        {clMenu, QColor(0x30, 0x30, 0x30)},          {clMenuText, QColor(0xD0, 0xD0, 0xD0)},
        {clBtnFace, QColor(0x35, 0x35, 0x35)},       {clBtnText, QColor(0xC0, 0xC0, 0xC0)},
        {clHighlight, QColor(0x2A, 0x82, 0xDA)},     {clHighlightText, QColor(0xFF, 0xFF, 0xFE)},
        {clActiveCaption, QColor(0x2A, 0x82, 0xDA)}, {clInactiveCaption, QColor(0x50, 0x50, 0x50)},
        {clGrayText, QColor(0x70, 0x70, 0x70)},      {clInfoBk, QColor(0x10, 0x10, 0x40)},
        {clInfoText, QColor(0xF0, 0xF0, 0xA0)},      {clHotLight, QColor(0x60, 0xA0, 0xFF)},
        {clBtnHighlight, QColor(0x55, 0x55, 0x55)},  {cl3DLight, QColor(0x45, 0x45, 0x45)},
        {clBtnShadow, QColor(0x18, 0x18, 0x18)},     {cl3DDkShadow, QColor(0x01, 0x01, 0x01)},
        {clWindowFrame, QColor(0x01, 0x01, 0x01)},
    };
    // On failure, std::hex prints the library colour code in hexadecimal.
    for (const auto& C : Cases)
        EXPECT_EQ(ColorToQColor(C.Color, P), C.Expected) << std::hex << C.Color;
}

// Indexes 0 through 30, resolved against the application palette, must all come back with alpha
// 255.
TEST(QtColorsTest, EverySystemColourResolvesOpaque) {
    for (int I = 0; I <= 30; ++I)
        EXPECT_EQ(ColorToQColor(SystemColor(I)).alpha(), 255) << I;
}

// Without a palette argument the conversion reads QApplication::palette when it is called. The
// global palette is restored right after the lookup so later tests do not see the dark one.
TEST(QtColorsTest, DefaultPaletteIsTheApplications) {
    const QPalette Saved = QApplication::palette();
    QApplication::setPalette(DarkPalette());
    const QColor Window = ColorToQColor(clWindow);
    QApplication::setPalette(Saved);
    EXPECT_EQ(Window, QColor(0x20, 0x20, 0x20));
}

// Each style value from 0 to 15 is applied to a font that starts bold and struck out, so
// ApplyFontStyles must also clear the flags that S lacks, not only set the ones it has.
TEST(QtColorsTest, FontStylesRoundTrip) {
    for (TFontStyles S = 0; S < 16; ++S) {
        QFont Start;
        Start.setBold(true);
        Start.setStrikeOut(true);
        const QFont F = ApplyFontStyles(Start, S);
        EXPECT_EQ(FontStylesOf(F), S) << int(S);
    }
}

} // namespace

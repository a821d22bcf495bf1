// The readability measure and the caption colour chosen by it.
#include "LumoContrast.h"

#include <gtest/gtest.h>

using namespace lumo;

namespace {

TEST(ContrastTest, RatioFollowsTheAccessibilityGuidelines) {
    const QColor Black(Qt::black), White(Qt::white);
    EXPECT_DOUBLE_EQ(ContrastRatio(Black, White), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(White, Black), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(QColor(80, 90, 100), QColor(80, 90, 100)), 1.0);
    // Published reference pairs: #777 on white falls just short of 4.5, #767676 just reaches it.
    EXPECT_NEAR(ContrastRatio(QColor(0x77, 0x77, 0x77), White), 4.48, 0.01);
    EXPECT_NEAR(ContrastRatio(QColor(0x76, 0x76, 0x76), White), 4.54, 0.01);
    // Green weighs most, blue least.
    EXPECT_GT(RelativeLuminance(QColor(0, 255, 0)), RelativeLuminance(QColor(255, 0, 0)));
    EXPECT_GT(RelativeLuminance(QColor(255, 0, 0)), RelativeLuminance(QColor(0, 0, 255)));
}

TEST(ContrastTest, ReadableColourKeepsWhatReadsAndOtherwiseFallsBack) {
    const QColor Yellow(255, 255, 128); // the library's focus colour
    const QColor PaletteLight(230, 230, 230);
    const QColor PaletteDark(30, 30, 30);
    EXPECT_EQ(ReadableTextColor(Yellow, PaletteDark), PaletteDark);
    EXPECT_EQ(ReadableTextColor(Yellow, PaletteLight, {QColor(200, 200, 200), PaletteDark}),
              PaletteDark);
    EXPECT_EQ(ReadableTextColor(Yellow, PaletteLight), QColor(Qt::black));
    EXPECT_EQ(ReadableTextColor(QColor(60, 60, 60), QColor(0, 0, 0)), QColor(Qt::white));
    // An invalid colour is never chosen.
    EXPECT_EQ(ReadableTextColor(QColor(60, 60, 60), QColor()), QColor(Qt::white));
}

} // namespace

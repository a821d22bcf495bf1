// The glyph list: every entry the windows use draws at 1x and 2x in its three looks, the other
// entries stay empty, and the icons handed out draw the same images.
#include "VekCalcGlyphs.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using vekcalc::ProgramIcon;
using vekcalc::TGlyphLook;
using vekcalc::TVekGlyphList;

namespace {

// The entries the keypad, the paper trail and the options dialog show.
const std::vector<int> UsedIndices = {2,  3,  4,  5,  6,  7,  8,  11, 12, 13, 14, 15,
                                      17, 18, 22, 23, 24, 25, 26, 27, 28, 29, 30};

QImage ToImage(const QPixmap& Pixmap) {
    return Pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The smallest rectangle holding every pixel that is not fully transparent.
QRect InkBounds(const QImage& Image) {
    QRect Bounds;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            if (qAlpha(Image.pixel(X, Y)) > 0) Bounds |= QRect(X, Y, 1, 1);
    return Bounds;
}

// Mean grey level of the inked pixels, weighted by their coverage (0 black .. 255 white).
double InkLevel(const QImage& Image) {
    double Sum = 0, Weight = 0;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X) {
            const QRgb Pixel = Image.pixel(X, Y);
            const double Alpha = qAlpha(Pixel) / 255.0;
            Sum += Alpha * qGray(Pixel);
            Weight += Alpha;
        }
    return Weight > 0 ? Sum / Weight : -1;
}

class GlyphsTest : public ::testing::Test {
protected:
    TVekGlyphList List;
};

TEST_F(GlyphsTest, ListHasFortySixEntriesOfWhichTheUsedOnesCarryImages) {
    EXPECT_EQ(List.Count(), 46);
    for (int Index = -2; Index < 50; ++Index) {
        const bool Used =
            std::find(UsedIndices.begin(), UsedIndices.end(), Index) != UsedIndices.end();
        EXPECT_EQ(List.Has(Index), Used) << "index " << Index;
    }
}

TEST_F(GlyphsTest, EveryUsedGlyphDrawsAtOneAndTwoTimesDensity) {
    for (const int Index : UsedIndices) {
        for (const qreal Ratio : {1.0, 2.0}) {
            SCOPED_TRACE(testing::Message() << "glyph " << Index << " at " << Ratio << "x");
            const QPixmap Pixmap = List.Glyph(Index, TGlyphLook::Normal, Ratio);
            ASSERT_FALSE(Pixmap.isNull());
            EXPECT_EQ(Pixmap.size(), QSize(16, 16) * Ratio);
            EXPECT_EQ(Pixmap.devicePixelRatio(), Ratio);
            EXPECT_EQ(Pixmap.deviceIndependentSize(), QSizeF(16, 16));

            // Drawn across at least half the cell, not blank and not a filled square, and dark
            // enough to read on a light button face.
            const QImage Image = ToImage(Pixmap);
            const QRect Ink = InkBounds(Image);
            EXPECT_GE(std::max(Ink.width(), Ink.height()), 8 * Ratio);
            EXPECT_NE(Ink, Image.rect());
            EXPECT_LT(InkLevel(Image), 90);
        }
    }
}

TEST_F(GlyphsTest, OtherSizesAreRenderedAtThatSize) {
    const QPixmap Pixmap = List.Glyph(vekcalc::glyph::Accept, TGlyphLook::Normal, 2, {20, 20});
    EXPECT_EQ(Pixmap.size(), QSize(40, 40));
    EXPECT_EQ(Pixmap.deviceIndependentSize(), QSizeF(20, 20));
}

// The operator keys are built from horizontal and vertical bars on whole pixels, so they must
// come out with no half-covered pixel at either density (a blurred edge means a misaligned bar).
TEST_F(GlyphsTest, BarGlyphsAreSharpAtOneAndTwoTimesDensity) {
    for (const int Index : {vekcalc::glyph::Add, vekcalc::glyph::Subtract, vekcalc::glyph::Divide,
                            vekcalc::glyph::ChangeSign}) {
        for (const qreal Ratio : {1.0, 2.0}) {
            const QImage Image = ToImage(List.Glyph(Index, TGlyphLook::Normal, Ratio));
            int Blurred = 0;
            for (int Y = 0; Y < Image.height(); ++Y)
                for (int X = 0; X < Image.width(); ++X) {
                    const int Alpha = qAlpha(Image.pixel(X, Y));
                    Blurred += Alpha > 0 && Alpha < 255;
                }
            EXPECT_EQ(Blurred, 0) << "glyph " << Index << " at " << Ratio << "x";
        }
    }
}

TEST_F(GlyphsTest, DisabledIsLighterAndPressedIsDarker) {
    for (const int Index : UsedIndices) {
        for (const qreal Ratio : {1.0, 2.0}) {
            SCOPED_TRACE(testing::Message() << "glyph " << Index << " at " << Ratio << "x");
            const QImage Normal = ToImage(List.Glyph(Index, TGlyphLook::Normal, Ratio));
            const QImage Disabled = ToImage(List.Glyph(Index, TGlyphLook::Disabled, Ratio));
            const QImage Pressed = ToImage(List.Glyph(Index, TGlyphLook::Pressed, Ratio));
            ASSERT_EQ(Disabled.size(), Normal.size());
            ASSERT_EQ(Pressed.size(), Normal.size());

            // The same shape in each look (the button, not the glyph, moves when pressed): a
            // clearly lighter ink when disabled, a darker one when pressed.
            EXPECT_EQ(InkBounds(Disabled), InkBounds(Normal));
            EXPECT_EQ(InkBounds(Pressed), InkBounds(Normal));
            EXPECT_GT(InkLevel(Disabled), InkLevel(Normal) + 60);
            EXPECT_LT(InkLevel(Pressed), InkLevel(Normal) - 20);
        }
    }
}

TEST_F(GlyphsTest, UnusedEntriesAndBadRequestsGiveNothing) {
    for (const int Index : {-1, 0, 1, 9, 10, 16, 19, 31, 45, 46, 1000}) {
        EXPECT_TRUE(List.Glyph(Index, TGlyphLook::Normal, 1).isNull()) << Index;
        EXPECT_TRUE(List.Glyph(Index, TGlyphLook::Pressed, 2).isNull()) << Index;
        EXPECT_TRUE(List.Icon(Index).isNull()) << Index;
    }
    EXPECT_TRUE(List.Glyph(vekcalc::glyph::Add, TGlyphLook::Normal, 1, {0, 16}).isNull());
    // A nonsensical density falls back to 1x instead of producing an empty or huge image.
    for (const qreal Ratio : {0.0, -2.0})
        EXPECT_EQ(List.Glyph(vekcalc::glyph::Add, TGlyphLook::Normal, Ratio).size(), QSize(16, 16));
}

TEST_F(GlyphsTest, RenderedGlyphsAreKept) {
    const QPixmap First = List.Glyph(vekcalc::glyph::Pi, TGlyphLook::Normal, 2);
    const QPixmap Again = List.Glyph(vekcalc::glyph::Pi, TGlyphLook::Normal, 2);
    EXPECT_EQ(First.cacheKey(), Again.cacheKey());
    EXPECT_NE(List.Glyph(vekcalc::glyph::Pi, TGlyphLook::Normal, 1).cacheKey(), First.cacheKey());
}

TEST_F(GlyphsTest, IconCarriesTheThreeLooksAtAnyDensity) {
    const int Index = vekcalc::glyph::Options;
    const QIcon Icon = List.Icon(Index);
    ASSERT_FALSE(Icon.isNull());
    const struct {
        QIcon::Mode Mode;
        TGlyphLook Look;
    } Cases[] = {{QIcon::Normal, TGlyphLook::Normal},
                 {QIcon::Disabled, TGlyphLook::Disabled},
                 {QIcon::Active, TGlyphLook::Pressed},
                 {QIcon::Selected, TGlyphLook::Pressed}};
    for (const auto& Case : Cases) {
        for (const qreal Ratio : {1.0, 2.0}) {
            const QPixmap Pixmap = Icon.pixmap(QSize(16, 16), Ratio, Case.Mode);
            EXPECT_EQ(Pixmap.size(), QSize(16, 16) * Ratio);
            EXPECT_EQ(Pixmap.devicePixelRatio(), Ratio);
            EXPECT_EQ(ToImage(Pixmap), ToImage(List.Glyph(Index, Case.Look, Ratio)))
                << "mode " << Case.Mode << " at " << Ratio << "x";
        }
    }
}

// Buttons size their glyph by the icon's actual size, as they would a bitmap's.
TEST_F(GlyphsTest, IconReportsItsDesignSizeAsItsLargest) {
    const QIcon Icon = List.Icon(vekcalc::glyph::Paste);
    EXPECT_EQ(Icon.actualSize(QSize(256, 256)), QSize(16, 16));
    EXPECT_EQ(Icon.actualSize(QSize(12, 20)), QSize(12, 12));
    EXPECT_EQ(Icon.availableSizes(), QList<QSize>{QSize(16, 16)});
}

TEST(GlyphIconTest, IconOutlivesTheList) {
    QIcon Icon;
    {
        TVekGlyphList List;
        Icon = List.Icon(vekcalc::glyph::Add);
    }
    const QImage Image = ToImage(Icon.pixmap(QSize(16, 16), 2.0));
    EXPECT_EQ(Image.size(), QSize(32, 32));
    EXPECT_FALSE(InkBounds(Image).isEmpty());
}

TEST(ProgramIconTest, DrawsAtDesktopSizes) {
    const QIcon Icon = ProgramIcon();
    ASSERT_FALSE(Icon.isNull());
    for (const int Side : {16, 48, 256}) {
        const QImage Image = ToImage(Icon.pixmap(Side, Side));
        EXPECT_EQ(Image.size(), QSize(Side, Side));
        const QRect Ink = InkBounds(Image);
        EXPECT_GE(Ink.width(), Side * 3 / 4) << Side;
        EXPECT_GE(Ink.height(), Side * 3 / 4) << Side;
    }
}

} // namespace

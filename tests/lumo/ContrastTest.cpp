// The readability measure, the caption colour chosen by it, and the background it is measured
// against: what is painted behind a control.
#include "LumoCheckPaint.h"
#include "LumoContrast.h"

#include "ScopedPalette.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTest>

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

// Read back from the window: a tab page (which Fusion paints lighter than the window), a widget
// filling itself and what lies on it, the tab bar beside the pages, and the window.
TEST(ContrastTest, PaintedBackgroundIsWhatShowsBehindTheControl) {
    const testsupport::ScopedPalette Dark(testsupport::TDesktopLook::Dark);
    QWidget Window;
    Window.resize(300, 200);
    auto* Tabs = new QTabWidget(&Window);
    Tabs->setGeometry(0, 0, 300, 150);
    auto* Page = new QWidget;
    Tabs->addTab(Page, "Page");
    auto* OnPage = new QWidget(Page);
    OnPage->setGeometry(10, 10, 20, 20);
    auto* Filled = new QWidget(Page);
    Filled->setGeometry(50, 10, 60, 40);
    Filled->setAutoFillBackground(true);
    QPalette Red = Filled->palette();
    Red.setColor(QPalette::Window, QColor(150, 20, 20));
    Filled->setPalette(Red);
    auto* OnFilled = new QWidget(Filled);
    OnFilled->setGeometry(5, 5, 20, 20);
    auto* OnWindow = new QWidget(&Window);
    OnWindow->setGeometry(10, 160, 20, 20);
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));

    const QImage Screen = Window.grab().toImage();
    const auto Shown = [&](const QWidget* W, QPoint At = QPoint(3, 3)) {
        return Screen.pixelColor(W->mapTo(&Window, At));
    };
    ASSERT_NE(Shown(OnPage), Shown(OnWindow));
    for (const QWidget* W : {OnPage, OnFilled, OnWindow})
        EXPECT_EQ(PaintedBackground(*W), Shown(W)) << W->geometry().x();
    // Beside the last tab, where the bar shows what lies behind it.
    const QTabBar* Bar = Tabs->tabBar();
    EXPECT_EQ(PaintedBackground(*Bar), Shown(Tabs, QPoint(Bar->geometry().right() + 20, 5)));
}

} // namespace

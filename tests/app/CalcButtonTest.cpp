// The keypad button: latching, hover colour, repeat, accessible name and what it paints.
// Set VEKCALC_GRAB_DIR to a folder to keep the painted buttons as PNG files.
#include "VekCalcButton.h"

#include "LumoQtColors.h"

#include "WidgetWindowTest.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>

using namespace vekcalc;

using namespace lumo;

namespace {

// The clock the button's repeat reads once FakeTick is installed as its tick source; the repeat
// test moves it forward by hand, so holding a key takes no real seconds.
std::uint32_t FakeNow = 0;
std::uint32_t FakeTick() {
    return FakeNow;
}

// Paints the button into an image at the given scale, as a screen of that density would.
QImage Paint(QWidget& W, qreal Scale = 1) {
    // The pixmap has the widget's size in device pixels, and the device pixel ratio lets render
    // draw in logical coordinates: the 30 x 28 button at scale 2 becomes a 60 x 56 image.
    QPixmap Pixmap(W.size() * Scale);
    Pixmap.setDevicePixelRatio(Scale);
    Pixmap.fill(Qt::transparent);
    W.render(&Pixmap);
    // RGB32 drops the alpha that the transparent fill left, so pixels compare by colour alone.
    return Pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

// Writes nothing while the variable is unset or empty; whatever save returns is ignored, so a bad
// folder never fails a test.
void Keep(const QImage& Image, const char* Name) {
    const QByteArray Dir = qgetenv("VEKCALC_GRAB_DIR");
    if (!Dir.isEmpty()) Image.save(QString::fromLocal8Bit(Dir) + u'/' + QLatin1String(Name));
}

// Exact equality: antialiased edge pixels of a caption do not count, so exact counts in the glyph
// and arrow tests hold only for shapes on whole pixels.
int CountPixels(const QImage& Image, const QColor& Colour) {
    int Count = 0;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            if (Image.pixelColor(X, Y) == Colour) ++Count;
    return Count;
}

// The sum of the three channels, 0 to 765, for telling lighter from darker without fixing exact
// shades.
int Brightness(const QColor& C) {
    return C.red() + C.green() + C.blue();
}

class CalcButtonTest : public testsupport::WidgetWindowTest {
protected:
    void SetUp() override {
        // The button covers 50..79 by 50..77 of the window, which leaves (5, 5) of the window for
        // moving the pointer off it.
        Window->resize(200, 120);
        Btn = new TVekCalcButton(Window.get());
        Btn->setGeometry(50, 50, 30, 28);
        // A pixel size rather than a point size keeps the caption the same height whatever the
        // screen's density setting, so painted images can be compared.
        QFont Font("Arial");
        Font.setPixelSize(19);
        Font.setBold(true);
        Btn->setFont(Font);
        // Stops the test here when the window never shows, before any pointer event or painting
        // depends on it.
        ASSERT_NO_FATAL_FAILURE(ShowExposed());
    }
    // The tick source is set for the whole button class, so the fake clock of the repeat test must
    // not reach the tests after it.
    void TearDown() override { TVekSpeedBtn::SetTickSourceForTesting(nullptr); }

    TVekCalcButton* Btn = nullptr;
};

TEST_F(CalcButtonTest, Defaults) {
    EXPECT_EQ(Btn->ButtonType(), 0);
    EXPECT_EQ(Btn->Color(), clBtnFace);
    EXPECT_EQ(Btn->FontColor(), clBlack);
    EXPECT_EQ(Btn->EnterColor(), clMaroon);
    EXPECT_TRUE(Btn->Themed());
    EXPECT_FALSE(Btn->Latching());
    EXPECT_EQ(Btn->focusPolicy(), Qt::NoFocus);
}

// Each click flips the latch, down, up, down, and clicked carries the new state, true after the
// third; SetPressed changes the state but emits nothing, so the count stays 3.
TEST_F(CalcButtonTest, LatchingButtonGoesDownAndUpWithClicksMouseOrKeyboard) {
    Btn->SetLatching(true);
    QSignalSpy Clicked(Btn, &QAbstractButton::clicked);
    QTest::mouseClick(Btn, Qt::LeftButton);
    EXPECT_TRUE(Btn->Pressed());
    QTest::mouseClick(Btn, Qt::LeftButton);
    EXPECT_FALSE(Btn->Pressed());
    Btn->Click(); // a key standing in for the button
    EXPECT_TRUE(Btn->Pressed());
    EXPECT_EQ(Clicked.count(), 3);
    EXPECT_EQ(Clicked.last().at(0).toBool(), true);

    // The window mirrors the engine's modifier state without clicking.
    Btn->SetPressed(false);
    EXPECT_FALSE(Btn->Pressed());
    Btn->SetPressed(true);
    EXPECT_TRUE(Btn->Pressed());
    EXPECT_EQ(Clicked.count(), 3);
}

// Without latching neither SetPressed nor a click leaves the button down, yet both the mouse click
// and Click emit clicked, giving 2.
TEST_F(CalcButtonTest, OrdinaryButtonNeverStaysDown) {
    QSignalSpy Clicked(Btn, &QAbstractButton::clicked);
    Btn->SetPressed(true);
    QTest::mouseClick(Btn, Qt::LeftButton);
    Btn->Click();
    EXPECT_FALSE(Btn->Pressed());
    EXPECT_EQ(Clicked.count(), 2);
}

TEST_F(CalcButtonTest, CaptionTakesEnterColourUnderThePointer) {
    // Unthemed, the button paints its own caption colours, which the theme would otherwise replace
    // with the palette's.
    Btn->SetThemed(false);
    Btn->SetCaption("7");
    Btn->SetFontColor(clBlack);
    const QColor Maroon = ColorToQColor(clMaroon);
    const QColor Black(Qt::black);

    QTest::mouseMove(Window.get(), QPoint(5, 5));
    EXPECT_FALSE(Btn->Hot());
    EXPECT_EQ(Btn->CaptionColor(), Black);
    EXPECT_GT(CountPixels(Paint(*Btn), Black), 0);
    EXPECT_EQ(CountPixels(Paint(*Btn), Maroon), 0);

    // The centre of the 30 x 28 button in its own coordinates, so the pointer is inside it.
    QTest::mouseMove(Btn, QPoint(15, 14));
    EXPECT_TRUE(Btn->Hot());
    EXPECT_EQ(Btn->CaptionColor(), Maroon);
    EXPECT_GT(CountPixels(Paint(*Btn), Maroon), 0);
    EXPECT_EQ(CountPixels(Paint(*Btn), Black), 0);

    // The enter colour applies at once while the pointer stays over the button.
    Btn->SetEnterColor(RgbColor(0, 100, 0));
    EXPECT_EQ(Btn->CaptionColor(), QColor(0, 100, 0));
    // A hover colour that would not read on the face leaves the caption as it is.
    Btn->SetEnterColor(clBtnFace);
    // clBtnFace is the default face, so hovering in that colour would hide the caption; the font
    // colour is kept.
    EXPECT_EQ(Btn->CaptionColor(), Black);

    QTest::mouseMove(Window.get(), QPoint(5, 5));
    EXPECT_FALSE(Btn->Hot());
    EXPECT_EQ(Btn->CaptionColor(), Black);

    Btn->setEnabled(false);
    // Disabled, the palette's disabled text wins over both the font and the enter colour.
    EXPECT_EQ(Btn->CaptionColor(), Btn->palette().color(QPalette::Disabled, QPalette::ButtonText));
}

TEST_F(CalcButtonTest, ThemedCaptionIsThePalettesButtonTextInEveryState) {
    Btn->SetCaption("7");
    // Themed, the stored font and enter colours are ignored: the caption follows the palette up,
    // hovered and held down, and the disabled group when disabled.
    Btn->SetFontColor(clRed);
    Btn->SetEnterColor(clMaroon);
    const QPalette& Pal = Btn->palette();
    const QColor Text = Pal.color(QPalette::Active, QPalette::ButtonText);
    EXPECT_EQ(Btn->CaptionColor(), Text);
    QTest::mouseMove(Btn, QPoint(15, 14));
    ASSERT_TRUE(Btn->Hot());
    EXPECT_EQ(Btn->CaptionColor(), Text);
    Btn->setDown(true);
    EXPECT_EQ(Btn->CaptionColor(), Text);
    Btn->setDown(false);
    Btn->setEnabled(false);
    EXPECT_EQ(Btn->CaptionColor(), Pal.color(QPalette::Disabled, QPalette::ButtonText));
    // The pointer stays where a test leaves it: off the buttons of the tests that follow.
    QTest::mouseMove(Window.get(), QPoint(5, 5));
}

TEST_F(CalcButtonTest, AdaptingCaptionGivesWayOnlyWhereItWouldNotRead) {
    Btn->SetThemed(false);
    Btn->SetCaption("7");
    Btn->SetFontColor(clBlack);
    // A dark 40 grey face with black text: unreadable, but adapting is still off, so black stays.
    Btn->SetColor(RgbColor(40, 40, 40));
    EXPECT_EQ(Btn->CaptionColor(), QColor(Qt::black)) << "a fixed colour is kept";
    Btn->SetAdaptFontColor(true);
    QPalette Dark = Btn->palette();
    Dark.setColor(QPalette::ButtonText, QColor(220, 220, 220));
    // With adapting on, the palette's light 220 grey is taken first, since it reads on the dark
    // face.
    Btn->setPalette(Dark);
    EXPECT_EQ(Btn->CaptionColor(), QColor(220, 220, 220)) << "the palette's text first";
    Dark.setColor(QPalette::ButtonText, QColor(60, 60, 60));
    Btn->setPalette(Dark);
    // A 60 grey text on the 40 grey face does not read, so white, which stands out more, replaces
    // it.
    EXPECT_EQ(Btn->CaptionColor(), QColor(Qt::white));
    // On the pale yellow face the stored black reads, so it is used.
    Btn->SetColor(RgbColor(255, 255, 225));
    EXPECT_EQ(Btn->CaptionColor(), QColor(Qt::black)) << "readable colours stand";
}

TEST_F(CalcButtonTest, HeldDigitKeyRepeatsButOperatorDoesNot) {
    FakeNow = 1000;
    // The press is at fake time 1000; each step of 401 fake milliseconds is enough for one repeat.
    TVekSpeedBtn::SetTickSourceForTesting(&FakeTick);
    int Clicks = 0;
    Btn->SetOnClick([&Clicks] { ++Clicks; });

    Btn->SetRepeatable(true);
    QTest::mousePress(Btn, Qt::LeftButton);
    FakeNow += 401;
    // Sixty real milliseconds let the button's timer run and read the moved clock.
    QTest::qWait(60);
    FakeNow += 401;
    QTest::qWait(60);
    EXPECT_EQ(Clicks, 2);
    QTest::mouseRelease(Btn, Qt::LeftButton);
    // Releasing adds the click of the press itself: 2 repeats plus 1 make 3.
    EXPECT_EQ(Clicks, 3);

    Clicks = 0;
    Btn->SetRepeatable(false);
    QTest::mousePress(Btn, Qt::LeftButton);
    // Not repeatable: two fake seconds held give nothing until the release gives its single click.
    FakeNow += 2000;
    QTest::qWait(60);
    EXPECT_EQ(Clicks, 0);
    QTest::mouseRelease(Btn, Qt::LeftButton);
    EXPECT_EQ(Clicks, 1);
}

// The name is the hint while one is set, else the caption, and follows caption changes only in
// that case; the tooltip takes the hint, but clearing the tooltip leaves the name alone.
TEST_F(CalcButtonTest, AccessibleNameIsTheHintOrElseTheCaption) {
    Btn->SetCaption("7");
    EXPECT_EQ(Btn->accessibleName(), "7");
    Btn->SetCaption("rad");
    EXPECT_EQ(Btn->accessibleName(), "rad");
    Btn->SetHint("Toggle Radians/Degrees");
    EXPECT_EQ(Btn->accessibleName(), "Toggle Radians/Degrees");
    EXPECT_EQ(Btn->toolTip(), "Toggle Radians/Degrees");
    Btn->SetCaption("deg");
    EXPECT_EQ(Btn->accessibleName(), "Toggle Radians/Degrees");
    // The window may switch tooltips off; the name stays.
    Btn->setToolTip(QString());
    EXPECT_EQ(Btn->accessibleName(), "Toggle Radians/Degrees");
    Btn->SetHint(QString());
    EXPECT_EQ(Btn->accessibleName(), "deg");
}

TEST_F(CalcButtonTest, OwnFaceIsColourWithBevelThatSinksWhenDown) {
    Btn->SetThemed(false);
    Btn->SetCaption("AC");
    // At scale 2, S is 2, Right is 59 and Bottom is 55: the bevel is then rows 0 and 1, and row 2
    // is face again.
    Btn->SetColor(RgbColor(255, 255, 225)); // the pale yellow of the type 2 keys
    Btn->SetFontColor(clBlack);
    const QColor Face(255, 255, 225);

    for (const qreal Scale : {1.0, 2.0}) {
        SCOPED_TRACE(Scale);
        // Only the whole scales 1 and 2 are used, so the cast loses nothing.
        const int S = static_cast<int>(Scale);
        const int Right = Btn->width() * S - 1;
        const int Bottom = Btn->height() * S - 1;
        QImage Up = Paint(*Btn, Scale);
        Keep(Up, Scale == 1 ? "own-up-1x.png" : "own-up-2x.png");
        EXPECT_EQ(Up.pixelColor(3 * S, 3 * S), Face);
        // One logical pixel of bevel, whole device pixels wide: light top-left, dark bottom-right.
        for (int I = 0; I < S; ++I) {
            // Greater than face minus one means at least as bright as the face: the light edge may
            // equal it.
            EXPECT_GT(Brightness(Up.pixelColor(10 * S, I)), Brightness(Face) - 1);
            EXPECT_LT(Brightness(Up.pixelColor(10 * S, Bottom - I)), Brightness(Face));
            EXPECT_LT(Brightness(Up.pixelColor(Right - I, 10 * S)), Brightness(Face));
        }
        // One device row past the bevel on each side is face again, so the bevel is no wider than
        // S pixels.
        EXPECT_EQ(Up.pixelColor(10 * S, S), Face);
        EXPECT_EQ(Up.pixelColor(10 * S, Bottom - S), Face);

        Btn->setDown(true); // held down by the pointer
        QImage Down = Paint(*Btn, Scale);
        Keep(Down, Scale == 1 ? "own-down-1x.png" : "own-down-2x.png");
        // Held down, the top row takes the colour the bottom row had up, and the bottom the top's:
        // the bevel swaps light and dark.
        EXPECT_EQ(Down.pixelColor(10 * S, 0), Up.pixelColor(10 * S, Bottom));
        EXPECT_EQ(Down.pixelColor(10 * S, Bottom), Up.pixelColor(10 * S, 0));
        EXPECT_NE(Down, Up);
        Btn->setDown(false);
    }
}

TEST_F(CalcButtonTest, LatchedFaceTakesTheTintAndKeepsItsCaptionReadable) {
    Btn->SetCaption("inv");
    Btn->SetLatching(true);
    Btn->SetColor(RgbColor(200, 200, 200));
    for (const bool Themed : {true, false}) {
        SCOPED_TRACE(Themed ? "themed" : "own face");
        Btn->SetThemed(Themed);
        Btn->SetLatchedColor(RgbColor(255, 255, 0));
        Btn->SetFontColor(RgbColor(0, 0, 128));
        Btn->SetPressed(true);
        const QImage Latched = Paint(*Btn);
        Keep(Latched, Themed ? "latched-themed.png" : "latched-own.png");
        // (5, 5) lies inside any bevel or frame, on the face itself.
        const QColor Face = Latched.pixelColor(5, 5);
        // Comparing names, #rrggbb, ignores alpha and colour spec, so only the shade counts.
        EXPECT_EQ(Face.name(), Btn->LatchedFaceColor().name());
        // Yellow 255, 255, 0 gives 510 against 150; a face near grey or blue would fail.
        EXPECT_GT(Face.red() + Face.green(), 2 * Face.blue() + 150) << "yellow";

        // A caption colour that stands out from the face is kept (the palette's for a themed
        // key, the stored one otherwise); one that would not becomes black or white, whichever
        // stands out more.
        const QColor Own = Themed ? Btn->palette().color(QPalette::ButtonText) : QColor(0, 0, 128);
        EXPECT_EQ(Btn->CaptionColor(), Own);
        if (Themed) {
            QPalette Pal = Btn->palette();
            // Pale yellow text on the yellow latched face would not read, so black replaces it
            // whether it came from the palette or the stored colour.
            Pal.setColor(QPalette::ButtonText, QColor(255, 255, 160));
            Btn->setPalette(Pal);
        } else {
            Btn->SetFontColor(RgbColor(255, 255, 160));
        }
        EXPECT_EQ(Btn->CaptionColor(), QColor(Qt::black));
        // The default palette again, so the themed pass leaves no light text behind for the next.
        Btn->setPalette(QPalette());
        if (!Themed) {
            // Navy text on a darker navy face does not read either; white stands out more than
            // black there.
            Btn->SetLatchedColor(RgbColor(0, 0, 90));
            Btn->SetFontColor(RgbColor(0, 0, 60));
            EXPECT_EQ(Btn->CaptionColor(), QColor(Qt::white));
            // Up again, the caption has its own colour whatever the face.
            Btn->SetPressed(false);
            EXPECT_EQ(Btn->CaptionColor(), QColor(0, 0, 60));
        }
        Btn->SetPressed(false);
    }
}

// Themed, the stored magenta face and blue font do not appear anywhere, while the palette's text
// does.
TEST_F(CalcButtonTest, ThemedFaceIsTheStylesWithOurCaption) {
    Btn->SetCaption("=");
    Btn->SetColor(RgbColor(255, 0, 255));
    Btn->SetFontColor(RgbColor(0, 0, 255));
    const QImage Themed = Paint(*Btn);
    Keep(Themed, "themed-up.png");
    Keep(Paint(*Btn, 2), "themed-up-2x.png");
    EXPECT_EQ(CountPixels(Themed, QColor(255, 0, 255)), 0);
    EXPECT_EQ(CountPixels(Themed, QColor(0, 0, 255)), 0);
    EXPECT_GT(CountPixels(Themed, Btn->palette().color(QPalette::ButtonText)), 0);

    Btn->SetLatching(true);
    Btn->SetPressed(true);
    const QImage ThemedDown = Paint(*Btn);
    Keep(ThemedDown, "themed-down.png");
    // Latched down, the themed image changes but still shows no magenta.
    EXPECT_NE(ThemedDown, Themed);
    EXPECT_EQ(CountPixels(ThemedDown, QColor(255, 0, 255)), 0);
    Btn->SetPressed(false);

    Btn->SetThemed(false);
    const QImage Own = Paint(*Btn);
    Keep(Own, "themed-off.png");
    // Unthemed, the same colours are painted: more than 100 face pixels and some blue caption
    // pixels.
    EXPECT_GT(CountPixels(Own, QColor(255, 0, 255)), 100);
    EXPECT_GT(CountPixels(Own, QColor(0, 0, 255)), 0);
}

TEST_F(CalcButtonTest, SunkenCaptionAddsALightCopyBelowRight) {
    Btn->SetThemed(false);
    Btn->SetCaption("C");
    Btn->SetColor(RgbColor(128, 128, 128));
    const QImage Plain = Paint(*Btn);
    Btn->SetSunkenFont(true);
    const QImage Sunken = Paint(*Btn);
    Keep(Sunken, "sunken.png");
    Keep(Paint(*Btn, 2), "sunken-2x.png");
    // Inside the bevel only the light copy can be brighter than the face.
    const auto Brighter = [](const QImage& Image) {
        int Count = 0;
        for (int Y = 1; Y < Image.height() - 1; ++Y)
            for (int X = 1; X < Image.width() - 1; ++X)
                if (Brightness(Image.pixelColor(X, Y)) > 3 * 128 + 30) ++Count;
        return Count;
    };
    EXPECT_EQ(Brighter(Plain), 0);
    EXPECT_GT(Brighter(Sunken), 10);
    // The black caption keeps all its pixels, so the light copy lies beside it, not over it.
    EXPECT_EQ(CountPixels(Sunken, QColor(Qt::black)), CountPixels(Plain, QColor(Qt::black)));
}

TEST_F(CalcButtonTest, GlyphIsItsShapeInTheCaptionColourOfEachState) {
    Btn->SetThemed(false);
    Btn->SetColor(RgbColor(255, 255, 255));
    Btn->SetFontColor(RgbColor(0, 0, 200));
    Btn->SetCaption("x"); // the glyph replaces the caption
    // An 8 x 8 square in the middle of a 16 x 16 glyph, drawn in a colour of its own.
    QPixmap Shape(16, 16);
    Shape.fill(Qt::transparent);
    QPainter(&Shape).fillRect(4, 4, 8, 8, Qt::red);
    Btn->SetGlyphIcon(QIcon(Shape));
    EXPECT_EQ(Btn->iconSize(), QSize(16, 16));

    const QImage Up = Paint(*Btn);
    Keep(Up, "glyph-up.png");
    // The glyph is drawn as its shape in the caption colour: 64 pixels of 0, 0, 200 and no red
    // from the source image.
    EXPECT_EQ(CountPixels(Up, QColor(0, 0, 200)), 8 * 8);
    EXPECT_EQ(CountPixels(Up, QColor(Qt::red)), 0);

    Btn->SetLatching(true);
    Btn->SetPressed(true);
    // A white glyph would not show on the latched face, so the caption colour turns to another,
    // and all 64 pixels follow it.
    Btn->SetFontColor(RgbColor(255, 255, 255)); // would vanish on the latched face
    const QImage Down = Paint(*Btn);
    Keep(Down, "glyph-down.png");
    EXPECT_EQ(CountPixels(Down, Btn->CaptionColor()), 8 * 8);
    EXPECT_NE(Btn->CaptionColor(), QColor(Qt::white));
    Btn->SetPressed(false);

    Btn->setEnabled(false);
    // Disabled, the same 64 pixels take the palette's disabled text colour.
    EXPECT_EQ(
        CountPixels(Paint(*Btn), Btn->palette().color(QPalette::Disabled, QPalette::ButtonText)),
        8 * 8);
}

TEST_F(CalcButtonTest, DropDownArrowIsCentredAndSharp) {
    Btn->SetThemed(false);
    Btn->SetColor(RgbColor(255, 255, 255));
    Btn->SetFontColor(RgbColor(0, 0, 128));
    Btn->SetDropDownArrow(true);
    for (const qreal Scale : {1.0, 2.0}) {
        SCOPED_TRACE(Scale);
        const QImage Image = Paint(*Btn, Scale);
        Keep(Image, Scale == 1 ? "arrow-1x.png" : "arrow-2x.png");
        const QColor Navy(0, 0, 128);
        const int S = static_cast<int>(Scale);
        // Rows of 8, 6, 4 and 2 pixels, nothing half-covered.
        EXPECT_EQ(CountPixels(Image, Navy), (8 + 6 + 4 + 2) * S * S);
        int Left = Image.width(), Right = -1;
        for (int Y = 0; Y < Image.height(); ++Y)
            for (int X = 0; X < Image.width(); ++X)
                if (Image.pixelColor(X, Y) == Navy) {
                    Left = std::min(Left, X);
                    Right = std::max(Right, X);
                }
        // Equal margins on both sides: with an image 30 wide, an arrow spanning columns 11 to 18
        // gives 11 and 30 - 1 - 18 = 11.
        EXPECT_EQ(Left, Image.width() - 1 - Right);
    }
}

} // namespace

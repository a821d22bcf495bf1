// Readability of the window under a light and a dark desktop palette: every caption, glyph and
// display text against the face it is drawn on, with the pictures of both kept for a person to
// look at.
#include "CalcWindowFixture.h"

#include "LumoContrast.h"
#include "LumoQtColors.h"
#include "ScopedPalette.h"

#include <QDir>
#include <QImage>

namespace {

using lumo::ContrastRatio;
using lumo::MinTextContrast;
using testsupport::TDesktopLook;

struct ContrastCase {
    TDesktopLook Look;
    bool XPButtons;
};

std::string CaseName(const ContrastCase& Case) {
    return testsupport::LookName(Case.Look) + (Case.XPButtons ? "Themed" : "Plain");
}

void PrintTo(const ContrastCase& Case, std::ostream* Out) {
    *Out << CaseName(Case);
}

// Pictures of the window go beside the build's other outputs, for a person to look at.
void SaveArtefact(QWidget& Window, const std::string& Name) {
    const QDir Folder(QStringLiteral(VEKCALC_ARTEFACT_DIR));
    QDir().mkpath(Folder.path());
    EXPECT_TRUE(Window.grab().save(Folder.filePath(QString::fromStdString(Name))));
}

// How many pixels of Image lie within Tolerance of Colour (summed channel difference).
int PixelsNear(const QImage& Image, const QColor& Colour, int Tolerance = 40) {
    int Count = 0;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X) {
            const QColor P = Image.pixelColor(X, Y);
            if (std::abs(P.red() - Colour.red()) + std::abs(P.green() - Colour.green()) +
                    std::abs(P.blue() - Colour.blue()) <
                Tolerance)
                ++Count;
        }
    return Count;
}

class CalcWindowUnderPalette : public CalcWindowTest {
protected:
    // Starts again under Look's palette with the given settings, as a desktop theme is in place
    // before the program starts.
    void StartUnder(TDesktopLook Look,
                    const std::vector<std::pair<std::string, std::string>>& Values) {
        Stop();
        EditSettings(Values);
        Palette.emplace(Look);
        Start();
    }

    void TearDown() override {
        CalcWindowTest::TearDown();
        Palette.reset();
    }

    std::optional<testsupport::ScopedPalette> Palette;
};

// Every palette with themed and with plain keys.
class CalcWindowContrastTest : public CalcWindowUnderPalette,
                               public ::testing::WithParamInterface<ContrastCase> {
protected:
    void StartUnderCase() {
        StartUnder(GetParam().Look, {{"XP Buttons", GetParam().XPButtons ? "1" : "0"}});
    }
};

// Key colours the user stored, under every palette: each case picks its kind of keys.
class CalcWindowKeyColourTest : public CalcWindowUnderPalette,
                                public ::testing::WithParamInterface<TDesktopLook> {};

TEST_P(CalcWindowContrastTest, CaptionsGlyphsAndDisplaysReadOnTheirFaces) {
    StartUnderCase();
    Type("12+3=");
    Click("InvBtn");
    SaveArtefact(*Form, "calculator-" + CaseName(GetParam()) + ".png");

    for (vekcalc::TVekCalcButton* Key : Form->findChildren<vekcalc::TVekCalcButton*>()) {
        SCOPED_TRACE(Key->objectName().toStdString());
        EXPECT_GE(ContrastRatio(Key->CaptionColor(), Key->CaptionFaceColor()), MinTextContrast);
    }
    for (const char* Name : {"ValueDisplay", "MemoryDisplay"}) {
        auto* Display = Find<vekcalc::TVekCalcDisplay>(Name);
        const QColor Face = lumo::ColorToQColor(Display->Color(), Display->palette());
        EXPECT_GE(ContrastRatio(Display->TextColor(), Face), MinTextContrast) << Name;
    }
    const QPalette& Roll = Paper()->palette();
    EXPECT_GE(ContrastRatio(Roll.color(QPalette::Text), Roll.color(QPalette::Base)),
              MinTextContrast);

    // The glyphs are drawn in the caption colour, not in a colour of their own.
    for (const char* Name : {"MultiplyBtn", "OptionsBtn", "CopyBtn"}) {
        vekcalc::TVekCalcButton* Key = Find(Name);
        EXPECT_GT(PixelsNear(Key->grab().toImage(), Key->CaptionColor()), 12) << Name;
    }
}

TEST_P(CalcWindowKeyColourTest, ThemedKeysTakeThePalettesButtonTextOverAStoredColour) {
    // Dark red keys with dark red captions: the style's buttons ignore both.
    StartUnder(GetParam(), {{"XP Buttons", "1"},
                            {"Button1Colour", std::to_string(lumo::clMaroon)},
                            {"Button1FontColour", std::to_string(lumo::clRed)}});
    const QPalette& Pal = Form->palette();
    vekcalc::TVekCalcButton* Seven = Find("SevenBtn");
    EXPECT_EQ(Seven->CaptionColor(), Pal.color(QPalette::Active, QPalette::ButtonText));
    Seven->setEnabled(false);
    EXPECT_EQ(Seven->CaptionColor(), Pal.color(QPalette::Disabled, QPalette::ButtonText));
}

TEST_P(CalcWindowKeyColourTest, AColourTheUserChoseIsKept) {
    // Grey on grey reads badly, but it is what plain keys show when this user picked it.
    StartUnder(GetParam(), {{"XP Buttons", "0"},
                            {"Button1Colour", std::to_string(lumo::RgbColor(128, 128, 128))},
                            {"Button1FontColour", std::to_string(lumo::RgbColor(100, 100, 100))},
                            {"MemoryDisplayFontColour", std::to_string(lumo::clNavy)}});
    EXPECT_EQ(Find("SevenBtn")->CaptionColor(), QColor(100, 100, 100));
    EXPECT_EQ(Find<vekcalc::TVekCalcDisplay>("MemoryDisplay")->TextColor(), QColor(0, 0, 128));
}

TEST_P(CalcWindowContrastTest, KeyboardFocusShowsOnTheBackPanelAndThePaperTrail) {
    StartUnderCase();
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    auto* Back = Find<QWidget>("CalcPanel");
    vekcalc::TPaperTrailList* List = Paper();
    const QColor BackFace = Back->palette().color(Back->backgroundRole());
    const QColor PaperFace = List->palette().color(QPalette::Base);
    // A point on the back panel's edge and one on the paper's, clear of every line.
    const auto BackEdge = [&] { return Back->grab().toImage().pixelColor(0, Back->height() / 2); };
    const auto PaperEdge = [&] { return List->viewport()->grab().toImage().pixelColor(0, 5); };

    Back->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(Back->hasFocus());
    EXPECT_GE(ContrastRatio(BackEdge(), BackFace), lumo::MinGraphicContrast);
    EXPECT_EQ(PaperEdge(), PaperFace);

    List->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(List->hasFocus());
    EXPECT_GE(ContrastRatio(PaperEdge(), PaperFace), lumo::MinGraphicContrast);
    EXPECT_LT(ContrastRatio(BackEdge(), BackFace), lumo::MinGraphicContrast);
    SaveArtefact(*Form, "calculator-" + CaseName(GetParam()) + "-paper-focus.png");
}

INSTANTIATE_TEST_SUITE_P(Palettes, CalcWindowContrastTest,
                         ::testing::Values(ContrastCase{TDesktopLook::Light, true},
                                           ContrastCase{TDesktopLook::Light, false},
                                           ContrastCase{TDesktopLook::Dark, true},
                                           ContrastCase{TDesktopLook::Dark, false}),
                         [](const auto& Info) { return CaseName(Info.param); });

INSTANTIATE_TEST_SUITE_P(Palettes, CalcWindowKeyColourTest,
                         ::testing::Values(TDesktopLook::Light, TDesktopLook::Dark),
                         [](const auto& Info) { return testsupport::LookName(Info.param); });

} // namespace

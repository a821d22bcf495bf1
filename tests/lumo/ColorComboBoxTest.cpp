// The colour combo box: its colour groups against the HTML keyword values Qt knows, the list in
// each group setting, SelectColor's choice of item, and the custom entry driven through the
// real colour dialog, accepted and cancelled.
#include "LumoColorComboBox.h"
#include "LumoColorNames.h"
#include "LumoUICtrl.h"

#include "CaseNames.h"
#include "WidgetWindowTest.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

using namespace lumo;

namespace {

QStringList ItemTexts(const QComboBox& Combo) {
    QStringList Texts;
    for (int I = 0; I < Combo.count(); ++I)
        Texts << Combo.itemText(I);
    return Texts;
}

TColor FromQColor(const QColor& C) {
    return RgbColor(C.red(), C.green(), C.blue());
}

// The keyword an HTML entry stands for: its words joined in lower case, spelt "gray" as the
// keyword list sorts it.
QString KeywordOf(const char* Name) {
    QString K = QString::fromLatin1(Name).remove(" (HTML)").remove(' ').toLower();
    K.replace("grey", "gray");
    if (K == "lightgoldenrod") K = "lightgoldenrodyellow";
    return K;
}

TEST(ColorNamesTest, GroupsHoldTheirCounts) {
    EXPECT_EQ(StandardColors().size(), 20u);
    EXPECT_EQ(HTMLColors().size(), 140u);
    EXPECT_EQ(AdditionalColors().size(), 34u);
    EXPECT_EQ(SystemColors().size(), 32u);
}

TEST(ColorNamesTest, StandardColoursAreTheNamedConstants) {
    const TColor Expected[] = {clBlack,  clMaroon,     clGreen,   clOlive,   clNavy,
                               clPurple, clTeal,       clGray,    clSilver,  clRed,
                               clLime,   clYellow,     clBlue,    clFuchsia, clAqua,
                               clWhite,  clMoneyGreen, clSkyBlue, clCream,   clMedGray};
    for (std::size_t I = 0; I < std::size(Expected); ++I)
        EXPECT_EQ(StandardColors()[I].Color, Expected[I]) << StandardColors()[I].Name;
}

TEST(ColorNamesTest, HtmlColoursFollowTheKeywordList) {
    QString Previous;
    for (const TVekNamedColor& C : HTMLColors()) {
        const QString Keyword = KeywordOf(C.Name);
        EXPECT_LT(Previous, Keyword) << C.Name << " is out of keyword order";
        Previous = Keyword;
        ASSERT_TRUE(QColor::isValidColorName(Keyword)) << C.Name;
        TColor Expected = FromQColor(QColor::fromString(Keyword));
        // The two values the list has always carried instead of the standard's.
        if (Keyword == "mediumpurple") Expected = RgbColor(0x93, 0x70, 0xD8);
        if (Keyword == "palevioletred") Expected = RgbColor(0xD8, 0x70, 0x93);
        EXPECT_EQ(C.Color, Expected) << C.Name;
    }
}

TEST(ColorNamesTest, SystemGroupEndsWithTheSentinels) {
    const auto System = SystemColors();
    EXPECT_STREQ(System[0].Name, "Desktop Background");
    EXPECT_EQ(System[0].Color, SystemColor(1));
    EXPECT_STREQ(System[3].Name, "Gradient Active Caption");
    EXPECT_EQ(System[3].Color, SystemColor(27));
    EXPECT_STREQ(System[30].Name, "Default");
    EXPECT_EQ(System[30].Color, clDefault);
    EXPECT_STREQ(System[31].Name, "No Colour");
    EXPECT_EQ(System[31].Color, clNone);
}

// ---------------------------------------------------------------------------------------------

// A colour combo with the focus in a shown window, a line edit after it in the Tab order, and
// a count of OnChange.
class ColorComboBoxTest : public testsupport::WidgetWindowTest {
protected:
    void SetUp() override {
        Window->resize(300, 120);
        Combo = new TVekColorComboBox(Window.get());
        Combo->move(5, 5);
        Other = new QLineEdit(Window.get());
        Other->move(5, 60);
        Combo->SetOnChange([this](QObject*) { ++Changes; });
        ASSERT_NO_FATAL_FAILURE(ShowActive());
        Focus(Combo);
    }

    // Answers the colour dialog the next key opens: accepted with Colour, or cancelled when
    // Colour is invalid. Dialogs counts every modal dialog that came up.
    void AnswerDialog(const QColor& Colour) {
        QTimer::singleShot(0, Combo, [this, Colour] {
            auto* Dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            if (!Dialog) return;
            ++Dialogs;
            if (Colour.isValid()) {
                Dialog->setCurrentColor(Colour);
                Dialog->accept();
            } else {
                Dialog->reject();
            }
        });
    }

    // A key on the combo, then whatever the key left pending.
    void Key(Qt::Key K) {
        QTest::keyClick(Combo, K);
        QCoreApplication::processEvents();
    }

    int LastIndex() const { return Combo->count() - 1; }

    TVekColorComboBox* Combo = nullptr;
    QLineEdit* Other = nullptr;
    int Changes = 0;
    int Dialogs = 0;
};

TEST_F(ColorComboBoxTest, DefaultListHasEveryGroupButHtml) {
    const QStringList Texts = ItemTexts(*Combo);
    ASSERT_EQ(Texts.size(), 87);
    EXPECT_EQ(Texts[0], "Black");
    EXPECT_EQ(Texts[19], "Medium Grey");
    EXPECT_EQ(Texts[20], "Pink");
    EXPECT_EQ(Texts[53], "Steel");
    EXPECT_EQ(Texts[54], "Desktop Background");
    EXPECT_EQ(Texts[85], "No Colour");
    EXPECT_EQ(Texts[86], "Custom Colour ...");
    EXPECT_EQ(Combo->ItemColor(9), clRed);
    EXPECT_EQ(Combo->ItemColor(65), clWindow);
    EXPECT_EQ(Combo->SelectColor(), clBlack);
    EXPECT_EQ(Combo->currentIndex(), 0);
}

TEST_F(ColorComboBoxTest, GroupSwitchesRebuildTheList) {
    Combo->SetShowHTMLColors(true);
    QStringList Texts = ItemTexts(*Combo);
    ASSERT_EQ(Texts.size(), 227);
    EXPECT_EQ(Texts[20], "Alice Blue (HTML)");
    EXPECT_EQ(Texts[159], "Yellow Green (HTML)");
    EXPECT_EQ(Texts[160], "Pink");
    EXPECT_EQ(Texts[194], "Desktop Background");
    EXPECT_EQ(Texts[226], "Custom Colour ...");

    Combo->SetShowAdditionalColors(false);
    Combo->SetShowSystemColors(false);
    Texts = ItemTexts(*Combo);
    ASSERT_EQ(Texts.size(), 161);
    EXPECT_EQ(Texts[160], "Custom Colour ...");

    Combo->SetShowHTMLColors(false);
    Combo->SetShowCustomColor(false);
    Texts = ItemTexts(*Combo);
    ASSERT_EQ(Texts.size(), 20);
    EXPECT_EQ(Texts.back(), "Medium Grey");
    // A rebuild keeps the selection on SelectColor.
    EXPECT_EQ(Combo->currentIndex(), 0);
}

struct SelectCase {
    const char* Name;
    TColor Color;
    bool Html;
    const char* Expected;
};

std::string CaseName(const SelectCase& C) {
    return C.Name;
}

class ColorComboSelectTest : public ColorComboBoxTest,
                             public ::testing::WithParamInterface<SelectCase> {};

TEST_P(ColorComboSelectTest, SelectsTheFirstItemHoldingTheColour) {
    const SelectCase& C = GetParam();
    Combo->SetShowHTMLColors(C.Html);
    Combo->SetSelectColor(C.Color);
    EXPECT_EQ(Combo->currentText(), C.Expected);
    EXPECT_EQ(Combo->ItemColor(Combo->currentIndex()), C.Color);
    EXPECT_EQ(Combo->SelectColor(), C.Color);
    // Selecting in code is no change by the user.
    EXPECT_EQ(Changes, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, ColorComboSelectTest,
    ::testing::Values(SelectCase{"Red", clRed, false, "Red"},
                      SelectCase{"BlackBeforeHtmlBlack", clBlack, true, "Black"},
                      SelectCase{"HtmlOnly", RgbColor(0xFF, 0x7F, 0x50), true, "Coral (HTML)"},
                      SelectCase{"Unlisted", 0x00123456, false, "Custom Colour ..."},
                      SelectCase{"HtmlColourWithoutHtml", RgbColor(0xFF, 0x7F, 0x50), false,
                                 "Custom Colour ..."},
                      SelectCase{"NoColour", clNone, false, "No Colour"},
                      SelectCase{"Default", clDefault, false, "Default"},
                      SelectCase{"WindowBackground", clWindow, false, "Window Background"}),
    testsupport::CaseNamer());

TEST_F(ColorComboBoxTest, ArrowKeyPickTakesTheItemsColour) {
    Combo->SetSelectColor(clRed);
    Key(Qt::Key_Down);
    EXPECT_EQ(Combo->currentText(), "Lime");
    EXPECT_EQ(Combo->SelectColor(), clLime);
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(Dialogs, 0);
}

TEST_F(ColorComboBoxTest, AcceptedCustomPickTakesTheDialogsColour) {
    Combo->SetSelectColor(clRed);
    AnswerDialog(QColor(0x12, 0x34, 0x56));
    Key(Qt::Key_End);
    EXPECT_EQ(Dialogs, 1);
    EXPECT_EQ(Combo->SelectColor(), RgbColor(0x12, 0x34, 0x56));
    EXPECT_EQ(Combo->currentIndex(), LastIndex());
    EXPECT_EQ(Combo->ItemColor(LastIndex()), RgbColor(0x12, 0x34, 0x56));
    // Once for the new colour, once from the base change handling.
    EXPECT_EQ(Changes, 2);
}

TEST_F(ColorComboBoxTest, AcceptingTheSameColourChangesOnce) {
    Combo->SetSelectColor(clRed);
    AnswerDialog(QColor(Qt::red));
    Key(Qt::Key_End);
    EXPECT_EQ(Dialogs, 1);
    EXPECT_EQ(Combo->SelectColor(), clRed);
    EXPECT_EQ(Combo->currentIndex(), LastIndex());
    EXPECT_EQ(Changes, 1);
}

TEST_F(ColorComboBoxTest, CancelledPickTakesTheCustomEntrysColour) {
    // The colour last set in code stays in the custom entry; a pick from the list leaves it.
    Combo->SetSelectColor(0x00123456);
    Key(Qt::Key_Home);
    ASSERT_EQ(Combo->SelectColor(), clBlack);
    AnswerDialog(QColor());
    Key(Qt::Key_End);
    EXPECT_EQ(Dialogs, 1);
    EXPECT_EQ(Combo->SelectColor(), 0x00123456);
    EXPECT_EQ(Combo->currentIndex(), LastIndex());
    EXPECT_EQ(Changes, 2);
}

TEST_F(ColorComboBoxTest, CancelAfterARebuildOnAListedColourGivesBlack) {
    Combo->SetSelectColor(0x00123456);
    Combo->SetSelectColor(clRed);
    // Rebuilt while the value is listed: the custom entry starts again from black.
    Combo->SetShowHTMLColors(true);
    AnswerDialog(QColor());
    Key(Qt::Key_End);
    EXPECT_EQ(Dialogs, 1);
    EXPECT_EQ(Combo->SelectColor(), clBlack);
}

TEST_F(ColorComboBoxTest, ReadOnlyComboKeepsItsItemAndValue) {
    Combo->SetSelectColor(clRed);
    Combo->SetReadOnly(true);
    // Typed characters would search the list ("W" finds "White").
    QTest::keyClicks(Combo, "W");
    EXPECT_EQ(Combo->currentText(), "Red");
    EXPECT_EQ(Changes, 0);

    AnswerDialog(QColor(Qt::blue));
    Key(Qt::Key_End);
    EXPECT_EQ(Dialogs, 0);
    EXPECT_EQ(Combo->currentText(), "Red");
    EXPECT_EQ(Combo->SelectColor(), clRed);
    // The pick is put back, but still announced.
    EXPECT_EQ(Changes, 1);
    Key(Qt::Key_Up);
    EXPECT_EQ(Combo->currentText(), "Red");
    EXPECT_EQ(Changes, 2);
}

TEST_F(ColorComboBoxTest, EnterMovesTheFocusOn) {
    Key(Qt::Key_Return);
    EXPECT_TRUE(Other->hasFocus());
    EXPECT_EQ(Changes, 0);

    // A controller that turns Enter-as-Tab off leaves Enter to the combo, which opens its list.
    TVekUICtrl Ctrl;
    Ctrl.SetEnterAsTab(false);
    Combo->SetUICtrl(&Ctrl);
    Focus(Combo);
    Key(Qt::Key_Return);
    EXPECT_TRUE(Combo->view()->isVisible());
    EXPECT_EQ(Changes, 0);
    Combo->hidePopup();
    Combo->SetUICtrl(nullptr);
}

// Pixels of exactly Colour in the combo's picture.
int CountPixels(QWidget* W, const QColor& Colour) {
    const QImage Image = W->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int N = 0;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            N += Image.pixelColor(X, Y) == Colour;
    return N;
}

TEST_F(ColorComboBoxTest, BoxComesAndGoesWithShowBox) {
    Combo->SetSelectColor(clRed);
    const int Boxed = CountPixels(Combo, Qt::red);
    EXPECT_GT(Boxed, 100);

    Combo->SetShowBoxWidth(20);
    EXPECT_LT(CountPixels(Combo, Qt::red), Boxed);
    Combo->SetShowBox(false);
    EXPECT_EQ(Combo->ShowBoxWidth(), 0);
    EXPECT_FALSE(Combo->ShowBox());
    EXPECT_EQ(CountPixels(Combo, Qt::red), 0);
    // Showing the box again gives the standard width, not the earlier one.
    Combo->SetShowBox(true);
    EXPECT_EQ(Combo->ShowBoxWidth(), 40);
    EXPECT_EQ(CountPixels(Combo, Qt::red), Boxed);
}

} // namespace

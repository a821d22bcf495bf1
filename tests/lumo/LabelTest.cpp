// Labels: the placement beside an attached control for every side and alignment, following the
// control, surviving either side's destruction, hot tracking, the raised and sunken painting,
// and the accelerator and accessible name the attached control gets from its label.
#include "LumoEdit.h"
#include "LumoLabel.h"
#include "LumoSpinEdit.h"
#include "LumoUrlLabel.h"

#include "CaseNames.h"
#include "WidgetWindowTest.h"

#include <QAccessible>
#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

using namespace lumo;

namespace {

using AT = TVekLabelAttachType;
using AH = TVekLabelAttachAlignH;
using AV = TVekLabelAttachAlignV;

// One row of the placement table: the side the label goes on, both alignments, the label's size
// and the top-left corner AttachedLabelPos must give for the fixed Control with margins 3 and 2.
struct PlaceCase {
    AT Type;
    AH AlignH;
    AV AlignV;
    int LabelWidth;
    int LabelHeight;
    QPoint Expected;
};

// Builds a test name from the side, the one alignment that side uses and the label size, e.g.
// Left_AlignCentre_33x13. The arrays are indexed by the enum values, so their order must match the
// enums. Two rows differing only in the alignment the side ignores would get the same name.
std::string CaseName(const PlaceCase& C) {
    static const char* const Types[] = {"Left", "Top", "Right", "Bottom"};
    static const char* const Hs[] = {"AlignLeft", "AlignCentre", "AlignRight"};
    static const char* const Vs[] = {"AlignTop", "AlignCentre", "AlignBottom"};
    const bool Sideways = C.Type == AT::elaLeft || C.Type == AT::elaRight;
    return std::string(Types[static_cast<int>(C.Type)]) + "_" +
           (Sideways ? Vs[static_cast<int>(C.AlignV)] : Hs[static_cast<int>(C.AlignH)]) + "_" +
           std::to_string(C.LabelWidth) + "x" + std::to_string(C.LabelHeight);
}
// Lets gtest print a failing row by its case name.
void PrintTo(const PlaceCase& C, std::ostream* Out) {
    *Out << CaseName(C);
}

// The control sits at (100, 50), 100 by 20; margins are 3 across and 2 down so that a mixed-up
// margin shows.
const QRect Control(100, 50, 100, 20);

// Each margin is the gap on one axis and an offset on the other. Left/elvCenter traced: x = 100 -
// 33 - 3 = 64, y = 50 + (20 - 13) / 2 + 2 = 55. The margin is added even when centred or aligned
// to the far edge.
const PlaceCase PlaceCases[] = {
    {AT::elaLeft, AH::elhLeft, AV::elvTop, 33, 13, {100 - 33 - 3, 50 + 2}},
    {AT::elaLeft, AH::elhLeft, AV::elvCenter, 33, 13, {100 - 33 - 3, 50 + 3 + 2}},
    {AT::elaLeft, AH::elhLeft, AV::elvBottom, 33, 13, {100 - 33 - 3, 50 + 20 + 2 - 13}},
    {AT::elaRight, AH::elhLeft, AV::elvTop, 33, 13, {100 + 100 + 3, 50 + 2}},
    {AT::elaRight, AH::elhLeft, AV::elvCenter, 33, 13, {100 + 100 + 3, 50 + 3 + 2}},
    {AT::elaRight, AH::elhLeft, AV::elvBottom, 33, 13, {100 + 100 + 3, 50 + 20 + 2 - 13}},
    {AT::elaTop, AH::elhLeft, AV::elvTop, 33, 13, {100 + 3, 50 - 13 - 2}},
    {AT::elaTop, AH::elhCenter, AV::elvTop, 33, 13, {100 + 33 + 3, 50 - 13 - 2}},
    {AT::elaTop, AH::elhRight, AV::elvTop, 33, 13, {100 + 100 + 3 - 33, 50 - 13 - 2}},
    {AT::elaBottom, AH::elhLeft, AV::elvTop, 33, 13, {100 + 3, 50 + 20 + 2}},
    {AT::elaBottom, AH::elhCenter, AV::elvTop, 33, 13, {100 + 33 + 3, 50 + 20 + 2}},
    {AT::elaBottom, AH::elhRight, AV::elvTop, 33, 13, {100 + 100 + 3 - 33, 50 + 20 + 2}},
    // Wider or taller than the control: the halves truncate toward zero, (100 - 133) / 2 = -16.
    {AT::elaTop, AH::elhCenter, AV::elvTop, 133, 13, {100 - 16 + 3, 50 - 13 - 2}},
    {AT::elaRight, AH::elhLeft, AV::elvCenter, 33, 25, {100 + 100 + 3, 50 - 2 + 2}},
};

// The test needs only the parameter, not a window.
class LabelPlacementTest : public ::testing::TestWithParam<PlaceCase> {};

// Calls the free placement function directly, so no widget or layout is involved.
TEST_P(LabelPlacementTest, PutsTheLabelBesideTheControl) {
    const PlaceCase& C = GetParam();
    EXPECT_EQ(AttachedLabelPos(Control, QSize(C.LabelWidth, C.LabelHeight), C.Type, C.AlignH,
                               C.AlignV, 3, 2),
              C.Expected);
}

// Creates one test per row of PlaceCases.
INSTANTIATE_TEST_SUITE_P(EveryAttachment, LabelPlacementTest, ::testing::ValuesIn(PlaceCases),
                         testsupport::CaseNamer());

// ---------------------------------------------------------------------------------------------

class LabelTest : public testsupport::WidgetWindowTest {
protected:
    // Each test starts with an edit at (150, 60), 120 by 24, and an unattached label whose
    // ampersand makes N its accelerator; the tests attach the label themselves.
    void SetUp() override {
        Window->resize(400, 200);
        Edit = new TVekBaseEdit(Window.get());
        Edit->setGeometry(150, 60, 120, 24);
        Label = new TLumoLabel(QStringLiteral("&Name"), Window.get());
    }

    // The label's place with the current settings, worked out independently of the label.
    QPoint Expected() const {
        // Uses the label's current size and settings. The fixture tests therefore check that the
        // widget agrees with AttachedLabelPos, while the table above pins down the function
        // itself.
        return AttachedLabelPos(Edit->geometry(), Label->size(), Label->AttachType(),
                                Label->AttachAlignH(), Label->AttachAlignV(),
                                Label->AttachMarginH(), Label->AttachMarginV());
    }

    // Children of Window, so they are deleted with it unless a test deletes them first.
    TVekBaseEdit* Edit = nullptr;
    TLumoLabel* Label = nullptr;
};

TEST_F(LabelTest, DefaultsPlaceTheLabelLeftOfTheControlAndFocusItWithTheAccelerator) {
    EXPECT_EQ(Label->LabelStyle(), TVekLabelStyle::elsNormal);
    EXPECT_EQ(Label->AttachMarginH(), 2);
    EXPECT_EQ(Label->AttachMarginV(), 2);
    EXPECT_EQ(Label->HotColor(), clHighlight);
    EXPECT_TRUE(Label->HotUnderline());
    EXPECT_EQ(Label->Version(), "5.4.0");
    Label->SetAttachToControl(Edit);
    // QRect::right() is x + width - 1, so adding 1 gives the label's outer edge. That edge sits
    // the default margin of 2 left of the edit at 150.
    EXPECT_EQ(Label->geometry().right() + 1, 150 - 2);
    // The default vertical placement is the control's top plus the vertical margin.
    EXPECT_EQ(Label->y(), 60 + 2);
    EXPECT_EQ(Label->FocusControl(), Edit);

    // A second control holds the focus so that Alt+N has somewhere to move it from.
    auto* Other = new QLineEdit(Window.get());
    Other->move(10, 150);
    ASSERT_NO_FATAL_FAILURE(ShowActive());
    ASSERT_NO_FATAL_FAILURE(Focus(Other));
    // N is the character after the ampersand in "&Name".
    QTest::keyClick(Window.get(), Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(Edit->hasFocus());

    // Without the accelerator character the ampersand is text and Alt+N does nothing.
    Label->SetShowAccelChar(false);
    ASSERT_NO_FATAL_FAILURE(Focus(Other));
    QTest::keyClick(Window.get(), Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(Other->hasFocus());
}

// Bottom-side attachment with right alignment; the label is re-placed after every change on either
// widget.
TEST_F(LabelTest, FollowsTheControlAndCannotBeMovedAway) {
    ASSERT_NO_FATAL_FAILURE(ShowExposed());
    Label->SetAttachType(AT::elaBottom);
    // Changing the alignment resets the horizontal margin to 0, which is why the label ends flush
    // at 240 below.
    Label->SetAttachAlignH(AH::elhRight);
    Label->SetAttachToControl(Edit);
    EXPECT_EQ(Label->pos(), Expected());

    Edit->move(40, 30);
    EXPECT_EQ(Label->pos(), Expected());
    Edit->resize(200, 40);
    EXPECT_EQ(Label->pos(), Expected());
    // Right() is compared with the edit's x plus width, 40 + 200.
    EXPECT_EQ(Label->Right(), 40 + 200);

    // A direct move is undone; the label snaps back to its attached place.
    Label->move(0, 0);
    EXPECT_EQ(Label->pos(), Expected());
    // SetBounds keeps the new size, but the position is still forced to the attached one.
    Label->SetBounds(5, 5, 80, 30);
    EXPECT_EQ(Label->size(), QSize(80, 30));
    EXPECT_EQ(Label->pos(), Expected());

    // A longer caption widens the label, which stays flush with the control's right edge.
    Label->SetCaption(QStringLiteral("A much longer caption"));
    // The right edge stays at 240, so the wider label grows leftward.
    EXPECT_EQ(Label->Right(), 40 + 200);
}

TEST_F(LabelTest, ChangingAnAlignmentResetsItsMarginAndCentresExactly) {
    Label->SetAttachType(AT::elaTop);
    Label->SetAttachMarginH(5);
    Label->SetAttachToControl(Edit);
    // Top side, left alignment: x = 150 + 5.
    EXPECT_EQ(Label->x(), 150 + 5);
    Label->SetAttachAlignH(AH::elhCenter);
    EXPECT_EQ(Label->AttachMarginH(), 0);
    // With the margin reset to 0, the label is centred exactly; an odd width difference truncates
    // toward zero.
    EXPECT_EQ(Label->x(), 150 + (120 - Label->width()) / 2);

    // The label moves to the right side, where the vertical margin applies; 7 is set and then
    // cleared by the alignment change.
    Label->SetAttachType(AT::elaRight);
    Label->SetAttachMarginV(7);
    Label->SetAttachAlignV(AV::elvBottom);
    EXPECT_EQ(Label->AttachMarginV(), 0);
    // Bottom-aligned with margin 0, the label's bottom meets the edit's at 60 + 24 = 84.
    EXPECT_EQ(Label->Bottom(), 60 + 24);
}

TEST_F(LabelTest, ReattachingLetsGoOfTheFirstControl) {
    ASSERT_NO_FATAL_FAILURE(ShowExposed());
    auto* Second = new QLineEdit(Window.get());
    Second->setGeometry(150, 140, 120, 24);
    Label->SetAttachToControl(Edit);
    Label->SetAttachToControl(Second);
    const QPoint Placed = Label->pos();
    // After reattaching, the first control's moves no longer move the label.
    Edit->move(10, 10);
    EXPECT_EQ(Label->pos(), Placed);
    // Detaching with nullptr also clears the focus control.
    Label->SetAttachToControl(nullptr);
    EXPECT_EQ(Label->FocusControl(), nullptr);
    Second->move(10, 100);
    EXPECT_EQ(Label->pos(), Placed);
}

TEST_F(LabelTest, TheControlDyingFirstLeavesTheLabelUnattached) {
    ASSERT_NO_FATAL_FAILURE(ShowExposed());
    Label->SetAttachToControl(Edit);
    // The label must notice the control's destruction and drop both pointers.
    delete Edit;
    EXPECT_EQ(Label->AttachToControl(), nullptr);
    EXPECT_EQ(Label->FocusControl(), nullptr);
    // Once unattached, the label keeps any position it is given.
    Label->move(3, 4);
    EXPECT_EQ(Label->pos(), QPoint(3, 4));
}

TEST_F(LabelTest, TheLabelDyingFirstUnhooksFromTheControl) {
    ASSERT_NO_FATAL_FAILURE(ShowExposed());
    Label->SetAttachToControl(Edit);
    delete Label;
    // Moves of the control reach no filter of the dead label (the sanitizer build would see it).
    Edit->move(20, 20);
    Edit->resize(60, 30);
    // This only checks that the edit still works after the label is gone.
    EXPECT_EQ(Edit->geometry(), QRect(20, 20, 60, 30));
}

TEST_F(LabelTest, HotTrackingSwapsColourAndUnderlineWhileTheMouseIsOver) {
    ASSERT_NO_FATAL_FAILURE(ShowExposed());
    // With the base font underlined and HotUnderline off, the hot look removes the underline.
    QFont Underlined = Label->font();
    Underlined.setUnderline(true);
    Label->setFont(Underlined);
    Label->SetHotTrack(true);
    Label->SetHotUnderline(false);
    Label->SetHotColor(clRed);
    int Entered = 0;
    int Left = 0;
    Label->SetOnMouseEnter([&](QObject*) { ++Entered; });
    Label->SetOnMouseExit([&](QObject*) { ++Left; });

    const QPointF Centre = QRectF(Label->rect()).center();
    // The enter event is sent directly rather than by moving the real pointer, so the result does
    // not depend on where the mouse is.
    QEnterEvent Enter(Centre, Label->mapTo(Window.get(), Centre), Label->mapToGlobal(Centre));
    QApplication::sendEvent(Label, &Enter);
    EXPECT_TRUE(Label->Hot());
    EXPECT_EQ(Label->FontColor(), clRed);
    EXPECT_FALSE(Label->TextFont().underline());

    QEvent Leave(QEvent::Leave);
    QApplication::sendEvent(Label, &Leave);
    EXPECT_FALSE(Label->Hot());
    // Leaving restores the normal colour and the base font's underline.
    EXPECT_EQ(Label->FontColor(), clWindowText);
    EXPECT_TRUE(Label->TextFont().underline());
    // Each callback fires exactly once for one enter/leave pair.
    EXPECT_EQ(Entered, 1);
    EXPECT_EQ(Left, 1);
}

// One enter followed by one leave, so the widget ends up not hot.
void Hover(QWidget& W) {
    const QPointF Centre = QRectF(W.rect()).center();
    QEnterEvent Enter(Centre, W.mapTo(W.window(), Centre), W.mapToGlobal(Centre));
    QApplication::sendEvent(&W, &Enter);
    QEvent Leave(QEvent::Leave);
    QApplication::sendEvent(&W, &Leave);
}

// A label's own font settings (a URL label's underline) and its hot look go over the parent's
// font, which the label keeps following however often the mouse has passed over it.
struct TFontCase {
    const char* Name;
    // Creates the label under test as a child of the given parent.
    std::function<TVekCustomLabel*(QWidget*)> Create;
    // Whether the label's own font is expected to be underlined whatever the parent's font is.
    bool Underlined;
};

std::string CaseName(const TFontCase& C) {
    return C.Name;
}
void PrintTo(const TFontCase& C, std::ostream* Out) {
    *Out << C.Name;
}

class LabelFont : public testsupport::WidgetWindowTest,
                  public ::testing::WithParamInterface<TFontCase> {};

TEST_P(LabelFont, FollowsTheParentsFontAfterHotTracking) {
    // The parent's font is set before the label is created.
    QFont Small = Window->font();
    Small.setPointSize(9);
    Window->setFont(Small);
    TVekCustomLabel* Label = GetParam().Create(Window.get());
    Label->SetCaption("Home page");
    Label->SetHotTrack(true);
    ASSERT_NO_FATAL_FAILURE(ShowExposed());
    // Two full hover cycles, so the check covers a font that has been swapped to the hot look and
    // back more than once.
    Hover(*Label);
    Hover(*Label);

    QFont Big = Small;
    Big.setPointSize(17);
    Big.setItalic(true);
    // The parent's font changes after the hovers; size and italic must reach the label.
    Window->setFont(Big);
    EXPECT_EQ(Label->font().pointSize(), 17);
    EXPECT_TRUE(Label->font().italic());
    // The underline comes from the label's own setting, not the parent: set for the URL label,
    // clear for the plain one.
    EXPECT_EQ(Label->font().underline(), GetParam().Underlined);
    EXPECT_EQ(Label->TextFont().underline(), GetParam().Underlined);
}

INSTANTIATE_TEST_SUITE_P(
    Labels, LabelFont,
    ::testing::Values(TFontCase{"Label", [](QWidget* P) { return new TLumoLabel(P); }, false},
                      TFontCase{"UrlLabel", [](QWidget* P) { return new TVekUrlLabel(P); }, true}),
    testsupport::CaseNamer());

// Counts the pixels of Image that are exactly C.
int PixelsOf(const QImage& Image, QColor C) {
    // Counts pixels that exactly match C.
    int N = 0;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            N += Image.pixelColor(X, Y) == C;
    return N;
}

TEST_F(LabelTest, RaisedAndSunkenTextDrawShadowsAndADisabledLabelGreysOnlyItsText) {
    // Distinct colours for every part, and unsmoothed text so that covered pixels are exact.
    QPalette P = Label->palette();
    P.setColor(QPalette::Dark, Qt::red);    // button shadow
    P.setColor(QPalette::Light, Qt::green); // button highlight
    P.setColor(QPalette::Text, Qt::black);
    // Disabled text gets its own colour so that greyed text can be told apart from shadows.
    P.setColor(QPalette::Disabled, QPalette::Text, Qt::blue);
    Label->setPalette(P);
    QFont Big = Label->font();
    Big.setPixelSize(28);
    Big.setBold(true);
    Big.setStyleStrategy(QFont::NoAntialias);
    Label->setFont(Big);
    // Two wide glyphs give plenty of text pixels to count.
    Label->SetCaption(QStringLiteral("WM"));

    // Each render goes onto a fresh white image, so nothing from an earlier style carries over.
    auto Render = [this] {
        QImage Image(Label->size(), QImage::Format_RGB32);
        Image.fill(Qt::white);
        Label->render(&Image);
        return Image;
    };
    QImage Plain = Render();
    EXPECT_GT(PixelsOf(Plain, Qt::black), 0);
    // Plain text draws no shadow colour.
    EXPECT_EQ(PixelsOf(Plain, Qt::red), 0);

    Label->SetLabelStyle(TVekLabelStyle::elsRaised);
    QImage Raised = Render();
    EXPECT_GT(PixelsOf(Raised, Qt::red), 0);
    EXPECT_GT(PixelsOf(Raised, Qt::green), 0);
    // The shadow lies below and right of the text, the highlight above and left.
    auto FirstRow = [](const QImage& Image, QColor C) {
        // Returns the topmost row containing C, or -1 if none does.
        for (int Y = 0; Y < Image.height(); ++Y)
            for (int X = 0; X < Image.width(); ++X)
                if (Image.pixelColor(X, Y) == C) return Y;
        return -1;
    };
    // Raised: the highlight starts higher than the shadow.
    EXPECT_LT(FirstRow(Raised, Qt::green), FirstRow(Raised, Qt::red));
    Label->SetLabelStyle(TVekLabelStyle::elsSunken);
    // Sunken reverses the order; the two renders are independent.
    EXPECT_GT(FirstRow(Render(), Qt::green), FirstRow(Render(), Qt::red));

    // The label is still sunken. Only the text colour switches to the disabled blue, while both
    // shadow colours remain.
    Label->setEnabled(false);
    QImage Disabled = Render();
    EXPECT_GT(PixelsOf(Disabled, Qt::blue), 0);
    EXPECT_EQ(PixelsOf(Disabled, Qt::black), 0);
    EXPECT_GT(PixelsOf(Disabled, Qt::red), 0);
    EXPECT_GT(PixelsOf(Disabled, Qt::green), 0);
}

TEST_F(LabelTest, AnAttachedControlIsNamedAfterTheLabel) {
    auto* Spin = new TVekPosSpinEdit(Window.get());
    Spin->move(150, 120);
    auto* SpinLabel = new TLumoLabel(QStringLiteral("&Decimals"), Window.get());
    Label->SetAttachToControl(Edit);
    SpinLabel->SetAttachToControl(Spin);
    ASSERT_NO_FATAL_FAILURE(ShowExposed());

    QAccessibleInterface* EditA = QAccessible::queryAccessibleInterface(Edit);
    ASSERT_NE(EditA, nullptr);
    // The accessible name is the caption with the accelerator ampersand removed.
    EXPECT_EQ(EditA->text(QAccessible::Name), "Name");
    QAccessibleInterface* SpinA = QAccessible::queryAccessibleInterface(Spin);
    ASSERT_NE(SpinA, nullptr);
    EXPECT_EQ(SpinA->text(QAccessible::Name), "Decimals");
    // The label, in turn, is text that says whom it labels.
    QAccessibleInterface* LabelA = QAccessible::queryAccessibleInterface(Label);
    ASSERT_NE(LabelA, nullptr);
    // The label is static text named like its caption.
    EXPECT_EQ(LabelA->role(), QAccessible::StaticText);
    EXPECT_EQ(LabelA->text(QAccessible::Name), "Name");
    const auto Labelled = LabelA->relations(QAccessible::Labelled);
    // Exactly one related object, the edit it is attached to.
    ASSERT_EQ(Labelled.size(), 1);
    EXPECT_EQ(Labelled.front().first->object(), Edit);

    // Without accelerator marks the ampersand is part of the name.
    auto* Plain = new TLumoLabel(QStringLiteral("Fish && Chips"), Window.get());
    // With accelerators shown, "&&" is an escaped ampersand and reads as one.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Plain)->text(QAccessible::Name),
              "Fish & Chips");
    Plain->SetShowAccelChar(false);
    // Without accelerator handling, the caption is taken literally.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Plain)->text(QAccessible::Name),
              "Fish && Chips");
}

} // namespace

// The check box: box geometry, the state machine and its events, keys, mouse, read-only rules,
// the colours it paints with linked to a controller, and what it tells a screen reader.
#include "LumoCheckBox.h"
#include "LumoDefaults.h"
#include "LumoUICtrl.h"

#include "CaseNames.h"
#include "CheckTestSupport.h"
#include "LumoControllerStyle.h"
#include "PaintedContrast.h"
#include "ScopedPalette.h"
#include "WidgetWindowTest.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QEnterEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

using namespace lumo;
using checktest::TEventLog;

namespace {

// ---- geometry

struct TBoxCase {
    const char* Name;
    int Width, Height;
    TVekFrameStyle Frame;
    int FrameGap, BorderSize, BoxMargin;
    TVekAlignCaption Align;
    bool RightToLeft;
    QRect Box;
};

// Name under which a case is reported; each Name must be unique within the suite, since gtest
// rejects duplicate parameter names.
std::string CaseName(const TBoxCase& C) {
    return C.Name;
}

class CheckBoxGeometry : public ::testing::TestWithParam<TBoxCase> {};

// Every setter runs before BoxRect is read, so the expected rectangle reflects all of them
// together; the layout direction changes only for the right-to-left case.
TEST_P(CheckBoxGeometry, BoxSitsWhereMarginsFrameAndHeightPutIt) {
    const TBoxCase& C = GetParam();
    TVekCheckBox Box;
    Box.resize(C.Width, C.Height);
    Box.SetFrameStyle(C.Frame);
    Box.SetFrameGap(C.FrameGap);
    Box.ColorSet()->SetBorderSize(C.BorderSize);
    Box.SetBoxMargin(C.BoxMargin);
    Box.SetAlignCaption(C.Align);
    if (C.RightToLeft) Box.setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(Box.BoxRect(), C.Box);
}

// Short aliases that keep the case table below readable.
constexpr auto Right = TVekAlignCaption::eacCaptionRight;
constexpr auto Left = TVekAlignCaption::eacCaptionLeft;
constexpr auto NoFrame = TVekFrameStyle::efsNone;

// Worked from the cases: the left edge is 1 plus BoxMargin, plus FrameGap and BorderSize when
// framed, so RoundFrameWide gives 1 + 2 + 2 + 1 = 6. A caption on the left or a right-to-left
// layout puts the 12-wide box at 100 - 1 - 12 = 87. The top follows the first case's rule: Tall30
// gives (30 - 14) div 2 + 1 = 9, and Short5 gives -9 div 2 + 1 = -4 + 1 = -3.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckBoxGeometry,
    ::testing::Values(
        // (17 - 14) div 2 + 1 = 2; one pixel in from the edge.
        TBoxCase{"Default17", 100, 17, NoFrame, 1, 1, 0, Right, false, QRect(1, 2, 12, 13)},
        TBoxCase{"BoxMargin3", 100, 17, NoFrame, 1, 1, 3, Right, false, QRect(4, 2, 12, 13)},
        // A frame adds FrameGap + BorderSize.
        TBoxCase{"SimpleFrame", 100, 17, TVekFrameStyle::efsSimple, 1, 1, 0, Right, false,
                 QRect(3, 2, 12, 13)},
        TBoxCase{"RoundFrameWide", 100, 17, TVekFrameStyle::efsRound, 2, 2, 1, Right, false,
                 QRect(6, 2, 12, 13)},
        TBoxCase{"CaptionLeft", 100, 17, NoFrame, 1, 1, 0, Left, false, QRect(87, 2, 12, 13)},
        TBoxCase{"RightToLeft", 100, 17, NoFrame, 1, 1, 0, Right, true, QRect(87, 2, 12, 13)},
        TBoxCase{"Tall30", 100, 30, NoFrame, 1, 1, 0, Right, false, QRect(1, 9, 12, 13)},
        // The division goes toward zero for a box taller than the control.
        TBoxCase{"Short5", 100, 5, NoFrame, 1, 1, 0, Right, false, QRect(1, -3, 12, 13)}),
    testsupport::CaseNamer());

// ---- state and events

TEST(CheckBoxState, StateSetterRaisesClickThenStateChangeOnlyOnChange) {
    TVekCheckBox Box;
    // The log keeps handler names in firing order, so both which events fire and their order are
    // checked.
    TEventLog Log;
    Box.SetOnClick(Log.Recorder("Click"));
    Box.SetOnStateChange(Log.Recorder("StateChange"));

    // A real change fires Click before StateChange.
    Box.SetState(TCheckBoxState::cbChecked);
    EXPECT_TRUE(Box.Checked());
    EXPECT_EQ(Log.Names, (std::vector<std::string>{"Click", "StateChange"}));
    // Setting the value the box already has fires nothing.
    Box.SetChecked(true);
    EXPECT_EQ(Log.Names.size(), 2u);

    // Count trace: the first change gave 2 entries, and SetNull(true), Toggle and SetNull(false)
    // each change the state and add Click and StateChange, so 2 + 3 × 2 = 8.
    Box.SetNull(true);
    EXPECT_TRUE(Box.Null());
    EXPECT_FALSE(Box.Checked());
    Box.Toggle(); // grayed becomes checked
    EXPECT_EQ(Box.State(), TCheckBoxState::cbChecked);
    Box.SetNull(false); // the Null setter's False means unchecked, whatever the state was
    EXPECT_EQ(Box.State(), TCheckBoxState::cbUnchecked);
    EXPECT_EQ(Log.Names.size(), 8u);

    Log.Names.clear();
    // While loading, the value still changes but no handler runs.
    Box.SetLoading(true);
    Box.SetChecked(true);
    EXPECT_TRUE(Box.Checked());
    EXPECT_TRUE(Log.Names.empty());
}

TEST(CheckBoxState, DefaultsAndPlacementProperties) {
    TVekCheckBox Box;
    // 100 by 17 is the default size, and 17 is the height the geometry cases start from.
    EXPECT_EQ(Box.size(), QSize(100, 17));
    EXPECT_TRUE(Box.TabStop());
    EXPECT_EQ(Box.AlignCaption(), TVekAlignCaption::eacCaptionRight);
    EXPECT_EQ(Box.CaptionGap(), 5);
    EXPECT_EQ(Box.FrameGap(), 1);
    EXPECT_EQ(Box.FocusPenStyle(), Qt::DotLine);
    EXPECT_EQ(Box.Version(), "5.4.0");
    Box.setGeometry(10, 20, 100, 17);
    // SetRight and SetBottom move the control and keep its size: x becomes 200 - 100 = 100 and y
    // becomes 60 - 17 = 43.
    Box.SetRight(200);
    Box.SetBottom(60);
    EXPECT_EQ(Box.geometry(), QRect(100, 43, 100, 17));
}

// ---- keyboard and mouse

class CheckBoxInput : public testsupport::WidgetWindowTest {
protected:
    // The caption's ampersand makes Alt+S the box's accelerator, and Next is where Enter-as-Tab
    // moves land. The window is shown, active and the box focused before each case, so keys sent
    // to the box reach it.
    void SetUp() override {
        Window->resize(240, 120);
        Box = new TVekCheckBox(Window.get());
        Box->setGeometry(5, 5, 150, 17);
        Box->SetCaption("&Show tips");
        Box->SetOnClick(Log.Recorder("Click"));
        Box->SetOnStateChange(Log.Recorder("StateChange"));
        Box->SetOnNull(Log.Recorder("Null"));
        Next = new QLineEdit(Window.get());
        Next->move(5, 60);
        ASSERT_NO_FATAL_FAILURE(ShowActive());
        ASSERT_NO_FATAL_FAILURE(Focus(Box));
    }

    void TearDown() override {
        // The window, and with it every widget, goes first; then the library-wide Enter-as-Tab
        // default, which one case switches off, is put back so later cases start with Enter acting
        // as Tab.
        Window.reset();
        DefaultEnterAsTab = true;
    }

    TVekCheckBox* Box = nullptr;
    QLineEdit* Next = nullptr;
    TEventLog Log;
};

TEST_F(CheckBoxInput, SpaceTogglesAndTurnsGrayedIntoChecked) {
    QTest::keyClick(Box, Qt::Key_Space);
    EXPECT_TRUE(Box->Checked());
    QTest::keyClick(Box, Qt::Key_Space);
    EXPECT_FALSE(Box->Checked());
    // From grayed, Space goes to checked rather than to unchecked.
    Box->SetNull(true);
    QTest::keyClick(Box, Qt::Key_Space);
    EXPECT_TRUE(Box->Checked());
}

TEST_F(CheckBoxInput, CtrlNMakesTheBoxNullUnlessNotAllowed) {
    Box->SetChecked(true);
    Log.Names.clear();
    // From checked, Ctrl+N fires Click, StateChange and then Null, in that order.
    QTest::keyClick(Box, Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(Box->Null());
    EXPECT_EQ(Log.Names, (std::vector<std::string>{"Click", "StateChange", "Null"}));

    Box->SetChecked(true);
    // With keyboard null not allowed, Ctrl+N leaves the checked state alone.
    Box->SetAllowKbdNull(false);
    QTest::keyClick(Box, Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(Box->Checked());
}

TEST_F(CheckBoxInput, EscRestoresTheStateOfEnteringWithoutEvents) {
    // Nothing to undo: Esc is the window's (a dialog cancels).
    EXPECT_TRUE(KeyReachesWindow(Qt::Key_Escape));
    // Three toggles end checked, while the box was unchecked when it took the focus in SetUp; Esc
    // goes back to that entry state, not one step back, and fires no handler.
    QTest::keyClick(Box, Qt::Key_Space);
    QTest::keyClick(Box, Qt::Key_Space);
    QTest::keyClick(Box, Qt::Key_Space);
    ASSERT_TRUE(Box->Checked());
    Log.Names.clear();
    EXPECT_FALSE(KeyReachesWindow(Qt::Key_Escape));
    EXPECT_FALSE(Box->Checked());
    EXPECT_TRUE(Log.Names.empty());
    // After the restore there is again nothing to undo, so the next Esc goes to the window.
    EXPECT_TRUE(KeyReachesWindow(Qt::Key_Escape));
}

TEST_F(CheckBoxInput, EnterMovesToTheNextControlWhenEnterActsAsTab) {
    QTest::keyClick(Box, Qt::Key_Return);
    EXPECT_TRUE(Next->hasFocus());

    ASSERT_NO_FATAL_FAILURE(Focus(Box));
    // Switching the library-wide default off makes Return stay on the box.
    DefaultEnterAsTab = false;
    QTest::keyClick(Box, Qt::Key_Return);
    EXPECT_TRUE(Box->hasFocus());
}

TEST_F(CheckBoxInput, ControllerNavigationSettingsReplaceTheDefaults) {
    TVekUICtrl Ctrl;
    // A controller with Enter-as-Tab off overrides the library default, which is still on here.
    Ctrl.SetEnterAsTab(false);
    Box->SetUICtrl(&Ctrl);
    QTest::keyClick(Box, Qt::Key_Return);
    EXPECT_TRUE(Box->hasFocus());
    // Without the navigation group the library default (Enter as Tab) applies again.
    Box->SetUIUsage(UsageBit(TVekUIUsageType::eutColorSet));
    QTest::keyClick(Box, Qt::Key_Return);
    EXPECT_TRUE(Next->hasFocus());
    // Unlinks the box before the local controller is destroyed at the end of the scope.
    Box->SetUICtrl(nullptr);
}

TEST_F(CheckBoxInput, MouseClickTogglesAndMakesGrayedChecked) {
    Box->SetNull(true);
    // (6, 8) lies inside BoxRect (1, 2, 12, 13); (60, 8) falls on the caption, and a click there
    // toggles as well.
    QTest::mouseClick(Box, Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_TRUE(Box->Checked());
    QTest::mouseClick(Box, Qt::LeftButton, {}, QPoint(60, 8));
    EXPECT_FALSE(Box->Checked());
    // A right click, and any click on a disabled box, change nothing.
    QTest::mouseClick(Box, Qt::RightButton, {}, QPoint(6, 8));
    EXPECT_FALSE(Box->Checked());
    Box->setEnabled(false);
    QTest::mouseClick(Box, Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_FALSE(Box->Checked());
}

TEST_F(CheckBoxInput, MouseReleasedOffTheBoxWithdrawsTheClick) {
    QTest::mousePress(Box, Qt::LeftButton, {}, QPoint(6, 8));
    // Pressed on the box and released at y 40, below the 17-pixel control, so there is no toggle
    // and no handler fires.
    QTest::mouseRelease(Box, Qt::LeftButton, {}, QPoint(6, 40));
    EXPECT_FALSE(Box->Checked());
    EXPECT_TRUE(Log.Names.empty());
}

TEST_F(CheckBoxInput, ASharedAcceleratorOnlyMovesTheFocusFromBoxToBox) {
    // A second box with the same S accelerator, under the first; it is shown by hand because it is
    // added after the window was shown.
    auto* Sound = new TVekCheckBox(Window.get());
    Sound->setGeometry(5, 30, 150, 17);
    Sound->SetCaption("&Sound");
    Sound->show();
    ASSERT_NO_FATAL_FAILURE(Focus(Next));
    // Which box takes the focus first is not fixed; the second Alt+S must move to the other one,
    // and neither box may be toggled.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    ASSERT_TRUE(Box->hasFocus() || Sound->hasFocus());
    const QWidget* First = QApplication::focusWidget();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(Box->hasFocus() || Sound->hasFocus());
    EXPECT_NE(QApplication::focusWidget(), First);
    EXPECT_FALSE(Box->Checked());
    EXPECT_FALSE(Sound->Checked());
}

TEST_F(CheckBoxInput, ReadOnlyIgnoresSpaceCtrlNAndMouseButNotItsAccelerator) {
    Box->SetReadOnly(true);
    // Space, Ctrl+N and a left click are all ignored while read-only, yet the box keeps the focus.
    QTest::keyClick(Box, Qt::Key_Space);
    QTest::keyClick(Box, Qt::Key_N, Qt::ControlModifier);
    QTest::mouseClick(Box, Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(Box->State(), TCheckBoxState::cbUnchecked);
    EXPECT_TRUE(Log.Names.empty());
    EXPECT_TRUE(Box->Focused());

    ASSERT_NO_FATAL_FAILURE(Focus(Next));
    // Alt+S sent to the window still focuses the read-only box and also checks it.
    QTest::keyClick(Window.get(), Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(Box->hasFocus());
    EXPECT_TRUE(Box->Checked());
}

TEST_F(CheckBoxInput, ReadOnlyKeepsATabStopWhenReadOnlyControlsMayHaveOne) {
    TVekUICtrl Ctrl;
    // With read-only controls allowed a Tab stop, going read-only leaves TabStop true even though
    // it was switched off just before.
    Ctrl.SetNoTabStopOnReadOnly(false);
    Box->SetUICtrl(&Ctrl);
    Box->SetTabStop(false);
    Box->SetReadOnly(true);
    EXPECT_TRUE(Box->TabStop());
    Box->SetUICtrl(nullptr);
}

TEST_F(CheckBoxInput, EnterAndExitEventsFollowTheFocus) {
    // The box already has the focus from SetUp, so leaving it raises Exit and coming back raises
    // Enter.
    Box->SetOnEnter(Log.Recorder("Enter"));
    Box->SetOnExit(Log.Recorder("Exit"));
    ASSERT_NO_FATAL_FAILURE(Focus(Next));
    ASSERT_NO_FATAL_FAILURE(Focus(Box));
    EXPECT_EQ(Log.Names, (std::vector<std::string>{"Exit", "Enter"}));
    EXPECT_TRUE(Box->Focused());
}

// ---- painting

class CheckBoxPaint : public testsupport::WidgetWindowTest {
protected:
    void SetUp() override {
        // The controller is styled before the box links to it, so the first paint uses that style.
        // The box is checked so the tick is painted, and the pointer moved away and the focus put
        // on Other so each case starts neither hot nor focused.
        lumo::ApplyMainControllerStyle(Ctrl);
        Window->resize(260, 80);
        Box = new TVekCheckBox(Window.get());
        Box->setGeometry(5, 5, 220, 17);
        Box->SetCaption("Use Tray Icon?");
        Box->SetChecked(true);
        Box->SetUICtrl(&Ctrl);
        Other = new QLineEdit(Window.get());
        Other->move(5, 40);
        checktest::MovePointerAway();
        ASSERT_NO_FATAL_FAILURE(ShowActive());
        ASSERT_NO_FATAL_FAILURE(Focus(Other));
        ASSERT_FALSE(Box->Hot());
    }

    void TearDown() override { Window.reset(); }

    // A one-by-three-pixel column 9 right and 3 down from the box's top-left, where the tick's
    // colour is read.
    QRect Tick() const { return QRect(Box->BoxRect().topLeft() + QPoint(9, 3), QSize(1, 3)); }
    // A pixel on the box's left frame edge, 6 down from its top.
    QPoint FrameLeft() const { return Box->BoxRect().topLeft() + QPoint(0, 6); }

    // TearDown destroys the window, and with it the box, before this controller is destroyed with
    // the fixture.
    TVekUICtrl Ctrl;
    TVekCheckBox* Box = nullptr;
    QLineEdit* Other = nullptr;
};

TEST_F(CheckBoxPaint, LinkedBoxPaintsTheControllersFrameMarkAndCaptionColours) {
    using checktest::Palette;
    // Unfocused: the frame is in the highlight colour, the tick in window text, and the caption
    // ink nearer window text than hot light.
    const QImage Normal = checktest::Snapshot(*Box);
    EXPECT_EQ(Normal.pixelColor(FrameLeft()), Palette(clHighlight));
    EXPECT_EQ(Normal.pixelColor(Tick().topLeft()), Palette(clWindowText));
    const QColor Caption =
        checktest::Ink(Normal, Box->CaptionRect(), Box->palette().window().color());
    EXPECT_LT(checktest::Distance(Caption, Palette(clWindowText)),
              checktest::Distance(Caption, Palette(clHotLight)));

    ASSERT_NO_FATAL_FAILURE(Focus(Box));
    const QImage Focused = checktest::Snapshot(*Box);
    // Focused, the frame switches to hot light, and the caption ink below moves nearer hot light.
    EXPECT_EQ(Focused.pixelColor(FrameLeft()), Palette(clHotLight));
    // The highlight, in the nearest shade that reads on the box.
    const QColor FocusTick = Focused.pixelColor(Tick().topLeft());
    // The tick need not be the highlight exactly: it must lie within distance 80 of it and reach
    // the minimum text contrast against the window colour.
    EXPECT_LT(checktest::Distance(FocusTick, Palette(clHighlight)), 80);
    EXPECT_GE(lumo::ContrastRatio(FocusTick, Palette(clWindow)), lumo::MinTextContrast);
    const QColor FocusCaption = checktest::Ink(Focused, Box->CaptionRect().adjusted(0, 2, 0, -2),
                                               Box->palette().window().color());
    EXPECT_LT(checktest::Distance(FocusCaption, Palette(clHotLight)),
              checktest::Distance(FocusCaption, Palette(clWindowText)));
}

TEST_F(CheckBoxPaint, ALinkedBoxPaintsWithTheControllerWhateverItsUsage) {
    // Unlike an edit, which needs eutColorSet for that.
    Box->SetUIUsage(UsageBit(TVekUIUsageType::eutNavigation));
    EXPECT_EQ(checktest::Snapshot(*Box).pixelColor(FrameLeft()), checktest::Palette(clHighlight));
}

TEST_F(CheckBoxPaint, ItemFontStyleOfTheControllerMakesTheCaptionBold) {
    const QColor Back = Box->palette().window().color();
    // Bold glyphs are wider, so with the controller's item font style the caption's rightmost ink
    // lies further right than after unlinking.
    const int BoldEnd =
        checktest::RightmostInk(checktest::Snapshot(*Box), Box->CaptionRect(), Back);
    Box->SetUICtrl(nullptr);
    const int PlainEnd =
        checktest::RightmostInk(checktest::Snapshot(*Box), Box->CaptionRect(), Back);
    // A zero end would mean no caption ink was found, which would make the comparison meaningless.
    ASSERT_GT(PlainEnd, 0);
    EXPECT_GT(BoldEnd, PlainEnd);
}

TEST_F(CheckBoxPaint, BoxOnFocusShowsTheFlatFrameOnlyWhileFocusedOrHot) {
    Box->SetBoxOnFocus(true);
    // Unfocused, the frame pixel matches its inner neighbour, so no frame is drawn; once focused
    // it shows hot light.
    const QColor Back = checktest::Snapshot(*Box).pixelColor(FrameLeft() + QPoint(1, 0));
    EXPECT_EQ(checktest::Snapshot(*Box).pixelColor(FrameLeft()), Back);
    ASSERT_NO_FATAL_FAILURE(Focus(Box));
    EXPECT_EQ(checktest::Snapshot(*Box).pixelColor(FrameLeft()), checktest::Palette(clHotLight));
}

TEST_F(CheckBoxPaint, CrossMarkAndAGrayedBoxFilledInTheMiddle) {
    // Unlinked and flat, so the plain palette colours apply.
    Box->SetUICtrl(nullptr);
    Box->ColorSet()->SetFlat(true);
    Box->SetCheckStyle(TVekCheckStyle::ecsCross);
    const QPoint TopLeft = Box->BoxRect().topLeft();
    const QPoint Middle = Box->BoxRect().center();
    QImage Image = checktest::Snapshot(*Box);
    // The cross reaches both top corners one pixel in, at x 1 and x 10.
    EXPECT_EQ(Image.pixelColor(TopLeft + QPoint(1, 1)), checktest::Palette(clWindowText));
    EXPECT_EQ(Image.pixelColor(TopLeft + QPoint(10, 1)), checktest::Palette(clWindowText));
    // Grayed is neither: a square in the mark colour, clear of the box's edge.
    Box->SetNull(true);
    Image = checktest::Snapshot(*Box);
    // rgb() compares without alpha. Grayed leaves the corner in the window colour but fills the
    // middle in the mark colour; unchecked clears the middle again.
    EXPECT_EQ(Image.pixelColor(TopLeft + QPoint(1, 1)).rgb(), checktest::Palette(clWindow).rgb());
    EXPECT_EQ(Image.pixelColor(Middle).rgb(), checktest::Palette(clWindowText).rgb());
    Box->SetChecked(false);
    EXPECT_EQ(checktest::Snapshot(*Box).pixelColor(Middle).rgb(),
              checktest::Palette(clWindow).rgb());
}

TEST_F(CheckBoxPaint, DisabledCaptionStaysReadableOnTheButtonFace) {
    Box->SetUICtrl(nullptr);
    Box->setEnabled(false);
    const QColor Back = Box->palette().window().color();
    const QColor Caption = checktest::Ink(checktest::Snapshot(*Box), Box->CaptionRect(), Back);
    // The disabled caption must stay more than 90 away from the window colour to remain readable.
    EXPECT_GT(checktest::Distance(Caption, Back), 90);
}

// ---- a dark desktop

// The options dialog's box on a tab page (which Fusion paints lighter than the window) under a
// dark desktop palette: each part, in each state, measured where it is painted.
struct TDarkCase {
    const char* Name;
    // Brings the box into the state being measured.
    std::function<void(TVekCheckBox&)> Put;
    // The area holding the part and its background, in the box's pixels.
    std::function<QRect(const TVekCheckBox&)> Area;
};

std::string CaseName(const TDarkCase& C) {
    return C.Name;
}
// Lets gtest print a case by its name rather than as raw bytes of a struct holding std::function
// members.
void PrintTo(const TDarkCase& C, std::ostream* Out) {
    *Out << C.Name;
}

QRect InsideTheFocusRect(const TVekCheckBox& Box) {
    // One pixel in on each side, so the focus rectangle's own edge pixels are left out of the
    // measured area.
    return Box.FocusRect().adjusted(1, 1, -1, -1);
}

QRect InsideTheBox(const TVekCheckBox& Box) {
    // Two pixels in from each edge of BoxRect, the area holding the mark.
    return Box.BoxRect().adjusted(2, 2, -2, -2);
}

void PointerOver(TVekCheckBox& Box) {
    // Sends an enter event at the control's centre, with its window and global positions, so the
    // box turns hot without moving the real pointer.
    const QPointF Centre = QRectF(Box.rect()).center();
    QEnterEvent Enter(Centre, Box.mapTo(Box.window(), Centre), Box.mapToGlobal(Centre));
    QApplication::sendEvent(&Box, &Enter);
}

class CheckBoxOnADarkPage : public testsupport::WidgetWindowTest,
                            public ::testing::WithParamInterface<TDarkCase> {
protected:
    void SetUp() override {
        // The dark palette is installed before any widget exists, so all of them start with it;
        // TearDown removes it only after the window is gone.
        Dark.emplace(testsupport::TDesktopLook::Dark);
        lumo::ApplyMainControllerStyle(Ctrl);
        Window->resize(300, 120);
        auto* Tabs = new QTabWidget(Window.get());
        Tabs->setGeometry(0, 0, 300, 120);
        // The page has no parent until addTab reparents it into the tab widget, which then owns
        // it.
        auto* Page = new QWidget;
        Tabs->addTab(Page, "Display");
        Box = new TVekCheckBox(Page);
        Box->setGeometry(10, 10, 220, 17);
        Box->SetCaption("Use Tray Icon?");
        // Transparent, so the box paints over the tab page instead of filling its own background.
        Box->SetTransparent(true);
        Box->SetUICtrl(&Ctrl);
        Other = new QLineEdit(Page);
        Other->move(10, 50);
        checktest::MovePointerAway();
        ASSERT_NO_FATAL_FAILURE(ShowActive());
        ASSERT_NO_FATAL_FAILURE(Focus(Other));
    }

    void TearDown() override {
        Window.reset();
        Dark.reset();
    }

    std::optional<testsupport::ScopedPalette> Dark;
    TVekUICtrl Ctrl;
    TVekCheckBox* Box = nullptr;
    QLineEdit* Other = nullptr;
};

TEST_P(CheckBoxOnADarkPage, ReadsOnWhatIsPaintedBehindIt) {
    GetParam().Put(*Box);
    // Lets pending focus, hover and repaint events run before the capture.
    QCoreApplication::processEvents();
    // From the window: the box alone would be drawn on its own window colour.
    const QImage Image =
        Window->grab(QRect(Box->mapTo(Window.get(), QPoint()), Box->size())).toImage();
    // The ink in the case's area must reach the minimum text contrast against its background.
    EXPECT_GE(testsupport::InkContrast(Image, GetParam().Area(*Box)), lumo::MinTextContrast);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, CheckBoxOnADarkPage,
    ::testing::Values(
        TDarkCase{"FocusedCaption", [](TVekCheckBox& B) { B.setFocus(); }, InsideTheFocusRect},
        TDarkCase{"HotCaption", PointerOver, InsideTheFocusRect},
        TDarkCase{"FocusedTick",
                  [](TVekCheckBox& B) {
                      B.SetChecked(true);
                      B.setFocus();
                  },
                  InsideTheBox},
        TDarkCase{"GrayedMark", [](TVekCheckBox& B) { B.SetNull(true); }, InsideTheBox}),
    testsupport::CaseNamer());

// ---- controller link

TEST(CheckBoxController, RegistersAsACheckBoxAndForgetsADestroyedController) {
    TVekCheckBox Box;
    auto Ctrl = std::make_unique<TVekUICtrl>();
    Box.SetUICtrl(Ctrl.get());
    // Linking registers the box exactly once, and as a check box.
    ASSERT_EQ(Ctrl->Controls().size(), 1u);
    EXPECT_EQ(Ctrl->Controls().front()->ControlKind(), TVekControlKind::CheckBox);
    // While linked, AllowKbdNull follows the controller.
    Ctrl->SetAllowKbdNull(false);
    EXPECT_FALSE(Box.AllowKbdNull());
    // Destroying the controller clears the box's link, and AllowKbdNull falls back to true.
    Ctrl.reset();
    EXPECT_EQ(Box.UICtrl(), nullptr);
    EXPECT_TRUE(Box.AllowKbdNull());
}

TEST(CheckBoxController, OwnColourSetChangesRaiseOnColorSetChange) {
    TVekCheckBox Box;
    TEventLog Log;
    Box.SetOnColorSetChange(Log.Recorder("ColorSetChange"));
    // One change to the box's own colour set raises exactly one OnColorSetChange.
    Box.ColorSet()->SetMarkRWColor(clRed);
    EXPECT_EQ(Log.Names.size(), 1u);
}

// ---- accessibility

TEST(CheckBoxAccessibility, ReportsRoleNameStatesAndToggles) {
    QWidget Window;
    // The box is a child of the stack window, which deletes it.
    auto* Box = new TVekCheckBox(&Window);
    Box->SetCaption("Use &Tray Icon?");
    QAccessibleInterface* Iface = QAccessible::queryAccessibleInterface(Box);
    ASSERT_NE(Iface, nullptr);
    EXPECT_EQ(Iface->role(), QAccessible::CheckBox);
    // The accessible name drops the accelerator's ampersand.
    EXPECT_EQ(Iface->text(QAccessible::Name), "Use Tray Icon?");
    EXPECT_TRUE(Iface->state().checkable);
    EXPECT_FALSE(Iface->state().checked);

    QAccessibleActionInterface* Actions = Iface->actionInterface();
    ASSERT_NE(Actions, nullptr);
    ASSERT_TRUE(Actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    // The toggle action checks the box as a click would, and the state read back from the same
    // interface follows.
    Actions->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(Box->Checked());
    EXPECT_TRUE(Iface->state().checked);

    Box->SetNull(true);
    // Grayed reports mixed and not checked.
    EXPECT_TRUE(Iface->state().checkStateMixed);
    EXPECT_FALSE(Iface->state().checked);

    Box->SetReadOnly(true);
    EXPECT_TRUE(Iface->state().readOnly);
    // Read-only, the toggle action does nothing: the box stays grayed.
    Actions->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(Box->Null());
    Box->setEnabled(false);
    EXPECT_TRUE(Iface->state().disabled);
}

} // namespace

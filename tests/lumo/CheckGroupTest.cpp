// The group box and the check group: the bit list as integer, bit list and string, events and
// their order, item layout in columns, keys and focus through the items, read-only and enabled
// items, and the accessible tree of a group.
#include "LumoGroupCtrls.h"
#include "LumoUICtrl.h"

#include "CaseNames.h"
#include "CheckTestSupport.h"
#include "LumoControllerStyle.h"
#include "PaintedContrast.h"
#include "ScopedPalette.h"
#include "WidgetWindowTest.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace lumo;
using checktest::TEventLog;

namespace {

using TNames = std::vector<std::string>;

// Captions of the four items; the value 11 = 1 + 2 + 8 checks items 0, 1 and 3.
const QStringList StartupItems{"Precedence State", "Prefix Functions", "Angle Mode",
                               "Binary Percent"};

// The options dialog's "Display on Startup" group, set up as its form does: items and the
// design value 11 while loading, then Loaded.
class StartupGroup : public testsupport::WidgetWindowTest {
protected:
    void SetUp() override {
        // Before and After sit above and below the group, so Tab has a control on either side.
        // Items and value are set while loading, so 11 is only stored until Loaded applies it; the
        // handlers are attached afterwards, so the setup itself logs nothing.
        Window->resize(300, 360);
        Before = new QLineEdit(Window.get());
        Before->move(8, 8);
        Group = new TVekCheckGroup(Window.get());
        Group->setGeometry(8, 40, 216, 140);
        After = new QLineEdit(Window.get());
        After->move(8, 200);
        Group->SetLoading(true);
        Group->SetCaption(" Display on Startup");
        Group->SetItems(StartupItems);
        Group->SetAsBitList(11);
        Group->Loaded();
        Group->SetOnStateChange(Log.Recorder("StateChange"));
        Group->SetOnValueChange(Log.Recorder("ValueChange"));
        Group->SetOnClick(Log.Recorder("Click"));
        Group->SetOnNull(Log.Recorder("Null"));
    }

    void TearDown() override { Window.reset(); }

    std::vector<bool> CheckedItems() const {
        // Each item's Checked in item order, index 0 first.
        std::vector<bool> States;
        for (int I = 0; I < Group->ItemCount(); ++I)
            States.push_back(Group->Item(I)->Checked());
        return States;
    }

    QLineEdit* Before = nullptr;
    TVekCheckGroup* Group = nullptr;
    QLineEdit* After = nullptr;
    TEventLog Log;
};

TEST_F(StartupGroup, DesignValueChecksItemsZeroOneAndThree) {
    ASSERT_EQ(Group->ItemCount(), 4);
    EXPECT_EQ(CheckedItems(), (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(Group->Item(2)->Caption(), "Angle Mode");
    // The bit string reads item 0 first, so 11 gives 1101.
    EXPECT_EQ(Group->AsBitString(), "1101");
    EXPECT_EQ(Group->AsInteger(), 11);
}

TEST_F(StartupGroup, BitsWithoutAnItemAreDropped) {
    // 255 keeps only the four bits that have items: 15.
    Group->SetAsInteger(255);
    EXPECT_EQ(Group->AsInteger(), 15);
    EXPECT_EQ(Group->AsBitList(), 15u);
    EXPECT_EQ(CheckedItems(), (std::vector<bool>{true, true, true, true}));
}

TEST_F(StartupGroup, SettingTheBitListRaisesStateThenValueChangeOnce) {
    // Going from 11 to 1 unchecks items 1 and 3.
    Group->SetAsBitList(1);
    // Each item the bits change clicks on its own (state change and click), then the group
    // reports the new value once.
    EXPECT_EQ(Log.Names, (TNames{"StateChange", "Click", "StateChange", "Click", "StateChange",
                                 "ValueChange"}));
    Log.Names.clear();
    // The same value again, and "1000", which is bit 0 alone and so also 1, change nothing and
    // fire nothing.
    Group->SetAsBitList(1);
    Group->SetAsBitString("1000");
    EXPECT_TRUE(Log.Names.empty());
}

TEST_F(StartupGroup, ClickingAnItemRaisesStateChangeClickThenValueChange) {
    ASSERT_NO_FATAL_FAILURE(ShowActive());
    TVekGroupCheck* AngleMode = Group->Item(2);
    // A click in the item's box at x 6, half its height; Angle Mode is bit 4, so 11 + 4 = 15, and
    // ItemIndex moves to the clicked item.
    QTest::mouseClick(AngleMode, Qt::LeftButton, {}, QPoint(6, AngleMode->height() / 2));
    EXPECT_EQ(Log.Names, (TNames{"StateChange", "Click", "ValueChange"}));
    EXPECT_EQ(Group->AsInteger(), 15);
    EXPECT_EQ(Group->ItemIndex(), 2);
}

TEST_F(StartupGroup, NullClearsEveryItemAndAnItemClickEndsIt) {
    // Null unchecks every item and ends with ValueChange.
    Group->SetNull(true);
    EXPECT_TRUE(Group->Null());
    EXPECT_EQ(Group->AsBitList(), 0u);
    EXPECT_EQ(CheckedItems(), (std::vector<bool>(4, false)));
    EXPECT_EQ(Log.Names.back(), "ValueChange");

    // Toggling any item ends the null state, leaving only item 0's bit: 1.
    Group->Item(0)->Toggle();
    EXPECT_FALSE(Group->Null());
    EXPECT_EQ(Group->AsInteger(), 1);
}

TEST_F(StartupGroup, CtrlNOnAnItemMakesTheGroupNull) {
    ASSERT_NO_FATAL_FAILURE(ShowActive());
    ASSERT_NO_FATAL_FAILURE(Focus(Group->Item(1)));
    QTest::keyClick(Group->Item(1), Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(Group->Null());
    EXPECT_EQ(Group->AsBitList(), 0u);
    EXPECT_EQ(CheckedItems(), (std::vector<bool>(4, false)));
    // The group took the key: the item itself did not turn grayed.
    EXPECT_EQ(Group->Item(1)->State(), TCheckBoxState::cbUnchecked);
    EXPECT_EQ(Log.Names.back(), "Null");
}

TEST_F(StartupGroup, KeysOnAnItemReachTheGroupOnceBeforeTheItem) {
    ASSERT_NO_FATAL_FAILURE(ShowActive());
    ASSERT_NO_FATAL_FAILURE(Focus(Group->Item(2)));
    // The group's handler sees each key first and may rewrite it through the reference; here x
    // becomes a space.
    Group->SetOnKeyPress([this](QObject*, QChar& Key) {
        Log.Names.push_back(std::string("Group ") + char(Key.unicode()));
        if (Key == QChar('x')) Key = QChar(' ');
    });
    Group->Item(2)->SetOnKeyPress([this](QObject*, QChar& Key) {
        Log.Names.push_back(std::string("Item ") + char(Key.unicode()));
    });
    // A passes unchanged to both handlers; x reaches the item as a space and checks Angle Mode: 11
    // + 4 = 15.
    QTest::keyClick(Group->Item(2), Qt::Key_A);
    // The group may replace the key: its Space toggles the item.
    QTest::keyClick(Group->Item(2), Qt::Key_X);
    EXPECT_EQ(Log.Names, (TNames{"Group a", "Item a", "Group x", "Item  ", "StateChange", "Click",
                                 "ValueChange"}));
    EXPECT_EQ(Group->AsInteger(), 15);
}

TEST_F(StartupGroup, TabEntersAtTheItemIndexArrowsWrapAndShiftTabLeavesBackwards) {
    ASSERT_NO_FATAL_FAILURE(ShowActive());
    ASSERT_NO_FATAL_FAILURE(Focus(Before));
    // Tab from Before enters at ItemIndex 1 rather than at the first item.
    Group->SetItemIndex(1);
    QTest::keyClick(Before, Qt::Key_Tab);
    ASSERT_TRUE(Group->Item(1)->hasFocus());
    EXPECT_TRUE(Group->Focused());

    // Up and Down move among the items and wrap: up from 0 goes to 3, down from 3 goes to 0.
    QTest::keyClick(Group->Item(1), Qt::Key_Up);
    EXPECT_TRUE(Group->Item(0)->hasFocus());
    QTest::keyClick(Group->Item(0), Qt::Key_Up);
    EXPECT_TRUE(Group->Item(3)->hasFocus());
    QTest::keyClick(Group->Item(3), Qt::Key_Down);
    EXPECT_TRUE(Group->Item(0)->hasFocus());

    // Tab leaves the group for After. Shift+Tab from After re-enters at item 1, not at item 0
    // where the focus left, and a second Shift+Tab leaves backwards to Before.
    QTest::keyClick(Group->Item(0), Qt::Key_Tab);
    EXPECT_TRUE(After->hasFocus());
    EXPECT_FALSE(Group->Focused());
    QTest::keyClick(After, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(Group->Item(1)->hasFocus());
    QTest::keyClick(Group->Item(1), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(Before->hasFocus());
}

TEST_F(StartupGroup, TheFirstTabEntersAtTheFirstItemWhateverTheValueChanged) {
    ASSERT_NO_FATAL_FAILURE(ShowActive());
    // A new value after showing still leaves no item index: Tab enters at item 0, and entering
    // does not set the index, which stays -1.
    Group->SetAsBitList(4);
    ASSERT_NO_FATAL_FAILURE(Focus(Before));
    QTest::keyClick(Before, Qt::Key_Tab);
    EXPECT_TRUE(Group->Item(0)->hasFocus());
    EXPECT_EQ(Group->ItemIndex(), -1);
}

TEST_F(StartupGroup, EnterMovesOnAndEscRestoresTheValueAndItemIndexOfEntering) {
    ASSERT_NO_FATAL_FAILURE(ShowActive());
    // Entering with value 11 and index 0; Down then Space unchecks item 1, giving 11 - 2 = 9 and
    // index 1.
    Group->SetItemIndex(0);
    ASSERT_NO_FATAL_FAILURE(Focus(Group->Item(0)));
    // Nothing to undo: Esc is the window's (a dialog cancels).
    EXPECT_TRUE(KeyReachesWindow(Qt::Key_Escape));
    QTest::keyClick(Group->Item(0), Qt::Key_Down);
    QTest::keyClick(Group->Item(1), Qt::Key_Space);
    EXPECT_EQ(Group->ItemIndex(), 1);
    ASSERT_EQ(Group->AsInteger(), 9);
    Log.Names.clear();
    // Esc brings back both the value and the index of entering, with no events.
    EXPECT_FALSE(KeyReachesWindow(Qt::Key_Escape));
    EXPECT_EQ(Group->AsInteger(), 11);
    EXPECT_EQ(CheckedItems(), (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(Group->ItemIndex(), 0);
    EXPECT_TRUE(Log.Names.empty());
    EXPECT_TRUE(KeyReachesWindow(Qt::Key_Escape));

    // Return moves on to After, out of the group.
    QTest::keyClick(Group->Item(1), Qt::Key_Return);
    EXPECT_TRUE(After->hasFocus());
}

TEST_F(StartupGroup, ReadOnlyGroupHasReadOnlyItemsAndNoTabStops) {
    ASSERT_NO_FATAL_FAILURE(ShowActive());
    // Read-only drops the Tab stop of the group and of every item. Space and Ctrl+N are ignored,
    // and Tab from Before skips the whole group.
    Group->SetReadOnly(true);
    EXPECT_FALSE(Group->TabStop());
    for (int I = 0; I < Group->ItemCount(); ++I) {
        EXPECT_TRUE(Group->Item(I)->ReadOnly());
        EXPECT_FALSE(Group->Item(I)->TabStop());
    }
    ASSERT_NO_FATAL_FAILURE(Focus(Group->Item(2)));
    QTest::keyClick(Group->Item(2), Qt::Key_Space);
    QTest::keyClick(Group->Item(2), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Group->AsBitString(), "1101");
    EXPECT_FALSE(Group->Null());
    EXPECT_TRUE(Log.Names.empty());
    ASSERT_NO_FATAL_FAILURE(Focus(Before));
    QTest::keyClick(Before, Qt::Key_Tab);
    EXPECT_TRUE(After->hasFocus());
}

TEST_F(StartupGroup, EnablingAndItemStatesFromTheApplication) {
    // OnItemEnabled is asked per item number and here disables only item 2; OnItemColor may change
    // an item's colours, and sets only item 1's RW colour.
    Group->SetOnItemEnabled([](QObject*, unsigned No, bool& Enabled) { Enabled = No != 2; });
    Group->SetOnItemColor([](QObject*, unsigned No, TColor& RW, TColor&, TColor&) {
        if (No == 1) RW = clRed;
    });
    // UpdateItemStates applies both handlers; untouched items keep the group's colours.
    Group->UpdateItemStates();
    EXPECT_FALSE(Group->Item(2)->isEnabled());
    EXPECT_TRUE(Group->Item(1)->isEnabled());
    EXPECT_EQ(Group->Item(1)->ColorSet()->ItemRWColor(), clRed);
    EXPECT_EQ(Group->Item(0)->ColorSet()->ItemRWColor(), Group->ColorSet()->ItemRWColor());

    // Disabling the group disables its items, and re-enabling it enables item 2 as well, despite
    // the handler.
    Group->setEnabled(false);
    EXPECT_FALSE(Group->Item(0)->isEnabled());
    Group->setEnabled(true);
    EXPECT_TRUE(Group->Item(2)->isEnabled());

    // A colour change of the group's set reaches every item.
    Group->ColorSet()->SetMarkRWColor(clGreen);
    EXPECT_EQ(Group->Item(3)->ColorSet()->MarkRWColor(), clGreen);
}

TEST_F(StartupGroup, ItemsFollowTheGroupsController) {
    TVekUICtrl Ctrl;
    // Linking the group links each item too: the group plus four items makes 5 registrations, and
    // unlinking removes all of them.
    Group->SetUICtrl(&Ctrl);
    EXPECT_EQ(Group->Item(0)->UICtrl(), &Ctrl);
    EXPECT_EQ(Ctrl.Controls().size(), 5u);
    Ctrl.SetAllowKbdNull(false);
    EXPECT_FALSE(Group->AllowKbdNull());
    Group->SetUICtrl(nullptr);
    EXPECT_EQ(Group->Item(3)->UICtrl(), nullptr);
    EXPECT_TRUE(Ctrl.Controls().empty());
}

TEST_F(StartupGroup, TheGroupIsAGroupingOfNamedCheckBoxes) {
    // The leading space of the caption is not part of the accessible name. The children's states
    // follow the value 11: item 2 is unchecked and item 3 checked, and read-only reaches the
    // items.
    QAccessibleInterface* Iface = QAccessible::queryAccessibleInterface(Group);
    ASSERT_NE(Iface, nullptr);
    EXPECT_EQ(Iface->role(), QAccessible::Grouping);
    EXPECT_EQ(Iface->text(QAccessible::Name), "Display on Startup");
    ASSERT_EQ(Iface->childCount(), 4);
    QAccessibleInterface* Angle = Iface->child(2);
    EXPECT_EQ(Angle->role(), QAccessible::CheckBox);
    EXPECT_EQ(Angle->text(QAccessible::Name), "Angle Mode");
    EXPECT_FALSE(Angle->state().checked);
    EXPECT_TRUE(Iface->child(3)->state().checked);
    Group->SetReadOnly(true);
    EXPECT_TRUE(Angle->state().readOnly);
}

// ---- the bit string

struct TBitStringCase {
    const char* Text;
    // The bit list expected after Text is applied to the four-item group.
    TVekLongBitList Bits;
};

std::string CaseName(const TBitStringCase& C) {
    // A text can be empty or blank, so the case name is derived from it by NameFromText.
    return testsupport::NameFromText(C.Text);
}

// Reuses the startup group, so every string is applied to four items that start at 11.
class CheckGroupBitString : public StartupGroup,
                            public ::testing::WithParamInterface<TBitStringCase> {};

TEST_P(CheckGroupBitString, TextIsCutToTheItemsAndAnythingButZeroIsSet) {
    Group->SetAsBitString(GetParam().Text);
    EXPECT_EQ(Group->AsBitList(), GetParam().Bits);
}

// "x01" sets bits 0 and 2, giving 5, because x is not zero; "0001" sets bit 3, giving 8; "111111"
// is cut to four, giving 15; "  0 " has spaces at 0, 1 and 3, giving 11; the empty string gives 0.
INSTANTIATE_TEST_SUITE_P(Cases, CheckGroupBitString,
                         ::testing::Values(TBitStringCase{"1", 1}, TBitStringCase{"x01", 5},
                                           TBitStringCase{"", 0}, TBitStringCase{"0001", 8},
                                           TBitStringCase{"111111", 15},
                                           TBitStringCase{"  0 ", 11}),
                         testsupport::CaseNamer());

// ---- layout

struct TLayoutCase {
    const char* Name;
    int Items, Columns, Width, Height, TopMargin;
    bool RightToLeft;
    // Only as many items as listed are compared, in item order.
    std::vector<QRect> Expected; // the first items only
};

std::string CaseName(const TLayoutCase& C) {
    return C.Name;
}

class CheckGroupLayout : public ::testing::TestWithParam<TLayoutCase> {};

TEST_P(CheckGroupLayout, ItemsFillColumnsTopToBottom) {
    // The columns, margin and direction are set before the items, so the first layout already uses
    // them.
    const TLayoutCase& C = GetParam();
    TVekCheckGroup Group;
    Group.resize(C.Width, C.Height);
    Group.SetColumns(C.Columns);
    Group.SetTopMargin(C.TopMargin);
    if (C.RightToLeft) Group.setLayoutDirection(Qt::RightToLeft);
    QStringList Texts;
    for (int I = 0; I < C.Items; ++I)
        Texts << QString("Item %1").arg(I);
    Group.SetItems(Texts);
    for (std::size_t I = 0; I < C.Expected.size(); ++I)
        EXPECT_EQ(Group.Item(static_cast<int>(I))->geometry(), C.Expected[I]) << "item " << I;
}

// FiveInTwoColumns has three rows of 31: items 0 to 2 fill the first column at x 8 and items 3 and
// 4 the second at 102, each column 94 wide, and right-to-left swaps the columns. Three columns of
// 46 starting at x 8 end at 146 in a 150 width.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckGroupLayout,
    ::testing::Values(
        // 134 pixels for 4 rows: 33 each, the 2 left over split above and below.
        TLayoutCase{"FourInOneColumn",
                    4,
                    1,
                    216,
                    140,
                    1,
                    false,
                    {QRect(8, 2, 204, 33), QRect(8, 35, 204, 33), QRect(8, 68, 204, 33)}},
        TLayoutCase{"FiveInTwoColumns",
                    5,
                    2,
                    200,
                    100,
                    1,
                    false,
                    {QRect(8, 1, 94, 31), QRect(8, 32, 94, 31), QRect(8, 63, 94, 31),
                     QRect(102, 1, 94, 31), QRect(102, 32, 94, 31)}},
        TLayoutCase{"FiveInTwoColumnsRightToLeft",
                    5,
                    2,
                    200,
                    100,
                    1,
                    true,
                    {QRect(102, 1, 94, 31), QRect(102, 32, 94, 31), QRect(102, 63, 94, 31),
                     QRect(8, 1, 94, 31)}},
        TLayoutCase{"ThreeInARowNoTopMargin",
                    3,
                    3,
                    150,
                    50,
                    0,
                    false,
                    {QRect(8, 0, 46, 44), QRect(54, 0, 46, 44), QRect(100, 0, 46, 44)}}),
    testsupport::CaseNamer());

// Without a heading the only item spans y 1 to 55 of a 60-high group; a heading moves its top down
// by one font line and takes the same from its height.
TEST(CheckGroupLayout, AHeadingPutsTheItemsBelowOneLineOfText) {
    TVekCheckGroup Group;
    Group.resize(200, 60);
    Group.SetItems({"Only"});
    EXPECT_EQ(Group.Item(0)->geometry(), QRect(8, 1, 188, 54));
    Group.SetCaption("Heading");
    const int Line = QFontMetrics(Group.font()).height();
    EXPECT_EQ(Group.Item(0)->geometry(), QRect(8, Line + 1, 188, 60 - Line - 5));
}

// Columns are clamped to 1 through 16, more than 32 items are cut to 32, and a new list replaces
// the old items.
TEST(CheckGroupLayout, ColumnsAreClampedAndItemsStopAtThirtyTwo) {
    TVekCheckGroup Group;
    Group.SetColumns(0);
    EXPECT_EQ(Group.Columns(), 1);
    Group.SetColumns(20);
    EXPECT_EQ(Group.Columns(), 16);
    QStringList Texts;
    for (int I = 0; I < 33; ++I)
        Texts << QString::number(I);
    Group.SetItems(Texts);
    EXPECT_EQ(Group.ItemCount(), 32);
    Group.SetItems({"a", "b"});
    EXPECT_EQ(Group.ItemCount(), 2);
}

// Before Loaded, AsBitList returns the stored 255 and the items are untouched. Loaded applies the
// value, and from then on bits without an item are dropped: two items leave 3.
TEST(CheckGroupLifecycle, BeforeLoadedTheBitListIsOnlyStored) {
    TVekCheckGroup Group;
    Group.SetItems({"a", "b"});
    Group.SetAsBitList(255);
    EXPECT_EQ(Group.AsBitList(), 255u);
    EXPECT_FALSE(Group.Item(0)->Checked());
    Group.Loaded();
    EXPECT_TRUE(Group.Item(0)->Checked());
    Group.SetAsBitList(255);
    EXPECT_EQ(Group.AsBitList(), 3u);
}

// ---- group box

class GroupBoxFocus : public testsupport::WidgetWindowTest {
protected:
    // Outside lies below the box, and First and Second are children of it. The log is cleared
    // last, so focus moves made during SetUp are not counted.
    void SetUp() override {
        Window->resize(300, 200);
        Outside = new QLineEdit(Window.get());
        Outside->move(5, 150);
        Box = new TVekGroupBox(Window.get());
        Box->setGeometry(5, 5, 250, 120);
        Box->SetCaption("&Options");
        First = new QLineEdit(Box);
        First->move(10, 30);
        Second = new QLineEdit(Box);
        Second->move(10, 70);
        Box->SetOnEnter(Log.Recorder("Enter"));
        Box->SetOnExit(Log.Recorder("Exit"));
        checktest::MovePointerAway();
        ASSERT_NO_FATAL_FAILURE(ShowActive());
        ASSERT_NO_FATAL_FAILURE(Focus(Outside));
        ASSERT_FALSE(Box->Hot());
        Log.Names.clear();
    }

    void TearDown() override { Window.reset(); }

    QLineEdit* Outside = nullptr;
    TVekGroupBox* Box = nullptr;
    QLineEdit* First = nullptr;
    QLineEdit* Second = nullptr;
    TEventLog Log;
};

TEST_F(GroupBoxFocus, EnterAndExitOnceWhileTheFocusMovesAmongItsChildren) {
    // Moving from Second to First stays inside the box, so only one Enter and one Exit appear in
    // all.
    ASSERT_NO_FATAL_FAILURE(Focus(Second));
    ASSERT_NO_FATAL_FAILURE(Focus(First));
    EXPECT_TRUE(Box->Focused());
    ASSERT_NO_FATAL_FAILURE(Focus(Outside));
    EXPECT_EQ(Log.Names, (TNames{"Enter", "Exit"}));
    EXPECT_FALSE(Box->Focused());
}

TEST_F(GroupBoxFocus, HeadingAcceleratorFocusesTheFirstChild) {
    // Alt+O from outside puts the focus on First, the first child, not on the box.
    QTest::keyClick(Outside, Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(First->hasFocus());
}

TEST_F(GroupBoxFocus, ClientAreaLiesBelowTheHeadingLine) {
    // From 250 by 120: 2 pixels off each side gives width 246, and the area starts 2 below the
    // heading line, so its height is 120 - Line - 4.
    const int Line = QFontMetrics(Box->font()).height();
    EXPECT_EQ(Box->contentsRect(), QRect(2, Line + 2, 246, 120 - Line - 4));
}

TEST_F(GroupBoxFocus, ReadOnlyDropsTheTabStopAndTheCaptionFontFollowsTheFont) {
    // Going read-only drops the Tab stop, and leaving read-only gives it back.
    Box->SetReadOnly(true);
    EXPECT_FALSE(Box->TabStop());
    Box->SetReadOnly(false);
    EXPECT_TRUE(Box->TabStop());

    // The caption font follows the window's font until it is set itself. After SetCaptionFont(7),
    // a window font of 22 leaves the caption at 7, and the box's own font stays at 20.
    QFont Big = Window->font();
    Big.setPointSize(20);
    Window->setFont(Big);
    EXPECT_EQ(Box->CaptionFont().pointSize(), 20);
    QFont Small = Big;
    Small.setPointSize(7);
    Box->SetCaptionFont(Small);
    Big.setPointSize(22);
    Window->setFont(Big);
    EXPECT_EQ(Box->CaptionFont().pointSize(), 7);
    EXPECT_EQ(Box->font().pointSize(), 20);
}

// Focused itself (it is a Tab stop), the group box rings its heading, or without one the inside
// of its frame, in a colour that reads there under a dark desktop.
struct TRingCase {
    const char* Name;
    // The heading text; empty means no heading.
    const char* Caption;
    // A column of pixels the ring crosses, with what lies around it.
    QRect (*Where)(const TVekGroupBox&);
};

std::string CaseName(const TRingCase& C) {
    return C.Name;
}
void PrintTo(const TRingCase& C, std::ostream* Out) {
    *Out << C.Name;
}

class GroupBoxFocusRing : public GroupBoxFocus, public ::testing::WithParamInterface<TRingCase> {
protected:
    void SetUp() override {
        // The dark palette is installed before the base SetUp creates the widgets, and removed
        // only after the base TearDown destroys them.
        Dark.emplace(testsupport::TDesktopLook::Dark);
        GroupBoxFocus::SetUp();
    }
    void TearDown() override {
        GroupBoxFocus::TearDown();
        Dark.reset();
    }
    std::optional<testsupport::ScopedPalette> Dark;
};

TEST_P(GroupBoxFocusRing, ShowsTheGroupsOwnFocus) {
    Box->SetCaption(GetParam().Caption);
    const QRect Column = GetParam().Where(*Box);
    const QImage Before = checktest::Snapshot(*Box);
    // The background is taken before focusing, as the commonest colour in the column; with no
    // ring, the column's ink stays under contrast 1.5.
    const QColor Back = testsupport::CommonestColour(Before, Column);
    EXPECT_LT(testsupport::InkContrast(Before, Column, Back), 1.5);
    ASSERT_NO_FATAL_FAILURE(Focus(Box));
    // Focused itself, the box's ring must reach the minimum text contrast in that column.
    EXPECT_GE(testsupport::InkContrast(checktest::Snapshot(*Box), Column, Back),
              lumo::MinTextContrast);
    // Moving on to a child leaves no ring behind.
    ASSERT_NO_FATAL_FAILURE(Focus(First));
    EXPECT_LT(testsupport::InkContrast(checktest::Snapshot(*Box), Column, Back), 1.5);
}

INSTANTIATE_TEST_SUITE_P(
    Headings, GroupBoxFocusRing,
    ::testing::Values(
        // The heading's filled area starts a pixel left of the caption margin (8).
        TRingCase{"Heading", "&Options",
                  [](const TVekGroupBox& B) {
                      // Column x 7, running through the full height of one caption-font line.
                      return QRect(7, 0, 1, QFontMetrics(B.CaptionFont()).height());
                  }},
        TRingCase{"NoHeading", "",
                  [](const TVekGroupBox& B) { return QRect(3, 10, 1, B.height() - 20); }}),
    testsupport::CaseNamer());

TEST_F(GroupBoxFocus, HeadingPaintsOnItsBackgroundInTheStateColours) {
    TVekUICtrl Ctrl;
    // The controller is styled before the box links to it.
    lumo::ApplyMainControllerStyle(Ctrl);
    Box->SetUICtrl(&Ctrl);
    const QFontMetrics Metrics(Box->CaptionFont());
    // Starts at the caption margin 8 and spans the drawn text "Options", with a trailing space, in
    // the caption font, one line tall.
    const QRect Heading(8, 0, Metrics.horizontalAdvance("Options "), Metrics.height());
    const QColor Face = checktest::Palette(clBtnFace);
    // Sampled against the button face: unfocused, the ink lies nearer window text; with a child
    // focused, nearer the highlight.
    QColor Ink = checktest::Ink(checktest::Snapshot(*Box), Heading, Face);
    EXPECT_LT(checktest::Distance(Ink, checktest::Palette(clWindowText)),
              checktest::Distance(Ink, checktest::Palette(clHighlight)));
    ASSERT_NO_FATAL_FAILURE(Focus(First));
    Ink = checktest::Ink(checktest::Snapshot(*Box), Heading, Face);
    EXPECT_LT(checktest::Distance(Ink, checktest::Palette(clHighlight)),
              checktest::Distance(Ink, checktest::Palette(clWindowText)));
    // Unlinks before the local controller is destroyed at the end of the scope.
    Box->SetUICtrl(nullptr);
}

} // namespace

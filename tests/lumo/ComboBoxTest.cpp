// The combo box base driven as a user would: state colours read back from the palette, the flat
// frame and owner-drawn field from pixels, read-only and Enter-as-Tab through real keys, and the
// change events in their counts.
#include "LumoColorSets.h"
#include "LumoComboBox.h"
#include "LumoQtColors.h"
#include "LumoUICtrl.h"

#include "WidgetWindowTest.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using namespace lumo;

namespace {

constexpr TVekUIUsageTypes NavigationOnly = UsageBit(TVekUIUsageType::eutNavigation);

QColor BaseOf(const QWidget* W) {
    return W->palette().color(QPalette::Active, QPalette::Base);
}

QColor PixelAt(QWidget* W, QPoint P) {
    return W->grab().toImage().pixelColor(P);
}

// An editable combo with three items and a line edit after it, in a shown, active window with
// the focus on the line edit.
class ComboBoxTest : public testsupport::WidgetWindowTest {
protected:
    void SetUp() override {
        Window->resize(260, 120);
        Combo = new TVekCustomComboBox(Window.get());
        Combo->move(5, 5);
        Combo->addItems({"Degrees", "Radians", "Grads"});
        Combo->SetItemIndex(0);
        Other = new QLineEdit(Window.get());
        Other->move(5, 60);
        Combo->SetOnChange([this](QObject*) { ++Changes; });
        ASSERT_NO_FATAL_FAILURE(ShowActive());
        Focus(Other);
    }

    // The window goes first: the controller must outlive the combo.
    void TearDown() override { Window.reset(); }

    void Key(Qt::Key K) { QTest::keyClick(Combo, K); }

    TVekUICtrl Ctrl;
    TVekCustomComboBox* Combo = nullptr;
    QLineEdit* Other = nullptr;
    int Changes = 0;
};

TEST_F(ComboBoxTest, CreationDefaults) {
    EXPECT_EQ(Combo->Style(), TVekComboStyle::csDropDown);
    EXPECT_TRUE(Combo->isEditable());
    EXPECT_EQ(Combo->width(), 145);
    EXPECT_EQ(Combo->ItemHeight(), 15);
    EXPECT_EQ(Combo->UIUsage(), AllUIUsage);
    EXPECT_TRUE(Combo->StoreValue());
    EXPECT_FALSE(Combo->ReadOnly());
    EXPECT_FALSE(Combo->ItemIndexChange());
    EXPECT_EQ(Combo->Version(), "5.4.0");
    Combo->SetRight(200);
    EXPECT_EQ(Combo->x(), 55);
}

TEST_F(ComboBoxTest, OwnSetColoursFollowTheState) {
    Combo->ColorSet()->SetShowFocus(true);
    EXPECT_EQ(BaseOf(Combo), ColorToQColor(clWindow));
    Focus(Combo);
    EXPECT_EQ(BaseOf(Combo), ColorToQColor(DefaultStartEditValues.FocusColor));
    Combo->SetReadOnly(true);
    EXPECT_EQ(BaseOf(Combo), ColorToQColor(DefaultStartEditValues.ROColor));
    Combo->setEnabled(false);
    EXPECT_EQ(BaseOf(Combo), ColorToQColor(clBtnFace));
}

// The state's style is drawn over whatever font the combo has at the time: later fonts of the
// parent or of code still arrive, and a bold font stays bold.
TEST_F(ComboBoxTest, StateStylesAddToTheFontAndLaterFontsStillArrive) {
    Combo->ColorSet()->SetShowFocus(true);
    Combo->ColorSet()->SetRWFontStyle(fsItalic);
    Combo->ColorSet()->SetFocusFontStyle(fsUnderline);
    EXPECT_TRUE(Combo->TextFont().italic());

    QFont Parent = Window->font();
    Parent.setBold(true);
    Parent.setPointSize(15);
    Window->setFont(Parent);
    EXPECT_EQ(Combo->font().pointSize(), 15);
    EXPECT_TRUE(Combo->TextFont().bold());
    EXPECT_TRUE(Combo->TextFont().italic());

    Focus(Combo);
    EXPECT_TRUE(Combo->TextFont().underline());
    EXPECT_FALSE(Combo->TextFont().italic());
    EXPECT_TRUE(Combo->TextFont().bold());
    // The edit field shows the text in the same font.
    EXPECT_EQ(Combo->lineEdit()->font(), Combo->TextFont());
    Focus(Other);
    EXPECT_FALSE(Combo->TextFont().underline());

    // A font set in code takes over what it names; the parent still supplies the rest.
    QFont Own;
    Own.setPointSize(9);
    Combo->setFont(Own);
    Parent.setPointSize(20);
    Parent.setBold(false);
    Window->setFont(Parent);
    EXPECT_EQ(Combo->font().pointSize(), 9);
    EXPECT_FALSE(Combo->TextFont().bold());
    EXPECT_TRUE(Combo->TextFont().italic());
    EXPECT_EQ(Combo->lineEdit()->font().pointSize(), 9);

    // A drop-down list draws its field in the font too.
    Combo->SetStyle(TVekComboStyle::csDropDownList);
    Combo->ColorSet()->SetRWFontStyle(0);
    EXPECT_EQ(Combo->TextFont(), Combo->font());
    Parent.setPointSize(12);
    Window->setFont(Parent);
    EXPECT_EQ(Combo->TextFont().pointSize(), 9);
    Combo->setFont(QFont());
    EXPECT_EQ(Combo->TextFont().pointSize(), 12);
}

TEST_F(ComboBoxTest, LinkedControllersSetAppliesWhateverTheUsage) {
    Ctrl.ColorSet()->SetRWColor(clAqua);
    Combo->SetUIUsage(NavigationOnly);
    Combo->SetUICtrl(&Ctrl);
    EXPECT_EQ(BaseOf(Combo), QColor(Qt::cyan));
    // Changes on the controller reach the combo at once.
    Ctrl.ColorSet()->SetRWColor(clLime);
    EXPECT_EQ(BaseOf(Combo), QColor(Qt::green));
}

TEST_F(ComboBoxTest, DestroyedControllerIsForgotten) {
    auto Owned = std::make_unique<TVekUICtrl>();
    Owned->ColorSet()->SetRWColor(clAqua);
    Combo->SetUICtrl(Owned.get());
    Owned.reset();
    EXPECT_EQ(Combo->UICtrl(), nullptr);
    EXPECT_EQ(BaseOf(Combo), ColorToQColor(clWindow));
}

TEST_F(ComboBoxTest, OwnSetChangesAreAnnouncedUnlessLoading) {
    int Announced = 0;
    Combo->SetOnColorSetChange([&](QObject*) { ++Announced; });
    Combo->ColorSet()->SetRWColor(clAqua);
    EXPECT_EQ(Announced, 1);
    EXPECT_EQ(BaseOf(Combo), QColor(Qt::cyan));
    Combo->SetLoading(true);
    Combo->ColorSet()->SetRWColor(clLime);
    EXPECT_EQ(Announced, 1);
    Combo->Loaded();
    EXPECT_FALSE(Combo->Loading());
}

TEST_F(ComboBoxTest, ReadOnlyComboIgnoresTypingAndPutsPicksBack) {
    Combo->SetReadOnly(true);
    EXPECT_FALSE(Combo->TabStop());
    Focus(Combo);
    QTest::keyClicks(Combo, "xy");
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Combo->currentText(), "Degrees");
    EXPECT_EQ(Changes, 0);
    // An arrow key picks the next item; the pick goes back but is still announced.
    Key(Qt::Key_Down);
    EXPECT_EQ(Combo->currentIndex(), 0);
    EXPECT_EQ(Changes, 1);
    // A choice made in code is what the combo goes back to.
    Combo->SetItemIndex(2);
    Key(Qt::Key_Up);
    EXPECT_EQ(Combo->currentIndex(), 2);
}

TEST_F(ComboBoxTest, TypingAndPickingRaiseOnChange) {
    Focus(Combo);
    Key(Qt::Key_Down);
    EXPECT_EQ(Combo->currentText(), "Radians");
    EXPECT_EQ(Changes, 1);
    QTest::keyClicks(Combo, "s");
    EXPECT_EQ(Combo->currentText(), "Radianss");
    EXPECT_EQ(Changes, 2);
}

TEST_F(ComboBoxTest, ItemIndexInCodeChangesOnlyWithItemIndexChange) {
    Combo->SetItemIndex(1);
    EXPECT_EQ(Changes, 0);
    Combo->SetItemIndexChange(true);
    Combo->SetItemIndex(2);
    EXPECT_EQ(Changes, 1);
    // The same index again is no change.
    Combo->SetItemIndex(2);
    EXPECT_EQ(Changes, 1);
}

TEST_F(ComboBoxTest, DropDownRemembersTheIndex) {
    Combo->setCurrentIndex(2);
    Combo->showPopup();
    EXPECT_EQ(Combo->SavedItemIndex(), 2);
    Combo->hidePopup();
}

TEST_F(ComboBoxTest, EnterMovesTheFocusAndAddsNoItem) {
    Focus(Combo);
    Key(Qt::Key_Return);
    EXPECT_TRUE(Other->hasFocus());

    Ctrl.SetEnterAsTab(false);
    Combo->SetUICtrl(&Ctrl);
    Focus(Combo);
    QTest::keyClicks(Combo, "Turns");
    Key(Qt::Key_Return);
    EXPECT_TRUE(Combo->hasFocus());
    EXPECT_EQ(Combo->count(), 3);
}

TEST_F(ComboBoxTest, SpaceAndEnterOpenAFocusedDropDownList) {
    Ctrl.SetEnterAsTab(false);
    Combo->SetUICtrl(&Ctrl);
    Combo->SetStyle(TVekComboStyle::csDropDownList);
    for (const Qt::Key K : {Qt::Key_Space, Qt::Key_Return}) {
        SCOPED_TRACE(K);
        Focus(Combo);
        Key(K);
        EXPECT_TRUE(Combo->view()->isVisible());
        Combo->hidePopup();
        // The list took the activation with it.
        ASSERT_NO_FATAL_FAILURE(ShowActive());
    }
    // Read-only, the list stays shut.
    Combo->SetReadOnly(true);
    Focus(Combo);
    Key(Qt::Key_Return);
    EXPECT_FALSE(Combo->view()->isVisible());
}

TEST_F(ComboBoxTest, FlatSetDrawsItsBorder) {
    TVekComboColorSet Flat;
    Flat.SetFlat(true);
    Flat.SetBorderColor(clRed);
    Combo->SetColorSet(Flat);
    EXPECT_EQ(PixelAt(Combo, QPoint(0, Combo->height() / 2)), QColor(Qt::red));
    EXPECT_EQ(PixelAt(Combo, QPoint(Combo->width() / 2, 0)), QColor(Qt::red));
    Combo->ColorSet()->SetFlat(false);
    EXPECT_NE(PixelAt(Combo, QPoint(Combo->width() / 2, 0)), QColor(Qt::red));
}

TEST_F(ComboBoxTest, OwnerDrawnFieldTakesTheListColoursUnlessReadOnly) {
    Combo->SetStyle(TVekComboStyle::csOwnerDrawFixed);
    EXPECT_FALSE(Combo->isEditable());
    Combo->ColorSet()->SetListColor(clAqua);
    Combo->ColorSet()->SetROColor(clLime);
    const QPoint Inside(Combo->width() - 40, Combo->height() / 2);
    EXPECT_EQ(PixelAt(Combo, Inside), QColor(Qt::cyan));
    // Read-only, the closed combo's field keeps the control's colour.
    Combo->SetReadOnly(true);
    EXPECT_EQ(PixelAt(Combo, Inside), QColor(Qt::green));
    // Focused, the field shows the highlight of the list.
    Combo->SetReadOnly(false);
    Combo->ColorSet()->SetListHighlightColor(clFuchsia);
    Focus(Combo);
    EXPECT_EQ(PixelAt(Combo, Inside), QColor(Qt::magenta));
}

TEST_F(ComboBoxTest, OnDrawItemReplacesThePlatformPainting) {
    Combo->SetStyle(TVekComboStyle::csOwnerDrawFixed);
    std::vector<std::pair<int, TVekOwnerDrawStates>> Drawn;
    Combo->SetOnDrawItem(
        [&](QObject*, QPainter& Canvas, int Index, const QRect& Rect, TVekOwnerDrawStates State) {
            Drawn.emplace_back(Index, State);
            Canvas.fillRect(Rect, Qt::blue);
        });
    const QPoint Inside(Combo->width() - 40, Combo->height() / 2);
    EXPECT_EQ(PixelAt(Combo, Inside), QColor(Qt::blue));
    ASSERT_FALSE(Drawn.empty());
    EXPECT_EQ(Drawn.back().first, 0);
    EXPECT_TRUE(Drawn.back().second.testFlag(TVekOwnerDrawState::odComboBoxEdit));
}

} // namespace

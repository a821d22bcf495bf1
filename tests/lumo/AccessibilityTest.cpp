// What a screen reader is told about the edits, the spin edit, the panels and the combo boxes:
// roles, names (own, from a label, from the composite), values, states and actions, read
// through the same QAccessible interfaces an assistive technology uses.
#include "LumoColorComboBox.h"
#include "LumoComboBox.h"
#include "LumoEdit.h"
#include "LumoFontComboBox.h"
#include "LumoNumEdit.h"
#include "LumoPanel.h"
#include "LumoSpinEdit.h"

#include "WidgetWindowTest.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace lumo;

namespace {

// Builds Lumo widgets in a test window, then reads and drives them through Qt's accessibility
// interfaces, the ones an assistive technology queries, checking roles, names, values, states,
// text and actions. Every test parents its widgets to the fixture's Window, and some call
// ShowActive before querying. ChildNamed searches one level of an interface's children by name.
// ExpectChoice checks a combo's value, its selected list item and its text field together, and is
// called twice per combo so that the list is seen to follow a choice made in code.
QAccessibleInterface* Accessible(QObject* Object) {
    return QAccessible::queryAccessibleInterface(Object);
}

// The child of Parent whose accessible name is Name, or nullptr.
QAccessibleInterface* ChildNamed(QAccessibleInterface* Parent, const QString& Name) {
    // Only direct children are searched, the first match wins, and a null child is skipped rather
    // than read; with no match, or no children at all, the result is nullptr, which the callers
    // check with ASSERT_NE.
    for (int I = 0; I < Parent->childCount(); ++I)
        if (QAccessibleInterface* C = Parent->child(I); C && C->text(QAccessible::Name) == Name)
            return C;
    return nullptr;
}

class AccessibilityTest : public testsupport::WidgetWindowTest {
protected:
    // Runs before each test body, so every widget a test creates is placed in a 300 by 200 window.
    void SetUp() override { Window->resize(300, 200); }
};

TEST_F(AccessibilityTest, EditIsEditableTextNamedByItsLabel) {
    auto* Edit = new TVekBaseEdit(Window.get());
    auto* Label = new QLabel("&Hint text", Window.get());
    // The label text carries an ampersand mnemonic, yet the expected name is "Hint text", so the
    // name taken from the buddy label has the mnemonic marker stripped.
    Label->setBuddy(Edit);
    Edit->SetAsString("abc");
    ASSERT_NO_FATAL_FAILURE(ShowActive());

    QAccessibleInterface* A = Accessible(Edit);
    ASSERT_NE(A, nullptr);
    EXPECT_EQ(A->role(), QAccessible::EditableText);
    EXPECT_EQ(A->text(QAccessible::Name), "Hint text");
    EXPECT_EQ(A->text(QAccessible::Value), "abc");
    EXPECT_TRUE(A->state().editable);
    EXPECT_FALSE(A->state().readOnly);

    // Editing through the interface goes through the edit's value.
    QAccessibleEditableTextInterface* Editable = A->editableTextInterface();
    ASSERT_NE(Editable, nullptr);
    // Inserting at position 3 appends to "abc"; the widget then reports "abcd" and Modified, so an
    // edit made through the interface lands in the edit's own value.
    Editable->insertText(3, "d");
    EXPECT_EQ(Edit->AsString(), "abcd");
    EXPECT_TRUE(Edit->Modified());
    QAccessibleTextInterface* Text = A->textInterface();
    ASSERT_NE(Text, nullptr);
    EXPECT_EQ(Text->characterCount(), 4);
    EXPECT_EQ(Text->text(1, 3), "bc");
    // Selection number 0 is set to span characters 1 up to 3, and reads back as exactly those
    // bounds.
    Text->setSelection(0, 1, 3);
    int Start = 0, End = 0;
    Text->selection(0, &Start, &End);
    EXPECT_EQ(Start, 1);
    EXPECT_EQ(End, 3);

    // Once read-only, the editable and readOnly states swap, and deleting all four characters
    // through the interface leaves "abcd" unchanged.
    Edit->SetReadOnly(true);
    EXPECT_TRUE(A->state().readOnly);
    EXPECT_FALSE(A->state().editable);
    Editable->deleteText(0, 4);
    EXPECT_EQ(Edit->AsString(), "abcd");
}

TEST_F(AccessibilityTest, NullEditIsEditedFromAnEmptyValue) {
    auto* Edit = new TVekBaseEdit(Window.get());
    Edit->setAccessibleName("Memory");
    // The edit is null before any text is set; inserting "7" at position 0 clears the null state
    // and gives exactly "7", so editing starts from empty rather than from the null text that was
    // shown.
    Edit->SetNull(true);
    QAccessibleInterface* A = Accessible(Edit);
    EXPECT_EQ(A->text(QAccessible::Name), "Memory");
    // The reader hears what is shown, the null text.
    EXPECT_EQ(A->text(QAccessible::Value), Edit->NullStr());
    A->editableTextInterface()->insertText(0, "7");
    EXPECT_FALSE(Edit->Null());
    EXPECT_EQ(Edit->AsString(), "7");
}

TEST_F(AccessibilityTest, SpinEditIsASpinBoxWithNamedArrows) {
    auto* Spin = new TVekPosSpinEdit(Window.get());
    Spin->setAccessibleName("Decimal Places");
    // Only a maximum is set; the value interface still reports a minimum of 0.
    Spin->SetMax(18);
    Spin->SetValue(12);
    ASSERT_NO_FATAL_FAILURE(ShowActive());

    QAccessibleInterface* A = Accessible(Spin);
    EXPECT_EQ(A->role(), QAccessible::SpinBox);
    EXPECT_EQ(A->text(QAccessible::Name), "Decimal Places");
    EXPECT_EQ(A->text(QAccessible::Value), "12");
    QAccessibleValueInterface* Value = A->valueInterface();
    ASSERT_NE(Value, nullptr);
    EXPECT_EQ(Value->currentValue().toUInt(), 12u);
    EXPECT_EQ(Value->minimumValue().toUInt(), 0u);
    EXPECT_EQ(Value->maximumValue().toUInt(), 18u);
    // Setting the value through the interface is read back from the spin edit's own Value.
    Value->setCurrentValue(5);
    EXPECT_EQ(Spin->Value(), 5u);

    // The editor goes by the spin edit's name.
    QAccessibleInterface* Editor = Accessible(Spin->Editor());
    EXPECT_EQ(Editor->role(), QAccessible::EditableText);
    EXPECT_EQ(Editor->text(QAccessible::Name), "Decimal Places");

    QAccessibleInterface* Up = ChildNamed(A, "Increase");
    QAccessibleInterface* Down = ChildNamed(A, "Decrease");
    ASSERT_NE(Up, nullptr);
    ASSERT_NE(Down, nullptr);
    EXPECT_EQ(Up->role(), QAccessible::Button);
    ASSERT_NE(Up->actionInterface(), nullptr);
    // Pressing Increase takes 5 to 6; pressing Decrease and then the spin box's own decrease
    // action each step down by one, 6 to 5 to 4.
    Up->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Spin->Value(), 6u);
    Down->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    A->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(Spin->Value(), 4u);

    Spin->SetReadOnly(true);
    EXPECT_TRUE(A->state().readOnly);
    // The control is disabled while it is still read-only, and the disabled state shows
    // regardless.
    Spin->SetEnabled(false);
    EXPECT_TRUE(A->state().disabled);
}

TEST_F(AccessibilityTest, PanelIsAPaneNamedByItsCaption) {
    auto* Panel = new TVekCustomPanel(Window.get());
    // The caption names the pane until an accessible name is set, which then takes precedence when
    // read through the same interface.
    Panel->SetCaption("Keypad");
    QAccessibleInterface* A = Accessible(Panel);
    EXPECT_EQ(A->role(), QAccessible::Pane);
    EXPECT_EQ(A->text(QAccessible::Name), "Keypad");
    Panel->setAccessibleName("Own name");
    EXPECT_EQ(A->text(QAccessible::Name), "Own name");
}

TEST_F(AccessibilityTest, ComboIsAComboBoxValuedByItsCurrentItem) {
    auto* Combo = new TVekCustomComboBox(Window.get());
    Combo->addItems({"Degrees", "Radians"});
    Combo->SetItemIndex(1);
    auto* Label = new QLabel("Angle unit", Window.get());
    Label->setBuddy(Combo);
    ASSERT_NO_FATAL_FAILURE(ShowActive());

    QAccessibleInterface* A = Accessible(Combo);
    EXPECT_EQ(A->role(), QAccessible::ComboBox);
    EXPECT_EQ(A->text(QAccessible::Name), "Angle unit");
    EXPECT_EQ(A->text(QAccessible::Value), "Radians");
    // A combo in its default style reads as editable and, before its popup is opened, as
    // collapsed.
    EXPECT_TRUE(A->state().editable);
    EXPECT_TRUE(A->state().collapsed);

    // The show-menu action really opens the popup, and hidePopup closes it again before read-only
    // is checked.
    A->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_TRUE(Combo->view()->isVisible());
    EXPECT_TRUE(A->state().expanded);
    Combo->hidePopup();

    Combo->SetReadOnly(true);
    EXPECT_TRUE(A->state().readOnly);
    EXPECT_FALSE(A->state().editable);
}

// A reader hears a combo's choice as from a plain Qt combo box: the value, the one item selected
// in the list (the combo's first child, open or not) and the text of the field: the edit
// field of an editable combo, the combo's own text otherwise. Nothing else is a child: a
// drop-down list has no edit, even while the one it dropped waits for deletion.
void ExpectChoice(QAccessibleInterface* A, const QString& Choice) {
    EXPECT_EQ(A->text(QAccessible::Value), Choice);
    const bool Editable = static_cast<QComboBox*>(A->object())->isEditable();
    // An editable combo has two children, the list and its edit field; every other combo has only
    // the list.
    ASSERT_EQ(A->childCount(), Editable ? 2 : 1);
    QAccessibleInterface* List = A->child(0);
    ASSERT_NE(List, nullptr);
    EXPECT_EQ(List->role(), QAccessible::List);
    EXPECT_EQ(A->indexOfChild(List), 0);
    QStringList Selected;
    // Comparing the names of the selected items with a one-item list fails both when nothing is
    // selected and when more than one item is.
    for (int I = 0; I < List->childCount(); ++I)
        if (List->child(I)->state().selected) Selected << List->child(I)->text(QAccessible::Name);
    EXPECT_EQ(Selected, QStringList{Choice});

    // For a non-editable combo the combo itself is the text field; an editable one must expose its
    // text only through the edit child, never on the combo.
    QAccessibleInterface* Field = Editable ? A->child(1) : A;
    ASSERT_NE(Field, nullptr);
    QAccessibleTextInterface* Text = Field->textInterface();
    ASSERT_NE(Text, nullptr);
    EXPECT_EQ(Text->text(0, Text->characterCount()), Choice);
    if (Editable) {
        EXPECT_EQ(A->textInterface(), nullptr);
    }
}

TEST_F(AccessibilityTest, CombosShowTheirChoiceAsAPlainComboDoes) {
    using TMade = std::pair<TVekCustomComboBox*, QString>;
    // Builds a two-item combo in the given style with item 1 chosen, returned with the text it
    // should announce.
    auto Angles = [](QWidget* Parent, TVekComboStyle Style) {
        auto* C = new TVekCustomComboBox(Parent);
        C->SetStyle(Style);
        C->addItems({"Degrees", "Radians"});
        C->SetItemIndex(1);
        return TMade{C, "Radians"};
    };
    // Each row pairs a trace label with a factory that builds its combo under the given parent and
    // returns the choice it is expected to announce.
    const std::pair<const char*, std::function<TMade(QWidget*)>> Rows[] = {
        {"editable", [&](QWidget* Parent) { return Angles(Parent, TVekComboStyle::csDropDown); }},
        {"drop-down list",
         [&](QWidget* Parent) { return Angles(Parent, TVekComboStyle::csDropDownList); }},
        {"colour",
         [](QWidget* Parent) {
             auto* C = new TVekColorComboBox(Parent);
             C->SetSelectColor(clRed);
             return TMade{C, "Red"};
         }},
        {"font",
         [](QWidget* Parent) {
             auto* C = new TVekFontComboBox(Parent);
             // The font is chosen by the text of item 1, so the expected choice is whatever font
             // name that item holds on this machine.
             C->SetSelectedFont(C->itemText(1));
             return TMade{C, C->itemText(1)};
         }},
    };
    for (const auto& [Kind, Make] : Rows) {
        SCOPED_TRACE(Kind);
        const auto [Combo, Choice] = Make(Window.get());
        // At least two items are needed: item 1 may have been chosen, and item 0 is chosen next.
        ASSERT_GT(Combo->count(), 1);
        QAccessibleInterface* A = Accessible(Combo);
        ExpectChoice(A, Choice);
        // The list follows a new choice made in code.
        Combo->SetItemIndex(0);
        ExpectChoice(A, Combo->itemText(0));
    }
}

TEST_F(AccessibilityTest, ColourComboSaysTheColoursName) {
    auto* Combo = new TVekColorComboBox(Window.get());
    Combo->setAccessibleName("Display colour");
    Combo->SetSelectColor(clRed);
    QAccessibleInterface* A = Accessible(Combo);
    EXPECT_EQ(A->role(), QAccessible::ComboBox);
    EXPECT_EQ(A->text(QAccessible::Name), "Display colour");
    EXPECT_EQ(A->text(QAccessible::Value), "Red");
    // Unlike a custom combo in its default style, a colour combo reports itself as not editable.
    EXPECT_FALSE(A->state().editable);
}

} // namespace

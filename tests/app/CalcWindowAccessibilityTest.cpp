// The calculator window as a screen reader walks it: the paper trail as a list of its lines, the
// displays named by what they show, the decimal-places arrows named, the keypad's actions.
#include "CalcWindowFixture.h"

#include "LumoSpinEdit.h"

#include <QAccessible>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

QAccessibleInterface* Accessible(QObject* Object) {
    return QAccessible::queryAccessibleInterface(Object);
}

// The filler lines that push the first lines to the bottom are no items.
TEST_F(CalcWindowTest, PaperTrailIsAListWhoseItemsAreItsLines) {
    Reset();
    Type("12+3=");
    QAccessibleInterface* List = Accessible(Paper());
    ASSERT_NE(List, nullptr);
    EXPECT_EQ(List->role(), QAccessible::List);
    EXPECT_EQ(List->text(QAccessible::Name), "Paper Trail");
    ASSERT_EQ(List->childCount(), static_cast<int>(Written().size()));

    std::vector<std::string> Read;
    for (int I = 0; I < List->childCount(); ++I) {
        QAccessibleInterface* Item = List->child(I);
        ASSERT_NE(Item, nullptr);
        EXPECT_EQ(Item->role(), QAccessible::ListItem);
        EXPECT_EQ(Item->parent(), List);
        EXPECT_EQ(List->indexOfChild(Item), I);
        Read.push_back(Item->text(QAccessible::Name).toStdString());
    }
    EXPECT_EQ(Read, Written());

    // The newest line is the selected one, shown inside the list where a pointer finds it.
    QAccessibleInterface* Last = List->child(List->childCount() - 1);
    EXPECT_EQ(Last->text(QAccessible::Name), "15.00");
    EXPECT_TRUE(Last->state().selected);
    EXPECT_FALSE(List->child(0)->state().selected);
    EXPECT_TRUE(List->rect().contains(Last->rect()));
    EXPECT_EQ(List->childAt(Last->rect().center().x(), Last->rect().center().y()), Last);
    EXPECT_EQ(List->text(QAccessible::Value), "15.00");

    // An item keeps its line while the fillers above it go.
    QAccessibleInterface* First = List->child(0);
    for (int I = 0; I < 3; ++I)
        Type("1+");
    EXPECT_EQ(First->text(QAccessible::Name), "12.00");
    EXPECT_EQ(List->child(0), First);

    // A cleared trail has no items; the items it had are gone.
    QAccessibleInterface* Far = List->child(List->childCount() - 1);
    Click("ClearPaperBtn");
    EXPECT_EQ(List->childCount(), 0);
    EXPECT_FALSE(First->isValid());
    EXPECT_FALSE(Far->isValid());
}

// Every selected line is reported selected, through the items and through the one-column table
// a reader asks for the selection; a reader can change the selection that way too.
TEST_F(CalcWindowTest, PaperTrailReportsEverySelectedLine) {
    Reset();
    Type("12+3=");
    Paper()->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Up, Qt::ShiftModifier);
    QAccessibleInterface* List = Accessible(Paper());
    QAccessibleTableInterface* Table = List->tableInterface();
    ASSERT_NE(Table, nullptr);
    const auto Names = [](const QList<QAccessibleInterface*>& Cells) {
        std::vector<std::string> Read;
        for (const QAccessibleInterface* Cell : Cells)
            Read.push_back(Cell->text(QAccessible::Name).toStdString());
        return Read;
    };
    EXPECT_EQ(Table->rowCount(), 5);
    EXPECT_EQ(Table->columnCount(), 1);
    EXPECT_EQ(Table->selectedRows(), (QList<int>{3, 4}));
    EXPECT_EQ(Names(Table->selectedCells()), (std::vector<std::string>{"=", "15.00"}));
    for (int Row = 0; Row < Table->rowCount(); ++Row) {
        QAccessibleInterface* Item = List->child(Row);
        EXPECT_EQ(Item->state().selected, Row >= 3) << Row;
        EXPECT_EQ(Item->state().focused, Row == 3) << Row;
        EXPECT_EQ(Table->cellAt(Row, 0), Item);
        EXPECT_EQ(Item->tableCellInterface()->rowIndex(), Row);
    }
    EXPECT_TRUE(List->state().multiSelectable);
    EXPECT_EQ(List->focusChild(), List->child(3));

    EXPECT_TRUE(Table->selectRow(0));
    EXPECT_TRUE(Table->unselectRow(4));
    EXPECT_EQ(Paper()->SelectedWrittenLines(), (QStringList{"12.00", "="}));
    EXPECT_FALSE(Table->selectRow(5));

    // Everything selected is the written lines, never the fillers.
    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Paper()->SelectedRows().size(), static_cast<std::size_t>(Paper()->Count()));
    EXPECT_EQ(Table->selectedRows(), (QList<int>{0, 1, 2, 3, 4}));
}

// The window is a frame with the title, and the keyboard starts on a named control.
TEST_F(CalcWindowTest, WindowIsATitledFrameAndTheFirstFocusIsNamed) {
    QAccessibleInterface* Window = Accessible(Form.get());
    EXPECT_EQ(Window->role(), QAccessible::Window);
    EXPECT_EQ(Window->text(QAccessible::Name), Form->windowTitle());
    EXPECT_TRUE(Form->windowTitle().startsWith("VekCalc"));

    QWidget* Focus = QApplication::focusWidget();
    ASSERT_NE(Focus, nullptr);
    EXPECT_EQ(Focus->objectName(), "CalcPanel");
    EXPECT_EQ(Accessible(Focus)->text(QAccessible::Name), "Calculator");
}

// The rad/deg key says the mode in force; its hint stays as the description.
TEST_F(CalcWindowTest, AngleKeySaysTheModeInForce) {
    const std::map<std::string, QString> Heard{{"rad", "Angle mode: radians"},
                                               {"deg", "Angle mode: degrees"}};
    QAccessibleInterface* Angle = Accessible(Find("RadBtn"));
    std::set<QString> Said;
    for (int I = 0; I < 2; ++I) {
        SCOPED_TRACE(I);
        EXPECT_EQ(Angle->text(QAccessible::Name), Heard.at(Form->Engine().GetAngleModeText()));
        Said.insert(Angle->text(QAccessible::Name));
        Click("RadBtn");
    }
    EXPECT_EQ(Said.size(), 2u);
    EXPECT_EQ(Angle->text(QAccessible::Description), Find("RadBtn")->toolTip());
}

// The change events reach a reader only through a platform bridge, which the offscreen
// platform lacks; what the reader then asks for is checked here.
TEST_F(CalcWindowTest, DisplaysAreNamedByWhatTheyShow) {
    Reset();
    auto* Value = Find<vekcalc::TVekCalcDisplay>("ValueDisplay");
    auto* Memory = Find<vekcalc::TVekCalcDisplay>("MemoryDisplay");
    Type("80=");
    Click("MemoryAddBtn");

    QAccessibleInterface* V = Accessible(Value);
    EXPECT_EQ(V->text(QAccessible::Name), "Current Value 80.00");
    EXPECT_EQ(V->text(QAccessible::Value), "80.00");
    EXPECT_TRUE(V->state().readOnly);
    EXPECT_EQ(Accessible(Memory)->text(QAccessible::Name), "Contents of Memory 80.00");

    // The value a reader asks for when told that it changed; none while no number is shown.
    for (vekcalc::TVekCalcDisplay* Shown : {Value, Memory}) {
        QAccessibleValueInterface* Number = Accessible(Shown)->valueInterface();
        ASSERT_NE(Number, nullptr) << Shown->objectName().toStdString();
        EXPECT_EQ(Number->currentValue().toDouble(), 80.0);
    }
    Type("1234.5");
    EXPECT_EQ(V->valueInterface()->currentValue().toDouble(), 1234.5);
    Type("/0=");
    EXPECT_EQ(Display(), "Error!");
    EXPECT_FALSE(V->valueInterface()->currentValue().isValid());
}

TEST_F(CalcWindowTest, DecimalPlacesArrowsAreNamed) {
    QAccessibleInterface* Spin = Accessible(Find<lumo::TVekPosSpinEdit>("DPSpin"));
    ASSERT_NE(Spin, nullptr);
    EXPECT_EQ(Spin->text(QAccessible::Name), "Decimal Places");
    QStringList Buttons;
    for (int I = 0; I < Spin->childCount(); ++I)
        if (Spin->child(I)->role() == QAccessible::Button)
            Buttons << Spin->child(I)->text(QAccessible::Name);
    EXPECT_EQ(Buttons, (QStringList{"Increase", "Decrease"}));
}

// A keypad button's action is its click, whatever the reader calls it: the latching inv and hyp
// change the engine, which owns the modifiers, and come up when the engine drops them.
TEST_F(CalcWindowTest, KeypadActionsDoWhatTheirClickDoes) {
    struct Row {
        const char* Name;
        std::vector<const char*> Buttons;
        const char* Latch;
        bool (lumo::IVekCalcEngine::*Modifier)() const;
        std::string Display;
    };
    const Row Rows[] = {
        {"cube root",
         {"EightBtn", "InvBtn", "PowerBtn", "ThreeBtn", "EqualsBtn"},
         "InvBtn",
         &lumo::IVekCalcEngine::GetInverse,
         "2.00"},
        {"hyperbolic sine",
         {"OneBtn", "HypBtn", "SinBtn"},
         "HypBtn",
         &lumo::IVekCalcEngine::GetHyperbolic,
         "1.18"},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        Reset();
        for (const char* Name : R.Buttons) {
            QAccessibleInterface* Key = Accessible(Find(Name));
            const bool Latches = std::string_view(Name) == R.Latch;
            EXPECT_EQ(Key->role(), Latches ? QAccessible::CheckBox : QAccessible::Button);
            QAccessibleActionInterface* Actions = Key->actionInterface();
            ASSERT_NE(Actions, nullptr);
            const QStringList Names = Actions->actionNames();
            ASSERT_FALSE(Names.isEmpty());
            EXPECT_EQ(Names.front(), Latches ? QAccessibleActionInterface::toggleAction()
                                             : QAccessibleActionInterface::pressAction());
            Actions->doAction(Names.front());
            if (Latches) {
                EXPECT_TRUE((Form->Engine().*R.Modifier)());
                EXPECT_TRUE(Find(Name)->Pressed());
                EXPECT_TRUE(Key->state().checked);
            }
        }
        EXPECT_EQ(Display(), R.Display);
        EXPECT_FALSE((Form->Engine().*R.Modifier)());
        EXPECT_FALSE(Find(R.Latch)->Pressed());
    }

    // Toggled twice, a modifier is off again in the engine as on the key.
    QAccessibleActionInterface* Inv = Accessible(Find("InvBtn"))->actionInterface();
    Inv->doAction(QAccessibleActionInterface::toggleAction());
    Inv->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(Form->Engine().GetInverse());
    EXPECT_FALSE(Find("InvBtn")->Pressed());
}

} // namespace

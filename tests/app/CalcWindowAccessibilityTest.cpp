// The calculator window as a screen reader walks it: the paper trail as a list of its lines, the
// displays named by what they show, the decimal-places arrows named, the keypad's actions.
#include "CalcWindowFixture.h"

#include "LumoSpinEdit.h"

#include <QAccessible>

#include <string>
#include <string_view>
#include <vector>

namespace {

QAccessibleInterface* Accessible(QObject* Object) {
    return QAccessible::queryAccessibleInterface(Object);
}

TEST_F(CalcWindowTest, PaperTrailIsAListWhoseItemsAreItsLines) {
    Reset();
    Type("12+3=");
    QAccessibleInterface* List = Accessible(Paper());
    ASSERT_NE(List, nullptr);
    EXPECT_EQ(List->role(), QAccessible::List);
    EXPECT_EQ(List->text(QAccessible::Name), "Paper Trail");
    ASSERT_EQ(List->childCount(), Paper()->Count());

    std::vector<std::string> Read;
    for (int I = 0; I < List->childCount(); ++I) {
        QAccessibleInterface* Item = List->child(I);
        ASSERT_NE(Item, nullptr);
        EXPECT_EQ(Item->role(), QAccessible::ListItem);
        EXPECT_EQ(Item->parent(), List);
        EXPECT_EQ(List->indexOfChild(Item), I);
        if (!Item->text(QAccessible::Name).isEmpty())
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

    // A cleared trail reads its filler lines only; items past its end are gone.
    const int Before = List->childCount();
    for (int I = 0; I < 3; ++I)
        Type("1+");
    QAccessibleInterface* Far = List->child(List->childCount() - 1);
    Click("ClearPaperBtn");
    EXPECT_EQ(List->childCount(), vekcalc::PaperVisibleLines);
    EXPECT_GT(Before + 6, vekcalc::PaperVisibleLines);
    EXPECT_FALSE(Far->isValid());
    EXPECT_TRUE(List->child(0)->text(QAccessible::Name).isEmpty());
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

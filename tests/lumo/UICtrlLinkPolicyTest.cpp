// Which controls paint with their controller's colour set while their UIUsage leaves the colour
// set out: the boxes, groups, combos and a spin edit's buttons do whenever they are linked,
// edits (a spin edit's editor too) only with eutColorSet.
#include "LumoButtons.h"
#include "LumoCheckBox.h"
#include "LumoComboBox.h"
#include "LumoEdit.h"
#include "LumoGroupCtrls.h"
#include "LumoSpinEdit.h"
#include "LumoUICtrl.h"

#include <gtest/gtest.h>

#include <functional>

using namespace lumo;

namespace {

constexpr TVekUIUsageTypes AllButColorSet = AllUIUsage & ~UsageBit(TVekUIUsageType::eutColorSet);

// The protected answer of the box and the group: the controller's set, or none for their own.
struct ProbeCheckBox : TVekCheckBox {
    using TVekCheckBox::ControllerSet;
};
struct ProbeGroupBox : TVekGroupBox {
    using TVekGroupBox::ControllerSet;
};

// Links a new control to Ctrl with Usage and answers whether it now uses Ctrl's colour set.
using TFollows = std::function<bool(TVekUICtrl& Ctrl, TVekUIUsageTypes Usage)>;

template <typename TControl>
TControl& Linked(TControl& Control, TVekUICtrl& Ctrl, TVekUIUsageTypes Usage) {
    Control.SetUICtrl(&Ctrl);
    Control.SetUIUsage(Usage);
    return Control;
}

struct TPolicyRow {
    const char* Control;
    TFollows Follows;
    bool WithoutColorSetUsage;
};

const TPolicyRow PolicyRows[] = {
    {"check box",
     [](TVekUICtrl& Ctrl, TVekUIUsageTypes Usage) {
         ProbeCheckBox Box;
         return Linked(Box, Ctrl, Usage).ControllerSet() == Ctrl.ColorSet();
     },
     true},
    {"group box",
     [](TVekUICtrl& Ctrl, TVekUIUsageTypes Usage) {
         ProbeGroupBox Group;
         return Linked(Group, Ctrl, Usage).ControllerSet() == Ctrl.ColorSet();
     },
     true},
    {"combo box",
     [](TVekUICtrl& Ctrl, TVekUIUsageTypes Usage) {
         TVekCustomComboBox Combo;
         return &Linked(Combo, Ctrl, Usage).EffectiveColorSet() == Ctrl.ColorSet();
     },
     true},
    {"edit",
     [](TVekUICtrl& Ctrl, TVekUIUsageTypes Usage) {
         TVekCustomStartEdit Edit;
         return &Linked(Edit, Ctrl, Usage).EffectiveColorSet() == Ctrl.ColorSet();
     },
     false},
    // The button panel's own link decides its buttons: flat by the controller's FlatBtns
    // rather than by the editor's own.
    {"button panel (spin edit buttons)",
     [](TVekUICtrl& Ctrl, TVekUIUsageTypes Usage) {
         TVekPosSpinEdit Spin;
         Spin.ColorSet()->SetFlatBtns(false);
         Ctrl.ColorSet()->SetFlatBtns(true);
         Linked(Spin, Ctrl, Usage).RefreshFlat();
         return Spin.UpButton()->Flat() && Spin.DownButton()->Flat();
     },
     true},
    {"spin edit's editor",
     [](TVekUICtrl& Ctrl, TVekUIUsageTypes Usage) {
         TVekPosSpinEdit Spin;
         return &Linked(Spin, Ctrl, Usage).Editor()->EffectiveColorSet() == Ctrl.ColorSet();
     },
     false},
};

} // namespace

TEST(UICtrlLinkPolicy, ControllerColorSetWithAndWithoutColorSetUsage) {
    for (const TPolicyRow& Row : PolicyRows) {
        SCOPED_TRACE(Row.Control);
        TVekUICtrl Ctrl;
        EXPECT_TRUE(Row.Follows(Ctrl, AllUIUsage));
        EXPECT_EQ(Row.Follows(Ctrl, AllButColorSet), Row.WithoutColorSetUsage);
    }
}

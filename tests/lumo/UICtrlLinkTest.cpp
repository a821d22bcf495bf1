/*
 * Tests TVekUICtrlLink, the piece a control holds to follow a controller. The first test checks
 * that linking, relinking, forgetting and the control's own destruction keep the controller's
 * Controls() list matching the link. The second walks a table of rule, link and UIUsage cases and
 * checks what the link gives back: the colour set, the blank/null settings controller and the
 * navigation options. LinkedControl wraps a bare link and answers the controller's destruction
 * notice by calling Forget, as a real control would.
 */
#include "LumoUICtrlLink.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace lumo;

namespace {

// A control holding nothing but its link, forgetting a destroyed controller as controls do.
class LinkedControl final : public IVekLinkedControl {
public:
    // The link gets *this so that it can register and unregister this control with whichever
    // controller it is set to; Rule fixes how the colour set is chosen.
    explicit LinkedControl(TVekColorSetRule Rule) : Link(*this, Rule) {}
    TVekControlKind ControlKind() const override { return TVekControlKind::Edit; }
    void UICtrlColorSetChanged() override {}
    void UICtrlFlatChanged() override {}
    void UICtrlSettingsChanged() override {}
    // Forget answers whether Controller was the link's own controller; storing it in Forgot lets
    // the test see that a controller's destruction reached the link and cleared it.
    void UICtrlDestroyed(TVekUICtrl* Controller) override { Forgot = Link.Forget(Controller); }

    TVekUICtrlLink Link;
    bool Forgot = false;
};

using Controls = std::vector<IVekLinkedControl*>;

} // namespace

TEST(UICtrlLink, KeepsTheControllersListInStep) {
    // A and B are declared before the inner block so they outlive Control, whose destruction must
    // take it off B's list.
    TVekUICtrl A, B;
    {
        LinkedControl Control(TVekColorSetRule::FollowUIUsage);
        // SetCtrl answers whether the link changed, so setting nullptr on an unlinked control
        // reports false.
        EXPECT_FALSE(Control.Link.SetCtrl(nullptr));
        EXPECT_TRUE(Control.Link.SetCtrl(&A));
        EXPECT_FALSE(Control.Link.SetCtrl(&A)); // linked once only
        EXPECT_EQ(A.Controls(), Controls{&Control});

        // Moving to B takes the control off A's list as well as adding it to B's.
        EXPECT_TRUE(Control.Link.SetCtrl(&B));
        EXPECT_TRUE(A.Controls().empty());
        EXPECT_EQ(B.Controls(), Controls{&Control});
        EXPECT_FALSE(Control.Link.Forget(&A)); // not its controller: kept
        EXPECT_EQ(Control.Link.Ctrl(), &B);
    }
    EXPECT_TRUE(B.Controls().empty()); // a control leaving unlinks itself

    // Declared outside the block so it outlives Gone and can receive Gone's destruction notice.
    LinkedControl Control(TVekColorSetRule::WheneverLinked);
    {
        TVekUICtrl Gone;
        Control.Link.SetCtrl(&Gone);
    }
    EXPECT_TRUE(Control.Forgot);
    EXPECT_EQ(Control.Link.Ctrl(), nullptr);
}

// Which controller's settings and colours a control follows, by rule, link and UIUsage.
TEST(UICtrlLink, UsageAndRuleChooseWhatTheControllerGives) {
    const TVekUIUsageTypes Colors = UsageBit(TVekUIUsageType::eutColorSet);
    const TVekUIUsageTypes Blank = UsageBit(TVekUIUsageType::eutBlank_Null);
    struct Case {
        TVekColorSetRule Rule;
        bool Linked;
        TVekUIUsageTypes Usage;
        bool ControllerColors;
        bool ControllerBlanks;
    };
    // Under FollowUIUsage the controller's colours come only with the eutColorSet bit; under
    // WheneverLinked they come on any link, even with Usage 0. Blank/null settings follow the
    // eutBlank_Null bit under both rules, and an unlinked control gets nothing from a controller.
    const Case Cases[] = {
        {TVekColorSetRule::FollowUIUsage, true, AllUIUsage, true, true},
        {TVekColorSetRule::FollowUIUsage, true, Blank, false, true},
        {TVekColorSetRule::FollowUIUsage, true, Colors, true, false},
        {TVekColorSetRule::FollowUIUsage, false, AllUIUsage, false, false},
        {TVekColorSetRule::WheneverLinked, true, AllUIUsage, true, true},
        {TVekColorSetRule::WheneverLinked, true, Blank, true, true},
        {TVekColorSetRule::WheneverLinked, true, 0, true, false},
        {TVekColorSetRule::WheneverLinked, false, AllUIUsage, false, false},
    };
    TVekUICtrl Ctrl;
    // The controller's EnterAsTab is set to false so that a false reading can only come from Ctrl;
    // otherwise the link reports true.
    Ctrl.SetEnterAsTab(false);
    for (const Case& C : Cases) {
        LinkedControl Control(C.Rule);
        Control.Link.SetCtrl(C.Linked ? &Ctrl : nullptr);
        // Expecting a change exactly when Usage differs from AllUIUsage holds only if a fresh link
        // starts at AllUIUsage.
        EXPECT_EQ(Control.Link.SetUsage(C.Usage), C.Usage != AllUIUsage);
        EXPECT_EQ(Control.Link.ColorSet(), C.ControllerColors ? Ctrl.ColorSet() : nullptr);
        EXPECT_EQ(Control.Link.SettingsCtrl(TVekUIUsageType::eutBlank_Null),
                  C.ControllerBlanks ? &Ctrl : nullptr);
        // Navigation follows UIUsage under either rule: no case here includes it but the first.
        const bool ControllerNavigation = C.Linked && C.Usage == AllUIUsage;
        EXPECT_EQ(Control.Link.Navigation().EnterAsTab, !ControllerNavigation);
    }
}

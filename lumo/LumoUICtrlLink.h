// A control's link to its UI controller: which controller, which of its groups the control
// follows, and keeping the controller's list of controls in step. Every library control holds
// one instead of keeping the pointer and the registration itself.
#pragma once

#include "LumoUICtrl.h"
#include "LumoUITypes.h"

namespace lumo {

// Whether a linked control paints with the controller's colour set.
enum class TVekColorSetRule {
    // Only while its UIUsage holds eutColorSet: edits, whose own set is part of their design.
    FollowUIUsage,
    // Whenever it is linked, whatever UIUsage says: check boxes, groups and combo boxes.
    WheneverLinked,
};

class TVekUICtrlLink {
public:
    TVekUICtrlLink(IVekLinkedControl& Control, TVekColorSetRule Rule)
        : FControl(Control), FRule(Rule) {}
    // A control leaves its controller's list when it goes.
    ~TVekUICtrlLink() { SetCtrl(nullptr); }
    TVekUICtrlLink(const TVekUICtrlLink&) = delete;
    TVekUICtrlLink& operator=(const TVekUICtrlLink&) = delete;

    TVekUICtrl* Ctrl() const { return FCtrl; }
    TVekUIUsageTypes Usage() const { return FUsage; }
    TVekColorSetRule Rule() const { return FRule; }

    // Each answers whether anything changed, so that the control restyles only then.
    bool SetCtrl(TVekUICtrl* Value);
    bool SetUsage(TVekUIUsageTypes Value);
    // The controller is being destroyed and unregisters nobody itself: forget it when it is
    // this link's. Answers whether it was.
    bool Forget(const TVekUICtrl* Controller);

    // The controller when linked and UIUsage holds Group, else nullptr.
    TVekUICtrl* SettingsCtrl(TVekUIUsageType Group) const;
    // The controller's colour set as the rule has it; nullptr where the control's own applies.
    const TVekCompleteColorSet* ColorSet() const;
    TVekNavigation Navigation() const { return NavigationOf(FCtrl, FUsage); }

private:
    IVekLinkedControl& FControl;
    const TVekColorSetRule FRule;
    TVekUICtrl* FCtrl = nullptr;
    TVekUIUsageTypes FUsage = AllUIUsage;
};

} // namespace lumo

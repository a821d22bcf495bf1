/*
 * Keeps the controller pointer and the controller's list of controls in step, and chooses which
 * controller, if any, supplies a group's settings or the colour set.
 */
#include "LumoUICtrlLink.h"

namespace lumo {

bool TVekUICtrlLink::SetCtrl(TVekUICtrl* Value) {
    if (Value == FCtrl) return false;
    // Leaving the old list before joining the new one keeps the control registered with only one
    // controller at a time.
    if (FCtrl) FCtrl->UnregisterControl(&FControl);
    FCtrl = Value;
    if (FCtrl) FCtrl->RegisterControl(&FControl);
    return true;
}

bool TVekUICtrlLink::SetUsage(TVekUIUsageTypes Value) {
    if (Value == FUsage) return false;
    FUsage = Value;
    return true;
}

bool TVekUICtrlLink::Forget(const TVekUICtrl* Controller) {
    // An unlinked link answers false even when Controller is nullptr.
    if (!FCtrl || Controller != FCtrl) return false;
    FCtrl = nullptr;
    return true;
}

TVekUICtrl* TVekUICtrlLink::SettingsCtrl(TVekUIUsageType Group) const {
    return FCtrl && HasUsage(FUsage, Group) ? FCtrl : nullptr;
}

const TVekCompleteColorSet* TVekUICtrlLink::ColorSet() const {
    // WheneverLinked takes the controller even when UIUsage lacks eutColorSet.
    const TVekUICtrl* Source = FRule == TVekColorSetRule::WheneverLinked
                                   ? FCtrl
                                   : SettingsCtrl(TVekUIUsageType::eutColorSet);
    return Source ? Source->ColorSet() : nullptr;
}

} // namespace lumo

#include "LumoUICtrl.h"

#include "LumoDefaults.h"
#include "LumoUICtrlStoreTable.h"

#include <algorithm>

namespace lumo {

TVekUICtrl::TVekUICtrl()
    : FColorSet(std::make_unique<TVekCompleteColorSet>()), FStoreSection(DefaultIniSection),
      FNullStr(DefaultNullStr) {
    FColorSet->SetOnChange([this] { ColorSetChanged(); });
    FColorSet->SetOnFlatChange([this] { ColorSetFlatChanged(); });
}

TVekUICtrl::~TVekUICtrl() {
    // From here on linked controls find no colour set and paint with their own.
    FColorSet->SetOnChange(nullptr);
    FColorSet->SetOnFlatChange(nullptr);
    FColorSet.reset();
    if (FStoreCtrl) {
        FStoreCtrl->DetachUICtrl(this);
        FStoreCtrl = nullptr;
    }
    if (!ApplicationTerminating) NotifyColorSetChanged();
    // A control told of the removal usually unregisters itself; the list is already empty then.
    const std::vector<IVekLinkedControl*> Linked = std::move(FControls);
    FControls.clear();
    for (IVekLinkedControl* Control : Linked)
        Control->UICtrlDestroyed(this);
}

void TVekUICtrl::SetStoreCtrl(TVekStoreCtrl* Value) {
    if (Value == FStoreCtrl) return;
    if (FStoreCtrl) FStoreCtrl->DetachUICtrl(this);
    FStoreCtrl = Value;
    if (FStoreCtrl) FStoreCtrl->AttachUICtrl(this);
}

void TVekUICtrl::StoreCtrlDestroyed(TVekStoreCtrl* Store) {
    if (Store == FStoreCtrl) FStoreCtrl = nullptr;
}

void TVekUICtrl::SetSetting(bool& Field, bool Value) {
    if (Field == Value) return;
    Field = Value;
    NotifySettingsChanged();
}

void TVekUICtrl::SetNullStr(const std::string& Value) {
    if (FNullStr == Value) return;
    FNullStr = Value;
    NotifySettingsChanged();
}

template <typename F> void TVekUICtrl::WalkControls(F Notify) {
    // A control may unregister (or be destroyed by a handler) while the list is walked: walk a
    // copy, and skip a control that has left the list by the time its turn comes.
    const std::vector<IVekLinkedControl*> Snapshot = FControls;
    for (IVekLinkedControl* Control : Snapshot) {
        if (std::find(FControls.begin(), FControls.end(), Control) == FControls.end()) continue;
        Notify(*Control);
    }
}

void TVekUICtrl::NotifyColorSetChanged() {
    WalkControls([](IVekLinkedControl& C) { C.UICtrlColorSetChanged(); });
}

void TVekUICtrl::NotifyFlatChanged() {
    WalkControls([](IVekLinkedControl& C) { C.UICtrlFlatChanged(); });
}

void TVekUICtrl::NotifySettingsChanged() {
    WalkControls([](IVekLinkedControl& C) { C.UICtrlSettingsChanged(); });
}

void TVekUICtrl::ColorSetChanged() {
    if (!FLoading && FOnColorSetChange) FOnColorSetChange(this);
    NotifyColorSetChanged();
}

void TVekUICtrl::ColorSetFlatChanged() {
    NotifyFlatChanged();
}

void TVekUICtrl::RegisterControl(IVekLinkedControl* Control) {
    if (Control && Control->ControlKind() != TVekControlKind::Other) FControls.push_back(Control);
}

void TVekUICtrl::UnregisterControl(IVekLinkedControl* Control) {
    const auto It = std::find(FControls.begin(), FControls.end(), Control);
    if (It != FControls.end()) FControls.erase(It);
}

// ---------------------------------------------------------------------------------------------
// Store

namespace {

// Switches the store to the controller's section for the length of one load or save and puts
// its own sections back when it goes, whichever way the load or save ends.
class TSectionBracket {
public:
    TSectionBracket(TVekStoreCtrl& Store, const std::string& Section)
        : FStore(Store), FIniSection(Store.IniSection()), FRegSection(Store.RegSection()) {
        FStore.SetIniSection(Section);
        FStore.SetRegSection(Section);
    }
    ~TSectionBracket() {
        FStore.SetIniSection(FIniSection);
        FStore.SetRegSection(FRegSection);
    }
    TSectionBracket(const TSectionBracket&) = delete;
    TSectionBracket& operator=(const TSectionBracket&) = delete;

private:
    TVekStoreCtrl& FStore;
    std::string FIniSection;
    std::string FRegSection;
};

} // namespace

void TVekUICtrl::LoadFromStore() {
    if (!FStoreCtrl) return;
    TVekStoreCtrl& Store = *FStoreCtrl;
    const TSectionBracket Bracket(Store, FStoreSection);
    // The store is closed and the set's update ended also when a read (or a handler of one of
    // the changes it causes) fails; the bracket then restores the sections.
    const auto Finish = [&] {
        Store.Close();
        if (FColorSet) FColorSet->EndUpdate();
    };
    try {
        Store.Open();
        // A store of no kind answers every Boolean read with False and every text read with
        // empty text, whatever the default: reading from it would wipe the settings.
        if (Store.IsOpen()) LoadGroups(Store);
    } catch (...) {
        Finish();
        throw;
    }
    Finish();
}

void TVekUICtrl::SaveToStore() {
    if (!FStoreCtrl) return;
    TVekStoreCtrl& Store = *FStoreCtrl;
    const TSectionBracket Bracket(Store, FStoreSection);
    try {
        Store.Open();
        SaveGroups(Store);
    } catch (...) {
        Store.Close();
        throw;
    }
    Store.Close();
}

// Each group is read and written as a whole or not at all, as StoreOptions says.
bool TVekUICtrl::Stores(const TVekUICtrlStoreRow& Row) const {
    if (!HasUsage(FStoreOptions, Row.Group)) return false;
    // A handler may free the controller's set while it is being loaded; its keys are skipped then.
    return Row.Group != TVekUIUsageType::eutColorSet || FColorSet;
}

void TVekUICtrl::LoadGroups(TVekStoreCtrl& S) {
    for (const TVekUICtrlStoreRow* Row : UICtrlReadOrder())
        if (Stores(*Row)) Row->Read(S, *this);
}

void TVekUICtrl::SaveGroups(TVekStoreCtrl& S) {
    for (const TVekUICtrlStoreRow& Row : UICtrlStoreTable())
        if (Stores(Row)) Row.Write(S, *this);
}

// ---------------------------------------------------------------------------------------------

bool ResolveSpecialColor(const TVekUICtrl* Ctrl, TVekUIUsageTypes Usage,
                         const TVekBaseStartEditColorSet& Own,
                         const TVekSpecialColorEvent& OwnEvent, void* Sender, bool HasPopup,
                         bool PopupAuto) {
    const bool Linked =
        Ctrl && HasUsage(Usage, TVekUIUsageType::eutColorSet) && Ctrl->ColorSet() != nullptr;
    const TVekSpecialColorType Type =
        Linked ? Ctrl->ColorSet()->SpecialColorType() : Own.SpecialColorType();
    const TVekSpecialColorEvent& Event = Linked ? Ctrl->OnSpecialColor() : OwnEvent;
    switch (Type) {
    case TVekSpecialColorType::escNone:
        return false;
    case TVekSpecialColorType::escPopup:
        return HasPopup;
    case TVekSpecialColorType::escAutoPopup:
        return HasPopup && PopupAuto;
    case TVekSpecialColorType::escEvent: {
        bool UseSpecialColor = false;
        if (Event) Event(Sender, UseSpecialColor);
        return UseSpecialColor;
    }
    }
    return false;
}

TVekNavigation NavigationOf(const TVekUICtrl* Ctrl, TVekUIUsageTypes UIUsage) {
    if (Ctrl && HasUsage(UIUsage, TVekUIUsageType::eutNavigation))
        return {Ctrl->EnterAsTab(), Ctrl->ESCAsUndo(), Ctrl->ArrowsAsTab(),
                Ctrl->NoTabStopOnReadOnly()};
    return {DefaultEnterAsTab, DefaultESCAsUndo, DefaultArrowsAsTab, DefaultNoTabStopOnReadOnly};
}

} // namespace lumo

// The UI controller: one complete colour set and the blank/null, navigation and format options
// shared by every library control linked to it. Changing any of them restyles or refreshes the
// linked controls at once; all of it can be saved to and loaded from a property store.
#pragma once

#include "LumoColorSets.h"
#include "LumoStoreCtrl.h"
#include "LumoUITypes.h"
#include "VekVersion.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lumo {

class TVekUICtrl;
struct TVekUICtrlStoreRow;

using TVekUICtrlEvent = std::function<void(TVekUICtrl* Sender)>;

class TVekUICtrl : public IVekStoreClient {
public:
    TVekUICtrl();
    virtual ~TVekUICtrl();
    TVekUICtrl(const TVekUICtrl&) = delete;
    TVekUICtrl& operator=(const TVekUICtrl&) = delete;

    // Set while the application shuts down: a controller destroyed then does not ask its
    // controls to repaint.
    static inline bool ApplicationTerminating = false;

    // The controller's colour set, changed in place; nullptr once destruction has begun.
    TVekCompleteColorSet* ColorSet() { return FColorSet.get(); }
    const TVekCompleteColorSet* ColorSet() const { return FColorSet.get(); }

    TVekStoreCtrl* StoreCtrl() const { return FStoreCtrl; }
    void SetStoreCtrl(TVekStoreCtrl* Value);
    const std::string& StoreSection() const { return FStoreSection; }
    void SetStoreSection(const std::string& Value) { FStoreSection = Value; }
    // The groups LoadFromStore and SaveToStore handle.
    TVekUIUsageTypes StoreOptions() const { return FStoreOptions; }
    void SetStoreOptions(TVekUIUsageTypes Value) { FStoreOptions = Value; }

    bool AllowKbdNull() const { return FAllowKbdNull; }
    void SetAllowKbdNull(bool Value) { FAllowKbdNull = Value; }
    bool UseTypesInBlanks() const { return FUseTypesInBlanks; }
    void SetUseTypesInBlanks(bool Value) { SetSetting(FUseTypesInBlanks, Value); }
    bool BlankWhenNull() const { return FBlankWhenNull; }
    void SetBlankWhenNull(bool Value) { SetSetting(FBlankWhenNull, Value); }
    bool BlankIsNull() const { return FBlankIsNull; }
    void SetBlankIsNull(bool Value) { FBlankIsNull = Value; }
    bool BlankWhenZero() const { return FBlankWhenZero; }
    void SetBlankWhenZero(bool Value) { SetSetting(FBlankWhenZero, Value); }
    bool DateBlankWhenNull() const { return FDateBlankWhenNull; }
    void SetDateBlankWhenNull(bool Value) { SetSetting(FDateBlankWhenNull, Value); }
    bool DateBlankIsNull() const { return FDateBlankIsNull; }
    void SetDateBlankIsNull(bool Value) { FDateBlankIsNull = Value; }
    bool DateBlankWhenZero() const { return FDateBlankWhenZero; }
    void SetDateBlankWhenZero(bool Value) { SetSetting(FDateBlankWhenZero, Value); }
    bool CurrBlankWhenNull() const { return FCurrBlankWhenNull; }
    void SetCurrBlankWhenNull(bool Value) { SetSetting(FCurrBlankWhenNull, Value); }
    bool CurrBlankIsNull() const { return FCurrBlankIsNull; }
    void SetCurrBlankIsNull(bool Value) { FCurrBlankIsNull = Value; }
    bool CurrBlankWhenZero() const { return FCurrBlankWhenZero; }
    void SetCurrBlankWhenZero(bool Value) { SetSetting(FCurrBlankWhenZero, Value); }
    bool NegAsBrackets() const { return FNegAsBrackets; }
    void SetNegAsBrackets(bool Value) { SetSetting(FNegAsBrackets, Value); }
    const std::string& NullStr() const { return FNullStr; }
    void SetNullStr(const std::string& Value);
    static std::string Version() { return VekVersion; }
    bool EnterAsTab() const { return FEnterAsTab; }
    void SetEnterAsTab(bool Value) { FEnterAsTab = Value; }
    bool ESCAsUndo() const { return FESCAsUndo; }
    void SetESCAsUndo(bool Value) { FESCAsUndo = Value; }
    bool ArrowsAsTab() const { return FArrowsAsTab; }
    void SetArrowsAsTab(bool Value) { FArrowsAsTab = Value; }
    bool NoTabStopOnReadOnly() const { return FNoTabStopOnReadOnly; }
    void SetNoTabStopOnReadOnly(bool Value) { FNoTabStopOnReadOnly = Value; }

    const TVekUICtrlEvent& OnColorSetChange() const { return FOnColorSetChange; }
    void SetOnColorSetChange(TVekUICtrlEvent Event) { FOnColorSetChange = std::move(Event); }
    const TVekSpecialColorEvent& OnSpecialColor() const { return FOnSpecialColor; }
    void SetOnSpecialColor(TVekSpecialColorEvent Event) { FOnSpecialColor = std::move(Event); }

    // True while the controller's settings are being read in as a whole (the stand-in for
    // being loaded from a form): colour-set changes then do not raise OnColorSetChange.
    bool Loading() const { return FLoading; }
    void SetLoading(bool Value) { FLoading = Value; }

    // Tell every registered control, in registration order, by its kind.
    virtual void NotifyColorSetChanged();
    virtual void NotifyFlatChanged();
    virtual void NotifySettingsChanged();
    // Handlers of the colour set's OnChange and OnFlatChange.
    virtual void ColorSetChanged();
    virtual void ColorSetFlatChanged();
    // Adds a library control (any kind but Other); duplicates are not checked.
    virtual void RegisterControl(IVekLinkedControl* Control);
    // Removes the first occurrence, if any.
    virtual void UnregisterControl(IVekLinkedControl* Control);
    const std::vector<IVekLinkedControl*>& Controls() const { return FControls; }

    // Read or write every key of each group in StoreOptions under StoreSection; nothing
    // happens without a store. The store's sections are restored afterwards, also on failure.
    virtual void LoadFromStore();
    virtual void SaveToStore();

    // The store went away: forget it.
    void StoreCtrlDestroyed(TVekStoreCtrl* Store) override;

private:
    void SetSetting(bool& Field, bool Value);
    // Calls Notify on each control that is still registered when its turn comes.
    template <typename F> void WalkControls(F Notify);
    bool Stores(const TVekUICtrlStoreRow& Row) const;
    void LoadGroups(TVekStoreCtrl& Store);
    void SaveGroups(TVekStoreCtrl& Store);

    std::unique_ptr<TVekCompleteColorSet> FColorSet;
    TVekStoreCtrl* FStoreCtrl = nullptr;
    std::string FStoreSection;
    TVekUIUsageTypes FStoreOptions = AllUIUsage;
    bool FAllowKbdNull = true;
    bool FUseTypesInBlanks = false;
    bool FBlankWhenNull = false;
    bool FBlankIsNull = false;
    bool FBlankWhenZero = false;
    bool FDateBlankWhenNull = false;
    bool FDateBlankIsNull = false;
    bool FDateBlankWhenZero = false;
    bool FCurrBlankWhenNull = false;
    bool FCurrBlankIsNull = false;
    bool FCurrBlankWhenZero = false;
    bool FNegAsBrackets = false;
    std::string FNullStr;
    bool FEnterAsTab = true;
    bool FESCAsUndo = true;
    bool FArrowsAsTab = true;
    bool FNoTabStopOnReadOnly = true;
    TVekUICtrlEvent FOnColorSetChange;
    TVekSpecialColorEvent FOnSpecialColor;
    bool FLoading = false;
    std::vector<IVekLinkedControl*> FControls;
};

// The special-colour decision of a control. Linked (Ctrl set, Usage holding eutColorSet and the
// controller still having a colour set) it follows the controller's SpecialColorType and
// OnSpecialColor, otherwise its own set's type and its own event: escNone never; escPopup when
// the control has a popup menu; escAutoPopup when that popup menu pops up automatically;
// escEvent the event's answer (asked with Sender and UseSpecialColor False; unassigned is no).
bool ResolveSpecialColor(const TVekUICtrl* Ctrl, TVekUIUsageTypes Usage,
                         const TVekBaseStartEditColorSet& Own,
                         const TVekSpecialColorEvent& OwnEvent, void* Sender, bool HasPopup,
                         bool PopupAuto);

// The navigation keys a control follows: its controller's when the control is linked and its
// UIUsage includes navigation, else the library defaults as they are at the time of the call.
struct TVekNavigation {
    bool EnterAsTab;
    bool ESCAsUndo;
    bool ArrowsAsTab;
    bool NoTabStopOnReadOnly;
};
TVekNavigation NavigationOf(const TVekUICtrl* Ctrl, TVekUIUsageTypes UIUsage);

} // namespace lumo

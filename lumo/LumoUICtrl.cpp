#include "LumoUICtrl.h"

#include "LumoDefaults.h"

#include <algorithm>

namespace lumo {

namespace {

// An ordinal read from a store becomes the enumeration only when it names one of its values;
// anything else keeps the current value rather than producing an enumerator that does not exist.
template <typename E> E OrdinalOr(std::int32_t Ordinal, E Current, E Last) {
    if (Ordinal < 0 || Ordinal > static_cast<std::int32_t>(Last)) return Current;
    return static_cast<E>(Ordinal);
}

// A font-style set is a 4-bit value; bits above it name no style.
TFontStyles StylesOf(std::int32_t Bits) {
    return static_cast<TFontStyles>(Bits & (fsBold | fsItalic | fsUnderline | fsStrikeOut));
}

} // namespace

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

void TVekUICtrl::LoadGroups(TVekStoreCtrl& S) {
    using U = TVekUIUsageType;
    const auto Bool = [&S](const char* Key, bool Current) { return S.ReadBool(Key, Current); };
    const auto Int = [&S](const char* Key, std::int32_t Current) {
        return S.ReadInteger(Key, Current);
    };
    const auto Style = [&S](const char* Key, TFontStyles Current) {
        return StylesOf(S.ReadInteger(Key, Current));
    };

    if (HasUsage(FStoreOptions, U::eutBlank_Null)) {
        SetNullStr(S.ReadString("NullStr", FNullStr));
        SetAllowKbdNull(Bool("AllowKbdNull", FAllowKbdNull));
        SetBlankWhenNull(Bool("BlankWhenNull", FBlankWhenNull));
        SetBlankWhenZero(Bool("BlankWhenZero", FBlankWhenZero));
        SetBlankIsNull(Bool("BlankIsNull", FBlankIsNull));
        SetDateBlankWhenNull(Bool("DateBlankWhenNull", FDateBlankWhenNull));
        SetDateBlankWhenZero(Bool("DateBlankWhenZero", FDateBlankWhenZero));
        SetDateBlankIsNull(Bool("DateBlankIsNull", FDateBlankIsNull));
        SetCurrBlankWhenNull(Bool("CurrBlankWhenNull", FCurrBlankWhenNull));
        SetCurrBlankWhenZero(Bool("CurrBlankWhenZero", FCurrBlankWhenZero));
        SetCurrBlankIsNull(Bool("CurrBlankIsNull", FCurrBlankIsNull));
        SetUseTypesInBlanks(Bool("CurrUseTypesInBlanks", FUseTypesInBlanks));
    }

    if (HasUsage(FStoreOptions, U::eutNavigation)) {
        SetEnterAsTab(Bool("Enter As Tab", FEnterAsTab));
        SetESCAsUndo(Bool("ESC As Undo", FESCAsUndo));
        SetArrowsAsTab(Bool("Arrows As Tab", FArrowsAsTab));
        SetNoTabStopOnReadOnly(Bool("No Tab on RO", FNoTabStopOnReadOnly));
    }

    // A handler may free the controller's set while it is being loaded; stop reading then.
    if (HasUsage(FStoreOptions, U::eutColorSet) && FColorSet) {
        TVekCompleteColorSet& C = *FColorSet;
        C.SetFlat(Bool("Flat", C.Flat()));
        C.SetShowFocus(Bool("ShowFocus", C.ShowFocus()));
        C.SetHotTracking(Bool("HotTracking", C.HotTracking()));
        C.SetBorderSize(Int("Border Size", C.BorderSize()));
        C.SetBorderColor(Int("Border Color", C.BorderColor()));
        C.SetBorderFocusColor(Int("Border Focus Color", C.BorderFocusColor()));
        C.SetBorderHotColor(Int("Border Hot Color", C.BorderHotColor()));
        C.SetBorderDisabledColor(Int("Border Disabled Color", C.BorderDisabledColor()));
        C.SetFlatBtns(Bool("FlatBtns", C.FlatBtns()));
        C.SetLineEdit(Bool("LineEdit", C.LineEdit()));
        C.SetNumDiff(Bool("NumDiff", C.NumDiff()));
        C.SetRWColor(Int("RW Color", C.RWColor()));
        C.SetROColor(Int("RO Color", C.ROColor()));
        C.SetFocusColor(Int("Focus Color", C.FocusColor()));
        C.SetHotColor(Int("Hot Color", C.HotColor()));
        C.SetDisabledColor(Int("Disabled Color", C.DisabledColor()));
        C.SetRWFontColor(Int("RW Font Color", C.RWFontColor()));
        C.SetROFontColor(Int("RO Font Color", C.ROFontColor()));
        C.SetFocusFontColor(Int("Focus Font Color", C.FocusFontColor()));
        C.SetHotFontColor(Int("Hot Font Color", C.HotFontColor()));
        C.SetRWFontStyle(Style("RW Font Style", C.RWFontStyle()));
        C.SetROFontStyle(Style("RO Font Style", C.ROFontStyle()));
        C.SetFocusFontStyle(Style("Focus Font Style", C.FocusFontStyle()));
        C.SetHotFontStyle(Style("Hot Font Style", C.HotFontStyle()));
        C.SetListColor(Int("List Color", C.ListColor()));
        C.SetListFontColor(Int("List Font Color", C.ListFontColor()));
        C.SetListHighlightColor(Int("List Highlight Color", C.ListHighlightColor()));
        C.SetListHighlightFontColor(Int("List Highlight Font Color", C.ListHighlightFontColor()));
        C.SetRWSpecialColor(Int("Special RW Color", C.RWSpecialColor()));
        C.SetROSpecialColor(Int("Special RO Color", C.ROSpecialColor()));
        C.SetFocusSpecialColor(Int("Special Focus Color", C.FocusSpecialColor()));
        C.SetHotSpecialColor(Int("Special Hot Color", C.HotSpecialColor()));
        C.SetRWSpecialFontColor(Int("Special RW Font Color", C.RWSpecialFontColor()));
        C.SetROSpecialFontColor(Int("Special RO Font Color", C.ROSpecialFontColor()));
        C.SetFocusSpecialFontColor(Int("Special Focus Font Color", C.FocusSpecialFontColor()));
        C.SetHotSpecialFontColor(Int("Special Hot Font Color", C.HotSpecialFontColor()));
        C.SetRWSpecialFontStyle(Style("Special RW Font Style", C.RWSpecialFontStyle()));
        C.SetROSpecialFontStyle(Style("Special RO Font Style", C.ROSpecialFontStyle()));
        C.SetFocusSpecialFontStyle(Style("Special Focus Font Style", C.FocusSpecialFontStyle()));
        C.SetHotSpecialFontStyle(Style("Special Hot Font Style", C.HotSpecialFontStyle()));
        C.SetXPThemesCombos(Bool("XP Theme for Combos", C.XPThemesCombos()));
        C.SetNumPosFontColor(Int("Number Positive Font Color", C.NumPosFontColor()));
        C.SetNumNegFontColor(Int("Number Negative Font Color", C.NumNegFontColor()));
        C.SetNumPosFontStyle(Style("Number Positive Font Style", C.NumPosFontStyle()));
        C.SetNumNegFontStyle(Style("Number Negative Font Style", C.NumNegFontStyle()));
        C.SetBoxFrameSize(Int("Box Frame Size", C.BoxFrameSize()));
        C.SetBoxFrameColor(Int("Box Frame Color", C.BoxFrameColor()));
        C.SetBoxFrameFocusColor(Int("Box Frame Focus Color", C.BoxFrameFocusColor()));
        C.SetBoxFrameHotColor(Int("Box Frame Hot Color", C.BoxFrameHotColor()));
        C.SetBoxFrameDisabledColor(Int("Box Frame Disabled Color", C.BoxFrameDisabledColor()));
        C.SetBoxNullColor(Int("Box Null Color", C.BoxNullColor()));
        C.SetItemRWColor(Int("Item RW Color", C.ItemRWColor()));
        C.SetItemROColor(Int("Item RO Color", C.ItemROColor()));
        C.SetItemFocusColor(Int("Item Focus Color", C.ItemFocusColor()));
        C.SetItemHotColor(Int("Item Hot Color", C.ItemHotColor()));
        C.SetItemDisabledColor(Int("Item Disabled Color", C.ItemDisabledColor()));
        C.SetMarkRWColor(Int("Mark RW Color", C.MarkRWColor()));
        C.SetMarkROColor(Int("Mark RO Color", C.MarkROColor()));
        C.SetMarkFocusColor(Int("Mark Focus Color", C.MarkFocusColor()));
        C.SetMarkHotColor(Int("Mark Hot Color", C.MarkHotColor()));
        C.SetMarkDisabledColor(Int("Mark Disabled Color", C.MarkDisabledColor()));
        C.SetItemRWFontStyle(Style("Item RW Font Style", C.ItemRWFontStyle()));
        C.SetItemROFontStyle(Style("Item RO Font Style", C.ItemROFontStyle()));
        C.SetItemFocusFontStyle(Style("Item Focus Font Style", C.ItemFocusFontStyle()));
        C.SetItemHotFontStyle(Style("Item Hot Font Style", C.ItemHotFontStyle()));
        C.SetItemStyle(OrdinalOr(Int("Item Style", static_cast<std::int32_t>(C.ItemStyle())),
                                 C.ItemStyle(), TVekLabelStyle::elsSunken));
        C.SetHeadingColor(Int("Heading Color", C.HeadingColor()));
        C.SetHeadingFocusColor(Int("Heading Focus Color", C.HeadingFocusColor()));
        C.SetHeadingHotColor(Int("Heading Hot Color", C.HeadingHotColor()));
        C.SetHeadingDisabledColor(Int("Heading Disabled Color", C.HeadingDisabledColor()));
        C.SetHeadingBkColor(Int("Heading Background Color", C.HeadingBkColor()));
        C.SetHeadingFocusBkColor(Int("Heading Focus Background Color", C.HeadingFocusBkColor()));
        C.SetHeadingHotBkColor(Int("Heading Hot Background Color", C.HeadingHotBkColor()));
        C.SetHeadingDisabledBkColor(
            Int("Heading Disabled Background Color", C.HeadingDisabledBkColor()));
        C.SetHeadingFontStyle(Style("Heading Font Style", C.HeadingFontStyle()));
        C.SetHeadingFocusFontStyle(Style("Heading Focus Font Style", C.HeadingFocusFontStyle()));
        C.SetHeadingHotFontStyle(Style("Heading Hot Font Style", C.HeadingHotFontStyle()));
        C.SetHeadingStyle(
            OrdinalOr(Int("Heading Style", static_cast<std::int32_t>(C.HeadingStyle())),
                      C.HeadingStyle(), TVekLabelStyle::elsSunken));
        C.SetGroupFrameStyle(
            OrdinalOr(Int("Frame Style", static_cast<std::int32_t>(C.GroupFrameStyle())),
                      C.GroupFrameStyle(), TVekGroupFrameStyle::egfsRound));
        C.SetGroupFrameWidth(Int("Frame Width", C.GroupFrameWidth()));
    }

    if (HasUsage(FStoreOptions, U::eutFormat))
        SetNegAsBrackets(Bool("NegAsBrackets", FNegAsBrackets));
}

void TVekUICtrl::SaveGroups(TVekStoreCtrl& S) {
    using U = TVekUIUsageType;
    const auto Bool = [&S](const char* Key, bool Value) { S.WriteBool(Key, Value); };
    const auto Int = [&S](const char* Key, std::int32_t Value) { S.WriteInteger(Key, Value); };
    const auto Ord = [&S](const char* Key, auto Value) {
        S.WriteInteger(Key, static_cast<std::int32_t>(Value));
    };

    if (HasUsage(FStoreOptions, U::eutBlank_Null)) {
        S.WriteString("NullStr", FNullStr);
        Bool("AllowKbdNull", FAllowKbdNull);
        Bool("CurrUseTypesInBlanks", FUseTypesInBlanks);
        Bool("BlankWhenNull", FBlankWhenNull);
        Bool("BlankWhenZero", FBlankWhenZero);
        Bool("BlankIsNull", FBlankIsNull);
        Bool("DateBlankWhenNull", FDateBlankWhenNull);
        Bool("DateBlankWhenZero", FDateBlankWhenZero);
        Bool("DateBlankIsNull", FDateBlankIsNull);
        Bool("CurrBlankWhenNull", FCurrBlankWhenNull);
        Bool("CurrBlankWhenZero", FCurrBlankWhenZero);
        Bool("CurrBlankIsNull", FCurrBlankIsNull);
    }

    if (HasUsage(FStoreOptions, U::eutNavigation)) {
        Bool("Enter As Tab", FEnterAsTab);
        Bool("ESC As Undo", FESCAsUndo);
        Bool("Arrows As Tab", FArrowsAsTab);
        Bool("No Tab on RO", FNoTabStopOnReadOnly);
    }

    if (HasUsage(FStoreOptions, U::eutColorSet) && FColorSet) {
        const TVekCompleteColorSet& C = *FColorSet;
        Bool("Flat", C.Flat());
        Bool("ShowFocus", C.ShowFocus());
        Bool("HotTracking", C.HotTracking());
        Int("Border Size", C.BorderSize());
        Int("Border Color", C.BorderColor());
        Int("Border Focus Color", C.BorderFocusColor());
        Int("Border Hot Color", C.BorderHotColor());
        Int("Border Disabled Color", C.BorderDisabledColor());
        Bool("FlatBtns", C.FlatBtns());
        Bool("LineEdit", C.LineEdit());
        Bool("NumDiff", C.NumDiff());
        Int("Disabled Color", C.DisabledColor());
        Int("RW Color", C.RWColor());
        Int("RO Color", C.ROColor());
        Int("Focus Color", C.FocusColor());
        Int("Hot Color", C.HotColor());
        Int("RW Font Color", C.RWFontColor());
        Int("RO Font Color", C.ROFontColor());
        Int("Focus Font Color", C.FocusFontColor());
        Int("Hot Font Color", C.HotFontColor());
        Int("RW Font Style", C.RWFontStyle());
        Int("RO Font Style", C.ROFontStyle());
        Int("Focus Font Style", C.FocusFontStyle());
        Int("Hot Font Style", C.HotFontStyle());
        Int("List Color", C.ListColor());
        Int("List Font Color", C.ListFontColor());
        Int("List Highlight Color", C.ListHighlightColor());
        Int("List Highlight Font Color", C.ListHighlightFontColor());
        Int("Special RW Color", C.RWSpecialColor());
        Int("Special RO Color", C.ROSpecialColor());
        Int("Special Focus Color", C.FocusSpecialColor());
        Int("Special Hot Color", C.HotSpecialColor());
        Int("Special RW Font Color", C.RWSpecialFontColor());
        Int("Special RO Font Color", C.ROSpecialFontColor());
        Int("Special Focus Font Color", C.FocusSpecialFontColor());
        Int("Special Hot Font Color", C.HotSpecialFontColor());
        Int("Special RW Font Style", C.RWSpecialFontStyle());
        Int("Special RO Font Style", C.ROSpecialFontStyle());
        Int("Special Focus Font Style", C.FocusSpecialFontStyle());
        Int("Special Hot Font Style", C.HotSpecialFontStyle());
        Bool("XP Theme for Combos", C.XPThemesCombos());
        Int("Number Positive Font Color", C.NumPosFontColor());
        Int("Number Negative Font Color", C.NumNegFontColor());
        Int("Number Positive Font Style", C.NumPosFontStyle());
        Int("Number Negative Font Style", C.NumNegFontStyle());
        Int("Box Frame Size", C.BoxFrameSize());
        Int("Box Frame Color", C.BoxFrameColor());
        Int("Box Frame Focus Color", C.BoxFrameFocusColor());
        Int("Box Frame Hot Color", C.BoxFrameHotColor());
        Int("Box Frame Disabled Color", C.BoxFrameDisabledColor());
        Int("Box Null Color", C.BoxNullColor());
        Int("Item RW Color", C.ItemRWColor());
        Int("Item RO Color", C.ItemROColor());
        Int("Item Focus Color", C.ItemFocusColor());
        Int("Item Hot Color", C.ItemHotColor());
        Int("Item Disabled Color", C.ItemDisabledColor());
        Int("Mark RW Color", C.MarkRWColor());
        Int("Mark RO Color", C.MarkROColor());
        Int("Mark Focus Color", C.MarkFocusColor());
        Int("Mark Hot Color", C.MarkHotColor());
        Int("Mark Disabled Color", C.MarkDisabledColor());
        Int("Item RW Font Style", C.ItemRWFontStyle());
        Int("Item RO Font Style", C.ItemROFontStyle());
        Int("Item Focus Font Style", C.ItemFocusFontStyle());
        Int("Item Hot Font Style", C.ItemHotFontStyle());
        Ord("Item Style", C.ItemStyle());
        Int("Heading Color", C.HeadingColor());
        Int("Heading Focus Color", C.HeadingFocusColor());
        Int("Heading Hot Color", C.HeadingHotColor());
        Int("Heading Disabled Color", C.HeadingDisabledColor());
        Int("Heading Background Color", C.HeadingBkColor());
        Int("Heading Focus Background Color", C.HeadingFocusBkColor());
        Int("Heading Hot Background Color", C.HeadingHotBkColor());
        Int("Heading Disabled Background Color", C.HeadingDisabledBkColor());
        Int("Heading Font Style", C.HeadingFontStyle());
        Int("Heading Focus Font Style", C.HeadingFocusFontStyle());
        Int("Heading Hot Font Style", C.HeadingHotFontStyle());
        Ord("Heading Style", C.HeadingStyle());
        Ord("Frame Style", C.GroupFrameStyle());
        Int("Frame Width", C.GroupFrameWidth());
    }

    if (HasUsage(FStoreOptions, U::eutFormat)) Bool("NegAsBrackets", FNegAsBrackets);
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

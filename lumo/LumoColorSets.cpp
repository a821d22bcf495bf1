#include "LumoColorSets.h"

#include "LumoErrors.h"

#include <algorithm>

namespace lumo {

namespace {

// One entry over the value in hand: clNone leaves it, clDefault gives the entry's library
// default, anything else is the entry itself.
TColor Resolve(TColor Entry, TColor Default, TColor InHand) {
    if (Entry == clNone) return InHand;
    if (Entry == clDefault) return Default;
    return Entry;
}

// The border rule, shared by the control border and the check-box frame. The normal colour falls
// back to the focus colour when it is clNone, so that a set with "no border colour" still draws.
TColor BorderRule(bool ReadOnly, bool Enabled, bool Focused, bool Hot, TColor Normal,
                  TColor NormalDef, TColor Focus, TColor FocusDef, TColor HotC, TColor HotDef,
                  TColor Disabled, TColor DisabledDef) {
    TColor Base;
    if (Normal == clDefault)
        Base = NormalDef;
    else if (Normal != clNone)
        Base = Normal;
    else if (Focus == clDefault)
        Base = FocusDef;
    else if (Focus != clNone)
        Base = Focus;
    else
        Base = clWindowFrame;

    if (!Enabled) return Resolve(Disabled, DisabledDef, Base);
    if (ReadOnly) return Base;
    if (Focused) return Resolve(Focus, FocusDef, Base);
    if (Hot) return Resolve(HotC, HotDef, Base);
    return Base;
}

// The item-set routines, shared by the item (and group) set and the complete set. Focused and
// Hot arrive already filtered by ShowFocus and HotTracking.
TColor BoxFrameRule(const TVekItemValues& V, bool ReadOnly, bool Enabled, bool Focused, bool Hot) {
    const TVekItemValues& D = DefaultItemValues;
    return BorderRule(ReadOnly, Enabled, Focused, Hot, V.BoxFrameColor, D.BoxFrameColor,
                      V.BoxFrameFocusColor, D.BoxFrameFocusColor, V.BoxFrameHotColor,
                      D.BoxFrameHotColor, V.BoxFrameDisabledColor, D.BoxFrameDisabledColor);
}

void MarkRule(const TVekItemValues& V, bool ReadOnly, bool Enabled, bool Focused, bool Hot,
              TColor& Color) {
    const TVekItemValues& D = DefaultItemValues;
    Color = Resolve(V.MarkRWColor, D.MarkRWColor, Color);
    if (!Enabled)
        Color = Resolve(V.MarkDisabledColor, D.MarkDisabledColor, Color);
    else if (ReadOnly)
        Color = Resolve(V.MarkROColor, D.MarkROColor, Color);
    else if (Focused)
        Color = Resolve(V.MarkFocusColor, D.MarkFocusColor, Color);
    else if (Hot)
        Color = Resolve(V.MarkHotColor, D.MarkHotColor, Color);
}

void ItemRule(const TVekItemValues& V, bool ReadOnly, bool Enabled, bool Focused, bool Hot,
              TColor& Color, TFontStyles& FontStyle) {
    const TVekItemValues& D = DefaultItemValues;
    Color = Resolve(V.ItemRWColor, D.ItemRWColor, Color);
    FontStyle = V.ItemRWFontStyle;
    if (!Enabled) {
        Color = Resolve(V.ItemDisabledColor, D.ItemDisabledColor, Color);
    } else if (ReadOnly) {
        Color = Resolve(V.ItemROColor, D.ItemROColor, Color);
        FontStyle = V.ItemROFontStyle;
    } else if (Focused) {
        Color = Resolve(V.ItemFocusColor, D.ItemFocusColor, Color);
        FontStyle = V.ItemFocusFontStyle;
    } else if (Hot) {
        Color = Resolve(V.ItemHotColor, D.ItemHotColor, Color);
        FontStyle = V.ItemHotFontStyle;
    }
}

void HeadingRule(const TVekGroupValues& V, bool Enabled, bool Focused, bool Hot, TColor& Color,
                 TColor& BkColor, TFontStyles& FontStyle) {
    const TVekGroupValues& D = DefaultGroupValues;
    Color = Resolve(V.HeadingColor, D.HeadingColor, Color);
    BkColor = Resolve(V.HeadingBkColor, D.HeadingBkColor, BkColor);
    FontStyle = V.HeadingFontStyle;
    if (!Enabled) {
        Color = Resolve(V.HeadingDisabledColor, D.HeadingDisabledColor, Color);
        BkColor = Resolve(V.HeadingDisabledBkColor, D.HeadingDisabledBkColor, BkColor);
    } else if (Focused) {
        Color = Resolve(V.HeadingFocusColor, D.HeadingFocusColor, Color);
        BkColor = Resolve(V.HeadingFocusBkColor, D.HeadingFocusBkColor, BkColor);
        FontStyle = V.HeadingFocusFontStyle;
    } else if (Hot) {
        Color = Resolve(V.HeadingHotColor, D.HeadingHotColor, Color);
        BkColor = Resolve(V.HeadingHotBkColor, D.HeadingHotBkColor, BkColor);
        FontStyle = V.HeadingHotFontStyle;
    }
}

int ClampFrameSize(int Value) {
    return std::clamp(Value, 1, 2);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TVekPersistent

void TVekPersistent::Assign(const TVekPersistent& Source) {
    throw EConvertError("Cannot assign a " + Source.ClassName() + " to a " + ClassName());
}

// ---------------------------------------------------------------------------------------------
// TVekColorSet

// Every property starts at its library default through the member initialisers; no handler can
// be subscribed yet, so nothing is raised.
TVekColorSet::TVekColorSet() = default;

void TVekColorSet::Assign(const TVekPersistent& Source) {
    const auto* Src = dynamic_cast<const TVekColorSet*>(&Source);
    if (!Src) {
        TVekPersistent::Assign(Source);
        return;
    }
    FBase = Src->FBase;
    FSet_Defaults = false;
    FlatChanged();
}

void TVekColorSet::SetFlat(bool Value) {
    SetFlatProp(FBase.Flat, Value);
}

void TVekColorSet::SetSet_Defaults(bool Value) {
    if (Value)
        SetDefaults();
    else
        FSet_Defaults = false;
}

void TVekColorSet::SetBorderSize(int Value) {
    SetProp(FBase.BorderSize, ClampFrameSize(Value));
}

void TVekColorSet::SetXPThemesCombos(bool Value) {
    SetFlatProp(FXPThemesCombos, Value);
}

void TVekColorSet::Changed() {
    if (!FUpdating && FOnChange) FOnChange();
}

void TVekColorSet::FlatChanged() {
    Changed();
    if (!FUpdating && FOnFlatChange) FOnFlatChange();
}

void TVekColorSet::ParentColorChanged() {
    if (FOnParentColor) FOnParentColor();
}

void TVekColorSet::ParentFontChanged() {
    if (FOnParentFont) FOnParentFont();
}

void TVekColorSet::BeginUpdate() {
    FUpdating = true;
}

void TVekColorSet::EndUpdate() {
    FUpdating = false;
    FlatChanged();
}

void TVekColorSet::SetDefaults() {
    FBase = DefaultColorSetValues;
    FXPThemesCombos = DefaultXPThemesCombos;
    FSet_Defaults = true;
    FlatChanged();
}

TColor TVekColorSet::GetBorderColor(bool ReadOnly, bool Enabled, bool Focused, bool Hot) const {
    const TVekColorSetValues& D = DefaultColorSetValues;
    return BorderRule(ReadOnly, Enabled, FocusShown(Focused), HotShown(Hot), FBase.BorderColor,
                      D.BorderColor, FBase.BorderFocusColor, D.BorderFocusColor,
                      FBase.BorderHotColor, D.BorderHotColor, FBase.BorderDisabledColor,
                      D.BorderDisabledColor);
}

TColor TVekColorSet::GetFocusBorderColor() const {
    const TVekColorSetValues& D = DefaultColorSetValues;
    if (FBase.BorderFocusColor == clDefault) return D.BorderFocusColor;
    if (FBase.BorderFocusColor != clNone) return FBase.BorderFocusColor;
    if (FBase.BorderColor == clDefault) return D.BorderColor;
    if (FBase.BorderColor != clNone) return FBase.BorderColor;
    return clWindowFrame;
}

// ---------------------------------------------------------------------------------------------
// TVekBaseStartEditColorSet

void TVekBaseStartEditColorSet::Assign(const TVekPersistent& Source) {
    if (const auto* Src = dynamic_cast<const TVekBaseStartEditColorSet*>(&Source))
        FStart = Src->FStart;
    TVekColorSet::Assign(Source);
}

void TVekBaseStartEditColorSet::SetDefaults() {
    FStart = DefaultStartEditValues;
    TVekColorSet::SetDefaults();
}

void TVekBaseStartEditColorSet::GetBackgroundColor(bool ReadOnly, bool Enabled, bool Focused,
                                                   bool Hot, bool Special, TColor& Color) const {
    // A special entry of clDefault stands for the library default of the normal entry.
    const TVekStartEditValues& D = DefaultStartEditValues;
    const TVekStartEditValues& V = FStart;
    Color = Resolve(Special ? V.RWSpecialColor : V.RWColor, D.RWColor, Color);
    if (!Enabled)
        Color = Resolve(V.DisabledColor, D.DisabledColor, Color);
    else if (ReadOnly)
        Color = Resolve(Special ? V.ROSpecialColor : V.ROColor, D.ROColor, Color);
    else if (FocusShown(Focused))
        Color = Resolve(Special ? V.FocusSpecialColor : V.FocusColor, D.FocusColor, Color);
    else if (HotShown(Hot))
        Color = Resolve(Special ? V.HotSpecialColor : V.HotColor, D.HotColor, Color);
}

// ---------------------------------------------------------------------------------------------
// TVekBaseEditColorSet

void TVekBaseEditColorSet::Assign(const TVekPersistent& Source) {
    if (const auto* Src = dynamic_cast<const TVekBaseEditColorSet*>(&Source)) FFont = Src->FFont;
    TVekBaseStartEditColorSet::Assign(Source);
}

void TVekBaseEditColorSet::SetDefaults() {
    FFont = DefaultEditFontValues;
    TVekBaseStartEditColorSet::SetDefaults();
}

void TVekBaseEditColorSet::GetEditColors(bool Enabled, bool ReadOnly, bool Focused, bool Hot,
                                         bool Special, TColor& Color, TColor& FontColor,
                                         TFontStyles& FontStyle) const {
    GetBackgroundColor(ReadOnly, Enabled, Focused, Hot, Special, Color);
    if (!Enabled) return;

    const TVekEditFontValues& D = DefaultEditFontValues;
    const TVekEditFontValues& V = FFont;
    const TColor RW = Special ? V.RWSpecialFontColor : V.RWFontColor;
    if (ReadOnly) {
        const TColor RO = Special ? V.ROSpecialFontColor : V.ROFontColor;
        // A read-only state without a font colour of its own reads like read-write.
        if (RO == clNone)
            FontColor = Resolve(RW, D.RWFontColor, FontColor);
        else
            FontColor = Resolve(RO, D.ROFontColor, FontColor);
        FontStyle = Special ? V.ROSpecialFontStyle : V.ROFontStyle;
    } else if (FocusShown(Focused)) {
        FontColor = Resolve(Special ? V.FocusSpecialFontColor : V.FocusFontColor, D.FocusFontColor,
                            FontColor);
        FontStyle = Special ? V.FocusSpecialFontStyle : V.FocusFontStyle;
    } else if (HotShown(Hot)) {
        FontColor =
            Resolve(Special ? V.HotSpecialFontColor : V.HotFontColor, D.HotFontColor, FontColor);
        FontStyle = Special ? V.HotSpecialFontStyle : V.HotFontStyle;
    } else {
        FontColor = Resolve(RW, D.RWFontColor, FontColor);
        FontStyle = Special ? V.RWSpecialFontStyle : V.RWFontStyle;
    }
}

// ---------------------------------------------------------------------------------------------
// TVekEditColorSet

void TVekEditColorSet::Assign(const TVekPersistent& Source) {
    if (const auto* Src = dynamic_cast<const TVekEditColorSet*>(&Source)) {
        FEdit = Src->FEdit;
    } else if (const auto* Any = dynamic_cast<const TVekColorSet*>(&Source); Any && !Any->Flat()) {
        // The base copies Flat; an underline-only look without the flat look cannot stand.
        FEdit.LineEdit = false;
    }
    TVekBaseEditColorSet::Assign(Source);
}

void TVekEditColorSet::SetDefaults() {
    FEdit = DefaultEditValues;
    TVekBaseEditColorSet::SetDefaults();
}

void TVekEditColorSet::SetFlat(bool Value) {
    if (FBase.Flat == Value) return;
    FBase.Flat = Value;
    if (!Value) FEdit.LineEdit = false;
    FSet_Defaults = false;
    FlatChanged();
}

void TVekEditColorSet::SetLineEdit(bool Value) {
    if (FEdit.LineEdit == Value) return;
    FEdit.LineEdit = Value;
    if (Value) FBase.Flat = true;
    FSet_Defaults = false;
    FlatChanged();
}

void TVekEditColorSet::SetFlatBtns(bool Value) {
    SetFlatProp(FEdit.FlatBtns, Value);
}

void TVekEditColorSet::GetNumberColors(bool Enabled, bool ReadOnly, bool Focused, bool Hot,
                                       bool Special, int Sign, TColor& Color, TColor& FontColor,
                                       TFontStyles& FontStyle) const {
    GetEditColors(Enabled, ReadOnly, Focused, Hot, Special, Color, FontColor, FontStyle);
    if (!FEdit.NumDiff) return;
    const TVekEditValues& D = DefaultEditValues;
    if (Sign < 0) {
        FontColor = Resolve(FEdit.NumNegFontColor, D.NumNegFontColor, FontColor);
        FontStyle = FEdit.NumNegFontStyle;
    } else if (Sign > 0) {
        FontColor = Resolve(FEdit.NumPosFontColor, D.NumPosFontColor, FontColor);
        FontStyle = FEdit.NumPosFontStyle;
    }
}

// ---------------------------------------------------------------------------------------------
// TVekComboColorSet

void TVekComboColorSet::Assign(const TVekPersistent& Source) {
    if (const auto* Src = dynamic_cast<const TVekComboColorSet*>(&Source)) {
        FCombo = Src->FCombo;
        FXPThemesCombos = Src->FXPThemesCombos;
    } else if (const auto* Full = dynamic_cast<const TVekCompleteColorSet*>(&Source)) {
        FCombo = Full->ComboValues();
        FXPThemesCombos = Full->XPThemesCombos();
    }
    TVekBaseEditColorSet::Assign(Source);
}

void TVekComboColorSet::SetDefaults() {
    FCombo = DefaultComboValues;
    TVekBaseEditColorSet::SetDefaults();
}

// ---------------------------------------------------------------------------------------------
// TVekItemColorSet

void TVekItemColorSet::Assign(const TVekPersistent& Source) {
    if (const auto* Src = dynamic_cast<const TVekItemColorSet*>(&Source))
        FItem = Src->FItem;
    else if (const auto* Full = dynamic_cast<const TVekCompleteColorSet*>(&Source))
        FItem = Full->ItemValues();
    TVekBaseStartEditColorSet::Assign(Source);
}

void TVekItemColorSet::SetDefaults() {
    FItem = DefaultItemValues;
    TVekBaseStartEditColorSet::SetDefaults();
}

void TVekItemColorSet::SetBoxFrameSize(int Value) {
    SetProp(FItem.BoxFrameSize, ClampFrameSize(Value));
}

TColor TVekItemColorSet::GetBoxFrameColor(bool ReadOnly, bool Enabled, bool Focused,
                                          bool Hot) const {
    return BoxFrameRule(FItem, ReadOnly, Enabled, FocusShown(Focused), HotShown(Hot));
}

void TVekItemColorSet::GetMarkColor(bool ReadOnly, bool Enabled, bool Focused, bool Hot,
                                    TColor& Color) const {
    MarkRule(FItem, ReadOnly, Enabled, FocusShown(Focused), HotShown(Hot), Color);
}

void TVekItemColorSet::GetItemColors(bool ReadOnly, bool Enabled, bool Focused, bool Hot,
                                     TColor& Color, TFontStyles& FontStyle) const {
    ItemRule(FItem, ReadOnly, Enabled, FocusShown(Focused), HotShown(Hot), Color, FontStyle);
}

// ---------------------------------------------------------------------------------------------
// TVekGroupColorSet

void TVekGroupColorSet::Assign(const TVekPersistent& Source) {
    if (const auto* Src = dynamic_cast<const TVekGroupColorSet*>(&Source))
        FGroup = Src->FGroup;
    else if (const auto* Full = dynamic_cast<const TVekCompleteColorSet*>(&Source))
        FGroup = Full->GroupValues();
    TVekItemColorSet::Assign(Source);
}

void TVekGroupColorSet::SetDefaults() {
    FGroup = DefaultGroupValues;
    TVekItemColorSet::SetDefaults();
}

void TVekGroupColorSet::SetGroupFrameStyle(TVekGroupFrameStyle Value) {
    SetProp(FGroup.GroupFrameStyle, Value);
}

void TVekGroupColorSet::SetGroupFrameWidth(int Value) {
    SetProp(FGroup.GroupFrameWidth, Value);
}

void TVekGroupColorSet::GetHeadingColors(bool Enabled, bool Focused, bool Hot, TColor& Color,
                                         TColor& BkColor, TFontStyles& FontStyle) const {
    HeadingRule(FGroup, Enabled, FocusShown(Focused), HotShown(Hot), Color, BkColor, FontStyle);
}

// ---------------------------------------------------------------------------------------------
// TVekCompleteColorSet

void TVekCompleteColorSet::Assign(const TVekPersistent& Source) {
    if (const auto* Src = dynamic_cast<const TVekCompleteColorSet*>(&Source)) {
        FCombo = Src->FCombo;
        FXPThemesCombos = Src->FXPThemesCombos;
        FItem = Src->FItem;
        FGroup = Src->FGroup;
        FLine = Src->FLine;
    }
    TVekEditColorSet::Assign(Source);
}

void TVekCompleteColorSet::SetDefaults() {
    FCombo = DefaultComboValues;
    FItem = DefaultItemValues;
    FGroup = DefaultGroupValues;
    FLine = DefaultLineValues;
    TVekEditColorSet::SetDefaults();
}

void TVekCompleteColorSet::SetBoxFrameSize(int Value) {
    SetProp(FItem.BoxFrameSize, ClampFrameSize(Value));
}

void TVekCompleteColorSet::SetGroupFrameStyle(TVekGroupFrameStyle Value) {
    SetProp(FGroup.GroupFrameStyle, Value);
}

void TVekCompleteColorSet::SetGroupFrameWidth(int Value) {
    SetProp(FGroup.GroupFrameWidth, Value);
}

TColor TVekCompleteColorSet::GetBoxFrameColor(bool ReadOnly, bool Enabled, bool Focused,
                                              bool Hot) const {
    return BoxFrameRule(FItem, ReadOnly, Enabled, FocusShown(Focused), HotShown(Hot));
}

void TVekCompleteColorSet::GetMarkColor(bool ReadOnly, bool Enabled, bool Focused, bool Hot,
                                        TColor& Color) const {
    MarkRule(FItem, ReadOnly, Enabled, FocusShown(Focused), HotShown(Hot), Color);
}

void TVekCompleteColorSet::GetItemColors(bool ReadOnly, bool Enabled, bool Focused, bool Hot,
                                         TColor& Color, TFontStyles& FontStyle) const {
    ItemRule(FItem, ReadOnly, Enabled, FocusShown(Focused), HotShown(Hot), Color, FontStyle);
}

void TVekCompleteColorSet::GetHeadingColors(bool Enabled, bool Focused, bool Hot, TColor& Color,
                                            TColor& BkColor, TFontStyles& FontStyle) const {
    HeadingRule(FGroup, Enabled, FocusShown(Focused), HotShown(Hot), Color, BkColor, FontStyle);
}

} // namespace lumo

/*
 * Works out the colour each control state uses from a colour set's stored entries and the library
 * defaults, and copies sets into one another. Entries are read through Resolve, where clNone keeps
 * the colour so far and clDefault takes the library default. States take precedence in the order
 * disabled, read-only, focused, hot, with focus and hot first passed through FocusShown and
 * HotShown. Setters end in Changed or FlatChanged, which stay silent between BeginUpdate and
 * EndUpdate. In each Assign, a class copies its own group when the source holds it, then calls its
 * base. TVekColorSet::Assign finally copies the base values and notifies, or throws for an
 * unrelated source.
 */
#include "LumoColorSets.h"

#include "LumoErrors.h"

#include <algorithm>

namespace lumo {

namespace {

// One entry over the value in hand: clNone leaves it, clDefault gives the entry's library
// default, anything else is the entry itself.
TColor Resolve(TColor Entry, TColor Default, TColor InHand) {
    // Example: an entry of clNone with clRed in hand gives clRed.
    if (Entry == clNone) return InHand;
    if (Entry == clDefault) return Default;
    return Entry;
}

// The border rule, shared by the control border and the check-box frame. The normal colour falls
// back to the focus colour when it is clNone, so that a set with "no border colour" still draws.
TColor BorderRule(bool ReadOnly, bool Enabled, bool Focused, bool Hot, TColor Normal,
                  TColor NormalDef, TColor Focus, TColor FocusDef, TColor HotC, TColor HotDef,
                  TColor Disabled, TColor DisabledDef) {
    // The normal colour falls back through the focus colour to clWindowFrame. Example: Normal
    // clNone and Focus clBlue give a base of clBlue.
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

    // Disabled is tested first, then read-only, which returns the base even when focused or hot.
    // Each state entry is resolved over the base, so a clNone state entry shows the base colour.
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
    // The read-write entry is applied over the incoming colour first, and then at most one state
    // entry is applied over that.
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
    // Font styles are assigned outright rather than resolved, and a disabled item keeps the
    // read-write style.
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

// Headings have no read-only state, and each state resolves the text colour and the background
// side by side.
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
    // Frame sizes are held to 1 or 2; for example, 0 becomes 1 and 5 becomes 2.
    return std::clamp(Value, 1, 2);
}

// For the Assign of a set that owns one property group: Take gets Source when Source holds that
// group, i.e. is a set of the same class (or one derived from it) or a complete set.
template <class Same, class TakeFn>
void FromSameOrComplete(const TVekPersistent& Source, TakeFn Take) {
    // The source is tried first as Same, then as a complete set. Any other source gets nothing
    // from Take, and the base Assign that follows decides what is copied.
    if (const auto* Src = dynamic_cast<const Same*>(&Source))
        Take(*Src);
    else if (const auto* Full = dynamic_cast<const TVekCompleteColorSet*>(&Source))
        Take(*Full);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TVekPersistent

void TVekPersistent::Assign(const TVekPersistent& Source) {
    // Every Assign chain reaches this throw only when the source is not a TVekColorSet.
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
    // Assigning clears the defaults flag, even when the source held the defaults. FlatChanged
    // raises both the change and the flat-change handlers.
    FSet_Defaults = false;
    FlatChanged();
}

void TVekColorSet::SetFlat(bool Value) {
    SetFlatProp(FBase.Flat, Value);
}

void TVekColorSet::SetSet_Defaults(bool Value) {
    // False only clears the flag and leaves every value as it is.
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

// Parent colour and font notices are raised even during an update.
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
    // The update is a single flag, not a count, so the first EndUpdate ends it. It always raises
    // one FlatChanged, whether or not anything changed.
    FUpdating = false;
    FlatChanged();
}

void TVekColorSet::SetDefaults() {
    // Each derived SetDefaults resets its own group before calling this, so the one FlatChanged
    // here follows all the resets.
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
    // The fallback order is the reverse of BorderRule's: the focus entry comes first, then the
    // normal entry, then clWindowFrame. No state is considered here.
    if (FBase.BorderFocusColor == clDefault) return D.BorderFocusColor;
    if (FBase.BorderFocusColor != clNone) return FBase.BorderFocusColor;
    if (FBase.BorderColor == clDefault) return D.BorderColor;
    if (FBase.BorderColor != clNone) return FBase.BorderColor;
    return clWindowFrame;
}

// ---------------------------------------------------------------------------------------------
// TVekBaseStartEditColorSet

void TVekBaseStartEditColorSet::Assign(const TVekPersistent& Source) {
    // Own groups are copied before the base Assign, so its closing FlatChanged reports a fully
    // copied set.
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
    // The disabled state has no special variant.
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
    // A disabled control gets only its background here, and FontColor and FontStyle keep what the
    // caller passed in.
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
        // The read-only style is used even when the colour fell back to the read-write entry.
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
    // The two setters together keep the rule that LineEdit implies Flat: clearing Flat clears
    // LineEdit, and setting LineEdit sets Flat.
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
    // With NumDiff off, or when Sign is 0, numbers use the plain edit colours.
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

bool TVekEditColorSet::DefaultNumberFontColor(int Sign) const {
    // The result is true when the sign's entry stands for the library default, either as clDefault
    // or as the same colour value. It is false for zero, or when NumDiff is off.
    if (!FEdit.NumDiff || Sign == 0) return false;
    const TColor Entry = Sign < 0 ? FEdit.NumNegFontColor : FEdit.NumPosFontColor;
    const TColor Default =
        Sign < 0 ? DefaultEditValues.NumNegFontColor : DefaultEditValues.NumPosFontColor;
    return Entry == clDefault || Entry == Default;
}

// ---------------------------------------------------------------------------------------------
// Property layers

template <class Base> void TVekItemProps<Base>::SetBoxFrameSize(int Value) {
    // The this-> prefix is required because the base class is a template parameter.
    this->SetProp(FItem.BoxFrameSize, ClampFrameSize(Value));
}

template <class Base>
TColor TVekItemProps<Base>::GetBoxFrameColor(bool ReadOnly, bool Enabled, bool Focused,
                                             bool Hot) const {
    return BoxFrameRule(FItem, ReadOnly, Enabled, this->FocusShown(Focused), this->HotShown(Hot));
}

template <class Base>
void TVekItemProps<Base>::GetMarkColor(bool ReadOnly, bool Enabled, bool Focused, bool Hot,
                                       TColor& Color) const {
    MarkRule(FItem, ReadOnly, Enabled, this->FocusShown(Focused), this->HotShown(Hot), Color);
}

template <class Base>
void TVekItemProps<Base>::GetItemColors(bool ReadOnly, bool Enabled, bool Focused, bool Hot,
                                        TColor& Color, TFontStyles& FontStyle) const {
    ItemRule(FItem, ReadOnly, Enabled, this->FocusShown(Focused), this->HotShown(Hot), Color,
             FontStyle);
}

template <class Base>
void TVekGroupProps<Base>::GetHeadingColors(bool Enabled, bool Focused, bool Hot, TColor& Color,
                                            TColor& BkColor, TFontStyles& FontStyle) const {
    HeadingRule(FGroup, Enabled, this->FocusShown(Focused), this->HotShown(Hot), Color, BkColor,
                FontStyle);
}

// These members are defined in this file, so each layer combination the sets use is instantiated
// here. A combination not listed here has no definitions of these members.
template class TVekComboProps<TVekBaseEditColorSet>;
template class TVekItemProps<TVekBaseStartEditColorSet>;
template class TVekGroupProps<TVekItemColorSet>;
template class TVekComboProps<TVekEditColorSet>;
template class TVekItemProps<TVekComboProps<TVekEditColorSet>>;
template class TVekGroupProps<TVekItemProps<TVekComboProps<TVekEditColorSet>>>;

// ---------------------------------------------------------------------------------------------
// TVekComboColorSet

void TVekComboColorSet::Assign(const TVekPersistent& Source) {
    // The generic lambda lets TakeComboProps receive either a combo set or a complete set.
    FromSameOrComplete<TVekComboColorSet>(Source, [this](const auto& Src) { TakeComboProps(Src); });
    TVekBaseEditColorSet::Assign(Source);
}

// ---------------------------------------------------------------------------------------------
// TVekItemColorSet

void TVekItemColorSet::Assign(const TVekPersistent& Source) {
    // A group set is an item set too.
    FromSameOrComplete<TVekItemColorSet>(Source, [this](const auto& Src) { TakeItemProps(Src); });
    TVekBaseStartEditColorSet::Assign(Source);
}

// ---------------------------------------------------------------------------------------------
// TVekGroupColorSet

void TVekGroupColorSet::Assign(const TVekPersistent& Source) {
    FromSameOrComplete<TVekGroupColorSet>(Source, [this](const auto& Src) { TakeGroupProps(Src); });
    TVekItemColorSet::Assign(Source);
}

// ---------------------------------------------------------------------------------------------
// TVekCompleteColorSet

void TVekCompleteColorSet::Assign(const TVekPersistent& Source) {
    // Only another complete set gives its combo, item, group and line groups. Any other source
    // passes only what the base chain copies.
    if (const auto* Src = dynamic_cast<const TVekCompleteColorSet*>(&Source)) {
        TakeComboProps(*Src);
        TakeItemProps(*Src);
        TakeGroupProps(*Src);
        FLine = Src->FLine;
    }
    TVekEditColorSet::Assign(Source);
}

void TVekCompleteColorSet::SetDefaults() {
    // The line values are reset before the layered SetDefaults runs down the chain.
    FLine = DefaultLineValues;
    TVekGroupProps::SetDefaults();
}

} // namespace lumo

// Colour sets: the colours, font styles and look switches a library control uses in each of its
// visual states (read-write, read-only, focused, hot, disabled, and the "special" variants), and
// the rules that turn them into the colour to paint with. Painting itself lives in the Qt part.
#pragma once

#include "LumoColors.h"
#include "LumoUITypes.h"

#include <functional>
#include <string>
#include <utility>

namespace lumo {

// Text effect of a caption.
enum class TVekLabelStyle { elsNormal, elsRaised, elsSunken };

// How a group box draws its frame.
enum class TVekGroupFrameStyle { egfsNone, egfsNormal, egfsSimple, egfsRound };

// The common root of objects that can copy each other with Assign.
class TVekPersistent {
public:
    TVekPersistent() = default;
    TVekPersistent(const TVekPersistent&) = delete;
    TVekPersistent& operator=(const TVekPersistent&) = delete;
    virtual ~TVekPersistent() = default;

    virtual std::string ClassName() const { return "TVekPersistent"; }
    // Copies Source into this object; throws EConvertError "Cannot assign a <source class> to a
    // <target class>" when this class does not know how to take Source.
    virtual void Assign(const TVekPersistent& Source);
};

// ---------------------------------------------------------------------------------------------
// Property groups. Each class of the tree keeps its own properties in one of these; the member
// initialisers are the library defaults, so a default-constructed group is the reset state.

struct TVekColorSetValues {
    bool Flat = false;
    bool HotTracking = false;
    bool ShowFocus = false;
    int BorderSize = 1;
    TColor BorderColor = clWindowFrame;
    TColor BorderFocusColor = clHighlight;
    TColor BorderHotColor = clHighlight;
    TColor BorderDisabledColor = clWindow;
    bool operator==(const TVekColorSetValues&) const = default;
};

struct TVekStartEditValues {
    TVekSpecialColorType SpecialColorType = TVekSpecialColorType::escNone;
    TColor RWColor = clWindow;
    TColor ROColor = 0x00FFFFF0;
    TColor FocusColor = 0x0080FFFF;
    TColor HotColor = clYellow;
    TColor DisabledColor = clBtnFace;
    TColor RWSpecialColor = clWindow;
    TColor ROSpecialColor = 0x00FFFFF0;
    TColor FocusSpecialColor = 0x0080FFFF;
    TColor HotSpecialColor = clYellow;
    bool operator==(const TVekStartEditValues&) const = default;
};

struct TVekEditFontValues {
    TColor RWFontColor = clWindowText;
    TColor ROFontColor = clWindowText;
    TColor FocusFontColor = clWindowText;
    TColor HotFontColor = clWindowText;
    TColor RWSpecialFontColor = clWindowText;
    TColor ROSpecialFontColor = clWindowText;
    TColor FocusSpecialFontColor = clWindowText;
    TColor HotSpecialFontColor = clWindowText;
    TFontStyles RWFontStyle = 0;
    TFontStyles ROFontStyle = 0;
    TFontStyles FocusFontStyle = 0;
    TFontStyles HotFontStyle = 0;
    TFontStyles RWSpecialFontStyle = 0;
    TFontStyles ROSpecialFontStyle = 0;
    TFontStyles FocusSpecialFontStyle = 0;
    TFontStyles HotSpecialFontStyle = 0;
    bool operator==(const TVekEditFontValues&) const = default;
};

struct TVekEditValues {
    bool NumDiff = false;
    bool LineEdit = false;
    bool FlatBtns = true;
    TColor NumPosFontColor = clNavy;
    TColor NumNegFontColor = clRed;
    TFontStyles NumPosFontStyle = 0;
    TFontStyles NumNegFontStyle = 0;
    bool operator==(const TVekEditValues&) const = default;
};

struct TVekComboValues {
    TColor ListHighlightFontColor = clHighlightText;
    TColor ListFontColor = clWindowText;
    TColor ListHighlightColor = clHighlight;
    TColor ListColor = clWindow;
    bool operator==(const TVekComboValues&) const = default;
};

struct TVekItemValues {
    int BoxFrameSize = 1;
    TColor BoxFrameColor = clWindowFrame;
    TColor BoxFrameFocusColor = clHighlight;
    TColor BoxFrameHotColor = clHighlight;
    TColor BoxFrameDisabledColor = clWindow;
    TColor BoxNullColor = clBtnFace;
    TColor ItemRWColor = clWindowText;
    TColor ItemROColor = clWindowText;
    TColor ItemFocusColor = clHighlight;
    TColor ItemHotColor = clHighlight;
    TColor ItemDisabledColor = clWindow;
    TColor MarkRWColor = clWindowText;
    TColor MarkROColor = clWindowText;
    TColor MarkFocusColor = clHighlight;
    TColor MarkHotColor = clHighlight;
    TColor MarkDisabledColor = clWindow;
    TFontStyles ItemRWFontStyle = 0;
    TFontStyles ItemROFontStyle = 0;
    TFontStyles ItemFocusFontStyle = 0;
    TFontStyles ItemHotFontStyle = 0;
    TVekLabelStyle ItemStyle = TVekLabelStyle::elsNormal;
    bool operator==(const TVekItemValues&) const = default;
};

struct TVekGroupValues {
    TColor HeadingColor = clWindowText;
    TColor HeadingFocusColor = clHighlight;
    TColor HeadingHotColor = clHighlight;
    TColor HeadingDisabledColor = clWindow;
    TColor HeadingBkColor = clBtnFace;
    TColor HeadingFocusBkColor = clBtnFace;
    TColor HeadingHotBkColor = clBtnFace;
    TColor HeadingDisabledBkColor = clBtnFace;
    TFontStyles HeadingFontStyle = 0;
    TFontStyles HeadingFocusFontStyle = 0;
    TFontStyles HeadingHotFontStyle = 0;
    TVekLabelStyle HeadingStyle = TVekLabelStyle::elsNormal;
    TVekGroupFrameStyle GroupFrameStyle = TVekGroupFrameStyle::egfsNormal;
    int GroupFrameWidth = 1;
    bool operator==(const TVekGroupValues&) const = default;
};

struct TVekLineValues {
    TColor LineColor = clWindowText;
    TColor LineHotColor = clHighlight;
    TColor LineDisabledColor = clWindow;
    bool operator==(const TVekLineValues&) const = default;
};

// The library defaults (the program never changes them, so they are constants).
inline constexpr TVekColorSetValues DefaultColorSetValues{};
inline constexpr bool DefaultXPThemesCombos = false;
inline constexpr TVekStartEditValues DefaultStartEditValues{};
inline constexpr TVekEditFontValues DefaultEditFontValues{};
inline constexpr TVekEditValues DefaultEditValues{};
inline constexpr TVekComboValues DefaultComboValues{};
inline constexpr TVekItemValues DefaultItemValues{};
inline constexpr TVekGroupValues DefaultGroupValues{};
inline constexpr TVekLineValues DefaultLineValues{};

// ---------------------------------------------------------------------------------------------

using TVekColorSetEvent = std::function<void()>;

// Border, look switches and change notification shared by every colour set.
class TVekColorSet : public TVekPersistent {
public:
    TVekColorSet();

    std::string ClassName() const override { return "TVekColorSet"; }
    void Assign(const TVekPersistent& Source) override;

    bool Flat() const { return FBase.Flat; }
    virtual void SetFlat(bool Value);
    bool HotTracking() const { return FBase.HotTracking; }
    void SetHotTracking(bool Value) { SetProp(FBase.HotTracking, Value); }
    bool ShowFocus() const { return FBase.ShowFocus; }
    void SetShowFocus(bool Value) { SetProp(FBase.ShowFocus, Value); }
    // True while every value is the library default; setting it True resets the set.
    bool Set_Defaults() const { return FSet_Defaults; }
    void SetSet_Defaults(bool Value);
    // Clamped to 1..2.
    int BorderSize() const { return FBase.BorderSize; }
    void SetBorderSize(int Value);
    TColor BorderColor() const { return FBase.BorderColor; }
    void SetBorderColor(TColor Value) { SetProp(FBase.BorderColor, Value); }
    TColor BorderFocusColor() const { return FBase.BorderFocusColor; }
    void SetBorderFocusColor(TColor Value) { SetProp(FBase.BorderFocusColor, Value); }
    TColor BorderHotColor() const { return FBase.BorderHotColor; }
    void SetBorderHotColor(TColor Value) { SetProp(FBase.BorderHotColor, Value); }
    TColor BorderDisabledColor() const { return FBase.BorderDisabledColor; }
    void SetBorderDisabledColor(TColor Value) { SetProp(FBase.BorderDisabledColor, Value); }
    // Every set holds it; only the combo and complete sets make use of it.
    bool XPThemesCombos() const { return FXPThemesCombos; }
    virtual void SetXPThemesCombos(bool Value);

    const TVekColorSetEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TVekColorSetEvent Event) { FOnChange = std::move(Event); }
    const TVekColorSetEvent& OnFlatChange() const { return FOnFlatChange; }
    void SetOnFlatChange(TVekColorSetEvent Event) { FOnFlatChange = std::move(Event); }
    const TVekColorSetEvent& OnParentColor() const { return FOnParentColor; }
    void SetOnParentColor(TVekColorSetEvent Event) { FOnParentColor = std::move(Event); }
    const TVekColorSetEvent& OnParentFont() const { return FOnParentFont; }
    void SetOnParentFont(TVekColorSetEvent Event) { FOnParentFont = std::move(Event); }

    // Raises OnChange unless in update mode.
    virtual void Changed();
    // Changed, then OnFlatChange unless in update mode.
    virtual void FlatChanged();
    // Raise OnParentColor / OnParentFont, also in update mode.
    virtual void ParentColorChanged();
    virtual void ParentFontChanged();
    // Update mode is a flag, not a counter; EndUpdate leaves it and calls FlatChanged.
    virtual void BeginUpdate();
    virtual void EndUpdate();
    bool Updating() const { return FUpdating; }
    // Resets every property to its library default, sets Set_Defaults and calls FlatChanged.
    virtual void SetDefaults();

    TColor GetBorderColor(bool ReadOnly, bool Enabled, bool Focused, bool Hot) const;
    TColor GetFocusBorderColor() const;

    const TVekColorSetValues& BaseValues() const { return FBase; }

protected:
    // A setter's common path: store a changed value, leave the defaults state, notify.
    template <typename T> void SetProp(T& Field, T Value) {
        if (Field == Value) return;
        Field = Value;
        FSet_Defaults = false;
        Changed();
    }
    template <typename T> void SetFlatProp(T& Field, T Value) {
        if (Field == Value) return;
        Field = Value;
        FSet_Defaults = false;
        FlatChanged();
    }
    // The Focused and Hot flags count only when the set shows those states.
    bool FocusShown(bool Focused) const { return Focused && FBase.ShowFocus; }
    bool HotShown(bool Hot) const { return Hot && FBase.HotTracking; }

    TVekColorSetValues FBase;
    bool FXPThemesCombos = DefaultXPThemesCombos;
    bool FSet_Defaults = true;

private:
    bool FUpdating = false;
    TVekColorSetEvent FOnChange;
    TVekColorSetEvent FOnFlatChange;
    TVekColorSetEvent FOnParentColor;
    TVekColorSetEvent FOnParentFont;
};

// Adds background colours by state and the special-colour switch.
class TVekBaseStartEditColorSet : public TVekColorSet {
public:
    std::string ClassName() const override { return "TVekBaseStartEditColorSet"; }
    void Assign(const TVekPersistent& Source) override;
    void SetDefaults() override;

    TVekSpecialColorType SpecialColorType() const { return FStart.SpecialColorType; }
    void SetSpecialColorType(TVekSpecialColorType Value) {
        SetProp(FStart.SpecialColorType, Value);
    }
    TColor RWColor() const { return FStart.RWColor; }
    void SetRWColor(TColor Value) { SetProp(FStart.RWColor, Value); }
    TColor ROColor() const { return FStart.ROColor; }
    void SetROColor(TColor Value) { SetProp(FStart.ROColor, Value); }
    TColor FocusColor() const { return FStart.FocusColor; }
    void SetFocusColor(TColor Value) { SetProp(FStart.FocusColor, Value); }
    TColor HotColor() const { return FStart.HotColor; }
    void SetHotColor(TColor Value) { SetProp(FStart.HotColor, Value); }
    TColor DisabledColor() const { return FStart.DisabledColor; }
    void SetDisabledColor(TColor Value) { SetProp(FStart.DisabledColor, Value); }
    TColor RWSpecialColor() const { return FStart.RWSpecialColor; }
    void SetRWSpecialColor(TColor Value) { SetProp(FStart.RWSpecialColor, Value); }
    TColor ROSpecialColor() const { return FStart.ROSpecialColor; }
    void SetROSpecialColor(TColor Value) { SetProp(FStart.ROSpecialColor, Value); }
    TColor FocusSpecialColor() const { return FStart.FocusSpecialColor; }
    void SetFocusSpecialColor(TColor Value) { SetProp(FStart.FocusSpecialColor, Value); }
    TColor HotSpecialColor() const { return FStart.HotSpecialColor; }
    void SetHotSpecialColor(TColor Value) { SetProp(FStart.HotSpecialColor, Value); }

    // Color comes in holding the control's own colour, which stands where no entry applies.
    void GetBackgroundColor(bool ReadOnly, bool Enabled, bool Focused, bool Hot, bool Special,
                            TColor& Color) const;

    const TVekStartEditValues& StartEditValues() const { return FStart; }

protected:
    TVekStartEditValues FStart;
};

// Adds font colours and styles by state (there is none for the disabled state).
class TVekBaseEditColorSet : public TVekBaseStartEditColorSet {
public:
    std::string ClassName() const override { return "TVekBaseEditColorSet"; }
    void Assign(const TVekPersistent& Source) override;
    void SetDefaults() override;

    TColor RWFontColor() const { return FFont.RWFontColor; }
    void SetRWFontColor(TColor Value) { SetProp(FFont.RWFontColor, Value); }
    TColor ROFontColor() const { return FFont.ROFontColor; }
    void SetROFontColor(TColor Value) { SetProp(FFont.ROFontColor, Value); }
    TColor FocusFontColor() const { return FFont.FocusFontColor; }
    void SetFocusFontColor(TColor Value) { SetProp(FFont.FocusFontColor, Value); }
    TColor HotFontColor() const { return FFont.HotFontColor; }
    void SetHotFontColor(TColor Value) { SetProp(FFont.HotFontColor, Value); }
    TColor RWSpecialFontColor() const { return FFont.RWSpecialFontColor; }
    void SetRWSpecialFontColor(TColor Value) { SetProp(FFont.RWSpecialFontColor, Value); }
    TColor ROSpecialFontColor() const { return FFont.ROSpecialFontColor; }
    void SetROSpecialFontColor(TColor Value) { SetProp(FFont.ROSpecialFontColor, Value); }
    TColor FocusSpecialFontColor() const { return FFont.FocusSpecialFontColor; }
    void SetFocusSpecialFontColor(TColor Value) { SetProp(FFont.FocusSpecialFontColor, Value); }
    TColor HotSpecialFontColor() const { return FFont.HotSpecialFontColor; }
    void SetHotSpecialFontColor(TColor Value) { SetProp(FFont.HotSpecialFontColor, Value); }
    TFontStyles RWFontStyle() const { return FFont.RWFontStyle; }
    void SetRWFontStyle(TFontStyles Value) { SetProp(FFont.RWFontStyle, Value); }
    TFontStyles ROFontStyle() const { return FFont.ROFontStyle; }
    void SetROFontStyle(TFontStyles Value) { SetProp(FFont.ROFontStyle, Value); }
    TFontStyles FocusFontStyle() const { return FFont.FocusFontStyle; }
    void SetFocusFontStyle(TFontStyles Value) { SetProp(FFont.FocusFontStyle, Value); }
    TFontStyles HotFontStyle() const { return FFont.HotFontStyle; }
    void SetHotFontStyle(TFontStyles Value) { SetProp(FFont.HotFontStyle, Value); }
    TFontStyles RWSpecialFontStyle() const { return FFont.RWSpecialFontStyle; }
    void SetRWSpecialFontStyle(TFontStyles Value) { SetProp(FFont.RWSpecialFontStyle, Value); }
    TFontStyles ROSpecialFontStyle() const { return FFont.ROSpecialFontStyle; }
    void SetROSpecialFontStyle(TFontStyles Value) { SetProp(FFont.ROSpecialFontStyle, Value); }
    TFontStyles FocusSpecialFontStyle() const { return FFont.FocusSpecialFontStyle; }
    void SetFocusSpecialFontStyle(TFontStyles Value) {
        SetProp(FFont.FocusSpecialFontStyle, Value);
    }
    TFontStyles HotSpecialFontStyle() const { return FFont.HotSpecialFontStyle; }
    void SetHotSpecialFontStyle(TFontStyles Value) { SetProp(FFont.HotSpecialFontStyle, Value); }

    // Background as GetBackgroundColor, then (unless disabled) the font colour and style of the
    // first state that applies. Note the argument order: Enabled comes first here.
    void GetEditColors(bool Enabled, bool ReadOnly, bool Focused, bool Hot, bool Special,
                       TColor& Color, TColor& FontColor, TFontStyles& FontStyle) const;

    const TVekEditFontValues& EditFontValues() const { return FFont; }

protected:
    TVekEditFontValues FFont;
};

// Adds the edit switches (number colouring, underline-only look, flat spin buttons).
class TVekEditColorSet : public TVekBaseEditColorSet {
public:
    std::string ClassName() const override { return "TVekEditColorSet"; }
    void Assign(const TVekPersistent& Source) override;
    void SetDefaults() override;

    // Flat False also turns LineEdit off.
    void SetFlat(bool Value) override;
    bool NumDiff() const { return FEdit.NumDiff; }
    void SetNumDiff(bool Value) { SetProp(FEdit.NumDiff, Value); }
    // LineEdit True also turns Flat on.
    bool LineEdit() const { return FEdit.LineEdit; }
    void SetLineEdit(bool Value);
    bool FlatBtns() const { return FEdit.FlatBtns; }
    virtual void SetFlatBtns(bool Value);
    TColor NumPosFontColor() const { return FEdit.NumPosFontColor; }
    void SetNumPosFontColor(TColor Value) { SetProp(FEdit.NumPosFontColor, Value); }
    TColor NumNegFontColor() const { return FEdit.NumNegFontColor; }
    void SetNumNegFontColor(TColor Value) { SetProp(FEdit.NumNegFontColor, Value); }
    TFontStyles NumPosFontStyle() const { return FEdit.NumPosFontStyle; }
    void SetNumPosFontStyle(TFontStyles Value) { SetProp(FEdit.NumPosFontStyle, Value); }
    TFontStyles NumNegFontStyle() const { return FEdit.NumNegFontStyle; }
    void SetNumNegFontStyle(TFontStyles Value) { SetProp(FEdit.NumNegFontStyle, Value); }

    // GetEditColors, then with NumDiff on the sign of the value (Sign < 0, 0, > 0) picks the
    // number font; zero keeps the GetEditColors result.
    void GetNumberColors(bool Enabled, bool ReadOnly, bool Focused, bool Hot, bool Special,
                         int Sign, TColor& Color, TColor& FontColor, TFontStyles& FontStyle) const;
    // True when GetNumberColors gives a value of this sign the library's default number font
    // colour (navy or red) rather than one someone chose: that one may be shaded to read on the
    // background it lands on.
    bool DefaultNumberFontColor(int Sign) const;

    const TVekEditValues& EditValues() const { return FEdit; }

protected:
    TVekEditValues FEdit;
};

// ---------------------------------------------------------------------------------------------
// Property layers. The list, item and group properties belong to their own sets and also to the
// complete set, which has to stand in for all of them. Each layer adds one group's accessors,
// reset and state rules on top of the set it is given, so both places share one copy.

// The drop-down list colours (XPThemesCombos itself is held by every set).
template <class Base> class TVekComboProps : public Base {
protected:
    using Base::SetProp;

public:
    void SetDefaults() override {
        FCombo = DefaultComboValues;
        Base::SetDefaults();
    }

    TColor ListHighlightFontColor() const { return FCombo.ListHighlightFontColor; }
    void SetListHighlightFontColor(TColor Value) { SetProp(FCombo.ListHighlightFontColor, Value); }
    TColor ListFontColor() const { return FCombo.ListFontColor; }
    void SetListFontColor(TColor Value) { SetProp(FCombo.ListFontColor, Value); }
    TColor ListHighlightColor() const { return FCombo.ListHighlightColor; }
    void SetListHighlightColor(TColor Value) { SetProp(FCombo.ListHighlightColor, Value); }
    TColor ListColor() const { return FCombo.ListColor; }
    void SetListColor(TColor Value) { SetProp(FCombo.ListColor, Value); }

    const TVekComboValues& ComboValues() const { return FCombo; }

protected:
    // For Assign: the list colours and XPThemesCombos of another set that has them. No
    // notification; the base Assign raises it once at the end.
    template <class OtherBase> void TakeComboProps(const TVekComboProps<OtherBase>& Source) {
        FCombo = Source.ComboValues();
        this->FXPThemesCombos = Source.XPThemesCombos();
    }

    TVekComboValues FCombo;
};

// Check-box frame, caption text and check mark.
template <class Base> class TVekItemProps : public Base {
protected:
    using Base::SetProp;

public:
    void SetDefaults() override {
        FItem = DefaultItemValues;
        Base::SetDefaults();
    }

    // Clamped to 1..2.
    int BoxFrameSize() const { return FItem.BoxFrameSize; }
    void SetBoxFrameSize(int Value);
    TColor BoxFrameColor() const { return FItem.BoxFrameColor; }
    void SetBoxFrameColor(TColor Value) { SetProp(FItem.BoxFrameColor, Value); }
    TColor BoxFrameFocusColor() const { return FItem.BoxFrameFocusColor; }
    void SetBoxFrameFocusColor(TColor Value) { SetProp(FItem.BoxFrameFocusColor, Value); }
    TColor BoxFrameHotColor() const { return FItem.BoxFrameHotColor; }
    void SetBoxFrameHotColor(TColor Value) { SetProp(FItem.BoxFrameHotColor, Value); }
    TColor BoxFrameDisabledColor() const { return FItem.BoxFrameDisabledColor; }
    void SetBoxFrameDisabledColor(TColor Value) { SetProp(FItem.BoxFrameDisabledColor, Value); }
    TColor BoxNullColor() const { return FItem.BoxNullColor; }
    void SetBoxNullColor(TColor Value) { SetProp(FItem.BoxNullColor, Value); }
    TColor ItemRWColor() const { return FItem.ItemRWColor; }
    void SetItemRWColor(TColor Value) { SetProp(FItem.ItemRWColor, Value); }
    TColor ItemROColor() const { return FItem.ItemROColor; }
    void SetItemROColor(TColor Value) { SetProp(FItem.ItemROColor, Value); }
    TColor ItemFocusColor() const { return FItem.ItemFocusColor; }
    void SetItemFocusColor(TColor Value) { SetProp(FItem.ItemFocusColor, Value); }
    TColor ItemHotColor() const { return FItem.ItemHotColor; }
    void SetItemHotColor(TColor Value) { SetProp(FItem.ItemHotColor, Value); }
    TColor ItemDisabledColor() const { return FItem.ItemDisabledColor; }
    void SetItemDisabledColor(TColor Value) { SetProp(FItem.ItemDisabledColor, Value); }
    TColor MarkRWColor() const { return FItem.MarkRWColor; }
    void SetMarkRWColor(TColor Value) { SetProp(FItem.MarkRWColor, Value); }
    TColor MarkROColor() const { return FItem.MarkROColor; }
    void SetMarkROColor(TColor Value) { SetProp(FItem.MarkROColor, Value); }
    TColor MarkFocusColor() const { return FItem.MarkFocusColor; }
    void SetMarkFocusColor(TColor Value) { SetProp(FItem.MarkFocusColor, Value); }
    TColor MarkHotColor() const { return FItem.MarkHotColor; }
    void SetMarkHotColor(TColor Value) { SetProp(FItem.MarkHotColor, Value); }
    TColor MarkDisabledColor() const { return FItem.MarkDisabledColor; }
    void SetMarkDisabledColor(TColor Value) { SetProp(FItem.MarkDisabledColor, Value); }
    TFontStyles ItemRWFontStyle() const { return FItem.ItemRWFontStyle; }
    void SetItemRWFontStyle(TFontStyles Value) { SetProp(FItem.ItemRWFontStyle, Value); }
    TFontStyles ItemROFontStyle() const { return FItem.ItemROFontStyle; }
    void SetItemROFontStyle(TFontStyles Value) { SetProp(FItem.ItemROFontStyle, Value); }
    TFontStyles ItemFocusFontStyle() const { return FItem.ItemFocusFontStyle; }
    void SetItemFocusFontStyle(TFontStyles Value) { SetProp(FItem.ItemFocusFontStyle, Value); }
    TFontStyles ItemHotFontStyle() const { return FItem.ItemHotFontStyle; }
    void SetItemHotFontStyle(TFontStyles Value) { SetProp(FItem.ItemHotFontStyle, Value); }
    TVekLabelStyle ItemStyle() const { return FItem.ItemStyle; }
    void SetItemStyle(TVekLabelStyle Value) { SetProp(FItem.ItemStyle, Value); }

    TColor GetBoxFrameColor(bool ReadOnly, bool Enabled, bool Focused, bool Hot) const;
    void GetMarkColor(bool ReadOnly, bool Enabled, bool Focused, bool Hot, TColor& Color) const;
    void GetItemColors(bool ReadOnly, bool Enabled, bool Focused, bool Hot, TColor& Color,
                       TFontStyles& FontStyle) const;

    const TVekItemValues& ItemValues() const { return FItem; }

protected:
    // For Assign: the box, item and mark properties of another set that has them.
    template <class OtherBase> void TakeItemProps(const TVekItemProps<OtherBase>& Source) {
        FItem = Source.ItemValues();
    }

    TVekItemValues FItem;
};

// Group box headings and frames.
template <class Base> class TVekGroupProps : public Base {
protected:
    using Base::SetProp;

public:
    void SetDefaults() override {
        FGroup = DefaultGroupValues;
        Base::SetDefaults();
    }

    TColor HeadingColor() const { return FGroup.HeadingColor; }
    void SetHeadingColor(TColor Value) { SetProp(FGroup.HeadingColor, Value); }
    TColor HeadingFocusColor() const { return FGroup.HeadingFocusColor; }
    void SetHeadingFocusColor(TColor Value) { SetProp(FGroup.HeadingFocusColor, Value); }
    TColor HeadingHotColor() const { return FGroup.HeadingHotColor; }
    void SetHeadingHotColor(TColor Value) { SetProp(FGroup.HeadingHotColor, Value); }
    TColor HeadingDisabledColor() const { return FGroup.HeadingDisabledColor; }
    void SetHeadingDisabledColor(TColor Value) { SetProp(FGroup.HeadingDisabledColor, Value); }
    TColor HeadingBkColor() const { return FGroup.HeadingBkColor; }
    void SetHeadingBkColor(TColor Value) { SetProp(FGroup.HeadingBkColor, Value); }
    TColor HeadingFocusBkColor() const { return FGroup.HeadingFocusBkColor; }
    void SetHeadingFocusBkColor(TColor Value) { SetProp(FGroup.HeadingFocusBkColor, Value); }
    TColor HeadingHotBkColor() const { return FGroup.HeadingHotBkColor; }
    void SetHeadingHotBkColor(TColor Value) { SetProp(FGroup.HeadingHotBkColor, Value); }
    TColor HeadingDisabledBkColor() const { return FGroup.HeadingDisabledBkColor; }
    void SetHeadingDisabledBkColor(TColor Value) { SetProp(FGroup.HeadingDisabledBkColor, Value); }
    TFontStyles HeadingFontStyle() const { return FGroup.HeadingFontStyle; }
    void SetHeadingFontStyle(TFontStyles Value) { SetProp(FGroup.HeadingFontStyle, Value); }
    TFontStyles HeadingFocusFontStyle() const { return FGroup.HeadingFocusFontStyle; }
    void SetHeadingFocusFontStyle(TFontStyles Value) {
        SetProp(FGroup.HeadingFocusFontStyle, Value);
    }
    TFontStyles HeadingHotFontStyle() const { return FGroup.HeadingHotFontStyle; }
    void SetHeadingHotFontStyle(TFontStyles Value) { SetProp(FGroup.HeadingHotFontStyle, Value); }
    TVekLabelStyle HeadingStyle() const { return FGroup.HeadingStyle; }
    void SetHeadingStyle(TVekLabelStyle Value) { SetProp(FGroup.HeadingStyle, Value); }
    TVekGroupFrameStyle GroupFrameStyle() const { return FGroup.GroupFrameStyle; }
    virtual void SetGroupFrameStyle(TVekGroupFrameStyle Value) {
        SetProp(FGroup.GroupFrameStyle, Value);
    }
    int GroupFrameWidth() const { return FGroup.GroupFrameWidth; }
    virtual void SetGroupFrameWidth(int Value) { SetProp(FGroup.GroupFrameWidth, Value); }

    void GetHeadingColors(bool Enabled, bool Focused, bool Hot, TColor& Color, TColor& BkColor,
                          TFontStyles& FontStyle) const;

    const TVekGroupValues& GroupValues() const { return FGroup; }

protected:
    // For Assign: the heading and frame properties of another set that has them.
    template <class OtherBase> void TakeGroupProps(const TVekGroupProps<OtherBase>& Source) {
        FGroup = Source.GroupValues();
    }

    TVekGroupValues FGroup;
};

// The layer stacks in use; their members are compiled once, in LumoColorSets.cpp.
extern template class TVekComboProps<TVekBaseEditColorSet>;
extern template class TVekItemProps<TVekBaseStartEditColorSet>;
extern template class TVekComboProps<TVekEditColorSet>;
extern template class TVekItemProps<TVekComboProps<TVekEditColorSet>>;
extern template class TVekGroupProps<TVekItemProps<TVekComboProps<TVekEditColorSet>>>;

// Adds the drop-down list colours and publishes XPThemesCombos.
class TVekComboColorSet : public TVekComboProps<TVekBaseEditColorSet> {
public:
    std::string ClassName() const override { return "TVekComboColorSet"; }
    // Also takes the list colours from a complete set.
    void Assign(const TVekPersistent& Source) override;
};

// Check boxes and item lists: box frame, caption text and check mark.
class TVekItemColorSet : public TVekItemProps<TVekBaseStartEditColorSet> {
public:
    std::string ClassName() const override { return "TVekItemColorSet"; }
    // Also takes the box, item and mark properties from a complete set.
    void Assign(const TVekPersistent& Source) override;
};

extern template class TVekGroupProps<TVekItemColorSet>;

// Adds group box headings and frames.
class TVekGroupColorSet : public TVekGroupProps<TVekItemColorSet> {
public:
    std::string ClassName() const override { return "TVekGroupColorSet"; }
    // Also takes the heading and frame properties from a complete set.
    void Assign(const TVekPersistent& Source) override;
};

// Every property of every other set, so that it can stand in for any of them (the UI controller
// holds one of these).
class TVekCompleteColorSet
    : public TVekGroupProps<TVekItemProps<TVekComboProps<TVekEditColorSet>>> {
public:
    std::string ClassName() const override { return "TVekCompleteColorSet"; }
    // Takes the list, item, group and line properties only from another complete set.
    void Assign(const TVekPersistent& Source) override;
    void SetDefaults() override;

    // Held only: nothing paints with the line colours and the controller does not store them.
    TColor LineColor() const { return FLine.LineColor; }
    void SetLineColor(TColor Value) { SetProp(FLine.LineColor, Value); }
    TColor LineHotColor() const { return FLine.LineHotColor; }
    void SetLineHotColor(TColor Value) { SetProp(FLine.LineHotColor, Value); }
    TColor LineDisabledColor() const { return FLine.LineDisabledColor; }
    void SetLineDisabledColor(TColor Value) { SetProp(FLine.LineDisabledColor, Value); }

    const TVekLineValues& LineValues() const { return FLine; }

protected:
    TVekLineValues FLine;
};

} // namespace lumo

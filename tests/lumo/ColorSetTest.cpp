/*
 * Tests the colour-set classes in four groups: the defaults a new set holds, the notifications its
 * setters raise, Assign between the set levels, and the Get routines that turn a control's state
 * into colours and font styles. Recorder hooks a set's four callbacks and logs one letter for
 * each, so a test can compare exactly which notifications fired and in what order. The Assign
 * tests copy one level into another and check that only the parts both levels share go over. The
 * resolution tests fill each state's entry with its own colour, walk rows of states, and check
 * which entry wins and how clNone and clDefault fall back.
 */
#include "LumoColorSets.h"
#include "LumoErrors.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace lumo;

namespace {

// Distinct RGB colours, so a wrong pick shows which entry it came from.
constexpr TColor cA = 0x0000A1;
constexpr TColor cB = 0x0000B2;
constexpr TColor cC = 0x0000C3;
constexpr TColor cD = 0x0000D4;
constexpr TColor cE = 0x0000E5;
// A result equal to cHand shows that no entry applied and the value passed in was left alone.
constexpr TColor cHand = 0x123456; // the control's own value, passed in

// Records the notifications of a set as a string: C for OnChange, F for OnFlatChange,
// P for OnParentColor, N for OnParentFont.
struct Recorder {
    // Letters are appended in the order the notifications fire.
    std::string Log;
    // The callbacks capture this, so the Recorder must stay at its address for as long as the set
    // can still notify.
    explicit Recorder(TVekColorSet& S) {
        S.SetOnChange([this] { Log += 'C'; });
        S.SetOnFlatChange([this] { Log += 'F'; });
        S.SetOnParentColor([this] { Log += 'P'; });
        S.SetOnParentFont([this] { Log += 'N'; });
    }
    // Returns the log and empties it, so each check sees only what fired since the last Take.
    std::string Take() { return std::exchange(Log, {}); }
};

// A persistent object that is not a colour set, so Assign must reject it; its ClassName appears in
// the error text.
class TOtherPersistent : public TVekPersistent {
public:
    std::string ClassName() const override { return "TOtherPersistent"; }
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Defaults

TEST(ColorSetDefaults, NewSetHoldsTheLibraryDefaults) {
    // A fresh complete set starts in the defaults state, with every level at its library value.
    TVekCompleteColorSet S;
    EXPECT_TRUE(S.Set_Defaults());
    EXPECT_FALSE(S.Flat());
    EXPECT_FALSE(S.HotTracking());
    EXPECT_FALSE(S.ShowFocus());
    EXPECT_FALSE(S.XPThemesCombos());
    EXPECT_EQ(S.BorderSize(), 1);
    EXPECT_EQ(S.BorderColor(), clWindowFrame);
    EXPECT_EQ(S.BorderFocusColor(), clHighlight);
    EXPECT_EQ(S.BorderDisabledColor(), clWindow);
    EXPECT_EQ(S.SpecialColorType(), TVekSpecialColorType::escNone);
    EXPECT_EQ(S.ROColor(), 0x00FFFFF0);
    EXPECT_EQ(S.FocusColor(), 0x0080FFFF);
    EXPECT_EQ(S.HotColor(), 0x0000FFFF);
    EXPECT_EQ(S.DisabledColor(), clBtnFace);
    EXPECT_EQ(S.HotSpecialColor(), 0x0000FFFF);
    EXPECT_EQ(S.HotSpecialFontColor(), clWindowText);
    EXPECT_EQ(S.RWSpecialFontStyle(), 0);
    EXPECT_TRUE(S.FlatBtns());
    EXPECT_FALSE(S.LineEdit());
    EXPECT_EQ(S.NumPosFontColor(), 0x00800000);
    EXPECT_EQ(S.NumNegFontColor(), 0x000000FF);
    EXPECT_EQ(S.ListHighlightFontColor(), clHighlightText);
    EXPECT_EQ(S.BoxNullColor(), clBtnFace);
    EXPECT_EQ(S.MarkDisabledColor(), clWindow);
    EXPECT_EQ(S.ItemStyle(), TVekLabelStyle::elsNormal);
    EXPECT_EQ(S.HeadingDisabledBkColor(), clBtnFace);
    EXPECT_EQ(S.GroupFrameStyle(), TVekGroupFrameStyle::egfsNormal);
    EXPECT_EQ(S.GroupFrameWidth(), 1);
    EXPECT_EQ(S.LineColor(), clWindowText);
    EXPECT_EQ(S.LineHotColor(), clHighlight);
    EXPECT_EQ(S.LineDisabledColor(), clWindow);
}

// Any setter that changes a value moves the set out of the defaults state, as the EXPECT_FALSE
// below shows.
TEST(ColorSetDefaults, SetDefaultsTrueRestoresEveryClassLevel) {
    TVekCompleteColorSet S;
    S.SetFlat(true);
    S.SetBorderSize(2);
    S.SetXPThemesCombos(true);
    S.SetSpecialColorType(TVekSpecialColorType::escEvent);
    S.SetHotSpecialFontStyle(fsBold);
    S.SetLineEdit(true);
    S.SetListColor(cA);
    S.SetMarkRWColor(cB);
    S.SetGroupFrameStyle(TVekGroupFrameStyle::egfsRound);
    S.SetLineHotColor(cC);
    EXPECT_FALSE(S.Set_Defaults());

    Recorder R(S);
    // Restoring the defaults resets many properties but raises only one C and one F; the F comes
    // along because Flat and XPThemesCombos changed back.
    S.SetSet_Defaults(true);
    EXPECT_EQ(R.Take(), "CF");
    EXPECT_TRUE(S.Set_Defaults());
    // Each value group is compared as a whole with its library default table, so no single
    // property can be missed.
    EXPECT_EQ(S.BaseValues(), DefaultColorSetValues);
    EXPECT_FALSE(S.XPThemesCombos());
    EXPECT_EQ(S.StartEditValues(), DefaultStartEditValues);
    EXPECT_EQ(S.EditFontValues(), DefaultEditFontValues);
    EXPECT_EQ(S.EditValues(), DefaultEditValues);
    EXPECT_EQ(S.ComboValues(), DefaultComboValues);
    EXPECT_EQ(S.ItemValues(), DefaultItemValues);
    EXPECT_EQ(S.GroupValues(), DefaultGroupValues);
    EXPECT_EQ(S.LineValues(), DefaultLineValues);
}

TEST(ColorSetDefaults, SetDefaultsFalseOnlyClearsTheFlag) {
    TVekGroupColorSet S;
    Recorder R(S);
    // On a set still at its defaults, false only drops the flag: nothing is raised and no value
    // changes.
    S.SetSet_Defaults(false);
    EXPECT_FALSE(S.Set_Defaults());
    EXPECT_EQ(R.Take(), "");
    S.SetHeadingColor(cA);
    // True resets the heading colour changed just above, even though the flag was already false.
    S.SetSet_Defaults(true);
    EXPECT_EQ(S.HeadingColor(), clWindowText);
    EXPECT_EQ(S.GroupValues(), DefaultGroupValues);
}

// ---------------------------------------------------------------------------------------------
// Notification

TEST(ColorSetNotify, SettersNotifyByKindAndOnlyOnChange) {
    // Name labels a failing row, Set applies one change, Expected is the exact notification log.
    struct Row {
        const char* Name;
        std::function<void(TVekCompleteColorSet&)> Set;
        const char* Expected;
    };
    const std::vector<Row> Rows = {
        {"plain colour", [](auto& S) { S.SetRWColor(cA); }, "C"},
        {"same value", [](auto& S) { S.SetRWColor(clWindow); }, ""},
        {"font style", [](auto& S) { S.SetHotFontStyle(fsItalic); }, "C"},
        {"HotTracking", [](auto& S) { S.SetHotTracking(true); }, "C"},
        {"Flat", [](auto& S) { S.SetFlat(true); }, "CF"},
        {"FlatBtns", [](auto& S) { S.SetFlatBtns(false); }, "CF"},
        {"LineEdit", [](auto& S) { S.SetLineEdit(true); }, "CF"},
        {"XPThemesCombos", [](auto& S) { S.SetXPThemesCombos(true); }, "CF"},
        {"GroupFrameStyle", [](auto& S) { S.SetGroupFrameStyle(TVekGroupFrameStyle::egfsNone); },
         "C"},
        {"GroupFrameWidth", [](auto& S) { S.SetGroupFrameWidth(3); }, "C"},
        {"line colour", [](auto& S) { S.SetLineColor(cB); }, "C"},
        {"parent colour", [](auto& S) { S.ParentColorChanged(); }, "P"},
        {"parent font", [](auto& S) { S.ParentFontChanged(); }, "N"},
    };
    // A fresh set for each row, so one row's notifications and flag state cannot leak into the
    // next.
    for (const Row& Rw : Rows) {
        TVekCompleteColorSet S;
        Recorder R(S);
        Rw.Set(S);
        EXPECT_EQ(R.Take(), Rw.Expected) << Rw.Name;
        // Only a real change clears the defaults flag: "" and "P" do not start with 'C', so the
        // flag stays true for the same-value row and the parent rows.
        EXPECT_EQ(S.Set_Defaults(), *Rw.Expected != 'C') << Rw.Name;
    }
}

TEST(ColorSetNotify, UpdateModeSilencesChangesUntilEndUpdate) {
    TVekEditColorSet S;
    Recorder R(S);
    S.BeginUpdate();
    // The second BeginUpdate does not need a second EndUpdate, as the single EndUpdate below
    // shows.
    S.BeginUpdate(); // a flag, not a counter
    S.SetFlat(true);
    S.SetFocusColor(cA);
    S.SetDefaults();
    S.SetNumDiff(true);
    // Parent notifications pass through while updating; only C and F are held back.
    S.ParentColorChanged(); // not suppressed
    S.ParentFontChanged();
    EXPECT_EQ(R.Take(), "PN");
    EXPECT_TRUE(S.Updating());
    S.EndUpdate();
    EXPECT_FALSE(S.Updating());
    // However many changes were made while updating, EndUpdate raises one C, plus one F because
    // Flat changed in between.
    EXPECT_EQ(R.Take(), "CF");
    EXPECT_TRUE(S.NumDiff());
    EXPECT_FALSE(S.Set_Defaults());
}

TEST(ColorSetNotify, FrameSizesClampToOneOrTwo) {
    TVekCompleteColorSet S;
    Recorder R(S);
    // 0 clamps to 1, the value already stored, so nothing is raised and the set keeps its defaults
    // state.
    S.SetBorderSize(0);
    EXPECT_EQ(S.BorderSize(), 1);
    EXPECT_EQ(R.Take(), ""); // stored value unchanged: no change raised
    EXPECT_TRUE(S.Set_Defaults());
    // 5 clamps to 2, a real change, so one C follows.
    S.SetBorderSize(5);
    EXPECT_EQ(S.BorderSize(), 2);
    EXPECT_EQ(R.Take(), "C");
    S.SetBorderSize(2);
    EXPECT_EQ(R.Take(), "");
    // Negative input clamps to 1 as well.
    S.SetBorderSize(-7);
    EXPECT_EQ(S.BorderSize(), 1);

    // The box frame size uses the same 1..2 clamp: 9 gives 2 and 0 gives 1.
    S.SetBoxFrameSize(9);
    EXPECT_EQ(S.BoxFrameSize(), 2);
    S.SetBoxFrameSize(0);
    EXPECT_EQ(S.BoxFrameSize(), 1);

    TVekItemColorSet Item;
    Recorder RI(Item);
    // On the item set, -1 clamps to a value equal to the stored one, so no notification fires.
    Item.SetBoxFrameSize(-1);
    EXPECT_EQ(RI.Take(), "");
    Item.SetBoxFrameSize(3);
    EXPECT_EQ(Item.BoxFrameSize(), 2);
    EXPECT_EQ(RI.Take(), "C");
}

// In edit sets LineEdit on forces Flat on and Flat off forces LineEdit off; each switch raises one
// C and one F.
TEST(ColorSetNotify, LineEditAndFlatAreCoupledInEditSets) {
    TVekEditColorSet S;
    Recorder R(S);
    S.SetLineEdit(true);
    EXPECT_TRUE(S.LineEdit());
    EXPECT_TRUE(S.Flat());
    EXPECT_EQ(R.Take(), "CF");
    S.SetFlat(false);
    EXPECT_FALSE(S.Flat());
    EXPECT_FALSE(S.LineEdit());
    EXPECT_EQ(R.Take(), "CF");
    // Turning Flat on does not turn LineEdit on; LineEdit off leaves Flat on.
    S.SetFlat(true);
    EXPECT_FALSE(S.LineEdit());
    S.SetLineEdit(true);
    S.SetLineEdit(false);
    EXPECT_TRUE(S.Flat());

    // The complete set inherits the coupling, also through the base-class interface.
    TVekCompleteColorSet C;
    C.SetLineEdit(true);
    // Called through a TVekColorSet reference, SetFlat still turns LineEdit off on the complete
    // set.
    static_cast<TVekColorSet&>(C).SetFlat(false);
    EXPECT_FALSE(C.LineEdit());
}

// ---------------------------------------------------------------------------------------------
// Assign

TEST(ColorSetAssign, CompleteIntoItemCopiesItemStartEditAndBaseWithOneFlatChange) {
    // The source differs from its defaults in the base, start-edit and item parts, plus
    // XPThemesCombos, which the item set does not have.
    TVekCompleteColorSet Src;
    Src.SetFlat(true);
    Src.SetBorderSize(2);
    Src.SetBorderHotColor(cA);
    Src.SetROColor(cB);
    Src.SetSpecialColorType(TVekSpecialColorType::escPopup);
    Src.SetBoxFrameColor(cC);
    Src.SetBoxNullColor(cD);
    Src.SetItemHotColor(cE);
    Src.SetMarkROColor(cA);
    Src.SetItemFocusFontStyle(fsUnderline);
    Src.SetItemStyle(TVekLabelStyle::elsSunken);
    Src.SetXPThemesCombos(true);

    TVekItemColorSet Dst;
    Recorder R(Dst);
    // One Assign raises one C and one F in total, not one per copied property.
    Dst.Assign(Src);
    EXPECT_EQ(R.Take(), "CF");
    EXPECT_FALSE(Dst.Set_Defaults());
    EXPECT_EQ(Dst.BaseValues(), Src.BaseValues());
    EXPECT_EQ(Dst.StartEditValues(), Src.StartEditValues());
    EXPECT_EQ(Dst.ItemValues(), Src.ItemValues());
    EXPECT_FALSE(Dst.XPThemesCombos()); // not an item-set property
}

TEST(ColorSetAssign, EachLevelCopiesOnlyWhatTheSourceHas) {
    TVekItemColorSet Item;
    // The item set changes base, start-edit and item values; only the first two exist in an edit
    // set.
    Item.SetHotTracking(true);
    Item.SetHotColor(cA);
    Item.SetMarkRWColor(cB);

    // An item set into an edit set: base and start-edit only.
    TVekEditColorSet Edit;
    Edit.SetRWFontColor(cC);
    Edit.SetNumDiff(true);
    // Base and start-edit values come over; RWFontColor and NumDiff belong to the edit level and
    // keep the edit set's own values.
    Edit.Assign(Item);
    EXPECT_TRUE(Edit.HotTracking());
    EXPECT_EQ(Edit.HotColor(), cA);
    EXPECT_EQ(Edit.RWFontColor(), cC);
    EXPECT_TRUE(Edit.NumDiff());

    // An edit set into a complete set: no item, group or list properties change.
    TVekCompleteColorSet Full;
    Full.SetMarkRWColor(cD);
    Full.SetListColor(cE);
    // The edit parts come over; the mark and list colours, which the edit set lacks, keep the
    // complete set's values.
    Full.Assign(Edit);
    EXPECT_EQ(Full.RWFontColor(), cC);
    EXPECT_TRUE(Full.NumDiff());
    EXPECT_EQ(Full.MarkRWColor(), cD);
    EXPECT_EQ(Full.ListColor(), cE);

    // A group set into a complete set is not a complete set: its item part is not taken.
    TVekGroupColorSet Group;
    Group.SetMarkRWColor(cA);
    Group.SetHeadingColor(cA);
    // The heading colour stays at its clWindowText default too, so neither the item nor the
    // heading part of the group set is taken.
    Full.Assign(Group);
    EXPECT_EQ(Full.MarkRWColor(), cD);
    EXPECT_EQ(Full.HeadingColor(), clWindowText);
}

// A complete source holds every part, so the combo, group and complete sets can each take theirs
// from it.
TEST(ColorSetAssign, ComboAndGroupTakeTheirPartsFromACompleteSet) {
    TVekCompleteColorSet Src;
    Src.SetListHighlightColor(cA);
    Src.SetXPThemesCombos(true);
    Src.SetHotSpecialFontColor(cB);
    Src.SetHeadingHotBkColor(cC);
    Src.SetGroupFrameWidth(2);
    Src.SetItemDisabledColor(cD);
    Src.SetLineColor(cE);

    TVekComboColorSet Combo;
    Combo.Assign(Src);
    EXPECT_EQ(Combo.ComboValues(), Src.ComboValues());
    EXPECT_TRUE(Combo.XPThemesCombos());
    EXPECT_EQ(Combo.HotSpecialFontColor(), cB);

    TVekGroupColorSet Group;
    Group.Assign(Src);
    EXPECT_EQ(Group.GroupValues(), Src.GroupValues());
    EXPECT_EQ(Group.ItemDisabledColor(), cD);

    TVekCompleteColorSet Copy;
    Copy.Assign(Src);
    EXPECT_EQ(Copy.LineColor(), cE);
    EXPECT_EQ(Copy.ComboValues(), Src.ComboValues());
    EXPECT_EQ(Copy.GroupValues(), Src.GroupValues());
    EXPECT_EQ(Copy.EditFontValues(), Src.EditFontValues());
    EXPECT_TRUE(Copy.XPThemesCombos());

    // And back: a combo set into a complete set only reaches the shared edit-base part.
    TVekComboColorSet Other;
    Other.SetListColor(cA);
    Other.SetRWColor(cB);
    TVekCompleteColorSet Full;
    // Only the shared part arrives: ListColor stays at the clWindow default while RWColor takes
    // cB.
    Full.Assign(Other);
    EXPECT_EQ(Full.ListColor(), clWindow);
    EXPECT_EQ(Full.RWColor(), cB);
}

// Even copying a default set into a default set clears Set_Defaults, so Assign always counts as a
// change.
TEST(ColorSetAssign, FromADefaultSetStillLeavesTheDefaultsState) {
    TVekColorSet Src;
    TVekColorSet Dst;
    Dst.Assign(Src);
    EXPECT_FALSE(Dst.Set_Defaults());
}

// A non-flat source turns Flat off, and the Flat-LineEdit coupling then turns LineEdit off.
TEST(ColorSetAssign, NonFlatSourceTurnsLineEditOff) {
    TVekEditColorSet Dst;
    Dst.SetLineEdit(true);
    TVekItemColorSet Src; // not flat, and has no LineEdit of its own
    Dst.Assign(Src);
    EXPECT_FALSE(Dst.Flat());
    EXPECT_FALSE(Dst.LineEdit());
}

// A source that is not a colour set raises EConvertError naming both classes; no notification
// fires and no value changes.
TEST(ColorSetAssign, NoColorSetSourceRaisesTheConversionError) {
    TVekEditColorSet Dst;
    Dst.SetRWColor(cA);
    Recorder R(Dst);
    TOtherPersistent Other;
    try {
        Dst.Assign(Other);
        FAIL() << "no exception";
    } catch (const EConvertError& E) {
        EXPECT_STREQ(E.what(), "Cannot assign a TOtherPersistent to a TVekEditColorSet");
    }
    EXPECT_EQ(R.Take(), "");
    EXPECT_EQ(Dst.RWColor(), cA);

    TVekCompleteColorSet Full;
    // The complete set rejects the same source.
    EXPECT_THROW(Full.Assign(Other), EConvertError);
}

// ---------------------------------------------------------------------------------------------
// Resolution

namespace {
// Flags in the order read-only, enabled, focused, hot; each call below unpacks them in its own
// argument order.
struct StateRow {
    bool RO, En, Foc, Hot;
};
} // namespace

// States win in the order disabled, read-only, focus, hot, read-write: the row
// {true,true,true,true} is enabled, so read-only beats focus and hot and gives cB.
TEST(ColorSetResolve, BackgroundPicksTheFirstStateAndResolvesSentinels) {
    TVekBaseStartEditColorSet S;
    S.SetShowFocus(true);
    S.SetHotTracking(true);
    S.SetRWColor(cA);
    S.SetROColor(cB);
    S.SetFocusColor(cC);
    S.SetHotColor(cD);
    S.SetDisabledColor(cE);
    S.SetRWSpecialColor(0x0A0000);
    S.SetROSpecialColor(0x0B0000);
    S.SetFocusSpecialColor(0x0C0000);
    S.SetHotSpecialColor(0x0D0000);

    struct Row {
        StateRow St;
        bool Special;
        TColor Expected;
    };
    const Row Rows[] = {
        {{false, true, false, false}, false, cA},
        {{true, true, true, true}, false, cB},
        {{false, true, true, true}, false, cC},
        {{false, true, false, true}, false, cD},
        {{true, false, true, true}, false, cE},
        {{false, true, false, false}, true, 0x0A0000},
        {{true, true, false, false}, true, 0x0B0000},
        {{false, true, true, false}, true, 0x0C0000},
        {{false, true, false, true}, true, 0x0D0000},
        {{false, false, false, false}, true, cE}, // no special disabled colour
    };
    // Color starts as cHand each time, so a result left over from the previous row cannot pass as
    // correct.
    for (const Row& R : Rows) {
        TColor Color = cHand;
        // Special chooses the special entries; disabled has no special entry, so the last row
        // still takes DisabledColor cE.
        S.GetBackgroundColor(R.St.RO, R.St.En, R.St.Foc, R.St.Hot, R.Special, Color);
        EXPECT_EQ(Color, R.Expected) << R.St.RO << R.St.En << R.St.Foc << R.St.Hot << R.Special;
    }

    // Focus and Hot count only when shown.
    S.SetShowFocus(false);
    S.SetHotTracking(false);
    TColor Color = cHand;
    S.GetBackgroundColor(false, true, true, true, false, Color);
    EXPECT_EQ(Color, cA);
}

// clNone on an entry falls back to the read-write entry, clNone there leaves the value in hand,
// and clDefault gives the library default.
TEST(ColorSetResolve, BackgroundSentinels) {
    TVekBaseStartEditColorSet S;
    S.SetRWColor(cA);
    S.SetROColor(clNone);
    TColor Color = cHand;
    S.GetBackgroundColor(true, true, false, false, false, Color);
    EXPECT_EQ(Color, cA); // read-only without a colour of its own shows the RW background

    S.SetRWColor(clNone);
    Color = cHand;
    S.GetBackgroundColor(true, true, false, false, false, Color);
    EXPECT_EQ(Color, cHand); // nothing applies: the control's own colour stands

    S.SetRWColor(clDefault);
    Color = cHand;
    S.GetBackgroundColor(false, true, false, false, false, Color);
    EXPECT_EQ(Color, clWindow);

    // A special clDefault resolves to the normal entry's library default.
    S.SetROSpecialColor(clDefault);
    S.SetRWSpecialColor(clNone);
    Color = cHand;
    S.GetBackgroundColor(true, true, false, false, true, Color);
    // The special read-only clDefault gives 0x00FFFFF0, the ROColor default the defaults test
    // checks, and the clNone RW special entry is not consulted.
    EXPECT_EQ(Color, 0x00FFFFF0);

    // A disabled colour of clDefault gives clBtnFace, its library default.
    S.SetDisabledColor(clDefault);
    Color = cHand;
    S.GetBackgroundColor(false, false, false, false, true, Color);
    EXPECT_EQ(Color, clBtnFace);
}

// Font colour and style follow the same state order as the background, each state with its own
// normal and special entries.
TEST(ColorSetResolve, EditColorsFollowStateOrderAndSpecialVariants) {
    TVekBaseEditColorSet S;
    S.SetShowFocus(true);
    S.SetHotTracking(true);
    S.SetRWFontColor(cA);
    S.SetROFontColor(cB);
    S.SetFocusFontColor(cC);
    S.SetHotFontColor(cD);
    S.SetRWFontStyle(fsBold);
    S.SetROFontStyle(fsItalic);
    S.SetFocusFontStyle(fsUnderline);
    S.SetHotFontStyle(fsStrikeOut);
    S.SetRWSpecialFontColor(0x0A0000);
    S.SetROSpecialFontColor(0x0B0000);
    S.SetFocusSpecialFontColor(0x0C0000);
    S.SetHotSpecialFontColor(0x0D0000);
    S.SetRWSpecialFontStyle(fsBold | fsItalic);
    S.SetROSpecialFontStyle(fsItalic | fsUnderline);
    S.SetFocusSpecialFontStyle(fsUnderline | fsStrikeOut);
    S.SetHotSpecialFontStyle(fsBold | fsStrikeOut);
    S.SetFocusColor(cE);

    struct Row {
        StateRow St;
        bool Special;
        TColor Font;
        TFontStyles Style;
    };
    // Disabled rows expect the values passed in unchanged: the font colour stays cHand and the
    // style stays fsStrikeOut | fsItalic.
    const Row Rows[] = {
        {{false, true, false, false}, false, cA, fsBold},
        {{true, true, true, true}, false, cB, fsItalic},
        {{false, true, true, true}, false, cC, fsUnderline},
        {{false, true, false, true}, false, cD, fsStrikeOut},
        {{false, true, false, false}, true, 0x0A0000, fsBold | fsItalic},
        {{true, true, true, false}, true, 0x0B0000, fsItalic | fsUnderline},
        {{false, true, true, false}, true, 0x0C0000, fsUnderline | fsStrikeOut},
        {{false, true, false, true}, true, 0x0D0000, fsBold | fsStrikeOut},
        // Disabled: font colour and style stay the control's own.
        {{true, false, true, true}, false, cHand, fsStrikeOut | fsItalic},
        {{false, false, false, false}, true, cHand, fsStrikeOut | fsItalic},
    };
    for (const Row& R : Rows) {
        TColor Color = cHand, Font = cHand;
        TFontStyles Style = fsStrikeOut | fsItalic;
        // GetEditColors takes Enabled before ReadOnly, unlike GetBackgroundColor.
        S.GetEditColors(R.St.En, R.St.RO, R.St.Foc, R.St.Hot, R.Special, Color, Font, Style);
        EXPECT_EQ(Font, R.Font) << R.St.RO << R.St.En << R.St.Foc << R.St.Hot << R.Special;
        EXPECT_EQ(Style, R.Style) << R.St.RO << R.St.En << R.St.Foc << R.St.Hot << R.Special;
    }

    // The background comes along (argument order: Enabled before ReadOnly).
    TColor Color = cHand, Font = cHand;
    TFontStyles Style = 0;
    // Enabled and focused with ShowFocus on: the background is FocusColor cE.
    S.GetEditColors(true, false, true, false, false, Color, Font, Style);
    EXPECT_EQ(Color, cE);
    // Disabled: the background is the default disabled colour clBtnFace.
    S.GetEditColors(false, false, false, false, false, Color, Font, Style);
    EXPECT_EQ(Color, clBtnFace);
}

// A read-only font colour of clNone borrows the read-write font colour, while the style stays the
// read-only one.
TEST(ColorSetResolve, ReadOnlyFontOfClNoneFallsBackToRW) {
    TVekBaseEditColorSet S;
    S.SetROFontColor(clNone);
    S.SetRWFontColor(cA);
    S.SetROFontStyle(fsBold);
    TColor Color = cHand, Font = cHand;
    TFontStyles Style = 0;
    S.GetEditColors(true, true, false, false, false, Color, Font, Style);
    EXPECT_EQ(Font, cA);
    EXPECT_EQ(Style, fsBold); // the style is still the read-only one

    // The borrowed RW colour is resolved too: clDefault gives clWindowText.
    S.SetRWFontColor(clDefault);
    Font = cHand;
    S.GetEditColors(true, true, false, false, false, Color, Font, Style);
    EXPECT_EQ(Font, clWindowText);

    // With both read-only and read-write at clNone, the font colour in hand stands.
    S.SetRWFontColor(clNone);
    Font = cHand;
    S.GetEditColors(true, true, false, false, false, Color, Font, Style);
    EXPECT_EQ(Font, cHand);

    // The special variants fall back the same way.
    S.SetROSpecialFontColor(clNone);
    S.SetRWSpecialFontColor(cB);
    Font = cHand;
    S.GetEditColors(true, true, false, false, true, Color, Font, Style);
    EXPECT_EQ(Font, cB);

    // Other states with clNone simply keep the value in hand.
    S.SetHotTracking(true);
    S.SetHotFontColor(clNone);
    Font = cHand;
    S.GetEditColors(true, false, false, true, false, Color, Font, Style);
    EXPECT_EQ(Font, cHand);
}

TEST(ColorSetResolve, NumberColorsBySign) {
    TVekEditColorSet S;
    S.SetRWFontColor(cA);
    S.SetRWFontStyle(fsItalic);
    S.SetNumPosFontStyle(fsBold);
    S.SetNumNegFontStyle(fsUnderline);

    // Run resets the outputs before each call, so every check sees only that call's result.
    const auto Run = [&S](int Sign, TColor& Font, TFontStyles& Style) {
        TColor Color = cHand;
        Font = cHand;
        Style = 0;
        S.GetNumberColors(true, false, false, false, false, Sign, Color, Font, Style);
    };
    TColor Font;
    TFontStyles Style;
    // With NumDiff off the sign is ignored and the GetEditColors font and style apply.
    Run(-1, Font, Style);
    EXPECT_EQ(Font, cA); // NumDiff off
    EXPECT_EQ(Style, fsItalic);

    S.SetNumDiff(true);
    // With NumDiff on only the sign counts: -3 takes the negative font colour and style, 2 the
    // positive ones, 0 neither.
    Run(-3, Font, Style);
    EXPECT_EQ(Font, clRed);
    EXPECT_EQ(Style, fsUnderline);
    Run(2, Font, Style);
    EXPECT_EQ(Font, clNavy);
    EXPECT_EQ(Style, fsBold);
    Run(0, Font, Style);
    EXPECT_EQ(Font, cA);
    EXPECT_EQ(Style, fsItalic);

    // A negative clDefault resolves to the library default, read as clRed; a positive clNone keeps
    // the GetEditColors result cA.
    S.SetNumNegFontColor(clDefault);
    S.SetNumPosFontColor(clNone);
    Run(-1, Font, Style);
    EXPECT_EQ(Font, clRed);
    Run(1, Font, Style);
    EXPECT_EQ(Font, cA); // clNone keeps the GetEditColors result
}

// Border states win in the order disabled, focus, hot, normal; read-only has no border entry, so
// the all-true enabled row gives the normal cA.
TEST(ColorSetResolve, BorderColorRules) {
    TVekColorSet S;
    S.SetShowFocus(true);
    S.SetHotTracking(true);
    S.SetBorderColor(cA);
    S.SetBorderFocusColor(cB);
    S.SetBorderHotColor(cC);
    S.SetBorderDisabledColor(cD);
    struct Row {
        StateRow St;
        TColor Expected;
    };
    const Row Rows[] = {
        {{false, true, false, false}, cA}, {{true, true, true, true}, cA},
        {{false, true, true, true}, cB},   {{false, true, false, true}, cC},
        {{true, false, true, true}, cD},
    };
    for (const Row& R : Rows)
        EXPECT_EQ(S.GetBorderColor(R.St.RO, R.St.En, R.St.Foc, R.St.Hot), R.Expected)
            << R.St.RO << R.St.En << R.St.Foc << R.St.Hot;

    // Without ShowFocus/HotTracking, focus and hot look normal.
    S.SetShowFocus(false);
    S.SetHotTracking(false);
    EXPECT_EQ(S.GetBorderColor(false, true, true, true), cA);

    // The base colour falls back to the focus colour, then to the window frame colour.
    S.SetBorderColor(clNone);
    // With the base at clNone and the focus colour cB, an unfocused border shows cB.
    EXPECT_EQ(S.GetBorderColor(false, true, false, false), cB);
    S.SetBorderFocusColor(clDefault);
    // The borrowed focus colour is resolved: clDefault gives clHighlight.
    EXPECT_EQ(S.GetBorderColor(false, true, false, false), clHighlight);
    S.SetBorderFocusColor(clNone);
    // With both base and focus at clNone, the border falls back to clWindowFrame.
    EXPECT_EQ(S.GetBorderColor(false, true, false, false), clWindowFrame);
    // A disabled entry of clNone follows the same base chain and ends at clWindowFrame.
    S.SetBorderDisabledColor(clNone);
    EXPECT_EQ(S.GetBorderColor(false, false, false, false), clWindowFrame);
    // A base clDefault gives clWindowFrame directly.
    S.SetBorderColor(clDefault);
    EXPECT_EQ(S.GetBorderColor(false, true, false, false), clWindowFrame);
    // A disabled clDefault gives clWindow, the disabled border's library default.
    S.SetBorderDisabledColor(clDefault);
    EXPECT_EQ(S.GetBorderColor(false, false, false, false), clWindow);
    // Focused with a focus colour of clNone keeps the base.
    S.SetShowFocus(true);
    S.SetBorderColor(cE);
    // Focused with the focus entry at clNone, the border keeps the base cE instead of falling to
    // clWindowFrame.
    EXPECT_EQ(S.GetBorderColor(false, true, true, false), cE);
}

// Uses the focus entry, then the base entry, then clWindowFrame; clDefault on the focus entry
// gives clHighlight.
TEST(ColorSetResolve, FocusBorderColor) {
    TVekColorSet S;
    EXPECT_EQ(S.GetFocusBorderColor(), clHighlight);
    S.SetBorderFocusColor(cA);
    EXPECT_EQ(S.GetFocusBorderColor(), cA);
    S.SetBorderFocusColor(clNone);
    S.SetBorderColor(cB);
    EXPECT_EQ(S.GetFocusBorderColor(), cB);
    S.SetBorderColor(clDefault);
    EXPECT_EQ(S.GetFocusBorderColor(), clWindowFrame);
    S.SetBorderColor(clNone);
    EXPECT_EQ(S.GetFocusBorderColor(), clWindowFrame);
    S.SetBorderFocusColor(clDefault);
    EXPECT_EQ(S.GetFocusBorderColor(), clHighlight);
}

// The item routines exist on the item set and on the complete set; both must agree.
template <typename T> class ItemResolve : public ::testing::Test {};
using ItemSets = ::testing::Types<TVekItemColorSet, TVekGroupColorSet, TVekCompleteColorSet>;
// The same item checks run on all three set types that carry item entries.
TYPED_TEST_SUITE(ItemResolve, ItemSets);

// Box frame, mark and item follow the order disabled, read-only, focus, hot, read-write; the box
// frame has no read-only entry.
TYPED_TEST(ItemResolve, BoxFrameMarkAndItemFollowTheirStates) {
    TypeParam S;
    S.SetShowFocus(true);
    S.SetHotTracking(true);
    S.SetBoxFrameColor(clNone);
    S.SetBoxFrameFocusColor(cB);
    S.SetBoxFrameHotColor(cC);
    S.SetBoxFrameDisabledColor(cD);
    S.SetMarkRWColor(cA);
    S.SetMarkROColor(cB);
    S.SetMarkFocusColor(cC);
    S.SetMarkHotColor(cD);
    S.SetMarkDisabledColor(cE);
    S.SetItemRWColor(0x0A0000);
    S.SetItemROColor(0x0B0000);
    S.SetItemFocusColor(0x0C0000);
    S.SetItemHotColor(0x0D0000);
    S.SetItemDisabledColor(0x0E0000);
    S.SetItemRWFontStyle(fsBold);
    S.SetItemROFontStyle(fsItalic);
    S.SetItemFocusFontStyle(fsUnderline);
    S.SetItemHotFontStyle(fsStrikeOut);

    struct Row {
        StateRow St;
        TColor Box, Mark, Item;
        TFontStyles Style;
    };
    const Row Rows[] = {
        // The box base is clNone, so it falls back to the box focus colour.
        {{false, true, false, false}, cB, cA, 0x0A0000, fsBold},
        {{true, true, true, true}, cB, cB, 0x0B0000, fsItalic},
        {{false, true, true, true}, cB, cC, 0x0C0000, fsUnderline},
        {{false, true, false, true}, cC, cD, 0x0D0000, fsStrikeOut},
        {{true, false, true, true}, cD, cE, 0x0E0000, fsBold}, // disabled keeps the RW style
    };
    for (const Row& R : Rows) {
        EXPECT_EQ(S.GetBoxFrameColor(R.St.RO, R.St.En, R.St.Foc, R.St.Hot), R.Box);
        TColor Mark = cHand;
        S.GetMarkColor(R.St.RO, R.St.En, R.St.Foc, R.St.Hot, Mark);
        EXPECT_EQ(Mark, R.Mark);
        TColor Item = cHand;
        TFontStyles Style = 0;
        S.GetItemColors(R.St.RO, R.St.En, R.St.Foc, R.St.Hot, Item, Style);
        EXPECT_EQ(Item, R.Item);
        EXPECT_EQ(Style, R.Style);
    }

    // The box frame uses its own entries, not the control border's.
    S.SetBorderColor(cE);
    S.SetBoxFrameColor(clDefault);
    // A box frame clDefault gives clWindowFrame, unaffected by the cE border colour set just
    // above.
    EXPECT_EQ(S.GetBoxFrameColor(false, true, false, false), clWindowFrame);

    // clNone entries keep the value in hand; Focus and Hot need ShowFocus and HotTracking.
    S.SetMarkRWColor(clNone);
    S.SetMarkROColor(clNone);
    TColor Mark = cHand;
    S.GetMarkColor(true, true, false, false, Mark);
    // Read-only and read-write marks are both clNone, so the mark in hand stays.
    EXPECT_EQ(Mark, cHand);
    S.SetShowFocus(false);
    S.SetHotTracking(false);
    TColor Item = cHand;
    TFontStyles Style = 0;
    S.GetItemColors(false, true, true, true, Item, Style);
    // With ShowFocus and HotTracking off, the focused hot row resolves as read-write.
    EXPECT_EQ(Item, 0x0A0000);
    EXPECT_EQ(Style, fsBold);
    S.SetItemRWColor(clDefault);
    // Item still holds the last result; clDefault on the RW item entry replaces it with
    // clWindowText.
    S.GetItemColors(false, true, false, false, Item, Style);
    EXPECT_EQ(Item, clWindowText);
}

// Heading colours exist only on the group and complete sets, so both run the same checks.
template <typename T> class HeadingResolve : public ::testing::Test {};
using HeadingSets = ::testing::Types<TVekGroupColorSet, TVekCompleteColorSet>;
TYPED_TEST_SUITE(HeadingResolve, HeadingSets);

TYPED_TEST(HeadingResolve, HeadingFollowsDisabledFocusHot) {
    TypeParam S;
    S.SetShowFocus(true);
    S.SetHotTracking(true);
    S.SetHeadingColor(cA);
    S.SetHeadingFocusColor(cB);
    S.SetHeadingHotColor(cC);
    S.SetHeadingDisabledColor(cD);
    S.SetHeadingBkColor(0x0A0000);
    S.SetHeadingFocusBkColor(0x0B0000);
    S.SetHeadingHotBkColor(0x0C0000);
    S.SetHeadingDisabledBkColor(clNone);
    S.SetHeadingFontStyle(fsBold);
    S.SetHeadingFocusFontStyle(fsItalic);
    S.SetHeadingHotFontStyle(fsUnderline);

    struct Row {
        bool En, Foc, Hot;
        TColor Text, Bk;
        TFontStyles Style;
    };
    // Focus beats hot; disabled takes its own text colour, keeps the normal style, and with its
    // background at clNone keeps the normal background.
    const Row Rows[] = {
        {true, false, false, cA, 0x0A0000, fsBold},
        {true, true, true, cB, 0x0B0000, fsItalic},
        {true, false, true, cC, 0x0C0000, fsUnderline},
        // Disabled: style unchanged, the clNone background keeps the normal one.
        {false, true, true, cD, 0x0A0000, fsBold},
    };
    for (const Row& R : Rows) {
        TColor Text = cHand, Bk = cHand;
        TFontStyles Style = 0;
        S.GetHeadingColors(R.En, R.Foc, R.Hot, Text, Bk, Style);
        EXPECT_EQ(Text, R.Text);
        EXPECT_EQ(Bk, R.Bk);
        EXPECT_EQ(Style, R.Style);
    }

    // With HotTracking off the hot state resolves as normal, and the heading clDefault gives
    // clWindowText.
    S.SetHotTracking(false);
    S.SetHeadingColor(clDefault);
    TColor Text = cHand, Bk = cHand;
    TFontStyles Style = 0;
    S.GetHeadingColors(true, false, true, Text, Bk, Style);
    EXPECT_EQ(Text, clWindowText);
    EXPECT_EQ(Style, fsBold);
}

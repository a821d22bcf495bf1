/*
 * Tests TVekUICtrl, the controller that hands options and a colour set to linked controls and
 * saves and loads them through a TVekStoreCtrl. FakeControl appends "name:what" to a shared Log on
 * each notification, and Join and TakeJoined flatten that log so one string shows the order across
 * all controls. The first half covers defaults, registration, notification order, removal during a
 * walk, destruction and special-colour resolution. The UICtrlStore fixture gives each store test
 * its own temporary INI file and reads its sections back as key/value pairs. Those pairs are
 * checked against the key groups taken from UICtrlStoreTable.
 */
#include "LumoUICtrl.h"
#include "LumoUICtrlStoreTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

using namespace lumo;

namespace {

using Log = std::vector<std::string>;

// A linked control that records what its controller tells it, and links and unlinks itself as
// a library control does.
class FakeControl final : public IVekLinkedControl {
public:
    // Journal is held by reference and shared by the fakes in a test, so a single Log records the
    // interleaved order in which the controller reached each one.
    FakeControl(std::string Name, Log& Journal, TVekControlKind Kind = TVekControlKind::Edit)
        : FName(std::move(Name)), FLog(Journal), FKind(Kind) {}
    // Unlinking on destruction stops a controller from holding this fake after it is gone; it does
    // nothing for fakes registered straight through RegisterControl, since FCtrl stays null for
    // them.
    ~FakeControl() { SetUICtrl(nullptr); }
    FakeControl(const FakeControl&) = delete;
    FakeControl& operator=(const FakeControl&) = delete;

    // The fake leaves its old controller before joining the new one, so it sits on at most one
    // controller's list; setting the same controller again takes its entry out and registers it
    // anew.
    void SetUICtrl(TVekUICtrl* Ctrl) {
        if (FCtrl) FCtrl->UnregisterControl(this);
        FCtrl = Ctrl;
        if (FCtrl) FCtrl->RegisterControl(this);
    }
    TVekUICtrl* UICtrl() const { return FCtrl; }

    TVekControlKind ControlKind() const override { return FKind; }
    // FOnColor runs after recording, so a test can act from inside the controller's walk, as
    // AControlMayLeaveTheListDuringAWalk does.
    void UICtrlColorSetChanged() override {
        Record("color");
        if (FOnColor) FOnColor();
    }
    void UICtrlFlatChanged() override { Record("flat"); }
    void UICtrlSettingsChanged() override { Record("settings"); }
    // The fake unlinks only when the notice comes from its own controller; a notice from another
    // controller leaves FCtrl alone.
    void UICtrlDestroyed(TVekUICtrl* Controller) override {
        Record("destroyed");
        if (Controller == FCtrl) SetUICtrl(nullptr);
    }

    std::function<void()> FOnColor;
    // Whether the controller still offered a colour set at the last colour notification.
    bool SawColorSet = false;

private:
    void Record(const char* What) {
        FLog.push_back(FName + ":" + What);
        // SawColorSet is updated on every notification, including "destroyed", while FCtrl is
        // still set, so it shows whether the controller still offered a colour set at that moment.
        if (FCtrl) SawColorSet = FCtrl->ColorSet() != nullptr;
    }

    std::string FName;
    Log& FLog;
    TVekControlKind FKind;
    TVekUICtrl* FCtrl = nullptr;
};

// Entries are separated by single spaces with none in front, e.g. {"a:color", "b:flat"} gives
// "a:color b:flat", and an empty log gives "".
std::string Join(const Log& L) {
    std::string S;
    for (const std::string& E : L)
        S += (S.empty() ? "" : " ") + E;
    return S;
}

// Clearing after joining lets each step of a test compare only the notifications that step caused.
std::string TakeJoined(Log& L) {
    std::string S = Join(L);
    L.clear();
    return S;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Options and notification

TEST(UICtrl, DefaultsOfANewController) {
    TVekUICtrl C;
    ASSERT_NE(C.ColorSet(), nullptr);
    EXPECT_TRUE(C.ColorSet()->Set_Defaults());
    EXPECT_EQ(C.StoreCtrl(), nullptr);
    EXPECT_EQ(C.StoreSection(), "Defaults");
    // With AllUIUsage as store options, a new controller saves and loads every key group.
    EXPECT_EQ(C.StoreOptions(), AllUIUsage);
    EXPECT_TRUE(C.AllowKbdNull());
    EXPECT_FALSE(C.UseTypesInBlanks());
    EXPECT_FALSE(C.BlankWhenNull());
    EXPECT_FALSE(C.BlankIsNull());
    EXPECT_FALSE(C.BlankWhenZero());
    EXPECT_FALSE(C.DateBlankWhenNull());
    EXPECT_FALSE(C.CurrBlankIsNull());
    EXPECT_FALSE(C.NegAsBrackets());
    EXPECT_EQ(C.NullStr(), "<empty>");
    EXPECT_EQ(TVekUICtrl::Version(), "5.4.0");
    EXPECT_TRUE(C.EnterAsTab());
    EXPECT_TRUE(C.ESCAsUndo());
    EXPECT_TRUE(C.ArrowsAsTab());
    EXPECT_TRUE(C.NoTabStopOnReadOnly());
}

// Registering skips controls of kind Other, keeps duplicates and keeps the order of registration;
// unregistering removes one entry at a time and ignores controls that are not listed.
TEST(UICtrl, RegistrationKeepsLibraryKindsDuplicatesAndOrder) {
    Log L;
    TVekUICtrl C;
    FakeControl A("a", L), B("b", L, TVekControlKind::Panel), X("x", L, TVekControlKind::Other);
    C.RegisterControl(&A);
    C.RegisterControl(&X);
    C.RegisterControl(&B);
    C.RegisterControl(&A);
    // X is missing because its kind is Other, and A appears twice because it was registered twice.
    EXPECT_EQ(C.Controls(), (std::vector<IVekLinkedControl*>{&A, &B, &A}));
    // Only the first A is removed, so the later one keeps its place after B.
    C.UnregisterControl(&A);
    EXPECT_EQ(C.Controls(), (std::vector<IVekLinkedControl*>{&B, &A}));
    C.UnregisterControl(&X); // never registered: nothing happens
    C.UnregisterControl(&A);
    C.UnregisterControl(&A);
    EXPECT_EQ(C.Controls(), (std::vector<IVekLinkedControl*>{&B}));
    // These fakes were registered directly, so their destructors do not unlink them; without this
    // call C, declared first and so destroyed last, would still list B after B is gone.
    C.UnregisterControl(&B);
}

// A flat change sends a colour pass to every control and then a flat pass to every control, and it
// raises OnColorSetChange once with the controller as sender.
TEST(UICtrl, FlatChangeTellsEveryControlColourThenFlat) {
    Log L;
    TVekUICtrl C;
    int Raised = 0;
    C.SetOnColorSetChange([&](TVekUICtrl* Sender) {
        EXPECT_EQ(Sender, &C);
        ++Raised;
    });
    FakeControl A("a", L), B("b", L, TVekControlKind::CheckBox);
    A.SetUICtrl(&C);
    B.SetUICtrl(&C);

    C.ColorSet()->SetFlat(true);
    EXPECT_EQ(Raised, 1);
    EXPECT_EQ(TakeJoined(L), "a:color b:color a:flat b:flat");

    // A plain colour property sends only the colour pass.
    C.ColorSet()->SetFocusColor(clAqua);
    EXPECT_EQ(Raised, 2);
    EXPECT_EQ(TakeJoined(L), "a:color b:color");

    // While being loaded as a whole the event is quiet; the controls are still told.
    C.SetLoading(true);
    C.ColorSet()->SetHotColor(clBlack);
    EXPECT_EQ(Raised, 2);
    EXPECT_EQ(TakeJoined(L), "a:color b:color");
    // Leaving the loading state lets the next change raise the event again, as the Assign below
    // shows with Raised reaching 3.
    C.SetLoading(false);

    // A whole set assigned in: one colour and one flat notification.
    TVekCompleteColorSet Other;
    Other.SetBorderColor(clHighlight);
    // Assign changes several properties at once here: Flat, focus and hot colours back to their
    // defaults, and the border colour. It still raises the event once and sends one colour pass
    // and one flat pass.
    C.ColorSet()->Assign(Other);
    EXPECT_EQ(Raised, 3);
    EXPECT_EQ(TakeJoined(L), "a:color b:color a:flat b:flat");
}

TEST(UICtrl, SettingSettersNotifyOnlyWhereTheyShould) {
    struct Row {
        const char* Name;
        std::function<void(TVekUICtrl&)> Set;
        bool Notifies;
    };
    // Rows marked true change how blanks, nulls, negatives or the null text are shown, and they
    // send "settings" to every control. The IsNull and AllowKbdNull options, the navigation
    // options, the store options, and any setter given the value already held send nothing.
    const std::vector<Row> Rows = {
        {"UseTypesInBlanks", [](auto& C) { C.SetUseTypesInBlanks(true); }, true},
        {"BlankWhenNull", [](auto& C) { C.SetBlankWhenNull(true); }, true},
        {"BlankWhenZero", [](auto& C) { C.SetBlankWhenZero(true); }, true},
        {"DateBlankWhenNull", [](auto& C) { C.SetDateBlankWhenNull(true); }, true},
        {"DateBlankWhenZero", [](auto& C) { C.SetDateBlankWhenZero(true); }, true},
        {"CurrBlankWhenNull", [](auto& C) { C.SetCurrBlankWhenNull(true); }, true},
        {"CurrBlankWhenZero", [](auto& C) { C.SetCurrBlankWhenZero(true); }, true},
        {"NegAsBrackets", [](auto& C) { C.SetNegAsBrackets(true); }, true},
        {"NullStr", [](auto& C) { C.SetNullStr("(none)"); }, true},
        {"NullStr same", [](auto& C) { C.SetNullStr("<empty>"); }, false},
        {"BlankWhenNull same", [](auto& C) { C.SetBlankWhenNull(false); }, false},
        {"AllowKbdNull", [](auto& C) { C.SetAllowKbdNull(false); }, false},
        {"BlankIsNull", [](auto& C) { C.SetBlankIsNull(true); }, false},
        {"DateBlankIsNull", [](auto& C) { C.SetDateBlankIsNull(true); }, false},
        {"CurrBlankIsNull", [](auto& C) { C.SetCurrBlankIsNull(true); }, false},
        {"EnterAsTab", [](auto& C) { C.SetEnterAsTab(false); }, false},
        {"ESCAsUndo", [](auto& C) { C.SetESCAsUndo(false); }, false},
        {"ArrowsAsTab", [](auto& C) { C.SetArrowsAsTab(false); }, false},
        {"NoTabStopOnReadOnly", [](auto& C) { C.SetNoTabStopOnReadOnly(false); }, false},
        {"StoreSection", [](auto& C) { C.SetStoreSection("X"); }, false},
        {"StoreOptions", [](auto& C) { C.SetStoreOptions(0); }, false},
    };
    // Each row gets a fresh controller and fresh fakes, so every row starts from the defaults and
    // the "same" rows really set an unchanged value.
    for (const Row& R : Rows) {
        Log L;
        TVekUICtrl C;
        FakeControl A("a", L), B("b", L, TVekControlKind::GroupBox);
        A.SetUICtrl(&C);
        B.SetUICtrl(&C);
        R.Set(C);
        // The row name is streamed into the failure message, so a failing row is named in the
        // output.
        EXPECT_EQ(Join(L), R.Notifies ? "a:settings b:settings" : "") << R.Name;
    }
}

TEST(UICtrl, AControlMayLeaveTheListDuringAWalk) {
    Log L;
    TVekUICtrl C;
    FakeControl A("a", L), B("b", L), D("d", L);
    A.SetUICtrl(&C);
    B.SetUICtrl(&C);
    D.SetUICtrl(&C);
    // a unlinks itself and b: b is not told any more, d still is.
    A.FOnColor = [&] {
        A.SetUICtrl(nullptr);
        B.SetUICtrl(nullptr);
    };
    C.NotifyColorSetChanged();
    // B, taken off before its turn, is skipped, while D, after it, is still told; the walk copes
    // with entries removed while it runs.
    EXPECT_EQ(TakeJoined(L), "a:color d:color");
    EXPECT_EQ(C.Controls(), (std::vector<IVekLinkedControl*>{&D}));
}

// A controller being destroyed first sends every control a colour pass so that they repaint, and
// then a destroyed notice; the fakes are declared outside the block so they outlive C.
TEST(UICtrl, DestructionRepaintsThenUnlinksEveryControl) {
    Log L;
    FakeControl A("a", L), B("b", L, TVekControlKind::ButtonPanel);
    {
        TVekUICtrl C;
        A.SetUICtrl(&C);
        B.SetUICtrl(&C);
        // Seeded with true so that a false result proves Record found no colour set offered while
        // C was being destroyed.
        A.SawColorSet = true;
    }
    EXPECT_EQ(Join(L), "a:color b:color a:destroyed b:destroyed");
    EXPECT_FALSE(A.SawColorSet); // the controls already fall back to their own sets
    EXPECT_EQ(A.UICtrl(), nullptr);
    EXPECT_EQ(B.UICtrl(), nullptr);
}

// With the static ApplicationTerminating flag set, destruction sends only the destroyed notices
// and no colour pass.
TEST(UICtrl, DestructionWhileTerminatingSkipsTheRepaint) {
    Log L;
    FakeControl A("a", L);
    TVekUICtrl::ApplicationTerminating = true;
    {
        TVekUICtrl C;
        A.SetUICtrl(&C);
    }
    // The flag is static and shared by every test, so it is cleared before anything else runs.
    TVekUICtrl::ApplicationTerminating = false;
    EXPECT_EQ(Join(L), "a:destroyed");
    EXPECT_EQ(A.UICtrl(), nullptr);
}

TEST(UICtrl, ResolveSpecialColorFollowsTheLinkAndTheType) {
    TVekUICtrl C;
    TVekEditColorSet Own;
    int Sender = 0;
    int OwnAsked = 0, CtrlAsked = 0;
    // OwnYes checks that the sender is passed through unchanged and that Use arrives false, then
    // answers yes; OwnAsked counts how often the control's own event was consulted.
    const TVekSpecialColorEvent OwnYes = [&](void* S, bool& Use) {
        EXPECT_EQ(S, &Sender);
        EXPECT_FALSE(Use);
        ++OwnAsked;
        Use = true;
    };
    // The controller's handler always answers no, so a false result with CtrlAsked raised shows
    // that the controller's event decided.
    C.SetOnSpecialColor([&](void*, bool& Use) {
        ++CtrlAsked;
        Use = false;
    });
    // Every call resolves against the same Own set and sender; only the controller, usage, popup
    // flags and event vary.
    const auto Ask = [&](const TVekUICtrl* Ctrl, TVekUIUsageTypes Usage, bool Popup, bool Auto,
                         const TVekSpecialColorEvent& Event) {
        return ResolveSpecialColor(Ctrl, Usage, Own, Event, &Sender, Popup, Auto);
    };
    const TVekUIUsageTypes ColorUse = UsageBit(TVekUIUsageType::eutColorSet);
    const TVekUIUsageTypes NavOnly = UsageBit(TVekUIUsageType::eutNavigation);

    // escNone never; escPopup with a popup menu; escAutoPopup only when it pops up by itself.
    EXPECT_FALSE(Ask(nullptr, AllUIUsage, true, true, OwnYes));
    Own.SetSpecialColorType(TVekSpecialColorType::escPopup);
    EXPECT_TRUE(Ask(nullptr, AllUIUsage, true, false, OwnYes));
    EXPECT_FALSE(Ask(nullptr, AllUIUsage, false, true, OwnYes));
    Own.SetSpecialColorType(TVekSpecialColorType::escAutoPopup);
    EXPECT_FALSE(Ask(nullptr, AllUIUsage, true, false, OwnYes));
    EXPECT_TRUE(Ask(nullptr, AllUIUsage, true, true, OwnYes));
    // The popup types decide from the flags alone and never call the event.
    EXPECT_EQ(OwnAsked, 0);

    // Under escEvent the event's answer is the result, and a null event counts as no.
    Own.SetSpecialColorType(TVekSpecialColorType::escEvent);
    EXPECT_TRUE(Ask(nullptr, AllUIUsage, false, false, OwnYes));
    EXPECT_FALSE(Ask(nullptr, AllUIUsage, false, false, nullptr)); // unassigned answers no
    EXPECT_EQ(OwnAsked, 1);

    // Linked with eutColorSet: the controller's type (escNone by default) and event decide.
    EXPECT_FALSE(Ask(&C, ColorUse, true, true, OwnYes));
    C.ColorSet()->SetSpecialColorType(TVekSpecialColorType::escEvent);
    // Now the controller's handler is asked and says no; the control's own OwnYes is still not
    // consulted.
    EXPECT_FALSE(Ask(&C, ColorUse, true, true, OwnYes));
    EXPECT_EQ(CtrlAsked, 1);
    EXPECT_EQ(OwnAsked, 1);
    // Linked without eutColorSet: the control's own type and event.
    EXPECT_TRUE(Ask(&C, NavOnly, false, false, OwnYes));
    EXPECT_EQ(OwnAsked, 2);
    EXPECT_EQ(CtrlAsked, 1);
}

// ---------------------------------------------------------------------------------------------
// Store

namespace {

// The keys of one group, in the order the controller writes them.
std::vector<std::string> KeysOf(TVekUIUsageType Group) {
    // Rows are filtered by group in table order, which is also the order in which the controller
    // writes them.
    std::vector<std::string> Keys;
    for (const TVekUICtrlStoreRow& Row : UICtrlStoreTable())
        if (Row.Group == Group) Keys.emplace_back(Row.Key);
    return Keys;
}
// Built once, when the test program starts, from the same table the controller uses, so the key
// order in the file is compared against the table itself.
const std::vector<std::string> BlankNullKeys = KeysOf(TVekUIUsageType::eutBlank_Null);
const std::vector<std::string> NavigationKeys = KeysOf(TVekUIUsageType::eutNavigation);
const std::vector<std::string> ColorSetKeys = KeysOf(TVekUIUsageType::eutColorSet);
const std::vector<std::string> FormatKeys = KeysOf(TVekUIUsageType::eutFormat);

// Parts are appended in the order given, e.g. Concat({&NavigationKeys, &FormatKeys}) lists every
// navigation key before the first format key.
std::vector<std::string> Concat(std::initializer_list<const std::vector<std::string>*> Parts) {
    std::vector<std::string> All;
    for (const auto* P : Parts)
        All.insert(All.end(), P->begin(), P->end());
    return All;
}

// A plain INI-file store on a file of its own, written at once.
class UICtrlStore : public ::testing::Test {
protected:
    // The file name joins the test name and the process id, so tests and concurrent runs do not
    // share a file, and any leftover file is removed first. The store's own sections, "Properties"
    // and "RegProps", are set so that tests can check the controller gives them back unchanged.
    void SetUp() override {
        const auto* Info = ::testing::UnitTest::GetInstance()->current_test_info();
        FPath = std::filesystem::temp_directory_path() /
                (std::string("uictrl-") + Info->name() + "-" + std::to_string(::getpid()) + ".ini");
        std::filesystem::remove(FPath);
        Store = std::make_unique<TVekStoreCtrl>();
        Store->SetRegIniType(TVekRegIniType::eriIniFile);
        Store->SetIniFile(FPath.string());
        Store->SetIniSection("Properties");
        Store->SetRegSection("RegProps");
    }
    // The store is released before its file is removed.
    void TearDown() override {
        Store.reset();
        std::filesystem::remove(FPath);
    }

    // Replaces the whole file with Text, which lets a test start a load from exact contents.
    void WriteFile(const std::string& Text) { std::ofstream(FPath) << Text; }
    std::string FileText() const {
        std::ifstream In(FPath);
        std::stringstream S;
        S << In.rdbuf();
        return S.str();
    }
    // "key=value" entries of one section, in file order.
    std::vector<std::pair<std::string, std::string>> Entries(const std::string& Section) const {
        // A line starting with '[' switches Inside on or off, and lines without '=' are skipped.
        // The key is the text before the first '=' and the value is the rest, with no trimming,
        // e.g. "Hot Color=$FF" gives ("Hot Color", "$FF").
        std::vector<std::pair<std::string, std::string>> Out;
        std::istringstream In(FileText());
        std::string Line;
        bool Inside = false;
        while (std::getline(In, Line)) {
            if (!Line.empty() && Line.front() == '[') {
                Inside = Line == "[" + Section + "]";
                continue;
            }
            const auto Eq = Line.find('=');
            if (Inside && Eq != std::string::npos)
                Out.emplace_back(Line.substr(0, Eq), Line.substr(Eq + 1));
        }
        return Out;
    }
    std::vector<std::string> Keys(const std::string& Section) const {
        std::vector<std::string> K;
        for (const auto& E : Entries(Section))
            K.push_back(E.first);
        return K;
    }
    // The first matching key wins; "<absent>" stands for a key that is not in the section.
    std::string Value(const std::string& Section, const std::string& Key) const {
        for (const auto& E : Entries(Section))
            if (E.first == Key) return E.second;
        return "<absent>";
    }

    std::filesystem::path FPath;
    std::unique_ptr<TVekStoreCtrl> Store;
};

// A controller with something other than its default in every stored property.
void Customise(TVekUICtrl& C) {
    // Every value set here differs from a new controller's, so a store round trip that lost any
    // property would show up in ExpectSameOptions or ExpectSameStoredColors.
    C.SetNullStr("(nil)");
    C.SetAllowKbdNull(false);
    C.SetUseTypesInBlanks(true);
    C.SetBlankWhenNull(true);
    C.SetBlankWhenZero(true);
    C.SetBlankIsNull(true);
    C.SetDateBlankWhenNull(true);
    C.SetDateBlankWhenZero(true);
    C.SetDateBlankIsNull(true);
    C.SetCurrBlankWhenNull(true);
    C.SetCurrBlankWhenZero(true);
    C.SetCurrBlankIsNull(true);
    C.SetEnterAsTab(false);
    C.SetESCAsUndo(false);
    C.SetArrowsAsTab(false);
    C.SetNoTabStopOnReadOnly(false);
    C.SetNegAsBrackets(true);

    TVekCompleteColorSet& S = *C.ColorSet();
    // Each Next() adds 0x010203, so the colours are all distinct: the first call gives 0x020304
    // and the second 0x030507.
    TColor N = 0x010101;
    const auto Next = [&N] { return N += 0x010203; };
    S.SetLineEdit(true); // and Flat
    S.SetShowFocus(true);
    S.SetHotTracking(true);
    S.SetBorderSize(2);
    S.SetBorderColor(clHighlight);
    S.SetBorderFocusColor(clHotLight);
    S.SetBorderHotColor(Next());
    S.SetBorderDisabledColor(clNone);
    S.SetFlatBtns(false);
    S.SetNumDiff(true);
    S.SetDisabledColor(clDefault);
    S.SetRWColor(Next());
    S.SetROColor(Next());
    S.SetFocusColor(Next());
    S.SetHotColor(clAqua);
    S.SetRWFontColor(Next());
    S.SetROFontColor(Next());
    S.SetFocusFontColor(Next());
    S.SetHotFontColor(Next());
    S.SetRWFontStyle(fsBold);
    S.SetROFontStyle(fsItalic);
    S.SetFocusFontStyle(fsUnderline);
    S.SetHotFontStyle(fsStrikeOut);
    S.SetListColor(Next());
    S.SetListFontColor(Next());
    S.SetListHighlightColor(Next());
    S.SetListHighlightFontColor(Next());
    S.SetRWSpecialColor(Next());
    S.SetROSpecialColor(Next());
    S.SetFocusSpecialColor(Next());
    S.SetHotSpecialColor(clBlack);
    S.SetRWSpecialFontColor(Next());
    S.SetROSpecialFontColor(Next());
    S.SetFocusSpecialFontColor(Next());
    S.SetHotSpecialFontColor(Next());
    S.SetRWSpecialFontStyle(fsBold | fsItalic);
    S.SetROSpecialFontStyle(fsItalic | fsUnderline);
    S.SetFocusSpecialFontStyle(fsUnderline | fsStrikeOut);
    S.SetHotSpecialFontStyle(15);
    S.SetXPThemesCombos(true);
    S.SetNumPosFontColor(Next());
    S.SetNumNegFontColor(Next());
    S.SetNumPosFontStyle(fsBold | fsStrikeOut);
    S.SetNumNegFontStyle(fsItalic | fsStrikeOut);
    S.SetBoxFrameSize(2);
    S.SetBoxFrameColor(Next());
    S.SetBoxFrameFocusColor(Next());
    S.SetBoxFrameHotColor(Next());
    S.SetBoxFrameDisabledColor(Next());
    S.SetBoxNullColor(Next());
    S.SetItemRWColor(Next());
    S.SetItemROColor(Next());
    S.SetItemFocusColor(Next());
    S.SetItemHotColor(Next());
    S.SetItemDisabledColor(Next());
    S.SetMarkRWColor(Next());
    S.SetMarkROColor(Next());
    S.SetMarkFocusColor(Next());
    S.SetMarkHotColor(Next());
    S.SetMarkDisabledColor(Next());
    S.SetItemRWFontStyle(fsBold);
    S.SetItemROFontStyle(fsItalic);
    S.SetItemFocusFontStyle(fsUnderline);
    S.SetItemHotFontStyle(fsStrikeOut);
    S.SetItemStyle(TVekLabelStyle::elsRaised);
    S.SetHeadingColor(Next());
    S.SetHeadingFocusColor(Next());
    S.SetHeadingHotColor(Next());
    S.SetHeadingDisabledColor(Next());
    S.SetHeadingBkColor(Next());
    S.SetHeadingFocusBkColor(Next());
    S.SetHeadingHotBkColor(Next());
    S.SetHeadingDisabledBkColor(Next());
    S.SetHeadingFontStyle(fsBold);
    S.SetHeadingFocusFontStyle(fsBold | fsItalic);
    S.SetHeadingHotFontStyle(fsBold | fsUnderline);
    S.SetHeadingStyle(TVekLabelStyle::elsSunken);
    S.SetGroupFrameStyle(TVekGroupFrameStyle::egfsRound);
    S.SetGroupFrameWidth(3);
}

// Compares every stored option of the two controllers one by one, so a failure names the property
// that differs.
void ExpectSameOptions(const TVekUICtrl& A, const TVekUICtrl& B) {
    EXPECT_EQ(A.NullStr(), B.NullStr());
    EXPECT_EQ(A.AllowKbdNull(), B.AllowKbdNull());
    EXPECT_EQ(A.UseTypesInBlanks(), B.UseTypesInBlanks());
    EXPECT_EQ(A.BlankWhenNull(), B.BlankWhenNull());
    EXPECT_EQ(A.BlankWhenZero(), B.BlankWhenZero());
    EXPECT_EQ(A.BlankIsNull(), B.BlankIsNull());
    EXPECT_EQ(A.DateBlankWhenNull(), B.DateBlankWhenNull());
    EXPECT_EQ(A.DateBlankWhenZero(), B.DateBlankWhenZero());
    EXPECT_EQ(A.DateBlankIsNull(), B.DateBlankIsNull());
    EXPECT_EQ(A.CurrBlankWhenNull(), B.CurrBlankWhenNull());
    EXPECT_EQ(A.CurrBlankWhenZero(), B.CurrBlankWhenZero());
    EXPECT_EQ(A.CurrBlankIsNull(), B.CurrBlankIsNull());
    EXPECT_EQ(A.EnterAsTab(), B.EnterAsTab());
    EXPECT_EQ(A.ESCAsUndo(), B.ESCAsUndo());
    EXPECT_EQ(A.ArrowsAsTab(), B.ArrowsAsTab());
    EXPECT_EQ(A.NoTabStopOnReadOnly(), B.NoTabStopOnReadOnly());
    EXPECT_EQ(A.NegAsBrackets(), B.NegAsBrackets());
}

// Compares the stored colour values group by group, then the colours checked one by one below.
void ExpectSameStoredColors(const TVekCompleteColorSet& A, const TVekCompleteColorSet& B) {
    EXPECT_EQ(A.BaseValues(), B.BaseValues());
    EXPECT_EQ(A.XPThemesCombos(), B.XPThemesCombos());
    EXPECT_EQ(A.EditFontValues(), B.EditFontValues());
    EXPECT_EQ(A.EditValues(), B.EditValues());
    EXPECT_EQ(A.ComboValues(), B.ComboValues());
    EXPECT_EQ(A.ItemValues(), B.ItemValues());
    EXPECT_EQ(A.GroupValues(), B.GroupValues());
    // SpecialColorType is not stored.
    EXPECT_EQ(A.RWColor(), B.RWColor());
    EXPECT_EQ(A.ROColor(), B.ROColor());
    EXPECT_EQ(A.FocusColor(), B.FocusColor());
    EXPECT_EQ(A.HotColor(), B.HotColor());
    EXPECT_EQ(A.DisabledColor(), B.DisabledColor());
    EXPECT_EQ(A.RWSpecialColor(), B.RWSpecialColor());
    EXPECT_EQ(A.ROSpecialColor(), B.ROSpecialColor());
    EXPECT_EQ(A.FocusSpecialColor(), B.FocusSpecialColor());
    EXPECT_EQ(A.HotSpecialColor(), B.HotSpecialColor());
}

} // namespace

// Saving writes the blank/null, navigation, colour-set and format groups, in that order, under the
// controller's StoreSection rather than the store's own section. Afterwards the store's sections
// are back as they were and the store is closed.
TEST_F(UICtrlStore, SaveWritesEveryKeyInOrderUnderTheControllerSection) {
    TVekUICtrl C;
    Customise(C);
    C.SetStoreSection("UI Settings");
    C.SetStoreCtrl(Store.get());
    C.SaveToStore();

    EXPECT_EQ(Keys("UI Settings"),
              Concat({&BlankNullKeys, &NavigationKeys, &ColorSetKeys, &FormatKeys}));
    // Texts, Booleans as 1/0, colours and sizes as decimal integers (system colours are
    // negative), font styles as bit values, enumerations as ordinals.
    EXPECT_EQ(Value("UI Settings", "NullStr"), "(nil)");
    EXPECT_EQ(Value("UI Settings", "AllowKbdNull"), "0");
    EXPECT_EQ(Value("UI Settings", "CurrUseTypesInBlanks"), "1");
    EXPECT_EQ(Value("UI Settings", "Enter As Tab"), "0");
    EXPECT_EQ(Value("UI Settings", "Flat"), "1");
    EXPECT_EQ(Value("UI Settings", "FlatBtns"), "0");
    EXPECT_EQ(Value("UI Settings", "Border Size"), "2");
    EXPECT_EQ(Value("UI Settings", "Border Color"), "-16777203");          // clHighlight $FF00000D
    EXPECT_EQ(Value("UI Settings", "Border Disabled Color"), "536870911"); // clNone
    EXPECT_EQ(Value("UI Settings", "Disabled Color"), "536870912");        // clDefault
    EXPECT_EQ(Value("UI Settings", "Hot Color"), "16776960");              // clAqua
    EXPECT_EQ(Value("UI Settings", "Focus Font Style"), "4");
    EXPECT_EQ(Value("UI Settings", "Special Hot Font Style"), "15");
    EXPECT_EQ(Value("UI Settings", "XP Theme for Combos"), "1");
    EXPECT_EQ(Value("UI Settings", "Item Style"), "1");
    EXPECT_EQ(Value("UI Settings", "Heading Style"), "2");
    EXPECT_EQ(Value("UI Settings", "Frame Style"), "3");
    EXPECT_EQ(Value("UI Settings", "Frame Width"), "3");
    EXPECT_EQ(Value("UI Settings", "NegAsBrackets"), "1");
    // Nothing went to the store's own section, which is back as it was.
    EXPECT_TRUE(Keys("Properties").empty());
    EXPECT_EQ(Store->IniSection(), "Properties");
    EXPECT_EQ(Store->RegSection(), "RegProps");
    EXPECT_FALSE(Store->IsOpen());
}

TEST_F(UICtrlStore, LoadReadsBackWhatWasSaved) {
    {
        // Src is destroyed before loading, so the file holds only what SaveToStore wrote.
        TVekUICtrl Src;
        Customise(Src);
        Src.SetStoreCtrl(Store.get());
        Src.SaveToStore();
    }
    TVekUICtrl Expected;
    Customise(Expected);

    TVekUICtrl C;
    // Set before loading so that its survival shows the load does not touch SpecialColorType.
    C.ColorSet()->SetSpecialColorType(TVekSpecialColorType::escPopup);
    C.SetStoreCtrl(Store.get());
    C.LoadFromStore();
    ExpectSameOptions(C, Expected);
    ExpectSameStoredColors(*C.ColorSet(), *Expected.ColorSet());
    EXPECT_EQ(C.ColorSet()->SpecialColorType(), TVekSpecialColorType::escPopup);
    // Updating false shows that the set's update begun by the load was ended.
    EXPECT_FALSE(C.ColorSet()->Updating());
    EXPECT_EQ(Store->IniSection(), "Properties");
    EXPECT_EQ(Store->RegSection(), "RegProps");
    EXPECT_FALSE(Store->IsOpen());
}

// The fixture is what the controller wrote, customised, before its keys moved into one table:
// a file saved by an earlier version must load to the same settings and save back unchanged.
TEST_F(UICtrlStore, AnEarlierSavedFileIsReadAndRewrittenByteForByte) {
    // Opened in binary so the bytes are compared exactly as stored; VEKCALC_LUMO_TEST_DATA names
    // the test data directory.
    std::ifstream In(std::string(VEKCALC_LUMO_TEST_DATA) + "/UICtrlSaved.ini", std::ios::binary);
    std::stringstream Saved;
    Saved << In.rdbuf();
    // ASSERT ends the test here if the data file is missing or empty, instead of comparing against
    // nothing.
    ASSERT_FALSE(Saved.str().empty());
    WriteFile(Saved.str());

    TVekUICtrl C;
    C.SetStoreCtrl(Store.get());
    C.LoadFromStore();
    TVekUICtrl Expected;
    Customise(Expected);
    ExpectSameOptions(C, Expected);
    ExpectSameStoredColors(*C.ColorSet(), *Expected.ColorSet());

    // Written afresh to a new file, so every byte comes from the controller.
    std::filesystem::remove(FPath);
    C.SaveToStore();
    EXPECT_EQ(FileText(), Saved.str());
}

// Saving writes only the chosen groups and leaves keys from earlier saves in place. The second
// save therefore keeps the navigation keys first and adds the blank/null and then the format keys
// after them, and options of 0 write nothing new.
TEST_F(UICtrlStore, StoreOptionsChooseTheGroups) {
    TVekUICtrl C;
    Customise(C);
    C.SetStoreCtrl(Store.get());
    C.SetStoreOptions(UsageBit(TVekUIUsageType::eutNavigation));
    C.SaveToStore();
    EXPECT_EQ(Keys("Defaults"), NavigationKeys);

    C.SetStoreOptions(UsageBit(TVekUIUsageType::eutFormat) |
                      UsageBit(TVekUIUsageType::eutBlank_Null));
    C.SaveToStore();
    EXPECT_EQ(Keys("Defaults"), Concat({&NavigationKeys, &BlankNullKeys, &FormatKeys}));

    C.SetStoreOptions(0);
    C.SaveToStore();
    EXPECT_EQ(Keys("Defaults"), Concat({&NavigationKeys, &BlankNullKeys, &FormatKeys}));
}

TEST_F(UICtrlStore, LoadingOneGroupReadsOnlyItsKeys) {
    // The file holds keys from several groups; with navigation options only the four navigation
    // keys may be read.
    WriteFile("[Defaults]\n"
              "Enter As Tab=0\nESC As Undo=0\nArrows As Tab=0\nNo Tab on RO=0\n"
              "NullStr=zip\nAllowKbdNull=0\nFlat=1\nRW Color=255\nNegAsBrackets=1\n");
    TVekUICtrl C;
    C.SetStoreCtrl(Store.get());
    C.SetStoreOptions(UsageBit(TVekUIUsageType::eutNavigation));
    C.LoadFromStore();
    EXPECT_FALSE(C.EnterAsTab());
    EXPECT_FALSE(C.ESCAsUndo());
    EXPECT_FALSE(C.ArrowsAsTab());
    EXPECT_FALSE(C.NoTabStopOnReadOnly());
    EXPECT_EQ(C.NullStr(), "<empty>");
    EXPECT_TRUE(C.AllowKbdNull());
    EXPECT_FALSE(C.ColorSet()->Flat());
    EXPECT_EQ(C.ColorSet()->RWColor(), clWindow);
    EXPECT_FALSE(C.NegAsBrackets());
    // Set_Defaults still holding shows the Flat and RW Color keys in the file never reached the
    // colour set.
    EXPECT_TRUE(C.ColorSet()->Set_Defaults());
}

TEST_F(UICtrlStore, AbsentKeysKeepTheirValues) {
    // Values here are out of range, hexadecimal ("$FF") or name no style, and the NullStr under
    // [Other] lies outside the controller's section. Keys not in the file keep the values
    // Customise gave them.
    WriteFile("[Defaults]\nBlankWhenZero=1\nBorder Size=9\nBox Frame Size=0\nHot Color=$FF\n"
              "Frame Style=7\nRW Font Style=255\n[Other]\nNullStr=wrong\n");
    TVekUICtrl C;
    Customise(C);
    C.SetStoreCtrl(Store.get());
    C.LoadFromStore();

    TVekUICtrl Expected;
    Customise(Expected);
    Expected.SetBlankWhenZero(true);
    Expected.ColorSet()->SetBorderSize(2); // clamped through the setter
    Expected.ColorSet()->SetBoxFrameSize(1);
    Expected.ColorSet()->SetHotColor(0xFF);
    // An ordinal naming no frame style keeps the current one; a style keeps its four bits.
    Expected.ColorSet()->SetRWFontStyle(15);
    ExpectSameOptions(C, Expected);
    ExpectSameStoredColors(*C.ColorSet(), *Expected.ColorSet());
    EXPECT_EQ(C.NullStr(), "(nil)");
}

TEST_F(UICtrlStore, LoadNotifiesAsItGoesAndEndsTheSetUpdateOnce) {
    WriteFile("[Defaults]\nFlat=1\nRW Color=255\nNegAsBrackets=1\n");
    Log L;
    TVekUICtrl C;
    int Raised = 0;
    // Raised counts OnColorSetChange, to be compared with the colour notifications the fake logs.
    C.SetOnColorSetChange([&](TVekUICtrl*) { ++Raised; });
    FakeControl A("a", L);
    A.SetUICtrl(&C);
    C.SetStoreCtrl(Store.get());
    C.LoadFromStore();
    // Flat (colour, flat), RW Color (colour), NegAsBrackets (settings), end of update.
    EXPECT_EQ(Join(L), "a:color a:flat a:color a:settings a:color a:flat");
    // One event per colour pass in the log, the one that ends the update included.
    EXPECT_EQ(Raised, 3);
}

TEST_F(UICtrlStore, LoadReadsTheTwoOddKeysLate) {
    // "CurrUseTypesInBlanks" comes after the other blank keys; "Disabled Color" after "Hot Color".
    WriteFile("[Defaults]\nCurrUseTypesInBlanks=1\nCurrBlankWhenZero=1\n"
              "Disabled Color=255\nHot Color=65280\n");
    TVekUICtrl C;
    C.SetStoreCtrl(Store.get());
    std::vector<bool> UseTypesAtSettings;
    std::vector<std::string> ColorsSeen;
    // Watch records UseTypesInBlanks at each settings notice and the hot and disabled colours at
    // each colour notice, so the order in which keys were read can be seen.
    struct Watch final : IVekLinkedControl {
        TVekUICtrl& Ctrl;
        std::vector<bool>& Settings;
        std::vector<std::string>& Colors;
        Watch(TVekUICtrl& C, std::vector<bool>& S, std::vector<std::string>& Co)
            : Ctrl(C), Settings(S), Colors(Co) {}
        TVekControlKind ControlKind() const override { return TVekControlKind::ComboBox; }
        void UICtrlColorSetChanged() override {
            const TVekCompleteColorSet* S = Ctrl.ColorSet();
            Colors.push_back("hot=" + std::to_string(S->HotColor()) +
                             " disabled=" + std::to_string(S->DisabledColor()));
        }
        void UICtrlFlatChanged() override {}
        void UICtrlSettingsChanged() override { Settings.push_back(Ctrl.UseTypesInBlanks()); }
        void UICtrlDestroyed(TVekUICtrl*) override {}
    } W(C, UseTypesAtSettings, ColorsSeen);
    C.RegisterControl(&W);
    C.LoadFromStore();
    // W is declared after C and so destroyed first; unregistering here keeps C from listing it
    // once it is gone.
    C.UnregisterControl(&W);

    // The CurrBlankWhenZero change was announced before UseTypesInBlanks was read.
    EXPECT_EQ(UseTypesAtSettings, (std::vector<bool>{false, true}));
    // The hot colour changed before the disabled colour did (the last entry is the end of the
    // set's update).
    EXPECT_EQ(ColorsSeen,
              (std::vector<std::string>{"hot=65280 disabled=" + std::to_string(clBtnFace),
                                        "hot=65280 disabled=255", "hot=65280 disabled=255"}));
}

TEST_F(UICtrlStore, FailedLoadStillClosesEndsAndRestores) {
    WriteFile("[Defaults]\nFlat=1\nRW Color=255\n");
    Log L;
    TVekUICtrl C;
    FakeControl A("a", L);
    A.SetUICtrl(&C);
    int Calls = 0;
    C.SetOnColorSetChange([&](TVekUICtrl*) {
        // Only the first call throws, so the load fails at the first colour event and any later
        // event returns normally.
        if (++Calls == 1) throw std::runtime_error("handler failed");
    });
    C.SetStoreCtrl(Store.get());
    EXPECT_THROW(C.LoadFromStore(), std::runtime_error);
    // Even after the throw, the store's sections are restored and the store is closed.
    EXPECT_EQ(Store->IniSection(), "Properties");
    EXPECT_EQ(Store->RegSection(), "RegProps");
    EXPECT_FALSE(Store->IsOpen());
    EXPECT_TRUE(C.ColorSet()->Flat());
    EXPECT_EQ(C.ColorSet()->RWColor(), clWindow); // reading stopped at the failure
    // The set's update was ended: the controls heard its flat change.
    EXPECT_EQ(Join(L), "a:color a:flat");
}

// No store is attached, so loading reads nothing, saving writes nothing and the controls hear
// nothing.
TEST_F(UICtrlStore, WithoutAStoreLoadAndSaveDoNothing) {
    WriteFile("[Defaults]\nFlat=1\n");
    Log L;
    TVekUICtrl C;
    FakeControl A("a", L);
    A.SetUICtrl(&C);
    C.LoadFromStore();
    C.SaveToStore();
    EXPECT_FALSE(C.ColorSet()->Flat());
    EXPECT_TRUE(L.empty());
    // The file still holds only the key the test wrote.
    EXPECT_EQ(Keys("Defaults"), std::vector<std::string>{"Flat"});
}

// A store set to eriNeither reads nothing, so every option keeps its default, but the colour set's
// update still begins and ends around the load.
TEST_F(UICtrlStore, AStoreOfNoKindLeavesTheSettingsAlone) {
    Store->SetRegIniType(TVekRegIniType::eriNeither);
    Log L;
    TVekUICtrl C;
    FakeControl A("a", L);
    A.SetUICtrl(&C);
    C.SetStoreCtrl(Store.get());
    C.LoadFromStore();
    EXPECT_TRUE(C.EnterAsTab());
    EXPECT_TRUE(C.AllowKbdNull());
    EXPECT_EQ(C.NullStr(), "<empty>");
    EXPECT_TRUE(C.ColorSet()->FlatBtns());
    EXPECT_EQ(Join(L), "a:color a:flat"); // the set's update still ends
    EXPECT_EQ(Store->IniSection(), "Properties");
}

// Attaching the same store twice leaves one attachment, so destroying the store clears
// StoreCtrl(); the save that follows writes no file.
TEST_F(UICtrlStore, StoreAndControllerForgetEachOther) {
    auto C = std::make_unique<TVekUICtrl>();
    C->SetStoreCtrl(Store.get());
    C->SetStoreCtrl(Store.get()); // same store: attached once
    Store.reset();
    EXPECT_EQ(C->StoreCtrl(), nullptr);
    C->SaveToStore();
    EXPECT_FALSE(std::filesystem::exists(FPath));

    // A controller destroyed first detaches, so the store's destruction does not reach it.
    Store = std::make_unique<TVekStoreCtrl>();
    C->SetStoreCtrl(Store.get());
    // C is destroyed while still attached; the store, destroyed afterwards, must not reach it.
    C.reset();
    Store.reset();

    // Switching stores moves the attachment.
    TVekStoreCtrl S1, S2;
    TVekUICtrl D;
    D.SetStoreCtrl(&S1);
    D.SetStoreCtrl(&S2);
    EXPECT_EQ(D.StoreCtrl(), &S2);
    // Detaching leaves neither store pointing at D before the three are destroyed.
    D.SetStoreCtrl(nullptr);
}

/*
 * Builds the table that loads and saves the UI controller's settings. Each row pairs a store key
 * and a usage group with a read closure and a write closure, both made from one getter/setter pair
 * that acts either on the controller or on its colour set. UICtrlStoreTable builds the rows once,
 * in file order, as a function-local static. UICtrlReadOrder builds, also once, a list of pointers
 * into that same vector and moves each row marked ReadAfter to just after its anchor. Those
 * pointers stay valid because the static const table is never changed after it is built.
 */
#include "LumoUICtrlStoreTable.h"

#include "LumoStoreCtrl.h"
#include "LumoUICtrl.h"

#include <cstring>
#include <functional>
#include <type_traits>

namespace lumo {

namespace {

using T = TVekUIStoreType;
using C = TVekUICtrl;
using S = TVekCompleteColorSet;

// Short names for the usage groups used by the table rows. Colors is also the fixed group of every
// Integer, FontStyle and Ordinal row.
constexpr TVekUIUsageType Blank = TVekUIUsageType::eutBlank_Null;
constexpr TVekUIUsageType Navigation = TVekUIUsageType::eutNavigation;
constexpr TVekUIUsageType Colors = TVekUIUsageType::eutColorSet;
constexpr TVekUIUsageType Format = TVekUIUsageType::eutFormat;

// An ordinal read from a store becomes the enumeration only when it names one of its values;
// anything else keeps the current value rather than producing an enumerator that does not exist.
template <typename E> E OrdinalOr(std::int32_t Ordinal, E Current, E Last) {
    // Only ordinals 0 through Last's value pass, and anything in that range is cast without
    // further checks. For example, with Last = elsSunken, a stored -1 or a value past elsSunken
    // keeps Current.
    if (Ordinal < 0 || Ordinal > static_cast<std::int32_t>(Last)) return Current;
    return static_cast<E>(Ordinal);
}

// A font-style set is a 4-bit value; bits above it name no style.
TFontStyles StylesOf(std::int32_t Bits) {
    // Bits outside the four style flags are dropped, so a stored integer with stray high bits
    // still gives a set made only of known styles.
    return static_cast<TFontStyles>(Bits & (fsBold | fsItalic | fsUnderline | fsStrikeOut));
}

// An accessor of the controller acts on the controller, any other on its colour set.
template <class Get, class Ctrl> decltype(auto) Owner(Ctrl& Controller) {
    // The choice is made at compile time. A getter callable on a const controller is a controller
    // member, and any other getter is taken as a colour-set member, so the row acts on what
    // ColorSet() points to. The parentheses make decltype(auto) yield a reference rather than a
    // copy, so the setters change the real object.
    if constexpr (std::is_invocable_v<Get, const C&>)
        return (Controller);
    else
        return (*Controller.ColorSet());
}

// Reads go through the setters so that the linked controls hear of each change as it is read.
template <T Type, class Get, class Set, class Last = std::nullptr_t>
TVekUICtrlStoreRow Row(const char* Key, TVekUIUsageType Group, Get G, Set Put, Last L = {}) {
    // The current value is the fallback default, so a missing key hands the setter the value it
    // already holds. Each branch picks the store's typed reader. The Ordinal branch reads an
    // integer and bounds it through OrdinalOr with L as the last valid enumerator. Key is captured
    // as a pointer, and every key in the table is a string literal.
    const auto Read = [=](TVekStoreCtrl& Store, C& Controller) {
        auto& Target = Owner<Get>(Controller);
        // Current has the getter's return type, which is also what the Ordinal branch converts to
        // an integer default and back.
        const auto Current = std::invoke(G, Target);
        if constexpr (Type == T::Text)
            std::invoke(Put, Target, Store.ReadString(Key, Current));
        else if constexpr (Type == T::Boolean)
            std::invoke(Put, Target, Store.ReadBool(Key, Current));
        else if constexpr (Type == T::Integer)
            std::invoke(Put, Target, Store.ReadInteger(Key, Current));
        else if constexpr (Type == T::FontStyle)
            std::invoke(Put, Target, StylesOf(Store.ReadInteger(Key, Current)));
        else
            std::invoke(
                Put, Target,
                OrdinalOr(Store.ReadInteger(Key, static_cast<std::int32_t>(Current)), Current, L));
    };
    // Write uses only the getter, never the setter. FontStyle and Ordinal values fall into the
    // last branch and are written as integers through static_cast.
    const auto Write = [=](TVekStoreCtrl& Store, const C& Controller) {
        const auto Value = std::invoke(G, Owner<Get>(Controller));
        if constexpr (Type == T::Text)
            Store.WriteString(Key, Value);
        else if constexpr (Type == T::Boolean)
            Store.WriteBool(Key, Value);
        else
            Store.WriteInteger(Key, static_cast<std::int32_t>(Value));
    };
    // The brace order must follow the struct's fields: Key, Group, Type, Read, Write. ReadAfter
    // keeps its null default unless the ReadAfter helper below sets it.
    return {Key, Group, Type, Read, Write};
}

// These helpers fix the row's type and, except for Boolean, its group. Boolean rows appear in all
// four groups, so Boolean takes its group as the first argument, ahead of the key, which is the
// reverse of Row's order. Integer, FontStyle and Ordinal rows always belong to Colors.
template <class Get, class Set>
TVekUICtrlStoreRow Boolean(TVekUIUsageType Group, const char* Key, Get G, Set Put) {
    return Row<T::Boolean>(Key, Group, G, Put);
}
template <class Get, class Set> TVekUICtrlStoreRow Integer(const char* Key, Get G, Set Put) {
    return Row<T::Integer>(Key, Colors, G, Put);
}
template <class Get, class Set> TVekUICtrlStoreRow FontStyle(const char* Key, Get G, Set Put) {
    return Row<T::FontStyle>(Key, Colors, G, Put);
}
template <class Get, class Set, class E>
TVekUICtrlStoreRow Ordinal(const char* Key, Get G, Set Put, E Last) {
    return Row<T::Ordinal>(Key, Colors, G, Put, Last);
}

// Takes the row by value and returns the marked copy, so it can wrap a row expression inside the
// table's initializer. Anchor must equal an unmarked row's key exactly, since UICtrlReadOrder
// matches it with strcmp. A row whose anchor matches no such key is left out of the read order.
TVekUICtrlStoreRow ReadAfter(const char* Anchor, TVekUICtrlStoreRow R) {
    R.ReadAfter = Anchor;
    return R;
}

} // namespace

const std::vector<TVekUICtrlStoreRow>& UICtrlStoreTable() {
    // Row order here is the saved file's order. Only the two ReadAfter rows are read elsewhere:
    // "CurrUseTypesInBlanks" stands third but is read after "CurrBlankIsNull", the last Blank row,
    // and "Disabled Color" is written before "RW Color" but read after "Hot Color".
    static const std::vector<TVekUICtrlStoreRow> Rows = {
        Row<T::Text>("NullStr", Blank, &C::NullStr, &C::SetNullStr),
        Boolean(Blank, "AllowKbdNull", &C::AllowKbdNull, &C::SetAllowKbdNull),
        ReadAfter("CurrBlankIsNull", Boolean(Blank, "CurrUseTypesInBlanks", &C::UseTypesInBlanks,
                                             &C::SetUseTypesInBlanks)),
        Boolean(Blank, "BlankWhenNull", &C::BlankWhenNull, &C::SetBlankWhenNull),
        Boolean(Blank, "BlankWhenZero", &C::BlankWhenZero, &C::SetBlankWhenZero),
        Boolean(Blank, "BlankIsNull", &C::BlankIsNull, &C::SetBlankIsNull),
        Boolean(Blank, "DateBlankWhenNull", &C::DateBlankWhenNull, &C::SetDateBlankWhenNull),
        Boolean(Blank, "DateBlankWhenZero", &C::DateBlankWhenZero, &C::SetDateBlankWhenZero),
        Boolean(Blank, "DateBlankIsNull", &C::DateBlankIsNull, &C::SetDateBlankIsNull),
        Boolean(Blank, "CurrBlankWhenNull", &C::CurrBlankWhenNull, &C::SetCurrBlankWhenNull),
        Boolean(Blank, "CurrBlankWhenZero", &C::CurrBlankWhenZero, &C::SetCurrBlankWhenZero),
        Boolean(Blank, "CurrBlankIsNull", &C::CurrBlankIsNull, &C::SetCurrBlankIsNull),

        Boolean(Navigation, "Enter As Tab", &C::EnterAsTab, &C::SetEnterAsTab),
        Boolean(Navigation, "ESC As Undo", &C::ESCAsUndo, &C::SetESCAsUndo),
        Boolean(Navigation, "Arrows As Tab", &C::ArrowsAsTab, &C::SetArrowsAsTab),
        Boolean(Navigation, "No Tab on RO", &C::NoTabStopOnReadOnly, &C::SetNoTabStopOnReadOnly),

        Boolean(Colors, "Flat", &S::Flat, &S::SetFlat),
        Boolean(Colors, "ShowFocus", &S::ShowFocus, &S::SetShowFocus),
        Boolean(Colors, "HotTracking", &S::HotTracking, &S::SetHotTracking),
        Integer("Border Size", &S::BorderSize, &S::SetBorderSize),
        Integer("Border Color", &S::BorderColor, &S::SetBorderColor),
        Integer("Border Focus Color", &S::BorderFocusColor, &S::SetBorderFocusColor),
        Integer("Border Hot Color", &S::BorderHotColor, &S::SetBorderHotColor),
        Integer("Border Disabled Color", &S::BorderDisabledColor, &S::SetBorderDisabledColor),
        Boolean(Colors, "FlatBtns", &S::FlatBtns, &S::SetFlatBtns),
        Boolean(Colors, "LineEdit", &S::LineEdit, &S::SetLineEdit),
        Boolean(Colors, "NumDiff", &S::NumDiff, &S::SetNumDiff),
        ReadAfter("Hot Color", Integer("Disabled Color", &S::DisabledColor, &S::SetDisabledColor)),
        Integer("RW Color", &S::RWColor, &S::SetRWColor),
        Integer("RO Color", &S::ROColor, &S::SetROColor),
        Integer("Focus Color", &S::FocusColor, &S::SetFocusColor),
        Integer("Hot Color", &S::HotColor, &S::SetHotColor),
        Integer("RW Font Color", &S::RWFontColor, &S::SetRWFontColor),
        Integer("RO Font Color", &S::ROFontColor, &S::SetROFontColor),
        Integer("Focus Font Color", &S::FocusFontColor, &S::SetFocusFontColor),
        Integer("Hot Font Color", &S::HotFontColor, &S::SetHotFontColor),
        FontStyle("RW Font Style", &S::RWFontStyle, &S::SetRWFontStyle),
        FontStyle("RO Font Style", &S::ROFontStyle, &S::SetROFontStyle),
        FontStyle("Focus Font Style", &S::FocusFontStyle, &S::SetFocusFontStyle),
        FontStyle("Hot Font Style", &S::HotFontStyle, &S::SetHotFontStyle),
        Integer("List Color", &S::ListColor, &S::SetListColor),
        Integer("List Font Color", &S::ListFontColor, &S::SetListFontColor),
        Integer("List Highlight Color", &S::ListHighlightColor, &S::SetListHighlightColor),
        Integer("List Highlight Font Color", &S::ListHighlightFontColor,
                &S::SetListHighlightFontColor),
        Integer("Special RW Color", &S::RWSpecialColor, &S::SetRWSpecialColor),
        Integer("Special RO Color", &S::ROSpecialColor, &S::SetROSpecialColor),
        Integer("Special Focus Color", &S::FocusSpecialColor, &S::SetFocusSpecialColor),
        Integer("Special Hot Color", &S::HotSpecialColor, &S::SetHotSpecialColor),
        Integer("Special RW Font Color", &S::RWSpecialFontColor, &S::SetRWSpecialFontColor),
        Integer("Special RO Font Color", &S::ROSpecialFontColor, &S::SetROSpecialFontColor),
        Integer("Special Focus Font Color", &S::FocusSpecialFontColor,
                &S::SetFocusSpecialFontColor),
        Integer("Special Hot Font Color", &S::HotSpecialFontColor, &S::SetHotSpecialFontColor),
        FontStyle("Special RW Font Style", &S::RWSpecialFontStyle, &S::SetRWSpecialFontStyle),
        FontStyle("Special RO Font Style", &S::ROSpecialFontStyle, &S::SetROSpecialFontStyle),
        FontStyle("Special Focus Font Style", &S::FocusSpecialFontStyle,
                  &S::SetFocusSpecialFontStyle),
        FontStyle("Special Hot Font Style", &S::HotSpecialFontStyle, &S::SetHotSpecialFontStyle),
        Boolean(Colors, "XP Theme for Combos", &S::XPThemesCombos, &S::SetXPThemesCombos),
        Integer("Number Positive Font Color", &S::NumPosFontColor, &S::SetNumPosFontColor),
        Integer("Number Negative Font Color", &S::NumNegFontColor, &S::SetNumNegFontColor),
        FontStyle("Number Positive Font Style", &S::NumPosFontStyle, &S::SetNumPosFontStyle),
        FontStyle("Number Negative Font Style", &S::NumNegFontStyle, &S::SetNumNegFontStyle),
        Integer("Box Frame Size", &S::BoxFrameSize, &S::SetBoxFrameSize),
        Integer("Box Frame Color", &S::BoxFrameColor, &S::SetBoxFrameColor),
        Integer("Box Frame Focus Color", &S::BoxFrameFocusColor, &S::SetBoxFrameFocusColor),
        Integer("Box Frame Hot Color", &S::BoxFrameHotColor, &S::SetBoxFrameHotColor),
        Integer("Box Frame Disabled Color", &S::BoxFrameDisabledColor,
                &S::SetBoxFrameDisabledColor),
        Integer("Box Null Color", &S::BoxNullColor, &S::SetBoxNullColor),
        Integer("Item RW Color", &S::ItemRWColor, &S::SetItemRWColor),
        Integer("Item RO Color", &S::ItemROColor, &S::SetItemROColor),
        Integer("Item Focus Color", &S::ItemFocusColor, &S::SetItemFocusColor),
        Integer("Item Hot Color", &S::ItemHotColor, &S::SetItemHotColor),
        Integer("Item Disabled Color", &S::ItemDisabledColor, &S::SetItemDisabledColor),
        Integer("Mark RW Color", &S::MarkRWColor, &S::SetMarkRWColor),
        Integer("Mark RO Color", &S::MarkROColor, &S::SetMarkROColor),
        Integer("Mark Focus Color", &S::MarkFocusColor, &S::SetMarkFocusColor),
        Integer("Mark Hot Color", &S::MarkHotColor, &S::SetMarkHotColor),
        Integer("Mark Disabled Color", &S::MarkDisabledColor, &S::SetMarkDisabledColor),
        FontStyle("Item RW Font Style", &S::ItemRWFontStyle, &S::SetItemRWFontStyle),
        FontStyle("Item RO Font Style", &S::ItemROFontStyle, &S::SetItemROFontStyle),
        FontStyle("Item Focus Font Style", &S::ItemFocusFontStyle, &S::SetItemFocusFontStyle),
        FontStyle("Item Hot Font Style", &S::ItemHotFontStyle, &S::SetItemHotFontStyle),
        Ordinal("Item Style", &S::ItemStyle, &S::SetItemStyle, TVekLabelStyle::elsSunken),
        Integer("Heading Color", &S::HeadingColor, &S::SetHeadingColor),
        Integer("Heading Focus Color", &S::HeadingFocusColor, &S::SetHeadingFocusColor),
        Integer("Heading Hot Color", &S::HeadingHotColor, &S::SetHeadingHotColor),
        Integer("Heading Disabled Color", &S::HeadingDisabledColor, &S::SetHeadingDisabledColor),
        Integer("Heading Background Color", &S::HeadingBkColor, &S::SetHeadingBkColor),
        Integer("Heading Focus Background Color", &S::HeadingFocusBkColor,
                &S::SetHeadingFocusBkColor),
        Integer("Heading Hot Background Color", &S::HeadingHotBkColor, &S::SetHeadingHotBkColor),
        Integer("Heading Disabled Background Color", &S::HeadingDisabledBkColor,
                &S::SetHeadingDisabledBkColor),
        FontStyle("Heading Font Style", &S::HeadingFontStyle, &S::SetHeadingFontStyle),
        FontStyle("Heading Focus Font Style", &S::HeadingFocusFontStyle,
                  &S::SetHeadingFocusFontStyle),
        FontStyle("Heading Hot Font Style", &S::HeadingHotFontStyle, &S::SetHeadingHotFontStyle),
        Ordinal("Heading Style", &S::HeadingStyle, &S::SetHeadingStyle, TVekLabelStyle::elsSunken),
        Ordinal("Frame Style", &S::GroupFrameStyle, &S::SetGroupFrameStyle,
                TVekGroupFrameStyle::egfsRound),
        Integer("Frame Width", &S::GroupFrameWidth, &S::SetGroupFrameWidth),

        Boolean(Format, "NegAsBrackets", &C::NegAsBrackets, &C::SetNegAsBrackets),
    };
    // The reference stays valid for the whole program, which the element pointers held by
    // UICtrlReadOrder rely on.
    return Rows;
}

const std::vector<const TVekUICtrlStoreRow*>& UICtrlReadOrder() {
    // The immediately invoked lambda runs once, on the first call. The static's initialisation is
    // thread-safe under C++11 rules.
    static const std::vector<const TVekUICtrlStoreRow*> Order = [] {
        std::vector<const TVekUICtrlStoreRow*> Out;
        const auto& Rows = UICtrlStoreTable();
        for (const TVekUICtrlStoreRow& R : Rows) {
            // Marked rows are skipped in the main pass and emitted only behind their anchor. An
            // anchor is itself never a marked row, because the inner scan runs only for unmarked
            // rows, so chains of ReadAfter are not followed.
            if (R.ReadAfter) continue;
            Out.push_back(&R);
            // For each unmarked row, the whole table is scanned for rows anchored to it, and these
            // are appended in file order. For example, reaching "Hot Color" appends it and then
            // "Disabled Color". The scan is quadratic, but it runs only once.
            for (const TVekUICtrlStoreRow& Late : Rows)
                if (Late.ReadAfter && std::strcmp(Late.ReadAfter, R.Key) == 0) Out.push_back(&Late);
        }
        // The list holds every row exactly once, provided each anchor names an unmarked key.
        return Out;
    }();
    return Order;
}

} // namespace lumo

#include "VekCalcSettingsTable.h"

#include "LumoConvert.h"
#include "LumoFontList.h"
#include "LumoStoreCtrl.h"
#include "VekCalcFontSizes.h"
#include "VekCalcScale.h"
#include "VekCalcText.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <utility>

namespace vekcalc {

using namespace lumo;

namespace {

using O = TVekCalcOptions;

// A default that is whatever the member holds when reading starts.
struct TUnchanged {};
constexpr TUnchanged Unchanged;

// A setting's default: a fixed value, one worked out from the members read before it, or the
// member's value unchanged.
template <class T> class TDefault {
public:
    template <class U>
    requires std::convertible_to<U, T> &&(!std::invocable<U, const O&>)TDefault(U&& Value)
        : FFixed(std::forward<U>(Value)) {}
    template <class F>
    requires std::invocable<F, const O&> TDefault(F Derive) : FDerive(Derive) {}
    TDefault(TUnchanged) : FUnchanged(true) {}

    T Of(const O& Values, T O::*Member) const {
        if (FUnchanged) return Values.*Member;
        return FDerive ? FDerive(Values) : FFixed;
    }

private:
    T FFixed{};
    T (*FDerive)(const O&) = nullptr;
    bool FUnchanged = false;
};

// The values an integer setting may take; another stored value reads as the default.
struct TRange {
    std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    std::int32_t Max = std::numeric_limits<std::int32_t>::max();
};

constexpr TRange FontSizes{MinFontSize, MaxFontSize};

// Beyond any screen: a larger stored size is a damaged one.
constexpr std::int32_t MaxWindowExtent = 100000;

TVekSettingRow Boolean(const char* Key, bool O::*Member, TDefault<bool> Default) {
    return {
        Key, TVekSettingType::Boolean,
        [=](TVekStoreCtrl& Store, O& V) { V.*Member = Store.ReadBool(Key, Default.Of(V, Member)); },
        [=](TVekStoreCtrl& Store, const O& V) { Store.WriteBool(Key, V.*Member); }};
}

TVekSettingRow Integer(const char* Key, std::int32_t O::*Member, TDefault<std::int32_t> Default,
                       TRange Valid = {}) {
    return {Key, TVekSettingType::Integer,
            [=](TVekStoreCtrl& Store, O& V) {
                const std::int32_t Fallback = Default.Of(V, Member);
                const std::int32_t Value = Store.ReadInteger(Key, Fallback);
                V.*Member = Value >= Valid.Min && Value <= Valid.Max ? Value : Fallback;
            },
            [=](TVekStoreCtrl& Store, const O& V) { Store.WriteInteger(Key, V.*Member); }};
}

TVekSettingRow Colour(const char* Key, TColor O::*Member, TDefault<TColor> Default) {
    return {Key, TVekSettingType::Colour,
            [=](TVekStoreCtrl& Store, O& V) {
                V.*Member = Store.ReadColor(Key, Default.Of(V, Member));
            },
            [=](TVekStoreCtrl& Store, const O& V) { Store.WriteColor(Key, V.*Member); }};
}

// Text keeps the stored text of a value read, so that the engine can read the decimal written
// back exactly; it is left empty where the default is taken.
TVekSettingRow Float(const char* Key, Extended O::*Member, std::string O::*Text,
                     TDefault<Extended> Default) {
    return {Key, TVekSettingType::Float,
            // Read in the engine's own precision: a 64-bit float would cut the digits written and
            // turn a value beyond its range (1E400, say) into the default.
            [=](TVekStoreCtrl& Store, O& V) {
                const std::string Stored = Store.ReadString(Key, "");
                const Extended NoNumber = std::numeric_limits<Extended>::quiet_NaN();
                const Extended Value = ParseFloatTextDef(Stored, NoNumber);
                const bool Read = !std::isnan(Value);
                V.*Member = Read ? Value : Default.Of(V, Member);
                V.*Text = Read ? Stored : std::string();
            },
            // The text, where it stands for the value, is the exact decimal the value came from.
            [=](TVekStoreCtrl& Store, const O& V) {
                if (!(V.*Text).empty() && ParseFloatText(V.*Text) == V.*Member)
                    Store.WriteString(Key, V.*Text);
                else
                    Store.WriteFloat(Key, StoredMemoryDecimals, V.*Member);
            }};
}

// A face name is written as text; one that cannot name a face (see IsFaceName) reads as the
// default, which is then what gets written back.
TVekSettingRow FaceName(const char* Key, QString O::*Member, TDefault<QString> Default) {
    return {Key, TVekSettingType::Text,
            [=](TVekStoreCtrl& Store, O& V) {
                const QString Fallback = Default.Of(V, Member);
                const QString Stored = ToQ(Store.ReadString(Key, FromQ(Fallback)));
                V.*Member = IsFaceName(Stored) ? Stored : Fallback;
            },
            [=](TVekStoreCtrl& Store, const O& V) { Store.WriteString(Key, FromQ(V.*Member)); }};
}

} // namespace

const std::vector<TVekSettingRow>& SettingsTable() {
    static const std::vector<TVekSettingRow> Rows = {
        Boolean("Initial", &O::Initial, true),
        Boolean("Radians", &O::Radians, true),
        Boolean("Paper Visible", &O::PaperVisible, true),
        Boolean("Paper Button Visible", &O::PaperButtonVisible, true),
        Integer("Decimals", &O::Decimals, 2, {0, 18}),
        Float("Memory", &O::Memory, &O::MemoryText, 0),
        Boolean("UseThousandsSep", &O::UseThousandsSep, true),
        Boolean("XP Buttons", &O::XPButtons, true),
        Boolean("Sunken Font", &O::SunkenFont, true),
        Colour("ValueDisplayColour", &O::ValueDisplayColour, cl3DLight),
        Colour("ValueDisplayFontColour", &O::ValueDisplayFontColour, clWindowText),
        Colour("MemoryDisplayColour", &O::MemoryDisplayColour, cl3DLight),
        Colour("MemoryDisplayFontColour", &O::MemoryDisplayFontColour, clHighlight),
        Colour("BackPanelColour", &O::BackPanelColour, clGrayText),
        // The UI controller's focus colour as it stands.
        Colour("FocusColour", &O::FocusColour, Unchanged),
        Colour("Button1Colour", &O::Button1Colour, clBtnFace),
        Colour("Button1FontColour", &O::Button1FontColour, clBlack),
        Colour("Button2Colour", &O::Button2Colour, clInfoBk),
        Colour("Button2FontColour", &O::Button2FontColour, clWindowText),
        Colour("Button3Colour", &O::Button3Colour, cl3DLight),
        Colour("Button3FontColour", &O::Button3FontColour, clWindowText),
        FaceName("DispFont", &O::DispFont, "Arial"),
        Integer("DispFontSize", &O::DispFontSize, 10, FontSizes),
        Colour("PaperColour", &O::PaperColour, clInfoBk),
        Colour("PaperFontColour", &O::PaperFontColour, clInfoText),
        // The paper follows the display font unless given one of its own.
        FaceName("PaperFont", &O::PaperFont, [](const O& V) { return V.DispFont; }),
        Integer(
            "PaperFontSize", &O::PaperFontSize,
            [](const O& V) { return std::max(V.DispFontSize - 2, FontSizes.Min); }, FontSizes),
        Colour("Hint Colour", &O::HintColour, clInfoBk),
        Integer("Hint State", &O::HintState, 1),
        Integer("Hint Pause", &O::HintPause, 500),
        Integer("Hint Hide Pause", &O::HintHidePause, 2500),
        Integer("Hint Short Pause", &O::HintShortPause, 50),
        Boolean("Use Tray Icon", &O::UseTray, false),
        Boolean("Prefix Functions", &O::PrefixFunctions, true),
        Boolean("Precedence", &O::Precedence, true),
        Boolean("Binary Percent", &O::BinaryPercent, false),
        Integer("Start Display", &O::StartDisplay, sdPrecedence | sdPrefixFunctions),
        // The engine's option as it stands.
        Boolean("Operator Same Line", &O::OperatorSameLine, Unchanged),
        Boolean("Use Last Position", &O::UseLastPos, false),
        Integer("Left Position", &O::LeftPos, 0),
        Integer("Top Position", &O::TopPos, 0),
        // Added later, each at the end: the keys before them are as earlier versions wrote them.
        Boolean("ExactArithmetic", &O::ExactArithmetic, true),
        Boolean("KeepPaperTrail", &O::KeepPaperTrail, true),
        // The window fits a stored size to its smallest size and to the screen.
        Integer("Window Width", &O::WindowWidth, 0, {0, MaxWindowExtent}),
        Integer("Window Height", &O::WindowHeight, 0, {0, MaxWindowExtent}),
        Integer("Zoom", &O::Zoom, MinZoom, {MinZoom, MaxZoom}),
    };
    return Rows;
}

TVekCalcOptions ReadOptions(TVekStoreCtrl& Store, const TVekCalcOptions& Current) {
    TVekCalcOptions Values = Current;
    for (const TVekSettingRow& Row : SettingsTable())
        Row.Read(Store, Values);
    return Values;
}

void WriteOptions(TVekStoreCtrl& Store, const TVekCalcOptions& Values) {
    for (const TVekSettingRow& Row : SettingsTable())
        Row.Write(Store, Values);
}

} // namespace vekcalc

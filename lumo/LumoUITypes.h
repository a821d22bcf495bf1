// What a UI controller and the controls linked to it know of each other.
#pragma once

#include <cstdint>
#include <functional>

namespace lumo {

class TVekUICtrl;

// The groups of settings a controller hands to its controls.
enum class TVekUIUsageType { eutColorSet, eutBlank_Null, eutNavigation, eutFormat };

// A set of usage groups, stored as a byte with bit n for the n-th value.
using TVekUIUsageTypes = std::uint8_t;
constexpr TVekUIUsageTypes UsageBit(TVekUIUsageType T) {
    return static_cast<TVekUIUsageTypes>(1u << static_cast<unsigned>(T));
}
constexpr TVekUIUsageTypes AllUIUsage = 0x0F;
constexpr bool HasUsage(TVekUIUsageTypes Set, TVekUIUsageType T) {
    return (Set & UsageBit(T)) != 0;
}

// When a control paints with its special colours.
enum class TVekSpecialColorType { escNone, escEvent, escPopup, escAutoPopup };

// The special-colour question: Sender is the control asking; UseSpecialColor comes in False.
using TVekSpecialColorEvent = std::function<void(void* Sender, bool& UseSpecialColor)>;

// Library control kinds, each told of controller changes in its own way.
enum class TVekControlKind { Edit, ButtonPanel, ComboBox, CheckBox, GroupBox, Panel, Other };

// Implemented by every library control that can link to a controller. The controller calls
// these while the control is registered; the control unregisters in its destructor.
class IVekLinkedControl {
public:
    virtual TVekControlKind ControlKind() const = 0;
    // The controller's colour set changed (values other than the flat switches).
    virtual void UICtrlColorSetChanged() = 0;
    // Flat, FlatBtns, LineEdit or XPThemesCombos changed, or an update of the set ended.
    virtual void UICtrlFlatChanged() = 0;
    // Blank, null or format settings changed.
    virtual void UICtrlSettingsChanged() = 0;
    // The controller is being destroyed: drop every reference to it.
    virtual void UICtrlDestroyed(TVekUICtrl* Controller) = 0;

protected:
    ~IVekLinkedControl() = default;
};

} // namespace lumo

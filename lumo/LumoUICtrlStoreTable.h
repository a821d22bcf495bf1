// The UI controller's stored keys, one row each, in the order they stand in a saved file. Loading
// and saving both walk this table, so a key, its group and how its value is written are said once.
#pragma once

#include "LumoUITypes.h"

#include <functional>
#include <vector>

namespace lumo {

class TVekStoreCtrl;
class TVekUICtrl;

// How a value is written: text as is, Booleans as 1/0, integers (colours, sizes) in decimal,
// font styles as their bit value, enumerations as their ordinal.
enum class TVekUIStoreType { Text, Boolean, Integer, FontStyle, Ordinal };

// Each read falls back to the value held when the key is absent, so there is no default column:
// a missing key never changes a setting.
struct TVekUICtrlStoreRow {
    const char* Key;
    TVekUIUsageType Group;
    TVekUIStoreType Type;
    std::function<void(TVekStoreCtrl&, TVekUICtrl&)> Read;
    std::function<void(TVekStoreCtrl&, const TVekUICtrl&)> Write;
    // Set where loading has always read the key later than it is written: right after this key.
    // The controls notified on the way see the settings change in that order.
    const char* ReadAfter = nullptr;
};

// Every row, in file order.
const std::vector<TVekUICtrlStoreRow>& UICtrlStoreTable();
// The same rows in the order loading reads them.
const std::vector<const TVekUICtrlStoreRow*>& UICtrlReadOrder();

} // namespace lumo

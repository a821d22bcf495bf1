// The settings file of the calculator window: one row per key of its section, in the order the
// keys are written. A row gives the key, how its value is written, its default and the member
// of TVekCalcOptions that holds it; reading and writing the file both go through the rows, so a
// setting added or renamed is one row.
#pragma once

#include "VekCalcOptions.h"

#include <functional>
#include <string>
#include <vector>

namespace lumo {
class TVekStoreCtrl;
}

namespace vekcalc {

// How a value is written: Boolean "1" or "0"; Integer as decimal text; Colour as a signed
// decimal (system colours are negative); Float as fixed-point text with up to 15 decimals in the
// system's decimal separator; Text unchanged.
enum class TVekSettingType { Boolean, Integer, Colour, Float, Text };

struct TVekSettingRow {
    std::string Key;
    TVekSettingType Type;
    // Reads the key into its member of Values. A missing or unreadable value gives the row's
    // default, which may depend on the members read before it or keep the member's value.
    std::function<void(lumo::TVekStoreCtrl& Store, TVekCalcOptions& Values)> Read;
    // Writes the member to the key.
    std::function<void(lumo::TVekStoreCtrl& Store, const TVekCalcOptions& Values)> Write;
};

// Every stored setting, in the order the keys are written.
const std::vector<TVekSettingRow>& SettingsTable();

// Reads every setting in the table's order. Current is what the calculator holds now; the
// settings whose default is their current value keep it when their key is missing.
TVekCalcOptions ReadOptions(lumo::TVekStoreCtrl& Store, const TVekCalcOptions& Current);

// Writes every setting in the table's order.
void WriteOptions(lumo::TVekStoreCtrl& Store, const TVekCalcOptions& Values);

} // namespace vekcalc

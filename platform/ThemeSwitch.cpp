#include "ThemeSwitch.h"

#include <utility>

namespace platform {

namespace {

ThemeKeySource& KeyOverride() {
    static ThemeKeySource Source;
    return Source;
}

} // namespace

ThemeKey ReadThemeKey() {
    if (KeyOverride()) return KeyOverride()();
    return ThemeKey{true, std::nullopt};
}

void OverrideThemeKeySource(ThemeKeySource Source) {
    KeyOverride() = std::move(Source);
}

} // namespace platform

#include "ThemeSwitch.h"

#include "UserRegistry.h"

#include <utility>

namespace platform {

namespace {

constexpr const char* ThemeManagerKey =
    "Software\\Microsoft\\Windows\\CurrentVersion\\ThemeManager";
constexpr const char* ThemeActiveValue = "ThemeActive";

ThemeKeySource& KeyOverride() {
    static ThemeKeySource Source;
    return Source;
}

} // namespace

ThemeKey ReadThemeKey() {
    if (KeyOverride()) return KeyOverride()();
    // The user can switch themes off in the registry stand-in; without the key there, the
    // desktop's own (themed) drawing applies.
    const UserRegistry Registry(RegistryRoot::CurrentUser);
    if (Registry.KeyExists(ThemeManagerKey))
        return ThemeKey{true, Registry.ReadValue(ThemeManagerKey, ThemeActiveValue)};
    return ThemeKey{true, std::nullopt};
}

void OverrideThemeKeySource(ThemeKeySource Source) {
    KeyOverride() = std::move(Source);
}

} // namespace platform

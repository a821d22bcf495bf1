// The per-user switch that says whether the desktop draws themed controls. The switch is a key
// that may be absent, holding an optional text value ("0" turns themes off).
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

struct ThemeKey {
    bool Exists = false;
    std::optional<std::string> Value;
};

// Reads the switch from the current user's registry stand-in (UserRegistry.h). When the key is
// not there, it counts as present with no value, which the library reads as "themes active". A
// source may throw when the stored value is unreadable; the error reaches the caller.
ThemeKey ReadThemeKey();

using ThemeKeySource = std::function<ThemeKey()>;

// Makes ReadThemeKey answer from Source until called again with an empty function.
void OverrideThemeKeySource(ThemeKeySource Source);

} // namespace platform

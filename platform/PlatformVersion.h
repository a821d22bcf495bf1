// Version numbers of the platform layer. Version-dependent code in the library asks for these
// instead of probing the operating system, so every install takes the same (modern) path.
#pragma once

#include <optional>

namespace platform {

struct VersionNumbers {
    int Major = 0;
    int Minor = 0;
};

// The version this layer reports: the override when one is set, else the layer's own version.
VersionNumbers PlatformVersion();

// Makes PlatformVersion report Version until it is called again with std::nullopt. Lets tests
// exercise the paths taken on older versions.
void OverridePlatformVersion(std::optional<VersionNumbers> Version);

} // namespace platform

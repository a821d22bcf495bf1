#include "PlatformVersion.h"

namespace platform {

namespace {

// Everything this layer provides (themes, per-user folders, taskbar grouping) is the modern
// variety, so it reports a version of the modern family.
constexpr VersionNumbers LayerVersion{10, 0};

std::optional<VersionNumbers>& VersionOverride() {
    static std::optional<VersionNumbers> Override;
    return Override;
}

} // namespace

VersionNumbers PlatformVersion() {
    return VersionOverride().value_or(LayerVersion);
}

void OverridePlatformVersion(std::optional<VersionNumbers> Version) {
    VersionOverride() = Version;
}

} // namespace platform

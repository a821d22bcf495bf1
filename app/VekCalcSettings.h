// The program-wide settings of the calculator window that live outside the engine and the
// controls. The window fills them from the settings table when it is created.
#pragma once

#include "LumoColors.h"

#include <QString>

#include <cstdint>

namespace vekcalc {

struct TVekCalcSettings {
    QString DispFont;
    std::int32_t DispFontSize{};
    bool XPButtons{};
    bool SunkenFont{};
    std::int32_t StartDisplay{};
    bool UseLastPos{};
    std::int32_t LeftPos{};
    std::int32_t TopPos{};
    // The window's client size as last left (0: none stored, the smallest size) and its zoom in
    // percent.
    std::int32_t WindowWidth{};
    std::int32_t WindowHeight{};
    std::int32_t Zoom{};
    std::int32_t HintState{};
    std::int32_t HintPause{};
    std::int32_t HintHidePause{};
    std::int32_t HintShortPause{};
    lumo::TColor HintColour{};
    // The paper trail is saved as it grows and restored at the next start.
    bool KeepPaperTrail{};

    bool operator==(const TVekCalcSettings&) const = default;
};

// Lines written at start-up, one bit each.
enum TStartDisplayBit : std::int32_t {
    sdPrecedence = 1,
    sdPrefixFunctions = 2,
    sdAngleMode = 4,
    sdBinaryPercent = 8,
};

} // namespace vekcalc

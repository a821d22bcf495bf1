// The program-wide settings of the calculator window that live outside the engine and the
// controls, with the values they hold before anything is read (the defaults of their keys).
#pragma once

#include "LumoColors.h"

#include <QString>

#include <cstdint>

namespace vekcalc {

struct TVekCalcSettings {
    QString DispFont = "Arial";
    int DispFontSize = 10;
    bool XPButtons = true;
    bool SunkenFont = true;
    std::int32_t StartDisplay = 3;
    bool UseLastPos = false;
    int LeftPos = 0;
    int TopPos = 0;
    int HintState = 1;
    int HintPause = 500;
    int HintHidePause = 2500;
    int HintShortPause = 50;
    lumo::TColor HintColour = lumo::clInfoBk;
};

// Lines written at start-up, one bit each.
enum TStartDisplayBit : std::int32_t {
    sdPrecedence = 1,
    sdPrefixFunctions = 2,
    sdAngleMode = 4,
    sdBinaryPercent = 8,
};

} // namespace vekcalc

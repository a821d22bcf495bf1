// Every setting the calculator keeps between runs, as plain values: what the window reads from
// the settings file when it is created and writes back when it is destroyed, and what the
// options dialog is filled from and applies. How each one is stored is in the settings table.
#pragma once

#include "LumoColors.h"
#include "LumoTypes.h"
#include "VekCalcSettings.h"

#include <QString>

#include <cstdint>
#include <string>

namespace vekcalc {

// The memory is kept in the settings file with this many decimals.
inline constexpr std::uint8_t StoredMemoryDecimals = 15;

// The program-wide settings, plus those the engine, the controls and the window itself hold.
struct TVekCalcOptions : TVekCalcSettings {
    // The first run is not over yet.
    bool Initial{};

    // Engine: radians (else degrees), decimal places, memory and calculation options.
    bool Radians{};
    std::int32_t Decimals{};
    lumo::Extended Memory{};
    // The decimal Memory stands for, as the settings file keeps it (StoredMemoryDecimals places):
    // read from the file or written by the engine from its exact memory, for the engine to read
    // back exactly; empty when no number was stored.
    std::string MemoryText;
    bool ExactArithmetic{};
    bool UseThousandsSep{};
    bool PrefixFunctions{};
    bool Precedence{};
    bool BinaryPercent{};
    bool OperatorSameLine{};

    // Window: the paper area, its caption button and the tray icon.
    bool PaperVisible{};
    bool PaperButtonVisible{};
    bool UseTray{};

    // Colours of the displays, the back panel, the focus and the three button types.
    lumo::TColor ValueDisplayColour{};
    lumo::TColor ValueDisplayFontColour{};
    lumo::TColor MemoryDisplayColour{};
    lumo::TColor MemoryDisplayFontColour{};
    lumo::TColor BackPanelColour{};
    lumo::TColor FocusColour{};
    lumo::TColor Button1Colour{};
    lumo::TColor Button1FontColour{};
    lumo::TColor Button2Colour{};
    lumo::TColor Button2FontColour{};
    lumo::TColor Button3Colour{};
    lumo::TColor Button3FontColour{};

    // The paper trail list.
    lumo::TColor PaperColour{};
    lumo::TColor PaperFontColour{};
    QString PaperFont;
    std::int32_t PaperFontSize{};

    bool operator==(const TVekCalcOptions&) const = default;
};

} // namespace vekcalc

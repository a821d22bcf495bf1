// Library-wide constants and defaults. The defaults are read by stores and controls when they are
// created and copied; changing one later affects only objects created afterwards.
#pragma once

#include "LumoTypes.h"

#include <string>

namespace lumo {

// Each constant is the nearest Extended to the digits written; pi is therefore
// 0xC90FDAA22168C234p-62, a hair below the true value, and the calculator shows exactly that
// number.
inline constexpr Extended ConstE = 2.718281828459045235L;
inline constexpr Extended ConstPi = 3.141592653589793238L;
inline constexpr Extended ConstInvPi = 0.3183098861837906715L;
inline constexpr Extended ConstHalfPi = 1.570796326794896619L;
inline constexpr Extended MaxTrigArgument = 9223372036854775808.0L; // 2^63
inline constexpr Extended DegreesPerRadian = 57.29577951308232088L;
inline constexpr Extended RadiansPerDegree = 0.01745329251994329577L;
inline constexpr Extended EulerGamma = 0.5772156649015328606L;
inline constexpr Extended GoldenRatioConjugate = 0.6180339887498948482L;
inline constexpr Extended SpeedOfLight = 299792458.0L;
inline constexpr Extended StandardGravity = 9.80665L;

// Relative tolerance of FloatsMatch.
extern Extended MatchRatio;

enum class TVekRegIniType { eriNeither, eriRegistry, eriIniFile, eriBufferedIniFile };

extern TVekRegIniType DefaultRegIniType;
extern std::string DefaultRegPath;
extern std::string DefaultRegSection;
extern std::string DefaultIniFile;
extern std::string DefaultIniSection;
extern bool DefaultEnterAsTab;
extern bool DefaultESCAsUndo;
extern bool DefaultArrowsAsTab;
extern bool DefaultNoTabStopOnReadOnly;
extern std::string DefaultNullStr;
extern bool ClearModifiedOnEnter;

} // namespace lumo

// The component library's defaults. Stores and controls read them when they are created and
// copied; changing one later affects only objects created afterwards.
#pragma once

#include <string>

namespace lumo {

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

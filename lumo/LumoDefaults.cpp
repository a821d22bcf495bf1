#include "LumoDefaults.h"

namespace lumo {

TVekRegIniType DefaultRegIniType = TVekRegIniType::eriNeither;
std::string DefaultRegPath = "\\Software\\Vek Consultancy";
std::string DefaultRegSection = "Defaults";
// %AppDir% is expanded when the store opens the file.
std::string DefaultIniFile = "%AppDir%/lumo.ini";
std::string DefaultIniSection = "Defaults";
bool DefaultEnterAsTab = true;
bool DefaultESCAsUndo = true;
bool DefaultArrowsAsTab = true;
bool DefaultNoTabStopOnReadOnly = true;
std::string DefaultNullStr = "<empty>";
bool ClearModifiedOnEnter = true;

} // namespace lumo

// Platform checks and folder helpers used by the component library and the start-up code.
#pragma once

#include <string>

namespace lumo {

bool IsXPOrLater();
bool IsVistaOrLater();
// Whether the desktop draws themed controls.
bool VisualThemesActive();
// The login name from the password database; empty when it cannot be read.
std::string LoginUserName();
// Every %USER% (any letter case) replaced by the login name, or "vek" when there is none.
std::string ExpandUserToken(const std::string& S);
bool FolderExists(const std::string& Path);
// Path separator helpers; on this platform the separator is '/'.
void AddTrailingBackslash(std::string& Path);
void DropTrailingBackslash(std::string& Path);
std::string SystemFolderPath();
std::string WindowsFolderPath();
std::string TempFolderPath();

} // namespace lumo

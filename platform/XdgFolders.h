// Per-user folders after the XDG base-directory and user-dirs conventions. Every path is
// returned without a final '/' (except the root itself).
#pragma once

#include <string>

namespace platform {

// $HOME, or the home folder of the password database when HOME is unset or empty.
std::string HomeFolder();
// $XDG_CONFIG_HOME when it is an absolute path, else ~/.config.
std::string ConfigHome();
// $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
std::string DataHome();
// The user's documents, pictures and music folders as named in user-dirs.dirs of the config
// home, else ~/Documents, ~/Pictures and ~/Music.
std::string DocumentsFolder();
std::string PicturesFolder();
std::string MusicFolder();
// $TMPDIR when set and not empty, else /tmp.
std::string TempFolder();

} // namespace platform

// The data module every window of the program shares: the two settings stores, the glyph list
// and the two UI controllers. Created before the main window and destroyed after it, so the
// window's settings reach the store before the store writes its file.
#pragma once

#include "LumoStoreCtrl.h"
#include "LumoUICtrl.h"
#include "VekCalcGlyphs.h"

#include <string>

namespace vekcalc {

// The folder of the configuration files, always ending in '/', and the user part of their
// names. Set once by DataModuleCreate.
extern std::string ConfigFolder;
extern std::string ConfigUser;
// The folder of the executable, ending in '/'; the main window fills it.
extern std::string ProgramFolder;

// A portable build keeps its configuration beside the executable.
inline constexpr bool PortableBuild = false;

// The INI file the history list stores itself in.
struct TVekIniLink {
    std::string IniFile;
};

class TVekCalcDM {
public:
    TVekCalcDM();
    ~TVekCalcDM();
    TVekCalcDM(const TVekCalcDM&) = delete;
    TVekCalcDM& operator=(const TVekCalcDM&) = delete;

    // Chooses the configuration folder and user and points both stores at their files.
    void DataModuleCreate();
    // Makes GrpUICtrl's colour set follow UICtrl's (called after every use of the options).
    void SyncGroupColorSet();

    // Writes the settings file now; false when it could not be written (SettingsError says
    // why).
    bool FlushSettings();
    std::string SettingsError() const;

    // The settings file, named in messages even when the store is kept from it.
    std::string SettingsFile;
    // The history file; empty when the folder is refused.
    TVekIniLink RegCtrl;
    // The paper trail kept between runs; empty when the folder is refused.
    std::string PaperTrailFile;
    // Why the paper trail could not be saved at the end of the run; empty when it was.
    std::string PaperTrailError;
    // Why the history could not be saved at the end of the run; empty when it was.
    std::string HistoryError;
    // Why the configuration folder could not be created or is refused; empty when it is used.
    std::string ConfigFolderError;
    // The folder belongs to another user or others may write into it: the settings are the
    // defaults and nothing is read from or written to it.
    bool ConfigFolderRefused = false;
    TVekGlyphList NewBmps;
    lumo::TVekUICtrl UICtrl;
    lumo::TVekUICtrl GrpUICtrl;
    lumo::TVekStoreCtrl StoreCtrl;
};

// The running data module, or nullptr outside its lifetime.
TVekCalcDM* VekCalcDM();

} // namespace vekcalc

#include "VekCalcData.h"

#include "DefaultPrinter.h"
#include "LumoColorSets.h"
#include "LumoControllerStyle.h"
#include "LumoSystem.h"
#include "PrintModule.h"
#include "TextFiles.h"
#include "UserRegistry.h"
#include "XdgFolders.h"

#include <QCoreApplication>

#include <chrono>

namespace vekcalc {

std::string ConfigFolder;
std::string ConfigUser;
std::string ProgramFolder;

namespace {

TVekCalcDM* RunningModule = nullptr;

std::string ExecutableFolder() {
    std::string Folder = QCoreApplication::applicationDirPath().toStdString();
    lumo::AddTrailingBackslash(Folder);
    return Folder;
}

// The registered owner of the machine, asked of the machine-wide registry; "(Unknown)" when
// its key cannot be opened.
std::string RegisteredOwner() {
    platform::UserRegistry Machine(platform::RegistryRoot::LocalMachine);
    const char* Key = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
    if (!Machine.KeyExists(Key)) return "(Unknown)";
    return Machine.ReadValue(Key, "RegisteredOwner").value_or("");
}

} // namespace

TVekCalcDM* VekCalcDM() {
    return RunningModule;
}

TVekCalcDM::TVekCalcDM() {
    ApplyMainControllerStyle(UICtrl);
    ApplyGroupControllerStyle(GrpUICtrl);
    StoreCtrl.SetRegIniType(lumo::TVekRegIniType::eriBufferedIniFile);
    StoreCtrl.SetIniSection("Properties");
    StoreCtrl.SetRegPath("\\Software\\Vek Consultancy");
    StoreCtrl.SetRegSection("Properties");
    DataModuleCreate();
    RunningModule = this;
    // The printer's fonts are listed through the printing module, loaded only when they are.
    platform::SetDefaultPrinterSource([] {
        QString Error;
        const TPrintModule* Printing = LoadPrintModule(Error);
        return Printing ? Printing->DefaultPrinterName() : QString();
    });
}

TVekCalcDM::~TVekCalcDM() {
    if (RunningModule == this) RunningModule = nullptr;
    // The store control writes its buffered file as it is destroyed, after everything above.
}

void TVekCalcDM::DataModuleCreate() {
    if (PortableBuild) {
        ConfigFolder = ExecutableFolder();
        ConfigUser = "vek";
    } else {
        // The per-user application-data folder; a relative answer counts as none.
        std::string AppData = platform::ConfigHome();
        if (!AppData.empty() && AppData.front() != '/') AppData.clear();
        lumo::AddTrailingBackslash(AppData);
        ConfigFolder = AppData.empty() ? ExecutableFolder() : AppData + "VekCalc/";
        // Every missing level is created, private like the files: on a fresh account even
        // ~/.config may not exist yet. A failure shows when the settings cannot be saved.
        if (platform::CreateFolderPath(ConfigFolder, ConfigFolderError))
            ConfigFolderRefused = !platform::IsOwnFolder(
                ConfigFolder, platform::FolderSharing::ReadableByOthers, ConfigFolderError);
        ConfigUser = lumo::LoginUserName();
        if (ConfigUser.empty()) ConfigUser = RegisteredOwner();
        if (ConfigUser.empty()) ConfigUser = "vek";
    }
    const std::string SettingsName = ConfigUser + ".cfg";
    const std::string HistoryName = ConfigUser + "-alt.cfg";
    const std::string PaperTrailName = ConfigUser + "-tape.cfg";
    SettingsFile = ConfigFolder + SettingsName;
    // Files in a folder another user can change are neither read nor written: a link there
    // would have our settings written into whatever file it points to.
    if (ConfigFolderRefused) return;
    // Left by a save of ours that was killed midway; a minute old, no running save still owns
    // them. Only those of our own files go: the folder may be shared (the executable's).
    platform::RemoveStaleTemporaryFiles(ConfigFolder, {SettingsName, HistoryName, PaperTrailName},
                                        std::chrono::minutes(1));
    RegCtrl.IniFile = ConfigFolder + HistoryName;
    PaperTrailFile = ConfigFolder + PaperTrailName;
    // The folder comes from the environment and the name from the account: both are used as
    // they are, with nothing in them taken for a macro.
    StoreCtrl.SetIniFileLiteral(true);
    StoreCtrl.SetIniFile(SettingsFile);
}

void TVekCalcDM::SyncGroupColorSet() {
    lumo::TVekCompleteColorSet& Group = *GrpUICtrl.ColorSet();
    Group.Assign(*UICtrl.ColorSet());
    Group.SetItemRWFontStyle(0);
    Group.SetItemROFontStyle(0);
    Group.SetItemFocusFontStyle(0);
    Group.SetItemHotFontStyle(0);
    Group.SetGroupFrameStyle(lumo::TVekGroupFrameStyle::egfsRound);
}

bool TVekCalcDM::FlushSettings() {
    return !ConfigFolderRefused && StoreCtrl.Flush();
}

std::string TVekCalcDM::SettingsError() const {
    return ConfigFolderRefused ? "its folder is not safe to write to" : StoreCtrl.LastError();
}

} // namespace vekcalc

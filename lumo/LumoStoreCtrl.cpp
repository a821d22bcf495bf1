#include "LumoStoreCtrl.h"

#include "LumoConvert.h"
#include "LumoIniFile.h"
#include "LumoSystem.h"

#include "UserRegistry.h"
#include "XdgFolders.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>

namespace lumo {

namespace {

// The folder macros a file name may start with. "%USER%" is expanded separately, anywhere in
// the name.
constexpr const char* SMacroAppDir = "%APPDIR%";
constexpr const char* SMacroAppDataDir = "%APPDATADIR%";
constexpr const char* SMacroAllAppDataDir = "%ALLAPPDATADIR%";
constexpr const char* SMacroDocDir = "%DOCDIR%";
constexpr const char* SMacroAllDocDir = "%ALLDOCDIR%";
constexpr const char* SMacroPictureDir = "%PICTUREDIR%";
constexpr const char* SMacroAllPictureDir = "%ALLPICTUREDIR%";
constexpr const char* SMacroMusicDir = "%MUSICDIR%";
constexpr const char* SMacroAllMusicDir = "%ALLMUSICDIR%";
constexpr const char* SMacroTempDir = "%TEMPDIR%";
constexpr const char* SMacroWinDir = "%WINDIR%";
constexpr const char* SMacroSysDir = "%SYSDIR%";

// Data shared by every user of the machine; this platform has no common documents, pictures or
// music folders, so the shared-data tree stands in for all three.
constexpr const char* SharedDataFolder = "/usr/share";

std::string WithoutFinalSlashes(std::string Path) {
    while (Path.size() > 1 && Path.back() == '/')
        Path.pop_back();
    return Path;
}

// A folder reported by the desktop: usable only as an absolute path; given a final separator so a
// file name can follow directly.
std::string DesktopFolder(const std::string& Path) {
    if (Path.empty() || Path.front() != '/') return std::string();
    std::string Folder = WithoutFinalSlashes(Path);
    AddTrailingBackslash(Folder);
    return Folder;
}

// The folder of the running program, without a final separator ("" for the root folder, so that
// "%AppDir%/lumo.ini" still names a file there).
std::string ProgramFolder() {
    std::error_code Error;
    const std::string Program = std::filesystem::read_symlink("/proc/self/exe", Error).string();
    if (Error) return std::string();
    const auto Slash = Program.rfind('/');
    if (Slash == std::string::npos) return std::string();
    std::string Folder = Program.substr(0, Slash + 1);
    DropTrailingBackslash(Folder);
    return Folder;
}

// The first absolute folder of $XDG_CONFIG_DIRS, else the standard system-wide one.
std::string SystemConfigFolder() {
    const char* Dirs = std::getenv("XDG_CONFIG_DIRS");
    std::string List = Dirs != nullptr ? Dirs : "";
    std::size_t Start = 0;
    while (Start <= List.size()) {
        auto End = List.find(':', Start);
        if (End == std::string::npos) End = List.size();
        const std::string Entry = List.substr(Start, End - Start);
        if (!Entry.empty() && Entry.front() == '/') return DesktopFolder(Entry);
        Start = End + 1;
    }
    return DesktopFolder("/etc/xdg");
}

struct TFolderMacro {
    const char* Name;
    std::string (*Folder)();
};

// Checked in this order; the first one standing at the start of the name wins.
const TFolderMacro FolderMacros[] = {
    {SMacroAppDir, ProgramFolder},
    {SMacroAppDataDir, [] { return DesktopFolder(platform::ConfigHome()); }},
    {SMacroAllAppDataDir, SystemConfigFolder},
    {SMacroDocDir, [] { return DesktopFolder(platform::DocumentsFolder()); }},
    {SMacroAllDocDir, [] { return DesktopFolder(SharedDataFolder); }},
    {SMacroPictureDir, [] { return DesktopFolder(platform::PicturesFolder()); }},
    {SMacroAllPictureDir, [] { return DesktopFolder(SharedDataFolder); }},
    {SMacroMusicDir, [] { return DesktopFolder(platform::MusicFolder()); }},
    {SMacroAllMusicDir, [] { return DesktopFolder(SharedDataFolder); }},
    {SMacroTempDir, TempFolderPath},
    {SMacroWinDir, WindowsFolderPath},
    {SMacroSysDir, SystemFolderPath},
};

// Integer text as the store reads it: "0x1F" is taken as the hexadecimal "$1F".
std::int32_t IntegerFromText(std::string Text, std::int32_t Default) {
    if (Text.size() >= 3 && Text[0] == '0' && (Text[1] == 'x' || Text[1] == 'X'))
        Text.replace(0, 2, "$");
    return ParseIntTextDef(Text, Default);
}

} // namespace

struct TVekStoreCtrl::TBackend {
    enum class TKind { None, Registry, IniFile };

    TKind Kind = TKind::None; // what the open store reads and writes
    std::unique_ptr<platform::UserRegistry> Registry;
    std::string RegKey;
    std::unique_ptr<TVekIniFile> Ini;
    std::string IniSection; // the section the INI object was opened with
};

TVekStoreCtrl::TVekStoreCtrl()
    : FIniFile(DefaultIniFile), FIniSection(DefaultIniSection), FRegIniType(DefaultRegIniType),
      FRegPath(DefaultRegPath), FRegSection(DefaultRegSection),
      FBackend(std::make_unique<TBackend>()) {}

TVekStoreCtrl::~TVekStoreCtrl() {
    // Clients first, while the store still works: one may want to save into it on the way out.
    // Each is told once, and only while it is still attached (a callback may detach others).
    std::vector<IVekStoreClient*> Told;
    for (IVekStoreClient* Client : std::vector<IVekStoreClient*>(FClients)) {
        if (std::find(Told.begin(), Told.end(), Client) != Told.end() ||
            std::find(FClients.begin(), FClients.end(), Client) == FClients.end())
            continue;
        Told.push_back(Client);
        Client->StoreCtrlDestroyed(this);
    }
    // A failure can no longer be reported; the old file stays as it was.
    if (FBackend->Ini) FBackend->Ini->Flush();
    Close();
}

std::string TVekStoreCtrl::ExpandFileName(const std::string& FileName) {
    std::string Text = FileName;
    if (!Text.empty() && Text.front() == '%') {
        const std::string Upper = UpperCaseByTable(Text);
        for (const TFolderMacro& Macro : FolderMacros) {
            const std::string Name = Macro.Name;
            if (Upper.compare(0, Name.size(), Name) == 0) {
                Text = Macro.Folder() + Text.substr(Name.size());
                break;
            }
        }
    }
    return ExpandUserToken(Text);
}

void TVekStoreCtrl::Open() {
    Close();
    TBackend& B = *FBackend;
    switch (FRegIniType) {
    case TVekRegIniType::eriNeither:
        return;
    case TVekRegIniType::eriRegistry:
        if (FRegPath.empty() || FRegSection.empty()) return;
        B.Registry = std::make_unique<platform::UserRegistry>(platform::RegistryRoot::CurrentUser);
        B.RegKey = platform::UserRegistry::NormaliseKey(ExpandUserToken(FRegPath));
        // As with a folder that cannot be created, the store opens anyway; writes then fail.
        if (!B.Registry->CreateKey(B.RegKey)) FLastError = B.Registry->LastError();
        FSection = ExpandUserToken(FRegSection);
        B.Kind = TBackend::TKind::Registry;
        FOpen = true;
        return;
    case TVekRegIniType::eriIniFile:
    case TVekRegIniType::eriBufferedIniFile:
        break;
    }

    const bool Buffered = FRegIniType == TVekRegIniType::eriBufferedIniFile;
    // The buffered file lives until the store goes, with the section it was first opened with.
    if (Buffered && B.Ini) {
        FSection = B.IniSection;
        B.Kind = TBackend::TKind::IniFile;
        FOpen = true;
        return;
    }
    if (FIniFile.empty() || FIniSection.empty()) return;
    if (B.Ini) {
        // Left from buffered use before the kind was changed: keep what was written to it.
        if (!B.Ini->Flush()) FLastError = B.Ini->LastError();
        B.Ini.reset();
    }
    const std::string FileName = FIniFileLiteral ? FIniFile : ExpandFileName(FIniFile);
    const auto Slash = FileName.rfind('/');
    if (Slash != std::string::npos && Slash > 0) {
        const std::string Folder = FileName.substr(0, Slash);
        // One level only; when it fails the writes fail and say so through LastError.
        if (!FolderExists(Folder)) ::mkdir(Folder.c_str(), S_IRWXU);
    }
    B.Ini = std::make_unique<TVekIniFile>(FileName, Buffered);
    B.IniSection = ExpandUserToken(FIniSection);
    FSection = B.IniSection;
    B.Kind = TBackend::TKind::IniFile;
    FOpen = true;
}

void TVekStoreCtrl::Close() {
    TBackend& B = *FBackend;
    B.Registry.reset();
    if (B.Ini && !B.Ini->Buffered()) B.Ini.reset();
    B.Kind = TBackend::TKind::None;
    FOpen = false;
}

TVekStoreCtrl::TAccess TVekStoreCtrl::Access() {
    if (!FOpen) Open();
    if (FOpen) return TAccess::Store;
    return FRegIniType == TVekRegIniType::eriNeither ? TAccess::Nothing : TAccess::NoStore;
}

std::optional<std::string> TVekStoreCtrl::ReadStored(const std::string& Name) const {
    const TBackend& B = *FBackend;
    if (B.Kind == TBackend::TKind::Registry)
        return B.Registry->ReadValue(B.RegKey + "\\" + FSection, Name);
    if (B.Kind == TBackend::TKind::IniFile) return B.Ini->ReadValue(FSection, Name);
    return std::nullopt;
}

void TVekStoreCtrl::WriteStored(const std::string& Name, const std::string& Text) {
    if (Access() != TAccess::Store) return;
    TBackend& B = *FBackend;
    if (B.Kind == TBackend::TKind::Registry) {
        if (B.Registry->WriteValue(B.RegKey + "\\" + FSection, Name, Text))
            FLastError.clear();
        else
            FLastError = B.Registry->LastError();
    } else if (B.Kind == TBackend::TKind::IniFile) {
        if (B.Ini->WriteString(FSection, Name, Text))
            FLastError.clear();
        else
            FLastError = B.Ini->LastError();
    }
}

std::string TVekStoreCtrl::ReadString(const std::string& Name, const std::string& Default) {
    switch (Access()) {
    case TAccess::Nothing:
        return std::string();
    case TAccess::NoStore:
        return Default;
    case TAccess::Store:
        break;
    }
    return ReadStored(Name).value_or(Default);
}

void TVekStoreCtrl::WriteString(const std::string& Name, const std::string& Value) {
    WriteStored(Name, Value);
}

std::int32_t TVekStoreCtrl::ReadInteger(const std::string& Name, std::int32_t Default) {
    if (Access() != TAccess::Store) return Default;
    const auto Text = ReadStored(Name);
    return Text ? IntegerFromText(*Text, Default) : Default;
}

void TVekStoreCtrl::WriteInteger(const std::string& Name, std::int32_t Value) {
    WriteStored(Name, IntegerToText(Value));
}

bool TVekStoreCtrl::ReadBool(const std::string& Name, bool Default) {
    switch (Access()) {
    case TAccess::Nothing:
        return false;
    case TAccess::NoStore:
        return Default;
    case TAccess::Store:
        break;
    }
    const auto Text = ReadStored(Name);
    return Text ? IntegerFromText(*Text, Default ? 1 : 0) != 0 : Default;
}

void TVekStoreCtrl::WriteBool(const std::string& Name, bool Value) {
    WriteStored(Name, Value ? "1" : "0");
}

double TVekStoreCtrl::ReadFloat(const std::string& Name, double Default) {
    if (Access() != TAccess::Store) return Default;
    const auto Text = ReadStored(Name);
    return Text ? ParseDoubleTextDef(*Text, Default) : Default;
}

void TVekStoreCtrl::WriteFloat(const std::string& Name, std::uint8_t Decimals, Extended Value) {
    WriteStored(Name, FloatToFixedTextTrimmed(Decimals, Value));
}

void TVekStoreCtrl::AttachUICtrl(IVekStoreClient* Client) {
    if (Client != nullptr) FClients.push_back(Client);
}

void TVekStoreCtrl::DetachUICtrl(IVekStoreClient* Client) {
    const auto Found = std::find(FClients.begin(), FClients.end(), Client);
    if (Found != FClients.end()) FClients.erase(Found);
}

bool TVekStoreCtrl::Flush() {
    TVekIniFile* Ini = FBackend->Ini.get();
    if (Ini == nullptr) return true;
    if (!Ini->Flush()) {
        FLastError = Ini->LastError();
        return false;
    }
    FLastError.clear();
    return true;
}

} // namespace lumo

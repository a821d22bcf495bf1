// The property store: named values of one section of a settings store, kept in an INI file
// (written at once, or buffered in memory and written whole when the store goes away) or in the
// per-user registry stand-in.
#pragma once

#include "LumoColors.h"
#include "LumoDefaults.h"
#include "LumoTypes.h"
#include "VekVersion.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lumo {

class TVekStoreCtrl;

// Told when a store it is attached to is destroyed (the UI controller is one).
class IVekStoreClient {
public:
    virtual void StoreCtrlDestroyed(TVekStoreCtrl* Store) = 0;

protected:
    ~IVekStoreClient() = default;
};

class TVekStoreCtrl {
public:
    TVekStoreCtrl();
    ~TVekStoreCtrl();
    TVekStoreCtrl(const TVekStoreCtrl&) = delete;
    TVekStoreCtrl& operator=(const TVekStoreCtrl&) = delete;

    const std::string& IniFile() const { return FIniFile; }
    void SetIniFile(const std::string& Value) { FIniFile = Value; }
    // When set, IniFile is used exactly as given: no folder macros, no %USER% (for a path built
    // from the environment, which may hold such text literally).
    bool IniFileLiteral() const { return FIniFileLiteral; }
    void SetIniFileLiteral(bool Value) { FIniFileLiteral = Value; }
    const std::string& IniSection() const { return FIniSection; }
    void SetIniSection(const std::string& Value) { FIniSection = Value; }
    TVekRegIniType RegIniType() const { return FRegIniType; }
    void SetRegIniType(TVekRegIniType Value) { FRegIniType = Value; }
    const std::string& RegPath() const { return FRegPath; }
    void SetRegPath(const std::string& Value) { FRegPath = Value; }
    const std::string& RegSection() const { return FRegSection; }
    void SetRegSection(const std::string& Value) { FRegSection = Value; }
    static std::string Version() { return VekVersion; }

    void Open();
    void Close();
    bool IsOpen() const { return FOpen; }

    std::string ReadString(const std::string& Name, const std::string& Default);
    void WriteString(const std::string& Name, const std::string& Value);
    std::int32_t ReadInteger(const std::string& Name, std::int32_t Default);
    void WriteInteger(const std::string& Name, std::int32_t Value);
    bool ReadBool(const std::string& Name, bool Default);
    void WriteBool(const std::string& Name, bool Value);
    bool ReadBoolean(const std::string& Name, bool Default) { return ReadBool(Name, Default); }
    void WriteBoolean(const std::string& Name, bool Value) { WriteBool(Name, Value); }
    TColor ReadColor(const std::string& Name, TColor Default) { return ReadInteger(Name, Default); }
    void WriteColor(const std::string& Name, TColor Value) { WriteInteger(Name, Value); }
    double ReadFloat(const std::string& Name, double Default);
    void WriteFloat(const std::string& Name, std::uint8_t Decimals, Extended Value);

    void AttachUICtrl(IVekStoreClient* Client);
    void DetachUICtrl(IVekStoreClient* Client);

    // Writes a buffered file now. False (with LastError set) when the file could not be
    // written; the file on disk is then the old one, untouched.
    bool Flush();
    // Why the last write, flush or opening of the registry key failed; empty after a success.
    const std::string& LastError() const { return FLastError; }

    // The file name with its folder macros and %USER% expanded.
    static std::string ExpandFileName(const std::string& FileName);

private:
    // Implementation details belong to the .cpp file.
    struct TBackend;

    // What a read or write reaches: the open store, nothing because the kind is eriNeither, or
    // nothing because Open found an empty name (reads then give their defaults).
    enum class TAccess { Store, Nothing, NoStore };
    TAccess Access();
    std::optional<std::string> ReadStored(const std::string& Name) const;
    void WriteStored(const std::string& Name, const std::string& Text);

    std::string FIniFile;
    bool FIniFileLiteral = false;
    std::string FIniSection;
    TVekRegIniType FRegIniType;
    std::string FRegPath;
    std::string FRegSection;
    bool FOpen = false;
    std::string FSection; // the resolved section of the open store
    std::unique_ptr<TBackend> FBackend;
    std::vector<IVekStoreClient*> FClients;
    std::string FLastError;
};

} // namespace lumo

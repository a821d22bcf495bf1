// A small stand-in for the registry: a hierarchy of keys (paths of names separated by
// backslashes, matched without regard to ASCII letter case) holding named text values.
//
// Each root is one INI file, one section per key path ("[Software\Vek Consultancy\Defaults]"),
// each value an entry of its section. A key exists when it has a section of its own or a
// sub-key does. The current user's root lives in $XDG_CONFIG_HOME/vekcalc/registry.ini and is
// replaced whole (atomically) at every change; the machine root, /etc/xdg/vekcalc/registry.ini,
// is provided by the administrator and read-only here (empty when the file is missing).
// Nothing is cached: every call reads the file again, so several objects stay in step.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class RegistryRoot { CurrentUser, LocalMachine };

// The file that holds the keys of Root.
std::string RegistryHiveFile(RegistryRoot Root);

// Makes the machine root read Path instead of the system-wide file until called again with
// std::nullopt. Lets tests provide machine-wide keys.
void OverrideMachineHiveFile(std::optional<std::string> Path);

class UserRegistry {
public:
    explicit UserRegistry(RegistryRoot Root);

    RegistryRoot Root() const { return FRoot; }
    bool ReadOnly() const { return FRoot == RegistryRoot::LocalMachine; }
    // The file behind this object, fixed when it was created.
    const std::string& HiveFile() const { return FFile; }

    bool KeyExists(std::string_view Key) const;
    // Creates Key when it does not exist. False (LastError set) for the read-only root, a name
    // that cannot be stored or a file that cannot be written.
    bool CreateKey(std::string_view Key);
    // The value Name of Key; std::nullopt when the key or the value does not exist.
    std::optional<std::string> ReadValue(std::string_view Key, std::string_view Name) const;
    // Stores the value, creating the key when missing. False (LastError set) as for CreateKey.
    bool WriteValue(std::string_view Key, std::string_view Name, std::string_view Value);

    const std::string& LastError() const { return FLastError; }

    // The key path in the form stored: no backslash at either end, none doubled.
    static std::string NormaliseKey(std::string_view Key);

private:
    bool Fail(std::string Message);
    bool Store(const std::string& Text);

    RegistryRoot FRoot;
    std::string FFile;
    std::string FLastError;
};

} // namespace platform

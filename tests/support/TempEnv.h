// Test helpers that change the process environment for the length of a scope: an environment
// variable set or unset, and a scratch folder that is removed again with all it holds.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

namespace testsupport {

// Sets (or unsets, for std::nullopt) an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* Name, std::optional<std::string> Value) : FName(Name) {
        if (const char* Old = std::getenv(Name)) FOld = Old;
        if (Value)
            setenv(Name, Value->c_str(), 1);
        else
            unsetenv(Name);
    }
    ~ScopedEnv() {
        if (FOld)
            setenv(FName, FOld->c_str(), 1);
        else
            unsetenv(FName);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* FName;
    std::optional<std::string> FOld;
};

// A fresh folder under the system temp folder, removed with everything in it afterwards (also
// when a test took away its write permission).
class ScratchFolder {
public:
    ScratchFolder() {
        std::string Pattern =
            (std::filesystem::temp_directory_path() / "vekcalc-test-XXXXXX").string();
        if (mkdtemp(Pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        FPath = Pattern;
    }
    ~ScratchFolder() {
        std::error_code Ignored;
        std::filesystem::permissions(FPath, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, Ignored);
        std::filesystem::remove_all(FPath, Ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& Path() const { return FPath; }
    // The path of Name inside the folder.
    std::string operator/(const std::string& Name) const { return FPath + "/" + Name; }

private:
    std::string FPath;
};

} // namespace testsupport

// Helpers for the tests of the settings files, the registry stand-in and the property store:
// scratch folders, environment variables and a simulated full disk.
#pragma once

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace storetest {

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

// A fresh folder under the system temp folder, removed with everything in it afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string Pattern = (std::filesystem::temp_directory_path() / "vekstore-XXXXXX").string();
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
    std::string operator/(const std::string& Name) const { return FPath + "/" + Name; }

private:
    std::string FPath;
};

// Writes are limited to Bytes per file while the object lives: a larger write fails with EFBIG
// as on a full disk. Works for every user, root included (unlike a read-only folder).
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t Bytes) {
        getrlimit(RLIMIT_FSIZE, &FOld);
        FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit Limit = FOld;
        Limit.rlim_cur = Bytes;
        setrlimit(RLIMIT_FSIZE, &Limit);
    }
    ~ScopedFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &FOld);
        std::signal(SIGXFSZ, FOldHandler);
    }
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    rlimit FOld{};
    void (*FOldHandler)(int) = SIG_DFL;
};

inline void WriteFile(const std::string& Path, const std::string& Text) {
    std::ofstream(Path, std::ios::binary) << Text;
}

inline std::string ReadFile(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    std::ostringstream Out;
    Out << In.rdbuf();
    return Out.str();
}

// The names in a folder, to see that no temporary file was left behind.
inline std::vector<std::string> FolderEntries(const std::string& Path) {
    std::vector<std::string> Names;
    for (const auto& Entry : std::filesystem::directory_iterator(Path))
        Names.push_back(Entry.path().filename().string());
    std::sort(Names.begin(), Names.end());
    return Names;
}

} // namespace storetest

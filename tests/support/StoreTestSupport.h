// Helpers for the tests of the settings files, the registry stand-in and the property store:
// scratch folders, environment variables and a simulated full disk.
#pragma once

#include "TempEnv.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace storetest {

using testsupport::ScopedEnv;
using testsupport::ScratchFolder;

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

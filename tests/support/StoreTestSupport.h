// Helpers for the tests of the settings files, the registry stand-in and the property store:
// scratch folders, environment variables and a simulated full disk.
#pragma once

#include "TempEnv.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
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

// Makes a hang on a named pipe fail instead of blocking the test run: when the object is still
// alive after the time-out, it opens the pipe for writing, which releases a reader blocked in
// open(), and Fired() turns true.
class PipeHangGuard {
public:
    PipeHangGuard(std::string Fifo, std::chrono::seconds Timeout)
        : FFifo(std::move(Fifo)), FThread([this, Timeout] { Watch(Timeout); }) {}
    ~PipeHangGuard() {
        {
            std::lock_guard Lock(FMutex);
            FDone = true;
        }
        FWake.notify_all();
        FThread.join();
    }
    PipeHangGuard(const PipeHangGuard&) = delete;
    PipeHangGuard& operator=(const PipeHangGuard&) = delete;
    bool Fired() const { return FFired; }

private:
    void Watch(std::chrono::seconds Timeout) {
        std::unique_lock Lock(FMutex);
        if (FWake.wait_for(Lock, Timeout, [this] { return FDone; })) return;
        FFired = true;
        // A writer that opens and closes again lets a blocked reader through (it reads nothing).
        while (!FDone) {
            const int Fd = ::open(FFifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (Fd >= 0) ::close(Fd);
            FWake.wait_for(Lock, std::chrono::milliseconds(50), [this] { return FDone; });
        }
    }

    std::string FFifo;
    std::mutex FMutex;
    std::condition_variable FWake;
    bool FDone = false;
    std::atomic<bool> FFired{false};
    std::thread FThread;
};

// The inode of Path (0 when missing): a file replaced by a rename gets a new one.
inline ino_t InodeOf(const std::string& Path) {
    struct stat Info {};
    return ::stat(Path.c_str(), &Info) == 0 ? Info.st_ino : 0;
}

inline mode_t ModeOf(const std::string& Path) {
    struct stat Info {};
    return ::stat(Path.c_str(), &Info) == 0 ? (Info.st_mode & 0777) : 0;
}

} // namespace storetest

#include "FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace platform {

std::string LockFileFor(const std::string& Path) {
    return Path + ".lock";
}

FileLock::FileLock(const std::string& LockPath, std::chrono::milliseconds Wait) {
    // Not following a link, and not waiting on whatever else might sit under that name.
    const int Fd =
        ::open(LockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (Fd < 0) {
        FError = "cannot open its lock file " + LockPath + ": " + std::strerror(errno);
        return;
    }
    // Polled rather than blocking, so that a process stopped while it holds the lock costs a
    // bounded wait and no more.
    const auto Until = std::chrono::steady_clock::now() + Wait;
    while (::flock(Fd, LOCK_EX | LOCK_NB) != 0) {
        const int Why = errno;
        if (Why == EINTR) continue;
        if (Why != EWOULDBLOCK || std::chrono::steady_clock::now() >= Until) {
            FBusy = Why == EWOULDBLOCK;
            FError = FBusy ? "its lock file " + LockPath + " stayed held by another process"
                           : "cannot lock " + LockPath + ": " + std::strerror(Why);
            ::close(Fd);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    FFd = Fd;
}

FileLock::~FileLock() {
    // Closing the only descriptor lets the lock go.
    if (FFd >= 0) ::close(FFd);
}

} // namespace platform

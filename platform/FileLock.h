// A lock between processes around reading and replacing a file that several running copies of
// the program share: each takes it before reading the file and lets it go once the new file is
// in place, so that none writes over what another saved meanwhile.
#pragma once

#include <chrono>
#include <string>

namespace platform {

// The lock file beside Path that stands for it ("<Path>.lock"). It stays once made: removing it
// while another process waits on it would let a third lock a new file of the same name.
std::string LockFileFor(const std::string& Path);

// How long a save waits at most for another process's: reading and replacing a settings-sized
// file takes milliseconds, and a window does not answer while it waits.
inline constexpr std::chrono::milliseconds SaveLockWait{500};

// An exclusive flock on a lock file, held for the object's lifetime. The kernel lets it go when
// the process ends, however it ends, so a crash never leaves it held.
class FileLock {
public:
    // Creates LockPath (readable by its owner only) if missing and waits at most Wait for the
    // lock. Held() is false when it was not taken in time, or the file could not be opened
    // (Error says why in either case).
    FileLock(const std::string& LockPath, std::chrono::milliseconds Wait);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool Held() const { return FFd >= 0; }
    // True when another process held the lock all the time this one waited.
    bool Busy() const { return FBusy; }
    const std::string& Error() const { return FError; }

private:
    int FFd = -1;
    bool FBusy = false;
    std::string FError;
};

} // namespace platform

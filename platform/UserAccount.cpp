/*
 * Looks up the effective user's own entry in the password database with the reentrant getpwuid_r
 * and copies out the login name or home folder. LoginName alone can be answered instead by a
 * function stored through OverrideLoginNameSource.
 */
#include "UserAccount.h"

#include <cerrno>
#include <pwd.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace platform {

namespace {

LoginNameSource& NameOverride() {
    static LoginNameSource Source;
    return Source;
}

// Looks up the effective user's entry and hands it to Use while the buffer is alive.
template <typename Field> std::optional<std::string> ReadOwnEntry(Field Use) {
    // sysconf returns -1 when the system gives no size hint, so the buffer then starts at 1024
    // bytes.
    long Hint = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> Buffer(Hint > 0 ? static_cast<std::size_t>(Hint) : 1024);
    passwd Entry{};
    passwd* Found = nullptr;
    for (;;) {
        const int Error = getpwuid_r(geteuid(), &Entry, Buffer.data(), Buffer.size(), &Found);
        // ERANGE means the entry did not fit, so the buffer doubles (1024, 2048, …) and the lookup
        // repeats; once it has reached 1 MiB, a further ERANGE falls through to the next check and
        // yields std::nullopt.
        if (Error == ERANGE && Buffer.size() < (1u << 20)) {
            Buffer.resize(Buffer.size() * 2);
            continue;
        }
        if (Error != 0 || Found == nullptr) return std::nullopt;
        const char* Text = Use(*Found);
        // A null or empty field counts as unknown, the same as a missing entry.
        if (Text == nullptr || *Text == '\0') return std::nullopt;
        return std::string(Text);
    }
}

} // namespace

std::optional<std::string> LoginName() {
    if (NameOverride()) return NameOverride()();
    return ReadOwnEntry([](const passwd& P) { return P.pw_name; });
}

std::optional<std::string> AccountHomeFolder() {
    return ReadOwnEntry([](const passwd& P) { return P.pw_dir; });
}

void OverrideLoginNameSource(LoginNameSource Source) {
    NameOverride() = std::move(Source);
}

} // namespace platform

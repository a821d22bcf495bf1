// Unix-domain stream sockets, as the one-instance hand-over uses them: a listening socket only
// its user can reach, a connection to one, and short line exchanges with time limits.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Owns a file descriptor and closes it.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int Fd) : FFd(Fd) {}
    ~UniqueFd() { Reset(); }
    UniqueFd(UniqueFd&& Other) noexcept : FFd(Other.Release()) {}
    UniqueFd& operator=(UniqueFd&& Other) noexcept {
        if (this != &Other) Reset(Other.Release());
        return *this;
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int Get() const { return FFd; }
    bool Valid() const { return FFd >= 0; }
    int Release() {
        const int Fd = FFd;
        FFd = -1;
        return Fd;
    }
    void Reset(int Fd = -1);

private:
    int FFd = -1;
};

// A non-blocking socket listening at Path, readable and writable by its user only. A file
// already at Path is taken for a socket left by a crash and removed: call this only when
// nobody answered at Path. Invalid, with the reason in Error, when it cannot listen (also when
// Path is too long for a socket address).
UniqueFd ListenAt(const std::string& Path, std::string& Error);

// A connection to the socket at Path; invalid when nobody listens there.
UniqueFd ConnectTo(const std::string& Path);

// The next connection waiting on a listening socket, non-blocking. Invalid when none waits
// (Error 0) or when it cannot be taken (Error the errno: EMFILE when this process has no file
// descriptor left for it, which no retry at once can cure).
UniqueFd AcceptNext(int Listening, int& Error);

// Writes all of Text within TimeoutMs.
bool SendAll(int Fd, std::string_view Text, int TimeoutMs);

// Reads until a line break, at most MaxLength bytes, within TimeoutMs; the line with its break,
// or nothing when the peer closed, went quiet or sent more than MaxLength without a break.
std::optional<std::string> ReceiveLine(int Fd, std::size_t MaxLength, int TimeoutMs);

// Appends what can be read now to Into without waiting, until Into holds more than MaxLength
// bytes: a peer that keeps sending cannot keep the reader reading. False once the peer has
// closed or the connection failed.
bool ReceiveAvailable(int Fd, std::string& Into, std::size_t MaxLength);

} // namespace platform

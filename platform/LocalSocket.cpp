/*
 * Thin wrappers over Unix-domain stream sockets: building an address, listening, connecting with
 * short retries, accepting, and sending or receiving within a deadline. Every socket made here is
 * non-blocking and close-on-exec, so waiting is done explicitly through WaitFor, which polls
 * against a steady-clock deadline. ReceiveLine alternates WaitFor with ReceiveAvailable until a
 * line break arrives, the byte cap is passed or time runs out.
 */
#include "LocalSocket.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// The address of Path, or nothing when Path does not fit in one.
std::optional<sockaddr_un> AddressOf(const std::string& Path) {
    sockaddr_un Address{};
    Address.sun_family = AF_UNIX;
    // sun_path must also hold the terminating NUL copied below, so a path exactly as long as
    // sun_path is refused.
    if (Path.empty() || Path.size() >= sizeof(Address.sun_path)) return std::nullopt;
    std::memcpy(Address.sun_path, Path.c_str(), Path.size() + 1);
    return Address;
}

UniqueFd NewSocket() {
    return UniqueFd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
}

// Waits for Events on Fd until Deadline; false when time ran out or polling failed.
bool WaitFor(int Fd, short Events, Clock::time_point Deadline) {
    for (;;) {
        // Recomputed on each pass, so a poll interrupted by a signal retries only with the time
        // still left; under a millisecond left rounds to zero and counts as timed out.
        const auto Left =
            std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - Clock::now());
        if (Left.count() <= 0) return false;
        pollfd Poll{Fd, Events, 0};
        const int Ready = ::poll(&Poll, 1, static_cast<int>(Left.count()));
        // Error and hang-up states also end the wait, so the caller's next send or recv is what
        // reports the failure.
        if (Ready > 0) return true;
        if (Ready < 0 && errno != EINTR) return false;
    }
}

} // namespace

void UniqueFd::Reset(int Fd) {
    if (FFd >= 0) ::close(FFd);
    FFd = Fd;
}

UniqueFd ListenAt(const std::string& Path, std::string& Error) {
    const auto Address = AddressOf(Path);
    if (!Address) {
        Error = "the socket path is too long";
        return {};
    }
    UniqueFd Socket = NewSocket();
    if (!Socket.Valid()) {
        Error = std::strerror(errno);
        return {};
    }
    ::unlink(Path.c_str());
    // The folder is the user's own already; the socket's mode says so again for itself.
    const int Bound =
        ::bind(Socket.Get(), reinterpret_cast<const sockaddr*>(&*Address), sizeof(*Address));
    // Saved at once: bind's errno would otherwise be overwritten before the message is built.
    const int BindError = errno;
    if (Bound != 0 || ::chmod(Path.c_str(), S_IRUSR | S_IWUSR) != 0 ||
        ::listen(Socket.Get(), SOMAXCONN) != 0) {
        Error = std::strerror(Bound != 0 ? BindError : errno);
        // The socket file exists only once bind succeeded, so only then is it removed again.
        if (Bound == 0) ::unlink(Path.c_str());
        return {};
    }
    return Socket;
}

UniqueFd ConnectTo(const std::string& Path) {
    const auto Address = AddressOf(Path);
    if (!Address) return {};
    UniqueFd Socket = NewSocket();
    if (!Socket.Valid()) return {};
    // A Unix-domain connect completes at once or fails; EAGAIN means a backlog full of
    // launches, which a moment's wait clears.
    for (int Attempt = 0; Attempt < 50; ++Attempt) {
        if (::connect(Socket.Get(), reinterpret_cast<const sockaddr*>(&*Address),
                      sizeof(*Address)) == 0)
            return Socket;
        if (errno != EAGAIN && errno != EINTR) return {};
        ::usleep(20000);
    }
    return {};
}

UniqueFd AcceptNext(int Listening, int& Error) {
    for (;;) {
        const int Fd = ::accept4(Listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (Fd >= 0) {
            Error = 0;
            return UniqueFd(Fd);
        }
        // A caller that left before it was taken is no reason to stop.
        if (errno == EINTR || errno == ECONNABORTED) continue;
        // EAGAIN only means no connection is waiting, which is reported as Error 0 rather than as
        // a failure.
        Error = errno == EAGAIN || errno == EWOULDBLOCK ? 0 : errno;
        return {};
    }
}

bool SendAll(int Fd, std::string_view Text, int TimeoutMs) {
    const auto Deadline = Clock::now() + std::chrono::milliseconds(TimeoutMs);
    while (!Text.empty()) {
        // MSG_NOSIGNAL makes a closed peer fail the call with EPIPE instead of raising SIGPIPE in
        // the process.
        const ssize_t Sent = ::send(Fd, Text.data(), Text.size(), MSG_NOSIGNAL);
        if (Sent > 0) {
            Text.remove_prefix(static_cast<std::size_t>(Sent));
        } else if (Sent < 0 && errno == EINTR) {
            continue;
        } else if (Sent < 0 && errno == EAGAIN) {
            if (!WaitFor(Fd, POLLOUT, Deadline)) return false;
        } else {
            return false;
        }
    }
    return true;
}

std::optional<std::string> ReceiveLine(int Fd, std::size_t MaxLength, int TimeoutMs) {
    const auto Deadline = Clock::now() + std::chrono::milliseconds(TimeoutMs);
    std::string Line;
    while (Line.find('\n') == std::string::npos) {
        // Tested before waiting, so the loop stops once a read has gone past the cap without a
        // break.
        if (Line.size() > MaxLength || !WaitFor(Fd, POLLIN, Deadline)) return std::nullopt;
        // A peer that sends its line and then closes still yields the line, because the break is
        // checked before giving up.
        if (!ReceiveAvailable(Fd, Line, MaxLength) && Line.find('\n') == std::string::npos)
            return std::nullopt;
    }
    return Line.size() <= MaxLength ? std::optional(Line) : std::nullopt;
}

bool ReceiveAvailable(int Fd, std::string& Into, std::size_t MaxLength) {
    char Buffer[256];
    while (Into.size() <= MaxLength) {
        // Reads stop at most one byte past the cap, which is enough to tell an overlong input:
        // with MaxLength 10 and 4 bytes held, Room is 7, for 11 bytes at most.
        const std::size_t Room = std::min(sizeof(Buffer), MaxLength + 1 - Into.size());
        const ssize_t Got = ::recv(Fd, Buffer, Room, 0);
        if (Got > 0) {
            Into.append(Buffer, static_cast<std::size_t>(Got));
            continue;
        }
        if (Got < 0 && errno == EINTR) continue;
        // Zero bytes means the peer closed, giving false; EAGAIN means everything available has
        // been read, giving true.
        return Got < 0 && errno == EAGAIN;
    }
    return true;
}

} // namespace platform

#include "TextFiles.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <random>
#include <span>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace {

// Symbolic links followed before a path counts as a loop, as the kernel does.
constexpr int MaxLinkHops = 40;

constexpr std::string_view TempMarker = ".tmp-";
constexpr std::size_t TempSuffixLength = 6; // as mkostemp's XXXXXX
// Leaves room for the marker and suffix within the longest file name a folder accepts.
constexpr std::size_t MaxTempBaseLength = 200;

std::string ErrnoText(int Error) {
    return std::error_code(Error, std::generic_category()).message();
}

std::string Quoted(const std::string& Path) {
    return "\"" + Path + "\"";
}

std::string FolderOf(const std::string& Path) {
    const auto Slash = Path.rfind('/');
    if (Slash == std::string::npos) return ".";
    if (Slash == 0) return "/";
    return Path.substr(0, Slash);
}

std::string BaseNameOf(const std::string& Path) {
    const auto Slash = Path.rfind('/');
    return Slash == std::string::npos ? Path : Path.substr(Slash + 1);
}

bool WriteAll(int Fd, std::string_view Text, int& Error) {
    while (!Text.empty()) {
        const ssize_t Done = ::write(Fd, Text.data(), Text.size());
        if (Done < 0) {
            if (errno == EINTR) continue;
            Error = errno;
            return false;
        }
        Text.remove_prefix(static_cast<std::size_t>(Done));
    }
    return true;
}

// The rename itself is only durable once the folder's entry list reaches the disk; a failure
// here no longer endangers either file, so it is not reported.
void SyncFolder(const std::string& Folder) {
    const int Fd = ::open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Fd < 0) return;
    ::fsync(Fd);
    ::close(Fd);
}

// Where a chain of symbolic links ends: the path itself when it is no link. A dangling link
// gives the path it names, so that file can be created. Empty (Error set) for a loop.
std::string FinalTarget(const std::string& Path, std::string& Error) {
    std::string Current = Path;
    for (int Hop = 0; Hop < MaxLinkHops; ++Hop) {
        struct stat Info {};
        if (::lstat(Current.c_str(), &Info) != 0 || !S_ISLNK(Info.st_mode)) return Current;
        std::string Target(PATH_MAX, '\0');
        const ssize_t Length = ::readlink(Current.c_str(), Target.data(), Target.size());
        if (Length < 0) return Current;
        Target.resize(static_cast<std::size_t>(Length));
        Current =
            !Target.empty() && Target.front() == '/' ? Target : FolderOf(Current) + "/" + Target;
    }
    Error = ErrnoText(ELOOP);
    return std::string();
}

// Why a file cannot be made in Folder when the system only says "no such file": the first part
// of the path that is a file rather than a folder, or the first folder that is missing.
std::string MissingFolderCause(const std::string& Folder) {
    std::size_t Pos = Folder.front() == '/' ? 1 : 0;
    while (true) {
        const auto Slash = Folder.find('/', Pos);
        const std::string Part = Folder.substr(0, Slash);
        struct stat Info {};
        if (::stat(Part.c_str(), &Info) != 0)
            return "the folder " + Quoted(Part) + " does not exist (" + ErrnoText(errno) + ")";
        if (!S_ISDIR(Info.st_mode)) return Quoted(Part) + " is a file, not a folder";
        if (Slash == std::string::npos) return ErrnoText(ENOENT);
        Pos = Slash + 1;
    }
}

// The owner took write permission away: the user locked the file. Root may write anyway, so
// the mode bits decide, not the outcome of a write.
bool LockedByOwner(const std::string& Path, const struct stat& Info) {
    if ((Info.st_mode & S_IWUSR) == 0) return true;
    return ::geteuid() != 0 && ::access(Path.c_str(), W_OK) != 0 && errno == EACCES;
}

// True for ".<Target>.tmp-XXXXXX", the name WriteTextFileAtomically gives its temporary file.
bool IsTemporaryNameOf(std::string_view Name, std::string_view Target) {
    const std::string Prefix =
        "." + std::string(Target.substr(0, MaxTempBaseLength)) + std::string(TempMarker);
    if (Name.size() != Prefix.size() + TempSuffixLength || !Name.starts_with(Prefix)) return false;
    for (const char C : Name.substr(Prefix.size()))
        if (!((C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9')))
            return false;
    return true;
}

// Creates the temporary file named by Template (ending in TempSuffixLength 'X's, as for
// mkostemp) with Mode given to open, so the kernel applies the user's umask to it: reading the
// mask would mean setting it, and it is shared by every thread of the process.
int CreateTemporaryFile(std::string& Template, mode_t Mode) {
    static constexpr std::string_view Letters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 Random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> Pick(0, Letters.size() - 1);
    for (int Attempt = 0; Attempt < 100; ++Attempt) {
        for (char& C : std::span(Template).last(TempSuffixLength))
            C = Letters[Pick(Random)];
        const int Fd = ::open(Template.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, Mode);
        if (Fd >= 0 || errno != EEXIST) return Fd;
    }
    return -1;
}

} // namespace

TextFileContents ReadTextFile(const std::string& Path) {
    TextFileContents Result;
    // Opening a pipe without a writer, or some devices, would wait for ever; without waiting the
    // open returns at once and the type check below turns them away.
    const int Fd = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (Fd < 0) {
        const int Error = errno;
        if (Error == ENOENT || Error == ENOTDIR) return Result;
        Result.State = TextFileState::Failed;
        Result.Error = "Cannot read " + Quoted(Path) + ": " + ErrnoText(Error);
        return Result;
    }
    struct stat Info {};
    std::string Problem;
    if (::fstat(Fd, &Info) != 0)
        Problem = ErrnoText(errno);
    else if (!S_ISREG(Info.st_mode))
        Problem = "not a regular file";
    else if (Info.st_size > MaxTextFileSize)
        Problem = "the file is too large";
    std::string Text;
    // One byte more than the file holds, so the read that finds its end needs no new block.
    if (Problem.empty()) Text.reserve(static_cast<std::size_t>(Info.st_size) + 1);
    while (Problem.empty()) {
        // Read straight into the text: a file near the cap is not copied through a buffer.
        // One byte past the cap is enough to tell a file that grew beyond it while being read.
        const std::size_t Have = Text.size();
        const std::size_t Room = static_cast<std::size_t>(MaxTextFileSize) + 1 - Have;
        const std::size_t Free = Text.capacity() - Have;
        const std::size_t Want = std::min<std::size_t>(Free > 0 ? Free : 65536, Room);
        Text.resize(Have + Want);
        const ssize_t Got = ::read(Fd, Text.data() + Have, Want);
        Text.resize(Have + (Got > 0 ? static_cast<std::size_t>(Got) : 0));
        if (Got < 0 && errno == EINTR) continue;
        if (Got < 0)
            Problem = ErrnoText(errno);
        else if (Got == 0)
            break;
        else if (Text.size() > static_cast<std::size_t>(MaxTextFileSize))
            Problem = "the file is too large";
    }
    ::close(Fd);
    if (!Problem.empty()) {
        Result.State = TextFileState::Failed;
        Result.Error = "Cannot read " + Quoted(Path) + ": " + Problem;
        return Result;
    }
    Result.State = TextFileState::Read;
    Result.Text = std::move(Text);
    return Result;
}

bool WriteTextFileAtomically(const std::string& Path, std::string_view Text, std::string& Error,
                             NewFileAccess Access) {
    const auto Fail = [&](const std::string& Why) {
        Error = "Cannot write " + Quoted(Path) + ": " + Why;
        return false;
    };
    if (Path.empty()) return Fail("no file name");

    // Replace what a link points at, not the link: settings kept elsewhere stay linked.
    std::string LinkError;
    const std::string Target = FinalTarget(Path, LinkError);
    if (Target.empty()) return Fail(LinkError);
    // The mode the file ends up with; none for a new document, which gets what open leaves of
    // 0666 under the user's umask.
    std::optional<mode_t> Mode;
    if (Access == NewFileAccess::OwnerOnly) Mode = S_IRUSR | S_IWUSR;
    struct stat Info {};
    if (::stat(Target.c_str(), &Info) == 0) {
        if (S_ISDIR(Info.st_mode)) return Fail("it is a folder");
        if (!S_ISREG(Info.st_mode)) return Fail("it is not a regular file");
        if (LockedByOwner(Target, Info)) return Fail("the file is read-only");
        Mode = Info.st_mode & 0777;
    }

    const std::string Folder = FolderOf(Target);
    std::string Template = (Folder == "/" ? std::string() : Folder) + "/." +
                           BaseNameOf(Target).substr(0, MaxTempBaseLength) +
                           std::string(TempMarker) + "XXXXXX";
    const int Fd = CreateTemporaryFile(Template, Mode ? S_IRUSR | S_IWUSR : 0666);
    if (Fd < 0) {
        const int Why = errno;
        return Fail(Why == ENOENT || Why == ENOTDIR ? MissingFolderCause(Folder) : ErrnoText(Why));
    }

    int WriteError = 0;
    if (Mode && ::fchmod(Fd, *Mode) != 0)
        WriteError = errno;
    else if (WriteAll(Fd, Text, WriteError) && ::fsync(Fd) != 0)
        WriteError = errno;
    if (::close(Fd) != 0 && WriteError == 0) WriteError = errno;
    if (WriteError == 0 && ::rename(Template.c_str(), Target.c_str()) != 0) WriteError = errno;
    if (WriteError != 0) {
        ::unlink(Template.c_str());
        return Fail(ErrnoText(WriteError));
    }
    SyncFolder(Folder);
    return true;
}

bool CreateFolderPath(const std::string& Path, std::string& Error) {
    std::string Folder = Path;
    while (Folder.size() > 1 && Folder.back() == '/')
        Folder.pop_back();
    if (Folder.empty()) {
        Error = "no folder name";
        return false;
    }
    // From the top down, so the message can name the exact part that is in the way.
    std::size_t Pos = Folder.front() == '/' ? 1 : 0;
    while (true) {
        const auto Slash = Folder.find('/', Pos);
        const std::string Part = Folder.substr(0, Slash);
        struct stat Info {};
        if (::stat(Part.c_str(), &Info) != 0) {
            if (::mkdir(Part.c_str(), S_IRWXU) != 0 &&
                !(errno == EEXIST && ::stat(Part.c_str(), &Info) == 0 && S_ISDIR(Info.st_mode))) {
                Error = "Cannot create the folder " + Quoted(Part) + ": " + ErrnoText(errno);
                return false;
            }
        } else if (!S_ISDIR(Info.st_mode)) {
            Error = "Cannot create the folder " + Quoted(Folder) + ": " + Quoted(Part) +
                    " is a file, not a folder";
            return false;
        }
        if (Slash == std::string::npos) return true;
        Pos = Slash + 1;
    }
}

bool CreateFolderPath(const std::string& Path) {
    std::string Ignored;
    return CreateFolderPath(Path, Ignored);
}

bool IsOwnFolder(const std::string& Path, FolderSharing Sharing, std::string& Error) {
    // The link itself is looked at, not where it points: another user's link in a shared
    // folder could name a private folder of ours now and a folder of theirs later. A final
    // slash would make even lstat follow the link, so it goes.
    std::string Own = Path;
    while (Own.size() > 1 && Own.back() == '/')
        Own.pop_back();
    struct stat Info {};
    if (::lstat(Own.c_str(), &Info) != 0) {
        Error = "Cannot use the folder " + Quoted(Path) + ": " + ErrnoText(errno);
        return false;
    }
    // A settings folder the user linked elsewhere (a dotfiles checkout) is followed when the
    // link is the user's own, which nobody else can re-point; a socket's folder is made by the
    // program itself, so a link there is never ours.
    const bool OwnLink = S_ISLNK(Info.st_mode) && Info.st_uid == ::geteuid() &&
                         Sharing == FolderSharing::ReadableByOthers;
    if (OwnLink && ::stat(Own.c_str(), &Info) != 0) {
        Error = "Cannot use the folder " + Quoted(Path) + ": " + ErrnoText(errno);
        return false;
    }
    const mode_t Shut = Sharing == FolderSharing::OwnerOnly ? 077 : 022;
    if (S_ISLNK(Info.st_mode))
        Error = "it is a symbolic link";
    else if (!S_ISDIR(Info.st_mode))
        Error = "it is not a folder";
    else if (Info.st_uid != ::geteuid())
        Error = "it belongs to another user";
    else if ((Info.st_mode & Shut) != 0)
        Error = Shut == 022 ? "others may write into it" : "others may enter it";
    else
        return true;
    Error = "Will not use the folder " + Quoted(Path) + ": " + Error;
    return false;
}

void RemoveStaleTemporaryFiles(const std::string& Folder, const std::vector<std::string>& Targets,
                               std::chrono::seconds MinAge) {
    const int FolderFd = ::open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (FolderFd < 0) return;
    DIR* Dir = ::fdopendir(FolderFd);
    if (Dir == nullptr) {
        ::close(FolderFd);
        return;
    }
    const std::time_t Now = std::time(nullptr);
    while (const dirent* Entry = ::readdir(Dir)) {
        const auto Ours = [Entry](const std::string& Target) {
            return IsTemporaryNameOf(Entry->d_name, Target);
        };
        if (std::none_of(Targets.begin(), Targets.end(), Ours)) continue;
        struct stat Info {};
        // Not following links: only a plain file of ours in this very folder goes.
        if (::fstatat(FolderFd, Entry->d_name, &Info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(Info.st_mode) || Info.st_uid != ::geteuid()) continue;
        if (Now - Info.st_mtime < MinAge.count()) continue;
        ::unlinkat(FolderFd, Entry->d_name, 0);
    }
    ::closedir(Dir);
}

} // namespace platform

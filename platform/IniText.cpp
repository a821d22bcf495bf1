#include "IniText.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace {

// A settings file larger than this is not one of ours; reading it whole would only waste memory.
constexpr off_t MaxTextFileSize = 64L * 1024 * 1024;

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

bool IsBlank(char C) {
    return C == ' ' || C == '\t';
}

std::string_view Trimmed(std::string_view S) {
    while (!S.empty() && IsBlank(S.front()))
        S.remove_prefix(1);
    while (!S.empty() && IsBlank(S.back()))
        S.remove_suffix(1);
    return S;
}

char AsciiLower(char C) {
    return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
}

bool HasLineBreakOrNul(std::string_view S) {
    return S.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

std::string ErrnoText(int Error) {
    return std::error_code(Error, std::generic_category()).message();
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

} // namespace

bool SameIniName(std::string_view A, std::string_view B) {
    A = Trimmed(A);
    B = Trimmed(B);
    if (A.size() != B.size()) return false;
    for (std::size_t I = 0; I < A.size(); ++I)
        if (AsciiLower(A[I]) != AsciiLower(B[I])) return false;
    return true;
}

std::optional<std::string> CheckIniSectionName(std::string_view Section) {
    if (Trimmed(Section).empty()) return "The section name is empty";
    if (HasLineBreakOrNul(Section) || Section.find(']') != std::string_view::npos)
        return "The section name \"" + std::string(Section) +
               "\" holds a character that cannot be stored";
    return std::nullopt;
}

std::optional<std::string> CheckIniKeyName(std::string_view Key) {
    const std::string_view Name = Trimmed(Key);
    if (Name.empty()) return "The key name is empty";
    // A key starting like a header or a comment would read back as one.
    if (HasLineBreakOrNul(Key) || Key.find('=') != std::string_view::npos || Name.front() == '[' ||
        Name.front() == ';' || Name.front() == '#')
        return "The key name \"" + std::string(Key) + "\" cannot be stored";
    return std::nullopt;
}

std::optional<std::string> CheckIniValue(std::string_view Value) {
    if (HasLineBreakOrNul(Value)) return "A value cannot hold line breaks or NUL characters";
    return std::nullopt;
}

// --- IniText ---

IniText::Line IniText::ParseLine(std::string Text) {
    Line L;
    L.Text = std::move(Text);
    const std::string_view S = L.Text;
    if (S.find('\0') != std::string_view::npos) return L;
    const std::string_view Content = Trimmed(S);
    if (Content.empty()) return L;
    if (Content.front() == ';' || Content.front() == '#') {
        L.Kind = LineKind::Comment;
        return L;
    }
    if (Content.front() == '[') {
        // A broken header ("[Name" or "[]") still ends the section before it, so the entries
        // after it are not taken for that section's; it just names no section itself.
        L.Kind = LineKind::Header;
        const auto Close = Content.find(']');
        if (Close != std::string_view::npos)
            L.Name = std::string(Trimmed(Content.substr(1, Close - 1)));
        return L;
    }
    const auto Equals = S.find('=');
    if (Equals == std::string_view::npos) return L;
    const std::string_view Key = Trimmed(S.substr(0, Equals));
    if (Key.empty()) return L;
    L.Kind = LineKind::Entry;
    L.Name = std::string(Key);
    L.ValuePos = Equals + 1;
    return L;
}

IniText IniText::Parse(std::string_view Text) {
    IniText Result;
    std::size_t Start = 0;
    bool First = true;
    while (Start < Text.size()) {
        auto End = Text.find('\n', Start);
        const bool HasBreak = End != std::string_view::npos;
        if (!HasBreak) End = Text.size();
        std::string_view Raw = Text.substr(Start, End - Start);
        const bool Cr = !Raw.empty() && Raw.back() == '\r';
        // Stray carriage returns before the ending go with it: a line whose text ended in one
        // would be written back as a CRLF line and read without it, so a rewrite would change
        // values nobody wrote.
        while (!Raw.empty() && Raw.back() == '\r')
            Raw.remove_suffix(1);
        if (First) {
            if (HasBreak) Result.FLineEnd = Cr ? "\r\n" : "\n";
            // Editors may start a UTF-8 file with a byte-order mark; it must not hide the first
            // header, and is written back as it was.
            if (Raw.substr(0, 3) == Utf8Bom) {
                Result.FUtf8Bom = true;
                Raw.remove_prefix(3);
            }
            First = false;
        }
        Result.FLines.push_back(ParseLine(std::string(Raw)));
        Start = End + 1;
    }
    return Result;
}

std::string IniText::Serialise() const {
    std::string Out(FUtf8Bom ? Utf8Bom : std::string_view());
    for (const Line& L : FLines) {
        Out += L.Text;
        Out += FLineEnd;
    }
    return Out;
}

std::size_t IniText::FindHeader(std::string_view Section) const {
    for (std::size_t I = 0; I < FLines.size(); ++I)
        if (FLines[I].Kind == LineKind::Header && !FLines[I].Name.empty() &&
            SameIniName(FLines[I].Name, Section))
            return I;
    return FLines.size();
}

bool IniText::SectionExists(std::string_view Section) const {
    return FindHeader(Section) < FLines.size();
}

std::optional<std::string> IniText::Read(std::string_view Section, std::string_view Key) const {
    bool Inside = false;
    for (const Line& L : FLines) {
        if (L.Kind == LineKind::Header)
            Inside = !L.Name.empty() && SameIniName(L.Name, Section);
        else if (Inside && L.Kind == LineKind::Entry && SameIniName(L.Name, Key))
            return L.Text.substr(L.ValuePos);
    }
    return std::nullopt;
}

bool IniText::Write(std::string_view Section, std::string_view Key, std::string_view Value,
                    std::string& Error) {
    for (const auto& Problem :
         {CheckIniSectionName(Section), CheckIniKeyName(Key), CheckIniValue(Value)}) {
        if (Problem) {
            Error = *Problem;
            return false;
        }
    }
    bool Inside = false;
    for (Line& L : FLines) {
        if (L.Kind == LineKind::Header) {
            Inside = !L.Name.empty() && SameIniName(L.Name, Section);
        } else if (Inside && L.Kind == LineKind::Entry && SameIniName(L.Name, Key)) {
            L.Text.replace(L.ValuePos, std::string::npos, Value);
            return true;
        }
    }

    std::string NewText = std::string(Key) + "=" + std::string(Value);
    const std::size_t Header = FindHeader(Section);
    if (Header == FLines.size()) {
        if (!FLines.empty() && !Trimmed(FLines.back().Text).empty())
            FLines.push_back(ParseLine(std::string()));
        FLines.push_back(ParseLine("[" + std::string(Section) + "]"));
        FLines.push_back(ParseLine(std::move(NewText)));
        return true;
    }
    // After the section's last entry, so comments and blank lines that lead into the next
    // section stay with it.
    std::size_t InsertAt = Header + 1;
    for (std::size_t I = Header + 1; I < FLines.size() && FLines[I].Kind != LineKind::Header; ++I)
        if (FLines[I].Kind == LineKind::Entry) InsertAt = I + 1;
    FLines.insert(FLines.begin() + static_cast<std::ptrdiff_t>(InsertAt),
                  ParseLine(std::move(NewText)));
    return true;
}

bool IniText::AddSection(std::string_view Section, std::string& Error) {
    if (auto Problem = CheckIniSectionName(Section)) {
        Error = *Problem;
        return false;
    }
    if (SectionExists(Section)) return true;
    if (!FLines.empty() && !Trimmed(FLines.back().Text).empty())
        FLines.push_back(ParseLine(std::string()));
    FLines.push_back(ParseLine("[" + std::string(Section) + "]"));
    return true;
}

std::vector<std::string> IniText::SectionNames() const {
    std::vector<std::string> Names;
    for (const Line& L : FLines) {
        if (L.Kind != LineKind::Header || L.Name.empty()) continue;
        bool Seen = false;
        for (const auto& N : Names)
            Seen = Seen || SameIniName(N, L.Name);
        if (!Seen) Names.push_back(L.Name);
    }
    return Names;
}

std::vector<std::string> IniText::KeyNames(std::string_view Section) const {
    std::vector<std::string> Names;
    bool Inside = false;
    for (const Line& L : FLines) {
        if (L.Kind == LineKind::Header) {
            Inside = !L.Name.empty() && SameIniName(L.Name, Section);
        } else if (Inside && L.Kind == LineKind::Entry) {
            bool Seen = false;
            for (const auto& N : Names)
                Seen = Seen || SameIniName(N, L.Name);
            if (!Seen) Names.push_back(L.Name);
        }
    }
    return Names;
}

// --- files ---

TextFileContents ReadTextFile(const std::string& Path) {
    TextFileContents Result;
    const int Fd = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0) {
        const int Error = errno;
        if (Error == ENOENT || Error == ENOTDIR) return Result;
        Result.State = TextFileState::Failed;
        Result.Error = "Cannot read \"" + Path + "\": " + ErrnoText(Error);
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
    char Buffer[16384];
    while (Problem.empty()) {
        const ssize_t Got = ::read(Fd, Buffer, sizeof Buffer);
        if (Got < 0 && errno == EINTR) continue;
        if (Got < 0)
            Problem = ErrnoText(errno);
        else if (Got == 0)
            break;
        else if (Text.size() + static_cast<std::size_t>(Got) > MaxTextFileSize)
            Problem = "the file is too large";
        else
            Text.append(Buffer, static_cast<std::size_t>(Got));
    }
    ::close(Fd);
    if (!Problem.empty()) {
        Result.State = TextFileState::Failed;
        Result.Error = "Cannot read \"" + Path + "\": " + Problem;
        return Result;
    }
    Result.State = TextFileState::Read;
    Result.Text = std::move(Text);
    return Result;
}

bool WriteTextFileAtomically(const std::string& Path, std::string_view Text, std::string& Error) {
    const auto Fail = [&](const std::string& Why) {
        Error = "Cannot write \"" + Path + "\": " + Why;
        return false;
    };
    if (Path.empty()) return Fail("no file name");

    // Replace what a link points at, not the link: settings kept elsewhere stay linked.
    std::string Target = Path;
    struct stat Info {};
    if (::lstat(Path.c_str(), &Info) == 0 && S_ISLNK(Info.st_mode)) {
        if (char* Real = ::realpath(Path.c_str(), nullptr)) {
            Target = Real;
            std::free(Real);
        }
    }
    mode_t Mode = S_IRUSR | S_IWUSR;
    if (::stat(Target.c_str(), &Info) == 0) {
        if (S_ISDIR(Info.st_mode)) return Fail("it is a folder");
        Mode = Info.st_mode & 0777;
    }

    const std::string Folder = FolderOf(Target);
    // Leaves room for the suffix within the longest file name a folder accepts.
    std::string Template = (Folder == "/" ? std::string() : Folder) + "/." +
                           BaseNameOf(Target).substr(0, 200) + ".tmp-XXXXXX";
    const int Fd = ::mkostemp(Template.data(), O_CLOEXEC);
    if (Fd < 0) return Fail(ErrnoText(errno));

    int WriteError = 0;
    if (::fchmod(Fd, Mode) != 0)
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

bool CreateFolderPath(const std::string& Path) {
    std::string Folder = Path;
    while (Folder.size() > 1 && Folder.back() == '/')
        Folder.pop_back();
    if (Folder.empty()) return false;
    struct stat Info {};
    if (::stat(Folder.c_str(), &Info) == 0) return S_ISDIR(Info.st_mode);
    const auto Slash = Folder.rfind('/');
    if (Slash != std::string::npos && Slash > 0 && !CreateFolderPath(Folder.substr(0, Slash)))
        return false;
    if (::mkdir(Folder.c_str(), S_IRWXU) == 0) return true;
    return errno == EEXIST && ::stat(Folder.c_str(), &Info) == 0 && S_ISDIR(Info.st_mode);
}

} // namespace platform

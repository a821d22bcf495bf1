// Reading and replacing whole settings files safely: never blocking on what is not a regular
// file, never overwriting a file its owner locked, never leaving a half-written file.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A settings file larger than this is not one of ours (they hold a few dozen lines); reading it
// whole would only waste memory, so it is refused, and never overwritten.
inline constexpr long long MaxTextFileSize = 1024LL * 1024;

enum class TextFileState { Missing, Read, Failed };

struct TextFileContents {
    TextFileState State = TextFileState::Missing;
    std::string Text;  // empty unless State is Read
    std::string Error; // why the file could not be read (State Failed)
};

// Reads a whole settings file. A file that does not exist (a dangling link included) is Missing,
// not an error; one that exists but cannot be read, is no regular file (a pipe or a device,
// also behind a link) or is implausibly large is Failed. Never blocks: the file is opened
// without waiting and read only once it is known to be a regular file.
TextFileContents ReadTextFile(const std::string& Path);

// Replaces Path with Text whole: writes a temporary file in the same folder, flushes it to the
// disk and renames it over Path, so a crash or a full disk leaves either the old or the new
// file, never a mix. A new file is readable by its owner only (settings), or, for a document
// the user saves, gets the permissions the user's umask gives; an existing file keeps its
// permissions. A symbolic link is followed to its target, which is replaced (or created, for a
// dangling link) with the temporary file beside it, so the link stays a link. False (with
// Error set, and the old file untouched) on failure, and also, without writing, when the file
// is locked (its owner has no write permission) or is not a regular file.
enum class NewFileAccess { OwnerOnly, AsUmask };
bool WriteTextFileAtomically(const std::string& Path, std::string_view Text, std::string& Error,
                             NewFileAccess Access = NewFileAccess::OwnerOnly);

// Creates Path and any missing parent folders, private to the owner. True when Path is a folder
// afterwards; otherwise Error names the cause (the part of the path that is no folder, or why a
// folder could not be made).
bool CreateFolderPath(const std::string& Path, std::string& Error);
bool CreateFolderPath(const std::string& Path);

// Who besides the owner a folder of ours may let in: others may read a settings folder, as the
// user chose, but a socket's folder is the owner's alone.
enum class FolderSharing { ReadableByOthers, OwnerOnly };
// True when Path is a folder owned by this user that nobody else can write into (with
// OwnerOnly: nor read or enter), and not a symbolic link to one, unless (ReadableByOthers) the
// link is this user's own and leads to such a folder. Otherwise Error says why:
// another user could put files or links there, or re-point the link, and have ours written
// through them.
bool IsOwnFolder(const std::string& Path, FolderSharing Sharing, std::string& Error);

// Removes the temporary files WriteTextFileAtomically leaves behind when it is killed midway
// while writing one of Targets (".<target>.tmp-XXXXXX", owned by this user) from Folder, when
// they are older than MinAge. Other files, another program's among them, and subfolders are
// never touched.
void RemoveStaleTemporaryFiles(const std::string& Folder, const std::vector<std::string>& Targets,
                               std::chrono::seconds MinAge);

} // namespace platform

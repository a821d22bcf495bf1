#include "PaperTrailKeeper.h"

#include "FileLock.h"
#include "TextFiles.h"

#include <QFile>

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>
#include <utility>

namespace vekcalc {

namespace {

void Append(TKeptPaperLines& To, const TKeptPaperLines& Lines) {
    To.insert(To.end(), Lines.begin(), Lines.end());
}

// Trimmed in batches: dropping the oldest line on every new one would move all the others.
void Trim(TKeptPaperLines& Lines) {
    if (Lines.size() > 2 * MaxKeptPaperLines)
        Lines.erase(Lines.begin(), Lines.end() - static_cast<std::ptrdiff_t>(MaxKeptPaperLines));
}

} // namespace

void TPaperTrailKeeper::Record(const QString& Text) {
    // Strictly increasing, so that a window's own lines keep their order in any merge even when
    // several are written in the same millisecond.
    FLastStamp = std::max<std::int64_t>(Now().toMSecsSinceEpoch(), FLastStamp + 1);
    FLines.push_back({FLastStamp, Text});
    FAdded.push_back(FLines.back());
    Trim(FLines);
    Trim(FAdded);
}

TKeptPaperLines TPaperTrailKeeper::TakeAll() {
    // Every line added since the last save is shown here, so none of them is written now.
    Append(FCleared, FLines);
    Trim(FCleared);
    FAdded.clear();
    return std::exchange(FLines, {});
}

void TPaperTrailKeeper::PutBack(const TKeptPaperLines& Lines) {
    if (Lines.empty()) return;
    FLines.insert(FLines.begin(), Lines.begin(), Lines.end());
    Append(FAdded, Lines);
    std::set<std::pair<std::int64_t, QString>> Back;
    for (const TKeptPaperLine& Line : Lines)
        Back.emplace(Line.Stamp, Line.Text);
    std::erase_if(FCleared, [&Back](const TKeptPaperLine& Line) {
        return Back.contains({Line.Stamp, Line.Text});
    });
}

bool TPaperTrailKeeper::Fail(std::string Message) {
    FLastError = std::move(Message);
    return false;
}

QString TPaperTrailKeeper::SetAside() {
    const std::string Base = FFile + ".damaged-" + Now().toString("yyyyMMdd-HHmmss").toStdString();
    std::string Aside = Base;
    std::error_code Error;
    for (int Copy = 2; std::filesystem::exists(std::filesystem::symlink_status(Aside, Error));
         ++Copy)
        Aside = Base + "-" + std::to_string(Copy);
    std::filesystem::rename(FFile, Aside, Error);
    const QString Name = QFile::decodeName(QByteArray::fromStdString(FFile));
    if (!Error)
        return "Paper trail file was damaged; kept as " +
               QFile::decodeName(QByteArray::fromStdString(Aside));
    // Saving would overwrite it: nothing is kept this run rather than the damaged file lost.
    FFile.clear();
    return "Paper trail file " + Name + " was damaged and could not be set aside (" +
           QString::fromStdString(Error.message()) + "); the paper trail is not kept this run";
}

TPaperTrailKeeper::TLoaded TPaperTrailKeeper::Load() {
    TLoaded Result;
    if (FFile.empty()) return Result;
    // Reading needs no lock (a save replaces the file whole), but setting a damaged file aside
    // must not take away one another window has just saved in its place. A lock not to be had
    // does not stop the start.
    const platform::FileLock Lock(platform::LockFileFor(FFile), platform::SaveLockWait);
    const platform::TextFileContents Contents = platform::ReadTextFile(FFile);
    if (Contents.State == platform::TextFileState::Missing) return Result;
    TReadPaperLines Read;
    if (Contents.State == platform::TextFileState::Read)
        Read = ReadKeptPaperText(Contents.Text);
    else
        Read.Whole = false;
    if (!Read.Whole) {
        Result.Problem = SetAside();
        // The lines before the damage start the new file.
        if (!FFile.empty()) FAdded.insert(FAdded.begin(), Read.Lines.begin(), Read.Lines.end());
    }
    Result.Lines = Read.Lines;
    FLines.insert(FLines.begin(), Read.Lines.begin(), Read.Lines.end());
    if (!FLines.empty()) FLastStamp = std::max(FLastStamp, FLines.back().Stamp);
    return Result;
}

bool TPaperTrailKeeper::Save() {
    FLockBusy = false;
    if (FFile.empty() || (FAdded.empty() && FCleared.empty())) return true;
    const platform::FileLock Lock(platform::LockFileFor(FFile), platform::SaveLockWait);
    if (!Lock.Held()) {
        FLockBusy = Lock.Busy();
        return Fail(Lock.Error());
    }
    const platform::TextFileContents Contents = platform::ReadTextFile(FFile);
    if (Contents.State == platform::TextFileState::Failed) return Fail(Contents.Error);
    TKeptPaperLines OnDisk;
    if (Contents.State == platform::TextFileState::Read) {
        TReadPaperLines Read = ReadKeptPaperText(Contents.Text);
        // Something else wrote there since the start: it is not ours to overwrite.
        if (!Read.Whole) return Fail("the file there is not a paper trail, or is damaged");
        OnDisk = std::move(Read.Lines);
    }
    const TKeptPaperLines Merged = MergedPaperLines(OnDisk, FAdded, FCleared);
    const bool NothingToWrite =
        Contents.State == platform::TextFileState::Missing && Merged.empty();
    const std::string Text = KeptPaperText(Merged);
    std::string Error;
    if (!NothingToWrite && Text != Contents.Text &&
        !platform::WriteTextFileAtomically(FFile, Text, Error))
        return Fail(Error);
    FAdded.clear();
    FCleared.clear();
    FLastError.clear();
    return true;
}

} // namespace vekcalc

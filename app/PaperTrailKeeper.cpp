#include "PaperTrailKeeper.h"

#include "TextFiles.h"

#include <QFile>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

namespace vekcalc {

void TPaperTrailKeeper::Record(const QString& Text) {
    // Strictly increasing, so that a window's own lines keep their order in any merge even when
    // several are written in the same millisecond.
    FLastStamp = std::max<std::int64_t>(Now().toMSecsSinceEpoch(), FLastStamp + 1);
    FLines.push_back({FLastStamp, Text});
    // Trimmed in batches: dropping the oldest line on every new one would move all the others.
    if (FLines.size() > 2 * MaxKeptPaperLines)
        FLines.erase(FLines.begin(), FLines.end() - static_cast<std::ptrdiff_t>(MaxKeptPaperLines));
    FChanged = true;
}

TKeptPaperLines TPaperTrailKeeper::TakeAll() {
    if (!FLines.empty()) FChanged = true;
    return std::exchange(FLines, {});
}

void TPaperTrailKeeper::PutBack(const TKeptPaperLines& Lines) {
    if (Lines.empty()) return;
    FLines.insert(FLines.begin(), Lines.begin(), Lines.end());
    FChanged = true;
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
    const platform::TextFileContents Contents = platform::ReadTextFile(FFile);
    if (Contents.State == platform::TextFileState::Missing) return Result;
    std::optional<TKeptPaperLines> Lines;
    if (Contents.State == platform::TextFileState::Read) Lines = ReadKeptPaperText(Contents.Text);
    if (!Lines) {
        Result.Problem = SetAside();
        return Result;
    }
    FKnown = *Lines;
    Result.Lines = *Lines;
    FLines.insert(FLines.begin(), Lines->begin(), Lines->end());
    if (!FLines.empty()) FLastStamp = std::max(FLastStamp, FLines.back().Stamp);
    return Result;
}

bool TPaperTrailKeeper::Save() {
    if (FFile.empty() || !FChanged) return true;
    const platform::TextFileContents Contents = platform::ReadTextFile(FFile);
    if (Contents.State == platform::TextFileState::Failed) return Fail(Contents.Error);
    TKeptPaperLines OnDisk;
    if (Contents.State == platform::TextFileState::Read) {
        std::optional<TKeptPaperLines> Read = ReadKeptPaperText(Contents.Text);
        // Something else wrote there since the start: it is not ours to overwrite.
        if (!Read) return Fail("the file there is not a paper trail");
        OnDisk = std::move(*Read);
    }
    TKeptPaperLines Merged = MergedPaperLines(FLines, FKnown, OnDisk);
    const bool NothingToWrite =
        Contents.State == platform::TextFileState::Missing && Merged.empty();
    const std::string Text = KeptPaperText(Merged);
    std::string Error;
    if (!NothingToWrite && Text != Contents.Text &&
        !platform::WriteTextFileAtomically(FFile, Text, Error))
        return Fail(Error);
    FLines = Merged;
    FKnown = std::move(Merged);
    FChanged = false;
    FLastError.clear();
    return true;
}

} // namespace vekcalc

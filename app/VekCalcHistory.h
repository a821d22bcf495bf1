// The last results as they were displayed, newest first, with the menu that offers them again
// and their place in the user's alternative settings file.
#pragma once

#include "VekCalcHistoryFile.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>

class QMenu;
class QWidget;

namespace vekcalc {

class TVekResultHistory : public QObject {
public:
    static constexpr int MaxEntries = 10;
    static constexpr const char* Section = HistorySection;

    explicit TVekResultHistory(QObject* Parent = nullptr);

    // Which texts are results. The history takes no other, neither from Add nor from the file
    // (an older version kept errors); until set, every text is one.
    using TResultTest = std::function<bool(const QString&)>;
    void SetIsResult(TResultTest Value) { FIsResult = std::move(Value); }

    // Puts Text at the top. An equal entry moves up instead of being repeated; the oldest
    // entry beyond MaxEntries is dropped. Empty text, text that is no result, and text a
    // settings file line cannot hold (line breaks), is ignored.
    void Add(const QString& Text);
    const QStringList& Entries() const { return FEntries; }
    void Clear();

    // Called after Add or Clear changed the entries (the owner saves them then).
    using TChangeEvent = std::function<void()>;
    void SetOnChange(TChangeEvent Value) { FOnChange = std::move(Value); }

    // An empty IniFile stands for no file: Load gives no entries, and Save and MergeFile do
    // nothing, all without failing.
    //
    // Replaces the entries with keys H0, H1... of the section, up to the first missing or
    // empty one. A missing file gives no entries and succeeds; a file that cannot be read gives
    // no entries and false (LastError says why).
    bool Load(const std::string& IniFile);
    // Rewrites the section with one key per entry, newest as H0, and leaves every other section
    // as it was. The file is replaced whole or not at all: false (LastError says why) leaves the
    // old file untouched. With no entries the section is removed; no file is created for it.
    // A file that would not change is not rewritten.
    bool Save(const std::string& IniFile);
    const std::string& LastError() const { return FLastError; }

    // Takes in what another window wrote to the file since this one last loaded or saved it,
    // so that two windows running at once both keep their results. Called just before Save;
    // a file that cannot be read is left to Save to report.
    void MergeFile(const std::string& IniFile);
    // Mine merged with OnDisk, Known being the file as Mine last matched it: results new here
    // first, then results new in the file, then the older results both still hold (one cleared
    // or pushed out in either window stays out). No repeats, MaxEntries at most.
    static QStringList Merged(const QStringList& Mine, const QStringList& Known,
                              const QStringList& OnDisk);

    // MergeFile, then Save, under the file's lock: a window saving at the same moment can then
    // neither write over what this one merged nor be written over. A lock another window held
    // too long (platform::SaveLockWait) fails the save like an unwritable file, the entries kept
    // for the next.
    bool MergeAndSave(const std::string& IniFile);

    // Called with the entry's text when the user picks it from the menu.
    using TPickEvent = std::function<void(const QString&)>;
    const TPickEvent& OnPick() const { return FOnPick; }
    void SetOnPick(TPickEvent Value) { FOnPick = std::move(Value); }

    // Replaces the menu's items with the entries (accelerators 1 to 9, then A), a separator and
    // "Clear List...", or with a disabled "(None)" when there are no entries.
    void FillMenu(QMenu& Menu);
    // A menu that refills itself from the entries each time it is about to show.
    QMenu* BuildMenu(QWidget* Parent);

private:
    bool Fail(std::string Message);
    bool IsResult(const QString& Text) const { return !FIsResult || FIsResult(Text); }
    // The section's results, or nothing (with the reason) when the file cannot be read.
    std::optional<QStringList> ReadEntries(const std::string& IniFile, std::string& Error) const;

    QStringList FEntries;
    // The entries the file held when it was last loaded or saved.
    QStringList FKnown;
    TPickEvent FOnPick;
    TChangeEvent FOnChange;
    TResultTest FIsResult;
    std::string FLastError;
};

} // namespace vekcalc

/*
 * Keeps the recent results list, newest first, capped at MaxEntries, and stores it in the settings
 * file. FKnown holds what the file held when this object last read or wrote it. Merging uses it to
 * tell entries another window added from entries that were cleared or pushed out. MergeAndSave
 * locks the file, rereads it, merges and saves. Save rewrites the file only when its text changes.
 * The menu is rebuilt each time it opens. Picking an entry calls FOnPick, and any change to the
 * list calls FOnChange.
 */
#include "VekCalcHistory.h"

#include "FileLock.h"
#include "IniText.h"
#include "VekCalcHistoryFile.h"

#include <QAction>
#include <QMenu>

#include <string_view>
#include <vector>

namespace vekcalc {

namespace {

// A text can be stored when CheckIniValue reports nothing against it.
bool Storable(const QString& Text) {
    return !platform::CheckIniValue(Text.toStdString()).has_value();
}

} // namespace

TVekResultHistory::TVekResultHistory(QObject* Parent) : QObject(Parent) {}

void TVekResultHistory::Add(const QString& Text) {
    // Empty texts, texts IsResult rejects and texts the file could not hold are ignored.
    if (Text.isEmpty() || !IsResult(Text) || !Storable(Text)) return;
    // Adding the newest entry again changes nothing and fires no change callback.
    if (!FEntries.isEmpty() && FEntries.front() == Text) return;
    // An older copy moves to the front: adding 9 to [5, 7, 9] gives [9, 5, 7].
    FEntries.removeAll(Text);
    FEntries.prepend(Text);
    // The oldest entries drop off the end past MaxEntries.
    while (FEntries.size() > MaxEntries)
        FEntries.removeLast();
    if (FOnChange) FOnChange();
}

void TVekResultHistory::Clear() {
    if (FEntries.isEmpty()) return;
    FEntries.clear();
    if (FOnChange) FOnChange();
}

bool TVekResultHistory::Fail(std::string Message) {
    FLastError = std::move(Message);
    return false;
}

std::optional<QStringList> TVekResultHistory::ReadEntries(const std::string& IniFile,
                                                          std::string& Error) const {
    // No file name means an empty list, not an error.
    if (IniFile.empty()) return QStringList();
    const platform::TextFileContents Contents = platform::ReadTextFile(IniFile);
    if (Contents.State == platform::TextFileState::Failed) {
        Error = Contents.Error;
        return std::nullopt;
    }
    QStringList Entries;
    for (const std::string& Entry : ReadHistoryEntries(Contents.Text, MaxEntries)) {
        const QString Text = QString::fromStdString(Entry);
        if (IsResult(Text)) Entries.append(Text);
    }
    return Entries;
}

bool TVekResultHistory::Load(const std::string& IniFile) {
    // Both lists are cleared first, so a failed load leaves an empty history.
    FEntries.clear();
    FKnown.clear();
    std::string Error;
    const std::optional<QStringList> Entries = ReadEntries(IniFile, Error);
    if (!Entries) return Fail(Error);
    FEntries = *Entries;
    FKnown = FEntries;
    FLastError.clear();
    return true;
}

// Returns the entries added here, then those the other window added, then older ones still on
// disk, each once and capped. Example: Known [a, b], Mine [c, a, b] and OnDisk [d, a] give [c, d,
// a]; b was dropped by the other window.
QStringList TVekResultHistory::Merged(const QStringList& Mine, const QStringList& Known,
                                      const QStringList& OnDisk) {
    QStringList Result;
    auto Take = [&Result](const QString& Entry) {
        if (Result.size() < MaxEntries && !Result.contains(Entry)) Result.append(Entry);
    };
    for (const QString& Entry : Mine)
        if (!Known.contains(Entry)) Take(Entry);
    for (const QString& Entry : OnDisk)
        if (!Known.contains(Entry)) Take(Entry);
    // An older result the file no longer holds was cleared or pushed out by the other window.
    for (const QString& Entry : Mine)
        if (OnDisk.contains(Entry)) Take(Entry);
    return Result;
}

void TVekResultHistory::MergeFile(const std::string& IniFile) {
    std::string Error;
    // A file that cannot be read leaves the entries and FKnown as they were.
    if (const std::optional<QStringList> OnDisk = ReadEntries(IniFile, Error)) {
        FEntries = Merged(FEntries, FKnown, *OnDisk);
        // The next merge compares against what the disk held now.
        FKnown = *OnDisk;
    }
}

bool TVekResultHistory::MergeAndSave(const std::string& IniFile) {
    if (IniFile.empty()) return true;
    // The lock is held across the reread and the write, so another window cannot write in between.
    const platform::FileLock Lock(platform::LockFileFor(IniFile), platform::SaveLockWait);
    if (!Lock.Held()) return Fail(Lock.Error());
    MergeFile(IniFile);
    return Save(IniFile);
}

bool TVekResultHistory::Save(const std::string& IniFile) {
    if (IniFile.empty()) return true;
    const platform::TextFileContents Contents = platform::ReadTextFile(IniFile);
    // Rewriting a file that could not be read would throw its other sections away.
    if (Contents.State == platform::TextFileState::Failed) return Fail(Contents.Error);
    // With no file and nothing to store, no file is created.
    if (Contents.State == platform::TextFileState::Missing && FEntries.isEmpty()) {
        FKnown.clear();
        FLastError.clear();
        return true;
    }
    std::vector<std::string> Entries;
    for (const QString& Entry : FEntries)
        Entries.push_back(Entry.toStdString());
    std::string Text;
    std::string Error;
    if (!HistoryFileText(Contents.Text, Entries, Text, Error)) return Fail(Error);
    // An unchanged file is left as it is: an idle session writes nothing.
    const bool Unchanged = Contents.State == platform::TextFileState::Read && Text == Contents.Text;
    if (!Unchanged && !platform::WriteTextFileAtomically(IniFile, Text, Error)) return Fail(Error);
    // After a successful write, the file holds exactly these entries.
    FKnown = FEntries;
    FLastError.clear();
    return true;
}

void TVekResultHistory::FillMenu(QMenu& Menu) {
    Menu.clear();
    if (FEntries.isEmpty()) {
        Menu.addAction(QStringLiteral("(None)"))->setEnabled(false);
        return;
    }
    // The n-th entry gets the n-th character as its menu accelerator.
    static constexpr char Accelerators[] = "123456789A";
    for (int I = 0; I < FEntries.size(); ++I) {
        const QString Text = FEntries[I];
        QString Caption = QStringLiteral("&") + QChar::fromLatin1(Accelerators[I]) + u' ';
        // Ampersands in a result are doubled so they show as text instead of marking an
        // accelerator.
        Caption += QString(Text).replace(u'&', QStringLiteral("&&"));
        QAction* Item = Menu.addAction(Caption);
        // Text is captured by value, so a pick reports the entry as it was when the menu was
        // filled.
        connect(Item, &QAction::triggered, this, [this, Text] {
            if (FOnPick) FOnPick(Text);
        });
    }
    Menu.addSeparator();
    connect(Menu.addAction(QStringLiteral("Clear List...")), &QAction::triggered, this,
            [this] { Clear(); });
}

QMenu* TVekResultHistory::BuildMenu(QWidget* Parent) {
    auto* Menu = new QMenu(Parent);
    FillMenu(*Menu);
    // The menu is refilled each time it is about to show, so it always matches the current
    // entries; Parent owns it.
    connect(Menu, &QMenu::aboutToShow, this, [this, Menu] { FillMenu(*Menu); });
    return Menu;
}

} // namespace vekcalc

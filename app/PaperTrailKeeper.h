// The paper trail as it is kept between runs: every line the window writes, with its time, and
// the file they are saved to and restored from. Several windows running at once (separate
// instances) share the file: each saves under a lock what it added and cleared, so none drops
// what another wrote.
#pragma once

#include "KeptPaperTrail.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <string>

namespace vekcalc {

class TPaperTrailKeeper {
public:
    // The file; empty for none (a refused settings folder), which loads nothing and saves
    // nothing, without failing.
    void SetFile(std::string Path) { FFile = std::move(Path); }
    const std::string& File() const { return FFile; }
    // The clock lines are stamped and damaged files are named by.
    void SetClock(std::function<QDateTime()> Clock) { FClock = std::move(Clock); }

    void Record(const QString& Text);
    // The lines this window shows: those restored and those recorded since, oldest first (up to
    // twice MaxKeptPaperLines between saves). Another window's lines are not among them.
    const TKeptPaperLines& Lines() const { return FLines; }
    // Empties the tape, handing back what it held; the next save takes those lines out of the
    // file, and no others.
    TKeptPaperLines TakeAll();
    // Puts lines taken earlier back, before the lines recorded since; the next save writes them
    // to the file again.
    void PutBack(const TKeptPaperLines& Lines);

    struct TLoaded {
        TKeptPaperLines Lines;
        // Set when the file was damaged: what the tape says about it.
        QString Problem;
    };
    // Reads the file, its lines going before any recorded so far. A missing file gives no lines.
    // A damaged one (unreadable, or not in the format) is renamed aside,
    // "<file>.damaged-<date>", so that saving cannot overwrite it; its lines before the damage
    // are restored and go into the new file. When even the renaming fails, this run keeps no
    // file.
    TLoaded Load();
    // Writes what was added and cleared since the last save into what the file holds now, under
    // the file's lock, when anything was; the file is replaced whole or not at all. False
    // (LastError says why) leaves it as it was, and keeps what is to be written for the next
    // save: so does a file that cannot be read, which saving would throw away, and a lock
    // another window held too long (platform::SaveLockWait; LockBusy then).
    bool Save();
    const std::string& LastError() const { return FLastError; }
    bool LockBusy() const { return FLockBusy; }

private:
    QDateTime Now() const { return FClock ? FClock() : QDateTime::currentDateTime(); }
    bool Fail(std::string Message);
    QString SetAside();

    std::string FFile;
    std::function<QDateTime()> FClock;
    TKeptPaperLines FLines;
    // What the next save writes into the file and takes out of it.
    TKeptPaperLines FAdded;
    TKeptPaperLines FCleared;
    std::int64_t FLastStamp = 0;
    std::string FLastError;
    bool FLockBusy = false;
};

} // namespace vekcalc

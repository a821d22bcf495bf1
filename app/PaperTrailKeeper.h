// The paper trail as it is kept between runs: every line the window writes, with its time, and
// the file they are saved to and restored from. Saving takes in what another window running at
// once saved meanwhile, as the result history does.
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
    // The lines kept now, oldest first (up to twice MaxKeptPaperLines between saves).
    const TKeptPaperLines& Lines() const { return FLines; }
    // Empties the kept tape, handing back what it held.
    TKeptPaperLines TakeAll();
    // Puts lines taken earlier back, before the lines recorded since.
    void PutBack(const TKeptPaperLines& Lines);

    struct TLoaded {
        TKeptPaperLines Lines;
        // Set when the file was damaged: what the tape says about it.
        QString Problem;
    };
    // Reads the file, its lines going before any recorded so far. A missing file gives no lines.
    // A damaged one (unreadable, or not in the format) gives none either: it is renamed aside,
    // "<file>.damaged-<date>", so that saving cannot overwrite it; when even that fails, this
    // run keeps no file.
    TLoaded Load();
    // Writes the kept lines, merged with what the file holds, when any changed since the last
    // save; the file is replaced whole or not at all. False (LastError says why) leaves it as
    // it was: so does a file that cannot be read, which saving would throw away.
    bool Save();
    const std::string& LastError() const { return FLastError; }

private:
    QDateTime Now() const { return FClock ? FClock() : QDateTime::currentDateTime(); }
    bool Fail(std::string Message);
    QString SetAside();

    std::string FFile;
    std::function<QDateTime()> FClock;
    TKeptPaperLines FLines;
    // The lines the file held when it was last loaded or saved.
    TKeptPaperLines FKnown;
    bool FChanged = false;
    std::int64_t FLastStamp = 0;
    std::string FLastError;
};

} // namespace vekcalc

// The paper trail saved as a text file: one line per tape line, in UTF-8 with line feeds.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vekcalc {

// What a saved tape holds: every line followed by a line feed.
QByteArray TapeFileText(const QStringList& Lines);

// Replaces Path with the tape, whole or not at all (through the settings files' atomic writer).
// False with Error set to the reason, for the user, when it fails; any file already there is
// then left as it was.
bool SaveTapeFile(const QString& Path, const QStringList& Lines, QString& Error);

} // namespace vekcalc

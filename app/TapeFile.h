// The paper trail saved as a text file: one line per tape line, in UTF-8 with line feeds. A tape
// printed to a PDF file is put in place the same way.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace vekcalc {

// What a saved tape holds: every line followed by a line feed.
QByteArray TapeFileText(const QStringList& Lines);

// Replaces Path with Contents, whole or not at all (through the settings files' atomic writer):
// a new file gets the permissions of the user's umask, an existing one keeps its own. False with
// Error set to the reason, for the user, when it fails; any file already there is then left as
// it was.
bool ReplaceFileWhole(const QString& Path, QByteArrayView Contents, QString& Error);

// Saves the tape through ReplaceFileWhole.
bool SaveTapeFile(const QString& Path, const QStringList& Lines, QString& Error);

} // namespace vekcalc

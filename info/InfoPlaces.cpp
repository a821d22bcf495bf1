/*
 * Resolves read-me files and programs to absolute, cleaned paths. It returns an empty string when
 * nothing suitable exists, and the links read that as "disable me".
 */
#include "InfoPlaces.h"

#include <QDir>
#include <QFileInfo>

namespace vekcalc {

QString LocalDocument(const TInfoPlaces& Places, const QString& Name) {
    // Installed, the documents go to share/doc/vekcalc while the program goes to bin.
    for (const QString& Folder :
         {Places.ProgramFolder, Places.ProgramFolder + "../share/doc/vekcalc/"}) {
        const QFileInfo File(Folder + Name);
        // The first folder that holds the file wins, so a copy beside the program comes before the
        // installed one.
        if (File.isFile()) return QDir::cleanPath(File.absoluteFilePath());
    }
    return QString();
}

QString LocalProgram(const TInfoPlaces& Places, const QString& Name) {
    const QFileInfo File(Places.ProgramFolder + Name);
    // A file that exists but cannot be executed counts as absent.
    return File.isFile() && File.isExecutable() ? QDir::cleanPath(File.absoluteFilePath())
                                                : QString();
}

} // namespace vekcalc

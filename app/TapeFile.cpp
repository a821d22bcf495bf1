/*
 * Turns tape lines into UTF-8 text, each line ending in a line feed, and writes that text over a
 * file in one atomic replacement; saving a tape is these two steps chained.
 */
#include "TapeFile.h"

#include "IniText.h"

#include <QFile>

#include <string>

namespace vekcalc {

QByteArray TapeFileText(const QStringList& Lines) {
    QByteArray Text;
    for (const QString& Line : Lines) {
        // An empty list gives empty text, not a lone line feed.
        Text += Line.toUtf8();
        Text += '\n';
    }
    return Text;
}

bool ReplaceFileWhole(const QString& Path, QByteArrayView Contents, QString& Error) {
    std::string Why;
    if (platform::WriteTextFileAtomically(QFile::encodeName(Path).toStdString(),
                                          std::string_view(Contents.data(), Contents.size()), Why,
                                          platform::NewFileAccess::AsUmask))
        return true;
    Error = QString::fromStdString(Why);
    return false;
}

bool SaveTapeFile(const QString& Path, const QStringList& Lines, QString& Error) {
    return ReplaceFileWhole(Path, TapeFileText(Lines), Error);
}

} // namespace vekcalc

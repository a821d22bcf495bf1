/*
 * Opens files and addresses through platform::OpenUrl and turns link text into call addresses.
 * ShellRun sends text that parses as a URL with a scheme of two or more letters straight to
 * OpenUrl; anything else is treated as a path, resolved against Directory, checked for existence
 * and sent as a local file URL. ShellOpen and the Open helpers first complete the text with
 * PrefixedUrl, SkypeCallUrl or CallToUrl, then turn ShellRun's code into a bool with the above-32
 * rule.
 */
#include "LumoShell.h"

#include "DesktopServices.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace lumo {

namespace {

// Removes characters with codes 0 to 32 at both ends (QString::trimmed keeps most control
// characters).
QString TrimControls(const QString& S) {
    qsizetype First = 0;
    qsizetype Last = S.size();
    // Example: " \tabc\r\n" gives "abc". A string made only of such characters gives an empty one,
    // because First meets Last.
    while (First < Last && S.at(First).unicode() <= 32)
        ++First;
    while (Last > First && S.at(Last - 1).unicode() <= 32)
        --Last;
    return S.mid(First, Last - First);
}

// What comes after the scheme's "//" when Url begins with SchemeSlashes (any letter case),
// trimmed; Url unchanged otherwise.
QString AfterSlashScheme(const QString& Url, const QString& SchemeSlashes) {
    if (!Url.startsWith(SchemeSlashes, Qt::CaseInsensitive)) return Url;
    return TrimControls(Url.mid(SchemeSlashes.size()));
}

} // namespace

int ShellRun(const QString& File, const QString& Parameters, const QString& Directory,
             int ShowCmd) {
    Q_UNUSED(Parameters);
    Q_UNUSED(ShowCmd);
    if (File.isEmpty()) return ShellErrFileNotFound;
    // A scheme of one letter would be a drive letter elsewhere; here it is no address either.
    const QUrl Address(File, QUrl::TolerantMode);
    // "mailto:someone" goes to OpenUrl, while "C:\docs\a.txt" and "readme.txt" fall through to the
    // file path.
    if (Address.isValid() && Address.scheme().size() > 1)
        return platform::OpenUrl(Address) ? ShellOpened : ShellErrNoAssociation;
    // QDir::filePath returns an absolute File unchanged, so Directory only matters for relative
    // names.
    const QString Path = Directory.isEmpty() ? File : QDir(Directory).filePath(File);
    if (!QFileInfo::exists(Path)) return ShellErrFileNotFound;
    return platform::OpenUrl(QUrl::fromLocalFile(QFileInfo(Path).absoluteFilePath()))
               ? ShellOpened
               : ShellErrNoAssociation;
}

bool ShellOpen(const QString& File, int ShowCmd) {
    return ShellRun(File, QString(), QString(), ShowCmd) > 32;
}

QString PrefixedUrl(const QString& Url, const QString& Prefix) {
    return Url.startsWith(Prefix, Qt::CaseInsensitive) ? Url : Prefix + Url;
}

QString SkypeCallUrl(const QString& Url) {
    QString Call =
        PrefixedUrl(AfterSlashScheme(Url, QStringLiteral("skype://")), QStringLiteral("skype:"));
    const qsizetype Query = Call.indexOf(QLatin1Char('?'));
    // The first '?' and everything after it are dropped, so any query already in the link is
    // replaced by "?call".
    if (Query >= 0) Call = TrimControls(Call.left(Query));
    return Call + QStringLiteral("?call");
}

QString CallToUrl(const QString& Url) {
    return PrefixedUrl(AfterSlashScheme(Url, QStringLiteral("callto://")),
                       QStringLiteral("callto:"));
}

bool OpenUrlWithScheme(const QString& Url, const QString& Scheme) {
    // The empty check has to come first. PrefixedUrl would turn an empty Url into the bare Scheme,
    // and ShellRun would then try to open that.
    return !Url.isEmpty() && ShellOpen(PrefixedUrl(Url, Scheme));
}

bool OpenSkypeCall(const QString& Url) {
    return !Url.isEmpty() && ShellOpen(SkypeCallUrl(Url));
}

bool OpenCallTo(const QString& Url) {
    return !Url.isEmpty() && ShellOpen(CallToUrl(Url));
}

bool OpenUrlWithPrefix(const QString& Url, const QString& Prefix) {
    return !Url.isEmpty() && ShellOpen(PrefixedUrl(Url, Prefix));
}

} // namespace lumo

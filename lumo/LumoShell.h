// The library's shell routines: open a file or an address with the desktop's default program,
// and the completion rules that turn the text of a link into the address to open. Nothing goes
// through a shell command line: files and addresses reach the desktop's handler as URLs.
#pragma once

#include <QString>

namespace lumo {

// How the opened program's window should show; the desktop's handler has the last word.
constexpr int SW_SHOWNORMAL = 1;

// Result codes of ShellRun: above 32 means the document was handed over.
constexpr int ShellErrFileNotFound = 2;
constexpr int ShellErrNoAssociation = 31;
constexpr int ShellOpened = 42;

// Opens File with its default program: an address with a scheme (http:, mailto:, file: ...)
// goes to the handler of that scheme; anything else is a file or folder, taken relative to
// Directory when that is given. Parameters are not passed on (a handler takes one document)
// and ShowCmd is a wish only. ShellErrFileNotFound when the file does not exist,
// ShellErrNoAssociation when no handler took it, else ShellOpened.
int ShellRun(const QString& File, const QString& Parameters, const QString& Directory, int ShowCmd);
// ShellRun without parameters or folder; true when the result is above 32.
bool ShellOpen(const QString& File, int ShowCmd = SW_SHOWNORMAL);

// Each opens the completed address below and tells whether it was handed over; an empty Url
// opens nothing and gives false.
bool OpenUrlWithScheme(const QString& Url, const QString& Scheme);
bool OpenSkypeCall(const QString& Url);
bool OpenCallTo(const QString& Url);
bool OpenUrlWithPrefix(const QString& Url, const QString& Prefix);

// Url with Prefix in front, unless Url already begins with Prefix in any letter case.
QString PrefixedUrl(const QString& Url, const QString& Prefix);
// A Skype call to the contact Url names: "skype://someone?add", "Skype:someone" and "someone"
// all give "skype:someone?call".
QString SkypeCallUrl(const QString& Url);
// A call-to link: "callto://someone" and "someone" give "callto:someone"; a text already
// beginning "callto:" stays as it is.
QString CallToUrl(const QString& Url);

} // namespace lumo

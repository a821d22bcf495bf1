// Desktop services the calculator window asks of the platform: the screen height, opening a
// document or an address with its default program, and whether a system tray exists. Each has
// a seam so tests can play a small screen, record what would be opened, or take the tray away.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace platform {

// The height of the screen the program starts on, in pixels.
int ScreenHeight();
void OverrideScreenHeight(std::optional<int> Height);

// Opens a local file with the desktop's default program; false when it does not exist or no
// program took it. The path is handed over as a file URL, never through a shell.
bool OpenDocument(const QString& Path);
void OverrideDocumentOpener(std::function<bool(const QString& Path)> Opener);

// Opens an address (a web page, a mail address, a file URL ...) with the desktop's handler for
// its scheme; false when none took it. The URL is handed over whole, never through a shell.
bool OpenUrl(const QUrl& Url);
void OverrideUrlOpener(std::function<bool(const QUrl& Url)> Opener);

// Whether the desktop shows tray icons.
bool SystemTrayAvailable();
void OverrideSystemTrayAvailable(std::optional<bool> Available);

} // namespace platform

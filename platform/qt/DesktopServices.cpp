/*
 * Each query or action answers from its override when one is set and otherwise asks Qt. The
 * overrides stay in file-level variables until they are reset with std::nullopt or an empty
 * function.
 */
#include "DesktopServices.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QUrl>

namespace platform {

namespace {

std::optional<int> ScreenHeightOverride;
std::function<bool(const QString&)> OpenerOverride;
std::function<bool(const QUrl&)> UrlOpenerOverride;
std::optional<bool> TrayOverride;

} // namespace

int ScreenHeight() {
    if (ScreenHeightOverride) return *ScreenHeightOverride;
    const QScreen* Screen = QGuiApplication::primaryScreen();
    // primaryScreen can return null, and the height is then reported as 0.
    return Screen ? Screen->geometry().height() : 0;
}

void OverrideScreenHeight(std::optional<int> Height) {
    ScreenHeightOverride = Height;
}

bool OpenDocument(const QString& Path) {
    if (OpenerOverride) return OpenerOverride(Path);
    // Only an existing regular file reaches the desktop's opener; a folder or a missing path
    // returns false without asking Qt.
    if (!QFileInfo(Path).isFile()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(Path));
}

void OverrideDocumentOpener(std::function<bool(const QString&)> Opener) {
    OpenerOverride = std::move(Opener);
}

bool OpenUrl(const QUrl& Url) {
    if (UrlOpenerOverride) return UrlOpenerOverride(Url);
    return QDesktopServices::openUrl(Url);
}

void OverrideUrlOpener(std::function<bool(const QUrl&)> Opener) {
    UrlOpenerOverride = std::move(Opener);
}

bool SystemTrayAvailable() {
    if (TrayOverride) return *TrayOverride;
    // Qt reports whether the desktop currently offers a system tray.
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void OverrideSystemTrayAvailable(std::optional<bool> Available) {
    TrayOverride = Available;
}

} // namespace platform

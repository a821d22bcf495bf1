/*
 * Polls SystemTrayAvailable on a repeating timer while watching is on, keeps the last answer and
 * emits Changed only when a later poll differs from it.
 */
#include "TrayPresence.h"

#include "DesktopServices.h"

namespace platform {

TrayPresence::TrayPresence(QObject* Parent) : QObject(Parent) {
    FTimer.setInterval(IntervalMs);
    connect(&FTimer, &QTimer::timeout, this, [this] { Check(); });
}

void TrayPresence::SetWatching(bool Watch) {
    if (Watch == Watching()) return;
    if (Watch) {
        FAvailable = SystemTrayAvailable();
        FTimer.start();
    } else {
        FTimer.stop();
    }
}

void TrayPresence::Check() {
    const bool Now = SystemTrayAvailable();
    if (Now == FAvailable) return;
    FAvailable = Now;
    emit Changed(Now);
}

} // namespace platform

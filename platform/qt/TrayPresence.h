// Notices the desktop's tray coming and going (a panel restarted, a tray host killed): Qt
// reports availability only when asked, so it is asked now and then while someone watches.
#pragma once

#include <QObject>
#include <QTimer>

namespace platform {

class TrayPresence : public QObject {
    Q_OBJECT

public:
    explicit TrayPresence(QObject* Parent = nullptr);

    // Starts or stops the periodic look; starting takes the present state as the known one.
    void SetWatching(bool Watch);
    bool Watching() const { return FTimer.isActive(); }
    // Looks now; Changed follows when the answer differs from the last one.
    void Check();
    bool Available() const { return FAvailable; }

    static constexpr int IntervalMs = 3000;

signals:
    void Changed(bool Available);

private:
    QTimer FTimer;
    bool FAvailable = false;
};

} // namespace platform

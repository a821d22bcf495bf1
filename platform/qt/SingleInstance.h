// One running program per user and configuration folder. A later launch finds the running one
// through a Unix-domain socket in the user's runtime folder, asks it to show its window and
// ends; a socket left behind by a crash is cleared by the next launch.
#pragma once

#include "LocalSocket.h"

#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <vector>

class QSocketNotifier;

namespace platform {

// Hand-over messages, for following a launch (QT_LOGGING_RULES="vekcalc.instance.info=true").
Q_DECLARE_LOGGING_CATEGORY(InstanceLog)

class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Role {
        // This process listens: later launches come to it.
        Primary,
        // A running process took the request to show itself; this one should end.
        HandedOver,
        // Runs on its own: asked to, or no socket could be had.
        Separate,
    };

    // Scope tells programs apart that must not share a window (a hash of it names the socket).
    explicit SingleInstance(const QString& Scope, QObject* Parent = nullptr);
    ~SingleInstance() override;

    // Hands over to a running process unless Separate is asked for, else becomes the one later
    // launches hand over to. A running process that takes the connection but never answers
    // counts as none: this one then runs on its own rather than leaving the user without a
    // window.
    Role Claim(bool Separate = false);

    // Stops answering later launches, which then open a window of their own: called when the
    // window is gone, before anything (a message) that may keep the process a while.
    void Release();

    // The socket's full path: in XDG_RUNTIME_DIR, else in Qt's private per-user fallback
    // folder, else in a private folder of ours in the temporary folder. Empty when none is
    // private: every launch then runs on its own.
    QString ServerName() const { return FServerName; }

signals:
    // Another launch asked this process to show its window.
    void ActivationRequested();

private:
    struct Caller;

    bool Listen();
    void AcceptCallers();
    void PauseAccepting(int Error);
    void Answer(Caller* Call, bool TimedOut);
    void Drop(Caller* Call);

    QString FServerName;
    UniqueFd FListening;
    std::unique_ptr<QSocketNotifier> FAcceptable;
    // Takes launches again after accepting failed for want of file descriptors.
    QTimer FAcceptRetry;
    std::vector<std::unique_ptr<Caller>> FCallers;
};

} // namespace platform

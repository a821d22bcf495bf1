#include "GracefulQuit.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

int SignalPipe[2] = {-1, -1};

// quit() stops running event loops only. A signal that comes while the window is still being
// set up (its first showing handles pending events before the main loop starts) would be lost,
// so the quit waits for the loop.
void QuitWhenTheLoopRuns() {
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::quit();
    else
        QTimer::singleShot(50, QCoreApplication::instance(), &QuitWhenTheLoopRuns);
}

extern "C" void OnTerminationSignal(int Signal) {
    // The interrupted code may be about to read errno, which the write can change.
    const int SavedErrno = errno;
    const char Byte = static_cast<char>(Signal);
    // Nothing but a write is safe here; a full pipe already holds a pending quit.
    [[maybe_unused]] const ssize_t Written = ::write(SignalPipe[0], &Byte, 1);
    errno = SavedErrno;
}

extern "C" void OnTerminationSignalExit(int Signal) {
    ::_exit(128 + Signal);
}

const int TerminationSignals[] = {SIGTERM, SIGHUP, SIGINT};

} // namespace

void QuitOnTerminationSignals(QObject* Owner) {
    if (SignalPipe[0] >= 0) return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, SignalPipe) != 0) return;
    ::fcntl(SignalPipe[0], F_SETFL, O_NONBLOCK);
    auto* Notifier = new QSocketNotifier(SignalPipe[1], QSocketNotifier::Read, Owner);
    QObject::connect(Notifier, &QSocketNotifier::activated, Owner, [] {
        char Byte = 0;
        [[maybe_unused]] const ssize_t Read = ::read(SignalPipe[1], &Byte, 1);
        QuitWhenTheLoopRuns();
    });
    struct sigaction Action {};
    Action.sa_handler = OnTerminationSignal;
    sigemptyset(&Action.sa_mask);
    Action.sa_flags = SA_RESTART;
    for (const int Signal : TerminationSignals)
        ::sigaction(Signal, &Action, nullptr);
}

void ExitOnTerminationSignals() {
    struct sigaction Action {};
    Action.sa_handler = OnTerminationSignalExit;
    sigemptyset(&Action.sa_mask);
    for (const int Signal : TerminationSignals)
        ::sigaction(Signal, &Action, nullptr);
}

} // namespace platform

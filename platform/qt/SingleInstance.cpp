#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStandardPaths>

#include "LocalSocket.h"
#include "TextFiles.h"
#include "XdgFolders.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

Q_LOGGING_CATEGORY(InstanceLog, "vekcalc.instance", QtWarningMsg)

namespace {

const std::string ShowRequest = "show\n";
const std::string ShownReply = "ok\n";
// A running program answers at once; a busy one gets a little time.
constexpr int SendTimeoutMs = 1000;
constexpr int ReplyTimeoutMs = 3000;
// Two launches at once: the second waits for the first to be listening.
constexpr int LockTimeoutMs = 5000;
// A launch sends its request as soon as it connects. More callers at once than this are a
// program gone wrong, not people starting windows: each would hold a file descriptor and a
// watch in the event loop, and a thousand of them leave none for the rest of the program.
constexpr std::size_t MaxCallers = 32;
// A caller that has not asked within this time never will.
constexpr int CallerTimeoutMs = 3000;
// Callers taken per wake-up, so a stream of connections cannot hold up the window.
constexpr int AcceptBatch = 64;
// Out of file descriptors, accepting fails again at once; the listening socket is left alone
// (its callers wait in the backlog) until one of our callers leaves, or this long, for
// descriptors given back elsewhere.
constexpr int AcceptRetryMs = 1000;

// The session's runtime folder, or one of our own when it has none: Qt then answers "" (its
// fallback folder may be missing, or another user's), and the socket would go to "/". Empty
// when no private folder can be had.
QString RuntimeFolder() {
    // Qt checks the session's folder's owner and permissions.
    const QString Session = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!Session.isEmpty()) return Session;
    const std::string Own = TempFolder() + "/vekcalc-" + std::to_string(::geteuid());
    ::mkdir(Own.c_str(), S_IRWXU);
    std::string Error;
    if (!IsOwnFolder(Own, FolderSharing::OwnerOnly, Error)) {
        qCWarning(InstanceLog) << "no private runtime folder;" << Error.c_str();
        return {};
    }
    return QString::fromStdString(Own);
}

QString ServerNameFor(const QString& Scope) {
    const QString Folder = RuntimeFolder();
    if (Folder.isEmpty()) return {};
    const QByteArray Hash =
        QCryptographicHash::hash(Scope.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return Folder + "/vekcalc-" + QString::fromLatin1(Hash);
}

} // namespace

// A launch that connected: what it sent so far, read whenever the event loop sees more, and
// the time it has left to send it.
struct SingleInstance::Caller : QObject {
    explicit Caller(UniqueFd Accepted)
        : Socket(std::move(Accepted)), Readable(Socket.Get(), QSocketNotifier::Read) {
        Silence.setSingleShot(true);
    }
    UniqueFd Socket;
    std::string Received;
    QSocketNotifier Readable;
    QTimer Silence;
};

SingleInstance::SingleInstance(const QString& Scope, QObject* Parent)
    : QObject(Parent), FServerName(ServerNameFor(Scope)) {
    FAcceptRetry.setSingleShot(true);
    connect(&FAcceptRetry, &QTimer::timeout, this, [this] {
        if (FAcceptable) FAcceptable->setEnabled(true);
    });
}

// The socket file goes with the process, as after Release.
SingleInstance::~SingleInstance() {
    Release();
}

SingleInstance::Role SingleInstance::Claim(bool Separate) {
    if (FServerName.isEmpty()) return Role::Separate;
    // Finding no one and starting to listen is one step for concurrent launches.
    QLockFile Lock(FServerName + ".lock");
    if (!Lock.tryLock(LockTimeoutMs))
        qCWarning(InstanceLog) << "going on without the launch lock" << Lock.error();

    const UniqueFd Running = ConnectTo(FServerName.toStdString());
    if (!Running.Valid()) return Listen() ? Role::Primary : Role::Separate;
    if (Separate) {
        qCInfo(InstanceLog) << "another instance runs; opening a separate window";
        return Role::Separate;
    }
    if (SendAll(Running.Get(), ShowRequest, SendTimeoutMs) &&
        ReceiveLine(Running.Get(), ShownReply.size(), ReplyTimeoutMs) == ShownReply) {
        qCInfo(InstanceLog) << "handed over to the running instance";
        return Role::HandedOver;
    }
    qCWarning(InstanceLog) << "the running instance did not answer; opening a window";
    return Role::Separate;
}

bool SingleInstance::Listen() {
    // Nobody answered, so a socket file there is stale: left by a crash. ListenAt replaces it.
    std::string Error;
    UniqueFd Socket = ListenAt(FServerName.toStdString(), Error);
    if (!Socket.Valid()) {
        qCWarning(InstanceLog) << "cannot listen on" << FServerName << Error.c_str();
        return false;
    }
    FListening = std::move(Socket);
    FAcceptable = std::make_unique<QSocketNotifier>(FListening.Get(), QSocketNotifier::Read);
    connect(FAcceptable.get(), &QSocketNotifier::activated, this, [this] { AcceptCallers(); });
    qCInfo(InstanceLog) << "listening on" << FServerName;
    return true;
}

void SingleInstance::Release() {
    if (!FListening.Valid()) return;
    FAcceptRetry.stop();
    FAcceptable.reset();
    FCallers.clear();
    FListening.Reset();
    ::unlink(FServerName.toLocal8Bit().constData());
    qCInfo(InstanceLog) << "no longer taking launches";
}

void SingleInstance::AcceptCallers() {
    for (int Taken = 0; Taken < AcceptBatch; ++Taken) {
        int Error = 0;
        UniqueFd Socket = AcceptNext(FListening.Get(), Error);
        if (!Socket.Valid()) {
            if (Error != 0) PauseAccepting(Error);
            return;
        }
        // Turned away at once: closing the connection tells the launch to open its own window.
        if (FCallers.size() >= MaxCallers) continue;
        auto Call = std::make_unique<Caller>(std::move(Socket));
        Caller* Raw = Call.get();
        connect(&Call->Readable, &QSocketNotifier::activated, this,
                [this, Raw] { Answer(Raw, false); });
        connect(&Call->Silence, &QTimer::timeout, this, [this, Raw] { Answer(Raw, true); });
        Call->Silence.start(CallerTimeoutMs);
        FCallers.push_back(std::move(Call));
    }
}

// The listening socket stays readable while accepting fails, so watching it would only spin.
void SingleInstance::PauseAccepting(int Error) {
    qCWarning(InstanceLog) << "cannot take launches for now:" << std::strerror(Error);
    FAcceptable->setEnabled(false);
    FAcceptRetry.start(AcceptRetryMs);
}

// A launch that only looks for a running instance connects and leaves without a word; one that
// asks to be shown gets its answer; anything else, and a caller out of time, is cut off.
void SingleInstance::Answer(Caller* Call, bool TimedOut) {
    // Nothing sensible is longer than the request, so no more than that is read. A request
    // already sent counts even when the timer comes first.
    const bool Open = ReceiveAvailable(Call->Socket.Get(), Call->Received, ShowRequest.size());
    const bool Complete = Call->Received.find('\n') != std::string::npos;
    if (Open && !Complete && Call->Received.size() <= ShowRequest.size() && !TimedOut) return;
    const bool Asked = Call->Received == ShowRequest;
    if (Asked) {
        SendAll(Call->Socket.Get(), ShownReply, SendTimeoutMs);
        qCInfo(InstanceLog) << "another launch asked for the window";
    }
    Drop(Call);
    if (Asked) emit ActivationRequested();
}

void SingleInstance::Drop(Caller* Call) {
    const auto It = std::find_if(FCallers.begin(), FCallers.end(),
                                 [Call](const auto& Each) { return Each.get() == Call; });
    if (It == FCallers.end()) return;
    // Its notifier or its timer is the one calling now, so the caller goes later; its
    // connection is closed at once, for the next launch.
    Call->Readable.setEnabled(false);
    Call->Silence.stop();
    Call->Socket.Reset();
    It->release()->deleteLater();
    FCallers.erase(It);
    // The descriptor just given back can take the next caller.
    if (FAcceptRetry.isActive()) {
        FAcceptRetry.stop();
        FAcceptable->setEnabled(true);
    }
}

} // namespace platform

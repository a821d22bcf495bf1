#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStandardPaths>

#include "LocalSocket.h"
#include "TextFiles.h"
#include "XdgFolders.h"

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

// A launch that connected: what it sent so far, read whenever the event loop sees more.
struct SingleInstance::Caller {
    UniqueFd Socket;
    std::string Received;
    std::unique_ptr<QSocketNotifier> Readable;
};

SingleInstance::SingleInstance(const QString& Scope, QObject* Parent)
    : QObject(Parent), FServerName(ServerNameFor(Scope)) {}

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
    FAcceptable.reset();
    FCallers.clear();
    FListening.Reset();
    ::unlink(FServerName.toLocal8Bit().constData());
    qCInfo(InstanceLog) << "no longer taking launches";
}

void SingleInstance::AcceptCallers() {
    for (UniqueFd Socket = AcceptNext(FListening.Get()); Socket.Valid();
         Socket = AcceptNext(FListening.Get())) {
        auto Call = std::make_unique<Caller>();
        Call->Readable = std::make_unique<QSocketNotifier>(Socket.Get(), QSocketNotifier::Read);
        Call->Socket = std::move(Socket);
        Caller* Raw = Call.get();
        connect(Call->Readable.get(), &QSocketNotifier::activated, this,
                [this, Raw] { Answer(Raw); });
        FCallers.push_back(std::move(Call));
    }
}

// A launch that only looks for a running instance connects and leaves without a word; one that
// asks to be shown gets its answer; anything else is cut off.
void SingleInstance::Answer(Caller* Call) {
    const bool Open = ReceiveAvailable(Call->Socket.Get(), Call->Received);
    const bool Complete = Call->Received.find('\n') != std::string::npos;
    // Nothing sensible is longer than the request.
    if (Open && !Complete && Call->Received.size() <= ShowRequest.size()) return;
    if (Call->Received == ShowRequest) {
        SendAll(Call->Socket.Get(), ShownReply, SendTimeoutMs);
        qCInfo(InstanceLog) << "another launch asked for the window";
    }
    const bool Asked = Call->Received == ShowRequest;
    // Done with this caller; its notifier goes later, as it is the one calling now.
    for (auto It = FCallers.begin(); It != FCallers.end(); ++It) {
        if (It->get() != Call) continue;
        It->get()->Readable->setEnabled(false);
        It->get()->Readable.release()->deleteLater();
        FCallers.erase(It);
        break;
    }
    if (Asked) emit ActivationRequested();
}

} // namespace platform

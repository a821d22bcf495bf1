#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#include "TextFiles.h"
#include "XdgFolders.h"

#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

Q_LOGGING_CATEGORY(InstanceLog, "vekcalc.instance", QtWarningMsg)

namespace {

const QByteArray ShowRequest = "show\n";
const QByteArray ShownReply = "ok\n";
// A running program answers at once; a busy one gets a little time.
constexpr int ConnectTimeoutMs = 1000;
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

SingleInstance::SingleInstance(const QString& Scope, QObject* Parent)
    : QObject(Parent), FServerName(ServerNameFor(Scope)) {}

SingleInstance::~SingleInstance() = default;

SingleInstance::Role SingleInstance::Claim(bool Separate) {
    if (FServerName.isEmpty()) return Role::Separate;
    // Finding no one and starting to listen is one step for concurrent launches.
    QLockFile Lock(FServerName + ".lock");
    if (!Lock.tryLock(LockTimeoutMs))
        qCWarning(InstanceLog) << "going on without the launch lock" << Lock.error();

    QLocalSocket Running;
    Running.connectToServer(FServerName);
    if (!Running.waitForConnected(ConnectTimeoutMs))
        return Listen() ? Role::Primary : Role::Separate;
    if (Separate) {
        qCInfo(InstanceLog) << "another instance runs; opening a separate window";
        return Role::Separate;
    }
    if (AskToShow(Running)) {
        qCInfo(InstanceLog) << "handed over to the running instance";
        return Role::HandedOver;
    }
    qCWarning(InstanceLog) << "the running instance did not answer; opening a window";
    return Role::Separate;
}

bool SingleInstance::AskToShow(QLocalSocket& Running) {
    Running.write(ShowRequest);
    if (!Running.waitForBytesWritten(ConnectTimeoutMs)) return false;
    QByteArray Reply;
    while (!Reply.contains('\n') && Running.waitForReadyRead(ReplyTimeoutMs))
        Reply += Running.readAll();
    return Reply == ShownReply;
}

bool SingleInstance::Listen() {
    // Nobody answered, so a socket file there is stale: left by a crash.
    QLocalServer::removeServer(FServerName);
    FServer = new QLocalServer(this);
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!FServer->listen(FServerName)) {
        qCWarning(InstanceLog) << "cannot listen on" << FServerName << FServer->errorString();
        delete FServer;
        FServer = nullptr;
        return false;
    }
    connect(FServer, &QLocalServer::newConnection, this, [this] { AcceptConnections(); });
    qCInfo(InstanceLog) << "listening on" << FServerName;
    return true;
}

void SingleInstance::Release() {
    if (FServer == nullptr) return;
    // Closing removes the socket file too.
    FServer->close();
    delete FServer;
    FServer = nullptr;
    qCInfo(InstanceLog) << "no longer taking launches";
}

void SingleInstance::AcceptConnections() {
    while (QLocalSocket* Socket = FServer->nextPendingConnection()) {
        connect(Socket, &QLocalSocket::disconnected, Socket, &QObject::deleteLater);
        // A launch that only looks for a running instance connects and leaves without a word.
        connect(Socket, &QLocalSocket::readyRead, this, [this, Socket] {
            if (!Socket->canReadLine()) {
                // Nothing sensible is longer than the request.
                if (Socket->bytesAvailable() > ShowRequest.size()) Socket->abort();
                return;
            }
            const QByteArray Request = Socket->readLine();
            if (Request != ShowRequest) {
                Socket->abort();
                return;
            }
            Socket->write(ShownReply);
            Socket->flush();
            qCInfo(InstanceLog) << "another launch asked for the window";
            emit ActivationRequested();
        });
    }
}

} // namespace platform

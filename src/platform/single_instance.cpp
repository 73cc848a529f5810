#include "platform/single_instance.h"

#include "base/logging.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#endif

namespace {
// What the running client answers once it has a later start's link.
const QByteArray kTaken = QByteArrayLiteral("ok\n");

// Only a socket is ever replaced: anything else at the path is not ours to delete.
bool isSocketFile(const QString &path)
{
#if defined(Q_OS_UNIX)
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISSOCK(st.st_mode);
#else
    Q_UNUSED(path);
    return true; // a named pipe: nothing on disk to mistake
#endif
}
} // namespace

SingleInstance::SingleInstance(QString socketPath, std::optional<QString> startLink, SingleInstanceTimings timings,
                               QObject *parent)
    : LinkSource(parent), m_path(std::move(socketPath)), m_startLink(std::move(startLink)), m_timings(timings)
{
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
}

QString SingleInstance::defaultSocketPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("orva-vpn.sock"));
}

std::optional<QString> SingleInstance::linkFromArguments(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        if (a.startsWith(QLatin1String("orva:"), Qt::CaseInsensitive) && a.toUtf8().size() <= kMaxLinkBytes)
            return a;
    }
    return std::nullopt;
}

bool SingleInstance::handOver(const QString &link)
{
    const int limit = int(m_timings.answerLimit.count());
    QLocalSocket socket;
    socket.connectToServer(m_path);
    if (!socket.waitForConnected(limit))
        return false;
    QByteArray bytes = link.toUtf8();
    if (bytes.size() > kMaxLinkBytes)
        bytes.clear(); // an overlong link is not passed on; the running client still comes up
    socket.write(bytes + '\n');
    if (!socket.waitForBytesWritten(limit))
        return false;
    // Written is not taken: the kernel accepts for a listener that never reads.
    QByteArray answer;
    const QDeadlineTimer deadline(limit);
    while (!answer.contains('\n') && !deadline.hasExpired() && socket.waitForReadyRead(int(deadline.remainingTime())))
        answer += socket.readAll();
    answer += socket.readAll();
    socket.abort();
    return answer.startsWith(kTaken);
}

bool SingleInstance::listen()
{
    // The server takes its path by moving a new socket over it, which would replace any file there.
    if (!isSocketFile(m_path) && QFileInfo::exists(m_path)) {
        qCWarning(lcPlatform) << "Later starts cannot reach this client (its socket path is taken by something "
                                 "else); it runs alone";
        return false;
    }
    auto *server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(m_path)) {
        // Nobody took handOver()'s link, so the socket is a leftover of a client that died (or of
        // one that no longer answers).
        if (isSocketFile(m_path))
            QLocalServer::removeServer(m_path);
        if (!server->listen(m_path)) {
            qCWarning(lcPlatform).noquote()
                << "Later starts cannot reach this client (" + server->errorString() + "); it runs alone";
            delete server;
            return false;
        }
    }
    m_server = server;
    connect(server, &QLocalServer::newConnection, this, &SingleInstance::accept);
    return true;
}

void SingleInstance::accept()
{
    while (QLocalSocket *socket = m_server ? m_server->nextPendingConnection() : nullptr) {
        socket->setParent(this);
        auto finish = [this, socket] {
            if (socket->property("done").toBool())
                return;
            const QByteArray data = socket->readAll();
            const qsizetype end = data.indexOf('\n');
            if (end < 0 && socket->state() == QLocalSocket::ConnectedState && data.size() <= kMaxLinkBytes) {
                // Not complete yet: keep what came.
                socket->setProperty("pending", socket->property("pending").toByteArray() + data);
                return;
            }
            socket->setProperty("done", true);
            const QByteArray all = socket->property("pending").toByteArray() + data;
            const QByteArray line = all.left(all.indexOf('\n') < 0 ? all.size() : all.indexOf('\n'));
            if (line.size() <= kMaxLinkBytes && socket->state() == QLocalSocket::ConnectedState) {
                socket->write(kTaken);
                socket->flush();
            }
            socket->disconnectFromServer();
            socket->deleteLater();
            if (line.size() > kMaxLinkBytes)
                return;
            // Every later start brings the window up; a link is then followed as well.
            Q_EMIT showRequested();
            if (!line.isEmpty())
                Q_EMIT linkReceived(QString::fromUtf8(line));
        };
        connect(socket, &QLocalSocket::readyRead, this, [socket, finish] {
            if (socket->property("pending").toByteArray().size() + socket->bytesAvailable() > kMaxLinkBytes + 1) {
                socket->setProperty("done", true);
                socket->abort();
                socket->deleteLater();
                return;
            }
            finish();
        });
        connect(socket, &QLocalSocket::disconnected, this, finish);
        // A peer that never finishes is dropped.
        QTimer::singleShot(m_timings.peerLimit, socket, [socket] {
            if (!socket->property("done").toBool()) {
                socket->setProperty("done", true);
                socket->abort();
                socket->deleteLater();
            }
        });
    }
}

QCoro::Task<std::optional<QString>> SingleInstance::initialLink()
{
    std::optional<QString> link = std::exchange(m_startLink, std::nullopt);
    co_return link;
}

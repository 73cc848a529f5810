#include "platform/single_instance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

SingleInstance::SingleInstance(QString socketPath, std::optional<QString> startLink, QObject *parent)
    : LinkSource(parent), m_path(std::move(socketPath)), m_startLink(std::move(startLink))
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

bool SingleInstance::handOver(const QString &link, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(m_path);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    QByteArray bytes = link.toUtf8();
    if (bytes.size() > kMaxLinkBytes)
        bytes.clear(); // an overlong link is not passed on; the running client still comes up
    socket.write(bytes + '\n');
    const bool sent = socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return sent;
}

bool SingleInstance::listen()
{
    auto *server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(m_path)) {
        // Nobody answered handOver(), so the socket is a leftover of a client that died.
        QLocalServer::removeServer(m_path);
        if (!server->listen(m_path)) {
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
        QTimer::singleShot(3000, socket, [socket] {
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

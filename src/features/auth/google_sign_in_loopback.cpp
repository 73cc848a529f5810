/*
 * Receives one browser redirect on a local port and reduces it to a single outcome. The port must
 * be opened first and the wait armed next; until then a callback changes nothing. Bytes gather per
 * connection until the headers end, then the request line alone decides the answer. A callback,
 * the deadline and closing all finish through the same method, where the first outcome wins and
 * later ones are dropped.
 */
#include "features/auth/google_sign_in_loopback.h"

#include "base/logging.h"
#include "core/utils/async_util.h"

#include <QCoroSignal>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

namespace {

QByteArray page(const char *title, const char *heading)
{
    return QByteArrayLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>") + title +
           QByteArrayLiteral(
               "</title><style>html,body{height:100%;margin:0}body{display:flex;align-items:center;"
               "justify-content:center;background:#0f1115;color:#e8eaed;font-family:system-ui,"
               "-apple-system,'Segoe UI',Roboto,sans-serif;text-align:center}</style></head><body><div><h1>") +
           heading +
           QByteArrayLiteral("</h1><p>You can close this tab and return to ORVA VPN.</p></div></body></html>");
}

// Long or odd error values from the query are cut before they travel on in an error text.
QString shortened(const QString &text)
{
    return text.size() > 200 ? text.left(200) : text;
}

} // namespace

LoopbackCallbackServer::LoopbackCallbackServer(QObject *parent) : LoopbackCallbackServer(Limits{}, parent)
{
}

LoopbackCallbackServer::LoopbackCallbackServer(Limits limits, QObject *parent) : QObject(parent), m_limits(limits)
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] { complete(OAuthCallbackResult::cancel()); });
}

LoopbackCallbackServer::~LoopbackCallbackServer()
{
    close();
}

QByteArray LoopbackCallbackServer::signedInPage()
{
    return page("Signed in", "You're signed in");
}

QByteArray LoopbackCallbackServer::cancelledPage()
{
    return page("Sign-in cancelled", "Sign-in cancelled");
}

bool LoopbackCallbackServer::start()
{
    // A repeated call creates no second server: it reports whether the first still listens, so
    // after a failed start or a close it returns false.
    if (m_server)
        return m_server->isListening();
    m_server = new QTcpServer(this);
    connect(m_server, &QTcpServer::newConnection, this, &LoopbackCallbackServer::onNewConnection);
    // Port 0 lets the system pick a free port, which port() then reports; the loopback address
    // keeps the listener unreachable from other machines.
    if (!m_server->listen(QHostAddress(QHostAddress::LocalHost), 0)) {
        qCWarning(lcAuth) << "sign-in callback server could not listen:" << m_server->errorString();
        return false;
    }
    return true;
}

quint16 LoopbackCallbackServer::port() const
{
    return m_server ? m_server->serverPort() : 0;
}

void LoopbackCallbackServer::arm(const QString &expectedState, std::chrono::milliseconds limit)
{
    m_expectedState = expectedState;
    m_armed = true;
    // If the wait has already ended, for example by close(), the deadline is not started.
    if (!m_outcome)
        m_deadline.start(limit);
}

QCoro::Task<OAuthCallbackOutcome> LoopbackCallbackServer::waitForCallback()
{
    if (!m_outcome) {
        QPointer<LoopbackCallbackServer> self(this);
        co_await signalWhileAlive(this, &LoopbackCallbackServer::completed);
        // The server may be destroyed during the suspension, so the pointer is tested before the
        // member is read; the order of the two tests matters.
        if (!self || !m_outcome)
            co_return OAuthCallbackResult::cancel();
    }
    co_return *m_outcome;
}

void LoopbackCallbackServer::close()
{
    if (m_server) {
        m_server->close();
        // The sockets are copied out and the map emptied before aborting, because abort() can emit
        // disconnected, whose handler edits the map. Sockets with a complete request have already
        // left the map, so this loop does not cut off their answers.
        const auto sockets = m_buffers.keys();
        m_buffers.clear();
        for (QTcpSocket *s : sockets) {
            s->disconnect(this);
            s->abort();
            s->deleteLater();
        }
    }
    complete(OAuthCallbackResult::cancel());
}

void LoopbackCallbackServer::complete(OAuthCallbackOutcome outcome)
{
    if (m_outcome)
        return;
    // The outcome is stored before the signal goes out, since a resumed waiter reads it at once.
    m_outcome = std::move(outcome);
    m_deadline.stop();
    Q_EMIT completed();
}

void LoopbackCallbackServer::onNewConnection()
{
    // One signal can stand for several pending connections, so the queue is emptied.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        m_buffers.insert(socket, QByteArray());
        // A peer that connects and never finishes its request is dropped.
        auto *idle = new QTimer(socket);
        // Started once and not restarted by incoming data, so it limits the whole connection, 10
        // seconds by default, rather than the gap between reads. As a child of the socket it goes
        // away with it.
        idle->setSingleShot(true);
        connect(idle, &QTimer::timeout, socket, [this, socket] {
            m_buffers.remove(socket);
            socket->abort();
            socket->deleteLater();
        });
        idle->start(m_limits.idleConnection);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadable(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void LoopbackCallbackServer::onReadable(QTcpSocket *socket)
{
    auto it = m_buffers.find(socket);
    // No entry means the request was already handled; further bytes are ignored.
    if (it == m_buffers.end())
        return;
    // One byte above the cap is allowed in so that an oversized request can be told from one that
    // just fits: with a cap of 16384, a buffer holding 16000 bytes takes at most 385 more, and
    // only a size of 16385 without a header end is refused.
    it->append(socket->read(m_limits.maxRequestBytes + 1 - it->size()));
    // The headers are read to their end only so that closing the connection does not reset it
    // under the browser; they are not looked at.
    qsizetype end = it->indexOf("\r\n\r\n");
    if (end < 0)
        end = it->indexOf("\n\n");
    if (end < 0) {
        if (it->size() > m_limits.maxRequestBytes) {
            m_buffers.erase(it);
            answer(socket, 431, "Request Header Fields Too Large", "text/plain", QByteArray());
        }
        return;
    }
    const QByteArray head = *it;
    m_buffers.erase(it);
    // A line feed is certain to be found, because both accepted header endings contain one.
    qsizetype lineEnd = head.indexOf('\n');
    QByteArray line = head.left(lineEnd);
    if (line.endsWith('\r'))
        line.chop(1);
    handleRequestLine(socket, line);
}

void LoopbackCallbackServer::handleRequestLine(QTcpSocket *socket, const QByteArray &line)
{
    const QList<QByteArray> parts = line.split(' ');
    // "GET /?code=abc&state=xyz HTTP/1.1" splits into three parts, giving the path "/" and the
    // query "code=abc&state=xyz". The method itself is not checked.
    if (parts.size() != 3 || !parts[2].startsWith("HTTP/")) {
        answer(socket, 400, "Bad Request", "text/plain", QByteArray());
        return;
    }
    const QByteArray target = parts[1];
    const qsizetype q = target.indexOf('?');
    const QByteArray path = q < 0 ? target : target.left(q);
    const QUrlQuery query(q < 0 ? QString() : QString::fromUtf8(target.mid(q + 1)));
    const bool hasCode = query.hasQueryItem(QStringLiteral("code"));
    const bool hasError = query.hasQueryItem(QStringLiteral("error"));
    // Side requests such as a browser's icon lookup end here with 404 and leave the wait running.
    if (path != "/" || (!hasCode && !hasError)) {
        answer(socket, 404, "Not Found", "text/plain", QByteArray());
        return;
    }

    QByteArray body = cancelledPage();
    if (m_outcome || !m_armed) {
        // A reload after the flow ended, or a request before it began: nothing changes.
    } else if (query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded) != m_expectedState) {
        // The state is compared before code or error is used, so even a reported error counts only
        // when it carries the value given to arm().
        qCWarning(lcAuth) << "sign-in callback with a foreign state was refused";
        complete(std::unexpected(QStringLiteral("OAuth state mismatch — discarding the callback")));
    } else if (!hasError) {
        // A query that has both code and error does not get here; the error takes precedence.
        complete(OAuthCallbackResult::withCode(query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded)));
        body = signedInPage();
    } else {
        const QString error = query.queryItemValue(QStringLiteral("error"), QUrl::FullyDecoded);
        // The user's refusal counts as a cancellation, not as a failure with an error text.
        if (error == QLatin1String("access_denied"))
            complete(OAuthCallbackResult::cancel());
        else
            complete(std::unexpected(QStringLiteral("Google sign-in failed: ") + shortened(error)));
    }
    answer(socket, 200, "OK", "text/html; charset=utf-8", body);
}

void LoopbackCallbackServer::answer(QTcpSocket *socket, int status, const QByteArray &reason,
                                    const QByteArray &contentType, const QByteArray &body)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
    out += "content-type: " + contentType + "\r\n";
    out += "content-length: " + QByteArray::number(body.size()) + "\r\n";
    out += "connection: close\r\n\r\n";
    out += body;
    socket->write(out);
    // Closes only after the pending bytes are written, unlike abort(); the disconnected handler
    // then deletes the socket.
    socket->disconnectFromHost();
}

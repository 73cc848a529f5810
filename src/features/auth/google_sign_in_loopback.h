#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <chrono>
#include <expected>
#include <optional>

class QTcpServer;
class QTcpSocket;

// What the browser brought back: a code, or nothing when the user did not finish.
struct OAuthCallbackResult {
    std::optional<QString> code;
    bool cancelled = false;
    static OAuthCallbackResult withCode(QString c) { return {std::move(c), false}; }
    static OAuthCallbackResult cancel() { return {std::nullopt, true}; }
};

// A result, or the reason the callback was refused.
using OAuthCallbackOutcome = std::expected<OAuthCallbackResult, QString>;

// A one-shot HTTP listener on 127.0.0.1 (free port) that receives the sign-in redirect. It reads only
// the request line (the headers are drained and dropped, up to a small cap), answers the two pages and
// 404 for anything else. Nothing it receives is logged: the query carries the authorization code.
class LoopbackCallbackServer final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LoopbackCallbackServer)
public:
    struct Limits {
        qsizetype maxRequestBytes = 16 * 1024;
        std::chrono::milliseconds idleConnection{10000};
    };

    explicit LoopbackCallbackServer(QObject *parent = nullptr);
    LoopbackCallbackServer(Limits limits, QObject *parent);
    ~LoopbackCallbackServer() override;

    bool start();
    quint16 port() const;

    // Starts the wait: from now, `limit` without a valid callback completes it as cancelled.
    void arm(const QString &expectedState, std::chrono::milliseconds limit);
    // The outcome of the armed wait (at once when it has completed already).
    QCoro::Task<OAuthCallbackOutcome> waitForCallback();
    bool isComplete() const { return m_outcome.has_value(); }

    // Stops listening and drops open connections; a wait still running completes as cancelled.
    void close();

    static QByteArray signedInPage();
    static QByteArray cancelledPage();

Q_SIGNALS:
    void completed();

private:
    void onNewConnection();
    void onReadable(QTcpSocket *socket);
    void handleRequestLine(QTcpSocket *socket, const QByteArray &line);
    void complete(OAuthCallbackOutcome outcome);
    static void answer(QTcpSocket *socket, int status, const QByteArray &reason, const QByteArray &contentType,
                       const QByteArray &body);

    Limits m_limits;
    QTcpServer *m_server = nullptr;
    QTimer m_deadline;
    QString m_expectedState;
    bool m_armed = false;
    std::optional<OAuthCallbackOutcome> m_outcome;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

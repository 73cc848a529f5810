#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <chrono>
#include <memory>
#include <optional>

class ClashApiClient;
class ConnectCubit;
class QJSEngine;
class QQmlEngine;
class QWebSocket;
class VpnTunnel;

struct ClashStatsTimings {
    std::chrono::milliseconds latencyPeriod{2000};
    std::chrono::milliseconds trafficRetry{2000};
    std::chrono::milliseconds probeLimit{4000};
    // A traffic socket whose handshake takes longer counts as a failed connection.
    std::chrono::milliseconds handshakeLimit{5000};
};

// Live upload and download rates from the core's traffic socket, and the connection's latency
// measured every 2 s, while the VPN is connected. Reset to zero whenever it stops.
class ClashStatsStore final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(ClashStatsStore)
    Q_PROPERTY(double upRate READ upRate NOTIFY changed)
    Q_PROPERTY(double downRate READ downRate NOTIFY changed)
    // Milliseconds, or undefined.
    Q_PROPERTY(QVariant latency READ latencyValue NOTIFY changed)
    Q_PROPERTY(bool running READ running NOTIFY changed)

public:
    // `tunnel` gives the probe of the selected node; the connection controller's own by default.
    ClashStatsStore(ClashApiClient &clashApi, ConnectCubit &connect, ClashStatsTimings timings = {},
                    std::shared_ptr<VpnTunnel> tunnel = nullptr, QObject *parent = nullptr);
    ~ClashStatsStore() override;

    static ClashStatsStore *create(QQmlEngine *, QJSEngine *);

    double upRate() const { return m_upRate; }
    double downRate() const { return m_downRate; }
    std::optional<int> latency() const { return m_latency; }
    QVariant latencyValue() const { return m_latency ? QVariant(*m_latency) : QVariant(); }
    bool running() const { return m_running; }

    QCoro::Task<> start();
    QCoro::Task<> stop();

    // The traffic socket's address for a core API base and secret: ws (wss for https), the base's
    // host and port (the scheme's default written out), path /traffic, the secret as "token".
    [[nodiscard]] static QUrl trafficUrl(const QUrl &base, const QString &secret);

    // Tests: a traffic message as the socket would hand it over.
    void onTraffic(const QString &message);

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> openTrafficStream();
    void scheduleTrafficRetry();
    void streamEnded();
    void dropSocket();
    QCoro::Task<> pollLatency();
    QCoro::Task<std::optional<int>> measureLatency();

    ClashApiClient &m_clashApi;
    QPointer<ConnectCubit> m_connect;
    ClashStatsTimings m_timings;
    std::shared_ptr<VpnTunnel> m_tunnel;

    bool m_running = false;
    double m_upRate = 0;
    double m_downRate = 0;
    std::optional<int> m_latency;
    bool m_polling = false;
    quint64 m_runGen = 0;

    QWebSocket *m_socket = nullptr;
    QTimer m_latencyTimer;
    QTimer m_retryTimer;
};

#pragma once

#include "core/network/tcp_probe.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <chrono>
#include <expected>
#include <memory>
#include <optional>

class CoreProcess;
class SystemProxy;

// Every fixed wait of core control, with the product's values; tests pass short ones.
struct TunlinkTimings {
    std::chrono::milliseconds aliveCheck{500};      // after launching, before the liveness check
    std::chrono::milliseconds politeStopWait{2000}; // after the close request
    std::chrono::milliseconds forceStopWait{500};   // after the forced end
    std::chrono::milliseconds stopSettle{200};      // at the end of a stop
    TcpProbeTimings probes{};
};

// The first mixed inbound of a core configuration: the local HTTP and SOCKS proxy.
struct MixedInbound {
    QString listen;
    qint64 port = 0;
    bool operator==(const MixedInbound &) const = default;
};
[[nodiscard]] std::optional<MixedInbound> extractMixedInbound(const std::optional<QString> &configJson);

// The core's output lines and the control lines of Tunlink, for whoever listens. Nothing is kept:
// a listener gets only lines published after it connected.
class TunlinkLogStream final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
Q_SIGNALS:
    // One core output line, ANSI codes stripped and trimmed (never empty).
    void line(const QString &text);
    // A "[Tunlink] ..." or "[singbox] ..." control line.
    void debugLine(const QString &text);
};

// The machine's means of controlling the core. Replaceable as a whole (tests run a stand-in core
// from a temporary folder with a private proxy record).
struct TunlinkPlatform {
    std::shared_ptr<CoreProcess> core;
    std::shared_ptr<SystemProxy> proxy;

    // Windows commands on Windows; local processes and a proxy record file elsewhere.
    static TunlinkPlatform makeDefault();
};

// Control of the VPN core process and of the system proxy that points at it, over one platform.
// The composition root makes the one instance; the connection controller is the only caller of
// start and stop.
class Tunlink final {
public:
    explicit Tunlink(TunlinkPlatform platform, TunlinkTimings timings = {});
    Q_DISABLE_COPY_MOVE(Tunlink)

    static inline const QString proxyHost = QStringLiteral("127.0.0.1");
    static constexpr int defaultMixedPort = 2080;
    static inline const QString proxyBypass =
        QStringLiteral("localhost;127.*;10.*;172.16.*;172.17.*;172.18.*;172.19.*;192.168.*;<local>");

    // Stops any running core, writes "configJson" to config.json, starts the core, and sets the
    // system proxy when the core runs after the alive check. true when it runs. The error is a
    // failure to write the configuration file, the one failure that is not a plain false.
    QCoro::Task<std::expected<bool, QString>> start(QVariantMap options);
    // Clears the system proxy, stops the core (forcibly if needed) and flushes DNS. false only
    // after an unexpected failure, in which case the proxy has been cleared once more.
    QCoro::Task<bool> stop();
    QCoro::Task<bool> isConnected();
    QCoro::Task<bool> isTunnelDown();
    QCoro::Task<bool> getVPNPermission();
    // TCP connect times in input order, in batches of `batchSize`.
    QCoro::Task<QList<std::optional<int>>> tcpPingBatch(QList<PingTarget> targets);
    // Start-up guard: clears a system proxy of ours (pointing at our local mixed port) left
    // enabled while no core runs.
    QCoro::Task<void> ensureProxyCleared();
    // Deletes the core's config.json (it holds the signed-in user's node credentials) while no core
    // runs. false when a core runs or the file could not be deleted.
    QCoro::Task<bool> removeConfig();

    TunlinkLogStream *processLogs() { return &m_logs; }
    [[nodiscard]] static int extractMixedPort(const std::optional<QString> &configJson);
    [[nodiscard]] static QString stripAnsi(const QString &text);

    TunlinkPlatform &platform() { return m_platform; }
    const TunlinkTimings &timings() const { return m_timings; }
    // Tests that change the waits in the middle of a case.
    void setTimings(TunlinkTimings timings) { m_timings = timings; }

private:
    QCoro::Task<bool> stopDesktop(bool skipProxyClear);
    QCoro::Task<std::expected<void, QString>> stopCore();
    QCoro::Task<void> cleanupNetwork();
    QCoro::Task<void> setSystemProxy(int port);
    // `knownOurs`: the caller has just read the record and found it ours.
    QCoro::Task<void> clearSystemProxy(bool knownOurs = false);
    void publishProcessLog(const QString &line);
    static void publishLine(TunlinkLogStream *logs, const QString &line);
    void debug(const QString &line);
    bool isOwnProxyServer(const QString &server, const TunlinkPlatform &p);

    TunlinkPlatform m_platform;
    TunlinkTimings m_timings;
    int m_lastProxyPort = 0; // the port this process last pointed the system proxy at
    TunlinkLogStream m_logs;
};

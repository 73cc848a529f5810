#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>

#include <chrono>
#include <optional>

// Where a latency probe connects: a node's host and port.
struct PingTarget {
    QString host;
    int port = 0;
    bool operator==(const PingTarget &) const = default;
};

// A node's address ("host", "host:port", "[v6]:port" or a bare IPv6 address) and optional port as a
// probe target; `port`, when it is 1..65535, wins over a port in the address.
[[nodiscard]] std::optional<PingTarget> resolvePingTarget(const std::optional<QString> &address,
                                                          std::optional<int> port);

struct TcpProbeTimings {
    std::chrono::milliseconds connectLimit{2000};
    int batchSize = 32; // probes in flight at once
};

// Plain TCP connect latency, without the core.
class TcpPing final {
public:
    TcpPing() = delete;

    // Connect time in whole milliseconds (name resolution included); nothing when the host is
    // empty, the port is outside 1..65535, or the connection fails or times out.
    static QCoro::Task<std::optional<int>> ping(QString host, int port, TcpProbeTimings timings = {});
    // Every target, results in input order. At most `batchSize` connections are open at once, so
    // a long list neither floods the network nor runs out of sockets.
    static QCoro::Task<QList<std::optional<int>>> pingAll(QList<PingTarget> targets, TcpProbeTimings timings = {});

    // Sockets opened by probes and not yet closed, and the most seen at once since the last reset.
    static int openSockets();
    static int peakOpenSockets();
    static void resetPeak();
};

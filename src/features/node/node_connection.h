#pragma once

#include "core/network/tcp_probe.h"

#include <QCoroTask>
#include <QList>

#include <functional>
#include <memory>
#include <optional>

// Latency probes of node addresses. The connection's tunnel is one: the connection builds on the
// node list, so the list reaches the tunnel only through this.
class NodeProber {
public:
    virtual ~NodeProber() = default;
    // TCP connect time per target, in input order; nothing for a target that cannot be reached.
    virtual QCoro::Task<QList<std::optional<int>>> tcpPingBatch(QList<PingTarget> targets) = 0;
    // Direct probes without the tunnel (TcpPing.pingAll): all targets at once.
    virtual QCoro::Task<QList<std::optional<int>>> pingAll(QList<PingTarget> targets) = 0;
};

// What the nodes sheet reads of the connection, handed in by whoever owns it. An empty reader counts
// as false; without a prober nothing is measured.
struct NodeConnection {
    std::function<bool()> connected;  // latency is measured through the running core
    std::function<bool()> globalMode; // the core measures its GLOBAL group, else its "proxy" group
    std::shared_ptr<NodeProber> prober;

    bool isConnected() const { return connected && connected(); }
    bool isGlobalMode() const { return globalMode && globalMode(); }
};

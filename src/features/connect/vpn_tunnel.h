#pragma once

#include "core/network/tcp_probe.h"
#include "features/node/node_connection.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <expected>
#include <optional>

// The connection controller's door to the VPN core process and the system proxy. The product uses
// TunlinkTunnel, which passes every call to Tunlink unchanged; tests give scripted ones.
class VpnTunnel : public NodeProber {
public:
    ~VpnTunnel() override = default;

    // Options: "configJson", "flag" (when the node has one), "nodeName", "mode". true when the
    // core runs; the error is a configuration file that could not be written.
    virtual QCoro::Task<std::expected<bool, QString>> start(QVariantMap options) = 0;
    virtual QCoro::Task<bool> stop() = 0;
    virtual QCoro::Task<bool> isConnected() = 0;
    virtual QCoro::Task<bool> isTunnelDown() = 0;
    virtual QCoro::Task<bool> getVPNPermission() = 0;
    // The node probes (tcpPingBatch through the core, pingAll directly) come from NodeProber.
    // Clears a system proxy left pointing at a core that is no longer running.
    virtual QCoro::Task<> clearStaleProxy() = 0;
    // Deletes the configuration file of a stopped core. Tunnels without one have nothing to do.
    virtual QCoro::Task<> removeConfig() { co_return; }
};

class Tunlink;

class TunlinkTunnel final : public VpnTunnel {
public:
    explicit TunlinkTunnel(Tunlink &tunlink) : m_tunlink(tunlink) {}
    QCoro::Task<std::expected<bool, QString>> start(QVariantMap options) override;
    QCoro::Task<bool> stop() override;
    QCoro::Task<bool> isConnected() override;
    QCoro::Task<bool> isTunnelDown() override;
    QCoro::Task<bool> getVPNPermission() override;
    QCoro::Task<QList<std::optional<int>>> tcpPingBatch(QList<PingTarget> targets) override;
    QCoro::Task<QList<std::optional<int>>> pingAll(QList<PingTarget> targets) override;
    QCoro::Task<> clearStaleProxy() override;
    QCoro::Task<> removeConfig() override;

private:
    Tunlink &m_tunlink;
};

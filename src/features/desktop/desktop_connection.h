#pragma once

#include "core/network/clash_api_client.h"
#include "core/network/models/vpn_node.h"
#include "features/connect/connect_state.h"

#include <QCoroTask>
#include <QString>

#include <optional>

// The VPN connection as the tray and the global shortcut see it: what they show of it and what
// they ask of it. The composition root points it at the connect area's holder and the running
// core; tests drive a scripted one.
class DesktopConnection {
public:
    struct Stats {
        std::optional<int> latency;
        double downRate = 0;
        double upRate = 0;
    };

    virtual ~DesktopConnection() = default;

    [[nodiscard]] virtual ConnectState connectState() const = 0;
    // The live latency and rates; read only while connected.
    [[nodiscard]] virtual Stats stats() const = 0;
    // The tunnel configuration in use, from which the local proxy's address is read.
    [[nodiscard]] virtual std::optional<QString> configJson() const = 0;
    // The running core's open connections and totals ("GET /connections").
    virtual QCoro::Task<ClashApiResult> coreConnections() = 0;

    virtual QCoro::Task<> toggle() = 0;
    virtual QCoro::Task<> selectSmart() = 0;
    virtual void selectNode(const VpnNode &node) = 0;
    // Stops the core and clears the system proxy before the process ends.
    virtual QCoro::Task<> disconnectForQuit() = 0;

protected:
    DesktopConnection() = default;
    DesktopConnection(const DesktopConnection &) = default;
    DesktopConnection &operator=(const DesktopConnection &) = default;
};

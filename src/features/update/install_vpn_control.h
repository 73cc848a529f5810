#pragma once

#include <QCoroTask>

// What installing an update needs of the VPN: whether it is connected or connecting, and stopping
// it (disconnect, or cancel the attempt) so the installer never runs under a live tunnel.
class InstallVpnControl {
public:
    virtual ~InstallVpnControl() = default;

    [[nodiscard]] virtual bool active() const = 0;
    virtual QCoro::Task<> stop() = 0;

protected:
    InstallVpnControl() = default;
    InstallVpnControl(const InstallVpnControl &) = default;
    InstallVpnControl &operator=(const InstallVpnControl &) = default;
};

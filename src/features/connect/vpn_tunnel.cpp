/*
 * Forwards the tunnel calls to a Tunlink and hands back its awaited answers. The Tunlink is held
 * by reference, so it must outlive this object and any call still waiting on it.
 */
#include "features/connect/vpn_tunnel.h"

#include "tunlink/tunlink.h"

QCoro::Task<std::expected<bool, QString>> TunlinkTunnel::start(QVariantMap options)
{
    co_return co_await m_tunlink.start(std::move(options));
}

QCoro::Task<bool> TunlinkTunnel::stop()
{
    co_return co_await m_tunlink.stop();
}

QCoro::Task<bool> TunlinkTunnel::isConnected()
{
    co_return co_await m_tunlink.isConnected();
}

QCoro::Task<bool> TunlinkTunnel::isTunnelDown()
{
    co_return co_await m_tunlink.isTunnelDown();
}

QCoro::Task<bool> TunlinkTunnel::getVPNPermission()
{
    co_return co_await m_tunlink.getVPNPermission();
}

QCoro::Task<QList<std::optional<int>>> TunlinkTunnel::tcpPingBatch(QList<PingTarget> targets)
{
    co_return co_await m_tunlink.tcpPingBatch(std::move(targets));
}

QCoro::Task<QList<std::optional<int>>> TunlinkTunnel::pingAll(QList<PingTarget> targets)
{
    // The probes run in TcpPing, without the core; m_tunlink supplies only their timings.
    co_return co_await TcpPing::pingAll(std::move(targets), m_tunlink.timings().probes);
}

QCoro::Task<> TunlinkTunnel::clearStaleProxy()
{
    // Clears the proxy only when no core runs, so a core started meanwhile keeps its proxy.
    co_await m_tunlink.ensureProxyCleared();
}

// The result is dropped, so callers cannot tell whether the file was removed.
QCoro::Task<> TunlinkTunnel::removeConfig()
{
    (void)co_await m_tunlink.removeConfig();
}

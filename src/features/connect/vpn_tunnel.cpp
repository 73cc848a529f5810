#include "features/connect/vpn_tunnel.h"

#include "tunlink/tunlink.h"

QCoro::Task<std::expected<bool, QString>> TunlinkTunnel::start(QVariantMap options)
{
    co_return co_await Tunlink::start(std::move(options));
}

QCoro::Task<bool> TunlinkTunnel::stop()
{
    co_return co_await Tunlink::stop();
}

QCoro::Task<bool> TunlinkTunnel::isConnected()
{
    co_return co_await Tunlink::isConnected();
}

QCoro::Task<bool> TunlinkTunnel::isTunnelDown()
{
    co_return co_await Tunlink::isTunnelDown();
}

QCoro::Task<bool> TunlinkTunnel::getVPNPermission()
{
    co_return co_await Tunlink::getVPNPermission();
}

QCoro::Task<QList<std::optional<int>>> TunlinkTunnel::tcpPingBatch(QList<PingTarget> targets)
{
    co_return co_await Tunlink::tcpPingBatch(std::move(targets));
}

QCoro::Task<QList<std::optional<int>>> TunlinkTunnel::pingAll(QList<PingTarget> targets)
{
    co_return co_await TcpPing::pingAll(std::move(targets), Tunlink::timings().probes);
}

QCoro::Task<> TunlinkTunnel::clearStaleProxy()
{
    // Clears the proxy only when no core runs, so a core started meanwhile keeps its proxy.
    co_await Tunlink::ensureProxyCleared();
}

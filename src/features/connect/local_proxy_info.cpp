/*
 * Finds the address local clients connect to in the configuration's mixed inbound, or uses the
 * fallback when there is none or its port is negative or too large for an int.
 */
#include "features/connect/local_proxy_info.h"

#include "tunlink/tunlink.h"

#include <limits>

LocalProxyEndpoint LocalProxyInfo::fromConfigJson(const std::optional<QString> &configJson)
{
    const auto inbound = extractMixedInbound(configJson);
    if (!inbound || inbound->port > std::numeric_limits<int>::max() || inbound->port < 0)
        return LocalProxyEndpoint::fallback();
    QString host = inbound->listen.trimmed();
    // A wildcard is an address to listen on, not one to connect to.
    if (host.isEmpty() || host == QLatin1String("0.0.0.0") || host == QLatin1String("::") ||
        host == QLatin1String("[::]"))
        host = QStringLiteral("127.0.0.1");
    return LocalProxyEndpoint{host, int(inbound->port)};
}

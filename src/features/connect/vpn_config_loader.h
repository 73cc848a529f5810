#pragma once

#include "core/network/http_client.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <chrono>
#include <expected>
#include <memory>
#include <optional>

class NodeApi;

// Why a tunnel configuration could not be loaded. Config errors carry the loader's own messages;
// transport errors carry the HTTP client's error and its text.
struct VpnConfigError {
    enum class Kind { Config, Transport };
    Kind kind = Kind::Config;
    QString message;
    std::optional<HttpError> transport;

    QString toString() const { return message; }
};

struct VpnConfigTimings {
    std::chrono::milliseconds receiveLimit{15000};
};

// Fetches the service-built core configuration for a routing country, rewrites it so traffic to
// the nodes themselves never enters the tunnel, and keeps it while the country stays the same.
class VpnConfigLoader {
public:
    explicit VpnConfigLoader(NodeApi &nodeApi, VpnConfigTimings timings = {});
    virtual ~VpnConfigLoader();
    Q_DISABLE_COPY_MOVE(VpnConfigLoader)

    // `countryCode`: the stored routing country (any case) or nothing for General.
    virtual QCoro::Task<std::expected<QString, VpnConfigError>> loadConfigJson(std::optional<QString> countryCode);
    virtual void clearCache();
    // The last configuration returned, after the rewrite.
    const std::optional<QString> &cachedConfigJson() const { return m_cachedConfigJson; }

    // The subscription address with "country" set to the code in upper case (others kept).
    [[nodiscard]] static QUrl appendCountry(const QUrl &address, const std::optional<QString> &countryCode);

    // Messages of the loader's own failures.
    static inline const QString fetchFailedMessage = QStringLiteral("Failed to fetch VPN subscription");
    static inline const QString missingUrlMessage = QStringLiteral("Missing VPN subscription URL");
    static inline const QString emptyConfigMessage = QStringLiteral("Empty VPN config from subscription URL");

private:
    QCoro::Task<std::expected<QString, VpnConfigError>> fetchFresh(std::optional<QString> countryCode);

    NodeApi &m_nodeApi;
    std::unique_ptr<HttpClient> m_http; // no base address, no token, no logging
    std::optional<QString> m_cachedConfigJson;
    QString m_cachedCountry;
};

// Adds a route rule that sends the node addresses of the outbounds straight out through the
// direct outbound. Returns the input unchanged when there is nothing to add or it cannot be read.
[[nodiscard]] QString injectNodeDirectRoute(const QString &configJson);
// Adds the node addresses to the route exclusions of every tun inbound. Same fallbacks.
[[nodiscard]] QString excludeNodeIpsFromTun(const QString &configJson);
// excludeNodeIpsFromTun(injectNodeDirectRoute(configJson)), reading and writing the text once.
[[nodiscard]] QString rewriteNodeRoutes(const QString &configJson);

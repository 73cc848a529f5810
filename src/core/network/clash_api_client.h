#pragma once

#include "core/network/http_client.h"

#include <QCoroTask>
#include <QMap>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// One exchange with the core's local API. Failures are values: statusCode -1 and an error text
// when no answer arrived.
struct ClashApiResult {
    QString method;
    QString path;
    int statusCode = -1;
    QString body;
    std::optional<QString> error;
    std::chrono::microseconds elapsed{0};

    bool isAccepted() const { return (statusCode >= 200 && statusCode <= 299 && !error) || statusCode == 204; }
    bool operator==(const ClashApiResult &) const = default;
};

struct ClashApiTimings {
    std::chrono::milliseconds connectLimit{5000}; // until the request is handed over (connect and send)
    std::chrono::milliseconds receiveLimit{15000};
    std::chrono::milliseconds readyPoll{300};
    int readyAttempts = 60;
};

class EnvConfig;

// The client's only door to the running core's Clash-compatible API on loopback. Requests are
// independent; nothing here throws.
class ClashApiClient final {
public:
    // `logger` (the exchange logger) sees every exchange; it never writes headers or secrets.
    ClashApiClient(QUrl baseUrl, QString secret, ClashApiTimings timings = {},
                   std::shared_ptr<HttpInterceptor> logger = nullptr);
    ~ClashApiClient();
    Q_DISABLE_COPY_MOVE(ClashApiClient)

    // Built from the configuration (CLASH_API_BASE_URL, CLASH_API_SECRET) at first use.
    static std::shared_ptr<ClashApiClient> fromConfig(const EnvConfig &config,
                                                      std::shared_ptr<HttpInterceptor> logger = nullptr);

    const QUrl &baseUrl() const { return m_baseUrl; }
    // For the traffic WebSocket, which carries the secret as its "token" query parameter.
    const QString &secret() const { return m_secret; }

    // `path` may carry a query ("/group/proxy/delay?timeout=10000"); it is set on the base address,
    // never joined to it as text. A blank body sends none.
    QCoro::Task<ClashApiResult> request(QString method, QString path, std::optional<QString> jsonBody = std::nullopt);

    QCoro::Task<bool> getVersion();
    // Polls /version until it answers, `cancelled()` turns true, or the attempts run out.
    QCoro::Task<void> waitForReady(std::function<bool()> cancelled);
    QCoro::Task<ClashApiResult> selectProxy(QString name, QString group);
    QCoro::Task<ClashApiResult> setMode(QString mode);
    QCoro::Task<bool> closeAllConnections();
    QCoro::Task<std::optional<QString>> currentProxyTag();
    QCoro::Task<QMap<QString, int>> groupDelay(QString group);
    QCoro::Task<std::optional<int>> proxyDelay();

    // Answer decoding, exposed for tests.
    [[nodiscard]] static std::optional<QString> parseCurrentProxyTag(const ClashApiResult &result);
    [[nodiscard]] static QMap<QString, int> parseGroupDelay(const ClashApiResult &result);
    [[nodiscard]] static std::optional<int> parseProxyDelay(const ClashApiResult &result);

private:
    QUrl m_baseUrl;
    QString m_secret;
    ClashApiTimings m_timings;
    std::unique_ptr<HttpClient> m_http;
    bool m_logged = false;
    std::shared_ptr<void> m_alive = std::make_shared<int>(0); // expires as this object goes
};

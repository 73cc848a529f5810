/*
 * Asks a geo-IP service for the caller's country and passes the answer through a chain of checks,
 * each ending in "nothing" rather than an error. A code must be a string, non-empty after trimming
 * and in CountryOption's list to be returned.
 */
#include "features/routing/country_detection_service.h"

#include "base/logging.h"
#include "core/network/http_client.h"
#include "features/routing/country_option.h"

#include <QJsonObject>

CountryDetectionService::CountryDetectionService(QUrl geoIpBaseUrl, std::chrono::milliseconds timeout, QObject *parent)
    : QObject(parent), m_http(std::make_unique<HttpClient>(std::move(geoIpBaseUrl)))
{
    m_http->setDefaultTimeout(timeout);
}

// Defined here, where HttpClient is a complete type; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
CountryDetectionService::~CountryDetectionService() = default;

QCoro::Task<std::optional<QString>> CountryDetectionService::detect()
{
    // Without a usable address detection is simply off and no request is sent.
    if (!m_http->baseUrl().isValid() || m_http->baseUrl().isEmpty())
        co_return std::nullopt;
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("fields"), QStringLiteral("countryCode"));
    const HttpResult r = co_await m_http->get(QStringLiteral("/json/"), query);
    if (!r) {
        qCDebug(lcVpn) << "country detection failed:" << r.error().message;
        co_return std::nullopt;
    }
    const QJsonValue json = r->json();
    if (!json.isObject())
        co_return std::nullopt;
    const QJsonValue code = json.toObject().value(QStringLiteral("countryCode"));
    if (!code.isString())
        co_return std::nullopt;
    // " vn " becomes "VN" and is returned; a country outside the list, such as "FR", gives
    // nothing.
    const QString upper = code.toString().trimmed().toUpper();
    if (upper.isEmpty() || !CountryOption::isSupported(upper))
        co_return std::nullopt;
    co_return upper;
}

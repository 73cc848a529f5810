/*
 * Talks to the Clash API over its own HttpClient and reduces each exchange to a ClashApiResult.
 * Every call goes through request(), which reports HTTP and transport failures in the result, so
 * callers check fields and not exceptions. The parse functions work on such a result without
 * further traffic, and the query methods chain the two. The object may be deleted while a call is
 * waiting, so request() and waitForReady() copy what they need beforehand and do not touch members
 * afterwards unless the object is known to be alive.
 */
#include "core/network/clash_api_client.h"

#include "base/logging.h"
#include "core/config/env_config.h"

#include <QCoroTimer>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

#include <cmath>

namespace {
QString compactBody(const QJsonObject &o)
{
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// A group or outbound name as one path segment, so a name can never add segments or a query.
QString segment(const QString &name)
{
    // "My Group/1" becomes "My%20Group%2F1".
    return QString::fromLatin1(QUrl::toPercentEncoding(name));
}

// The common gate of the parsers: a 2xx status, no error and a body that is a JSON object. An
// empty 204 and a body of "[]" both give nullopt.
std::optional<QJsonObject> answerObject(const ClashApiResult &r)
{
    if (r.statusCode < 200 || r.statusCode > 299 || r.error || r.body.isEmpty())
        return std::nullopt;
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(r.body.toUtf8(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}
} // namespace

// m_http is built from m_baseUrl, so m_baseUrl has to be declared before it in the class. The
// logger is optional; with one, request() leaves out its own debug line.
ClashApiClient::ClashApiClient(QUrl baseUrl, QString secret, ClashApiTimings timings,
                               std::shared_ptr<HttpInterceptor> logger)
    : m_baseUrl(std::move(baseUrl)), m_secret(std::move(secret)), m_timings(timings),
      m_http(std::make_unique<HttpClient>(m_baseUrl))
{
    m_http->setDefaultTimeout(m_timings.receiveLimit);
    m_http->setConnectTimeout(m_timings.connectLimit);
    if (logger) {
        m_http->addInterceptor(std::move(logger));
        m_logged = true;
    }
}

ClashApiClient::~ClashApiClient()
{
    // First, so a wait woken by the client's teardown below sees this object gone.
    m_alive.reset();
}

std::shared_ptr<ClashApiClient> ClashApiClient::fromConfig(const EnvConfig &config,
                                                           std::shared_ptr<HttpInterceptor> logger)
{
    return std::make_shared<ClashApiClient>(QUrl(config.clashApiBaseUrl()), config.clashApiSecret(), ClashApiTimings{},
                                            std::move(logger));
}

QCoro::Task<ClashApiResult> ClashApiClient::request(QString method, QString path, std::optional<QString> jsonBody)
{
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    ClashApiResult result;
    result.method = method.toUpper();
    result.path = path;

    HttpRequest req;
    req.method = result.method.toLatin1();
    // Split at the first "?": "/group/a/delay?timeout=10000" gives the path "/group/a/delay" and
    // the query timeout=10000. result.path keeps the whole text.
    const qsizetype q = path.indexOf(QLatin1Char('?'));
    req.path = q < 0 ? path : path.left(q);
    if (q >= 0)
        req.query = QUrlQuery(path.mid(q + 1));
    // A blank body counts as none; any other is sent untrimmed.
    if (jsonBody && !jsonBody->trimmed().isEmpty())
        req.rawBody = jsonBody->toUtf8();
    if (!m_secret.isEmpty())
        req.headers.insert("Authorization", "Bearer " + m_secret.toUtf8());
    req.timeout = m_timings.receiveLimit;
    req.connectTimeout = m_timings.connectLimit;

    QElapsedTimer watch;
    watch.start();
    // Copied because req is moved into send() below.
    const QString loggedPath = req.path;
    // Read before the wait: deleting this object deletes its client, which wakes this call.
    const bool logged = m_logged;
    const HttpResult r = co_await m_http->send(std::move(req));
    // Whole microseconds, cut to milliseconds for the log: 1,234,567 ns is kept as 1234 and logged
    // as 1 ms.
    result.elapsed = std::chrono::microseconds(watch.nsecsElapsed() / 1000);

    if (r) {
        result.statusCode = r->status > 0 ? r->status : -1;
        result.body = QString::fromUtf8(r->body);
    } else if (r.error().response) {
        // Every status is an answer here; the caller judges it.
        const HttpResponse &resp = *r.error().response;
        result.statusCode = resp.status > 0 ? resp.status : -1;
        result.body = QString::fromUtf8(resp.body);
        // A plain 404 comes as BadResponse and leaves error empty beside statusCode 404. Another
        // kind of failure that still carries a response sets both, which is why getVersion and
        // answerObject test the status and the error.
        if (r.error().kind != HttpError::Kind::BadResponse)
            result.error = r.error().message;
    } else {
        result.error = r.error().message;
    }
    // Without the exchange logger, a short line: never the headers (the secret) nor the query.
    if (!logged)
        qCDebug(lcCore).noquote() << result.method << loggedPath << result.statusCode
                                  << (result.error ? *result.error : QString()) << result.elapsed.count() / 1000
                                  << "ms";
    co_return result;
}

QCoro::Task<bool> ClashApiClient::getVersion()
{
    const ClashApiResult r = co_await request(QStringLiteral("GET"), QStringLiteral("/version"));
    co_return r.statusCode >= 200 && r.statusCode <= 299 && !r.error;
}

// Returns nothing about the outcome: ready, cancelled, out of attempts and object deleted all look
// the same to the caller. Cancellation is looked at before each probe, not during a probe or a
// pause.
QCoro::Task<void> ClashApiClient::waitForReady(std::function<bool()> cancelled)
{
    // A weak pointer, so that waiting does not keep the object alive; it expires when the
    // destructor resets m_alive. The timings are copied because the loop condition is evaluated
    // after waits.
    const std::weak_ptr<void> alive = m_alive;
    const ClashApiTimings timings = m_timings;
    for (int attempt = 1; attempt <= timings.readyAttempts; ++attempt) {
        if (alive.expired() || (cancelled && cancelled()))
            co_return;
        if (co_await getVersion() || alive.expired())
            co_return;
        // No pause follows the last probe: 3 attempts mean at most 3 probes and 2 pauses.
        if (attempt < timings.readyAttempts)
            co_await QCoro::sleepFor(timings.readyPoll);
    }
}

// The group is encoded into the path, while the name goes into the JSON body as it is. Both are
// texts and the name comes first, so take care not to swap them.
QCoro::Task<ClashApiResult> ClashApiClient::selectProxy(QString name, QString group)
{
    return request(QStringLiteral("PUT"), QStringLiteral("/proxies/") + segment(group),
                   compactBody(QJsonObject{{QStringLiteral("name"), name}}));
}

QCoro::Task<ClashApiResult> ClashApiClient::setMode(QString mode)
{
    return request(QStringLiteral("PATCH"), QStringLiteral("/configs"),
                   compactBody(QJsonObject{{QStringLiteral("mode"), mode}}));
}

QCoro::Task<bool> ClashApiClient::closeAllConnections()
{
    const ClashApiResult r = co_await request(QStringLiteral("DELETE"), QStringLiteral("/connections"));
    co_return r.isAccepted();
}

// An empty "now" counts as no tag, so a returned tag has at least one character.
std::optional<QString> ClashApiClient::parseCurrentProxyTag(const ClashApiResult &result)
{
    const auto o = answerObject(result);
    if (!o)
        return std::nullopt;
    const QJsonValue now = o->value(QStringLiteral("now"));
    if (!now.isString() || now.toString().isEmpty())
        return std::nullopt;
    return now.toString();
}

// Entries without a usable delay are dropped, so a name missing from the map has no measurement,
// and an unusable answer gives an empty map.
QMap<QString, int> ClashApiClient::parseGroupDelay(const ClashApiResult &result)
{
    QMap<QString, int> out;
    const auto o = answerObject(result);
    if (!o)
        return out;
    for (auto it = o->begin(); it != o->end(); ++it) {
        if (it.key() == QLatin1String("_errors") || !it.value().isDouble())
            continue;
        const double d = it.value().toDouble();
        // Checked before the cast, since converting a double outside int's range is undefined.
        // 85.9 is stored as 85; 0 and 0.5 are dropped.
        if (std::isfinite(d) && d >= 1 && d <= double(std::numeric_limits<int>::max()))
            out.insert(it.key(), int(d));
    }
    return out;
}

// Unlike parseGroupDelay this sets no lower limit of 1: a delay of 0 is returned as 0, and nullopt
// is kept for an unusable answer, a value that is not a number or one beyond int's range.
std::optional<int> ClashApiClient::parseProxyDelay(const ClashApiResult &result)
{
    const auto o = answerObject(result);
    if (!o)
        return std::nullopt;
    const QJsonValue delay = o->value(QStringLiteral("delay"));
    if (!delay.isDouble() || !std::isfinite(delay.toDouble()) ||
        std::abs(delay.toDouble()) > double(std::numeric_limits<int>::max()))
        return std::nullopt;
    return int(delay.toDouble());
}

QCoro::Task<std::optional<QString>> ClashApiClient::currentProxyTag()
{
    co_return parseCurrentProxyTag(co_await request(QStringLiteral("GET"), QStringLiteral("/proxies/proxy")));
}

// segment() also encodes a "?" in the group name, so the first one in the path is the one before
// timeout, where request() splits. That timeout is a parameter for the service; the wait on this
// side is still bound by m_timings.receiveLimit.
QCoro::Task<QMap<QString, int>> ClashApiClient::groupDelay(QString group)
{
    co_return parseGroupDelay(co_await request(QStringLiteral("GET"), QStringLiteral("/group/") + segment(group) +
                                                                          QStringLiteral("/delay?timeout=10000")));
}

QCoro::Task<std::optional<int>> ClashApiClient::proxyDelay()
{
    co_return parseProxyDelay(
        co_await request(QStringLiteral("GET"), QStringLiteral("/proxies/proxy/delay?timeout=2000")));
}

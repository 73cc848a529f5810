#include "core/network/token_refresher.h"

#include "base/logging.h"
#include "core/network/api_response.h"
#include "core/storage/token_storage.h"

#include <QJsonObject>

namespace {

TokenRefresher::Result refused()
{
    return {TokenRefresher::Outcome::Refused, {}};
}

TokenRefresher::Result transport(const HttpRequest &request, HttpError::Kind kind, const QString &message)
{
    return {TokenRefresher::Outcome::TransportFailed, HttpError{kind, message, request, std::nullopt}};
}

} // namespace

TokenRefresher::TokenRefresher(std::shared_ptr<TokenStorage> storage, QUrl baseUrl, TokenRefresherTimings timings)
    : m_storage(std::move(storage)), m_client(std::make_unique<HttpClient>(std::move(baseUrl)))
{
    m_client->setDefaultTimeout(timings.receiveTimeout);
    m_client->setConnectTimeout(timings.connectTimeout);
}

QCoro::Task<bool> TokenRefresher::refresh()
{
    const Result r = co_await renew();
    co_return r.outcome == Outcome::Renewed;
}

QCoro::Task<TokenRefresher::Result> TokenRefresher::renew()
{
    HttpRequest request;
    request.method = "POST";
    request.path = kPath;

    // An answer that arrives after the session ended (sign-out, expiry, deletion) must not bring
    // it back: it is stored only while this epoch lasts.
    // The storage is held here: the refresher's own client wakes this call as it is deleted, with
    // the refresher itself on the way out.
    const std::shared_ptr<TokenStorage> storage = m_storage;
    const quint64 epoch = storage->sessionEpoch();
    const auto stored = co_await storage->readRefresh();
    if (!stored) {
        // Our own store failed, not the session: try again on the next 401.
        qCWarning(lcAuth) << "Token renewal skipped: secure store unreadable";
        co_return transport(request, HttpError::Kind::Unknown, stored.error().message);
    }
    if (!stored->has_value() || (*stored)->isEmpty()) {
        qCInfo(lcAuth) << "Token renewal refused: no refresh token stored";
        co_return refused();
    }

    request.body = QJsonObject{{QStringLiteral("refresh_token"), **stored}};
    request.timeout = m_client->defaultTimeout();
    request.connectTimeout = m_client->connectTimeout();
    const HttpResult answer = co_await m_client->sendBare(request);
    if (epoch != storage->sessionEpoch()) {
        // Neither new tokens nor a refusal of an ended session may act on the one after it.
        qCInfo(lcAuth) << "Token renewal answered after the session ended; dropped";
        co_return transport(request, HttpError::Kind::Cancel, kSessionEndedMessage);
    }

    if (!answer) {
        const HttpError &e = answer.error();
        if (!e.response) {
            qCInfo(lcAuth) << "Token renewal got no answer:" << e.message;
            co_return transport(request, e.kind, e.message);
        }
        const int status = e.response->status;
        if (status >= 500) {
            qCInfo(lcAuth) << "Token renewal failed on the service's side, HTTP" << status;
            co_return transport(request, HttpError::Kind::Connection, QStringLiteral("HTTP %1").arg(status));
        }
        if (status == 408 || status == 429) {
            // Too slow or too many: the service said nothing about the session.
            qCInfo(lcAuth) << "Token renewal deferred, HTTP" << status;
            co_return transport(request, HttpError::Kind::Connection, QStringLiteral("HTTP %1").arg(status));
        }
        // Any other 4xx refuses this refresh token; keeping the session would leave every later
        // call failing with no way back to sign-in.
        qCInfo(lcAuth) << "Token renewal refused, HTTP" << status;
        co_return refused();
    }

    const QJsonValue body = answer->json();
    if (!body.isObject()) {
        qCWarning(lcAuth) << "Token renewal answer is not an envelope";
        co_return transport(request, HttpError::Kind::BadResponse, QStringLiteral("unreadable renewal answer"));
    }
    try {
        const auto envelope = ApiResponse<QJsonObject>::fromJson(body, [](const QJsonValue &v) {
            if (!v.isObject())
                throw JsonReadError(QStringLiteral("renewal data is not an object"));
            return v.toObject();
        });
        if (envelope.code != 0 || !envelope.data) {
            qCInfo(lcAuth) << "Token renewal refused, code" << envelope.code;
            co_return refused();
        }
        const JsonFields data(*envelope.data, "renewal");
        const auto access = data.text(QStringLiteral("access_token"));
        if (!access || access->isEmpty()) {
            qCInfo(lcAuth) << "Token renewal answer carries no access token";
            co_return refused();
        }
        std::optional<QString> refresh = data.text(QStringLiteral("refresh_token"));
        if (refresh && refresh->isEmpty())
            refresh.reset(); // an empty refresh token would only break the next renewal
        const QString newAccess = *access;
        const auto saved = co_await storage->saveRenewedTokens(epoch, newAccess, refresh);
        if (!saved) {
            qCWarning(lcAuth) << "Renewed tokens could not be stored:" << saved.error().message;
            co_return transport(request, HttpError::Kind::Unknown, saved.error().message);
        }
        if (!*saved) {
            qCInfo(lcAuth) << "Token renewal answered after the session ended; dropped";
            co_return transport(request, HttpError::Kind::Cancel, kSessionEndedMessage);
        }
    } catch (const JsonReadError &e) {
        qCWarning(lcAuth) << "Token renewal answer is malformed:" << e.text();
        co_return transport(request, HttpError::Kind::BadResponse, e.text());
    }
    qCInfo(lcAuth) << "Tokens renewed";
    co_return Result{Outcome::Renewed, {}};
}

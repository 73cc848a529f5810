/*
 * Carries out the account calls by sending hand-built bodies and turning each answer into a typed
 * envelope. Most calls turn their record into bytes, then go through postLogin or postNoData,
 * which share post for sending and read for decoding. logout builds its own request because it may
 * add a header and adjusts the decoded code, while getMe is a plain GET.
 */
#include "core/network/api/auth_api.h"

#include <QJsonObject>

namespace ApiBody {

// A body of nothing but whitespace becomes {} here and does not reach the JSON parser, so the
// envelope reader still gets an object.
QJsonValue envelopeJson(const HttpResponse &response)
{
    if (response.body.trimmed().isEmpty())
        return QJsonObject();
    return response.json();
}

} // namespace ApiBody

namespace {

// Callers name T explicitly, because it cannot be deduced from a function pointer passed as a
// std::function. A transport error is returned before the body is looked at.
template <typename T>
ApiCallResult<T> read(const HttpResult &result, const std::function<T(const QJsonValue &)> &reader)
{
    if (!result)
        return std::unexpected(result.error());
    return ApiResponse<T>::fromJson(ApiBody::envelopeJson(*result), reader);
}

ApiCallResult<LoginResponse> readLogin(const HttpResult &result)
{
    return read<LoginResponse>(result, &LoginResponse::fromJson);
}

ApiCallResult<NoData> readNoData(const HttpResult &result)
{
    return read<NoData>(result, &ignoreData);
}

} // namespace

QCoro::Task<HttpResult> AuthApi::post(QString path, QByteArray body)
{
    HttpRequest r;
    r.method = "POST";
    r.path = std::move(path);
    // The request is filled in field by field here, not through m_client.request, so the client's
    // default timeout has to be copied in.
    r.timeout = m_client.defaultTimeout();
    // Written by hand so that the members keep their documented order.
    r.rawBody = std::move(body);
    co_return co_await m_client.send(std::move(r));
}

QCoro::Task<ApiCallResult<LoginResponse>> AuthApi::postLogin(QString path, QByteArray body)
{
    co_return readLogin(co_await post(std::move(path), std::move(body)));
}

QCoro::Task<ApiCallResult<NoData>> AuthApi::postNoData(QString path, QByteArray body)
{
    co_return readNoData(co_await post(std::move(path), std::move(body)));
}

// With no co_await here, this is a plain function: `request` is read during the caller's own call
// and its reference does not end up in a coroutine frame. The other calls that take a record work
// the same way.
QCoro::Task<ApiCallResult<NoData>> AuthApi::sendCode(const SendCodeRequest &request)
{
    return postNoData(QStringLiteral("/auth/send-code"), request.toJson().toBytes());
}

QCoro::Task<ApiCallResult<LoginResponse>> AuthApi::login(const LoginRequest &request)
{
    return postLogin(QStringLiteral("/auth/login"), request.toJson().toBytes());
}

QCoro::Task<ApiCallResult<LoginResponse>> AuthApi::registerAccount(const RegisterRequest &request)
{
    return postLogin(QStringLiteral("/auth/register"), request.toJson().toBytes());
}

QCoro::Task<ApiCallResult<LoginResponse>> AuthApi::googleSignIn(const OAuthTokenRequest &request)
{
    return postLogin(QStringLiteral("/auth/oauth/google"), request.toJson().toBytes());
}

QCoro::Task<ApiCallResult<NoData>> AuthApi::resetPassword(const ResetPasswordRequest &request)
{
    return postNoData(QStringLiteral("/auth/reset-password"), request.toJson().toBytes());
}

QCoro::Task<ApiCallResult<NoData>> AuthApi::logout(std::optional<QString> accessToken)
{
    HttpRequest request = m_client.request("POST", QStringLiteral("/auth/logout"));
    // An empty token counts as no token, so a bare "Bearer " is not sent.
    if (accessToken && !accessToken->isEmpty())
        request.headers.insert(QByteArrayLiteral("Authorization"),
                               QByteArrayLiteral("Bearer ") + accessToken->toUtf8());
    const HttpResult result = co_await m_client.send(std::move(request));
    if (!result)
        co_return std::unexpected(result.error());
    const QJsonValue json = ApiBody::envelopeJson(*result);
    ApiResponse<NoData> r = ApiResponse<NoData>::fromJson(json, &ignoreData);
    // An object without "code", such as the {} made from a blank body, ends up with code 0. A code
    // that is present keeps the value fromJson gave it.
    if (json.isObject() && !JsonFields(json).has(QStringLiteral("code")))
        r.code = 0;
    co_return r;
}

QCoro::Task<ApiCallResult<AuthUser>> AuthApi::getMe()
{
    // The awaited result is a temporary, but it lives until the end of this full expression, which
    // covers the whole of read.
    co_return read<AuthUser>(co_await m_client.get(QStringLiteral("/auth/me")), &AuthUser::fromJson);
}

// The code is a lone string, so the body is built in place and handed over as bytes.
QCoro::Task<ApiCallResult<NoData>> AuthApi::deleteAccount(QString code)
{
    AuthRequestBody body;
    body.add(QStringLiteral("code"), code);
    co_return co_await postNoData(QStringLiteral("/auth/delete-account"), body.toBytes());
}

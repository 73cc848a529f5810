#include "auth_api.h"

#include <QJsonObject>

namespace ApiBody {

QJsonValue envelopeJson(const HttpResponse &response)
{
    if (response.body.trimmed().isEmpty())
        return QJsonObject();
    return response.json();
}

} // namespace ApiBody

namespace {

template<typename T>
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

QCoro::Task<HttpResult> AuthApi::post(const QString &path, const AuthRequestBody &body)
{
    HttpRequest r;
    r.method = "POST";
    r.path = path;
    r.timeout = m_client.defaultTimeout();
    // Written by hand so that the members keep their documented order.
    r.rawBody = body.toBytes();
    co_return co_await m_client.send(std::move(r));
}

QCoro::Task<ApiCallResult<NoData>> AuthApi::sendCode(SendCodeRequest request)
{
    co_return readNoData(co_await post(QStringLiteral("/auth/send-code"), request.toJson()));
}

QCoro::Task<ApiCallResult<LoginResponse>> AuthApi::login(LoginRequest request)
{
    co_return readLogin(co_await post(QStringLiteral("/auth/login"), request.toJson()));
}

QCoro::Task<ApiCallResult<LoginResponse>> AuthApi::registerAccount(RegisterRequest request)
{
    co_return readLogin(co_await post(QStringLiteral("/auth/register"), request.toJson()));
}

QCoro::Task<ApiCallResult<LoginResponse>> AuthApi::googleSignIn(OAuthTokenRequest request)
{
    co_return readLogin(co_await post(QStringLiteral("/auth/oauth/google"), request.toJson()));
}

QCoro::Task<ApiCallResult<NoData>> AuthApi::resetPassword(ResetPasswordRequest request)
{
    co_return readNoData(co_await post(QStringLiteral("/auth/reset-password"), request.toJson()));
}

QCoro::Task<ApiCallResult<NoData>> AuthApi::logout()
{
    const HttpResult result = co_await m_client.post(QStringLiteral("/auth/logout"));
    if (!result)
        co_return std::unexpected(result.error());
    const QJsonValue json = ApiBody::envelopeJson(*result);
    ApiResponse<NoData> r = ApiResponse<NoData>::fromJson(json, &ignoreData);
    if (json.isObject() && !JsonFields(json).has(QStringLiteral("code")))
        r.code = 0;
    co_return r;
}

QCoro::Task<ApiCallResult<AuthUser>> AuthApi::getMe()
{
    co_return read<AuthUser>(co_await m_client.get(QStringLiteral("/auth/me")), &AuthUser::fromJson);
}

QCoro::Task<ApiCallResult<NoData>> AuthApi::deleteAccount(QString code)
{
    AuthRequestBody body;
    body.add(QStringLiteral("code"), code);
    co_return readNoData(co_await post(QStringLiteral("/auth/delete-account"), body));
}

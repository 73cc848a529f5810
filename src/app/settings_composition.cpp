// How the settings holders reach the rest of the client through the registry. Each function looks
// its target up when it runs, so the holders never depend on the order objects were made in.
#include "app_router.h"
#include "auth_repository.h"
#include "delete_account_cubit.h"
#include "dio_client.h"
#include "logging.h"
#include "registry.h"
#include "settings_cubit.h"
#include "token_storage.h"

namespace {

void goToSignIn()
{
    AppRouter::instance().go(QStringLiteral("/login"));
}

// The sign-out call carries the token read before the stored tokens were deleted: the service
// knows the ending session only by it.
QCoro::Task<> tellServiceSignedOut(std::optional<QString> accessToken)
{
    HttpRequest request;
    request.method = "POST";
    request.path = QStringLiteral("/auth/logout");
    if (accessToken && !accessToken->isEmpty())
        request.headers.insert(QByteArrayLiteral("Authorization"),
                               QByteArrayLiteral("Bearer ") + accessToken->toUtf8());
    const std::shared_ptr<HttpClient> client = di().get<DioClient>().sharedHttpClient();
    const HttpResult result = co_await client->send(std::move(request));
    if (!result)
        qCInfo(lcAccount) << "the service was not told about the sign-out";
}

QCoro::Task<std::optional<QString>> readAccessToken()
{
    const auto stored = co_await di().get<TokenStorage>().readAccess();
    if (!stored)
        co_return std::nullopt;
    co_return *stored;
}

QCoro::Task<> clearTokens()
{
    const auto cleared = co_await di().get<TokenStorage>().clear();
    if (!cleared)
        qCWarning(lcAccount) << "the stored tokens could not be removed at sign-out";
}

} // namespace

SettingsCubit::Deps SettingsCubit::depsFromRegistry()
{
    Deps d;
    d.getMe = [] { return di().get<AuthRepository>().getMe(); };
    d.readAccessToken = &readAccessToken;
    d.tellService = &tellServiceSignedOut;
    d.clearTokens = &clearTokens;
    d.reset = AccountReset::fromRegistry();
    d.leaveWhenClosed = &goToSignIn;
    return d;
}

DeleteAccountCubit::Deps DeleteAccountCubit::depsFromRegistry()
{
    Deps d;
    d.sendCode = [](QString email) {
        return di().get<AuthRepository>().sendOtp(std::move(email), OtpType::deleteAccount);
    };
    d.deleteAccount = [](QString code) { return di().get<AuthRepository>().deleteAccount(std::move(code)); };
    d.reset = AccountReset::fromRegistry();
    d.leaveWhenClosed = &goToSignIn;
    return d;
}

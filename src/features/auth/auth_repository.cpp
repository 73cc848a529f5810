/*
 * Carries out the account calls and turns transport errors, unreadable replies and refusals into a
 * Failure. The three sign-in methods hand their call to runAuth(), which stores the returned
 * tokens and then resets the session state; sending a code and resetting a password go through
 * runCodeCall(), which needs no data back. Signing out and deleting the account both clear the
 * stored tokens, but only signing out does so when the service refuses. These coroutines can
 * outlive the repository, so the ones that need a member after the reply check m_alive first.
 */
#include "features/auth/auth_repository.h"

#include "base/logging.h"
#include "core/analytics/analytics_service.h"
#include "core/error/failure_helpers.h"
#include "core/network/api_reply_rules.h"
#include "core/storage/token_storage.h"

AuthRepository::AuthRepository(AuthApi &api, TokenStorage &tokens, std::function<void()> resetSessionState,
                               AnalyticsService *analytics)
    : m_api(api), m_tokens(tokens), m_resetSessionState(std::move(resetSessionState)), m_analytics(analytics)
{
}

QCoro::Task<Result<AuthUser>> AuthRepository::runAuth(QCoro::Task<ApiCallResult<LoginResponse>> call)
{
    // Taken before the first wait, while the members are still there. The copy lives in the
    // coroutine frame and can be asked after the repository is gone.
    const std::weak_ptr<void> alive = m_alive;
    ApiCallResult<LoginResponse> answer;
    try {
        answer = co_await std::move(call);
    } catch (const JsonReadError &e) {
        co_return fail(Failure::unexpected(e.text()));
    }
    // The repository may have been destroyed during the wait; m_tokens must not be touched then,
    // and the new tokens are dropped.
    if (alive.expired())
        co_return fail(Failure::network());
    if (!answer)
        // A 401 here is the service refusing the credentials, not a lost session.
        co_return fail(failureFromDio(answer.error(), false));
    // A reply that arrived can still be a refusal. Success without data counts as one too, since
    // there would be no tokens to store.
    if (!answer->isSuccess() || !answer->data)
        co_return fail(Failure::server(answer->message, answer->code));

    const LoginResponse &data = *answer->data;
    const StoreResult<void> saved = co_await m_tokens.saveTokens(data.accessToken, data.refreshToken);
    // A failed store ends the sign-in as a failure although the service accepted it, so the
    // session state is reset only once the new tokens are stored.
    if (!saved) {
        qCWarning(lcAuth) << "signed in, but the tokens could not be stored";
        co_return fail(Failure::unexpected(saved.error().message));
    }
    // Calling an empty std::function would throw, so a repository built without the callback skips
    // this step.
    if (m_resetSessionState)
        m_resetSessionState();
    co_return data.user;
}

// Shared by the calls whose answer is only yes or no; unlike runAuth() it accepts a success
// without data. `reportAs` names the code type to report, nullopt reports nothing.
QCoro::Task<Result<Unit>> AuthRepository::runCodeCall(QCoro::Task<ApiCallResult<NoData>> call,
                                                      std::optional<OtpType> reportAs)
{
    const std::weak_ptr<void> alive = m_alive;
    ApiCallResult<NoData> answer;
    try {
        answer = co_await std::move(call);
    } catch (const JsonReadError &e) {
        co_return fail(Failure::unexpected(e.text()));
    }
    if (alive.expired())
        co_return fail(Failure::network());
    if (!answer)
        co_return fail(failureFromDio(answer.error(), false));
    if (!answer->isSuccess())
        co_return fail(Failure::server(answer->message, answer->code));
    // Reached only after the service accepted the request, so refused codes are not reported. The
    // analytics pointer may be null.
    if (reportAs && m_analytics)
        m_analytics->logSendOtp(OtpTypes::name(*reportAs));
    co_return Unit{};
}

QCoro::Task<Result<AuthUser>> AuthRepository::login(QString email, QString password)
{
    // Records are built as named values first: temporaries inside a co_await are fragile on GCC 12.
    const LoginRequest request{std::move(email), std::move(password)};
    // The request stays in this coroutine's frame until runAuth() has finished, so it is still
    // there if the running call refers to it.
    co_return co_await runAuth(m_api.login(request));
}

QCoro::Task<Result<AuthUser>> AuthRepository::registerAccount(QString code, QString email,
                                                              std::optional<QString> inviteCode, QString nickname,
                                                              QString password)
{
    // The order is that of RegisterRequest, not of the parameters. Four of the five values are
    // QString, so a swapped pair would still compile.
    const RegisterRequest request{std::move(email), std::move(nickname), std::move(password), std::move(code),
                                  std::move(inviteCode)};
    co_return co_await runAuth(m_api.registerAccount(request));
}

QCoro::Task<Result<AuthUser>> AuthRepository::loginWithGoogle(QString idToken, std::optional<QString> inviteCode)
{
    const OAuthTokenRequest request{std::move(idToken), std::move(inviteCode)};
    co_return co_await runAuth(m_api.googleSignIn(request));
}

QCoro::Task<Result<Unit>> AuthRepository::sendOtp(QString email, OtpType type, std::optional<QVariantMap> metadata)
{
    const SendCodeRequest request{std::move(email), type, std::move(metadata)};
    co_return co_await runCodeCall(m_api.sendCode(request), type);
}

QCoro::Task<Result<Unit>> AuthRepository::resetPassword(QString code, QString email, QString newPassword)
{
    const ResetPasswordRequest request{std::move(email), std::move(newPassword), std::move(code)};
    co_return co_await runCodeCall(m_api.resetPassword(request), std::nullopt);
}

QCoro::Task<void> AuthRepository::logout()
{
    const std::weak_ptr<void> alive = m_alive;
    try {
        const auto answer = co_await m_api.logout();
        if (!answer)
            qCInfo(lcAuth) << "the service was not told about the sign-out";
    } catch (const JsonReadError &) {
        // Whatever the service answered, the user is signed out here.
    }
    if (alive.expired())
        co_return;
    // Stands after the catch, so it is reached whether the service agreed, failed or sent
    // unreadable JSON. A failure is only logged, as the task carries no result.
    const StoreResult<void> cleared = co_await m_tokens.clear();
    if (!cleared)
        qCWarning(lcAuth) << "the stored tokens could not be removed at sign-out";
}

QCoro::Task<Result<AuthUser>> AuthRepository::getMe()
{
    ApiCallResult<AuthUser> answer;
    try {
        answer = co_await m_api.getMe();
    } catch (const JsonReadError &e) {
        co_return fail(Failure::unexpected(e.text()));
    }
    // No m_alive check is needed here: nothing after the wait uses a member.
    co_return ApiReplies::withData<AuthUser, AuthUser>(answer, [](const AuthUser &u) { return u; });
}

QCoro::Task<Result<Unit>> AuthRepository::deleteAccount(QString code)
{
    const std::weak_ptr<void> alive = m_alive;
    ApiCallResult<NoData> answer;
    try {
        answer = co_await m_api.deleteAccount(std::move(code));
    } catch (const JsonReadError &e) {
        co_return fail(Failure::unexpected(e.text()));
    }
    if (alive.expired())
        co_return fail(Failure::network());
    if (!answer)
        co_return fail(failureFromDio(answer.error()));
    // A refusal leaves before the tokens are cleared, so the user stays signed in when, for
    // example, the code was wrong.
    if (!answer->isSuccess())
        co_return fail(Failure::server(answer->message, answer->code));
    const StoreResult<void> cleared = co_await m_tokens.clear();
    // The account is already deleted at this point; this failure only tells that the local tokens
    // could not be removed.
    if (!cleared)
        co_return fail(Failure::unexpected(cleared.error().message));
    co_return Unit{};
}

/*
 * Runs e-mail and Google sign-in for one screen and publishes every step as a whole LoginState.
 * The invokable submit calls start coroutines that check the input, publish loading, await the
 * services and then publish success or an error. The holder can be closed or destroyed at any
 * await, so the flows keep a QPointer to it and test that before touching members again.
 */
#include "features/auth/login_cubit.h"

#include "base/logging.h"
#include "core/error/failure_helpers.h"
#include "core/storage/token_storage.h"
#include "core/utils/guarded_task.h"
#include "features/auth/auth_repository.h"
#include "features/auth/google_sign_in_service.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

LoginCubit::LoginCubit(AuthRepository &repository, GoogleSignInService &google, TokenStorage &tokens, QObject *parent)
    : QObject(parent), m_repository(repository), m_google(google), m_tokens(tokens)
{
}

LoginCubit::~LoginCubit()
{
    m_closed = true;
}

void LoginCubit::close()
{
    m_closed = true;
}

void LoginCubit::emitState(LoginState s)
{
    // Nothing is published after close, even when an awaited answer still arrives. The signal goes
    // out only when the state holder reports that the publish took effect.
    if (m_closed)
        return;
    if (m_state.publish(std::move(s)))
        Q_EMIT stateChanged();
}

QString LoginCubit::errorText() const
{
    if (state().validationError)
        return AuthValidation::text(*state().validationError);
    if (state().failure)
        return describeFailure(*state().failure);
    return tr("Login failed");
}

bool LoginCubit::googleSupported() const
{
    return m_google.isSupported();
}

QCoro::Task<std::optional<std::pair<QString, QString>>> LoginCubit::loadSavedCredentials()
{
    const auto saved = co_await m_tokens.readSavedCredentials();
    if (!saved || !saved->has_value())
        co_return std::nullopt;
    co_return std::make_pair((*saved)->email, (*saved)->password);
}

void LoginCubit::requestSavedCredentials()
{
    // The lambda takes the holder as a parameter, not a capture: parameters are copied into the
    // coroutine's frame, while the temporary lambda object is gone once the first await suspends.
    [](QPointer<LoginCubit> self) -> QCoro::Task<void> {
        const auto creds = co_await self->loadSavedCredentials();
        if (self && !self->m_closed && creds)
            Q_EMIT self->savedCredentialsLoaded(creds->first, creds->second);
    }(this);
}

QCoro::Task<void> LoginCubit::submitAsync(QString email, QString password, bool rememberMe)
{
    // The normalized address is used for the check, the login and the saved credentials alike; the
    // password is passed on exactly as typed.
    const QString normalized = AuthRules::normalizeEmail(email);
    if (normalized.isEmpty() || password.isEmpty()) {
        emitState(LoginState::invalid(AuthValidationError::emailAndPasswordRequired));
        co_return;
    }
    if (!AuthRules::isValidEmail(normalized)) {
        emitState(LoginState::invalid(AuthValidationError::invalidEmail));
        co_return;
    }
    emitState(LoginState::loading(LoginMethod::email));

    // The repository and the store outlive every screen; the holder may not.
    QPointer<LoginCubit> self(this);
    // Taken before the await because m_tokens is reached through this, which may be gone when the
    // login answers. The remembered credentials are then still updated without the holder.
    TokenStorage &tokens = m_tokens;
    const Result<AuthUser> result = co_await m_repository.login(normalized, password);
    if (result) {
        // The store's errors are ignored: the sign-in stands without remembered credentials.
        StoreResult<void> stored;
        if (rememberMe)
            stored = co_await tokens.saveCredentials(normalized, password);
        else
            stored = co_await tokens.clearCredentials();
        if (!stored)
            qCInfo(lcAuth) << "remember-me could not be updated in the secure store";
    }
    if (!self)
        co_return;
    emitState(result ? LoginState::succeeded(*result) : LoginState::failed(result.error()));
}

QCoro::Task<void> LoginCubit::submitGoogleAsync(std::optional<QString> inviteCode)
{
    emitState(LoginState::loading(LoginMethod::google));
    QPointer<LoginCubit> self(this);
    AuthRepository &repository = m_repository;

    const GoogleSignInOutcome token = co_await m_google.signIn();
    // Returning here also spares the second request: a closed screen must not go on to log in with
    // the token.
    if (!self || self->m_closed)
        co_return;
    if (!token) {
        qCInfo(lcAuth) << "Google sign-in did not complete";
        emitState(LoginState::failed(Failure::unexpected(token.error())));
        co_return;
    }
    // A result without a token means the user did not finish, so the screen goes back to its
    // initial state and shows no error.
    if (!token->has_value()) {
        emitState(LoginState{});
        co_return;
    }
    const QString idToken = **token;
    const Result<AuthUser> result = co_await repository.loginWithGoogle(idToken, std::move(inviteCode));
    if (!self || self->m_closed)
        co_return;
    if (result) {
        emitState(LoginState::succeeded(*result));
    } else if (result.error().isServer() && result.error().code == 1026) {
        // An unreadable e-mail becomes an empty string, not nothing, so hasLinkExistingEmail is
        // still true and the screen can offer linking without an address.
        emitState(LoginState::linkExisting(emailFromIdToken(idToken).value_or(QString())));
    } else {
        emitState(LoginState::failed(result.error()));
    }
}

void LoginCubit::submit(const QString &email, const QString &password, bool rememberMe)
{
    guardedTask(submitAsync(email, password, rememberMe), "Sign-in");
}

void LoginCubit::submitGoogle(const QString &inviteCode)
{
    const QString trimmed = inviteCode.trimmed();
    guardedTask(submitGoogleAsync(trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed)),
                "Google sign-in");
}

std::optional<QString> LoginCubit::emailFromIdToken(const QString &token)
{
    // A signed token in compact form is header.payload.signature, so "a.b.c" gives three parts and
    // the claims are in parts[1].
    const QStringList parts = token.split(QLatin1Char('.'));
    if (parts.size() != 3)
        return std::nullopt;
    // Without the abort flag Qt skips invalid characters and would decode a damaged payload into
    // other bytes; with it, such a token gives nothing.
    const auto decoded = QByteArray::fromBase64Encoding(
        parts[1].toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(*decoded, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonValue email = doc.object().value(QStringLiteral("email"));
    if (!email.isString() || email.toString().isEmpty())
        return std::nullopt;
    return email.toString();
}

#include "features/auth/register_cubit.h"

#include "core/error/failure_helpers.h"
#include "core/utils/guarded_task.h"
#include "features/auth/auth_repository.h"

#include <QPointer>

RegisterCubit::RegisterCubit(AuthRepository &repository, QObject *parent) : QObject(parent), m_repository(repository)
{
}

void RegisterCubit::emitState(RegisterState s)
{
    if (m_closed)
        return;
    if (m_state.publish(std::move(s)))
        Q_EMIT stateChanged();
}

QString RegisterCubit::errorText() const
{
    if (state().validationError)
        return AuthValidation::text(*state().validationError);
    if (state().failure)
        return describeFailure(*state().failure);
    return QString();
}

QCoro::Task<void> RegisterCubit::sendOtpAsync(QString email)
{
    const QString normalized = AuthRules::normalizeEmail(email);
    if (normalized.isEmpty()) {
        emitState(state().copyWith({.validationError = AuthValidationError::emailRequired}));
        co_return;
    }
    if (!AuthRules::isValidEmail(normalized)) {
        emitState(state().copyWith({.validationError = AuthValidationError::invalidEmail}));
        co_return;
    }
    emitState(state().copyWith({.loading = true}));
    QPointer<RegisterCubit> self(this);
    const Result<Unit> result = co_await m_repository.sendOtp(normalized, OtpType::registerAccount);
    if (!self)
        co_return;
    if (result)
        emitState(state().copyWith({.step = RegisterStep::Details, .email = normalized, .loading = false}));
    else
        emitState(state().copyWith({.loading = false, .failure = result.error()}));
}

QCoro::Task<void> RegisterCubit::submitAsync(QString code, std::optional<QString> inviteCode, QString nickname,
                                             QString password)
{
    if (!state().email) {
        emitState(state().copyWith({.validationError = AuthValidationError::restartRegistration}));
        co_return;
    }
    if (code.isEmpty() || nickname.isEmpty() || password.isEmpty()) {
        emitState(state().copyWith({.validationError = AuthValidationError::allFieldsRequired}));
        co_return;
    }
    if (const auto e = AuthRules::validatePassword(password)) {
        emitState(state().copyWith({.validationError = e}));
        co_return;
    }
    emitState(state().copyWith({.loading = true}));
    QPointer<RegisterCubit> self(this);
    const Result<AuthUser> result =
        co_await m_repository.registerAccount(code, *state().email, std::move(inviteCode), nickname, password);
    if (!self)
        co_return;
    if (result)
        emitState(state().copyWith({.loading = false, .success = true, .user = *result}));
    else
        emitState(state().copyWith({.loading = false, .failure = result.error()}));
}

void RegisterCubit::sendOtp(const QString &email)
{
    guardedTask(sendOtpAsync(email), "Registration code");
}

void RegisterCubit::submit(const QString &code, const QString &inviteCode, const QString &nickname,
                           const QString &password)
{
    const QString invite = inviteCode.trimmed();
    guardedTask(submitAsync(code, invite.isEmpty() ? std::nullopt : std::optional<QString>(invite), nickname, password),
                "Registration");
}

void RegisterCubit::resetToEmail()
{
    emitState(RegisterState{});
}

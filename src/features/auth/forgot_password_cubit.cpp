#include "features/auth/forgot_password_cubit.h"

#include "core/error/failure_helpers.h"
#include "core/utils/guarded_task.h"
#include "features/auth/auth_repository.h"

#include <QPointer>

ForgotPasswordCubit::ForgotPasswordCubit(AuthRepository &repository, QObject *parent)
    : QObject(parent), m_repository(repository)
{
}

void ForgotPasswordCubit::emitState(ForgotPasswordState s)
{
    if (m_closed)
        return;
    if (m_state.publish(std::move(s)))
        Q_EMIT stateChanged();
}

QString ForgotPasswordCubit::errorText() const
{
    if (state().validationError)
        return AuthValidation::text(*state().validationError);
    if (state().failure)
        return describeFailure(*state().failure);
    return QString();
}

void ForgotPasswordCubit::skipToNewPassword(const QString &email)
{
    emitState(state().copyWith({.step = ForgotStep::NewPassword, .email = email}));
}

void ForgotPasswordCubit::enterEmail(const QString &email)
{
    const QString normalized = AuthRules::normalizeEmail(email);
    if (AuthRules::isValidEmail(normalized))
        emitState(state().copyWith({.step = ForgotStep::NewPassword, .email = normalized}));
    else
        emitState(state().copyWith({.validationError = AuthValidationError::invalidEmail}));
}

QCoro::Task<void> ForgotPasswordCubit::sendOtpAsync(QString confirmation, QString newPassword)
{
    MaybeValidationError error = AuthRules::validateNewPassword(newPassword);
    if (!error)
        error = AuthRules::validateConfirmPassword(confirmation, newPassword);
    if (error) {
        emitState(state().copyWith({.validationError = error}));
        co_return;
    }
    if (!state().email) {
        emitState(state().copyWith({.validationError = AuthValidationError::invalidState}));
        co_return;
    }
    emitState(state().copyWith({.loading = true}));
    QPointer<ForgotPasswordCubit> self(this);
    const Result<Unit> result = co_await m_repository.sendOtp(*state().email, OtpType::resetPassword);
    if (!self)
        co_return;
    if (result)
        emitState(state().copyWith({.step = ForgotStep::Otp, .newPassword = newPassword, .loading = false}));
    else
        emitState(state().copyWith({.loading = false, .failure = result.error()}));
}

QCoro::Task<void> ForgotPasswordCubit::confirmAsync(QString code)
{
    if (!state().email || !state().newPassword) {
        emitState(state().copyWith({.validationError = AuthValidationError::invalidState}));
        co_return;
    }
    if (const auto e = AuthRules::validateCodeField(code)) {
        emitState(state().copyWith({.validationError = e}));
        co_return;
    }
    emitState(state().copyWith({.loading = true}));
    QPointer<ForgotPasswordCubit> self(this);
    // The rule above reads the code trimmed; the service gets it the same way.
    const QString trimmed = code.trimmed();
    const Result<Unit> result = co_await m_repository.resetPassword(trimmed, *state().email, *state().newPassword);
    if (!self)
        co_return;
    if (result)
        emitState(state().copyWith({.loading = false, .success = true}));
    else
        emitState(state().copyWith({.loading = false, .failure = result.error()}));
}

void ForgotPasswordCubit::sendOtp(const QString &confirmation, const QString &newPassword)
{
    guardedTask(sendOtpAsync(confirmation, newPassword), "Password reset code");
}

void ForgotPasswordCubit::confirm(const QString &code)
{
    guardedTask(confirmAsync(code), "Password reset");
}

void ForgotPasswordCubit::back()
{
    switch (state().step) {
    case ForgotStep::Otp:
        emitState(state().copyWith({.step = ForgotStep::NewPassword}));
        break;
    case ForgotStep::NewPassword:
        emitState(state().copyWith({.step = ForgotStep::Email}));
        break;
    case ForgotStep::Email:
        break;
    }
}

/*
 * Walks a password reset through the steps of one shared state: an address is accepted, a new
 * password is checked and held, and a code confirms the change. Sending the code passes on only
 * the address and the purpose; the password stays in the state until the confirming call hands
 * code, address and password to the repository together. Input that fails a check publishes a
 * validation error and ends the call before any request.
 */
#include "features/auth/forgot_password_cubit.h"

#include "core/utils/guarded_task.h"
#include "features/auth/auth_repository.h"

ForgotPasswordCubit::ForgotPasswordCubit(AuthRepository &repository, QObject *parent) : OtpFlowCubit(repository, parent)
{
}

// Stores the address as given, without the normalizing and checking that enterEmail does, so the
// caller must pass one that is already usable.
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

// The strings are taken by value because the coroutine outlives the call that starts it;
// references could dangle after the first suspension.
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
    const auto sent =
        co_await request(m_state, [&] { return m_repository.sendOtp(*state().email, OtpType::resetPassword); });
    // The step moves on only after a successful request, and the password is stored in the same
    // state change, so confirmAsync finds it.
    if (sent)
        emitState(
            state().copyWith({.step = ForgotStep::Otp, .loading = false, .kept = Kept{.newPassword = newPassword}}));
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
    // The rule above reads the code trimmed; the service gets it the same way.
    const QString trimmed = code.trimmed();
    const auto done = co_await request(
        m_state, [&] { return m_repository.resetPassword(trimmed, *state().email, *state().newPassword); });
    if (done)
        emitState(state().copyWith({.loading = false, .success = true}));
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

/*
 * Drives registration in two requests: sendOtpAsync has a code mailed and moves the state to
 * Details, then submitAsync creates the account with that code. Both check their input first and
 * then go through the base's request, which raises loading and publishes failures itself, so only
 * success is handled here.
 */
#include "features/auth/register_cubit.h"

#include "core/utils/guarded_task.h"
#include "features/auth/auth_repository.h"

RegisterCubit::RegisterCubit(AuthRepository &repository, QObject *parent) : OtpFlowCubit(repository, parent)
{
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
    const auto sent =
        co_await request(m_state, [&] { return m_repository.sendOtp(normalized, OtpType::registerAccount); });
    // An empty answer can mean that this holder is gone, so no member may be touched outside this
    // branch.
    if (sent)
        emitState(state().copyWith({.step = RegisterStep::Details, .email = normalized, .loading = false}));
}

QCoro::Task<void> RegisterCubit::submitAsync(QString code, std::optional<QString> inviteCode, QString nickname,
                                             QString password)
{
    // The address is set only after a code was sent, so this stops a submit that skipped the first
    // step and protects the dereference in the request below.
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
    const auto user = co_await request(m_state, [&] {
        return m_repository.registerAccount(code, *state().email, std::move(inviteCode), nickname, password);
    });
    if (user)
        emitState(state().copyWith({.loading = false, .success = true, .kept = Kept{.user = *user}}));
}

void RegisterCubit::sendOtp(const QString &email)
{
    guardedTask(sendOtpAsync(email), "Registration code");
}

void RegisterCubit::submit(const QString &code, const QString &inviteCode, const QString &nickname,
                           const QString &password)
{
    // Trimming makes an invite code of blanks count as none too.
    const QString invite = inviteCode.trimmed();
    guardedTask(submitAsync(code, invite.isEmpty() ? std::nullopt : std::optional<QString>(invite), nickname, password),
                "Registration");
}

void RegisterCubit::resetToEmail()
{
    // A fresh state also forgets the address, so submitAsync refuses until a new code has been
    // sent.
    emitState(RegisterState{});
}

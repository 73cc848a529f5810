#include "features/settings/delete_account_cubit.h"

#include "base/logging.h"
#include "core/error/failure_helpers.h"
#include "core/utils/guarded_task.h"

#include <QPointer>

DeleteAccountCubit::DeleteAccountCubit(Deps deps, QString email, QObject *parent)
    : QObject(parent), m_deps(std::move(deps)), m_email(std::move(email))
{
}

DeleteAccountCubit::~DeleteAccountCubit()
{
    m_closed = true;
}

void DeleteAccountCubit::setEmail(const QString &email)
{
    if (email == m_email)
        return;
    m_email = email;
    Q_EMIT emailChanged();
}

void DeleteAccountCubit::emitState(DeleteAccountState s)
{
    if (!m_state.publish(std::move(s)))
        return;
    Q_EMIT stateChanged();
    if (state().validationError)
        Q_EMIT errorRaised(AuthValidation::text(*state().validationError));
    else if (state().failure)
        Q_EMIT errorRaised(describeFailure(*state().failure));
}

QCoro::Task<> DeleteAccountCubit::requestOtp()
{
    if (m_closed || !m_deps.sendCode)
        co_return;
    DeleteAccountState loading = state().withErrors();
    loading.loading = true;
    emitState(std::move(loading));

    QPointer<DeleteAccountCubit> self(this);
    const auto sendCode = m_deps.sendCode;
    const Result<Unit> result = co_await sendCode(m_email);
    if (!self || m_closed)
        co_return;
    DeleteAccountState next = result ? state().withErrors() : state().withErrors(std::nullopt, result.error());
    next.loading = false;
    if (result)
        next.step = DeleteStep::Otp;
    emitState(std::move(next));
}

QCoro::Task<> DeleteAccountCubit::confirm(QString code)
{
    if (m_closed || !m_deps.deleteAccount)
        co_return;
    if (const auto invalid = AuthRules::validateCodeField(code)) {
        emitState(state().withErrors(*invalid));
        co_return;
    }
    DeleteAccountState loading = state().withErrors();
    loading.loading = true;
    emitState(std::move(loading));

    QPointer<DeleteAccountCubit> self(this);
    const Deps deps = m_deps; // the reset below must finish even if the screen closes meanwhile
    // From the request on: once the service may have deleted the account, nothing of it may stay.
    const std::shared_ptr<void> quitHold = deps.holdQuit ? deps.holdQuit() : nullptr;
    const Result<Unit> result = co_await deps.deleteAccount(code.trimmed());
    if (!result) {
        if (self && !m_closed) {
            DeleteAccountState failed = state().withErrors(std::nullopt, result.error());
            failed.loading = false;
            emitState(std::move(failed));
        }
        co_return;
    }

    // The account is gone and so are its tokens: whatever the screen does now, nothing of this
    // user may stay behind.
    const QStringList failed = co_await deps.reset.run();
    if (!failed.isEmpty())
        qCWarning(lcAccount) << "account deletion: reset steps failed:" << failed;

    if (!self || self->m_closed) {
        if (deps.leaveWhenClosed)
            deps.leaveWhenClosed();
        co_return;
    }
    DeleteAccountState done = self->state().withErrors();
    done.loading = false;
    done.deleted = true;
    self->emitState(std::move(done));
}

void DeleteAccountCubit::startRequestOtp()
{
    guardedTask(requestOtp(), "Account deletion code");
}

void DeleteAccountCubit::startConfirm(const QString &code)
{
    guardedTask(confirm(code), "Account deletion");
}

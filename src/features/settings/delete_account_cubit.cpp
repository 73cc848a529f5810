/*
 * Runs an account deletion in two steps: requestOtp has a code sent to m_email and moves the state
 * to Otp, then confirm checks the typed code, deletes the account and runs the reset. Both publish
 * through emitState, which also turns an error in the new state into a message for the page. The
 * cubit can be closed or destroyed while a request is under way, so each looks again after its
 * await before touching the state.
 */
#include "features/settings/delete_account_cubit.h"

#include "base/logging.h"
#include "core/error/failure_helpers.h"
#include "core/utils/guarded_task.h"

#include <QPointer>

DeleteAccountCubit::DeleteAccountCubit(AccountSession &session, SessionExit &exit, AccountReset reset, QString email,
                                       QObject *parent)
    : QObject(parent), m_session(session), m_exit(exit), m_reset(std::move(reset)), m_email(std::move(email))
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
    // stateChanged goes out before errorRaised, and a validation error takes precedence over a
    // failure. Neither signal is emitted when publish returns false.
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
    if (m_closed)
        co_return;
    DeleteAccountState loading = state().withErrors();
    loading.loading = true;
    emitState(std::move(loading));

    QPointer<DeleteAccountCubit> self(this);
    AccountSession &session = m_session;
    const Result<Unit> result = co_await session.sendDeletionCode(m_email);
    // self has to be tested first, because m_closed is itself read through this.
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
    if (m_closed)
        co_return;
    if (const auto invalid = AuthRules::validateCodeField(code)) {
        emitState(state().withErrors(*invalid));
        co_return;
    }
    DeleteAccountState loading = state().withErrors();
    loading.loading = true;
    emitState(std::move(loading));

    QPointer<DeleteAccountCubit> self(this);
    // The reset below must finish even if the screen closes meanwhile.
    AccountSession &session = m_session;
    // Held in the coroutine's own frame, as members can't be read once the cubit is destroyed
    // during an await.
    SessionExit &exit = m_exit;
    const AccountReset reset = m_reset;
    // From the request on: once the service may have deleted the account, nothing of it may stay.
    const std::shared_ptr<void> quitHold = exit.holdQuit();
    const Result<Unit> result = co_await session.deleteAccount(code.trimmed());
    // A failed deletion ends here without the reset. The step is kept, so the page stays where a
    // code can be entered.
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
    const QStringList failed = co_await reset.run();
    // Failed steps are only logged; the deletion itself is still reported as done.
    if (!failed.isEmpty())
        qCWarning(lcAccount) << "account deletion: reset steps failed:" << failed;

    // With no open page left to react to `deleted`, the move to sign-in is made from here.
    if (!self || self->m_closed) {
        exit.leaveForSignIn();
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

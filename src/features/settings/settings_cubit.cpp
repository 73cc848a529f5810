/*
 * Runs the profile load and the sign-out as coroutines over one shared state. Each step copies the
 * current state, changes the copy and hands it to emitState, which signals the page when
 * publishing reports a change. The start methods pass the coroutines to guardedTask, so QML can
 * begin them without awaiting. A profile load gives up once the screen is closed, while a sign-out
 * carries on without it and uses the exit object to leave.
 */
#include "features/settings/settings_cubit.h"

#include "base/logging.h"
#include "core/utils/guarded_task.h"

#include <QPointer>
#include <QUrl>

SettingsCubit::SettingsCubit(AccountSession &session, SessionExit &exit, AccountReset reset, QObject *parent)
    : QObject(parent), m_session(session), m_exit(exit), m_reset(std::move(reset))
{
}

SettingsCubit::~SettingsCubit()
{
    m_closed = true;
}

void SettingsCubit::emitState(SettingsState s)
{
    if (m_state.publish(std::move(s)))
        Q_EMIT stateChanged();
}

QCoro::Task<> SettingsCubit::loadProfile()
{
    if (m_closed)
        co_return;
    // Clears the previous failure together with raising the loading flag, so the page sees both in
    // one signal.
    SettingsState loading = state().withFailure(std::nullopt);
    loading.profileLoading = true;
    emitState(std::move(loading));

    QPointer<SettingsCubit> self(this);
    AccountSession &session = m_session;
    const Result<AuthUser> result = co_await session.getMe();
    // The pointer is tested first, because reading m_closed is only valid while this object
    // exists.
    if (!self || m_closed)
        co_return;
    // A failed load changes only the failure and the flag; a user loaded earlier stays.
    if (!result) {
        SettingsState failed = state().withFailure(result.error());
        failed.profileLoading = false;
        emitState(std::move(failed));
        co_return;
    }
    // Built from the state as it is after the wait, so a sign-out begun meanwhile keeps its
    // loggingOut flag.
    SettingsState next = state().withFailure(std::nullopt);
    next.profileLoading = false;
    next.user = *result;
    emitState(std::move(next));
}

QCoro::Task<> SettingsCubit::logout()
{
    // Lets one sign-out run at a time and none after a finished one; m_closed is deliberately not
    // a reason to stop.
    if (state().loggingOut || state().loggedOut)
        co_return;
    SettingsState starting = state().withFailure(std::nullopt);
    starting.loggingOut = true;
    emitState(std::move(starting));

    // Everything below runs to its end even when the screen closes meanwhile: a sign-out that
    // stopped halfway would leave one user's data for the next.
    QPointer<SettingsCubit> self(this);
    // These locals live in the coroutine frame, so the later steps never reach through a destroyed
    // cubit. The quit hold is dropped when the frame ends.
    AccountSession &session = m_session;
    SessionExit &exit = m_exit;
    const AccountReset reset = m_reset;
    const std::shared_ptr<void> quitHold = exit.holdQuit();

    // The service learns which session ends from its bearer token, so take it before anything
    // can delete it.
    std::optional<QString> token;
    try {
        // If this throws, the token stays empty and the sign-out goes on.
        token = co_await session.readAccessToken();
    } catch (...) {
        qCWarning(lcAccount) << "sign-out: the access token could not be read";
    }

    const QStringList failed = co_await reset.run();
    if (!failed.isEmpty())
        qCWarning(lcAccount) << "sign-out: reset steps failed:" << failed;

    // Not awaited: a slow or failing service never delays signing out.
    guardedTask(session.tellServiceSignedOut(token), "Telling the service about the sign-out");
    try {
        co_await session.clearTokens();
    } catch (...) {
        qCWarning(lcAccount) << "sign-out: the stored tokens could not be removed";
    }

    // With the screen gone nobody can react to loggedOut, so the exit object navigates instead.
    if (!self || self->m_closed) {
        exit.leaveForSignIn();
        co_return;
    }
    SettingsState done = self->state().withFailure(std::nullopt);
    done.loggingOut = false;
    done.loggedOut = true;
    self->emitState(std::move(done));
}

void SettingsCubit::startLoadProfile()
{
    guardedTask(loadProfile(), "Loading the signed-in user");
}

void SettingsCubit::startLogout()
{
    guardedTask(logout(), "Sign-out");
}

QString SettingsCubit::locationWithEmail(const QString &route) const
{
    const QString mail = email();
    // Without an e-mail the whole location is empty, not a route with a blank argument. The
    // encoding turns "+" into "%2B", which a query could otherwise read as a space.
    if (mail.isEmpty())
        return {};
    return route + QStringLiteral("?email=") + QString::fromLatin1(QUrl::toPercentEncoding(mail));
}

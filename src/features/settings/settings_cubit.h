#pragma once

#include "core/state/state_holder.h"
#include "features/settings/account_reset.h"
#include "features/settings/account_session.h"
#include "features/settings/session_exit.h"
#include "features/settings/settings_state.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>

// The holder of the settings screen (one per visit) and of the account tab: the signed-in user
// from "/auth/me" and the sign-out sequence.
class SettingsCubit final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made for each page by ScreenHolders")
    Q_DISABLE_COPY_MOVE(SettingsCubit)
    Q_PROPERTY(bool hasUser READ hasUser NOTIFY stateChanged)
    Q_PROPERTY(QString email READ email NOTIFY stateChanged)
    Q_PROPERTY(QString nickname READ nickname NOTIFY stateChanged)
    Q_PROPERTY(bool profileLoading READ profileLoading NOTIFY stateChanged)
    Q_PROPERTY(bool loggingOut READ loggingOut NOTIFY stateChanged)
    Q_PROPERTY(bool loggedOut READ loggedOut NOTIFY stateChanged)
public:
    // `reset` brings the client back to its signed-out state once the sign-out has begun.
    SettingsCubit(AccountSession &session, SessionExit &exit, AccountReset reset, QObject *parent = nullptr);
    ~SettingsCubit() override;

    const SettingsState &state() const { return m_state.get(); }
    bool isClosed() const { return m_closed; }
    Q_INVOKABLE void close() { m_closed = true; }

    QCoro::Task<> loadProfile();
    QCoro::Task<> logout();

    Q_INVOKABLE void startLoadProfile();
    Q_INVOKABLE void startLogout();

    bool hasUser() const { return state().user.has_value(); }
    QString email() const { return state().user ? state().user->email.value_or(QString()) : QString(); }
    QString nickname() const { return state().user ? state().user->nickname.value_or(QString()) : QString(); }
    bool profileLoading() const { return state().profileLoading; }
    bool loggingOut() const { return state().loggingOut; }
    bool loggedOut() const { return state().loggedOut; }

    // "<route>?email=<e-mail as a URI component>", or empty while no e-mail is known.
    Q_INVOKABLE QString locationWithEmail(const QString &route) const;

Q_SIGNALS:
    void stateChanged();

private:
    void emitState(SettingsState s);

    AccountSession &m_session;
    SessionExit &m_exit;
    AccountReset m_reset;
    StateHolder<SettingsState> m_state;
    bool m_closed = false;
};

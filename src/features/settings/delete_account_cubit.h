#pragma once

#include "core/state/state_holder.h"
#include "core/utils/result.h"
#include "features/settings/account_reset.h"
#include "features/settings/account_session.h"
#include "features/settings/delete_account_state.h"
#include "features/settings/session_exit.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>

// The account-deletion screen's own holder: asks the service to e-mail a code, then deletes the
// account with it. After a deletion the client is brought back to its signed-out state.
// The page gets it with its e-mail from ScreenHolders.deleteAccount.
class DeleteAccountCubit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made for its page by ScreenHolders.deleteAccount")
    Q_DISABLE_COPY_MOVE(DeleteAccountCubit)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(DeleteStep::Value step READ step NOTIFY stateChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool deleted READ deleted NOTIFY stateChanged)
public:
    // `reset` brings the client back to its signed-out state once the account is gone.
    DeleteAccountCubit(AccountSession &session, SessionExit &exit, AccountReset reset, QString email,
                       QObject *parent = nullptr);
    ~DeleteAccountCubit() override;

    const DeleteAccountState &state() const { return m_state.get(); }
    Q_INVOKABLE void close() { m_closed = true; }

    QCoro::Task<> requestOtp();
    QCoro::Task<> confirm(QString code);

    Q_INVOKABLE void startRequestOtp();
    Q_INVOKABLE void startConfirm(const QString &code);

    QString email() const { return m_email; }
    void setEmail(const QString &email);
    DeleteStep::Value step() const { return state().step; }
    bool loading() const { return state().loading; }
    bool deleted() const { return state().deleted; }

Q_SIGNALS:
    void stateChanged();
    void emailChanged();
    // A published state carried a validation error or a failure: the text for the error toast.
    void errorRaised(const QString &text);

private:
    void emitState(DeleteAccountState s);

    AccountSession &m_session;
    SessionExit &m_exit;
    AccountReset m_reset;
    QString m_email;
    StateHolder<DeleteAccountState> m_state;
    bool m_closed = false;
};

#pragma once

#include "core/network/models/auth_user.h"
#include "core/state/state_holder.h"
#include "core/utils/result.h"
#include "features/settings/account_reset.h"
#include "features/settings/settings_state.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>

#include <functional>
#include <optional>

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
    struct Deps {
        std::function<QCoro::Task<Result<AuthUser>>()> getMe;
        // The stored access token, read before anything is cleared.
        std::function<QCoro::Task<std::optional<QString>>()> readAccessToken;
        // Tells the service that this session ends, carrying the token it was given; never awaited.
        std::function<QCoro::Task<>(std::optional<QString> accessToken)> tellService;
        // Deletes the stored access and refresh tokens (the remembered e-mail and password stay).
        std::function<QCoro::Task<>()> clearTokens;
        AccountReset reset;
        // Leaves for the sign-in page when the screen that started the sign-out is gone by its end.
        std::function<void()> leaveWhenClosed;
        // Marks the sign-out as under way (a quit waits for it) until the returned hold is dropped.
        std::function<std::shared_ptr<void>()> holdQuit;
    };

    explicit SettingsCubit(Deps deps, QObject *parent = nullptr);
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

    Deps m_deps;
    StateHolder<SettingsState> m_state;
    bool m_closed = false;
};

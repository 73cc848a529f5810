#pragma once

#include "core/state/state_holder.h"
#include "features/auth/login_state.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QVariantMap>

class AuthRepository;
class GoogleSignInService;
class TokenStorage;

// The state holder of e-mail and Google sign-in. Each screen that signs in makes its own and closes it
// (the sign-in screen, and the sign-up screen for its Google button).
class LoginCubit final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the registry for each screen")
    Q_DISABLE_COPY_MOVE(LoginCubit)
    Q_PROPERTY(Status status READ status NOTIFY stateChanged)
    Q_PROPERTY(bool loading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool googleBusy READ isGoogleBusy NOTIFY stateChanged)
    Q_PROPERTY(bool emailBusy READ isEmailBusy NOTIFY stateChanged)
    Q_PROPERTY(bool hasLinkExistingEmail READ hasLinkExistingEmail NOTIFY stateChanged)
    Q_PROPERTY(QString linkExistingEmail READ linkExistingEmail NOTIFY stateChanged)
    Q_PROPERTY(bool userIsNew READ userIsNew NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    Q_PROPERTY(bool googleSupported READ googleSupported CONSTANT)
public:
    enum class Status { Initial, Loading, Success, Error };
    Q_ENUM(Status)

    LoginCubit(AuthRepository &repository, GoogleSignInService &google, TokenStorage &tokens,
               QObject *parent = nullptr);
    ~LoginCubit() override;

    const LoginState &state() const { return m_state.get(); }

    Status status() const { return Status(int(state().status)); }
    bool isLoading() const { return state().status == LoginStatus::loading; }
    bool isGoogleBusy() const { return isLoading() && state().method == LoginMethod::google; }
    bool isEmailBusy() const { return isLoading() && state().method == LoginMethod::email; }
    bool hasLinkExistingEmail() const { return state().linkExistingEmail.has_value(); }
    QString linkExistingEmail() const { return state().linkExistingEmail.value_or(QString()); }
    bool userIsNew() const { return state().user && state().user->isNewUser; }
    // The validation error's text, else the failure's, else "Login failed".
    QString errorText() const;
    bool googleSupported() const;

    // The remembered e-mail and password; nothing on any error of the store.
    QCoro::Task<std::optional<std::pair<QString, QString>>> loadSavedCredentials();
    QCoro::Task<void> submitAsync(QString email, QString password, bool rememberMe);
    QCoro::Task<void> submitGoogleAsync(std::optional<QString> inviteCode = std::nullopt);

    // For the screen: reads the remembered credentials and answers with savedCredentialsLoaded.
    Q_INVOKABLE void requestSavedCredentials();
    Q_INVOKABLE void submit(const QString &email, const QString &password, bool rememberMe);
    // An empty invite code counts as none.
    Q_INVOKABLE void submitGoogle(const QString &inviteCode = QString());
    // The holder stops publishing; a running flow drops its result.
    Q_INVOKABLE void close();
    bool isClosed() const { return m_closed; }

    // The e-mail in the payload of an identity token (unverified: it is only shown), or nothing.
    static std::optional<QString> emailFromIdToken(const QString &token);

Q_SIGNALS:
    void stateChanged();
    void savedCredentialsLoaded(const QString &email, const QString &password);

private:
    void emitState(LoginState s);

    AuthRepository &m_repository;
    GoogleSignInService &m_google;
    TokenStorage &m_tokens;
    StateHolder<LoginState> m_state;
    bool m_closed = false;
};

#pragma once

#include "core/error/failure.h"
#include "core/network/models/auth_user.h"
#include "core/state/state_holder.h"
#include "features/auth/auth_validation.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>

#include <optional>

class AuthRepository;

// The two-step registration: a code to the e-mail, then the details that create the account.
class RegisterCubit final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the registry for each screen")
    Q_DISABLE_COPY_MOVE(RegisterCubit)
    Q_PROPERTY(Step step READ step NOTIFY stateChanged)
    Q_PROPERTY(QString email READ email NOTIFY stateChanged)
    Q_PROPERTY(bool loading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool success READ isSuccess NOTIFY stateChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
public:
    enum class Step { Email, Details };
    Q_ENUM(Step)

    // The screen's state; `Step` is its one step enum, for C++ and QML alike.
    struct State {
        Step step = Step::Email;
        std::optional<QString> email; // the normalised address the code went to
        bool loading = false;
        bool success = false;
        std::optional<AuthUser> user;
        MaybeValidationError validationError;
        std::optional<Failure> failure;

        // Keeps what is not given, except the two errors, which every copy drops unless it sets them.
        struct Changes {
            std::optional<Step> step{};
            std::optional<QString> email{};
            std::optional<bool> loading{};
            std::optional<bool> success{};
            std::optional<AuthUser> user{};
            MaybeValidationError validationError{};
            std::optional<Failure> failure{};
        };
        State copyWith(Changes c) const
        {
            State s = *this;
            if (c.step)
                s.step = *c.step;
            if (c.email)
                s.email = c.email;
            if (c.loading)
                s.loading = *c.loading;
            if (c.success)
                s.success = *c.success;
            if (c.user)
                s.user = c.user;
            s.validationError = c.validationError;
            s.failure = c.failure;
            return s;
        }
        bool operator==(const State &) const = default;
    };

    explicit RegisterCubit(AuthRepository &repository, QObject *parent = nullptr);

    const State &state() const { return m_state.get(); }
    Step step() const { return state().step; }
    QString email() const { return state().email.value_or(QString()); }
    bool isLoading() const { return state().loading; }
    bool isSuccess() const { return state().success; }
    bool hasError() const { return state().validationError || state().failure; }
    QString errorText() const;

    QCoro::Task<void> sendOtpAsync(QString email);
    QCoro::Task<void> submitAsync(QString code, std::optional<QString> inviteCode, QString nickname, QString password);

    Q_INVOKABLE void sendOtp(const QString &email);
    // An empty invite code counts as none.
    Q_INVOKABLE void submit(const QString &code, const QString &inviteCode, const QString &nickname,
                            const QString &password);
    Q_INVOKABLE void resetToEmail();
    Q_INVOKABLE void close() { m_closed = true; }

Q_SIGNALS:
    void stateChanged();

private:
    void emitState(State s);

    AuthRepository &m_repository;
    StateHolder<State> m_state;
    bool m_closed = false;
};

using RegisterState = RegisterCubit::State;
using RegisterStep = RegisterCubit::Step;

#pragma once

#include "core/error/failure.h"
#include "core/state/state_holder.h"
#include "features/auth/auth_validation.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>

#include <optional>

class AuthRepository;

// Password reset (from the sign-in screen) and change (from the settings): e-mail, new password, then
// the e-mailed code that confirms it.
class ForgotPasswordCubit final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the registry for each screen")
    Q_DISABLE_COPY_MOVE(ForgotPasswordCubit)
    Q_PROPERTY(Step step READ step NOTIFY stateChanged)
    Q_PROPERTY(QString email READ email NOTIFY stateChanged)
    Q_PROPERTY(bool loading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool success READ isSuccess NOTIFY stateChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
public:
    // In this order: going back moves one step towards `Email`.
    enum class Step { Email, NewPassword, Otp };
    Q_ENUM(Step)

    // The screen's state; `Step` is its one step enum, for C++ and QML alike.
    struct State {
        Step step = Step::Email;
        std::optional<QString> email;
        std::optional<QString> newPassword;
        bool loading = false;
        bool success = false;
        MaybeValidationError validationError;
        std::optional<Failure> failure;

        struct Changes {
            std::optional<Step> step{};
            std::optional<QString> email{};
            std::optional<QString> newPassword{};
            std::optional<bool> loading{};
            std::optional<bool> success{};
            MaybeValidationError validationError{};
            std::optional<Failure> failure{};
        };
        // Keeps the first five fields unless given; the errors are dropped unless given.
        State copyWith(Changes c) const
        {
            State s = *this;
            if (c.step)
                s.step = *c.step;
            if (c.email)
                s.email = c.email;
            if (c.newPassword)
                s.newPassword = c.newPassword;
            if (c.loading)
                s.loading = *c.loading;
            if (c.success)
                s.success = *c.success;
            s.validationError = c.validationError;
            s.failure = c.failure;
            return s;
        }
        bool operator==(const State &) const = default;
    };

    explicit ForgotPasswordCubit(AuthRepository &repository, QObject *parent = nullptr);

    const State &state() const { return m_state.get(); }
    Step step() const { return state().step; }
    QString email() const { return state().email.value_or(QString()); }
    bool isLoading() const { return state().loading; }
    bool isSuccess() const { return state().success; }
    bool hasError() const { return state().validationError || state().failure; }
    QString errorText() const;

    QCoro::Task<void> sendOtpAsync(QString confirmation, QString newPassword);
    QCoro::Task<void> confirmAsync(QString code);

    Q_INVOKABLE void skipToNewPassword(const QString &email);
    Q_INVOKABLE void enterEmail(const QString &email);
    Q_INVOKABLE void sendOtp(const QString &confirmation, const QString &newPassword);
    Q_INVOKABLE void confirm(const QString &code);
    Q_INVOKABLE void back();
    Q_INVOKABLE void close() { m_closed = true; }

Q_SIGNALS:
    void stateChanged();

private:
    void emitState(State s);

    AuthRepository &m_repository;
    StateHolder<State> m_state;
    bool m_closed = false;
};

using ForgotPasswordState = ForgotPasswordCubit::State;
using ForgotStep = ForgotPasswordCubit::Step;

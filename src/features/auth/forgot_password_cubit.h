#pragma once

#include "features/auth/otp_flow_cubit.h"

#include <optional>

// Password reset (from the sign-in screen) and change (from the settings): e-mail, new password, then
// the e-mailed code that confirms it.
class ForgotPasswordCubit final : public OtpFlowCubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the registry for each screen")
    Q_DISABLE_COPY_MOVE(ForgotPasswordCubit)
    Q_PROPERTY(Step step READ step NOTIFY stateChanged)
public:
    // In this order: going back moves one step towards `Email`.
    enum class Step { Email, NewPassword, Otp };
    Q_ENUM(Step)

    // What the reset carries from the password step to the code step.
    struct Kept {
        std::optional<QString> newPassword;
        bool operator==(const Kept &) const = default;
    };
    // The screen's state; `Step` is its one step enum, for C++ and QML alike.
    using State = OtpFlowState<Step, Kept>;

    explicit ForgotPasswordCubit(AuthRepository &repository, QObject *parent = nullptr);

    const State &state() const { return m_state.get(); }
    Step step() const { return state().step; }

    QCoro::Task<void> sendOtpAsync(QString confirmation, QString newPassword);
    QCoro::Task<void> confirmAsync(QString code);

    Q_INVOKABLE void skipToNewPassword(const QString &email);
    Q_INVOKABLE void enterEmail(const QString &email);
    Q_INVOKABLE void sendOtp(const QString &confirmation, const QString &newPassword);
    Q_INVOKABLE void confirm(const QString &code);
    Q_INVOKABLE void back();

private:
    const OtpFlowFields &fields() const override { return state(); }
    void emitState(State s) { publish(m_state, std::move(s)); }

    StateHolder<State> m_state;
};

using ForgotPasswordState = ForgotPasswordCubit::State;
using ForgotStep = ForgotPasswordCubit::Step;

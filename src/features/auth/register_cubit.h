#pragma once

#include "core/network/models/auth_user.h"
#include "features/auth/otp_flow_cubit.h"

#include <optional>

// The two-step registration: a code to the e-mail, then the details that create the account.
class RegisterCubit final : public OtpFlowCubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the registry for each screen")
    Q_DISABLE_COPY_MOVE(RegisterCubit)
    Q_PROPERTY(Step step READ step NOTIFY stateChanged)
public:
    enum class Step { Email, Details };
    Q_ENUM(Step)

    // What registration carries to its end: the account it made.
    struct Kept {
        std::optional<AuthUser> user;
        bool operator==(const Kept &) const = default;
    };
    // The screen's state; `Step` is its one step enum, for C++ and QML alike.
    using State = OtpFlowState<Step, Kept>;

    explicit RegisterCubit(AuthRepository &repository, QObject *parent = nullptr);

    const State &state() const { return m_state.get(); }
    Step step() const { return state().step; }

    QCoro::Task<void> sendOtpAsync(QString email);
    QCoro::Task<void> submitAsync(QString code, std::optional<QString> inviteCode, QString nickname, QString password);

    Q_INVOKABLE void sendOtp(const QString &email);
    // An empty invite code counts as none.
    Q_INVOKABLE void submit(const QString &code, const QString &inviteCode, const QString &nickname,
                            const QString &password);
    Q_INVOKABLE void resetToEmail();

private:
    const OtpFlowFields &fields() const override { return state(); }
    void emitState(State s) { publish(m_state, std::move(s)); }

    StateHolder<State> m_state;
};

using RegisterState = RegisterCubit::State;
using RegisterStep = RegisterCubit::Step;

#pragma once

#include "core/error/failure.h"
#include "core/state/state_holder.h"
#include "core/utils/result.h"
#include "features/auth/auth_validation.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>

#include <optional>
#include <type_traits>
#include <utility>

class AuthRepository;

// What every flow through an e-mailed code keeps, whatever its steps: the address the code goes to,
// the request under way, the outcome and the error to show.
struct OtpFlowFields {
    std::optional<QString> email;
    bool loading = false;
    bool success = false;
    MaybeValidationError validationError;
    std::optional<Failure> failure;

    bool operator==(const OtpFlowFields &) const = default;
};

// One flow's state: the shared fields, the flow's own `Step` enum and what it carries from one step to
// the next (`Kept`, a plain struct whose fields the state takes on).
template <typename Step, typename Kept> struct OtpFlowState : OtpFlowFields, Kept {
    Step step{};

    // Keeps what is not given, except the two errors, which every copy drops unless it sets them.
    // `kept` replaces all of the flow's carried fields at once.
    struct Changes {
        std::optional<Step> step{};
        std::optional<QString> email{};
        std::optional<bool> loading{};
        std::optional<bool> success{};
        std::optional<Kept> kept{};
        MaybeValidationError validationError{};
        std::optional<Failure> failure{};
    };
    OtpFlowState copyWith(Changes c) const
    {
        OtpFlowState s = *this;
        if (c.step)
            s.step = *c.step;
        if (c.email)
            s.email = c.email;
        if (c.loading)
            s.loading = *c.loading;
        if (c.success)
            s.success = *c.success;
        if (c.kept)
            static_cast<Kept &>(s) = std::move(*c.kept);
        s.validationError = c.validationError;
        s.failure = c.failure;
        return s;
    }
    bool operator==(const OtpFlowState &) const = default;
};

// The holder of a screen that asks for an e-mailed code (registration, password reset): what the page
// reads of every such flow and the one way its requests run. Each flow derives, keeps its state in a
// StateHolder of an OtpFlowState and adds its own steps and final request.
class OtpFlowCubit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the e-mailed-code screens' holders")
    Q_DISABLE_COPY_MOVE(OtpFlowCubit)
    Q_PROPERTY(QString email READ email NOTIFY stateChanged)
    Q_PROPERTY(bool loading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool success READ isSuccess NOTIFY stateChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
public:
    ~OtpFlowCubit() override = default;

    QString email() const { return fields().email.value_or(QString()); }
    bool isLoading() const { return fields().loading; }
    bool isSuccess() const { return fields().success; }
    bool hasError() const { return fields().validationError || fields().failure; }
    QString errorText() const;

    // The page closes its holder as it goes; answers that arrive later change nothing.
    Q_INVOKABLE void close() { m_closed = true; }

Q_SIGNALS:
    void stateChanged();

protected:
    explicit OtpFlowCubit(AuthRepository &repository, QObject *parent = nullptr);

    virtual const OtpFlowFields &fields() const = 0;

    template <typename State> void publish(StateHolder<State> &holder, State next)
    {
        if (m_closed)
            return;
        if (holder.publish(std::move(next)))
            Q_EMIT stateChanged();
    }

    // Runs one request of the flow: `loading` goes up before `call` starts, and a failure comes down
    // with it. Answers the value, leaving `loading` up for the caller's next state, or nothing when the
    // request failed or the holder went away meanwhile (then the caller must not touch it any more).
    template <typename State, typename Call>
    auto request(StateHolder<State> &holder, Call call)
        -> QCoro::Task<std::optional<typename std::invoke_result_t<Call>::value_type::value_type>>
    {
        publish(holder, holder.get().copyWith({.loading = true}));
        QPointer<OtpFlowCubit> self(this);
        auto result = co_await call();
        if (!self)
            co_return std::nullopt;
        if (!result) {
            publish(holder, holder.get().copyWith({.loading = false, .failure = result.error()}));
            co_return std::nullopt;
        }
        co_return std::move(*result);
    }

    AuthRepository &m_repository;

private:
    bool m_closed = false;
};

#pragma once

#include "core/money/decimal.h"
#include "core/state/state_holder.h"
#include "features/wallet/wallet_repository.h"
#include "features/wallet/wallet_route_values.h"

#include <QObject>
#include <QQmlEngine>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class AuthRepository;
class TokenRegistry;
class WalletCubit;

namespace WithdrawConfirmError {
Q_NAMESPACE
QML_ELEMENT
// Failure: failureText says why.
enum Value { None, NoEmail, ShortCode, CodeMismatch, Failure };
Q_ENUM_NS(Value)
} // namespace WithdrawConfirmError

struct WithdrawConfirmState final {
    std::optional<QString> fee;      // the fee in force; a 3023 answer replaces it
    std::optional<QString> feeToken; // the fee's token, as the estimate named it
    bool sendingCode = false;
    bool verifying = false;
    int cooldown = 0; // seconds until a resend is allowed
    WithdrawConfirmError::Value error = WithdrawConfirmError::None;
    std::optional<Failure> failure; // with WithdrawConfirmError::Failure

    bool operator==(const WithdrawConfirmState &) const = default;
};

// The confirmation step: requests the e-mailed code bound to the withdrawal's details on start,
// counts the 60 s resend cooldown, submits the withdrawal with the fee in force, re-estimates the
// fee on 3023 and asks for a new code on 3027. A success still refreshes the wallet when the page
// has already closed (nothing else happens then).
class WithdrawConfirmCubit final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made per screen by WalletScreens")
    Q_DISABLE_COPY_MOVE(WithdrawConfirmCubit)
    Q_PROPERTY(QString amountText READ amountText CONSTANT)
    Q_PROPERTY(QString token READ tokenUpper CONSTANT)
    Q_PROPERTY(QString network READ networkUpper CONSTANT)
    Q_PROPERTY(QString address READ address CONSTANT)
    Q_PROPERTY(bool hasFee READ hasFee NOTIFY stateChanged)
    Q_PROPERTY(QString feeText READ feeText NOTIFY stateChanged)
    Q_PROPERTY(QString feeSymbol READ feeSymbol NOTIFY stateChanged)
    Q_PROPERTY(bool showTotal READ showTotal NOTIFY stateChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY stateChanged)
    Q_PROPERTY(bool sendingCode READ sendingCode NOTIFY stateChanged)
    Q_PROPERTY(bool verifying READ verifying NOTIFY stateChanged)
    Q_PROPERTY(int cooldown READ cooldown NOTIFY stateChanged)
    Q_PROPERTY(WithdrawConfirmError::Value error READ error NOTIFY stateChanged)
    Q_PROPERTY(QString failureText READ failureText NOTIFY textsChanged)
public:
    using EmailReader = std::function<QString()>;
    static constexpr int cooldownSeconds = 60;

    WithdrawConfirmCubit(AuthRepository &auth, std::shared_ptr<WalletRepository> wallet, WalletCubit &walletCubit,
                         std::shared_ptr<TokenRegistry> registry, EmailReader email, WithdrawDetails details,
                         QObject *parent = nullptr);

    QCoro::Task<> sendOtp();
    QCoro::Task<> verify(QString code);

    Q_INVOKABLE void start() { startSendOtp(); }
    Q_INVOKABLE void startSendOtp();
    Q_INVOKABLE void resend();
    Q_INVOKABLE void startVerify(const QString &code);
    Q_INVOKABLE void clearError();

    const WithdrawConfirmState &state() const { return m_state.get(); }
    const WithdrawDetails &details() const { return m_details; }
    QString amountText() const;
    QString tokenUpper() const { return m_details.token.toUpper(); }
    QString networkUpper() const { return m_details.network.toUpper(); }
    QString address() const { return m_details.address; }
    std::optional<QString> fee() const { return state().fee; }
    bool hasFee() const { return money::Decimal::parseOr0(state().fee) > 0; }
    QString feeText() const;
    QString feeSymbol() const;
    bool showTotal() const;
    QString totalText() const;
    bool sendingCode() const { return state().sendingCode; }
    bool verifying() const { return state().verifying; }
    int cooldown() const { return state().cooldown; }
    WithdrawConfirmError::Value error() const { return state().error; }
    QString failureText() const;
    QVariantMap metadata() const;

Q_SIGNALS:
    void stateChanged();
    void textsChanged();
    void codeCleared();
    void feeChanged();
    void succeeded();

private:
    QCoro::Task<> handleFeeChanged();
    void emitState(WithdrawConfirmState next);
    // The state with `error` in force (and `failure` with it, none unless given).
    WithdrawConfirmState withError(WithdrawConfirmError::Value error,
                                   std::optional<Failure> failure = std::nullopt) const;
    // Publishes `next` with the resend cooldown running.
    void startCooldown(WithdrawConfirmState next);
    bool feeIsOtherToken() const;
    std::optional<int> decimals() const;

    AuthRepository *m_auth;
    std::shared_ptr<WalletRepository> m_wallet;
    WalletCubit *m_walletCubit;
    std::shared_ptr<TokenRegistry> m_registry;
    EmailReader m_email;
    WithdrawDetails m_details;
    StateHolder<WithdrawConfirmState> m_state;
    QTimer m_timer;
};

// Builds a confirmation step for given details (the composition root supplies the pieces).
struct WithdrawConfirmFactory {
    std::function<std::unique_ptr<WithdrawConfirmCubit>(WithdrawDetails)> make;
};

#pragma once

#include "core/money/decimal.h"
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
    Q_PROPERTY(bool hasFee READ hasFee NOTIFY changed)
    Q_PROPERTY(QString feeText READ feeText NOTIFY changed)
    Q_PROPERTY(QString feeSymbol READ feeSymbol NOTIFY changed)
    Q_PROPERTY(bool showTotal READ showTotal NOTIFY changed)
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed)
    Q_PROPERTY(bool sendingCode READ sendingCode NOTIFY changed)
    Q_PROPERTY(bool verifying READ verifying NOTIFY changed)
    Q_PROPERTY(int cooldown READ cooldown NOTIFY changed)
    // "", "noEmail", "shortCode", "codeMismatch" or "failure" (failureText then says why).
    Q_PROPERTY(QString errorKind READ errorKind NOTIFY changed)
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

    const WithdrawDetails &details() const { return m_details; }
    QString amountText() const;
    QString tokenUpper() const { return m_details.token.toUpper(); }
    QString networkUpper() const { return m_details.network.toUpper(); }
    QString address() const { return m_details.address; }
    std::optional<QString> fee() const { return m_fee; }
    bool hasFee() const { return money::Decimal::parseOr0(m_fee) > 0; }
    QString feeText() const;
    QString feeSymbol() const;
    bool showTotal() const;
    QString totalText() const;
    bool sendingCode() const { return m_sendingCode; }
    bool verifying() const { return m_verifying; }
    int cooldown() const { return m_cooldown; }
    QString errorKind() const { return m_errorKind; }
    QString failureText() const;
    QVariantMap metadata() const;

Q_SIGNALS:
    void changed();
    void textsChanged();
    void codeCleared();
    void feeChanged();
    void succeeded();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QCoro::Task<> handleFeeChanged();
    void setError(QString kind, std::optional<Failure> failure = std::nullopt);
    void startCooldown();
    bool feeIsOtherToken() const;
    std::optional<int> decimals() const;

    AuthRepository *m_auth;
    std::shared_ptr<WalletRepository> m_wallet;
    WalletCubit *m_walletCubit;
    std::shared_ptr<TokenRegistry> m_registry;
    EmailReader m_email;
    WithdrawDetails m_details;
    std::optional<QString> m_fee;
    bool m_sendingCode = false;
    bool m_verifying = false;
    int m_cooldown = 0;
    QTimer m_timer;
    QString m_errorKind;
    std::optional<Failure> m_failure;
};

// Builds a confirmation step for given details (the composition root supplies the pieces).
struct WithdrawConfirmFactory {
    std::function<std::unique_ptr<WithdrawConfirmCubit>(WithdrawDetails)> make;
};

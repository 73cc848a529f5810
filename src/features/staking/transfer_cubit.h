#pragma once

#include "core/error/failure.h"
#include "core/money/decimal.h"
#include "core/state/state_holder.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>

#include <functional>
#include <memory>
#include <optional>

class StakingRepository;
class TokenRegistry;

namespace TransferValidation {
Q_NAMESPACE
QML_ELEMENT
enum Value { None, InvalidAmount, InsufficientBalance };
Q_ENUM_NS(Value)
} // namespace TransferValidation

struct TransferState final {
    money::Decimal amount;
    money::Decimal earningsBalance;
    std::optional<money::Decimal> orvaPrice; // USDT per ORVA; none until a real price is known
    bool isTransferring = false;
    bool isSuccess = false;
    std::optional<Failure> error;
    TransferValidation::Value validationError = TransferValidation::None;
    bool summaryLoaded = false;

    bool operator==(const TransferState &) const = default;
};

// Moves staking earnings into the ORVA wallet: at least 0.01 ORVA, at most the earnings balance,
// compared exactly. On open it loads the summary (the balance) and the ORVA price itself, since the
// shared staking state may never have been loaded; confirming waits for the balance.
class TransferCubit final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by StakingScreens")
    Q_DISABLE_COPY_MOVE(TransferCubit)
    Q_PROPERTY(bool isTransferring READ isTransferring NOTIFY stateChanged)
    Q_PROPERTY(bool isSuccess READ isSuccess NOTIFY stateChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    Q_PROPERTY(TransferValidation::Value validationError READ validationError NOTIFY stateChanged)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY stateChanged)
    Q_PROPERTY(bool belowMinimum READ belowMinimum NOTIFY stateChanged)
    Q_PROPERTY(bool hasPrice READ hasPrice NOTIFY stateChanged)
    // Formatted: the balance in ORVA, the price and the estimate in USDT ("" without a price).
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY stateChanged)
    Q_PROPERTY(QString priceText READ priceText NOTIFY stateChanged)
    Q_PROPERTY(QString estimateText READ estimateText NOTIFY stateChanged)
    // The amount as exact decimal text (the success page's attached value).
    Q_PROPERTY(QString amountText READ amountText NOTIFY stateChanged)
public:
    using OnMutated = std::function<QCoro::Task<>()>;
    // Most fraction digits the field takes: ORVA's precision at the service.
    static constexpr int maxFractionDigits = 8;

    TransferCubit(std::shared_ptr<StakingRepository> repository, std::shared_ptr<TokenRegistry> tokens,
                  OnMutated onMutated, QObject *parent = nullptr);
    ~TransferCubit() override;

    const TransferState &state() const { return m_state.get(); }

    // Sets the balance and, when it is above 0, the price.
    void init(money::Decimal earningsBalance, std::optional<money::Decimal> orvaPrice);
    // Loads the summary and the price together, then init() with what arrived.
    QCoro::Task<> loadSources();
    void updateAmount(money::Decimal amount);
    void setMaxAmount();
    QCoro::Task<> confirmTransfer();

    Q_INVOKABLE void start();
    // The field's text after an edit: "," becomes "."; a second "." or more fraction digits than
    // ORVA keeps are refused and `previous` stays.
    Q_INVOKABLE static QString filterInput(const QString &previous, const QString &next);
    // The amount of the field's text ("," read as "."); unreadable text is 0.
    Q_INVOKABLE void updateAmountText(const QString &text);
    // "Max": the new amount as field text ("100.0", "12.36"), "" when the amount is 0.
    Q_INVOKABLE QString applyMax();
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void clearError();
    Q_INVOKABLE void clearValidationError();
    void close() { m_closed = true; }

    bool isTransferring() const { return state().isTransferring; }
    bool isSuccess() const { return state().isSuccess; }
    bool hasError() const { return state().error.has_value(); }
    QString errorText() const;
    TransferValidation::Value validationError() const { return state().validationError; }
    bool canConfirm() const;
    bool belowMinimum() const;
    bool hasPrice() const { return state().orvaPrice.has_value(); }
    QString balanceText() const;
    QString priceText() const;
    QString estimateText() const;
    QString amountText() const { return state().amount.toString(); }

    [[nodiscard]] static money::Decimal minimum();

Q_SIGNALS:
    void stateChanged();

private:
    void emitState(TransferState next);

    std::shared_ptr<StakingRepository> m_repository;
    std::shared_ptr<TokenRegistry> m_tokens;
    OnMutated m_onMutated;
    StateHolder<TransferState> m_state;
    bool m_closed = false;
};

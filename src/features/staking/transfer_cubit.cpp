/*
 * Loads the earnings balance and the ORVA price, checks the amount entered and moves it to the
 * wallet. Each step copies the current state, changes it and publishes it through emitState(),
 * which drops everything once the cubit is closed. loadSources() has to succeed for the balance
 * before canConfirm() can be true. The coroutines test after their waits whether the cubit still
 * exists and is open before they touch its members.
 */
#include "features/staking/transfer_cubit.h"

#include "core/error/failure_helpers.h"
#include "core/utils/amount_input.h"
#include "core/utils/guarded_task.h"
#include "core/utils/token_registry.h"
#include "core/utils/wallet_formatter.h"
#include "features/staking/staking_repository.h"

#include <QPointer>

using money::Decimal;

TransferCubit::TransferCubit(std::shared_ptr<StakingRepository> repository, std::shared_ptr<TokenRegistry> tokens,
                             OnMutated onMutated, QObject *parent)
    : QObject(parent), m_repository(std::move(repository)), m_tokens(std::move(tokens)),
      m_onMutated(std::move(onMutated))
{
}

TransferCubit::~TransferCubit() = default;

Decimal TransferCubit::minimum()
{
    // Parsed from text on first use and then shared, so the limit is exactly 0.01 with no binary
    // rounding.
    static const Decimal min = Decimal::parseOr0(u"0.01");
    return min;
}

void TransferCubit::emitState(TransferState next)
{
    if (m_closed)
        return;
    if (m_state.publish(std::move(next)))
        Q_EMIT stateChanged();
}

void TransferCubit::init(Decimal earningsBalance, std::optional<Decimal> orvaPrice)
{
    TransferState s = state();
    s.earningsBalance = earningsBalance;
    // A missing, zero or negative price leaves an earlier good price in place.
    if (orvaPrice && *orvaPrice > Decimal())
        s.orvaPrice = orvaPrice;
    s.error.reset();
    s.validationError = TransferValidation::None;
    emitState(std::move(s));
}

QCoro::Task<> TransferCubit::loadSources()
{
    QPointer<TransferCubit> self(this);
    // A local owner keeps the repository alive if the cubit is destroyed while this coroutine is
    // suspended.
    auto repository = m_repository;
    // Both tasks are created before the first wait, so the two requests overlap instead of running
    // one after the other.
    auto summaryTask = repository->getSummary();
    auto priceTask = repository->getOrvaPrice();
    const auto summary = co_await std::move(summaryTask);
    const auto price = co_await std::move(priceTask);
    if (!self || m_closed)
        co_return;
    // A failed or unreadable price is not reported as an error; it just leaves the price and the
    // estimate without a new value.
    std::optional<Decimal> priceValue;
    if (price && price->priceUsdt)
        priceValue = Decimal::parse(price->priceUsdt->trimmed());
    if (!summary) {
        // The balance stays unknown, so confirming stays off; the price may still show.
        init(state().earningsBalance, priceValue);
        // Set after init(), which clears the error.
        TransferState s = state();
        s.error = summary.error();
        emitState(std::move(s));
        co_return;
    }
    init(summary->earningsBalance.value_or(Decimal()), priceValue);
    TransferState s = state();
    s.summaryLoaded = true;
    emitState(std::move(s));
}

void TransferCubit::start()
{
    guardedTask(loadSources(), "transfer sources");
}

void TransferCubit::updateAmount(Decimal amount)
{
    TransferState s = state();
    s.amount = amount;
    s.error.reset();
    s.validationError = TransferValidation::None;
    emitState(std::move(s));
}

void TransferCubit::setMaxAmount()
{
    // A balance of 12.36 is taken whole; 0.005 is below the minimum and gives 0.
    const Decimal balance = state().earningsBalance;
    updateAmount(balance >= minimum() ? balance : Decimal());
}

QCoro::Task<> TransferCubit::confirmTransfer()
{
    QPointer<TransferCubit> self(this);
    auto repository = m_repository;
    // Copied for the same reason as the repository: the callback must outlive the cubit if it goes
    // away during the wait.
    auto onMutated = m_onMutated;
    TransferState s = state();
    s.error.reset();
    // The minimum is checked first, so with a balance of 0.003 an amount of 0.005 is reported as
    // invalid, not as insufficient balance.
    if (s.amount < minimum()) {
        s.validationError = TransferValidation::InvalidAmount;
        emitState(std::move(s));
        co_return;
    }
    if (s.amount > s.earningsBalance) {
        s.validationError = TransferValidation::InsufficientBalance;
        emitState(std::move(s));
        co_return;
    }
    s.validationError = TransferValidation::None;
    s.isTransferring = true;
    // Published as a copy, not moved, because the request below still reads s.amount.
    emitState(s);
    const auto r = co_await repository->transferEarnings(s.amount);
    if (!self || m_closed)
        co_return;
    // Read afresh, since the amount may have been edited during the request; reusing the old copy
    // would undo that edit.
    s = state();
    s.isTransferring = false;
    s.validationError = TransferValidation::None;
    if (!r) {
        s.error = r.error();
        emitState(std::move(s));
        co_return;
    }
    s.error.reset();
    // Nothing here sets this back to false, so canConfirm() allows no second transfer from the
    // same cubit.
    s.isSuccess = true;
    emitState(std::move(s));
    // Runs last, after success is published, and uses the local copy because the cubit may be gone
    // by the time it finishes.
    if (onMutated)
        co_await onMutated();
}

void TransferCubit::confirm()
{
    // The balance is deliberately not part of this check: a too large amount goes on to
    // confirmTransfer(), which publishes InsufficientBalance.
    if (!canConfirm())
        return;
    guardedTask(confirmTransfer(), "earnings transfer");
}

// GCC 12 reports the payload of the just-emptied optional as "maybe uninitialized" when the state
// is copied on; it is never read.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
void TransferCubit::clearError()
{
    TransferState s = state();
    s.error.reset();
    emitState(std::move(s));
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

void TransferCubit::clearValidationError()
{
    TransferState s = state();
    s.validationError = TransferValidation::None;
    emitState(std::move(s));
}

QString TransferCubit::filterInput(const QString &previous, const QString &next)
{
    return AmountInput::filter(previous, next, maxFractionDigits);
}

void TransferCubit::updateAmountText(const QString &text)
{
    QString t = text;
    t.replace(u',', u'.');
    const auto amount = Decimal::parse(t);
    // A negative or unreadable amount is no amount: the button stays off and nothing is sent.
    updateAmount(amount && !amount->isNegative() ? *amount : Decimal());
}

QString TransferCubit::applyMax()
{
    setMaxAmount();
    const Decimal amount = state().amount;
    return amount > Decimal() ? amount.toNumberText() : QString();
}

QString TransferCubit::errorText() const
{
    return state().error ? describeFailure(*state().error) : QString();
}

bool TransferCubit::canConfirm() const
{
    const TransferState &s = state();
    return s.summaryLoaded && !s.isTransferring && !s.isSuccess && s.amount >= minimum();
}

bool TransferCubit::belowMinimum() const
{
    // Zero is left out, so an empty field does not count as below the minimum, while 0.005 does.
    return state().amount > Decimal() && state().amount < minimum();
}

QString TransferCubit::balanceText() const
{
    return WalletFormat::formatAmount(state().earningsBalance,
                                      m_tokens ? m_tokens->decimals(QStringLiteral("ORVA")) : std::optional<int>());
}

QString TransferCubit::priceText() const
{
    if (!state().orvaPrice)
        return QString();
    return WalletFormat::formatAmount(*state().orvaPrice,
                                      m_tokens ? m_tokens->decimals(QStringLiteral("USDT")) : std::optional<int>());
}

QString TransferCubit::estimateText() const
{
    if (!state().orvaPrice)
        return QString();
    // At a price of 0.5 USDT, 12 ORVA are estimated at 6 USDT.
    return WalletFormat::formatAmount(*state().orvaPrice * state().amount,
                                      m_tokens ? m_tokens->decimals(QStringLiteral("USDT")) : std::optional<int>());
}

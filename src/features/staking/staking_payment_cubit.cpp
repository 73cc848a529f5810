/*
 * Works out what an amount of ORVA costs in the selected token and whether the balance covers it,
 * for the screens that pay for staking. open() loads balances, tokens, staking data and prices
 * side by side and then sets opened, which ready(), balanceFailed() and plansFailed() all require.
 * Prices are in USDT, so a conversion divides ORVA's price by the token's, and a missing price
 * gives none instead of zero. Changes in the wallet, staking and token holders are passed on as
 * this object's own stateChanged, so bound texts are read again.
 */
#include "features/staking/staking_payment_cubit.h"

#include "core/error/failure_helpers.h"
#include "core/utils/guarded_task.h"
#include "core/utils/token_registry.h"
#include "features/staking/staking_cubit.h"
#include "features/staking/staking_figures.h"
#include "features/staking/staking_repository.h"
#include "features/wallet/wallet_cubit.h"
#include "shared/holder_texts.h"

#include <QCoroFuture>

#include <algorithm>

using money::Decimal;

namespace {

const QString orva = QStringLiteral("ORVA");
const QString usdt = QStringLiteral("USDT");

// Missing, unreadable, zero and negative prices all become none, so a price that gets through can
// be used as a divisor.
std::optional<Decimal> positive(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    auto d = Decimal::parse(text->trimmed());
    if (!d || d->isNegative() || d->isZero())
        return std::nullopt;
    return d;
}

} // namespace

StakingPaymentCubit::StakingPaymentCubit(StakingPaymentDeps deps, QObject *parent)
    : QObject(parent), m_deps(std::move(deps))
{
    // Each dependency may be null; the methods below then fall back to an empty or zero answer.
    if (m_deps.wallet)
        connect(m_deps.wallet, &WalletCubit::stateChanged, this, &StakingPaymentCubit::stateChanged);
    if (m_deps.staking)
        connect(m_deps.staking, &StakingCubit::stateChanged, this, &StakingPaymentCubit::stateChanged);
    if (m_deps.tokens)
        connect(m_deps.tokens, &TokenRegistry::tokensChanged, this, &StakingPaymentCubit::stateChanged);
    // A language switch redraws the texts made here (the fallback plan name, period labels).
    LanguageChangeRelay::follow(this, &StakingPaymentCubit::stateChanged);
}

StakingPaymentCubit::~StakingPaymentCubit() = default;

QString StakingPaymentCubit::totalInTokenText() const
{
    const auto total = totalInToken();
    return total ? fmt(*total) : QString();
}

// False while the screen is not ready or the total is unknown; priceUnavailable() reports the
// unknown total. A balance equal to the total is enough: 100 against 100 is not insufficient.
bool StakingPaymentCubit::insufficient() const
{
    const auto total = totalInToken();
    return ready() && needsPayment() && total && *total > selectedBalance();
}

bool StakingPaymentCubit::priceUnavailable() const
{
    return needsPayment() && !totalInToken();
}

void StakingPaymentCubit::emitState(StakingPaymentState next)
{
    if (m_state.publish(std::move(next)))
        Q_EMIT stateChanged();
}

QCoro::Task<> StakingPaymentCubit::open()
{
    QPointer<StakingPaymentCubit> self(this);
    // The loads below work through these guarded copies, not through this, because the cubit or a
    // holder may be destroyed while they wait.
    QPointer<WalletCubit> wallet(m_deps.wallet);
    QPointer<StakingCubit> staking(m_deps.staking);
    auto repository = m_deps.repository;
    // Balance, token list, the staking data with ORVA's price, and every token's price, together.
    auto walletBalance = [wallet]() -> QCoro::Task<> {
        if (wallet)
            co_await wallet->refresh();
    };
    auto walletTokens = [wallet]() -> QCoro::Task<> {
        if (wallet)
            co_await wallet->ensureRefData();
    };
    auto stakingData = [staking]() -> QCoro::Task<> {
        if (staking)
            co_await staking->load();
    };
    auto prices = [self, repository]() -> QCoro::Task<> {
        if (!repository)
            co_return;
        auto answer = co_await repository->getPrices();
        if (self && answer) {
            // The state is read after the wait, so a token selected in the meantime is kept. A
            // failed answer leaves the earlier prices in place.
            StakingPaymentState next = self->state();
            next.prices = answer->prices;
            self->emitState(std::move(next));
        }
    };
    // A lambda coroutine reads its captures from the lambda object itself. The four lambdas are
    // therefore named locals of this coroutine, which stay alive until all four tasks have been
    // awaited; calling them as temporaries would leave the captures dangling.
    auto a = walletBalance();
    auto b = walletTokens();
    auto c = stakingData();
    auto d = prices();
    co_await a;
    co_await b;
    co_await c;
    co_await d;
    if (!self)
        co_return;
    // opened means that the loads have ended, not that they succeeded. A balance or tier list
    // still missing after this point counts as failed, not as loading.
    StakingPaymentState next = state();
    next.opened = true;
    emitState(std::move(next));
}

void StakingPaymentCubit::startOpen()
{
    guardedTask(open(), "staking payment open");
}

void StakingPaymentCubit::selectToken(const QString &symbol)
{
    // Symbols are held trimmed and in upper case, so " usdt " selects "USDT". Blank input and the
    // current token change nothing.
    const QString s = symbol.trimmed().toUpper();
    if (s.isEmpty() || s == state().symbol)
        return;
    StakingPaymentState next = state();
    next.symbol = s;
    emitState(std::move(next));
}

QString StakingPaymentCubit::selectedIconUrl() const
{
    return m_deps.tokens ? m_deps.tokens->iconUrlOf(state().symbol) : QString();
}

bool StakingPaymentCubit::isOrvaSelected() const
{
    return state().symbol.compare(orva, Qt::CaseInsensitive) == 0;
}

void StakingPaymentCubit::retry()
{
    // Ignored until the first load has ended, and again once opened is lowered below, so repeated
    // taps do not start overlapping loads.
    if (!state().opened)
        return;
    StakingPaymentState next = state();
    next.opened = false;
    emitState(std::move(next));
    startOpen();
}

bool StakingPaymentCubit::ready() const
{
    if (!state().opened || !m_deps.wallet || !m_deps.wallet->hasBalance())
        return false;
    // An empty tier list that loaded is an answer (the package keeps its own price); only a list
    // that could not load leaves the new period unknown.
    return !needsTiers() || (m_deps.staking && !plansFailed());
}

bool StakingPaymentCubit::balanceFailed() const
{
    return state().opened && m_deps.wallet && !m_deps.wallet->hasBalance();
}

bool StakingPaymentCubit::plansFailed() const
{
    if (!state().opened || !needsTiers() || !m_deps.staking)
        return false;
    const StakingState &s = m_deps.staking->state();
    // A failed reload does not count while an earlier tier list is still held, since the screen
    // can go on using it.
    return s.tiers.isEmpty() && s.tiersFailed;
}

void StakingPaymentCubit::setBusy(bool busy)
{
    StakingPaymentState next = state();
    next.busy = busy;
    emitState(std::move(next));
}

QString StakingPaymentCubit::takeStakingFailure() const
{
    if (!m_deps.staking)
        return {};
    // The failure is copied out before clearError() replaces the state it came from. Clearing it
    // means that a second call does not report the same failure again.
    const auto failure = m_deps.staking->state().error;
    m_deps.staking->clearError();
    return failure ? describeFailure(*failure) : QString();
}

std::optional<Decimal> StakingPaymentCubit::orvaPriceUsdt() const
{
    if (m_deps.staking) {
        // A zero price is treated as unknown; otherwise any amount of ORVA would convert to
        // nothing to pay.
        if (auto p = m_deps.staking->state().orvaPriceValue(); p && !p->isZero())
            return p;
    }
    return std::nullopt;
}

std::optional<Decimal> StakingPaymentCubit::tokenPriceUsdt(const QString &symbol) const
{
    if (symbol.compare(usdt, Qt::CaseInsensitive) == 0)
        return Decimal(1);
    if (symbol.compare(orva, Qt::CaseInsensitive) == 0)
        return orvaPriceUsdt();
    // The first row with the symbol decides for its list: if its price is unusable, later rows are
    // not tried. The prices fetched by open() come first, and the wallet's own list is the
    // fallback.
    auto find = [&symbol](const QList<PriceItem> &list) -> std::optional<Decimal> {
        for (const PriceItem &p : list)
            if (p.symbol && p.symbol->compare(symbol, Qt::CaseInsensitive) == 0)
                return positive(p.priceUsdt);
        return std::nullopt;
    };
    if (auto p = find(state().prices))
        return p;
    return m_deps.wallet ? find(m_deps.wallet->state().prices) : std::nullopt;
}

std::optional<Decimal> StakingPaymentCubit::orvaIn(const QString &symbol) const
{
    if (symbol.compare(orva, Qt::CaseInsensitive) == 0)
        return Decimal(1);
    // How much of the token one ORVA is worth: with ORVA at 0.5 USDT and the token at 2 USDT, the
    // rate is 0.25.
    const auto orvaUsdt = orvaPriceUsdt();
    const auto tokenUsdt = tokenPriceUsdt(symbol);
    if (!orvaUsdt || !tokenUsdt)
        return std::nullopt;
    // At a price of exactly 1 the ORVA price is already the answer, and skipping the division
    // avoids rounding it.
    if (*tokenUsdt == Decimal(1))
        return orvaUsdt;
    return StakingFigures::divide(*orvaUsdt, *tokenUsdt);
}

std::optional<Decimal> StakingPaymentCubit::inSelectedToken(const Decimal &orvaAmount) const
{
    if (isOrvaSelected())
        return orvaAmount;
    // For 10 ORVA at 1 USDT and a token at 3 USDT this computes 10 ÷ 3, right to the last of 18
    // digits. Multiplying the rounded rate of 1 ÷ 3 by 10 would lose the final digit.
    const auto orvaUsdt = orvaPriceUsdt();
    const auto tokenUsdt = tokenPriceUsdt(state().symbol);
    if (!orvaUsdt || !tokenUsdt)
        return std::nullopt;
    // Multiply first, divide once: the token amount is as exact as the division allows.
    return StakingFigures::divide(orvaAmount * *orvaUsdt, *tokenUsdt);
}

Decimal StakingPaymentCubit::balanceOf(const QString &symbol) const
{
    return m_deps.wallet ? m_deps.wallet->available(symbol) : Decimal();
}

QString StakingPaymentCubit::fmtFor(const QString &symbol, const Decimal &v) const
{
    // An empty registry used when none was given, so amounts are still written, with the decimals
    // of an unknown token. It is static, so it is built once.
    static const TokenRegistry none(nullptr);
    return StakingFigures::amount(m_deps.tokens ? *m_deps.tokens : none, symbol, v);
}

QString StakingPaymentCubit::fmt(const Decimal &v) const
{
    return fmtFor(state().symbol, v);
}

QString StakingPaymentCubit::fmtOrva(const Decimal &v) const
{
    return fmtFor(orva, v);
}

QString StakingPaymentCubit::balanceText() const
{
    return fmt(selectedBalance());
}

QString StakingPaymentCubit::rateText() const
{
    // The amount of the selected token that one ORVA costs, or empty text when either price is
    // unknown.
    const auto rate = orvaIn(state().symbol);
    return rate ? fmt(*rate) : QString();
}

QString StakingPaymentCubit::orvaPriceUsdtText() const
{
    const auto p = orvaPriceUsdt();
    return p ? fmtFor(usdt, *p) : QString();
}

QVariantList StakingPaymentCubit::tokenOptions() const
{
    if (!m_deps.wallet)
        return {};
    QList<PaymentToken> tokens;
    for (const PaymentToken &t : m_deps.wallet->state().tokens) {
        // A token that does not say whether it can be used for purchases is left out, as is one
        // without a symbol.
        if (!t.purchaseEnabled.value_or(false) || !t.symbol || t.symbol->isEmpty())
            continue;
        if (!orvaIn(*t.symbol))
            continue; // without a price it could not be charged correctly
        tokens << t;
    }
    // Tokens without a sort order count as 99. The sort is stable, so tokens with equal orders
    // keep the wallet's order.
    std::stable_sort(tokens.begin(), tokens.end(), [](const PaymentToken &a, const PaymentToken &b) {
        return a.sortOrder.value_or(99) < b.sortOrder.value_or(99);
    });
    QVariantList out;
    for (const PaymentToken &t : tokens) {
        // Upper case matches the form selectToken() stores, which the exact comparison for
        // "selected" below relies on.
        const QString symbol = t.symbol->toUpper();
        out << QVariantMap{
            {QStringLiteral("symbol"), symbol},
            {QStringLiteral("title"), symbol},
            {QStringLiteral("subtitle"), fmtFor(symbol, balanceOf(symbol)) + u' ' + symbol},
            {QStringLiteral("iconUrl"), m_deps.tokens ? m_deps.tokens->iconUrlOf(symbol) : QString()},
            {QStringLiteral("selected"), symbol == state().symbol},
        };
    }
    return out;
}

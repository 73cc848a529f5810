/*
 * Holds the wallet state the app shares and replaces it whole with each publication. refresh() and
 * ensureRefData() start their repository calls together, wait for the answers, and build the next
 * state with copyWith from the state current at that moment, so one does not undo what the other
 * published. Two counters, compared after the waits, decide whether an answer still counts: the
 * session for both loads, the generation for refresh() alone.
 */
#include "features/wallet/wallet_cubit.h"

#include "core/error/failure_helpers.h"
#include "core/utils/guarded_task.h"
#include "shared/holder_texts.h"

#include <QPointer>

WalletCubit::WalletCubit(std::shared_ptr<WalletRepository> repository, QObject *parent)
    : QObject(parent), m_repository(std::move(repository))
{
    LanguageChangeRelay::follow(this);
}

WalletCubit::~WalletCubit() = default;

void WalletCubit::emitState(WalletState next)
{
    // After close() the new state is dropped here, so callers that do not test m_closed, such as
    // reset(), publish nothing either.
    if (!m_closed)
        publishState(this, m_state, std::move(next), &WalletState::failure);
}

bool WalletCubit::pageHasMore(const TransactionsResponse &page)
{
    // A short page is the last one whatever the total says. A full page counts as more unless the
    // total is known and already reached: with a total equal to the page size the answer is false.
    const qint64 n = page.list.size();
    return n >= WalletApi::pageSize && (!page.total || n < *page.total);
}

QCoro::Task<> WalletCubit::ensureRefData()
{
    if (m_closed || state().refDataLoaded)
        co_return;
    // Taken before the first wait because the holder may be gone afterwards; the local repository
    // pointer keeps that object alive until the coroutine ends.
    QPointer<WalletCubit> self(this);
    const quint64 session = m_session;
    auto repository = m_repository;

    // Started together; each runs until its answer while the others are in flight.
    auto tokensCall = repository->getPaymentTokens();
    auto networksCall = repository->getNetworks();
    auto pricesCall = repository->getPrices();
    const auto tokens = co_await std::move(tokensCall);
    const auto networks = co_await std::move(networksCall);
    const auto prices = co_await std::move(pricesCall);
    // self must be tested first, since the other conditions read members of the object it guards.
    if (!self || m_closed || session != m_session)
        co_return;

    WalletState::Changes c;
    if (tokens)
        c.tokens = tokens->tokens;
    if (networks)
        c.networks = networks->networks;
    if (prices)
        c.prices = prices->prices;
    // Only a complete load counts: a failed part is asked for again by the next call instead of
    // leaving an empty picker for the rest of the run.
    if (tokens && networks && prices)
        c.refDataLoaded = true;
    emitState(state().copyWith(std::move(c)));
}

QCoro::Task<> WalletCubit::refresh()
{
    if (m_closed)
        co_return;
    const quint64 generation = ++m_refreshGeneration;
    const quint64 session = m_session;
    QPointer<WalletCubit> self(this);
    auto repository = m_repository;
    emitState(state().copyWith({.isLoading = true, .clearFailure = true}));

    auto balanceCall = repository->getBalance();
    auto historyCall = repository->getTransactions(1);
    const auto balance = co_await std::move(balanceCall);
    const auto history = co_await std::move(historyCall);
    if (!self || m_closed || session != m_session || generation != m_refreshGeneration)
        co_return;

    // Read only after the waits, so reference data published meanwhile is carried over.
    const WalletState &now = state();
    WalletState::Changes c;
    c.isLoading = false;
    std::optional<Failure> failure;
    if (balance)
        c.balance = *balance;
    else
        failure = balance.error();
    // The parts are independent: if only the history fails, the new balance is stored beside the
    // old transactions and the history's failure. If both fail, the balance's failure is kept.
    if (history) {
        c.transactions = history->list;
        c.hasMore = pageHasMore(*history);
    } else if (!failure) {
        failure = history.error();
    }
    if (failure)
        c.failure = std::move(failure);
    else
        c.clearFailure = true;
    emitState(now.copyWith(std::move(c)));
}

void WalletCubit::reset()
{
    // The counters go up before the empty state is published, so a load started in response to it
    // already belongs to the new session.
    ++m_session;
    ++m_refreshGeneration;
    emitState(WalletState{});
}

void WalletCubit::startRefresh()
{
    guardedTask(refresh(), "wallet refresh");
}

void WalletCubit::startEnsureRefData()
{
    guardedTask(ensureRefData(), "wallet reference data");
}

money::Decimal WalletCubit::available(const QString &symbol) const
{
    if (!state().balance)
        return {};
    const auto row = state().balance->getToken(symbol);
    return row ? money::Decimal::parseOr0(row->available) : money::Decimal();
}

QString WalletCubit::totalAssetsUsdt() const
{
    return state().balance ? state().balance->totalAssetsUsdt.value_or(QString()) : QString();
}

QString WalletCubit::failureText() const
{
    return state().failure ? describeFailure(*state().failure) : QString();
}

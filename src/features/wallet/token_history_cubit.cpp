/*
 * Loads one token's transactions page by page and turns them into display rows. The filter is
 * derived from the published state, so a filter change publishes first and then reloads. Each
 * first-page load takes a new number in m_query; a further page only remembers the current one,
 * and both compare it after their wait. Each accepted state passes through emitState, which
 * rebuilds the rows before it signals, so a reader woken by stateChanged finds rows that match the
 * state.
 */
#include "features/wallet/token_history_cubit.h"

#include "core/error/failure_helpers.h"
#include "core/utils/guarded_task.h"
#include "core/utils/token_registry.h"
#include "features/wallet/wallet_view_logic.h"
#include "shared/holder_texts.h"

#include <QPointer>

TokenHistoryCubit::TokenHistoryCubit(std::shared_ptr<WalletRepository> repository,
                                     std::shared_ptr<TokenRegistry> registry, QString token, QObject *parent)
    : QObject(parent), m_repository(std::move(repository)), m_registry(std::move(registry)), m_token(std::move(token))
{
    LanguageChangeRelay::follow(this);
}

void TokenHistoryCubit::emitState(TokenHistoryState next)
{
    // A false result from publish ends the call with neither a rebuild nor a signal.
    if (!m_state.publish(std::move(next)))
        return;
    rebuild();
    Q_EMIT stateChanged();
}

QString TokenHistoryCubit::failureText() const
{
    return state().failure ? describeFailure(*state().failure) : QString();
}

QString TokenHistoryCubit::rangeLabel() const
{
    const TokenHistoryState &s = state();
    return s.start && s.end ? WalletView::rangeLabel(*s.start, *s.end) : QString();
}

WalletRepository::HistoryFilter TokenHistoryCubit::filter() const
{
    WalletRepository::HistoryFilter f;
    f.token = m_token;
    f.type = WalletView::historyFilterType(state().type);
    // The times are sent only when both days are set; otherwise the query covers the token's
    // history without a date limit.
    if (state().start && state().end) {
        f.startTime = WalletView::rangeStartUtc(*state().start);
        f.endTime = WalletView::rangeEndUtc(*state().end);
    }
    return f;
}

QCoro::Task<> TokenHistoryCubit::loadFirstPage()
{
    QPointer<TokenHistoryCubit> self(this);
    const quint64 query = ++m_query;
    // The local shared pointer keeps the repository alive across the wait even if this object is
    // destroyed meanwhile.
    auto repository = m_repository;
    TokenHistoryState loading = state();
    loading.loading = true;
    loading.failure.reset();
    emitState(std::move(loading));
    const auto result = co_await repository->getTransactions(1, filter());
    // A superseded load leaves the state alone, loading flag included: the newer load has raised
    // that flag and will lower it itself.
    if (!self || query != m_query)
        co_return;
    // The state is read afresh after the wait, because a further page may have ended and published
    // in between; writing back the earlier copy would undo that.
    TokenHistoryState next = state();
    next.loading = false;
    if (result) {
        next.items = result->list;
        next.page = 1;
        // More pages are expected only after a full page that does not reach the total. 20 items
        // of 45 give true, 20 of 20 give false, and 12 give false whatever the total; without a
        // total, a full page is enough.
        next.hasMore = next.items.size() >= pageSize && (!result->total || next.items.size() < *result->total);
        next.failure.reset();
    } else {
        // The items stay as they were, so a failed plain reload keeps the old rows, while after a
        // filter change the list is already empty.
        next.failure = result.error();
    }
    emitState(std::move(next));
    Q_EMIT textsChanged();
    Q_EMIT firstPageFinished();
}

QCoro::Task<> TokenHistoryCubit::loadMore()
{
    if (state().loading || state().loadingMore || !state().hasMore)
        co_return;
    QPointer<TokenHistoryCubit> self(this);
    // Taken without counting up: a further page belongs to the first-page load in force and must
    // not supersede it.
    const quint64 query = m_query;
    auto repository = m_repository;
    const int nextPage = state().page + 1;
    TokenHistoryState more = state();
    more.loadingMore = true;
    emitState(std::move(more));
    const auto result = co_await repository->getTransactions(nextPage, filter());
    if (!self)
        co_return;
    TokenHistoryState next = state();
    next.loadingMore = false;
    // A failed page stores no failure and leaves page unchanged, so the next call asks for the
    // same page again. A superseded answer is not appended, since its rows belong to an older
    // query.
    if (query == m_query && result) {
        next.items += result->list;
        next.page = nextPage;
        // Fullness is judged by the new page, the total by all the items: with a total of 45, page
        // 2 gives 40 items and true, and page 3 brings 5 and gives false.
        next.hasMore = result->list.size() >= pageSize && (!result->total || next.items.size() < *result->total);
    }
    emitState(std::move(next));
}

void TokenHistoryCubit::reload()
{
    guardedTask(loadFirstPage(), "history first page");
}

void TokenHistoryCubit::startLoadMore()
{
    guardedTask(loadMore(), "history next page");
}

void TokenHistoryCubit::emptyAndReload(TokenHistoryState next)
{
    next.items.clear();
    next.page = 1;
    // Must come before reload, because loadFirstPage builds its filter from the published state
    // and would otherwise ask with the old one.
    emitState(std::move(next));
    reload();
}

void TokenHistoryCubit::selectType(WalletHistoryFilter::Value type)
{
    if (type == state().type)
        return;
    TokenHistoryState next = state();
    next.type = type;
    emptyAndReload(std::move(next));
}

void TokenHistoryCubit::setRange(QDate start, QDate end)
{
    if (!start.isValid() || !end.isValid())
        return;
    // A reversed range shrinks to its end day: 10 May to 3 May becomes 3 May to 3 May.
    if (start > end)
        start = end;
    TokenHistoryState next = state();
    next.start = start;
    next.end = end;
    emptyAndReload(std::move(next));
}

void TokenHistoryCubit::clearRange()
{
    if (!state().start && !state().end)
        return;
    TokenHistoryState next = state();
    next.start.reset();
    next.end.reset();
    emptyAndReload(std::move(next));
}

void TokenHistoryCubit::rebuild()
{
    // Groups in the order their day first occurs; rows keep their order inside a group.
    const QList<TransactionItem> &items = state().items;
    // The hash has no order of its own, so this list records it. Items with day keys A, B, A give
    // order A, B and groups A {0, 2}, B {1}; the rows are then heading A, items 0 and 2, heading
    // B, item 1.
    QStringList order;
    QHash<QString, QList<int>> groups;
    for (int i = 0; i < items.size(); ++i) {
        const QString key = WalletView::dayKey(items[i].createdAt);
        if (!groups.contains(key))
            order << key;
        groups[key] << i;
    }
    // Read once, so that all headings of one rebuild are worded against the same day.
    const QDate today = QDate::currentDate();
    QVariantList rows;
    rows.reserve(items.size() + order.size());
    for (const QString &key : order) {
        const WalletView::DayHeading heading = WalletView::dayHeading(key, today);
        // Kinds travel as plain numbers: QML compares them with the enum's values.
        rows << QVariantMap{{QStringLiteral("heading"), true},
                            {QStringLiteral("day"), int(heading.day)},
                            {QStringLiteral("key"), heading.text}};
        for (int i : groups.value(key)) {
            const TransactionItem &t = items[i];
            // The currency stands in only when the token is absent; an empty token string is used
            // as it is.
            const QString symbol = t.token.value_or(t.currency.value_or(QString()));
            const auto kind = WalletView::txKind(t.type);
            const auto status = WalletView::txStatus(t.status);
            const QString explorer = t.explorerUrl.value_or(QString());
            const auto nonEmpty = [](const std::optional<QString> &s) { return s && !s->isEmpty(); };
            rows << QVariantMap{
                {QStringLiteral("heading"), false},
                {QStringLiteral("kind"), int(kind.key)},
                {QStringLiteral("kindFallback"), kind.fallback},
                {QStringLiteral("icon"), kind.icon},
                {QStringLiteral("tone"), int(kind.tone)},
                {QStringLiteral("credit"), kind.credit},
                {QStringLiteral("amountLine"),
                 WalletView::amountLine(kind.credit, t.amount, symbol, m_registry->decimals(symbol))},
                {QStringLiteral("status"), int(status.key)},
                {QStringLiteral("statusFallback"), status.fallback},
                {QStringLiteral("statusTone"), int(status.tone)},
                {QStringLiteral("time"), WalletView::timeOfDay(t.createdAt)},
                {QStringLiteral("network"), t.network.value_or(QString())},
                {QStringLiteral("txHash"), t.txHash.value_or(QString())},
                {QStringLiteral("fromAddress"), t.fromAddress.value_or(QString())},
                {QStringLiteral("toAddress"), t.toAddress.value_or(QString())},
                {QStringLiteral("expandable"),
                 nonEmpty(t.txHash) || nonEmpty(t.fromAddress) || nonEmpty(t.toAddress) || nonEmpty(t.network)},
                {QStringLiteral("explorerUrl"),
                 status.key == WalletTxStatus::Completed && WalletView::isWebAddress(explorer) ? explorer : QString()},
            };
        }
    }
    // The model takes the rows as maps, while m_rows keeps the same rows as variants for the rows
    // property.
    QList<QVariantMap> maps;
    maps.reserve(rows.size());
    for (const QVariant &row : std::as_const(rows))
        maps << row.toMap();
    m_rowModel.setRows(std::move(maps));
    m_rows = std::move(rows);
}

#include "features/wallet/token_history_cubit.h"

#include "core/error/failure_helpers.h"
#include "core/utils/guarded_task.h"
#include "core/utils/token_registry.h"
#include "features/wallet/wallet_view_logic.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

TokenHistoryCubit::TokenHistoryCubit(std::shared_ptr<WalletRepository> repository,
                                     std::shared_ptr<TokenRegistry> registry, QString token, QObject *parent)
    : QObject(parent), m_repository(std::move(repository)), m_registry(std::move(registry)), m_token(std::move(token))
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

bool TokenHistoryCubit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
        Q_EMIT textsChanged();
    return QObject::eventFilter(watched, event);
}

QString TokenHistoryCubit::failureText() const
{
    return m_failure ? describeFailure(*m_failure) : QString();
}

QString TokenHistoryCubit::rangeLabel() const
{
    return m_start && m_end ? WalletView::rangeLabel(*m_start, *m_end) : QString();
}

WalletRepository::HistoryFilter TokenHistoryCubit::filter() const
{
    WalletRepository::HistoryFilter f;
    f.token = m_token;
    f.type = m_type;
    if (m_start && m_end) {
        f.startTime = WalletView::rangeStartUtc(*m_start);
        f.endTime = WalletView::rangeEndUtc(*m_end);
    }
    return f;
}

QCoro::Task<> TokenHistoryCubit::loadFirstPage()
{
    QPointer<TokenHistoryCubit> self(this);
    const quint64 query = ++m_query;
    auto repository = m_repository;
    m_loading = true;
    m_failure.reset();
    rebuild();
    const auto result = co_await repository->getTransactions(1, filter());
    if (!self || query != m_query)
        co_return;
    m_loading = false;
    if (result) {
        m_items = result->list;
        m_page = 1;
        m_hasMore = m_items.size() >= pageSize && (!result->total || m_items.size() < *result->total);
        m_failure.reset();
    } else {
        m_failure = result.error();
    }
    rebuild();
    Q_EMIT textsChanged();
    Q_EMIT firstPageFinished();
}

QCoro::Task<> TokenHistoryCubit::loadMore()
{
    if (m_loading || m_loadingMore || !m_hasMore)
        co_return;
    QPointer<TokenHistoryCubit> self(this);
    const quint64 query = m_query;
    auto repository = m_repository;
    const int next = m_page + 1;
    m_loadingMore = true;
    rebuild();
    const auto result = co_await repository->getTransactions(next, filter());
    if (!self)
        co_return;
    m_loadingMore = false;
    if (query == m_query && result) {
        m_items += result->list;
        m_page = next;
        m_hasMore = result->list.size() >= pageSize && (!result->total || m_items.size() < *result->total);
    }
    rebuild();
}

void TokenHistoryCubit::reload()
{
    guardedTask(loadFirstPage(), "history first page");
}

void TokenHistoryCubit::startLoadMore()
{
    guardedTask(loadMore(), "history next page");
}

void TokenHistoryCubit::emptyAndReload()
{
    m_items.clear();
    m_page = 1;
    rebuild();
    reload();
}

void TokenHistoryCubit::selectType(const QString &type)
{
    const std::optional<QString> chosen = type.isEmpty() ? std::nullopt : std::optional<QString>(type);
    if (chosen == m_type)
        return;
    m_type = chosen;
    emptyAndReload();
}

void TokenHistoryCubit::setRange(QDate start, QDate end)
{
    if (!start.isValid() || !end.isValid())
        return;
    if (start > end)
        start = end;
    m_start = start;
    m_end = end;
    emptyAndReload();
}

void TokenHistoryCubit::clearRange()
{
    if (!m_start && !m_end)
        return;
    m_start.reset();
    m_end.reset();
    emptyAndReload();
}

void TokenHistoryCubit::rebuild()
{
    // Groups in the order their day first occurs; rows keep their order inside a group.
    QStringList order;
    QHash<QString, QList<int>> groups;
    for (int i = 0; i < m_items.size(); ++i) {
        const QString key = WalletView::dayKey(m_items[i].createdAt);
        if (!groups.contains(key))
            order << key;
        groups[key] << i;
    }
    const QDate today = QDate::currentDate();
    QVariantList rows;
    rows.reserve(m_items.size() + order.size());
    for (const QString &key : order) {
        rows << QVariantMap{{QStringLiteral("heading"), true},
                            {QStringLiteral("key"), WalletView::dayHeading(key, today)}};
        for (int i : groups.value(key)) {
            const TransactionItem &t = m_items[i];
            const QString symbol = t.token.value_or(t.currency.value_or(QString()));
            const auto kind = WalletView::txKind(t.type);
            const auto status = WalletView::txStatus(t.status);
            const QString explorer = t.explorerUrl.value_or(QString());
            const auto nonEmpty = [](const std::optional<QString> &s) { return s && !s->isEmpty(); };
            rows << QVariantMap{
                {QStringLiteral("heading"), false},
                {QStringLiteral("kindKey"), kind.key},
                {QStringLiteral("kindFallback"), kind.fallback},
                {QStringLiteral("icon"), kind.icon},
                {QStringLiteral("tone"), kind.tone},
                {QStringLiteral("credit"), kind.credit},
                {QStringLiteral("amountLine"),
                 WalletView::amountLine(kind.credit, t.amount, symbol, m_registry->decimals(symbol))},
                {QStringLiteral("statusKey"), status.key},
                {QStringLiteral("statusFallback"), status.fallback},
                {QStringLiteral("statusTone"), status.tone},
                {QStringLiteral("time"), WalletView::timeOfDay(t.createdAt)},
                {QStringLiteral("network"), t.network.value_or(QString())},
                {QStringLiteral("txHash"), t.txHash.value_or(QString())},
                {QStringLiteral("fromAddress"), t.fromAddress.value_or(QString())},
                {QStringLiteral("toAddress"), t.toAddress.value_or(QString())},
                {QStringLiteral("expandable"),
                 nonEmpty(t.txHash) || nonEmpty(t.fromAddress) || nonEmpty(t.toAddress) || nonEmpty(t.network)},
                {QStringLiteral("explorerUrl"),
                 status.key == u"completed" && WalletView::isWebAddress(explorer) ? explorer : QString()},
            };
        }
    }
    QList<QVariantMap> maps;
    maps.reserve(rows.size());
    for (const QVariant &row : std::as_const(rows))
        maps << row.toMap();
    m_rowModel.setRows(std::move(maps));
    m_rows = std::move(rows);
    Q_EMIT changed();
}

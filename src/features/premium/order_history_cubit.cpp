/*
 * Serves the order history as list rows and loads it page by page. loadFirstPage and loadMore each
 * copy the current state, change the copy and pass it to emitState, which keeps the row
 * notifications in step with the orders. A generation number, raised by each first-page load,
 * marks later answers to older requests as outdated.
 */
#include "features/premium/order_history_cubit.h"

#include "core/utils/date_time_utils.h"
#include "features/premium/premium_repository.h"

#include <QPointer>

#include <algorithm>

OrderHistoryCubit::OrderHistoryCubit(PremiumRepository &repository, QObject *parent)
    : QAbstractListModel(parent), m_repository(repository)
{
}

int OrderHistoryCubit::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(state().orders.size());
}

// Rows count as appended when the old list is a non-empty prefix of the new one: going from 20 to
// 40 orders inserts rows 20 to 39. A change of flags alone touches no rows. The begin calls must
// come before publish and the end calls after it, because rowCount reads the published state, and
// `old` refers into that state, so it is not used after publishing.
void OrderHistoryCubit::emitState(OrderHistoryState next)
{
    const QList<MembershipOrder> &old = state().orders;
    const bool appended =
        !old.isEmpty() && next.orders.size() > old.size() && std::equal(old.cbegin(), old.cend(), next.orders.cbegin());
    const bool replaced = !appended && next.orders != old;
    if (appended)
        beginInsertRows({}, int(old.size()), int(next.orders.size() - 1));
    else if (replaced)
        beginResetModel();
    const bool changed = m_state.publish(std::move(next));
    if (appended)
        endInsertRows();
    else if (replaced)
        endResetModel();
    if (changed)
        Q_EMIT stateChanged();
}

QString OrderHistoryCubit::amountNumber(const money::Decimal &amount)
{
    return amount.roundedHalfAwayFromZero(2).toString();
}

QVariant OrderHistoryCubit::data(const QModelIndex &index, int role) const
{
    // Rejects invalid, out-of-range and child indexes, so at() below always gets an existing row.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const MembershipOrder &o = state().orders.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case PlanNameRole:
        return o.planName;
    case OrderNoRole:
        return o.displayOrderNo();
    case StatusRole:
        return o.status;
    case AmountRole:
        return amountNumber(o.amount);
    case TokenRole:
        return o.token;
    case PaymentLabelRole:
        return o.paymentLabel();
    case NetworkRole:
        return o.network;
    case DurationDaysRole:
        return o.durationDays;
    case CreatedAtRole:
        return DateTimeUtils::formatDateTimeExact(o.createdAt);
    case IsAdminGrantRole:
        return o.isAdminGrant();
    default:
        return {};
    }
}

QHash<int, QByteArray> OrderHistoryCubit::roleNames() const
{
    return {{PlanNameRole, "planName"},   {OrderNoRole, "orderNo"},
            {StatusRole, "status"},       {AmountRole, "amount"},
            {TokenRole, "token"},         {PaymentLabelRole, "paymentLabel"},
            {NetworkRole, "network"},     {DurationDaysRole, "durationDays"},
            {CreatedAtRole, "createdAt"}, {IsAdminGrantRole, "isAdminGrant"}};
}

// Goes through data(), so the details show the same formatted values as the list. A row out of
// range gives an empty map.
QVariantMap OrderHistoryCubit::orderAt(int row) const
{
    QVariantMap out;
    if (row < 0 || row >= state().orders.size())
        return out;
    const QModelIndex i = index(row);
    const auto names = roleNames();
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        out.insert(QString::fromLatin1(it.value()), data(i, it.key()));
    return out;
}

// Orders already loaded stay in the state while the request runs and also if it fails. Calling it
// again supersedes the earlier call, whose answer is then ignored.
QCoro::Task<> OrderHistoryCubit::loadFirstPage()
{
    QPointer<OrderHistoryCubit> self(this);
    const quint64 generation = ++m_generation;
    OrderHistoryState loading = state();
    loading.loading = true;
    loading.failure.reset();
    emitState(std::move(loading));
    const Result<MembershipOrderListResponse> r = co_await m_repository.getOrders(1);
    if (!self || generation != m_generation)
        co_return;
    OrderHistoryState next = state();
    next.loading = false;
    if (r) {
        next.orders = r->list;
        next.total = r->total;
        next.page = 1;
        // A further page is expected only after a full page and while the total, if known, is not
        // reached. With 40 loaded of 40 it is false even though the last page was full.
        next.hasMore =
            r->list.size() >= PremiumRepository::orderPageSize && (!next.total || next.orders.size() < *next.total);
        next.failure.reset();
    } else {
        next.failure = r.error();
    }
    emitState(std::move(next));
}

QCoro::Task<> OrderHistoryCubit::loadMore()
{
    // One further page at a time, and none during a first-page load, which would replace the rows
    // it extends.
    if (state().loadingMore || state().loading || !state().hasMore)
        co_return;
    QPointer<OrderHistoryCubit> self(this);
    const quint64 generation = m_generation;
    OrderHistoryState more = state();
    more.loadingMore = true;
    emitState(std::move(more));
    const int requested = state().page + 1;
    const Result<MembershipOrderListResponse> r = co_await m_repository.getOrders(requested);
    if (!self)
        co_return;
    OrderHistoryState next = state();
    next.loadingMore = false;
    // A first-page load began meanwhile, so this page no longer fits. The loadingMore flag must
    // still be cleared, since that load carried it over in its copy and a flag left set would
    // block further pages.
    if (generation != m_generation) {
        emitState(std::move(next));
        co_return;
    }
    // On failure only loadingMore changes: the page number stays, so the next call asks for the
    // same page, and no failure is published.
    if (r) {
        next.orders.append(r->list);
        if (r->total)
            next.total = r->total;
        next.page = requested;
        next.hasMore =
            r->list.size() >= PremiumRepository::orderPageSize && (!r->total || next.orders.size() < *r->total);
    }
    emitState(std::move(next));
}

void OrderHistoryCubit::reload()
{
    // The pointer is a parameter, not a capture, because the coroutine frame keeps parameters
    // while a capture would die with the temporary lambda.
    [](QPointer<OrderHistoryCubit> self) -> QCoro::Task<> {
        if (self)
            co_await self->loadFirstPage();
    }(this);
}

void OrderHistoryCubit::requestMore()
{
    [](QPointer<OrderHistoryCubit> self) -> QCoro::Task<> {
        if (self)
            co_await self->loadMore();
    }(this);
}

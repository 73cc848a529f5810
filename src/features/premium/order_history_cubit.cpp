#include "features/premium/order_history_cubit.h"

#include "core/utils/date_time_utils.h"
#include "features/premium/premium_repository.h"

#include <QPointer>

OrderHistoryCubit::OrderHistoryCubit(PremiumRepository &repository, QObject *parent)
    : QAbstractListModel(parent), m_repository(repository)
{
}

int OrderHistoryCubit::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_orders.size());
}

QString OrderHistoryCubit::amountNumber(double amount)
{
    return DateTimeUtils::stripTrailingZeros(QString::number(amount, 'f', 2));
}

QVariant OrderHistoryCubit::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const MembershipOrder &o = m_orders.at(index.row());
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

QVariantMap OrderHistoryCubit::orderAt(int row) const
{
    QVariantMap out;
    if (row < 0 || row >= m_orders.size())
        return out;
    const QModelIndex i = index(row);
    const auto names = roleNames();
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        out.insert(QString::fromLatin1(it.value()), data(i, it.key()));
    return out;
}

QCoro::Task<> OrderHistoryCubit::loadFirstPage()
{
    QPointer<OrderHistoryCubit> self(this);
    const quint64 generation = ++m_generation;
    m_loading = true;
    m_failure.reset();
    Q_EMIT stateChanged();
    const Result<MembershipOrderListResponse> r = co_await m_repository.getOrders(1);
    if (!self || generation != m_generation)
        co_return;
    m_loading = false;
    if (r) {
        beginResetModel();
        m_orders = r->list;
        endResetModel();
        m_total = r->total;
        m_page = 1;
        m_hasMore = r->list.size() >= PremiumRepository::orderPageSize && (!m_total || m_orders.size() < *m_total);
        m_failure.reset();
    } else {
        m_failure = r.error();
    }
    Q_EMIT stateChanged();
}

QCoro::Task<> OrderHistoryCubit::loadMore()
{
    if (m_loadingMore || m_loading || !m_hasMore)
        co_return;
    QPointer<OrderHistoryCubit> self(this);
    const quint64 generation = m_generation;
    m_loadingMore = true;
    Q_EMIT stateChanged();
    const int requested = m_page + 1;
    const Result<MembershipOrderListResponse> r = co_await m_repository.getOrders(requested);
    if (!self)
        co_return;
    m_loadingMore = false;
    if (generation != m_generation) {
        Q_EMIT stateChanged();
        co_return;
    }
    if (r) {
        if (!r->list.isEmpty()) {
            beginInsertRows({}, int(m_orders.size()), int(m_orders.size() + r->list.size() - 1));
            m_orders.append(r->list);
            endInsertRows();
        }
        if (r->total)
            m_total = r->total;
        m_page = requested;
        m_hasMore = r->list.size() >= PremiumRepository::orderPageSize && (!r->total || m_orders.size() < *r->total);
    }
    Q_EMIT stateChanged();
}

void OrderHistoryCubit::reload()
{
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

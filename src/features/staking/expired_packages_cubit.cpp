#include "features/staking/expired_packages_cubit.h"

#include "core/utils/guarded_task.h"
#include "features/staking/staking_repository.h"
#include "features/staking/staking_routes.h"

#include <QPointer>

ExpiredPackagesCubit::ExpiredPackagesCubit(std::shared_ptr<StakingRepository> repository, QObject *parent)
    : QAbstractListModel(parent), m_repository(std::move(repository))
{
}

int ExpiredPackagesCubit::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_packages.size());
}

QVariant ExpiredPackagesCubit::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const StakingPackageItem &p = m_packages.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case TierNameRole:
        return p.tierName.value_or(QString());
    case NumberRole:
        return u'#' + (p.packageNo ? *p.packageNo : QString::number(p.id));
    case AutoRenewRole:
        return p.autoRenew.value_or(false);
    case RenewalDeadlineRole:
        return p.renewalDeadline.value_or(QString());
    case EndAtRole:
        return p.endAt.value_or(QString());
    case HistoryLocationRole:
        return StakingRoutes::history(p.id, p.packageNo);
    case RecordRole:
        return packageAt(index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> ExpiredPackagesCubit::roleNames() const
{
    return {{TierNameRole, "tierName"},   {NumberRole, "number"},
            {AutoRenewRole, "autoRenew"}, {RenewalDeadlineRole, "renewalDeadline"},
            {EndAtRole, "endAt"},         {HistoryLocationRole, "historyLocation"},
            {RecordRole, "record"}};
}

QCoro::Task<> ExpiredPackagesCubit::load()
{
    QPointer<ExpiredPackagesCubit> self(this);
    auto repository = m_repository;
    const quint64 generation = ++m_generation;
    m_loading = true;
    m_failed = false;
    Q_EMIT stateChanged();
    const auto r = co_await repository->getPackages(pageSize, pendingStatus);
    if (!self || m_closed || generation != m_generation)
        co_return;
    m_loading = false;
    if (r) {
        beginResetModel();
        m_packages = r->list;
        endResetModel();
    } else {
        m_failed = true;
    }
    Q_EMIT stateChanged();
}

void ExpiredPackagesCubit::reload()
{
    guardedTask(load(), "expired packages load");
}

QString ExpiredPackagesCubit::packageAt(int row) const
{
    if (row < 0 || row >= m_packages.size())
        return {};
    return QString::fromStdString(m_packages.at(row).toJson().dump());
}

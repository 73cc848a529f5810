/*
 * Serves the packages awaiting renewal as list rows, all read from one published state. A load
 * marks the state as loading, awaits the repository and then publishes either a new list or a
 * failure. Publishing goes through emitState, which keeps the model's reset signals in step with
 * the list. A generation counter makes the newest load the one whose answer counts.
 */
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
    return parent.isValid() ? 0 : int(state().packages.size());
}

void ExpiredPackagesCubit::emitState(ExpiredPackagesState next)
{
    // Compared before publishing, since afterwards the old list is gone. A change of the loading
    // or failed flag alone leaves the rows untouched, so the view is not rebuilt.
    const bool replaced = next.packages != state().packages;
    if (replaced)
        beginResetModel();
    const bool changed = m_state.publish(std::move(next));
    if (replaced)
        endResetModel();
    if (changed)
        Q_EMIT stateChanged();
}

QVariant ExpiredPackagesCubit::data(const QModelIndex &index, int role) const
{
    // Rejects indexes that are out of range, belong to another model or have a parent, so the at()
    // below stays within the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const StakingPackageItem &p = state().packages.at(index.row());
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
    // With two quick reloads the first holds 1 and the second 2; the first answer then no longer
    // matches and is dropped.
    const quint64 generation = ++m_generation;
    ExpiredPackagesState loading = state();
    loading.loading = true;
    loading.failed = false;
    emitState(std::move(loading));
    const auto r = co_await repository->getPackages(pageSize, pendingStatus);
    // A superseded load also leaves the loading flag alone, because the newer load will end it.
    if (!self || m_closed || generation != m_generation)
        co_return;
    ExpiredPackagesState next = state();
    next.loading = false;
    // On failure the packages stay as copied, so emitState sees an equal list and resets nothing.
    if (r)
        next.packages = r->list;
    else
        next.failed = true;
    emitState(std::move(next));
}

void ExpiredPackagesCubit::reload()
{
    guardedTask(load(), "expired packages load");
}

QString ExpiredPackagesCubit::packageAt(int row) const
{
    // The row comes from QML and may be stale or -1; such a row gives empty text.
    if (row < 0 || row >= state().packages.size())
        return {};
    return QString::fromStdString(state().packages.at(row).toJson().dump());
}

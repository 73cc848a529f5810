#pragma once

#include "features/staking/expired_packages_cubit.h"
#include "features/staking/historical_returns_cubit.h"
#include "features/staking/package_detail_view.h"
#include "features/staking/redemption_cubit.h"
#include "features/staking/renew_cubit.h"
#include "features/staking/subscribe_cubit.h"
#include "features/staking/transfer_cubit.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariant>

// Makes the staking pages' holders from the registry's pieces; each is owned by the page that asks.
class StakingScreens final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(StakingScreens)
public:
    explicit StakingScreens(QObject *parent) : QObject(parent) {}
    static StakingScreens *create(QQmlEngine *engine, QJSEngine *);

    // Subscribe, package detail and renewal holders.
    // `extra` is the route's attached record: the tier (or package) as JSON text, which keeps its
    // amounts exact, or as a map of its JSON keys. Each holder starts its loads at once.
    Q_INVOKABLE SubscribeCubit *subscribe(QObject *owner, const QVariant &extra);
    Q_INVOKABLE RenewCubit *renew(QObject *owner, const QVariant &extra);
    Q_INVOKABLE PackageDetailView *packageDetail(QObject *owner, qint64 packageId);

    // Returns, expired packages, redemption and transfer holders.
    // Each starts its first load. `packageId` is the route's whole number, or undefined for all
    // earnings; an empty `packageNo` is none.
    Q_INVOKABLE HistoricalReturnsCubit *historicalReturns(QObject *owner, const QVariant &packageId,
                                                          const QString &packageNo);
    Q_INVOKABLE ExpiredPackagesCubit *expiredPackages(QObject *owner);
    Q_INVOKABLE RedemptionCubit *redemption(QObject *owner, qint64 packageId);
    Q_INVOKABLE TransferCubit *transfer(QObject *owner);
    // The shared staking data reloaded and the wallet refreshed after a mutation of a page's own;
    // started, not awaited, so it runs on after the page has gone.
    Q_INVOKABLE void reloadStakingAfterMutation();
};

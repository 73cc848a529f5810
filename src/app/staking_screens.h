#pragma once

#include "features/staking/expired_packages_cubit.h"
#include "features/staking/historical_returns_cubit.h"
#include "features/staking/redemption_cubit.h"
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

    // Returns, expired packages, redemption and transfer holders.
    // Each starts its first load. `packageId` is the route's whole number, or undefined for all
    // earnings; an empty `packageNo` is none.
    Q_INVOKABLE HistoricalReturnsCubit *historicalReturns(QObject *owner, const QVariant &packageId,
                                                          const QString &packageNo);
    Q_INVOKABLE ExpiredPackagesCubit *expiredPackages(QObject *owner);
    Q_INVOKABLE RedemptionCubit *redemption(QObject *owner, qint64 packageId);
    Q_INVOKABLE TransferCubit *transfer(QObject *owner);
    // Replaces the page on top by `location` (a success page), so going back skips the page that
    // led to it.
    Q_INVOKABLE void replaceTop(const QString &location, const QVariant &extra);
    // The shared staking data reloaded and the wallet refreshed after a mutation of a page's own;
    // started, not awaited, so it runs on after the page has gone.
    Q_INVOKABLE void reloadStakingAfterMutation();
};

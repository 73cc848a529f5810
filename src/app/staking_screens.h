#pragma once

#include "features/staking/expired_packages_cubit.h"
#include "features/staking/historical_returns_cubit.h"
#include "features/staking/package_detail_view.h"
#include "features/staking/redemption_cubit.h"
#include "features/staking/renew_cubit.h"
#include "features/staking/staking_route_values.h"
#include "features/staking/subscribe_cubit.h"
#include "features/staking/transfer_cubit.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariant>

#include <optional>

// Makes the staking pages' holders from the registry's pieces; each is owned by the page that asks.
class StakingScreens final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(StakingScreens)
public:
    explicit StakingScreens(QObject *parent = nullptr) : QObject(parent) {}

    // Subscribe, package detail and renewal holders, from the page's route value (one that is not
    // valid leaves nothing to buy). Each holder starts its loads at once.
    Q_INVOKABLE SubscribeCubit *subscribe(QObject *owner, const SubscribeRoute &route);
    Q_INVOKABLE RenewCubit *renew(QObject *owner, const RenewRoute &route);
    // Package ids come as their decimal digits: a QML number would lose digits of a 64-bit id.
    // Unreadable digits give package 0.
    Q_INVOKABLE PackageDetailView *packageDetail(QObject *owner, const QString &packageId);

    // Returns, expired packages, redemption and transfer holders.
    // Each starts its first load. `packageId` is the route's whole number as text, or empty for
    // all earnings; an empty `packageNo` is none.
    Q_INVOKABLE HistoricalReturnsCubit *historicalReturns(QObject *owner, const QString &packageId,
                                                          const QString &packageNo);
    Q_INVOKABLE ExpiredPackagesCubit *expiredPackages(QObject *owner);
    Q_INVOKABLE RedemptionCubit *redemption(QObject *owner, const QString &packageId);
    // Whether the text is a package id the service could know: a whole number in 64 bits.
    Q_INVOKABLE bool isPackageId(const QString &text) const { return packageIdOf(text).has_value(); }
    [[nodiscard]] static std::optional<qint64> packageIdOf(const QString &text);
    Q_INVOKABLE TransferCubit *transfer(QObject *owner);
    // The shared staking data reloaded and the wallet refreshed after a mutation of a page's own;
    // started, not awaited, so it runs on after the page has gone.
    Q_INVOKABLE void reloadStakingAfterMutation();
};

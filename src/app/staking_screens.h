#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QVariant>

#include "features/staking/package_detail_view.h"
#include "features/staking/renew_cubit.h"
#include "features/staking/subscribe_cubit.h"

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
};

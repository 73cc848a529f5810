#pragma once

#include <QObject>
#include <QQmlEngine>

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
};

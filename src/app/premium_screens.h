#pragma once

#include <QObject>
#include <QQmlEngine>

#include "features/premium/checkout_cubit.h"
#include "features/premium/checkout_screen_tracker.h"
#include "features/premium/order_history_cubit.h"
#include "features/premium/premium_cubit.h"
#include "features/profile/profile_cubit.h"

// Makes the premium pages' holders from the registry's pieces; each is owned by the page that asks.
class PremiumScreens final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(PremiumScreens)
    Q_PROPERTY(CheckoutScreenTracker *tracker READ tracker CONSTANT)
    // The app-wide profile (the success page reads the membership); null when not registered.
    Q_PROPERTY(ProfileCubit *profile READ profile CONSTANT)
public:
    explicit PremiumScreens(QObject *parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE PremiumCubit *premium(QObject *owner);
    Q_INVOKABLE CheckoutCubit *checkout(QObject *owner);
    Q_INVOKABLE OrderHistoryCubit *orderHistory(QObject *owner);
    CheckoutScreenTracker *tracker();
    ProfileCubit *profile();
};

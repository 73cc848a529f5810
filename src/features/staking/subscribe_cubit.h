/*
 * Declares the subscribe screen's cubit and the receipt that its purchase leaves behind. The cubit
 * holds a fixed tier and reads the quantity from the shared payment state, so its figures follow
 * each published state. The receipt is filled once in its constructor from an Input and does not
 * change afterwards, which is why its properties are constant.
 */
#pragma once

#include "core/network/models/staking_dto.h"
#include "features/staking/staking_payment_cubit.h"
#include "features/staking/staking_receipt.h"

#include <QObject>
#include <QQmlEngine>

// What the purchase showed and the service answered, for the subscribe success page.
class SubscribeSuccessInfo final : public StakingReceipt {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the subscribe screen")
    Q_DISABLE_COPY_MOVE(SubscribeSuccessInfo)
    Q_PROPERTY(bool paidWithOrva MEMBER m_paidWithOrva CONSTANT)
    Q_PROPERTY(QString orvaTotalText MEMBER m_orvaTotal CONSTANT)
    Q_PROPERTY(QString planText MEMBER m_plan CONSTANT)
    Q_PROPERTY(QString dailyRewardText MEMBER m_dailyReward CONSTANT)
    Q_PROPERTY(int quantity MEMBER m_quantity CONSTANT)
    Q_PROPERTY(QString unitPriceText MEMBER m_unitPrice CONSTANT)
    Q_PROPERTY(qint64 packageId MEMBER m_packageId CONSTANT)
public:
    // Everything the receipt needs from the moment of purchase, apart from number formatting,
    // which comes from the cubit passed beside it.
    struct Input {
        std::optional<money::Decimal> annualRate;
        // The token's symbol in the spelling the screen uses; the receipt compares it with "ORVA"
        // in upper case.
        QString paymentMethod;
        int quantity = 1;
        StakingPurchaseResponse result;
        // The total in the paying token, or 0 when ORVA pays. It is used when the service reports
        // no positive amount paid.
        money::Decimal tokenTotal;
        // The quoted rate, none when ORVA pays. The receipt replaces it with paid divided by ORVA
        // total when both are above 0.
        std::optional<money::Decimal> orvaRate;
        money::Decimal unitPriceOrva;
    };
    SubscribeSuccessInfo(const StakingPaymentCubit &format, const Input &in, QObject *parent = nullptr);

private:
    bool m_paidWithOrva = false;
    QString m_orvaTotal;
    QString m_plan;
    QString m_dailyReward;
    int m_quantity = 1;
    QString m_unitPrice;
    // 0 when the service's answer carried no id.
    qint64 m_packageId = 0;
};

// The subscribe screen: one staking tier, how many units, which token pays; the price in ORVA and
// in the chosen token; the purchase through the confirm-billing page, which the success page
// then replaces.
class SubscribeCubit final : public StakingPaymentCubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by StakingScreens")
    Q_DISABLE_COPY_MOVE(SubscribeCubit)
    Q_PROPERTY(bool hasTier READ hasTier CONSTANT)
    Q_PROPERTY(QString tierName READ tierName CONSTANT)
    Q_PROPERTY(QString priceText READ priceText NOTIFY stateChanged)
    Q_PROPERTY(QString nodesText READ nodesText CONSTANT)
    Q_PROPERTY(QString dailyRewardText READ dailyRewardText NOTIFY stateChanged)
    Q_PROPERTY(QString yearRewardText READ yearRewardText NOTIFY stateChanged)
    Q_PROPERTY(QString apyText READ apyText CONSTANT)
    Q_PROPERTY(int stakingDays READ stakingDays CONSTANT)
    Q_PROPERTY(QString periodText READ periodText CONSTANT)
    Q_PROPERTY(int quantity READ quantity NOTIFY stateChanged)
    Q_PROPERTY(int maxQuantity READ maxQuantity CONSTANT)
    Q_PROPERTY(bool canDecrease READ canDecrease NOTIFY stateChanged)
    Q_PROPERTY(bool canIncrease READ canIncrease NOTIFY stateChanged)
    Q_PROPERTY(bool soldOut READ soldOut CONSTANT)
    Q_PROPERTY(QString orvaToPayText READ orvaToPayText NOTIFY stateChanged)
    Q_PROPERTY(bool canSubscribe READ canSubscribe NOTIFY stateChanged)
public:
    SubscribeCubit(StakingPaymentDeps deps, std::optional<StakingTierItem> tier, QObject *parent = nullptr);

    // Without a tier the screen still works: the name is empty, the amounts are zero and soldOut()
    // is true, so nothing can be bought.
    bool hasTier() const { return m_tier.has_value(); }
    QString tierName() const { return m_tier ? m_tier->name : QString(); }
    QString priceText() const { return fmtOrva(unitPriceOrva()); }
    QString nodesText() const;
    QString dailyRewardText() const;
    QString yearRewardText() const;
    QString apyText() const;
    int stakingDays() const;
    QString periodText() const;
    int quantity() const { return state().quantity; }
    int maxQuantity() const;
    // Keeps the quantity from falling below 1.
    bool canDecrease() const { return state().quantity >= 2; }
    // With 3 units left, a quantity of 2 may still rise and 3 may not.
    bool canIncrease() const { return state().quantity < maxQuantity(); }
    bool soldOut() const;
    QString orvaToPayText() const { return fmtOrva(orvaTotal()); }
    bool canSubscribe() const;

    money::Decimal unitPriceOrva() const;
    // Exact decimal product: 3 units at 100.5 ORVA make 301.5.
    money::Decimal orvaTotal() const { return unitPriceOrva() * money::Decimal(state().quantity); }
    // Gives the base class the total for the whole quantity, not the price of one unit.
    money::Decimal orvaToPay() const override { return orvaTotal(); }
    // "Staking Time (7 day)", "1 month", "6 months", in the active language.
    QString periodLabel() const;

    Q_INVOKABLE void increase();
    Q_INVOKABLE void decrease();
    // Opens the confirm-billing page for the current choice; does nothing while one is open.
    QCoro::Task<> subscribe();
    Q_INVOKABLE void startSubscribe();

private:
    // Set by the constructor and not reassigned; the tier properties marked CONSTANT depend on
    // that, since QML does not read them again.
    std::optional<StakingTierItem> m_tier;
};

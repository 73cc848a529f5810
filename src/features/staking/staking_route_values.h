#pragma once

#include "core/network/models/staking_dto.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariant>

#include <optional>

// The values the staking routes carry, built by whoever navigates and read by the page as its
// typed `route` property. Amounts stay exact texts and ids whole numbers; QML sees an id as text.
// A value that could not be built is not `valid` and says why in `error`; the router refuses it.

// "/staking/subscribe": the tier to buy.
struct SubscribeRoute {
    Q_GADGET
    QML_VALUE_TYPE(subscribeRoute)
    Q_PROPERTY(bool valid READ valid)
    Q_PROPERTY(QString error MEMBER error)
    Q_PROPERTY(QString tierId READ tierId)
public:
    std::optional<StakingTierItem> tier;
    QString error;

    bool valid() const { return tier.has_value(); }
    QString tierId() const { return tier ? tier->id : QString(); }
    // The tier as the service's JSON text (amounts keep every digit), or as a map of its JSON keys.
    [[nodiscard]] static SubscribeRoute fromRecord(const QVariant &record);
    bool operator==(const SubscribeRoute &) const = default;
};

// "/staking/renew": the expired package to renew.
struct RenewRoute {
    Q_GADGET
    QML_VALUE_TYPE(renewRoute)
    Q_PROPERTY(bool valid READ valid)
    Q_PROPERTY(QString error MEMBER error)
    Q_PROPERTY(QString packageIdText READ packageIdText)
public:
    std::optional<StakingPackageItem> package;
    QString error;

    bool valid() const { return package.has_value(); }
    QString packageIdText() const { return package ? QString::number(package->id) : QString(); }
    // Read like SubscribeRoute::fromRecord.
    [[nodiscard]] static RenewRoute fromRecord(const QVariant &record);
    bool operator==(const RenewRoute &) const = default;
};

// "/staking/redeem-success": what the redemption refunded, as the redemption page had it.
struct RedemptionSuccessRoute {
    Q_GADGET
    QML_VALUE_TYPE(redemptionSuccessRoute)
    Q_PROPERTY(bool valid READ valid)
    Q_PROPERTY(QString error READ error)
    Q_PROPERTY(QString packageNo MEMBER packageNo)
    Q_PROPERTY(QString tierName MEMBER tierName)
    Q_PROPERTY(QString refundAmount READ refundAmount)
    Q_PROPERTY(QString totalEarned READ totalEarned)
    Q_PROPERTY(bool totalEarnedPositive READ totalEarnedPositive)
public:
    QString packageNo;
    QString tierName = QStringLiteral("Package");
    std::optional<money::Decimal> refund;
    std::optional<money::Decimal> earned;

    bool valid() const { return refund && earned; }
    QString error() const;
    QString refundAmount() const { return refund ? refund->toString() : QString(); }
    QString totalEarned() const { return earned ? earned->toString() : QString(); }
    bool totalEarnedPositive() const { return earned && *earned > money::Decimal(); }
    bool operator==(const RedemptionSuccessRoute &) const = default;
};

// "/staking/transfer-success": the amount moved into the ORVA wallet.
struct TransferSuccessRoute {
    Q_GADGET
    QML_VALUE_TYPE(transferSuccessRoute)
    Q_PROPERTY(bool valid READ valid)
    Q_PROPERTY(QString error READ error)
    Q_PROPERTY(QString amount READ amountText)
public:
    std::optional<money::Decimal> amount;

    bool valid() const { return amount.has_value(); }
    QString error() const;
    QString amountText() const { return amount ? amount->toString() : QString(); }
    // The amount's exact text; anything that is not a decimal number gives no value.
    [[nodiscard]] static TransferSuccessRoute fromText(const QString &amount);
    bool operator==(const TransferSuccessRoute &) const = default;
};

// Builds the staking routes' values from QML, where a value type cannot be made directly.
class StakingRouteValues final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(StakingRouteValues)
public:
    explicit StakingRouteValues(QObject *parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE SubscribeRoute subscribe(const QVariant &tier) const { return SubscribeRoute::fromRecord(tier); }
    Q_INVOKABLE RenewRoute renew(const QVariant &package) const { return RenewRoute::fromRecord(package); }
    Q_INVOKABLE TransferSuccessRoute transferSuccess(const QString &amount) const
    {
        return TransferSuccessRoute::fromText(amount);
    }
};

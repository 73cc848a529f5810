#pragma once

#include "core/network/models/staking_dto.h"
#include "features/staking/staking_payment_cubit.h"
#include "features/staking/staking_receipt.h"

#include <QObject>
#include <QQmlEngine>

// What the renewal paid or refunded, for the renew success page. The rate is "" when no rate
// row is shown (paid in ORVA, a refund, or no rate known).
class RenewSuccessInfo final : public StakingReceipt {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the renew screen")
    Q_DISABLE_COPY_MOVE(RenewSuccessInfo)
    Q_PROPERTY(bool isRefund MEMBER m_isRefund CONSTANT)
    Q_PROPERTY(QString refundText MEMBER m_refund CONSTANT)
    Q_PROPERTY(QString renewFromLabel MEMBER m_renewFrom CONSTANT)
public:
    struct Input {
        money::Decimal annualRatePercent;
        std::optional<money::Decimal> exchangeRate; // one ORVA in the paying token
        QString paymentMethod;
        QString renewFromLabel;
        StakingRenewResponse response;
    };
    RenewSuccessInfo(const StakingPaymentCubit &format, const Input &in, QObject *parent = nullptr);

private:
    bool m_isRefund = false;
    QString m_refund;
    QString m_renewFrom;
};

// The renew screen: the package's previous period against a new one at its tier's current price;
// the difference is paid with a chosen token, or refunded when the new period costs less. The
// renewal is confirmed in a dialog and then on the confirm-billing page, which the success page
// replaces.
class RenewCubit final : public StakingPaymentCubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by StakingScreens")
    Q_DISABLE_COPY_MOVE(RenewCubit)
    Q_PROPERTY(bool hasPackage READ hasPackage CONSTANT)
    Q_PROPERTY(QString previousName READ previousName NOTIFY stateChanged)
    Q_PROPERTY(QString newName READ newName NOTIFY stateChanged)
    Q_PROPERTY(QString planName READ planName NOTIFY stateChanged)
    Q_PROPERTY(QString packageNoText READ packageNoText CONSTANT)
    Q_PROPERTY(QString oldPrincipalText READ oldPrincipalText NOTIFY stateChanged)
    Q_PROPERTY(QString newPrincipalText READ newPrincipalText NOTIFY stateChanged)
    Q_PROPERTY(int previousDays READ previousDays NOTIFY stateChanged)
    Q_PROPERTY(int newDays READ newDays NOTIFY stateChanged)
    Q_PROPERTY(QString previousDates READ previousDates CONSTANT)
    Q_PROPERTY(QString newDates READ newDates NOTIFY stateChanged)
    Q_PROPERTY(QString apyText READ apyText NOTIFY stateChanged)
    Q_PROPERTY(QString previousNodesText READ previousNodesText CONSTANT)
    Q_PROPERTY(QString newNodesText READ newNodesText NOTIFY stateChanged)
    Q_PROPERTY(QString previousDailyText READ previousDailyText NOTIFY stateChanged)
    Q_PROPERTY(QString newDailyText READ newDailyText NOTIFY stateChanged)
    // -1 refund, 0 free, 1 something to pay.
    Q_PROPERTY(int diffSign READ diffSign NOTIFY stateChanged)
    Q_PROPERTY(QString amountToPayOrvaText READ amountToPayOrvaText NOTIFY stateChanged)
    Q_PROPERTY(QString refundText READ refundText NOTIFY stateChanged)
    Q_PROPERTY(bool canRenew READ canRenew NOTIFY stateChanged)
public:
    RenewCubit(StakingPaymentDeps deps, std::optional<StakingPackageItem> package, QObject *parent = nullptr);

    bool hasPackage() const { return m_package.has_value(); }
    qint64 packageId() const { return m_package ? m_package->id : 0; }
    std::optional<StakingTierItem> tier() const;
    money::Decimal oldPrincipal() const;
    money::Decimal newPrincipal() const;
    money::Decimal priceDiff() const { return newPrincipal() - oldPrincipal(); }
    money::Decimal amountToPayOrva() const;
    money::Decimal refundOrva() const;
    money::Decimal orvaToPay() const override { return amountToPayOrva(); }
    // Only a new period that costs more is paid for.
    bool needsPayment() const override { return diffSign() > 0; }

    QString previousName() const;
    QString newName() const;
    QString planName() const;
    QString packageNoText() const;
    QString oldPrincipalText() const { return fmtOrva(oldPrincipal()); }
    QString newPrincipalText() const { return fmtOrva(newPrincipal()); }
    int previousDays() const;
    int newDays() const;
    QString previousDates() const;
    QString newDates() const;
    QString apyText() const;
    QString previousNodesText() const;
    QString newNodesText() const;
    QString previousDailyText() const;
    QString newDailyText() const;
    int diffSign() const;
    QString amountToPayOrvaText() const { return fmtOrva(amountToPayOrva()); }
    QString refundText() const { return fmtOrva(refundOrva()); }
    bool canRenew() const;

    // The renewal's first confirmation: true when the dialog may open (the screen is busy until
    // endDialog). Then confirmRenewal opens the confirm-billing page, without waiting for it.
    Q_INVOKABLE bool beginRenew();
    Q_INVOKABLE void confirmRenewal();
    Q_INVOKABLE void endDialog();

protected:
    bool needsTiers() const override { return true; }

private:
    std::optional<money::Decimal> annualRate() const;

    std::optional<StakingPackageItem> m_package;
};

#pragma once

#include "core/money/decimal.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>

#include <optional>

class StakingPaymentCubit;

// What every staking payment receipt shows, written out once when the payment has gone through
// (read-only): the paying token, the package's number, principal and period, its APY, what was
// paid, and the rate it was paid at.
class StakingReceipt : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the paying screens")
    Q_DISABLE_COPY_MOVE(StakingReceipt)
    Q_PROPERTY(QString symbol MEMBER m_symbol CONSTANT)
    Q_PROPERTY(QString packageNoText MEMBER m_packageNo CONSTANT)
    Q_PROPERTY(QString principalText MEMBER m_principal CONSTANT)
    Q_PROPERTY(QString startDate MEMBER m_startDate CONSTANT)
    Q_PROPERTY(QString endDate MEMBER m_endDate CONSTANT)
    Q_PROPERTY(QString apyText MEMBER m_apy CONSTANT)
    Q_PROPERTY(QString amountPaidText MEMBER m_amountPaid CONSTANT)
    // "" when no rate is shown.
    Q_PROPERTY(QString rateText MEMBER m_rate CONSTANT)
public:
    // The package as the service answered the payment.
    struct Package {
        std::optional<QString> number;
        std::optional<money::Decimal> principal;
        std::optional<QString> startAt;
        std::optional<QString> endAt;
    };

protected:
    StakingReceipt(const StakingPaymentCubit &format, const QString &paymentMethod, const Package &package,
                   QObject *parent);

    QString m_symbol; // the paying token, upper-cased
    QString m_packageNo;
    QString m_principal;
    QString m_startDate;
    QString m_endDate;
    QString m_apy;
    QString m_amountPaid;
    QString m_rate;
};

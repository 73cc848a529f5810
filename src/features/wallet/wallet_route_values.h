#pragma once

#include "core/money/decimal.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>

#include <optional>

// What the withdraw form hands to the confirmation step.
struct WithdrawDetails {
    QString address;
    money::Decimal amount; // already cut to the token's decimals, above 0
    QString network;
    QString token;
    std::optional<QString> expectedFee;
    std::optional<QString> feeToken; // the estimate's fee token; another token shows no total
    bool saveToAddressBook = true;
    bool operator==(const WithdrawDetails &) const = default;
};

// The withdrawal as the form completed it, handed whole to the confirmation step (which QML shows
// above the form). Not valid when the form had nothing to send: the step is never opened then.
struct WithdrawalRoute {
    Q_GADGET
    QML_VALUE_TYPE(withdrawalRoute)
    Q_PROPERTY(bool valid READ valid)
    Q_PROPERTY(QString error READ error)
    Q_PROPERTY(QString amount READ amountText)
    Q_PROPERTY(QString token READ token)
public:
    std::optional<WithdrawDetails> details;

    bool valid() const { return details && details->amount > money::Decimal() && !details->address.isEmpty(); }
    QString error() const { return valid() ? QString() : QStringLiteral("no complete withdrawal"); }
    QString amountText() const { return details ? details->amount.toString() : QString(); }
    QString token() const { return details ? details->token : QString(); }
    bool operator==(const WithdrawalRoute &) const = default;
};

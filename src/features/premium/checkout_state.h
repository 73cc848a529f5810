/*
 * Holds the values a checkout publishes and the enums QML reads. The phase drives the flow: it
 * decides whether the order is still polled, and the equality lets two states be compared whole.
 */
#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

#include <optional>

namespace CheckoutPhase {
Q_NAMESPACE
QML_ELEMENT
enum Value {
    Creating,
    AwaitingPayment,
    Confirming,
    Verifying,
    Success,
    // No membership read succeeded, so the check can be repeated.
    VerifyFailed,
    Expired,
    Failed,
    // Membership was read but showed no upgrade.
    Underpaid,
    Error
};
Q_ENUM_NS(Value)
} // namespace CheckoutPhase

// How the pending page closed, for the subscription screen. None is an invalid QVariant.
namespace CheckoutExitResult {
Q_NAMESPACE
QML_ELEMENT
enum Value { None, PlansStale, CryptoUnavailable };
Q_ENUM_NS(Value)
} // namespace CheckoutExitResult

struct CheckoutState {
    CheckoutPhase::Value phase = CheckoutPhase::Creating;
    QString outTradeNo;
    QString amountUsdt;
    QString checkoutUrl;
    QString planId;
    QString planName;
    bool slowConfirmation = false;
    std::optional<int> errorCode;

    bool isPolling() const { return phase == CheckoutPhase::AwaitingPayment || phase == CheckoutPhase::Confirming; }
    bool operator==(const CheckoutState &) const = default;
};

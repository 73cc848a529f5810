#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>
#include <variant>

#include "core/error/failure.h"
#include "core/money/decimal.h"

// Server records of the premium area. Text, bool, list and date fields are strict (a wrong JSON
// type throws JsonReadError and fails the whole record); numbers are read leniently.
namespace PremiumJson {
// A JSON number cut toward zero; else its text as an integer, else as a decimal cut; else 0.
[[nodiscard]] qint64 asInt(const QJsonValue &v);
// As asInt, but null/absent and unreadable text give nothing.
[[nodiscard]] std::optional<qint64> asIntOrNull(const QJsonValue &v);
// An amount: a JSON number, else its text as a decimal (blanks around it allowed); else 0.
[[nodiscard]] money::Decimal asDecimal(const QJsonValue &v);
} // namespace PremiumJson

struct MembershipStatusResponse {
    bool isPremium = false;
    std::optional<QString> planId;
    std::optional<QString> planName;
    std::optional<QDateTime> expiresAt;
    qint64 daysLeft = 0;
    std::optional<QString> subscriptionSource;

    [[nodiscard]] static MembershipStatusResponse fromJson(const QJsonValue &json);
};

struct MembershipBenefit {
    QString icon;
    QString text;
    [[nodiscard]] static MembershipBenefit fromJson(const QJsonValue &json);
};

struct MembershipPlan {
    QString id;
    QString duration; // the plan's display label
    qint64 durationDays = 0;
    QString price; // as the server formats it
    std::optional<QString> originalPrice;
    std::optional<QString> savings;
    std::optional<QString> badge;
    std::optional<bool> popular;

    [[nodiscard]] static MembershipPlan fromJson(const QJsonValue &json);
    // The price's digits and points read as an exact number; 0 when that is empty or not a number.
    money::Decimal priceUsdt() const;
};

struct MembershipPlansResponse {
    QList<MembershipPlan> plans;
    QList<MembershipBenefit> benefits;
    [[nodiscard]] static MembershipPlansResponse fromJson(const QJsonValue &json);
};

struct PaymentMethodOption {
    std::optional<QString> key;
    std::optional<QString> displayName;
    std::optional<QString> iconUrl;
    [[nodiscard]] static PaymentMethodOption fromJson(const QJsonValue &json);
};

struct PaymentMethod {
    QString key;
    QString displayName;
    std::optional<QString> description;
    QString iconUrl;
    bool isDefault = false;
    QList<PaymentMethodOption> options;
    [[nodiscard]] static PaymentMethod fromJson(const QJsonValue &json);
};

struct PaymentMethodsResponse {
    QList<PaymentMethod> methods;
    // `data` is an array here; any other value gives an empty list.
    [[nodiscard]] static PaymentMethodsResponse fromData(const QJsonValue &data);
};

struct MembershipOrder {
    qint64 id = 0;
    QString orderNo;
    QString planId;
    QString planName;
    money::Decimal amount;
    QString token;
    QString network;
    qint64 durationDays = 0;
    QString status;
    QString createdAt; // kept as sent

    [[nodiscard]] static MembershipOrder fromJson(const QJsonValue &json);
    bool isAdminGrant() const;
    QString displayOrderNo() const;
    QString paymentLabel() const;

    bool operator==(const MembershipOrder &) const = default;
};

struct MembershipOrderListResponse {
    QList<MembershipOrder> list;
    std::optional<qint64> total;
    std::optional<qint64> page;
    std::optional<qint64> pageSize;
    [[nodiscard]] static MembershipOrderListResponse fromJson(const QJsonValue &json);
};

// One hosted checkout at the payment gateway.
struct GlimoraOrder {
    QString outTradeNo;
    std::optional<QString> orderId;
    QString status;
    QString amountUsdt;
    QString checkoutUrl;
    [[nodiscard]] static GlimoraOrder fromJson(const QJsonValue &json);
};

// The three answers of a gateway order lookup: found, gone (HTTP 404 only), or a passing error.
struct GlimoraOrderNotFound {};
struct GlimoraOrderError {
    Failure failure;
};
using GlimoraOrderResult = std::variant<GlimoraOrder, GlimoraOrderNotFound, GlimoraOrderError>;

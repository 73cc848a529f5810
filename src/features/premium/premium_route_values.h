#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

// "/checkout-pending" opened to buy a plan (opened with "?order=" it resumes an order and carries
// no value). Built by the subscription page, read by the checkout page as its `route`.
struct CheckoutRoute {
    Q_GADGET
    QML_VALUE_TYPE(checkoutRoute)
    Q_PROPERTY(bool valid READ valid)
    Q_PROPERTY(QString error READ error)
    Q_PROPERTY(QString planId MEMBER planId)
    Q_PROPERTY(QString planName MEMBER planName)
public:
    QString planId;
    QString planName;

    bool valid() const { return !planId.isEmpty(); }
    QString error() const { return valid() ? QString() : QStringLiteral("no plan"); }
    bool operator==(const CheckoutRoute &) const = default;
};

// Builds the premium routes' values from QML, where a value type cannot be made directly.
class PremiumRouteValues final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(PremiumRouteValues)
public:
    explicit PremiumRouteValues(QObject *parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE CheckoutRoute checkout(const QString &planId, const QString &planName) const
    {
        return CheckoutRoute{planId, planName};
    }
};

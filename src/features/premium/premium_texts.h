#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QString>

class OrderHistoryCubit;

// Order texts and colours shared by the order history card and its details sheet. The texts take
// the active language (LanguageManager.language) only so that a view's binding re-reads them when it
// changes.
class PremiumTexts final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(PremiumTexts)
public:
    explicit PremiumTexts(QObject *parent = nullptr) : QObject(parent) {}

    // "Pending", "Completed", "Cancelled", "Refunded"; any other status unchanged.
    Q_INVOKABLE static QString statusLabel(const QString &status, const QString &language = QString());
    Q_INVOKABLE static QColor statusColor(const QString &status);
    // "Free" for an administrator grant, else the amount and its token.
    Q_INVOKABLE static QString orderAmount(bool isAdminGrant, const QString &amount, const QString &token,
                                           const QString &language = QString());
    // The user's sentence for the order history's last failure.
    Q_INVOKABLE static QString describeFailure(OrderHistoryCubit *cubit, bool hasFailure,
                                               const QString &language = QString());
};

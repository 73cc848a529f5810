#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>

#include <functional>

// What a caller hands the confirm-billing page: four texts ready for display and the payment.
// The action pays; on failure it throws an exception whose what() is the user's text; on success
// it navigates away itself (an action that returns without navigating leaves the page idle).
class ConfirmBillingArgs final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the paying screen")
    Q_DISABLE_COPY_MOVE(ConfirmBillingArgs)
    Q_PROPERTY(QString planLabel READ planLabel CONSTANT)
    Q_PROPERTY(QString amountText READ amountText CONSTANT)
    Q_PROPERTY(QString balanceText READ balanceText CONSTANT)
    Q_PROPERTY(QString afterText READ afterText CONSTANT)
    Q_PROPERTY(bool submitting READ submitting NOTIFY submittingChanged)
public:
    using Action = std::function<QCoro::Task<void>()>;

    ConfirmBillingArgs(QString planLabel, QString amountText, QString balanceText, QString afterText, Action onConfirm,
                       QObject *parent = nullptr)
        : QObject(parent), m_planLabel(std::move(planLabel)), m_amountText(std::move(amountText)),
          m_balanceText(std::move(balanceText)), m_afterText(std::move(afterText)), m_onConfirm(std::move(onConfirm))
    {
    }

    QString planLabel() const { return m_planLabel; }
    QString amountText() const { return m_amountText; }
    QString balanceText() const { return m_balanceText; }
    QString afterText() const { return m_afterText; }
    bool submitting() const { return m_submitting; }

    // Runs the action once at a time; a failure is reported through `failed` with the action's
    // message exactly as it was raised (the service's own text included).
    QCoro::Task<> confirm();
    Q_INVOKABLE void requestConfirm();

Q_SIGNALS:
    void submittingChanged();
    void failed(const QString &message);

private:
    QString m_planLabel;
    QString m_amountText;
    QString m_balanceText;
    QString m_afterText;
    Action m_onConfirm;
    bool m_submitting = false;
};

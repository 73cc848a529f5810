#include "shared/billing/confirm_billing_args.h"

QString ConfirmBillingArgs::userText(const QString &errorText)
{
    QString text = errorText;
    const qsizetype at = text.indexOf(QLatin1String("Exception: "));
    if (at >= 0)
        text.remove(at, 11);
    return text;
}

QCoro::Task<> ConfirmBillingArgs::confirm()
{
    if (m_submitting || !m_onConfirm)
        co_return;
    QPointer<ConfirmBillingArgs> self(this);
    m_submitting = true;
    Q_EMIT submittingChanged();
    QString failure;
    bool failedNow = false;
    try {
        co_await m_onConfirm();
    } catch (const std::exception &e) {
        failedNow = true;
        failure = userText(QString::fromUtf8(e.what()));
    } catch (...) {
        failedNow = true;
    }
    if (!self)
        co_return;
    m_submitting = false;
    Q_EMIT submittingChanged();
    if (failedNow)
        Q_EMIT failed(failure);
}

void ConfirmBillingArgs::requestConfirm()
{
    confirm();
}

/*
 * Runs the caller's payment action as a coroutine; m_submitting stays true across the await, so a
 * second confirm() returns at once.
 */
#include "shared/billing/confirm_billing_args.h"

QCoro::Task<> ConfirmBillingArgs::confirm()
{
    if (m_submitting || !m_onConfirm)
        co_return;
    // The action may navigate away and destroy this object while suspended, hence the check before
    // members are touched again.
    QPointer<ConfirmBillingArgs> self(this);
    m_submitting = true;
    Q_EMIT submittingChanged();
    QString failure;
    bool failedNow = false;
    try {
        co_await m_onConfirm();
    } catch (const std::exception &e) {
        failedNow = true;
        failure = QString::fromUtf8(e.what());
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

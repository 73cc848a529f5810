#include "features/diagnostics/deferred_call.h"

DeferredCall::DeferredCall(QObject *parent) : QObject(parent)
{
}

void DeferredCall::schedule()
{
    if (m_pending)
        return;
    m_pending = true;
    // Queued on this object: a call still waiting when it is destroyed never runs.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_pending = false;
            Q_EMIT due();
        },
        Qt::QueuedConnection);
}

/*
 * Counts the session ends under way and wakes waiters when the count returns to zero.
 */
#include "core/utils/session_end_watch.h"

#include "core/utils/async_util.h"

#include <QCoroSignal>
#include <QPointer>

SessionEndWatch::Hold SessionEndWatch::begin()
{
    ++*m_running;
    // The pointer is null, yet the deleter still runs when the last copy of the hold goes; it
    // shares the counter, so it works without the watch.
    return Hold(nullptr, [count = m_running, self = QPointer<SessionEndWatch>(this)](void *) {
        if (--*count == 0 && self)
            Q_EMIT self->allEnded();
    });
}

QCoro::Task<> SessionEndWatch::settled()
{
    QPointer<SessionEndWatch> self(this);
    // Checked again after waking, since a new session end may have begun or the watch may be gone.
    while (self && *m_running > 0)
        co_await signalWhileAlive(this, &SessionEndWatch::allEnded);
}

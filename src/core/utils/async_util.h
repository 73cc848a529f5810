#pragma once

#include <QCoroSignal>
#include <QCoroTask>
#include <QObject>
#include <QTimer>

#include <QPointer>

#include <chrono>
#include <coroutine>
#include <memory>
#include <optional>
#include <utility>

// A signal to wait on, for the few places where a coroutine waits for "whichever comes first".
class AsyncSignal final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    void fire() { Q_EMIT fired(); }
Q_SIGNALS:
    void fired();
};

// Sleeps `gap` for `owner`'s coroutine, and ends at once when `owner` is destroyed first. A plain
// sleep outlives the holder that started it: at shutdown nothing ever wakes it, and the coroutine
// with everything that awaits it is never freed. The early end comes from `destroyed`, when the
// owner's QPointers are already null, so the woken coroutine sees it gone and touches none of it.
inline QCoro::Task<> sleepWhileAlive(QObject *owner, std::chrono::milliseconds gap)
{
    struct Wait {
        QTimer timer;
        std::coroutine_handle<> waiter;
        void wake()
        {
            if (!waiter)
                return;
            timer.stop();
            // The last use of this wait: the resumed coroutine ends it and frees it.
            std::exchange(waiter, {}).resume();
        }
    };
    // Holds only pointers: the promise copies a named awaiter.
    struct Awaiter {
        Wait *wait;
        QPointer<QObject> owner;
        std::chrono::milliseconds gap;
        bool await_ready() const noexcept { return !owner; }
        void await_suspend(std::coroutine_handle<> waiter)
        {
            wait->waiter = waiter;
            // Both wake-ups hang on the timer, which lives as long as the wait: the one that comes
            // second finds nothing left to wake.
            QObject::connect(&wait->timer, &QTimer::timeout, &wait->timer, [w = wait] { w->wake(); });
            QObject::connect(owner, &QObject::destroyed, &wait->timer, [w = wait] { w->wake(); });
            wait->timer.setSingleShot(true);
            wait->timer.start(gap);
        }
        void await_resume() const noexcept {}
    };
    Wait wait;
    // Named: GCC 12 destroys a braced temporary in a co_await expression twice.
    Awaiter awaiter{&wait, owner, gap};
    co_await awaiter;
}

// Waits for `signal` of `sender`, or for the end of `sender`. QCoro's own signal await resumes
// through a queued call bound to the sender: a sender destroyed between its signal and that turn of
// the event loop never resumes the waiter, and the coroutine with everything that awaits it is never
// freed. Here the queued wake-up is bound to the wait itself, and the sender's end wakes at once,
// when its QPointers are already null, so the woken coroutine can tell and touches nothing of it.
template <typename T, typename Signal> QCoro::Task<> signalWhileAlive(T *sender, Signal signal)
{
    struct Wait {
        QObject context;
        std::coroutine_handle<> waiter;
        void wake()
        {
            if (waiter)
                std::exchange(waiter, {}).resume();
        }
    };
    // Holds only pointers: the promise copies a named awaiter.
    struct Awaiter {
        Wait *wait;
        QPointer<T> sender;
        Signal signal;
        bool await_ready() const noexcept { return !sender; }
        void await_suspend(std::coroutine_handle<> waiter)
        {
            wait->waiter = waiter;
            QObject::connect(
                sender.data(), signal, &wait->context, [w = wait] { w->wake(); }, Qt::QueuedConnection);
            QObject::connect(sender.data(), &QObject::destroyed, &wait->context, [w = wait] { w->wake(); });
        }
        void await_resume() const noexcept {}
    };
    Wait wait;
    // Named: GCC 12 destroys a braced temporary in a co_await expression twice.
    Awaiter awaiter{&wait, sender, signal};
    co_await awaiter;
}

// Waits for `task` at most `limit`. Nothing when the limit passed first or the task threw; a task
// still running then is left to finish on its own and its result is dropped.
template <typename T> QCoro::Task<std::optional<T>> awaitWithin(QCoro::Task<T> task, std::chrono::milliseconds limit)
{
    struct State {
        std::optional<T> value;
        bool done = false;
    };
    auto state = std::make_shared<State>();
    auto signal = std::make_shared<AsyncSignal>();
    [](QCoro::Task<T> t, std::shared_ptr<State> st, std::shared_ptr<AsyncSignal> sig) -> QCoro::Task<> {
        std::optional<T> v;
        try {
            v = co_await std::move(t);
        } catch (...) {
        }
        if (!st->done) {
            st->done = true;
            st->value = std::move(v);
            sig->fire();
        }
    }(std::move(task), state, signal);
    if (!state->done) {
        // A timer of this frame, stopped as soon as the wait ends, so a task that finishes early
        // leaves no wake-up behind.
        QTimer limitTimer;
        limitTimer.setSingleShot(true);
        QObject::connect(&limitTimer, &QTimer::timeout, signal.get(),
                         [st = std::weak_ptr<State>(state), s = signal.get()] {
                             auto locked = st.lock();
                             if (locked && !locked->done) {
                                 locked->done = true;
                                 s->fire();
                             }
                         });
        limitTimer.start(limit);
        co_await qCoro(signal.get(), &AsyncSignal::fired);
        limitTimer.stop();
    }
    co_return state->value;
}

// First-in-first-out turns for the operations that start or stop the VPN core: each waits until
// every earlier one has finished, so an attempt that went stale can never stop a newer core.
class CoreOpQueue final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    class Turn {
    public:
        explicit Turn(CoreOpQueue *q) : m_q(q) {}
        Turn(Turn &&o) noexcept : m_q(std::exchange(o.m_q, nullptr)) {}
        Turn(const Turn &) = delete;
        Turn &operator=(const Turn &) = delete;
        Turn &operator=(Turn &&) = delete;
        ~Turn()
        {
            if (m_q)
                m_q->release();
        }

    private:
        CoreOpQueue *m_q;
    };

    QCoro::Task<Turn> acquire()
    {
        const quint64 ticket = m_next++;
        while (ticket != m_serving) {
            // Each wait has its own wake-up object. The signal awaiter resumes through a queued
            // call, so two releases before it runs queue two calls; with the queue itself as the
            // source the second one resumed a wait that had already ended (a crash when quitting
            // from the tray while connected). Queued calls die with their object at the end of
            // this wait.
            AsyncSignal wake;
            const QMetaObject::Connection link = connect(this, &CoreOpQueue::advanced, &wake, &AsyncSignal::fire);
            co_await qCoro(&wake, &AsyncSignal::fired);
            disconnect(link);
        }
        co_return Turn(this);
    }

    bool idle() const { return m_next == m_serving; }

Q_SIGNALS:
    void advanced();

private:
    void release()
    {
        ++m_serving;
        Q_EMIT advanced();
    }

    quint64 m_next = 0;
    quint64 m_serving = 0;
};

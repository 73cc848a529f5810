#pragma once

#include "core/di/qml_singleton.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QTimer>

#include <chrono>
#include <functional>

struct StartupGateTimings {
    std::chrono::milliseconds minimum{500};  // shortest splash, from the first request of ready
    std::chrono::milliseconds maximum{3000}; // longest wait for the tracked start-up tasks
};

// Decides when the start-up splash may go: at least `minimum`, and, when the wait condition
// holds (consent given and a token stored), until the tracked start-up tasks have finished and
// the gate is sealed, but never longer than `maximum` after the condition answered.
class StartupGate final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(StartupGate)
    Q_PROPERTY(bool isReady READ isReady NOTIFY readyChanged)
public:
    // QML asks for the instance the registry holds; it never makes another.
    static StartupGate *create(QQmlEngine *, QJSEngine *) { return registrySingleton<StartupGate>(); }

    using WaitCondition = std::function<QCoro::Task<bool>()>;

    explicit StartupGate(WaitCondition waitCondition, StartupGateTimings timings = {}, QObject *parent = nullptr);

    // Adds a start-up task; ignored once the gate has completed. A task that fails counts as done.
    void track(QCoro::Task<> task);
    template <typename T> void track(QCoro::Task<T> task)
    {
        track(std::move(task).then([](T &&) {}));
    }
    // For tasks that are not coroutines: begin() now, end() once when it finishes.
    Q_INVOKABLE void begin();
    Q_INVOKABLE void end();
    // No more tasks will be tracked.
    Q_INVOKABLE void seal();

    // Completes when the splash may go. The first request starts the computation; every request
    // shares it.
    QCoro::Task<> ready();
    // Starts the computation (as the first request of ready() does) without waiting.
    Q_INVOKABLE void requestReady();
    bool isReady() const { return m_readyDone; }
    bool gateCompleted() const { return m_gateCompleted; }
    int pending() const { return m_pending; }

Q_SIGNALS:
    void readyChanged();
    void gateCompletedSignal();

private:
    QCoro::Task<> runTask(QCoro::Task<> task);
    QCoro::Task<> compute();
    void settle();
    void maybeFinish();

    WaitCondition m_waitCondition;
    StartupGateTimings m_timings;
    int m_pending = 0;
    bool m_sealed = false;
    bool m_gateCompleted = false;
    bool m_readyStarted = false;
    bool m_readyDone = false;
    bool m_minimumElapsed = false;
    bool m_waitDone = false;
    QTimer m_minimumTimer;
    QTimer m_maximumTimer;
};

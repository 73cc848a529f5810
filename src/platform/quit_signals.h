#pragma once

#include <QCoroTask>
#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

// Outside requests to end the client: SIGTERM, SIGINT and SIGHUP (log-out, shutdown, a terminal)
// here, the session-end message on Windows. Each becomes one `quitRequested` on the event loop, so
// the client leaves the way it does when the window closes: VPN stopped, system proxy cleared.
class QuitSignals final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuitSignals)
public:
    // Installs the handlers; only one instance may exist at a time.
    explicit QuitSignals(QObject *parent = nullptr);
    ~QuitSignals() override;

    // The whole quit path, for the Windows session end: Windows may end the process as soon as
    // the message handler returns, so the handler runs this to its end (at most `limit`) first.
    void setSessionEndPath(std::function<QCoro::Task<>()> quitPath, std::chrono::milliseconds limit);
    // What the session-end message does: runs the quit path, turning the event loop meanwhile,
    // and returns once it ended (true) or the limit passed (false). Without a quit path it only
    // asks for the quit.
    bool runSessionEnd();

Q_SIGNALS:
    void quitRequested();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    std::function<QCoro::Task<>()> m_quitPath;
    std::chrono::milliseconds m_quitLimit{0};
};

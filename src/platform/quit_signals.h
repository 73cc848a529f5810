#pragma once

#include <QObject>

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

Q_SIGNALS:
    void quitRequested();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

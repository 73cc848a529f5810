#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>

class ConnectCubit;

// Brings the client back to its signed-out state after sign-out or account deletion: the VPN down
// and reset, and every holder that keeps one user's data emptied. Each step runs on its own; one
// that fails is logged and the others still run, so nothing of one user survives into the next
// user's session.
class ConnectCubit;

class AccountReset final {
public:
    struct Step {
        QString name; // for the log only
        std::function<QCoro::Task<>()> run;
    };

    AccountReset() = default;
    explicit AccountReset(QList<Step> steps) : m_steps(std::move(steps)) {}

    void add(QString name, std::function<QCoro::Task<>()> run) { m_steps.append({std::move(name), std::move(run)}); }
    const QList<Step> &steps() const { return m_steps; }

    // The VPN's two steps over the given controller (none: skipped): disconnect() ends a connection;
    // reset() ends an attempt still under way (stopping whatever core it started) and clears the
    // node choice, proxy mode, node cache and tunnel configuration.
    static void addVpnSteps(AccountReset &reset, std::function<ConnectCubit *()> connect);

    // Runs every step in order; returns the names of the steps that failed.
    QCoro::Task<QStringList> run() const;

private:
    QList<Step> m_steps;
};

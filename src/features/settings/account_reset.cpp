/*
 * Runs the account reset steps one after another and collects the names of those that threw. The
 * VPN steps are added first to last in the order they must run: disconnect, then reset.
 */
#include "features/settings/account_reset.h"

#include "features/connect/connect_cubit.h"

#include "base/logging.h"

#include <exception>

QCoro::Task<QStringList> AccountReset::run() const
{
    // Copied so that the steps outlive a holder that closes while they run.
    const QList<Step> steps = m_steps;
    QStringList failed;
    for (const Step &step : steps) {
        // A step without a function is skipped and not reported as failed.
        if (!step.run)
            continue;
        try {
            co_await step.run();
        } catch (const std::exception &e) {
            qCWarning(lcAccount) << "reset step" << step.name << "failed:" << e.what();
            failed.append(step.name);
        } catch (...) {
            qCWarning(lcAccount) << "reset step" << step.name << "failed";
            failed.append(step.name);
        }
    }
    co_return failed;
}

void AccountReset::addVpnSteps(AccountReset &reset, std::function<ConnectCubit *()> connect)
{
    // The controller is looked up when the step runs, not when it is added, so one created or gone
    // in between is handled.
    reset.add(QStringLiteral("vpn disconnect"), [connect]() -> QCoro::Task<> {
        if (auto *c = connect())
            co_await c->disconnect();
    });
    reset.add(QStringLiteral("vpn reset"), [connect]() -> QCoro::Task<> {
        if (auto *c = connect())
            co_await c->reset();
    });
}

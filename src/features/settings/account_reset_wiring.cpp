#include "account_reset.h"

#include "connect_cubit.h"
#include "free_quota_service.h"
#include "notification_cubit.h"
#include "profile_cubit.h"
#include "registry.h"

namespace {

template <typename T> T *lookUp()
{
    return di().isRegistered<T>() ? &di().get<T>() : nullptr;
}

} // namespace

void AccountReset::addVpnSteps(AccountReset &reset, std::function<ConnectCubit *()> connect)
{
    // disconnect() ends a connection; reset() ends an attempt still under way (stopping whatever
    // core it started) and clears the node choice, proxy mode, node cache and tunnel configuration.
    reset.add(QStringLiteral("vpn disconnect"), [connect]() -> QCoro::Task<> {
        if (auto *c = connect())
            co_await c->disconnect();
    });
    reset.add(QStringLiteral("vpn reset"), [connect]() -> QCoro::Task<> {
        if (auto *c = connect())
            co_await c->reset();
    });
}

AccountReset AccountReset::fromRegistry()
{
    AccountReset reset;
    addVpnSteps(reset, [] { return lookUp<ConnectCubit>(); });
    reset.add(QStringLiteral("profile"), []() -> QCoro::Task<> {
        if (auto *p = lookUp<ProfileCubit>())
            p->reset();
        co_return;
    });
    reset.add(QStringLiteral("free quota"), []() -> QCoro::Task<> {
        if (auto *q = lookUp<FreeQuotaService>())
            q->reset();
        co_return;
    });
    reset.add(QStringLiteral("notifications"), []() -> QCoro::Task<> {
        if (auto *n = lookUp<NotificationCubit>())
            n->reset();
        co_return;
    });
    // The rewards programme and the pending checkout join here when their areas exist.
    return reset;
}

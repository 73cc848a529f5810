#include "account_reset.h"

#include "connect_cubit.h"
#include "free_quota_service.h"
#include "notification_cubit.h"
#include "pending_checkout_storage.h"
#include "profile_cubit.h"
#include "registry.h"

namespace {

template <typename T> T *lookUp()
{
    return di().isRegistered<T>() ? &di().get<T>() : nullptr;
}

} // namespace

AccountReset AccountReset::fromRegistry()
{
    AccountReset reset;
    // disconnect() acts only while connected; reset() clears the node choice, proxy mode, node
    // cache and tunnel configuration.
    reset.add(QStringLiteral("vpn disconnect"), []() -> QCoro::Task<> {
        if (auto *c = lookUp<ConnectCubit>())
            co_await c->disconnect();
    });
    reset.add(QStringLiteral("vpn reset"), []() -> QCoro::Task<> {
        if (auto *c = lookUp<ConnectCubit>())
            co_await c->reset();
    });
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
    // The stored checkout belongs to the account that created it; the crypto refusal stays for the run.
    reset.add(QStringLiteral("pending checkout"), []() -> QCoro::Task<> {
        if (auto *p = lookUp<PendingCheckoutStorage>())
            p->clear();
        co_return;
    });
    // The rewards programme joins here when its area exists.
    return reset;
}

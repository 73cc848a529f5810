/*
 * Makes the premium pages' holders and exposes the shared checkout tracker and profile to QML.
 * Page holders are new on each call and go to the page through ownedByPage, while the tracker and
 * profile stay with the registry. All the holders share one repository, and the premium and
 * checkout holders also share the pending checkout storage.
 */
#include "app/premium_screens.h"

#include "app/page_holder.h"
#include "core/analytics/analytics_service.h"
#include "core/di/registry.h"
#include "core/utils/clock.h"
#include "features/premium/checkout_cubit.h"
#include "features/premium/checkout_screen_tracker.h"
#include "features/premium/order_history_cubit.h"
#include "features/premium/pending_checkout_storage.h"
#include "features/premium/premium_cubit.h"
#include "features/premium/premium_repository.h"
#include "features/premium/token_format_source.h"
#include "features/profile/profile_cubit.h"
#include "platform/url_opener.h"

PremiumCubit *PremiumScreens::premium(QObject *owner)
{
    return ownedByPage(owner,
                       std::make_unique<PremiumCubit>(di().get<PremiumRepository>(), di().get<PendingCheckoutStorage>(),
                                                      di().get<TokenFormatSource>()));
}

CheckoutCubit *PremiumScreens::checkout(QObject *owner)
{
    // Profile and analytics are optional; a missing one becomes a null pointer instead of a failed
    // lookup.
    ProfileCubit *profile = di().isRegistered<ProfileCubit>() ? &di().get<ProfileCubit>() : nullptr;
    AnalyticsService *analytics = di().isRegistered<AnalyticsService>() ? &di().get<AnalyticsService>() : nullptr;
    // QPointer turns null when the profile is destroyed, so a reload asked for later does nothing
    // instead of touching a dead object.
    QPointer<ProfileCubit> profileRef(profile);
    auto reload = [profileRef]() -> QCoro::Task<void> {
        if (profileRef)
            co_await profileRef->loadAsync();
    };
    // Full encoding keeps reserved and non-ASCII characters escaped for the opener: a space goes
    // out as %20. The opener is looked up only when a link is launched.
    auto launcher = [](const QUrl &url) { return di().get<UrlOpener>().open(url.toString(QUrl::FullyEncoded)); };
    return ownedByPage(owner, std::make_unique<CheckoutCubit>(di().get<PremiumRepository>(),
                                                              di().get<PendingCheckoutStorage>(), reload, analytics,
                                                              launcher, Clock::system(), CheckoutTimings{}));
}

OrderHistoryCubit *PremiumScreens::orderHistory(QObject *owner)
{
    return ownedByPage(owner, std::make_unique<OrderHistoryCubit>(di().get<PremiumRepository>()));
}

// The registry keeps ownership; without the mark QML's collector could delete the tracker that
// DeepLinkService also uses.
CheckoutScreenTracker *PremiumScreens::tracker()
{
    auto *t = &di().get<CheckoutScreenTracker>();
    QJSEngine::setObjectOwnership(t, QJSEngine::CppOwnership);
    return t;
}

// Null when no profile is registered. Otherwise it is the same instance checkout() reloads, so
// pages see the refreshed membership.
ProfileCubit *PremiumScreens::profile()
{
    if (!di().isRegistered<ProfileCubit>())
        return nullptr;
    auto *p = &di().get<ProfileCubit>();
    QJSEngine::setObjectOwnership(p, QJSEngine::CppOwnership);
    return p;
}

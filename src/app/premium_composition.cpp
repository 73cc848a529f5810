#include "app/premium_composition.h"

#include "core/di/registry.h"
#include "core/network/api/premium_api.h"
#include "core/network/dio_client.h"
#include "core/router/app_router.h"
#include "core/utils/clock.h"
#include "features/home/checkout_resume_source.h"
#include "features/premium/checkout_screen_tracker.h"
#include "features/premium/pending_checkout_storage.h"
#include "features/premium/premium_repository.h"
#include "features/premium/token_format_source.h"
#include "platform/preferences.h"

#include <QUrl>

void composePremium(Registry &r)
{
    r.registerLazy<PremiumApi>([&r] { return std::make_shared<HttpPremiumApi>(r.get<DioClient>().httpClient()); });
    r.registerLazy<PremiumRepository>([&r] { return std::make_shared<PremiumRepository>(r.shared<PremiumApi>()); });
    r.registerLazy<PendingCheckoutStorage>(
        [&r] { return std::make_shared<PendingCheckoutStorage>(r.shared<Preferences>(), Clock::system()); });
    r.registerLazy<CheckoutScreenTracker>([] { return std::make_shared<CheckoutScreenTracker>(nullptr); });
    // The wallet's token registry replaces this once the wallet area is wired.
    if (!r.isRegistered<TokenFormatSource>())
        r.registerLazy<TokenFormatSource>([] { return std::make_shared<UnknownTokens>(); });

    auto resume = std::make_shared<CheckoutResumeSource>();
    resume->pendingOrder = [&r]() -> std::optional<QString> {
        const auto record = r.get<PendingCheckoutStorage>().read();
        return record ? std::optional<QString>(record->outTradeNo) : std::nullopt;
    };
    resume->dismissedOrder = [&r] { return r.get<PendingCheckoutStorage>().dismissedOutTradeNo(); };
    resume->screensShowing = [&r] { return r.get<CheckoutScreenTracker>().showingCount(); };
    resume->pushAndWait = [&r](QString location) -> QCoro::Task<> { co_await r.get<AppRouter>().pushAsync(location); };
    r.registerReady<CheckoutResumeSource>(resume);
}

/*
 * Registers the premium area and the adapter that lets the home shell return to an unfinished
 * checkout. The adapter combines the stored order, the count of open checkout pages and the
 * router, reading each from the registry when asked. Everything is made on first use except the
 * adapter itself, which exists as soon as composePremium returns.
 */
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

namespace {
// The home shell's way back to a checkout the user left: the stored order, the pages showing it,
// and the router.
class PendingCheckoutResume final : public CheckoutResumeSource {
public:
    explicit PendingCheckoutResume(Registry &r) : m_r(r) {}
    std::optional<QString> pendingOrder() const override
    {
        // Only the order number leaves the stored record; without a record the answer is nullopt.
        const auto record = m_r.get<PendingCheckoutStorage>().read();
        return record ? std::optional<QString>(record->outTradeNo) : std::nullopt;
    }
    std::optional<QString> dismissedOrder() const override
    {
        return m_r.get<PendingCheckoutStorage>().dismissedOutTradeNo();
    }
    int screensShowing() const override { return m_r.get<CheckoutScreenTracker>().showingCount(); }
    // The location is taken by value, so the coroutine frame keeps the string alive until the
    // awaited push completes.
    QCoro::Task<> pushAndWait(QString location) override { co_await m_r.get<AppRouter>().pushAsync(location); }

private:
    Registry &m_r;
};
} // namespace

void composePremium(Registry &r)
{
    r.registerLazy<PremiumApi>([&r] { return std::make_shared<HttpPremiumApi>(r.get<DioClient>().httpClient()); });
    // The repository shares ownership of the API object, which is made along with it.
    r.registerLazy<PremiumRepository>([&r] { return std::make_shared<PremiumRepository>(r.shared<PremiumApi>()); });
    r.registerLazy<PendingCheckoutStorage>(
        [&r] { return std::make_shared<PendingCheckoutStorage>(r.shared<Preferences>(), Clock::system()); });
    r.registerLazy<CheckoutScreenTracker>([] { return std::make_shared<CheckoutScreenTracker>(nullptr); });
    // The wallet's token registry replaces this once the wallet area is wired.
    if (!r.isRegistered<TokenFormatSource>())
        r.registerLazy<TokenFormatSource>([] { return std::make_shared<UnknownTokens>(); });

    // Made at once, but cheap: the constructor only stores the registry reference, so the storage,
    // tracker and router are still made on first use. homeShellHooks looks for this entry when it
    // builds its hooks.
    r.registerReady<CheckoutResumeSource>(std::make_shared<PendingCheckoutResume>(r));
}

#include "app_callbacks.h"

#include "consent_storage.h"
#include "logging.h"
#include "preference_keys.h"
#include "preferences.h"
#include "registry.h"

#if __has_include("token_storage.h")
#include "token_storage.h"
#define ORVA_HAVE_TOKEN_STORAGE 1
#endif

namespace AppCallbacks {

bool consentGiven()
{
    Registry &r = di();
    if (r.isRegistered<ConsentStorage>())
        return r.get<ConsentStorage>().isAccepted();
    if (r.isRegistered<Preferences>())
        return r.get<Preferences>().getBool(PrefKeys::consentAccepted).value_or(false);
    return false;
}

QCoro::Task<bool> hasStoredToken()
{
#ifdef ORVA_HAVE_TOKEN_STORAGE
    if (!di().isRegistered<TokenStorage>())
        co_return false;
    try {
        const bool has = co_await di().get<TokenStorage>().hasToken();
        co_return has;
    } catch (const std::exception &e) {
        qCWarning(lcAuth) << "Secure store unreadable; treating it as signed out:" << e.what();
    } catch (...) {
        qCWarning(lcAuth) << "Secure store unreadable; treating it as signed out";
    }
    co_return false;
#else
    co_return false;
#endif
}

QCoro::Task<bool> startupWaitCondition()
{
    if (!consentGiven())
        co_return false;
    co_return co_await hasStoredToken();
}

} // namespace AppCallbacks

/*
 * Decides whether the app may treat the user as signed in. startupWaitCondition checks consent
 * first and only then hands over to hasStoredToken, which turns exceptions into false so that
 * callers can await a plain bool.
 */
#include "app/startup_checks.h"

#include "base/logging.h"
#include "core/storage/consent_storage.h"
#include "core/storage/token_storage.h"

namespace StartupChecks {

QCoro::Task<bool> hasStoredToken(std::shared_ptr<TokenStorage> tokens)
{
    if (!tokens)
        co_return false;
    // The await sits inside the try, so an exception raised when the read resumes is caught as
    // well as one thrown by the call itself.
    try {
        const bool has = co_await tokens->hasToken();
        co_return has;
    } catch (const std::exception &e) {
        qCWarning(lcAuth) << "Secure store unreadable; treating it as signed out:" << e.what();
    } catch (...) {
        qCWarning(lcAuth) << "Secure store unreadable; treating it as signed out";
    }
    co_return false;
}

QCoro::Task<bool> startupWaitCondition(ConsentStorage &consent, std::shared_ptr<TokenStorage> tokens)
{
    if (!consent.isAccepted())
        co_return false;
    co_return co_await hasStoredToken(std::move(tokens));
}

} // namespace StartupChecks

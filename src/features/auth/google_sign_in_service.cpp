#include "features/auth/google_sign_in_service.h"

#include "core/config/env_config.h"

GoogleOAuthConfig GoogleSignInService::configFromEnv()
{
    return GoogleOAuthConfig{EnvConfig::googleDesktopClientId(), EnvConfig::googleDesktopClientSecret(),
                             EnvConfig::googleAuthorizationEndpoint(), EnvConfig::googleTokenEndpoint()};
}

GoogleSignInService::GoogleSignInService(UrlOpener &urls, WindowControl &window)
{
    const GoogleSignInTimings timings;
    DesktopGoogleOAuth::Hooks hooks;
    hooks.config = &GoogleSignInService::configFromEnv;
    hooks.openBrowser = [&urls, lifetime = timings.shortcutLifetime](QUrl address) {
        return GoogleSignInBrowser::open(std::move(address), lifetime, urls);
    };
    hooks.refocus = [&window] { GoogleSignInBrowser::refocusApp(window); };
    m_oauth = std::make_unique<DesktopGoogleOAuth>(std::move(hooks), timings);
}

GoogleSignInService::GoogleSignInService(std::unique_ptr<DesktopGoogleOAuth> oauth) : m_oauth(std::move(oauth))
{
}

GoogleSignInService::~GoogleSignInService() = default;

bool GoogleSignInService::isSupportedPlatform()
{
    return googleSignInSupported([] {
        return !EnvConfig::googleDesktopClientId().isEmpty() && !EnvConfig::googleDesktopClientSecret().isEmpty();
    });
}

QCoro::Task<GoogleSignInOutcome> GoogleSignInService::signIn()
{
    co_return co_await m_oauth->signIn();
}

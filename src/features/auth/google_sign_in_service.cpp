/*
 * Wires Google sign-in together: it turns the environment's client settings into a
 * GoogleOAuthConfig, builds a DesktopGoogleOAuth whose hooks reach the browser and the window, and
 * passes signIn on to it. The stored configuration also decides whether sign-in is offered.
 */
#include "features/auth/google_sign_in_service.h"

#include "core/config/env_config.h"

GoogleOAuthConfig GoogleSignInService::configFrom(const EnvConfig &env)
{
    return GoogleOAuthConfig{env.googleDesktopClientId(), env.googleDesktopClientSecret(),
                             env.googleAuthorizationEndpoint(), env.googleTokenEndpoint()};
}

GoogleSignInService::GoogleSignInService(UrlOpener &urls, WindowControl &window, GoogleOAuthConfig config)
    : m_config(std::move(config))
{
    const GoogleSignInTimings timings;
    DesktopGoogleOAuth::Hooks hooks;
    hooks.config = [config = m_config] { return config; };
    // The opener is held by reference here, as the window is in the next hook, so both must
    // outlive m_oauth. The configuration and the lifetime are copied into their lambdas.
    hooks.openBrowser = [&urls, lifetime = timings.shortcutLifetime](QUrl address) {
        return GoogleSignInBrowser::open(std::move(address), lifetime, urls);
    };
    hooks.refocus = [&window] { GoogleSignInBrowser::refocusApp(window); };
    m_oauth = std::make_unique<DesktopGoogleOAuth>(std::move(hooks), timings);
}

GoogleSignInService::GoogleSignInService(std::unique_ptr<DesktopGoogleOAuth> oauth, GoogleOAuthConfig config)
    : m_config(std::move(config)), m_oauth(std::move(oauth))
{
}

GoogleSignInService::~GoogleSignInService() = default;

bool GoogleSignInService::isSupportedPlatform(const GoogleOAuthConfig &config)
{
    return googleSignInSupported([&config] { return !config.clientId.isEmpty() && !config.clientSecret.isEmpty(); });
}

QCoro::Task<GoogleSignInOutcome> GoogleSignInService::signIn()
{
    co_return co_await m_oauth->signIn();
}

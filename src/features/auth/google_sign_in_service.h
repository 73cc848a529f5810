#pragma once

#include "features/auth/google_sign_in_oauth.h"

#include <memory>

class UrlOpener;
class WindowControl;

// Entry point of Google sign-in for the state holders. It owns the one DesktopGoogleOAuth.
class GoogleSignInService final {
public:
    // The product's flow: configuration from EnvConfig, the platform's browser and window.
    GoogleSignInService(UrlOpener &urls, WindowControl &window);
    explicit GoogleSignInService(std::unique_ptr<DesktopGoogleOAuth> oauth);
    ~GoogleSignInService();

    // True when both Google client settings of the configuration are present.
    static bool isSupportedPlatform();
    static bool googleSignInSupported(const std::function<bool()> &check) { return check(); }

    // The identity token; nothing when the user did not finish; the error text otherwise.
    QCoro::Task<GoogleSignInOutcome> signIn();

    DesktopGoogleOAuth &oauth() { return *m_oauth; }

    static GoogleOAuthConfig configFromEnv();

private:
    std::unique_ptr<DesktopGoogleOAuth> m_oauth;
};

#pragma once

#include "features/auth/google_sign_in_oauth.h"

#include <memory>

class EnvConfig;
class UrlOpener;
class WindowControl;

// Entry point of Google sign-in for the state holders. It owns the one DesktopGoogleOAuth.
class GoogleSignInService final {
public:
    // The product's flow: the configuration's client, the platform's browser and window.
    GoogleSignInService(UrlOpener &urls, WindowControl &window, GoogleOAuthConfig config);
    explicit GoogleSignInService(std::unique_ptr<DesktopGoogleOAuth> oauth, GoogleOAuthConfig config = {});
    ~GoogleSignInService();

    // True when both Google client settings of the configuration are present.
    static bool isSupportedPlatform(const GoogleOAuthConfig &config);
    bool isSupported() const { return isSupportedPlatform(m_config); }
    static bool googleSignInSupported(const std::function<bool()> &check) { return check(); }

    // The identity token; nothing when the user did not finish; the error text otherwise.
    QCoro::Task<GoogleSignInOutcome> signIn();

    DesktopGoogleOAuth &oauth() { return *m_oauth; }

    static GoogleOAuthConfig configFrom(const EnvConfig &env);

private:
    GoogleOAuthConfig m_config;
    std::unique_ptr<DesktopGoogleOAuth> m_oauth;
};

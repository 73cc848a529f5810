#pragma once

#include "core/network/http_client.h"
#include "features/auth/google_sign_in_loopback.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <expected>
#include <functional>
#include <memory>
#include <optional>

class UrlOpener;
class WindowControl;

// The fixed waits of the Google sign-in flow.
struct GoogleSignInTimings {
    std::chrono::milliseconds callbackWait{90000};     // from the start of the wait to the browser's answer
    std::chrono::milliseconds tokenExchange{30000};    // the token endpoint's connect/send/receive limit
    std::chrono::milliseconds shortcutLifetime{60000}; // the Internet shortcut's life on Windows
};

// Where the flow goes and as whom; read from the configuration at the start of every flow.
struct GoogleOAuthConfig {
    QString clientId;
    QString clientSecret;
    QString authorizationEndpoint;
    QString tokenEndpoint;
};

// The Google identity token, nothing when the user did not finish (cancelled, refused, no browser,
// time limit), or the text of the error that stopped the flow.
using GoogleSignInOutcome = std::expected<std::optional<QString>, QString>;

// The installed-application flow with PKCE in the user's browser, answered on a loopback server.
// Codes, the verifier, the secret and the tokens never reach a log.
class DesktopGoogleOAuth final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DesktopGoogleOAuth)
public:
    struct Hooks {
        std::function<GoogleOAuthConfig()> config;
        // Opens the address in the user's browser; false when no browser could be opened.
        std::function<QCoro::Task<bool>(QUrl)> openBrowser;
        // Shows the application window and gives it the focus.
        std::function<void()> refocus;
    };

    explicit DesktopGoogleOAuth(Hooks hooks, GoogleSignInTimings timings = {}, QObject *parent = nullptr);
    ~DesktopGoogleOAuth() override;

    QCoro::Task<GoogleSignInOutcome> signIn();

    // The port of the flow that waits now (0 when none); tests use it.
    quint16 activePort() const;

private:
    QCoro::Task<void> cancelActive();
    QCoro::Task<std::expected<QString, QString>> exchangeCode(GoogleOAuthConfig config, QString code, QString verifier,
                                                              quint16 port);

    Hooks m_hooks;
    GoogleSignInTimings m_timings;
    HttpClient m_http; // its own client: no base URL, no bearer token, no device headers, no logging
    std::shared_ptr<LoopbackCallbackServer> m_active;
};

// The platform's way to put the sign-in page in front of the user.
namespace GoogleSignInBrowser {
// On Windows the Internet-shortcut route first, then the URL opener; elsewhere the URL opener.
QCoro::Task<bool> open(QUrl address, std::chrono::milliseconds shortcutLifetime, UrlOpener &urls);
// Shows the application window and gives it the focus; errors are ignored.
void refocusApp(WindowControl &window);
} // namespace GoogleSignInBrowser

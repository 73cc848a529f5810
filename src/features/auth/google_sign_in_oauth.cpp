/*
 * Runs a browser sign-in from start to identity token: it opens a local listener, sends the user
 * to the authorization address, waits for the redirect and trades the returned code for a token.
 * Each run keeps its own listener, verifier and state in local variables, while m_active points to
 * the latest listener so that a new run can end an earlier one.
 */
#include "features/auth/google_sign_in_oauth.h"

#include "base/logging.h"
#include "features/auth/google_sign_in_pkce.h"

#include <QJsonObject>

DesktopGoogleOAuth::DesktopGoogleOAuth(Hooks hooks, GoogleSignInTimings timings, QObject *parent)
    : QObject(parent), m_hooks(std::move(hooks)), m_timings(timings), m_http(QUrl())
{
    m_http.setDefaultTimeout(m_timings.tokenExchange);
}

DesktopGoogleOAuth::~DesktopGoogleOAuth()
{
    if (m_active)
        m_active->close();
}

quint16 DesktopGoogleOAuth::activePort() const
{
    return m_active ? m_active->port() : 0;
}

QCoro::Task<void> DesktopGoogleOAuth::cancelActive()
{
    // The member is emptied before closing, because closing can resume the earlier flow, which
    // compares m_active with its own listener.
    if (auto old = std::exchange(m_active, nullptr)) {
        qCInfo(lcAuth) << "an earlier Google sign-in was replaced by a new one";
        old->close();
    }
    co_return;
}

QCoro::Task<GoogleSignInOutcome> DesktopGoogleOAuth::signIn()
{
    co_await cancelActive();

    // The local shared pointer keeps this flow's listener alive even when a newer flow takes over
    // m_active.
    auto server = std::make_shared<LoopbackCallbackServer>();
    // Listening comes before the address is built, since the redirect address needs the actual
    // port.
    if (!server->start())
        co_return std::unexpected(QStringLiteral("Could not start the sign-in callback listener"));
    m_active = server;

    const GoogleOAuthConfig config = m_hooks.config ? m_hooks.config() : GoogleOAuthConfig{};
    const quint16 port = server->port();
    // Only the challenge goes into the browser's address; the verifier stays here until the code
    // exchange.
    const PkcePair pkce = GoogleOAuthPieces::generatePkcePair();
    const QString state = GoogleOAuthPieces::randomUrlSafeToken(32);
    const QUrl address = GoogleOAuthPieces::buildGoogleAuthUri(config.authorizationEndpoint, config.clientId,
                                                               pkce.challenge, port, state);

    // The limit runs from before the browser opens.
    server->arm(state, m_timings.callbackWait);

    // Starts as "no token, no error", which is what remains when no browser opens or the wait is
    // cancelled.
    GoogleSignInOutcome outcome = std::optional<QString>();
    bool opened = false;
    if (m_hooks.openBrowser)
        opened = co_await m_hooks.openBrowser(address);
    if (!opened) {
        qCWarning(lcAuth) << "no browser could be opened for Google sign-in";
    } else {
        const OAuthCallbackOutcome callback = co_await server->waitForCallback();
        if (!callback) {
            outcome = std::unexpected(callback.error());
        } else if (!callback->cancelled && callback->code) {
            // The same port is passed again because the token request must repeat the redirect
            // address used in the authorization request.
            const auto token = co_await exchangeCode(config, *callback->code, pkce.verifier, port);
            if (token)
                outcome = std::optional<QString>(*token);
            else
                outcome = std::unexpected(token.error());
        }
    }

    server->close();
    // A newer flow may have replaced m_active during one of the suspensions; its listener must not
    // be dropped here.
    if (m_active == server)
        m_active.reset();
    if (m_hooks.refocus)
        m_hooks.refocus();
    co_return outcome;
}

QCoro::Task<std::expected<QString, QString>> DesktopGoogleOAuth::exchangeCode(GoogleOAuthConfig config, QString code,
                                                                              QString verifier, quint16 port)
{
    HttpRequest r;
    r.method = "POST";
    r.path = config.tokenEndpoint;
    r.timeout = m_timings.tokenExchange;
    r.headers.insert("Content-Type", "application/x-www-form-urlencoded");
    r.rawBody = GoogleOAuthPieces::formBody({
        {QStringLiteral("grant_type"), QStringLiteral("authorization_code")},
        {QStringLiteral("code"), code},
        {QStringLiteral("client_id"), config.clientId},
        {QStringLiteral("client_secret"), config.clientSecret},
        {QStringLiteral("code_verifier"), verifier},
        {QStringLiteral("redirect_uri"), GoogleOAuthPieces::loopbackRedirectUri(port)},
    });
    const HttpResult result = co_await m_http.sendBare(std::move(r));
    if (!result) {
        const HttpError &e = result.error();
        qCWarning(lcAuth) << "Google token exchange failed, status" << (e.response ? e.response->status : 0);
        // A timeout is told apart first, then an answer with a status; what is left is reported as
        // a network error. The response body stays out of these texts.
        if (e.kind == HttpError::Kind::Timeout)
            co_return std::unexpected(QStringLiteral("Google token exchange timed out"));
        if (e.response)
            co_return std::unexpected(
                QStringLiteral("Google token exchange failed with status %1").arg(e.response->status));
        co_return std::unexpected(QStringLiteral("Google token exchange failed: network error"));
    }
    // A body that is not a JSON object yields an undefined value here, so it ends in the same
    // error as a missing or empty token.
    const QJsonValue idToken = result->json().toObject().value(QStringLiteral("id_token"));
    if (!idToken.isString() || idToken.toString().isEmpty())
        co_return std::unexpected(QStringLiteral("Google token response carried no id_token"));
    co_return idToken.toString();
}

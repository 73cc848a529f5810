#pragma once

#include "core/network/http_client.h"
#include "core/network/token_refresher.h"

#include <QFuture>
#include <QList>
#include <QUrl>

#include <memory>

class SessionExpiredHandler;
class TokenStorage;

// First step of the service client. Puts the stored access token on every request; when a call
// fails with 401 it renews the tokens once for every call that fails meanwhile and sends them all
// again in arrival order. When the service refuses the renewal, the waiting calls fail, the session
// is marked expired until the next sign-in, and the end-of-session flow runs.
//
// Make it with std::make_shared: a renewal keeps the interceptor alive until it is done.
class AuthInterceptor final : public HttpInterceptor, public std::enable_shared_from_this<AuthInterceptor> {
public:
    AuthInterceptor(std::shared_ptr<TokenStorage> storage, QUrl baseUrl, SessionExpiredHandler &sessionExpired,
                    TokenRefresherTimings timings = {});
    ~AuthInterceptor() override;

    QCoro::Task<void> onRequest(HttpRequest &request) override;
    QCoro::Task<std::optional<HttpResult>> onError(const HttpError &error) override;

    // After every successful sign-in: 401s start renewals again.
    void resetSessionState() { m_sessionExpired = false; }

    bool isRefreshing() const { return m_refreshing; }
    bool isSessionExpired() const { return m_sessionExpired; }
    int queuedCount() const { return int(m_queue.size()); }

    // Paths whose 401 is the call's own answer (a wrong password, say), never a lost session.
    [[nodiscard]] static bool isExemptPath(const QString &path);

    static inline const QString kSessionExpiredMessage = QStringLiteral("Session expired");

private:
    struct Waiter;

    QCoro::Task<void> runRenewal(std::shared_ptr<Waiter> starter);
    QCoro::Task<HttpResult> resolveWithRetry(HttpRequest request);
    void settle(const std::shared_ptr<Waiter> &waiter, HttpResult result);

    std::shared_ptr<TokenStorage> m_storage;
    std::unique_ptr<TokenRefresher> m_refresher;
    std::unique_ptr<HttpClient> m_bare; // retries go out on the transport alone
    SessionExpiredHandler *m_sessionExpired_handler;
    bool m_refreshing = false;
    bool m_sessionExpired = false;
    QList<std::shared_ptr<Waiter>> m_queue;
};

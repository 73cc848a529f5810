/*
 * Adds the stored token to outgoing requests and recovers calls that fail with 401. The first such
 * call starts runRenewal; those that fail while it runs wait in m_queue, each as a Waiter whose
 * future onError awaits. The outcome of the renewal decides what settle gives them: the answer of
 * a retry, or an error. m_refreshing keeps it to one renewal at a time, and m_sessionExpired stops
 * new ones until resetSessionState is called. The state has no lock, so it relies on all calls
 * running on one thread.
 */
#include "core/network/auth_interceptor.h"

#include "base/logging.h"
#include "core/storage/token_storage.h"
#include "core/utils/guarded_task.h"
#include "core/utils/session_expired_handler.h"

#include <QCoroFuture>
#include <QPromise>

// One call held back by a 401. The promise is started at once so that its future can be awaited;
// result stays empty until settle fills it.
struct AuthInterceptor::Waiter {
    explicit Waiter(HttpError e) : error(std::move(e))
    {
        future = promise.future();
        promise.start();
    }
    HttpError error; // the call's own 401
    QPromise<void> promise;
    QFuture<void> future;
    std::optional<HttpResult> result;
};

namespace {

// Reads the storage anew each time, so a retry picks up the token stored by then. A missing or
// empty token leaves the headers as they are.
QCoro::Task<void> setBearer(TokenStorage &storage, HttpRequest &request)
{
    const auto access = co_await storage.readAccess();
    if (!access) {
        qCWarning(lcAuth) << "Access token unreadable; request goes out without it";
        co_return;
    }
    if (access->has_value() && !(*access)->isEmpty())
        request.headers.insert(QByteArrayLiteral("Authorization"), QByteArrayLiteral("Bearer ") + (*access)->toUtf8());
}

HttpResult rejected(HttpError error)
{
    return std::unexpected(std::move(error));
}

} // namespace

// The refresher gets the same storage that setBearer reads. The handler is kept as a plain pointer
// and must outlive this object.
AuthInterceptor::AuthInterceptor(std::shared_ptr<TokenStorage> storage, QUrl baseUrl,
                                 SessionExpiredHandler &sessionExpired, TokenRefresherTimings timings)
    : m_storage(storage), m_refresher(std::make_unique<TokenRefresher>(storage, std::move(baseUrl), timings)),
      m_bare(std::make_unique<HttpClient>(QUrl())), m_sessionExpired_handler(&sessionExpired)
{
}

AuthInterceptor::~AuthInterceptor() = default;

// Four of the paths match anywhere in the text, the last one only at its end: "/auth/login/x" is
// exempt, "/auth/oauth/google/x" is not.
bool AuthInterceptor::isExemptPath(const QString &path)
{
    return path.contains(QLatin1String("/auth/refresh")) || path.contains(QLatin1String("/auth/login")) ||
           path.contains(QLatin1String("/auth/register")) || path.contains(QLatin1String("/auth/logout")) ||
           path.endsWith(QLatin1String("/auth/oauth/google"));
}

QCoro::Task<void> AuthInterceptor::onRequest(HttpRequest &request)
{
    co_await setBearer(*m_storage, request);
}

QCoro::Task<std::optional<HttpResult>> AuthInterceptor::onError(const HttpError &error)
{
    if (!error.response || error.response->status != 401)
        co_return std::nullopt;
    if (isExemptPath(error.request.path))
        co_return std::nullopt;
    if (m_sessionExpired)
        co_return std::optional<HttpResult>(rejected(error));

    auto waiter = std::make_shared<Waiter>(error);
    if (m_refreshing) {
        m_queue.append(waiter);
    } else {
        // Set before runRenewal is called, because a QCoro task runs at once up to its first
        // suspension. If it finished in that stretch, setting the flag afterwards would leave it
        // true for good. The isFinished check below covers the same case.
        m_refreshing = true;
        // The renewal runs on its own so that the starter gets its answer as soon as its retry is
        // done, while the queue is still being worked through.
        guardedTask(runRenewal(waiter), "Token renewal");
    }
    const QFuture<void> done = waiter->future;
    if (!done.isFinished())
        co_await done;
    co_return waiter->result;
}

// The result must be in place before finish(), which wakes the caller that reads it.
void AuthInterceptor::settle(const std::shared_ptr<Waiter> &waiter, HttpResult result)
{
    waiter->result = std::move(result);
    waiter->promise.finish();
}

// An exception becomes an Unknown error for this one call, so the loop over the queue goes on with
// the next.
QCoro::Task<HttpResult> AuthInterceptor::resolveWithRetry(HttpRequest request)
{
    try {
        co_await setBearer(*m_storage, request);
        co_return co_await m_bare->sendBare(std::move(request));
    } catch (const std::exception &e) {
        co_return rejected(HttpError{HttpError::Kind::Unknown, QString::fromUtf8(e.what()), request, std::nullopt});
    }
}

QCoro::Task<void> AuthInterceptor::runRenewal(std::shared_ptr<Waiter> starter)
{
    // Keeps this object alive while the renewal runs, when it is shared (it always is in the app).
    const std::shared_ptr<AuthInterceptor> keepAlive = weak_from_this().lock();
    try {
        const TokenRefresher::Result renewal = co_await m_refresher->renew();
        switch (renewal.outcome) {
        case TokenRefresher::Outcome::Renewed: {
            settle(starter, co_await resolveWithRetry(starter->error.request));
            // The queue is tested again after each wait, since calls can still join it: with B and
            // C queued, a D that fails during B's retry is sent after C. Each waiter is taken off
            // before the wait, so no iterator is held across it.
            while (!m_queue.isEmpty()) {
                const std::shared_ptr<Waiter> next = m_queue.takeFirst();
                settle(next, co_await resolveWithRetry(next->error.request));
            }
            break;
        }
        case TokenRefresher::Outcome::Refused: {
            m_sessionExpired = true;
            const auto waiting = std::exchange(m_queue, {});
            for (const auto &w : waiting)
                settle(w, rejected(HttpError{HttpError::Kind::Cancel, kSessionExpiredMessage, w->error.request,
                                             std::nullopt}));
            settle(starter, rejected(starter->error));
            // This branch returns early and so must clear the flag itself, before the
            // end-of-session flow starts.
            m_refreshing = false;
            guardedTask(m_sessionExpired_handler->handle(), "Ending the session");
            co_return;
        }
        case TokenRefresher::Outcome::TransportFailed: {
            // The service was not reached (or failed on its side): that says nothing about the
            // session. Every call fails as a network failure and the tokens stay.
            const auto waiting = std::exchange(m_queue, {});
            // The new errors carry no response, so the 401 is not passed on, and m_sessionExpired
            // stays false: the next 401 tries a renewal again.
            for (const auto &w : waiting)
                settle(w,
                       rejected(HttpError{renewal.error.kind, renewal.error.message, w->error.request, std::nullopt}));
            settle(starter, rejected(HttpError{renewal.error.kind, renewal.error.message, starter->error.request,
                                               std::nullopt}));
            break;
        }
        }
    } catch (const std::exception &e) {
        qCWarning(lcAuth) << "Token renewal stopped:" << e.what();
        const auto waiting = std::exchange(m_queue, {});
        for (const auto &w : waiting)
            if (!w->result)
                settle(w, rejected(HttpError{HttpError::Kind::Unknown, QString::fromUtf8(e.what()), w->error.request,
                                             std::nullopt}));
        // The starter may already have its retry's answer when a later step throws; that answer
        // must not be replaced.
        if (!starter->result)
            settle(starter, rejected(starter->error));
    }
    m_refreshing = false;
}

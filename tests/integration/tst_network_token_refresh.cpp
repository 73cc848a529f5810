/*
 * Checks how the client stack renews an expired access token, using the real interceptors, storage
 * and session handler against a FakeService on loopback. A call to /data gets a 401 for the old
 * token, the AuthInterceptor starts one renewal while later 401s wait for it, and the outcome
 * decides whether the calls are retried, cancelled or failed as a network error. The tests steer
 * this through reply delays, which fix the order in which 401s arrive and whether they meet a
 * renewal still under way. They then read the results from the requests the service recorded, the
 * token store and the hook counters of Stack. Other tests cover the headers, the log and the end
 * of the session by itself.
 */
#include "core/error/failure_helpers.h"
#include "core/network/auth_interceptor.h"
#include "core/network/client_context_interceptor.h"
#include "core/network/device_context.h"
#include "core/network/dio_client.h"
#include "core/network/exchange_logger.h"
#include "core/storage/token_storage.h"
#include "core/utils/session_expired_handler.h"
#include "fake_service.h"
#include "features/auth/auth_repository.h"
#include "platform/device_info.h"
#include "platform/secure_store_memory.h"
#include "test_util.h"

#include <QCoroFuture>
#include <QJsonObject>
#include <QPromise>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// The client stack as the registry builds it, over loopback, with short timings and its own
// end-of-session handler whose hooks count what they were asked to do.
struct Stack {
    // Declared first, so the service is there before the members built on its address and is
    // destroyed after them.
    FakeService svc;
    std::shared_ptr<InMemorySecureStore> store = std::make_shared<InMemorySecureStore>();
    std::shared_ptr<TokenStorage> storage = std::make_shared<TokenStorage>(store);
    // This lambda and the hooks below capture `this`, so a Stack must stay where it was built and
    // not be copied or moved.
    SessionExpiredHandler handler{[this] { return storage; }};
    std::shared_ptr<AuthInterceptor> auth;
    std::unique_ptr<DioClient> dio;
    QStringList logLines;
    int disconnects = 0;
    QStringList toasts;
    QStringList navigations;

    explicit Stack(TokenRefresherTimings refreshTimings = {1000ms, 1000ms})
    {
        svc.start();
        SessionExpiredHooks hooks;
        // The co_return makes this lambda a coroutine, which the hook's return type needs even
        // though nothing is awaited.
        hooks.disconnectVpn = [this]() -> QCoro::Task<void> {
            ++disconnects;
            co_return;
        };
        hooks.viewIsUp = [] { return true; };
        hooks.goTo = [this](const QString &l) { navigations.append(l); };
        hooks.showError = [this](const QString &m) { toasts.append(m); };
        handler.setHooks(hooks);
        auth = std::make_shared<AuthInterceptor>(storage, QUrl(svc.baseUrl()), handler, refreshTimings);
        // The accents and the long dash in the device name are there to be converted:
        // headersOnTheRightCalls expects "Cafe-Buro" on the wire.
        auto context = std::make_shared<ClientContextInterceptor>(
            std::make_shared<DeviceContext>(std::make_shared<FixedDeviceInfo>(QStringLiteral("Café—Büro"), QString())));
        auto logger = std::make_shared<ExchangeLogger>();
        logger->setSink([this](const QString &line) { logLines.append(line); });
        dio = std::make_unique<DioClient>(QUrl(svc.baseUrl()), auth, context, logger, DioClientTimings{2000ms, 2000ms});
        // Written straight into the store, without going through TokenStorage. "old-access" is a
        // token that serveData() refuses, so the first /data call of a test meets a 401.
        store->entries.insert(TokenStorage::kAccessKey, QStringLiteral("old-access"));
        store->entries.insert(TokenStorage::kRefreshKey, QStringLiteral("refresh-0"));
    }

    // GET /data answers 401 unless the bearer is the renewed token; `n` tells the calls apart and
    // `delays[n]` holds back the first (401) answer of call n.
    void serveData(QHash<int, int> delays = {})
    {
        // `delays` is captured by value because the service keeps this handler after serveData()
        // has returned. A call number missing from the map gets a delay of 0.
        svc.on("GET", QStringLiteral("/data"), [delays](const FakeService::Request &r) {
            const int n = r.query.queryItemValue(QStringLiteral("n")).toInt();
            if (r.header("Authorization") != "Bearer access-1")
                return FakeService::Reply::envelope(QJsonValue(QJsonValue::Undefined), 401, QStringLiteral("expired"),
                                                    401)
                    .after(delays.value(n));
            return FakeService::Reply::envelope(QJsonObject{{QStringLiteral("n"), n}});
        });
    }

    // A QCoro task starts running when it is called, so the request is under way before anyone
    // awaits the result. The query stays alive in the coroutine frame.
    QCoro::Task<HttpResult> getData(int n)
    {
        QUrlQuery q;
        q.addQueryItem(QStringLiteral("n"), QString::number(n));
        co_return co_await dio->httpClient().get(QStringLiteral("/data"), q);
    }

    // Lists the `n` of the /data requests that carried the renewed token, in the order the service
    // recorded them. First attempts sent with "old-access" are left out.
    QList<int> retriedOrder() const
    {
        QList<int> out;
        for (const auto &r : svc.requestsTo(QStringLiteral("/data")))
            if (r.header("Authorization") == "Bearer access-1")
                out.append(r.query.queryItemValue(QStringLiteral("n")).toInt());
        return out;
    }
};

// Starts the three calls before awaiting the first, so they overlap. The results come back in call
// order whatever order the answers arrive in: if call 3 finishes first, its result is still
// out[2].
QCoro::Task<QList<HttpResult>> all3(Stack &s)
{
    auto a = s.getData(1);
    auto b = s.getData(2);
    auto c = s.getData(3);
    QList<HttpResult> out;
    out.append(co_await std::move(a));
    out.append(co_await std::move(b));
    out.append(co_await std::move(c));
    co_return out;
}

} // namespace

class TstNetworkTokenRefresh final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Call 3 gets its 401 at about 0 ms and starts the renewal, whose answer takes 250 ms. The
    // 401s of call 2 at 60 ms and call 1 at 120 ms find it running and wait. The retries then go
    // out as 3, 2, 1, the order of the 401s and not of the calls.
    void concurrent401sRenewOnceAndRetryInArrivalOrder()
    {
        Stack s;
        installHappyPath(s.svc);
        // Renewal answers late, so all three 401s meet it; they arrive in the order 3, 2, 1.
        s.svc.on("POST", QStringLiteral("/auth/refresh"), [&s](const FakeService::Request &r) {
            // Accepts just the refresh token the store began with, so a renewal sent with anything
            // else would be refused and the calls would fail.
            const QString given = r.json().toObject().value(QStringLiteral("refresh_token")).toString();
            if (given != QLatin1String("refresh-0"))
                return FakeService::Reply::envelope(QJsonValue(QJsonValue::Undefined), 1011, QStringLiteral("bad"),
                                                    401);
            return FakeService::Reply::envelope(
                       QJsonObject{{QStringLiteral("access_token"), QStringLiteral("access-1")},
                                   {QStringLiteral("refresh_token"), QStringLiteral("refresh-1")}})
                .after(250);
        });
        s.serveData({{1, 120}, {2, 60}, {3, 0}});

        const QList<HttpResult> results = await(all3(s));
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(results[i].has_value(), qPrintable(results[i] ? QString() : results[i].error().message));
            QCOMPARE(results[i]
                         ->json()
                         .toObject()
                         .value(QStringLiteral("data"))
                         .toObject()
                         .value(QStringLiteral("n"))
                         .toInt(),
                     i + 1);
        }
        QCOMPARE(s.svc.countTo(QStringLiteral("/auth/refresh")), 1);
        QCOMPARE(s.retriedOrder(), (QList<int>{3, 2, 1}));
        // The renewal carries no bearer and no device headers.
        const auto renewal = s.svc.requestsTo(QStringLiteral("/auth/refresh")).first();
        QVERIFY(renewal.header("Authorization").isEmpty());
        QVERIFY(renewal.header("X-Device-Name").isEmpty());
        QCOMPARE(s.store->entries.value(TokenStorage::kAccessKey), QStringLiteral("access-1"));
        QCOMPARE(s.store->entries.value(TokenStorage::kRefreshKey), QStringLiteral("refresh-1"));
        // Nothing may stay behind in the interceptor: a call left in the queue would never be
        // answered.
        QVERIFY(!s.auth->isRefreshing());
        QCOMPARE(s.auth->queuedCount(), 0);
        // Handled 401s and retries are not logged as errors; the renewal itself is not logged.
        QVERIFY(std::none_of(s.logLines.cbegin(), s.logLines.cend(), [](const QString &l) {
            return l.contains(QLatin1String("ERROR")) || l.contains(QLatin1String("refresh"));
        }));
    }

    // Each row is a renewal answer that must end the session, given as the body and status to send
    // and whether a refresh token is stored at all.
    void refusedRenewal_data()
    {
        QTest::addColumn<QByteArray>("refreshBody");
        QTest::addColumn<int>("refreshStatus");
        QTest::addColumn<bool>("refreshTokenStored");
        QTest::newRow("401") << QByteArray(R"({"code":1011,"message":"expired"})") << 401 << true;
        QTest::newRow("403") << QByteArray(R"({"code":403,"message":"no"})") << 403 << true;
        // Another 4xx refuses the refresh token too, with or without an envelope.
        QTest::newRow("400 bare") << QByteArray("bad request") << 400 << true;
        QTest::newRow("404 envelope code 0") << QByteArray(R"({"code":0})") << 404 << true;
        QTest::newRow("422 no body") << QByteArray() << 422 << true;
        // The HTTP status alone does not decide: a non-zero envelope code refuses the renewal even
        // with a 200.
        QTest::newRow("non-zero code in 200") << QByteArray(R"({"code":1012,"message":"no"})") << 200 << true;
        // Code 0 is not enough either; without a usable access token there is nothing to retry
        // with.
        QTest::newRow("empty access token") << QByteArray(R"({"code":0,"data":{"access_token":""}})") << 200 << true;
        // The body and status of this row go unused, because no renewal is sent without a refresh
        // token.
        QTest::newRow("no refresh token stored") << QByteArray() << 200 << false;
    }
    // Call 1 gets its 401 at once and starts the renewal, which is refused after 200 ms. The 401s
    // of calls 2 and 3, at 40 and 80 ms, arrive in between and wait. In the row without a stored
    // refresh token there is no such wait, so the three calls keep their own 401s.
    void refusedRenewal()
    {
        QFETCH(QByteArray, refreshBody);
        QFETCH(int, refreshStatus);
        QFETCH(bool, refreshTokenStored);
        Stack s;
        if (!refreshTokenStored)
            s.store->entries.remove(TokenStorage::kRefreshKey);
        s.svc.on("POST", QStringLiteral("/auth/refresh"),
                 FakeService::Reply::raw(refreshBody, refreshStatus, "application/json").after(200));
        s.serveData({{1, 0}, {2, 40}, {3, 80}});

        const QList<HttpResult> results = await(all3(s));
        // The starter keeps its own 401; the calls that waited fail as cancelled, without an answer.
        QVERIFY(!results[0]);
        QCOMPARE(results[0].error().response->status, 401);
        QCOMPARE(failureFromDio(results[0].error()), Failure::auth());
        for (int i : {1, 2}) {
            QVERIFY(!results[i]);
            if (!refreshTokenStored) {
                // Nothing to wait for: the session was over before these 401s arrived.
                QCOMPARE(failureFromDio(results[i].error()), Failure::auth());
                continue;
            }
            QCOMPARE(results[i].error().kind, HttpError::Kind::Cancel);
            QCOMPARE(results[i].error().message, QStringLiteral("Session expired"));
            // A cancelled call maps to a network failure, so of the three callers just the starter
            // reports an authentication failure.
            QCOMPARE(failureFromDio(results[i].error()), Failure::network());
        }
        QCOMPARE(s.svc.countTo(QStringLiteral("/auth/refresh")), refreshTokenStored ? 1 : 0);
        QVERIFY(s.auth->isSessionExpired());

        // The end of the session runs once, after the calls were answered.
        QTRY_COMPARE(s.navigations, QStringList{QStringLiteral("/login")});
        QCOMPARE(s.toasts, QStringList{QStringLiteral("Session expired, please log in again")});
        QCOMPARE(s.disconnects, 1);
        QVERIFY(!s.store->entries.contains(TokenStorage::kAccessKey));

        // Later 401s fail at once, without another renewal or another end of the session.
        s.store->entries.insert(TokenStorage::kAccessKey, QStringLiteral("x"));
        const HttpResult later = await(s.getData(4));
        QVERIFY(!later);
        QCOMPARE(later.error().response->status, 401);
        QCOMPARE(s.svc.countTo(QStringLiteral("/auth/refresh")), refreshTokenStored ? 1 : 0);
        QCOMPARE(s.navigations.size(), 1);

        // After a sign-in, a 401 starts a renewal again.
        s.auth->resetSessionState();
        s.store->entries.insert(TokenStorage::kRefreshKey, QStringLiteral("refresh-0"));
        s.svc.on(
            "POST", QStringLiteral("/auth/refresh"),
            FakeService::Reply::envelope(QJsonObject{{QStringLiteral("access_token"), QStringLiteral("access-1")}}));
        const HttpResult again = await(s.getData(5));
        QVERIFY(again.has_value());
        // The answer had no refresh token: the stored one stays.
        QCOMPARE(s.store->entries.value(TokenStorage::kRefreshKey), QStringLiteral("refresh-0"));
    }

    // These answers say nothing final about the refresh token, so the session must survive them,
    // in contrast to the rows of refusedRenewal.
    void renewalTransportFailureKeepsTheSession_data()
    {
        QTest::addColumn<int>("mode"); // 0 dropped, 1 HTTP 503, 2 too slow, 3 non-JSON 200, 4 408, 5 429
        QTest::newRow("connection dropped") << 0;
        QTest::newRow("HTTP 503") << 1;
        // 408 and 429 are exceptions among the 4xx statuses: a 422 in refusedRenewal ends the
        // session, while a 429 here leaves it alone.
        QTest::newRow("HTTP 408") << 4;
        QTest::newRow("HTTP 429") << 5;
        QTest::newRow("timeout") << 2;
        // An unreadable body counts as a transport failure with a 200, though "bad request" with a
        // 400 is a refusal in refusedRenewal.
        QTest::newRow("unreadable 200") << 3;
    }
    void renewalTransportFailureKeepsTheSession()
    {
        QFETCH(int, mode);
        // The 1500 ms reply of mode 2 overruns these 300 ms but stays under the 2000 ms given to
        // the DioClient, so it is the renewal's own limit that runs out.
        Stack s(TokenRefresherTimings{300ms, 300ms});
        FakeService::Reply reply;
        switch (mode) {
        case 0:
            reply = FakeService::Reply::dropped();
            break;
        case 1:
            // The 100 ms delay, here and in the modes below, lets the 401s of calls 2 and 3, at 20
            // and 40 ms, join the renewal. In mode 0 the first renewal can be over before they
            // arrive, so the number of renewals is not fixed in this test.
            reply = FakeService::Reply::raw("<html>down</html>", 503, "text/html").after(100);
            break;
        case 2:
            reply =
                FakeService::Reply::envelope(QJsonObject{{QStringLiteral("access_token"), QStringLiteral("access-1")}})
                    .after(1500);
            break;
        case 4:
            reply = FakeService::Reply::raw(R"({"code":1,"message":"slow"})", 408, "application/json").after(100);
            break;
        case 5:
            reply = FakeService::Reply::raw(R"({"code":1018,"message":"later"})", 429, "application/json").after(100);
            break;
        default:
            reply = FakeService::Reply::raw("not json", 200, "text/plain").after(100);
            break;
        }
        s.svc.on("POST", QStringLiteral("/auth/refresh"), reply);
        s.serveData({{1, 0}, {2, 20}, {3, 40}});

        const QList<HttpResult> results = await(all3(s));
        for (const HttpResult &r : results) {
            QVERIFY(!r);
            // Even the call that started the renewal loses its 401 here. Had it kept that answer,
            // failureFromDio would report an authentication failure although the session is still
            // good.
            QVERIFY(!r.error().response);
            QCOMPARE(failureFromDio(r.error()), Failure::network());
        }
        QVERIFY(!s.auth->isSessionExpired());
        QVERIFY(!s.auth->isRefreshing());
        QCOMPARE(s.store->entries.value(TokenStorage::kAccessKey), QStringLiteral("old-access"));
        QCOMPARE(s.store->entries.value(TokenStorage::kRefreshKey), QStringLiteral("refresh-0"));
        QVERIFY(s.navigations.isEmpty());
        QCOMPARE(s.disconnects, 0);

        // The next 401 tries a renewal again.
        installHappyPath(s.svc);
        const HttpResult next = await(s.getData(4));
        QVERIFY(next.has_value());
    }

    // The renewal succeeds but /data refuses the new token too. The service sees the first attempt
    // and one retry, then the second 401 goes to the caller. Renewing on that 401 as well could
    // loop without end.
    void retryThatFailsAgainIsNotRenewedTwice()
    {
        Stack s;
        installHappyPath(s.svc);
        s.svc.on("GET", QStringLiteral("/data"),
                 FakeService::Reply::envelope(QJsonValue(QJsonValue::Undefined), 401, QStringLiteral("no"), 401));
        const HttpResult r = await(s.getData(1));
        QVERIFY(!r);
        QCOMPARE(r.error().response->status, 401);
        QCOMPARE(s.svc.countTo(QStringLiteral("/data")), 2);
        QCOMPARE(s.svc.countTo(QStringLiteral("/auth/refresh")), 1);
        // The renewal itself was accepted, so a 401 on the retry does not end the session.
        QVERIFY(!s.auth->isSessionExpired());
    }

    // On these paths a 401 is the answer to the request itself, such as a wrong password, so a
    // renewal must not be tried and the caller must see the service's own code and message.
    void ownAnswer401sNeverRenew_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("login") << QStringLiteral("/auth/login");
        QTest::newRow("register") << QStringLiteral("/auth/register");
        QTest::newRow("logout") << QStringLiteral("/auth/logout");
        QTest::newRow("google") << QStringLiteral("/auth/oauth/google");
    }
    void ownAnswer401sNeverRenew()
    {
        QFETCH(QString, path);
        Stack s;
        installHappyPath(s.svc);
        s.svc.on("POST", path,
                 FakeService::Reply::envelope(QJsonValue(QJsonValue::Undefined), 1003, QStringLiteral("bad"), 401));
        const HttpResult r =
            await(s.dio->httpClient().post(path, QJsonObject{{QStringLiteral("password"), QStringLiteral("hunter2")}}));
        QVERIFY(!r);
        QCOMPARE(s.svc.countTo(QStringLiteral("/auth/refresh")), 0);
        // With false as the second argument the 401 is mapped by its envelope, giving the message
        // "bad" and code 1003. With the default, checked below, the same error becomes a plain
        // authentication failure.
        QCOMPARE(failureFromDio(r.error(), false), Failure::server(QStringLiteral("bad"), 1003));
        QCOMPARE(describeFailure(failureFromDio(r.error(), false)), QStringLiteral("Invalid email or password"));
        QCOMPARE(failureFromDio(r.error()), Failure::auth());
        // The exchange logger saw the call and its error, with the password masked.
        const QString all = s.logLines.join(QLatin1Char('\n'));
        QVERIFY(all.contains(QStringLiteral("--> POST")));
        QVERIFY(all.contains(QStringLiteral("ERROR")));
        QVERIFY(!all.contains(QStringLiteral("hunter2")));
        // The bearer sent with the call must not show up in the log either.
        QVERIFY(!all.contains(QStringLiteral("old-access")));
    }

    // The device headers belong to the three calls that sign a user in or up; the other rows check
    // that they stay off elsewhere.
    void headersOnTheRightCalls_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("deviceHeaders");
        QTest::newRow("login") << QStringLiteral("/auth/login") << true;
        QTest::newRow("register") << QStringLiteral("/auth/register") << true;
        QTest::newRow("google") << QStringLiteral("/auth/oauth/google") << true;
        QTest::newRow("logout") << QStringLiteral("/auth/logout") << false;
        // Here the path is called through the ordinary client, so it does carry a bearer. The
        // renewal the interceptor sends by itself has none, as
        // concurrent401sRenewOnceAndRetryInArrivalOrder checks.
        QTest::newRow("refresh") << QStringLiteral("/auth/refresh") << false;
        QTest::newRow("profile") << QStringLiteral("/profile") << false;
    }
    void headersOnTheRightCalls()
    {
        QFETCH(QString, path);
        QFETCH(bool, deviceHeaders);
        Stack s;
        s.svc.on("POST", path, FakeService::Reply::envelope());
        QVERIFY(await(s.dio->httpClient().post(path, QJsonObject{})).has_value());
        const auto req = s.svc.requestsTo(path).first();
        QCOMPARE(req.header("Authorization"), QByteArray("Bearer old-access"));
        QCOMPARE(req.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(req.header("Accept"), QByteArray("application/json"));
        // "Café—Büro" is reduced to ASCII: é becomes e, the long dash a hyphen and ü a u. For the
        // other paths the expected value is empty, meaning that no header was sent.
        QCOMPARE(req.header("X-Device-Name"), deviceHeaders ? QByteArray("Cafe-Buro") : QByteArray());
        QCOMPARE(req.header("X-Client-Platform"), deviceHeaders ? QByteArray("windows") : QByteArray());
        // Headers never reach the log.
        QVERIFY(!s.logLines.join(QLatin1Char('\n')).contains(QStringLiteral("Bearer")));
    }

    void noTokenMeansNoBearer()
    {
        Stack s;
        // Replaces the token from Stack with an empty one, so the key exists but has no usable
        // value.
        s.store->entries.insert(TokenStorage::kAccessKey, QString());
        s.svc.on("GET", QStringLiteral("/x"), FakeService::Reply::envelope());
        QVERIFY(await(s.dio->httpClient().get(QStringLiteral("/x"))).has_value());
        // Looks the name up among the headers instead of comparing a value, so that an
        // Authorization header sent with an empty value would fail as well.
        QVERIFY(!s.svc.requestsTo(QStringLiteral("/x")).first().headers.contains("authorization"));
    }

    // The gate holds the first run inside its disconnect step, so the second handle() is sure to
    // meet a run in progress. It must return without calling a hook, which the single "disconnect"
    // in `steps` confirms.
    void sessionEndRunsOnceWhenStartedTwice()
    {
        auto store = std::make_shared<InMemorySecureStore>();
        auto storage = std::make_shared<TokenStorage>(store);
        store->entries.insert(TokenStorage::kAccessKey, QStringLiteral("a"));
        store->entries.insert(TokenStorage::kEmailKey, QStringLiteral("me@x.io"));
        SessionExpiredHandler handler([storage] { return storage; });
        QPromise<void> gate;
        gate.start();
        QStringList steps;
        SessionExpiredHooks hooks;
        // The captures of a coroutine lambda stay in the lambda object and not in the coroutine
        // frame, so that object has to live until the suspended hook has finished.
        hooks.disconnectVpn = [&]() -> QCoro::Task<void> {
            steps.append(QStringLiteral("disconnect"));
            co_await gate.future();
        };
        hooks.resetVpn = [&]() -> QCoro::Task<void> {
            steps.append(QStringLiteral("reset"));
            co_return;
        };
        // A failing quota reset skips the profile reset but not the end of the session.
        hooks.resetFreeQuota = [&]() -> QCoro::Task<void> {
            steps.append(QStringLiteral("quota"));
            throw std::runtime_error("quota");
            // Not reached, but it makes the lambda a coroutine. The exception is then stored in
            // the task and thrown where the task is awaited, instead of leaving the call to the
            // hook directly.
            co_return;
        };
        hooks.resetProfile = [&]() -> QCoro::Task<void> {
            steps.append(QStringLiteral("profile"));
            co_return;
        };
        hooks.viewIsUp = [] { return true; };
        hooks.goTo = [&](const QString &l) { steps.append(l); };
        hooks.showError = [&](const QString &) { steps.append(QStringLiteral("toast")); };
        handler.setHooks(hooks);

        auto first = handler.handle();
        auto second = handler.handle();
        await(std::move(second)); // returns at once: a run is in progress
        QVERIFY(handler.running());
        gate.finish();
        await(std::move(first));
        // "profile" is missing because the quota step threw, yet the toast and the navigation
        // still follow.
        QCOMPARE(steps, (QStringList{QStringLiteral("disconnect"), QStringLiteral("reset"), QStringLiteral("quota"),
                                     QStringLiteral("toast"), QStringLiteral("/login")}));
        QVERIFY(!store->entries.contains(TokenStorage::kAccessKey));
        // The end of the session removes the tokens but keeps the stored e-mail address.
        QCOMPARE(store->entries.value(TokenStorage::kEmailKey), QStringLiteral("me@x.io"));
        QVERIFY(!handler.running());

        // Without a stored token nothing happens.
        steps.clear();
        await(handler.handle());
        QVERIFY(steps.isEmpty());
    }

    // A renewal still on its way when the session ends must not store tokens that bring the
    // signed-out session back at the next start.
    void renewalAnsweredAfterTheSessionEndedIsDropped_data()
    {
        QTest::addColumn<int>("ending"); // 0 sign-out, 1 session expiry, 2 account deletion
        QTest::newRow("sign-out") << 0;
        QTest::newRow("session expiry") << 1;
        QTest::newRow("account deletion") << 2;
    }
    void renewalAnsweredAfterTheSessionEndedIsDropped()
    {
        QFETCH(int, ending);
        Stack s;
        s.svc.on(
            "POST", QStringLiteral("/auth/refresh"),
            FakeService::Reply::envelope(QJsonObject{{QStringLiteral("access_token"), QStringLiteral("access-1")},
                                                     {QStringLiteral("refresh_token"), QStringLiteral("refresh-1")}})
                .after(300));
        s.svc.on("POST", QStringLiteral("/auth/delete-account"), FakeService::Reply::envelope());
        s.serveData();

        // Started but not awaited: the call gets its 401 and then waits for the renewal while the
        // test ends the session.
        auto call = s.getData(1);
        // The session must end after the renewal has reached the service and before its answer,
        // which is held back for 300 ms. Ending it earlier would leave no late answer to drop.
        QTRY_COMPARE(s.svc.countTo(QStringLiteral("/auth/refresh")), 1);
        QVERIFY(s.auth->isRefreshing());
        switch (ending) {
        case 0:
            // Touches just the storage and makes no call on the interceptor, so the late answer
            // has to be dropped without resetSessionState() or a session expiry.
            QVERIFY(await(s.storage->clearTokens()).has_value());
            break;
        case 1:
            await(s.handler.handle());
            break;
        default: {
            // Goes through the same client as the pending call, so the deletion request is sent
            // while the renewal is still open.
            AuthApi api(s.dio->httpClient());
            AuthRepository repository(api, *s.storage, {}, nullptr);
            QVERIFY(await(repository.deleteAccount(QStringLiteral("123456"))).has_value());
            break;
        }
        }
        // Confirms that the ending removed the token, so that the checks after the late answer can
        // tell whether it was stored again.
        QVERIFY(!s.store->entries.contains(TokenStorage::kAccessKey));

        const HttpResult r = await(std::move(call));
        QVERIFY(!r);
        QVERIFY(!s.auth->isRefreshing());
        QVERIFY(!s.store->entries.contains(TokenStorage::kAccessKey));
        QVERIFY(!s.store->entries.contains(TokenStorage::kRefreshKey));
        // Dropping the answer also means that the waiting call is not retried with "access-1".
        QCOMPARE(s.retriedOrder(), QList<int>());
        // The dropped answer ends nothing more: no second end of the session.
        QCOMPARE(s.navigations.size(), ending == 1 ? 1 : 0);
    }
};

QTEST_GUILESS_MAIN(TstNetworkTokenRefresh)
#include "tst_network_token_refresh.moc"

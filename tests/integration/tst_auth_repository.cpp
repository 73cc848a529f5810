/*
 * Checks the account repository against a fake HTTP service and an in-memory secure store. Each
 * test registers the service's reply, calls one or more repository methods, and then looks at
 * three places: the returned result, the stored entries, and the exact bytes the service received.
 * The fixture also counts session resets, which must follow a successful sign-in and no failed
 * one. A reply has to be registered before the call that should meet it, and registering the same
 * path again changes the answer for later calls.
 */
#include "core/analytics/analytics_service.h"
#include "core/network/api/auth_api.h"
#include "core/storage/token_storage.h"
#include "fake_service.h"
#include "features/auth/auth_repository.h"
#include "platform/secure_store_memory.h"
#include "test_util.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {

// A fresh stack for each test or data row, so no stored token or count carries over. The order of
// the members matters: tokens is built from store, and the repository, declared last, is destroyed
// before the parts it was given.
struct Fixture {
    FakeService svc;
    // Shared with tokens, so a test can seed or read the entries directly and see what the
    // repository sees.
    std::shared_ptr<InMemorySecureStore> store = std::make_shared<InMemorySecureStore>();
    TokenStorage tokens{store};
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<AuthApi> api;
    AnalyticsService analytics;
    int sessionResets = 0;
    std::unique_ptr<AuthRepository> repo;

    Fixture()
    {
        svc.start();
        // Built here and not in the member list because the address is read once the service has
        // started.
        http = std::make_unique<HttpClient>(QUrl(svc.baseUrl()));
        // Bounds a request that gets no reply to two seconds.
        http->setDefaultTimeout(std::chrono::milliseconds(2000));
        api = std::make_unique<AuthApi>(*http);
        repo = std::make_unique<AuthRepository>(
            *api, tokens, [this] { ++sessionResets; }, &analytics);
    }
};

// The smallest sign-in data the repository accepts: an access token and a numeric user id. The
// optional user fields, the refresh token and the new-user flag are absent.
QJsonObject userOnly7()
{
    return QJsonObject{{"access_token", "acc-1"}, {"user", QJsonObject{{"id", 7}}}};
}

} // namespace

class TstAuthRepository final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void signInStoresTokensAndReadsUser_data()
    {
        QTest::addColumn<QJsonObject>("data");
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<QString>("refreshAfter");
        // Without a refresh token in the reply the stored one must survive, so the seeded value is
        // expected back. A missing is_new_user reads as false.
        QTest::newRow("only id, no refresh") << userOnly7() << false << "old-refresh";
        QJsonObject withNew = userOnly7();
        withNew.insert("is_new_user", true);
        withNew.insert("refresh_token", "ref-2");
        QTest::newRow("new user with refresh") << withNew << true << "ref-2";
    }
    void signInStoresTokensAndReadsUser()
    {
        QFETCH(QJsonObject, data);
        QFETCH(bool, isNew);
        QFETCH(QString, refreshAfter);
        Fixture f;
        // Seeded before the sign-in to tell keeping the old token apart from replacing it.
        f.store->entries.insert(TokenStorage::kRefreshKey, "old-refresh");
        f.svc.on("POST", "/auth/login", FakeService::Reply::envelope(data));

        const Result<AuthUser> r = await(f.repo->login("a@b.co", "Secret1!"));
        QVERIFY(r.has_value());
        QCOMPARE(r->id, 7);
        // Absent fields must stay unset, not turn into empty texts.
        QVERIFY(!r->email && !r->nickname && !r->avatar);
        QCOMPARE(r->isNewUser, isNew);
        QCOMPARE(f.store->entries.value(TokenStorage::kAccessKey), QStringLiteral("acc-1"));
        QCOMPARE(f.store->entries.value(TokenStorage::kRefreshKey), refreshAfter);
        QCOMPARE(f.sessionResets, 1);
        // The body is compared byte for byte, so the order of its members and the lack of spaces
        // are part of the check.
        QCOMPARE(f.svc.requestsTo("/auth/login").first().body,
                 QByteArray(R"({"email":"a@b.co","password":"Secret1!"})"));
    }

    // Covers the ways a sign-in can fail although a request was sent. A refusal is a Server
    // failure, data of the wrong shape is Unexpected, and a lost connection is Network. In the
    // code column -9 is only this table's mark for a code that is not compared.
    void refusedSignInsStoreNothing_data()
    {
        QTest::addColumn<FakeService::Reply>("reply");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("code");
        using K = Failure::Kind;
        // Code 0 alone is not a success for a sign-in; without data there is nobody to sign in.
        QTest::newRow("code 0 without data") << FakeService::Reply::envelope() << int(K::Server) << 0;
        // The data is complete and HTTP says 200, but the code in the envelope decides.
        QTest::newRow("envelope 401 over HTTP 200")
            << FakeService::Reply::envelope(userOnly7(), 401, "unauthorized") << int(K::Server) << 401;
        // When both are present, the envelope's 1003 is reported and not the HTTP status 401.
        QTest::newRow("HTTP 401 with code 1003")
            << FakeService::Reply::envelope(QJsonValue(QJsonValue::Undefined), 1003, "bad", 401) << int(K::Server)
            << 1003;
        // No envelope code is available here, so the HTTP status becomes the failure's code.
        QTest::newRow("HTTP 500 without body") << FakeService::Reply::raw("", 500) << int(K::Server) << 500;
        QTest::newRow("no access token") << FakeService::Reply::envelope(QJsonObject{{"user", QJsonObject{{"id", 7}}}})
                                         << int(K::Unexpected) << -9;
        // The id must be a JSON number; the text "7" is not converted.
        QTest::newRow("user id as text") << FakeService::Reply::envelope(
                                                QJsonObject{{"access_token", "x"}, {"user", QJsonObject{{"id", "7"}}}})
                                         << int(K::Unexpected) << -9;
        // A text "0" must not pass for the number 0, or a malformed reply would look like a
        // success.
        QTest::newRow("code as text") << FakeService::Reply::json(QJsonObject{{"code", "0"}}) << int(K::Unexpected)
                                      << -9;
        QTest::newRow("empty body") << FakeService::Reply::raw("", 200) << int(K::Server) << -1;
        QTest::newRow("html body") << FakeService::Reply::raw("<html>", 200, "text/html") << int(K::Unexpected) << -9;
        QTest::newRow("connection dropped") << FakeService::Reply::dropped() << int(K::Network) << -9;
    }
    void refusedSignInsStoreNothing()
    {
        QFETCH(FakeService::Reply, reply);
        QFETCH(int, kind);
        QFETCH(int, code);
        Fixture f;
        f.svc.on("POST", "/auth/login", reply);
        const Result<AuthUser> r = await(f.repo->login("a@b.co", "pw"));
        QVERIFY(!r);
        QCOMPARE(int(r.error().kind), kind);
        if (code != -9)
            QCOMPARE(r.error().code, std::optional<int>(code));
        // The store starts empty, so even a partly saved sign-in would show here.
        QVERIFY(f.store->entries.isEmpty());
        QCOMPARE(f.sessionResets, 0);
    }

    // The service accepts the sign-in but the tokens cannot be saved. The whole call must then
    // fail, and the session reset must not have run, so saving has to come before the reset.
    void storeFailureIsUnexpected()
    {
        Fixture f;
        f.svc.on("POST", "/auth/login", FakeService::Reply::envelope(userOnly7()));
        f.store->setFailing(true);
        const Result<AuthUser> r = await(f.repo->login("a@b.co", "pw"));
        QVERIFY(!r);
        QVERIFY(r.error().isUnexpected());
        QCOMPARE(f.sessionResets, 0);
    }

    void requestBodiesKeepOrderAndOptionalInvite()
    {
        Fixture f;
        f.svc.on("POST", "/auth/register", FakeService::Reply::envelope(userOnly7()));
        f.svc.on("POST", "/auth/oauth/google", FakeService::Reply::envelope(userOnly7()));
        // The arguments are code, email, invite code, nickname and password, an order that differs
        // from the body's. A null QString here, like std::nullopt for Google, leaves invite_code
        // out altogether.
        QVERIFY(await(f.repo->registerAccount("123456", "a@b.co", QString(), "ann", "Pw1!pppp")));
        QVERIFY(await(f.repo->registerAccount("123456", "a@b.co", QString("X"), "ann", "Pw1!pppp")));
        QVERIFY(await(f.repo->loginWithGoogle("tok", std::nullopt)));
        QVERIFY(await(f.repo->loginWithGoogle("tok", QString("INV1"))));
        const auto reg = f.svc.requestsTo("/auth/register");
        // The code comes after the password, which is not alphabetical. QJsonObject sorts its
        // keys, so a body written from one would fail this comparison.
        QCOMPARE(reg[0].body,
                 QByteArray(R"({"email":"a@b.co","nickname":"ann","password":"Pw1!pppp","code":"123456"})"));
        QCOMPARE(reg[1].body,
                 QByteArray(
                     R"({"email":"a@b.co","nickname":"ann","password":"Pw1!pppp","code":"123456","invite_code":"X"})"));
        const auto google = f.svc.requestsTo("/auth/oauth/google");
        QCOMPARE(google[0].body, QByteArray(R"({"id_token":"tok"})"));
        QCOMPARE(google[1].body, QByteArray(R"({"id_token":"tok","invite_code":"INV1"})"));
    }

    void sendOtpAndReset()
    {
        Fixture f;
        f.svc.on("POST", "/auth/send-code", FakeService::Reply::envelope());
        QVERIFY(await(f.repo->sendOtp("a@b.co", OtpType::resetPassword)));
        // The service gets the purpose as reset_password, while the analytics event below carries
        // resetPassword. The two spellings are separate and must not be merged.
        QCOMPARE(f.svc.requestsTo("/auth/send-code").first().body,
                 QByteArray(R"({"email":"a@b.co","purpose":"reset_password"})"));
        QCOMPARE(f.analytics.lastEvent().params.front().first, QStringLiteral("otp_type"));
        QCOMPARE(f.analytics.lastEvent().params.front().second.toString(), QStringLiteral("resetPassword"));

        // The metadata member appears only when a map is passed; the call above sent none.
        QVERIFY(await(f.repo->sendOtp("a@b.co", OtpType::withdraw, QVariantMap{{"amount", "1.5"}})));
        QCOMPARE(f.svc.requestsTo("/auth/send-code").last().body,
                 QByteArray(R"({"email":"a@b.co","purpose":"withdraw","metadata":{"amount":"1.5"}})"));

        f.svc.on("POST", "/auth/send-code",
                 FakeService::Reply::envelope(QJsonValue(QJsonValue::Undefined), 1019, "too many"));
        const Result<Unit> refused = await(f.repo->sendOtp("a@b.co", OtpType::registerAccount));
        QVERIFY(!refused);
        // Compares the whole failure, so the service's own message has to come through along with
        // its code.
        QCOMPARE(refused.error(), Failure::server(QString("too many"), 1019));

        f.svc.on("POST", "/auth/reset-password", FakeService::Reply::envelope());
        QVERIFY(await(f.repo->resetPassword("123456", "a@b.co", "New1!pass")));
        QCOMPARE(f.svc.requestsTo("/auth/reset-password").first().body,
                 QByteArray(R"({"email":"a@b.co","new_password":"New1!pass","code":"123456"})"));
        f.svc.on("POST", "/auth/reset-password",
                 FakeService::Reply::envelope(QJsonValue(QJsonValue::Undefined), 1007, "bad code", 400));
        const Result<Unit> badCode = await(f.repo->resetPassword("000000", "a@b.co", "New1!pass"));
        QVERIFY(!badCode);
        // The envelope's code 1007 is kept although the HTTP status is 400.
        QCOMPARE(badCode.error().code, std::optional<int>(1007));
    }

    // Logging out has to work on the device even if the service cannot be told: the dropped
    // connection must not keep the tokens in the store.
    void logoutClearsTokensEvenOffline()
    {
        Fixture f;
        f.store->entries.insert(TokenStorage::kAccessKey, "a");
        f.store->entries.insert(TokenStorage::kRefreshKey, "r");
        f.store->entries.insert(TokenStorage::kEmailKey, "a@b.co");
        f.svc.on("POST", "/auth/logout", FakeService::Reply::dropped());
        await(f.repo->logout());
        QVERIFY(!f.store->entries.contains(TokenStorage::kAccessKey));
        QVERIFY(!f.store->entries.contains(TokenStorage::kRefreshKey));
        // Only the tokens go; the remembered email stays.
        QVERIFY(f.store->entries.contains(TokenStorage::kEmailKey));
        // Asks for at least one request, not exactly one, so a repeated send after the drop passes
        // too.
        QVERIFY(f.svc.countTo("/auth/logout") >= 1);
    }
};

QTEST_GUILESS_MAIN(TstAuthRepository)
#include "tst_auth_repository.moc"

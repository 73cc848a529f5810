/*
 * Runs node listing, quota lookup and VPN configuration loading over HTTP against a fake service,
 * then checks both the results and the requests that the service recorded. A fresh service, client
 * and API object are built before each test, in that order, because the client needs the service's
 * address and the API needs the client. A test registers replies by method and path, builds a
 * repository or a loader on the shared API and awaits its calls. The table-driven tests pair a raw
 * answer with the expected outcome as text, so covering one more server answer usually means
 * adding one row.
 */
#include "core/network/api/node_api.h"
#include "core/network/http_client.h"
#include "fake_service.h"
#include "features/connect/vpn_config_loader.h"
#include "features/node/node_repository.h"
#include "test_util.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// The configuration as the download delivers it. The literal address in "server" is the source of
// both additions in kRewritten, so the two constants have to change together.
const QByteArray kConfig =
    R"({"inbounds":[{"type":"tun"}],"outbounds":[{"type":"direct"},{"tag":"n","server":"1.2.3.4"}]})";
const QString kRewritten = QStringLiteral(
    R"({"inbounds":[{"type":"tun","route_exclude_address":["1.2.3.4/32"]}],"outbounds":[{"type":"direct"},{"tag":"n","server":"1.2.3.4"}],)"
    R"("route":{"rules":[{"action":"route","ip_cidr":["1.2.3.4/32"],"outbound":"direct"}]}})");
} // namespace

// Node requests and the tunnel configuration loader over real HTTP against the stand-in service.
class TstNodeConfig final : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeService> m_svc;
    // Declared between the service and the API so that plain member destruction, which runs in
    // reverse order, also takes down the API before the client and the client before the service.
    std::unique_ptr<HttpClient> m_http;
    std::unique_ptr<NodeApi> m_api;

    // Prepares both steps of a load: the subscription answer, whose URL points back at this same
    // service, and the configuration behind that URL. The default path already has a query, which
    // shows whether the loader keeps it when it adds its own parameter.
    void serveSubscription(const QString &path = QStringLiteral("/sub?token=t"))
    {
        // The base URL is read at this moment, so the service has to be started before this helper
        // runs; init() sees to that.
        m_svc->on(
            "GET", QStringLiteral("/nodes/subscription"),
            FakeService::Reply::envelope(QJsonObject{{QStringLiteral("subscription_url"), m_svc->baseUrl() + path},
                                                     {QStringLiteral("is_premium"), false}}));
        // Registered without the query. A request for /sub?token=t&country=DE is still answered
        // here, and tests read its parameters from the recorded request.
        m_svc->on("GET", QStringLiteral("/sub"), FakeService::Reply::raw(kConfig, 200, "application/json"));
    }

private Q_SLOTS:
    // Qt Test calls this before every test function and again before every data row, so request
    // counts start from zero in each row.
    void init()
    {
        m_svc = std::make_unique<FakeService>();
        // A failed start returns from init() here with the client and API still null, and Qt Test
        // then does not run the test function.
        QVERIFY(m_svc->start());
        m_http = std::make_unique<HttpClient>(QUrl(m_svc->baseUrl()));
        m_api = std::make_unique<NodeApi>(*m_http);
    }

    void cleanup()
    {
        // Reverse order of construction: nothing is destroyed while an object built on it still
        // exists. Resetting a null pointer does nothing, so this also works after an init() that
        // stopped early.
        m_api.reset();
        m_http.reset();
        m_svc.reset();
    }

    // All rows answer with HTTP 200, so the differences in outcome come from the body alone.
    void repositoryMapsAnswers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("expected"); // "ok:<count>" or a Failure's diagnostic form
        QTest::newRow("nodes")
            << QByteArray(
                   R"({"code":0,"message":"ok","data":{"nodes":[{"id":1,"name":"A"},{"id":"b"}],"total_nodes":2}})")
            << 200 << QStringLiteral("ok:2");
        // A null list counts as an empty one, whereas a missing "data" object, two rows below, is
        // a failure.
        QTest::newRow("null list") << QByteArray(R"({"code":0,"data":{"nodes":null}})") << 200
                                   << QStringLiteral("ok:0");
        // The code inside the envelope decides: HTTP 200 with code 401 is still an authentication
        // failure.
        QTest::newRow("code 401") << QByteArray(R"({"code":401,"message":"expired"})") << 200
                                  << QStringLiteral("AuthFailure(null)");
        QTest::newRow("code 0 no data") << QByteArray(R"({"code":0,"message":"hm"})") << 200
                                        << QStringLiteral("ServerFailure(hm)");
        // An empty body is classed as a server failure, unlike the unreadable "<html>" below,
        // which is unexpected.
        QTest::newRow("no body") << QByteArray() << 200 << QStringLiteral("ServerFailure()");
        // A number sent as text is refused, not converted. The expected text holds the type and
        // field name, so renaming either breaks this row.
        QTest::newRow("wrong type") << QByteArray(R"({"code":0,"data":{"nodes":[],"total_nodes":"2"}})") << 200
                                    << QStringLiteral(
                                           "UnexpectedFailure(NodesListResponse.total_nodes: expected a number)");
        QTest::newRow("garbage") << QByteArray("<html>") << 200
                                 << QStringLiteral("UnexpectedFailure(envelope: the answer is not JSON)");
    }

    // The prefix of the expected text picks the branch: "ok:2" takes the success path, and the
    // text after its third character gives the count 2. Other texts are compared whole with the
    // failure.
    void repositoryMapsAnswers()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, expected);
        m_svc->on("GET", QStringLiteral("/nodes"), FakeService::Reply::raw(body, status, "application/json"));
        NodeRepository repo(*m_api);
        const auto r = await(repo.fetchNodes());
        if (expected.startsWith(QLatin1String("ok:"))) {
            // The message expression can be evaluated on success too, so error() is read only when
            // there is no value.
            QVERIFY2(r.has_value(), qPrintable(r ? QString() : r.error().toString()));
            QCOMPARE(r->size(), expected.mid(3).toInt());
        } else {
            QVERIFY(!r.has_value());
            QCOMPARE(r.error().toString(), expected);
        }
    }

    // An HTTP 500 has to arrive as a failure of a known kind, not as an unexpected one. The same
    // repository then succeeds, which shows that an earlier error does not stick.
    void repositoryTransportErrorsGoThroughFailureFromDio()
    {
        m_svc->on("GET", QStringLiteral("/nodes/free-quota"),
                  FakeService::Reply::envelope(QJsonValue(QJsonValue::Undefined), 1, QStringLiteral("x"), 500));
        NodeRepository repo(*m_api);
        const auto r = await(repo.getFreeQuota());
        QVERIFY(!r.has_value());
        QVERIFY(!r.error().isUnexpected());

        m_svc->on("GET", QStringLiteral("/nodes/free-quota"),
                  FakeService::Reply::envelope(QJsonObject{{QStringLiteral("remaining_seconds"), 30}}));
        const auto ok = await(repo.getFreeQuota());
        QVERIFY(ok.has_value());
        QCOMPARE(ok->remainingSeconds, 30);
    }

    // Counts subscription requests to tell cache hits from real loads: 1 after "de", still 1 after
    // "DE" and "de" again, 2 after a load without a country, and 3 once the cache has been
    // cleared.
    void loaderFetchesRewritesAndCachesPerCountry()
    {
        serveSubscription();
        VpnConfigLoader loader(*m_api);
        auto r = await(loader.loadConfigJson(QStringLiteral("de")));
        QVERIFY(r.has_value());
        QCOMPARE(*r, kRewritten);
        QCOMPARE(loader.cachedConfigJson(), kRewritten);
        auto subs = m_svc->requestsTo(QStringLiteral("/sub"));
        QCOMPARE(subs.size(), 1);
        // The country goes out in upper case and is added to the query of the subscription URL,
        // whose own token has to survive.
        QCOMPARE(subs[0].query.queryItemValue(QStringLiteral("country")), QStringLiteral("DE"));
        QCOMPARE(subs[0].query.queryItemValue(QStringLiteral("token")), QStringLiteral("t"));
        // The download carries no bearer token of the service.
        QVERIFY(subs[0].header("authorization").isEmpty());

        QVERIFY(await(loader.loadConfigJson(QStringLiteral("DE"))).has_value());
        QVERIFY(await(loader.loadConfigJson(QStringLiteral("de"))).has_value());
        QCOMPARE(m_svc->countTo(QStringLiteral("/nodes/subscription")), 1);

        QVERIFY(await(loader.loadConfigJson(std::nullopt)).has_value());
        QCOMPARE(m_svc->countTo(QStringLiteral("/nodes/subscription")), 2);
        // Without a country the parameter is left out altogether, not sent empty.
        QVERIFY(!m_svc->requestsTo(QStringLiteral("/sub")).last().query.hasQueryItem(QStringLiteral("country")));

        loader.clearCache();
        QVERIFY(!loader.cachedConfigJson());
        QVERIFY(await(loader.loadConfigJson(std::nullopt)).has_value());
        QCOMPARE(m_svc->countTo(QStringLiteral("/nodes/subscription")), 3);
    }

    // An empty "subscription" column keeps the good subscription answer, so those rows fail at the
    // second step, the download. A non-empty one fails before the configuration matters.
    void loaderErrors_data()
    {
        QTest::addColumn<QByteArray>("subscription");
        QTest::addColumn<int>("configStatus");
        QTest::addColumn<QByteArray>("configBody");
        QTest::addColumn<QString>("message");
        // A message from the service is shown as it is; the next two rows, without one or with an
        // empty one, fall back to the fixed text.
        QTest::newRow("refused with message")
            << QByteArray(R"({"code":7,"message":"No plan"})") << 200 << kConfig << QStringLiteral("No plan");
        QTest::newRow("refused silently")
            << QByteArray(R"({"code":7})") << 200 << kConfig << VpnConfigLoader::fetchFailedMessage;
        QTest::newRow("no data") << QByteArray(R"({"code":0,"message":""})") << 200 << kConfig
                                 << VpnConfigLoader::fetchFailedMessage;
        QTest::newRow("blank url") << QByteArray(R"({"code":0,"data":{"subscription_url":"  "}})") << 200 << kConfig
                                   << VpnConfigLoader::missingUrlMessage;
        QTest::newRow("not a web address")
            << QByteArray("{\"code\":0,\"data\":{\"subscription_url\":\"file:///etc/passwd\"}}") << 200 << kConfig
            << QStringLiteral("Unsupported VPN subscription URL");
        // Whitespace alone counts as an empty configuration even though the download itself
        // succeeded.
        QTest::newRow("empty config") << QByteArray() << 200 << QByteArray(" \n ")
                                      << VpnConfigLoader::emptyConfigMessage;
        QTest::newRow("config 404") << QByteArray() << 404 << QByteArray("nope") << QStringLiteral("HTTP 404");
    }

    void loaderErrors()
    {
        QFETCH(QByteArray, subscription);
        QFETCH(int, configStatus);
        QFETCH(QByteArray, configBody);
        QFETCH(QString, message);
        serveSubscription();
        VpnConfigLoader loader(*m_api);
        // Loaded without a country on purpose: the later request for "JP" cannot be answered from
        // this entry and has to go to the service.
        QVERIFY(await(loader.loadConfigJson(std::nullopt)).has_value()); // fills the cache

        if (!subscription.isEmpty())
            m_svc->on("GET", QStringLiteral("/nodes/subscription"),
                      FakeService::Reply::raw(subscription, 200, "application/json"));
        m_svc->on("GET", QStringLiteral("/sub"), FakeService::Reply::raw(configBody, configStatus));
        const auto r = await(loader.loadConfigJson(QStringLiteral("JP")));
        QVERIFY(!r.has_value());
        QCOMPARE(r.error().message, message);
        // A failed load leaves the previous cache alone.
        QCOMPARE(loader.cachedConfigJson(), kRewritten);
    }

    // The connection is dropped at the first step. The error must carry the kind Transport
    // together with the underlying failure, so callers can look at the cause.
    void loaderPassesTransportErrorsOn()
    {
        m_svc->on("GET", QStringLiteral("/nodes/subscription"), FakeService::Reply::dropped());
        VpnConfigLoader loader(*m_api);
        const auto r = await(loader.loadConfigJson(std::nullopt));
        QVERIFY(!r.has_value());
        QCOMPARE(r.error().kind, VpnConfigError::Kind::Transport);
        QVERIFY(r.error().transport.has_value());
    }

    void happyPathServesAConfigForTheStandInCore()
    {
        installHappyPath(*m_svc);
        NodeRepository repo(*m_api);
        const auto nodes = await(repo.fetchNodes());
        QVERIFY(nodes.has_value());
        QCOMPARE(nodes->size(), 3);
        VpnConfigLoader loader(*m_api);
        const auto config = await(loader.loadConfigJson(QStringLiteral("sg")));
        QVERIFY(config.has_value());
        QVERIFY(config->contains(QLatin1String("\"external_controller\":\"127.0.0.1:9090\"")));
        // IPv6 hosts get /128 and IPv4 hosts /32. The order of the addresses is part of the match.
        QVERIFY(
            config->contains(QLatin1String(R"("ip_cidr":["2001:db8::30/128","203.0.113.10/32","203.0.113.20/32"])")));
        QCOMPARE(m_svc->state().value(QStringLiteral("lastConfigCountry")).toString(), QStringLiteral("SG"));
    }
};

// Runs on a QCoreApplication, so no display is needed. The .moc include has to follow because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstNodeConfig)
#include "tst_node_config.moc"

#include "core/network/http_client.h"
#include "fake_service.h"
#include "test_util.h"

#include <QJsonObject>
#include <QTest>

class TstNetworkHttpClient final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void roundTripsJsonOverLoopback()
    {
        FakeService svc;
        QVERIFY(svc.start());
        svc.on("POST", QStringLiteral("/echo"),
               [](const FakeService::Request &r) { return FakeService::Reply::envelope(r.json()); });
        HttpClient client(QUrl(svc.baseUrl()));
        const HttpResult r = await(client.post(QStringLiteral("/echo"), QJsonObject{{QStringLiteral("a"), 1}}));
        QVERIFY(r.has_value());
        QCOMPARE(r->status, 200);
        QCOMPARE(r->json().toObject().value(QStringLiteral("data")).toObject().value(QStringLiteral("a")).toInt(), 1);
        QCOMPARE(svc.countTo(QStringLiteral("/echo")), 1);
    }

    void errorKinds()
    {
        FakeService svc;
        QVERIFY(svc.start());
        svc.on("GET", QStringLiteral("/gone"),
               FakeService::Reply::envelope(QJsonValue(QJsonValue::Undefined), 404, QStringLiteral("x"), 404));
        svc.on("GET", QStringLiteral("/drop"), FakeService::Reply::dropped());
        svc.on("GET", QStringLiteral("/slow"), FakeService::Reply::envelope().after(2000));
        HttpClient client(QUrl(svc.baseUrl()));

        HttpResult r = await(client.get(QStringLiteral("/gone")));
        QVERIFY(!r);
        QCOMPARE(r.error().kind, HttpError::Kind::BadResponse);
        QCOMPARE(r.error().response->status, 404);

        r = await(client.get(QStringLiteral("/drop")));
        QVERIFY(!r);
        QVERIFY(!r.error().response);

        client.setDefaultTimeout(std::chrono::milliseconds(100));
        r = await(client.get(QStringLiteral("/slow")));
        QVERIFY(!r);
        QCOMPARE(r.error().kind, HttpError::Kind::Timeout);
    }
};

QTEST_GUILESS_MAIN(TstNetworkHttpClient)
#include "tst_network_http_client.moc"

/*
 * Drives HttpClient against a FakeService on loopback and checks what callers get back: a decoded
 * reply, an error of the right kind, or a network failure when the client is deleted under them.
 * The deletion tests start the call() coroutine without awaiting it, so it stays suspended while
 * the test destroys the client, and it records its results in an Outcomes that the test owns. One
 * of them deletes the client once the request has reached the service, the other while an
 * interceptor still holds the request back.
 */
#include "core/error/failure_helpers.h"
#include "core/network/http_client.h"
#include "core/utils/async_util.h"
#include "fake_service.h"
#include "test_util.h"

#include <QBuffer>
#include <QJsonObject>
#include <QTest>

#include <memory>
#include <optional>

namespace {

// What a caller of the client saw: every call's outcome, in order.
struct Outcomes {
    // Holds a byte count or the error, a form that fits the results of both get() and download().
    QList<std::expected<qint64, HttpError>> calls;
    bool ended = false;
};

// Reduces a get() result to its body size so that it can share a list with download() results; an
// error is passed on as it is.
std::expected<qint64, HttpError> sizeOf(const HttpResult &r)
{
    if (!r)
        return std::unexpected(r.error());
    return r->body.size();
}

// Calls the client; with `again`, calls it once more as soon as the first call is over, the way a
// caller that retries on a network failure would.
QCoro::Task<void> call(HttpClient &client, QByteArray how, bool again, Outcomes &out)
{
    // `how` is taken by value because the coroutine can outlive the caller's argument. `client`
    // and `out` are references, and the second round may run while the client's destructor is
    // still on the stack.
    for (int i = 0; i < (again ? 2 : 1); ++i) {
        if (how == "download") {
            // The sink lives in the coroutine frame, so it stays valid while the download is
            // suspended.
            QBuffer sink;
            sink.open(QIODevice::WriteOnly);
            out.calls.append(co_await client.download(client.request("GET", QStringLiteral("/held")), &sink, {}));
        } else {
            out.calls.append(sizeOf(co_await client.get(QStringLiteral("/held"))));
        }
    }
    out.ended = true;
}

// A request step that waits for the test before the request goes out.
class GatedStep final : public HttpInterceptor {
public:
    AsyncSignal gate;
    QCoro::Task<void> onRequest(HttpRequest &) override { co_await qCoro(&gate, &AsyncSignal::fired); }
};

} // namespace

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
        // A dropped connection gives an error with no response attached, unlike the 404 above.
        QVERIFY(!r.error().response);

        // Set after the other calls so that they keep the client's own default; 100 ms runs out
        // long before the 2000 ms reply.
        client.setDefaultTimeout(std::chrono::milliseconds(100));
        r = await(client.get(QStringLiteral("/slow")));
        QVERIFY(!r);
        QCOMPARE(r.error().kind, HttpError::Kind::Timeout);
    }

    // A client deleted with its request in flight wakes the request's caller with a network failure,
    // and a caller that calls again from there is refused, not sent through a half-deleted client.
    void deletedClientWakesItsWaiters_data()
    {
        QTest::addColumn<QByteArray>("how");
        QTest::addColumn<bool>("again");
        QTest::newRow("get") << QByteArray("get") << false;
        QTest::newRow("get, then again") << QByteArray("get") << true;
        QTest::newRow("download, then again") << QByteArray("download") << true;
    }
    void deletedClientWakesItsWaiters()
    {
        QFETCH(QByteArray, how);
        QFETCH(bool, again);
        FakeService svc;
        QVERIFY(svc.start());
        bool release = false;
        svc.on("GET", QStringLiteral("/held"), FakeService::Reply::envelope().until([&release] { return release; }));
        auto client = std::make_unique<HttpClient>(QUrl(svc.baseUrl()));

        Outcomes out;
        QCoro::Task<void> running = call(*client, how, again, out);
        // Waits until the service has the request, since deleting the client earlier would test a
        // request that had not gone out.
        QTRY_COMPARE(svc.countTo(QStringLiteral("/held")), 1);
        QVERIFY(!running.isReady());

        // No event loop runs between reset() and the checks below, so the destructor itself must
        // resume the caller. In the "again" rows the second round must be over by then too.
        client.reset();
        QVERIFY(out.ended);
        QVERIFY(running.isReady());
        QCOMPARE(out.calls.size(), again ? 2 : 1);
        for (const auto &c : out.calls) {
            QVERIFY(!c);
            QCOMPARE(c.error().message, QStringLiteral("reply lost"));
            QVERIFY(failureFromDio(c.error()).isNetwork());
        }
        // Still 1 in the "again" rows: the second round failed without reaching the service.
        QCOMPARE(svc.countTo(QStringLiteral("/held")), 1);
        release = true;
    }

    // The client deleted while a request step still waits: the call ends without going out.
    void clientDeletedDuringARequestStep()
    {
        FakeService svc;
        QVERIFY(svc.start());
        svc.on("GET", QStringLiteral("/held"), FakeService::Reply::envelope());
        auto client = std::make_unique<HttpClient>(QUrl(svc.baseUrl()));
        // The test keeps its own pointer to the step, so the gate outlives the client and can be
        // fired after the deletion.
        auto step = std::make_shared<GatedStep>();
        client->addInterceptor(step);

        Outcomes out;
        QCoro::Task<void> running = call(*client, "get", false, out);
        client.reset();
        // The caller is suspended inside the step, so here the deletion alone does not end the
        // call; firing the gate does.
        QVERIFY(!out.ended);
        step->gate.fire();
        QTRY_VERIFY(out.ended);
        QVERIFY(running.isReady());
        QCOMPARE(out.calls.size(), 1);
        QVERIFY(!out.calls.first());
        QVERIFY(failureFromDio(out.calls.first().error()).isNetwork());
        QCOMPARE(svc.countTo(QStringLiteral("/held")), 0);
    }
};

QTEST_GUILESS_MAIN(TstNetworkHttpClient)
#include "tst_network_http_client.moc"

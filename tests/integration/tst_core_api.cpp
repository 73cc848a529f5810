/*
 * Starts a fake core as one child process for the whole suite, then drives the API client against
 * it and checks both sides of an exchange: the value handed back and the request the core wrote to
 * its journal file. initTestCase has to succeed first, because it reads the port the core picked
 * and builds the base URL from it. The slots that use the core share its process, its journal and
 * its selector choices, so checks look at the last entry or at growth. Decoding, timeout and
 * readiness cases script a local FakeService by method and path instead, and a port that was just
 * closed gives refused connections.
 */
#include "core/network/clash_api_client.h"
#include "core/network/exchange_logger.h"
#include "fake_service.h"
#include "test_util.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>

using namespace std::chrono_literals;

// Every request of the core API client, against the stand-in core over loopback; answer decoding
// and error cases against the scriptable service.
class TstCoreApi final : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Runs inside m_dir, which is declared earlier and therefore destroyed later, so the folder
    // outlives the process object.
    QProcess m_core;
    // Empty until initTestCase has learned the port.
    QUrl m_base;
    const QString m_secret = QStringLiteral("s3cr3t");

    // Reads the file afresh on each call, so the result is what the core has written so far. A
    // missing file gives an empty list. A non-empty line that does not parse still adds an empty
    // object, so it counts in size().
    QList<QJsonObject> journal() const
    {
        QList<QJsonObject> out;
        QFile f(m_dir.filePath(QStringLiteral("fake_core_journal.jsonl")));
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray &line : f.readAll().split('\n'))
                if (!line.isEmpty())
                    out << QJsonDocument::fromJson(line).object();
        return out;
    }

    // Checks call this right after an answer, so they count on the core having written the entry
    // by then. With an empty journal the index is -1 and value() returns an empty object, so a
    // comparison fails instead of crashing.
    QJsonObject lastRequest() const { return journal().value(journal().size() - 1); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The selector "proxy" gets three members that later tests switch between. Port 0 lets the
        // system choose a free port, so parallel runs do not collide; the real number comes back
        // through a port file. The secret is the same one the clients are given.
        const QJsonObject config{
            {QStringLiteral("outbounds"),
             QJsonArray{QJsonObject{{QStringLiteral("type"), QStringLiteral("selector")},
                                    {QStringLiteral("tag"), QStringLiteral("proxy")},
                                    {QStringLiteral("outbounds"),
                                     QJsonArray{QStringLiteral("n1"), QStringLiteral("n2"), QStringLiteral("direct")}}},
                        QJsonObject{{QStringLiteral("type"), QStringLiteral("vless")},
                                    {QStringLiteral("tag"), QStringLiteral("n1")}},
                        QJsonObject{{QStringLiteral("type"), QStringLiteral("vless")},
                                    {QStringLiteral("tag"), QStringLiteral("n2")}},
                        QJsonObject{{QStringLiteral("type"), QStringLiteral("direct")},
                                    {QStringLiteral("tag"), QStringLiteral("direct")}}}},
            {QStringLiteral("experimental"),
             QJsonObject{{QStringLiteral("clash_api"),
                          QJsonObject{{QStringLiteral("external_controller"), QStringLiteral("127.0.0.1:0")},
                                      {QStringLiteral("secret"), m_secret}}}}}};
        QFile f(m_dir.filePath(QStringLiteral("config.json")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(config).toJson());
        // Closing flushes the buffered bytes; without it the core could start on an incomplete
        // config.
        f.close();
        // The folder passed with -D is where the journal and the port file are looked for
        // afterwards.
        m_core.start(QStringLiteral(FAKE_CORE_PATH),
                     {QStringLiteral("run"), QStringLiteral("-D"), m_dir.path(), QStringLiteral("-c"), f.fileName()});
        QVERIFY(m_core.waitForStarted());
        // Gives 0 while the file is missing or holds no number, which the retry below takes as
        // "not yet".
        auto port = [this] {
            QFile f(m_dir.filePath(QStringLiteral("fake_core_api.port")));
            return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).toInt() : 0;
        };
        // Keeps the event loop running while it retries. If the port never appears, initTestCase
        // fails and Qt Test runs none of the test slots.
        QTRY_VERIFY(port() > 0);
        m_base = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port()));
    }

    void cleanupTestCase()
    {
        m_core.kill();
        // Waits for the process to be gone before the temporary folder is removed and the QProcess
        // is destroyed.
        m_core.waitForFinished();
    }

    // The steps build on each other: each call is followed by a look at the last journal entry, so
    // another request slipped in between would break the check after it.
    void everyRequestReachesTheCoreWithTheSecret()
    {
        ClashApiClient api(m_base, m_secret);
        const QString bearer = QStringLiteral("Bearer ") + m_secret;

        QVERIFY(await(api.getVersion()));
        QCOMPARE(lastRequest().value(QStringLiteral("path")).toString(), QStringLiteral("/version"));
        QCOMPARE(lastRequest().value(QStringLiteral("authorization")).toString(), bearer);

        // The option comes first and the group second: "n2" ends up in the body and "proxy" in the
        // path.
        ClashApiResult r = await(api.selectProxy(QStringLiteral("n2"), QStringLiteral("proxy")));
        QVERIFY(r.isAccepted());
        QCOMPARE(r.statusCode, 204);
        QCOMPARE(r.method, QStringLiteral("PUT"));
        QCOMPARE(r.path, QStringLiteral("/proxies/proxy"));
        QCOMPARE(lastRequest().value(QStringLiteral("method")).toString(), QStringLiteral("PUT"));
        QCOMPARE(lastRequest().value(QStringLiteral("body")).toString(), QStringLiteral(R"({"name":"n2"})"));
        // Reads the choice back from the core, which shows that the PUT took effect and was not
        // merely answered with 204.
        QCOMPARE(await(api.currentProxyTag()), QStringLiteral("n2"));

        // GLOBAL is not in the config written above, yet the core accepts a switch on it. The
        // group in the path follows the argument and is not fixed to "proxy".
        r = await(api.selectProxy(QStringLiteral("direct"), QStringLiteral("GLOBAL")));
        QVERIFY(r.isAccepted());
        QCOMPARE(lastRequest().value(QStringLiteral("path")).toString(), QStringLiteral("/proxies/GLOBAL"));

        r = await(api.setMode(QStringLiteral("global")));
        QVERIFY(r.isAccepted());
        QCOMPARE(lastRequest().value(QStringLiteral("method")).toString(), QStringLiteral("PATCH"));
        QCOMPARE(lastRequest().value(QStringLiteral("path")).toString(), QStringLiteral("/configs"));
        QCOMPARE(lastRequest().value(QStringLiteral("body")).toString(), QStringLiteral(R"({"mode":"global"})"));

        QVERIFY(await(api.closeAllConnections()));
        QCOMPARE(lastRequest().value(QStringLiteral("method")).toString(), QStringLiteral("DELETE"));
        QCOMPARE(lastRequest().value(QStringLiteral("path")).toString(), QStringLiteral("/connections"));

        // The 42 is what the fake core answers. No group is passed, so the client itself supplies
        // "proxy" and a limit of 2000; the group test below asks for 10000.
        QCOMPARE(await(api.proxyDelay()), 42);
        QCOMPARE(lastRequest().value(QStringLiteral("path")).toString(), QStringLiteral("/proxies/proxy/delay"));
        QCOMPARE(lastRequest().value(QStringLiteral("query")).toString(), QStringLiteral("timeout=2000"));

        const auto delays = await(api.groupDelay(QStringLiteral("proxy")));
        QCOMPARE(delays, (QMap<QString, int>{{QStringLiteral("n1"), 50}, {QStringLiteral("n2"), 60}}));
        QCOMPARE(lastRequest().value(QStringLiteral("path")).toString(), QStringLiteral("/group/proxy/delay"));
        QCOMPARE(lastRequest().value(QStringLiteral("query")).toString(), QStringLiteral("timeout=10000"));

        // The raw console: lower-case method, no leading slash, a blank body sends none.
        r = await(api.request(QStringLiteral("get"), QStringLiteral("proxies"), QStringLiteral("   ")));
        QCOMPARE(r.method, QStringLiteral("GET"));
        QCOMPARE(r.path, QStringLiteral("/proxies"));
        QCOMPARE(r.statusCode, 200);
        QVERIFY(!r.error);
        QVERIFY(r.elapsed.count() > 0);
        QCOMPARE(lastRequest().value(QStringLiteral("body")).toString(), QString());

        // A path cannot move the request to another host: it still reaches the core.
        const auto before = journal().size();
        // A reference that begins with two slashes names a host when it is resolved against a base
        // URL. One more journal entry proves the request arrived here, and the 404 is the core's
        // own answer to an unknown path.
        r = await(api.request(QStringLiteral("GET"), QStringLiteral("//evil.example/version")));
        QCOMPARE(journal().size(), before + 1);
        QVERIFY(lastRequest().value(QStringLiteral("path")).toString().endsWith(QLatin1String("evil.example/version")));
        QCOMPARE(r.statusCode, 404);
    }

    void exchangesAreLoggedWithoutTheSecret()
    {
        auto logger = std::make_shared<ExchangeLogger>();
        QStringList lines;
        logger->setSink([&](const QString &l) { lines << l; });
        // Default timings are passed only to reach the logger parameter.
        ClashApiClient api(m_base, m_secret, ClashApiTimings{}, logger);
        QVERIFY(await(api.selectProxy(QStringLiteral("n1"), QStringLiteral("proxy"))).isAccepted());
        QVERIFY(await(api.getVersion()));
        // Without this the loop below would pass on an empty list and prove nothing.
        QVERIFY(!lines.isEmpty());
        for (const QString &l : lines)
            QVERIFY2(!l.contains(m_secret), qPrintable(l));
    }

    // Talks to the core with plain Qt sockets and not with the client, so it checks the streaming
    // side of the fake core itself.
    void coreStreamsTrafficAndLogs()
    {
        QWebSocket ws;
        QStringList messages;
        connect(&ws, &QWebSocket::textMessageReceived, this, [&](const QString &m) { messages << m; });
        QUrl url = m_base;
        url.setScheme(QStringLiteral("ws"));
        url.setPath(QStringLiteral("/traffic"));
        // The WebSocket request carries the secret as a query token, while the HTTP log request
        // further down uses the Authorization header.
        url.setQuery(QStringLiteral("token=") + m_secret);
        ws.open(url);
        QTRY_VERIFY(!messages.isEmpty());
        const QJsonObject rate = QJsonDocument::fromJson(messages.first().toUtf8()).object();
        QVERIFY(rate.value(QStringLiteral("up")).toDouble() > 0 && rate.value(QStringLiteral("down")).toDouble() > 0);
        ws.close();

        QWebSocket refused;
        bool closed = false;
        // A wrong token is recognised by the disconnected signal, so the handler is connected
        // before open().
        connect(&refused, &QWebSocket::disconnected, this, [&] { closed = true; });
        url.setQuery(QStringLiteral("token=wrong"));
        refused.open(url);
        QTRY_VERIFY(closed);

        QNetworkAccessManager nam;
        QNetworkRequest req(QUrl(m_base.toString() + QStringLiteral("/logs?level=warning")));
        req.setRawHeader("Authorization", "Bearer " + m_secret.toUtf8());
        std::unique_ptr<QNetworkReply> reply(nam.get(req));
        // readyRead may deliver part of a line, so the pieces are collected. Waiting for two line
        // feeds guarantees that the first line is whole before it is parsed.
        QByteArray received;
        connect(reply.get(), &QNetworkReply::readyRead, this, [&] { received += reply->readAll(); });
        QTRY_VERIFY(received.count('\n') >= 2);
        const QJsonObject line = QJsonDocument::fromJson(received.split('\n').first()).object();
        QCOMPARE(line.value(QStringLiteral("type")).toString(), QStringLiteral("warning"));
        QVERIFY(!line.value(QStringLiteral("payload")).toString().isEmpty());
        // Stops the stream while received still exists: it is declared after reply, so it is
        // destroyed first, and the readyRead handler writes to it.
        reply->abort();
    }

    // An HTTP refusal is still an answer: the status is set and error stays empty, but
    // isAccepted() is false. An empty secret makes the client leave out the Authorization header.
    void wrongSecretAndRefusals()
    {
        ClashApiClient noSecret(m_base, QString());
        const ClashApiResult r = await(noSecret.request(QStringLiteral("GET"), QStringLiteral("/version")));
        QCOMPARE(r.statusCode, 401);
        QVERIFY(!r.isAccepted());
        QVERIFY(!r.error);
        QCOMPARE(lastRequest().value(QStringLiteral("authorization")).toString(), QString()); // no header at all

        ClashApiClient api(m_base, m_secret);
        // "nope" is not a member of the selector, so the core refuses it, and its explanation is
        // passed on in body.
        const ClashApiResult bad = await(api.selectProxy(QStringLiteral("nope"), QStringLiteral("proxy")));
        QCOMPARE(bad.statusCode, 400);
        QVERIFY(!bad.isAccepted());
        QVERIFY(bad.body.contains(QLatin1String("Selector update error")));
    }

    void answersAreDecodedStrictly()
    {
        FakeService svc;
        QVERIFY(svc.start());
        ClashApiClient api(QUrl(svc.baseUrl()), QString());
        // Only numbers that are at least 1 after the fraction is cut survive: 120 stays and 99.9
        // becomes 99, while 0, 0.5, the string and the nested object are dropped without spoiling
        // the rest.
        svc.on(
            "GET", QStringLiteral("/group/proxy/delay"),
            FakeService::Reply::json(QJsonObject{{QStringLiteral("a"), 120},
                                                 {QStringLiteral("b"), 0},
                                                 {QStringLiteral("c"), QStringLiteral("x")},
                                                 {QStringLiteral("d"), 0.5},
                                                 {QStringLiteral("e"), 99.9},
                                                 {QStringLiteral("_errors"), QJsonObject{{QStringLiteral("f"), 1}}}}));
        QCOMPARE(await(api.groupDelay(QStringLiteral("proxy"))),
                 (QMap<QString, int>{{QStringLiteral("a"), 120}, {QStringLiteral("e"), 99}}));
        // An empty name counts as no answer, just like the body below that is not JSON. Scripting
        // the same route again takes over from the earlier reply.
        svc.on("GET", QStringLiteral("/proxies/proxy"),
               FakeService::Reply::json(QJsonObject{{QStringLiteral("now"), QString()}}));
        QVERIFY(!await(api.currentProxyTag()));
        svc.on("GET", QStringLiteral("/proxies/proxy"), FakeService::Reply::raw("not json"));
        QVERIFY(!await(api.currentProxyTag()));
        // The string "5" is not converted to a number; a delay has to be a JSON number.
        svc.on("GET", QStringLiteral("/proxies/proxy/delay"),
               FakeService::Reply::json(QJsonObject{{QStringLiteral("delay"), QStringLiteral("5")}}));
        QVERIFY(!await(api.proxyDelay()));
        svc.on("GET", QStringLiteral("/proxies/proxy/delay"), FakeService::Reply::raw("{\"message\":\"x\"}", 503));
        QVERIFY(!await(api.proxyDelay()));

        svc.on("GET", QStringLiteral("/missing"), FakeService::Reply::raw("gone", 404));
        const ClashApiResult r = await(api.request(QStringLiteral("GET"), QStringLiteral("/missing")));
        QCOMPARE(r.statusCode, 404);
        QCOMPARE(r.body, QStringLiteral("gone"));
        QVERIFY(!r.error);
        QVERIFY(!r.isAccepted());

        // Built by hand to pin the rule that a 204 counts as accepted even when an error text is
        // present.
        ClashApiResult noContent;
        noContent.statusCode = 204;
        noContent.error = QStringLiteral("odd");
        QVERIFY(noContent.isAccepted());
    }

    void failuresBecomeValues()
    {
        // Binding to port 0 and closing again yields a port number that nothing listens on, so the
        // connection is refused.
        QTcpServer s;
        QVERIFY(s.listen(QHostAddress::LocalHost, 0));
        const quint16 port = s.serverPort();
        s.close();
        ClashApiClient refused(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)), QString());
        const ClashApiResult r = await(refused.request(QStringLiteral("DELETE"), QStringLiteral("/connections")));
        // -1 marks that no HTTP answer came at all, in contrast to the 401 and 404 cases, and
        // error then holds the reason.
        QCOMPARE(r.statusCode, -1);
        QVERIFY(r.error && !r.error->isEmpty());
        QVERIFY(r.body.isEmpty());
        QVERIFY(!await(refused.closeAllConnections()));
        // A failed group test gives an empty map, so a caller cannot tell it from a group without
        // usable delays.
        QVERIFY(await(refused.groupDelay(QStringLiteral("proxy"))).isEmpty());

        FakeService svc;
        QVERIFY(svc.start());
        // The reply is held back for 2000 ms against a receive limit of 150 ms, so the client
        // gives up long before it comes.
        svc.on("GET", QStringLiteral("/version"), FakeService::Reply::raw("{}").after(2000));
        ClashApiTimings t;
        t.receiveLimit = 150ms;
        t.readyPoll = 10ms;
        t.readyAttempts = 3;
        ClashApiClient slow(QUrl(svc.baseUrl()), QString(), t);
        const ClashApiResult timedOut = await(slow.request(QStringLiteral("GET"), QStringLiteral("/version")));
        QCOMPARE(timedOut.statusCode, -1);
        QVERIFY(timedOut.error);
    }

    void waitForReadyPollsUntilAnswerOrCancel()
    {
        FakeService svc;
        QVERIFY(svc.start());
        ClashApiTimings t;
        t.readyPoll = 5ms;
        t.readyAttempts = 4;
        ClashApiClient api(QUrl(svc.baseUrl()), QString(), t);

        svc.on("GET", QStringLiteral("/version"), FakeService::Reply::raw("down", 503));
        // A 503 does not count as ready, so all 4 attempts are used up, and then the wait ends by
        // itself.
        await(api.waitForReady([] { return false; }));
        QCOMPARE(svc.countTo(QStringLiteral("/version")), 4);

        svc.clearRequests();
        // The cancel check comes before the first request: with it true from the start, the count
        // stays at 0.
        await(api.waitForReady([] { return true; }));
        QCOMPARE(svc.countTo(QStringLiteral("/version")), 0);

        // The first request gets a 503 and the second a 200, so polling stops after 2 of the 4
        // attempts.
        int calls = 0;
        svc.on("GET", QStringLiteral("/version"), [&](const FakeService::Request &) {
            return ++calls < 2 ? FakeService::Reply::raw("down", 503) : FakeService::Reply::json(QJsonObject());
        });
        await(api.waitForReady([] { return false; }));
        QCOMPARE(calls, 2);
    }
};

// Creates an application object without a GUI, so the event loop works and no display is needed.
// The include after it brings in the generated meta-object code, which a Q_OBJECT class in a
// source file requires.
QTEST_GUILESS_MAIN(TstCoreApi)
#include "tst_core_api.moc"

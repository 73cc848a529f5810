#include "fake_service.h"
#include "features/auth/google_sign_in_loopback.h"
#include "features/auth/google_sign_in_oauth.h"
#include "features/auth/google_sign_in_pkce.h"
#include "test_util.h"

#include <QCoroNetworkReply>
#include <QCryptographicHash>
#include <QEventLoop>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

using namespace std::chrono_literals;

namespace {

// Plays the user's browser: it reads the sign-in address and calls the loopback redirect the way
// the provider's page would, after a stray favicon request.
class BrowserStandIn final : public QObject {
public:
    // Ignore and CannotOpen never send a request: the first reports an opened browser that stays
    // silent, the second reports that no browser opened.
    enum class Mode { Follow, WrongState, Deny, OtherError, Ignore, CannotOpen, FollowTwice };
    Mode mode = Mode::Follow;
    QUrl opened;
    // Gains one entry per finished request, in step with bodies, so the same index in both lists
    // belongs to the same answer.
    QList<int> statuses;
    QList<QByteArray> bodies;
    int opens = 0;

    QCoro::Task<bool> open(QUrl address)
    {
        ++opens;
        opened = address;
        if (mode == Mode::CannotOpen)
            co_return false;
        // The visit runs up to its first network wait and is then stored, not awaited. Awaiting it
        // would hold back the result of open() until the callback had been answered.
        if (mode != Mode::Ignore)
            m_visits.push_back(visit(address));
        co_return true;
    }

    QString redirectUri() const { return QUrlQuery(opened).queryItemValue("redirect_uri", QUrl::FullyDecoded); }

private:
    QCoro::Task<void> get(QUrl url)
    {
        // A 404 is a network error to Qt, but the reply still finishes and keeps its status and
        // body, so refused requests are recorded like the others. Without any HTTP answer the
        // status is recorded as 0.
        QNetworkReply *reply = co_await m_nam.get(QNetworkRequest(url));
        statuses << reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        bodies << reply->readAll();
        reply->deleteLater();
    }

    QCoro::Task<void> visit(QUrl address)
    {
        const QUrlQuery q(address);
        const QString redirect = q.queryItemValue("redirect_uri", QUrl::FullyDecoded);
        const QString state = q.queryItemValue("state", QUrl::FullyDecoded);
        // The redirect address carries no trailing slash, so each path adds its own. Awaiting the
        // stray request first makes its status the first entry, ahead of the callback's.
        co_await get(QUrl(redirect + "/favicon.ico"));
        QUrl back(redirect + "/");
        QUrlQuery answer;
        // The mode is read here, after the favicon has been answered, so changing it during a
        // visit changes the answer that visit gives.
        switch (mode) {
        case Mode::Follow:
        case Mode::FollowTwice:
            // The plus, slashes and equals sign put escaping to the test: the code has to reach
            // the token endpoint as exactly this text.
            answer.addQueryItem("code", "4/0Ab+c/d=");
            answer.addQueryItem("state", state);
            break;
        case Mode::WrongState:
            // A code comes along with the wrong state, so only the state check can keep it from
            // being exchanged.
            answer.addQueryItem("code", "x");
            answer.addQueryItem("state", "forged");
            break;
        case Mode::Deny:
            answer.addQueryItem("error", "access_denied");
            answer.addQueryItem("state", state);
            break;
        case Mode::OtherError:
            answer.addQueryItem("error", "server_error");
            answer.addQueryItem("state", state);
            break;
        default:
            break;
        }
        // The query is already percent-encoded, and StrictMode takes it as it stands instead of
        // trying to repair it.
        back.setQuery(answer.toString(QUrl::FullyEncoded), QUrl::StrictMode);
        co_await get(back);
        if (mode == Mode::FollowTwice)
            co_await get(back);
    }

    QNetworkAccessManager m_nam;
    // Kept and finished before the stand-in goes, so no visit is left suspended at exit.
    std::vector<QCoro::Task<void>> m_visits;

public:
    // The body of a destructor runs before the members go, so m_nam still exists while the
    // remaining visits finish. waitFor spins the event loop until each one is done.
    ~BrowserStandIn() override
    {
        for (QCoro::Task<void> &t : m_visits)
            QCoro::waitFor(std::move(t));
    }
};

// One sign-in wired to its fakes. The hooks keep a pointer to this object, and oauth is declared
// last so that it is destroyed first, while the browser and the counter its hooks use still exist.
struct Flow {
    FakeService tokenEndpoint;
    BrowserStandIn browser;
    int refocused = 0;
    std::unique_ptr<DesktopGoogleOAuth> oauth;

    // The first limit bounds the wait for the browser's callback and the second the token
    // exchange, as the timeout rows below show with 200 ms and 300 ms.
    explicit Flow(GoogleSignInTimings timings = {200ms, 500ms, 1000ms})
    {
        tokenEndpoint.start();
        // The good answer is the default. A test that needs another one registers it for the same
        // path before signing in.
        tokenEndpoint.on("POST", "/token", FakeService::Reply::json(QJsonObject{{"id_token", "id.tok.en"}}));
        DesktopGoogleOAuth::Hooks hooks;
        // Read after start() and captured by value below, because the hook is called long after
        // this local has gone.
        const QString token = tokenEndpoint.baseUrl() + "/token";
        hooks.config = [token] {
            return GoogleOAuthConfig{"client-1", "secret-1", "https://auth.example/authorize", token};
        };
        hooks.openBrowser = [this](QUrl u) { return browser.open(std::move(u)); };
        hooks.refocus = [this] { ++refocused; };
        oauth = std::make_unique<DesktopGoogleOAuth>(std::move(hooks), timings);
    }
};

// Sends raw bytes to the callback server (which runs on this thread) and returns what came back
// before the server closed the connection.
QByteArray rawExchange(quint16 port, const QByteArray &request)
{
    QTcpSocket s;
    QByteArray got;
    bool failed = false;
    // The nested loop serves both ends of the connection; a blocking wait on the socket would keep
    // the server from ever answering.
    QEventLoop loop;
    QObject::connect(&s, &QTcpSocket::connected, [&] { s.write(request); });
    QObject::connect(&s, &QTcpSocket::readyRead, [&] { got += s.readAll(); });
    QObject::connect(&s, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
    // Qt reports a close by the other side as an error too. Here that is the normal end of an
    // exchange, so only other errors, such as a refused connection, count as failed.
    QObject::connect(&s, &QTcpSocket::errorOccurred, [&](QAbstractSocket::SocketError e) {
        if (e != QAbstractSocket::RemoteHostClosedError)
            failed = true;
        loop.quit();
    });
    // Caps the exchange at three seconds if the server neither answers nor closes.
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    s.connectToHost(QHostAddress::LocalHost, port);
    loop.exec();
    got += s.readAll();
    // The marker text needs both an error and no bytes. A timeout without an answer gives an empty
    // array instead, which fails the status line checks of the callers.
    return failed && got.isEmpty() ? QByteArray("no connection") : got;
}

} // namespace

class TstAuthGoogleOAuth final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pkcePieces()
    {
        // Unpadded base64 carries 6 bits per character: 32 bytes are 256 bits, which need 43
        // characters, and 9 bytes are 72 bits, exactly 12.
        QCOMPARE(GoogleOAuthPieces::randomUrlSafeToken(32).size(), 43);
        QCOMPARE(GoogleOAuthPieces::randomUrlSafeToken(9).size(), 12);
        QVERIFY(GoogleOAuthPieces::randomUrlSafeToken(32) != GoogleOAuthPieces::randomUrlSafeToken(32));
        const PkcePair p = GoogleOAuthPieces::generatePkcePair();
        // 86 characters match 64 random bytes (512 bits at 6 per character, rounded up), inside
        // the 43 to 128 that PKCE allows. The challenge is a SHA-256 digest of 32 bytes, hence 43.
        QCOMPARE(p.verifier.size(), 86);
        QCOMPARE(p.challenge.size(), 43);
        QVERIFY(!p.verifier.contains('=') && !p.verifier.contains('+') && !p.verifier.contains('/'));
        // RFC 7636 appendix B.
        QCOMPARE(GoogleOAuthPieces::challengeFor("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"),
                 QStringLiteral("E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"));
        QCOMPARE(GoogleOAuthPieces::loopbackRedirectUri(5123), QStringLiteral("http://127.0.0.1:5123"));

        const QUrl uri = GoogleOAuthPieces::buildGoogleAuthUri("https://auth.example/o", "cid", "chal", 5123, "st");
        const QUrlQuery q(uri);
        QStringList keys;
        for (const auto &item : q.queryItems())
            keys << item.first;
        // Comparing whole lists fixes the order of the parameters as well as their presence, and
        // an extra one fails too.
        QCOMPARE(keys, QStringList({"client_id", "redirect_uri", "response_type", "scope", "code_challenge",
                                    "code_challenge_method", "state", "prompt"}));
        QCOMPARE(q.queryItemValue("redirect_uri", QUrl::FullyDecoded), QStringLiteral("http://127.0.0.1:5123"));
        QCOMPARE(q.queryItemValue("scope", QUrl::FullyDecoded), QStringLiteral("openid email profile"));
        QCOMPARE(q.queryItemValue("code_challenge_method"), QStringLiteral("S256"));
        QCOMPARE(q.queryItemValue("prompt"), QStringLiteral("select_account"));
        QCOMPARE(uri.host(), QStringLiteral("auth.example"));
    }

    void wholeFlowExchangesTheCode()
    {
        // Limits far beyond what the flow needs: a loaded machine must not turn waiting into failing.
        Flow f({10000ms, 10000ms, 10000ms});
        f.browser.mode = BrowserStandIn::Mode::FollowTwice;
        // The exchange is held until the browser's reload has been answered, so the reload always
        // meets the listener while it is still open.
        BrowserStandIn *browser = &f.browser;
        f.tokenEndpoint.on("POST", "/token",
                           FakeService::Reply::json(QJsonObject{{"id_token", "id.tok.en"}}).until([browser] {
                               // The three are the favicon, the callback and the reload. The
                               // callback page must therefore be answered before the exchange
                               // ends, or this hold would last until the exchange limit.
                               return browser->statuses.size() >= 3;
                           }));
        const GoogleSignInOutcome out = await(f.oauth->signIn());
        QVERIFY2(out.has_value(), qPrintable(out.error()));
        // The outcome has two layers: an error text, or an optional token. The fallback turns a
        // missing token into a readable mismatch.
        QCOMPARE(out->value_or("none"), QStringLiteral("id.tok.en"));
        QCOMPARE(f.refocused, 1);
        // Zero means that no flow is listening any more.
        QCOMPARE(f.oauth->activePort(), quint16(0));
        // The favicon is a stray: 404; the callback gets the signed-in page, a reload the cancelled one.
        QTRY_COMPARE(f.browser.statuses.size(), 3);
        QCOMPARE(f.browser.statuses, QList<int>({404, 200, 200}));
        QVERIFY(f.browser.bodies[1].contains("You're signed in"));
        QVERIFY(f.browser.bodies[2].contains("Sign-in cancelled"));

        const auto calls = f.tokenEndpoint.requestsTo("/token");
        // Two callbacks arrived with the same code, yet only one exchange may follow.
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0].header("content-type"), QByteArray("application/x-www-form-urlencoded"));
        // The raw body is split by hand to check the order of the fields. An ampersand inside a
        // value would be escaped, so each one here separates two fields.
        const QList<QByteArray> members = calls[0].body.split('&');
        QStringList keys;
        for (const QByteArray &m : members)
            keys << QString::fromLatin1(m.left(m.indexOf('=')));
        QCOMPARE(keys,
                 QStringList({"grant_type", "code", "client_id", "client_secret", "code_verifier", "redirect_uri"}));
        const QUrlQuery form(QString::fromLatin1(calls[0].body));
        // QUrlQuery does not read a plus as a space, so a plus that was lost on the way would show
        // up here.
        QCOMPARE(form.queryItemValue("code", QUrl::FullyDecoded), QStringLiteral("4/0Ab+c/d="));
        QCOMPARE(form.queryItemValue("client_secret", QUrl::FullyDecoded), QStringLiteral("secret-1"));
        // OAuth requires the exchange to repeat the redirect address of the sign-in request, so
        // even an added slash would matter.
        QCOMPARE(form.queryItemValue("redirect_uri", QUrl::FullyDecoded), f.browser.redirectUri());
        QVERIFY(f.browser.redirectUri().startsWith("http://127.0.0.1:"));
        QVERIFY(!f.browser.redirectUri().endsWith('/'));
        // The verifier sent is the one whose challenge went to the browser.
        const QString verifier = form.queryItemValue("code_verifier", QUrl::FullyDecoded);
        QCOMPARE(GoogleOAuthPieces::challengeFor(verifier),
                 QUrlQuery(f.browser.opened).queryItemValue("code_challenge"));
    }

    // A refusal, silence and a missing browser end as a success without a token, so a caller can
    // tell them from real errors, which carry a text. access_denied counts as the user's choice,
    // while server_error is passed on by name.
    void endingsWithoutAToken_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("error"); // empty: ends with nothing
        QTest::newRow("user refused") << int(BrowserStandIn::Mode::Deny) << "";
        QTest::newRow("no answer in time") << int(BrowserStandIn::Mode::Ignore) << "";
        QTest::newRow("no browser") << int(BrowserStandIn::Mode::CannotOpen) << "";
        QTest::newRow("forged state") << int(BrowserStandIn::Mode::WrongState)
                                      << "OAuth state mismatch — discarding the callback";
        QTest::newRow("provider error") << int(BrowserStandIn::Mode::OtherError)
                                        << "Google sign-in failed: server_error";
    }
    void endingsWithoutAToken()
    {
        QFETCH(int, mode);
        QFETCH(QString, error);
        Flow f;
        f.browser.mode = BrowserStandIn::Mode(mode);
        const GoogleSignInOutcome out = await(f.oauth->signIn());
        if (error.isEmpty()) {
            QVERIFY(out.has_value());
            QVERIFY(!out->has_value());
        } else {
            QVERIFY(!out.has_value());
            QCOMPARE(out.error(), error);
        }
        // The app is brought back to the front once on every ending, even when no browser could be
        // opened.
        QCOMPARE(f.refocused, 1);
        QCOMPARE(f.tokenEndpoint.countTo("/token"), 0);
    }

    void tokenEndpointFailures_data()
    {
        QTest::addColumn<FakeService::Reply>("reply");
        QTest::addColumn<QString>("error");
        QTest::newRow("refused") << FakeService::Reply::json(QJsonObject{{"error", "invalid_grant"}}, 400)
                                 << "Google token exchange failed with status 400";
        // The answer would come after 3000 ms, ten times the 300 ms the test allows for the
        // exchange.
        QTest::newRow("hangs") << FakeService::Reply::json(QJsonObject{}).after(3000)
                               << "Google token exchange timed out";
        QTest::newRow("no id_token") << FakeService::Reply::json(QJsonObject{{"access_token", "a"}})
                                     << "Google token response carried no id_token";
        // A number is not converted to text; it counts as a missing token, and so does a body that
        // is not JSON.
        QTest::newRow("id_token not text")
            << FakeService::Reply::json(QJsonObject{{"id_token", 5}}) << "Google token response carried no id_token";
        QTest::newRow("junk") << FakeService::Reply::raw("<<<", 200) << "Google token response carried no id_token";
    }
    void tokenEndpointFailures()
    {
        QFETCH(FakeService::Reply, reply);
        QFETCH(QString, error);
        Flow f({2000ms, 300ms, 1000ms});
        f.tokenEndpoint.on("POST", "/token", reply);
        const GoogleSignInOutcome out = await(f.oauth->signIn());
        QVERIFY(!out.has_value());
        QCOMPARE(out.error(), error);
        QCOMPARE(f.refocused, 1);
    }

    // Two sign-ins on one object: the second takes over, and the first ends without a token and
    // without an error, just as if the user had cancelled.
    void aNewFlowEndsTheWaitingOne()
    {
        Flow f({5000ms, 500ms, 1000ms});
        f.browser.mode = BrowserStandIn::Mode::Ignore;
        // The task starts at once and is kept without being awaited, so that the second sign-in
        // meets it while it is still pending.
        auto first = f.oauth->signIn();
        // A port other than zero shows that the first flow is listening. Its 5000 ms limit keeps
        // it from expiring before the second one starts.
        QTRY_VERIFY(f.oauth->activePort() != 0);
        const quint16 firstPort = f.oauth->activePort();
        f.browser.mode = BrowserStandIn::Mode::Follow;
        const GoogleSignInOutcome second = await(f.oauth->signIn());
        QVERIFY(second.has_value() && second->has_value());
        const GoogleSignInOutcome firstOut = await(std::move(first));
        QVERIFY(firstOut.has_value() && !firstOut->has_value());
        QVERIFY(firstPort != 0);
        // One refocus for each flow, the displaced one included.
        QCOMPARE(f.refocused, 2);
    }

    void callbackServerRefusesJunk()
    {
        // Requests may hold at most 512 bytes, so the one with 600 letters below is answered with
        // 431.
        LoopbackCallbackServer server(LoopbackCallbackServer::Limits{512, 1000ms}, nullptr);
        QVERIFY(server.start());
        server.arm("s", 5000ms);
        const quint16 port = server.port();
        QVERIFY(rawExchange(port, "GARBAGE\r\n\r\n").startsWith("HTTP/1.1 400"));
        QVERIFY(rawExchange(port, "GET /other?code=1&state=s HTTP/1.1\r\n\r\n").startsWith("HTTP/1.1 404"));
        // The right state alone is not a callback: without a code the request is treated like any
        // stray one.
        QVERIFY(rawExchange(port, "GET /?state=s HTTP/1.1\r\n\r\n").startsWith("HTTP/1.1 404"));
        QVERIFY(
            rawExchange(port, "GET /?code=" + QByteArray(600, 'a') + " HTTP/1.1\r\n\r\n").startsWith("HTTP/1.1 431"));
        // None of the four refused requests may use up the wait, or a stray request could end a
        // real sign-in.
        QVERIFY(!server.isComplete());
        const QByteArray ok = rawExchange(port, "GET /?code=abc&state=s HTTP/1.1\r\nHost: x\r\n\r\n");
        QVERIFY(ok.startsWith("HTTP/1.1 200"));
        QVERIFY(ok.contains("connection: close"));
        QVERIFY(ok.contains("text/html; charset=utf-8"));
        // The callback came before anyone waited for it, so the server has to keep the outcome
        // until it is asked.
        const OAuthCallbackOutcome out = await(server.waitForCallback());
        QVERIFY(out && out->code == QString("abc"));
        server.close();
        // After close() the same port must refuse connections, which rawExchange reports with its
        // marker text.
        QCOMPARE(rawExchange(port, "GET / HTTP/1.1\r\n\r\n"), QByteArray("no connection"));
    }
};

// Provides a QCoreApplication, which sockets and timers need, without a display. The moc include
// below is required because the Q_OBJECT class lives in a .cpp file.
QTEST_GUILESS_MAIN(TstAuthGoogleOAuth)
#include "tst_auth_google_oauth.moc"

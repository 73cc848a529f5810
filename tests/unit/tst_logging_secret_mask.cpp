/*
 * Checks the text that HTTP exchanges leave in the log, where secret values are replaced by ***.
 * SecretMask works on bodies and URLs; ExchangeLogger builds whole lines for a request and its
 * response. JSON is masked by member name at any depth, form data field by field, and other text
 * is reduced to its size. The name "token" is a special case in which the value decides, since it
 * may also hold a currency symbol.
 */
#include "base/secret_mask.h"
#include "core/network/exchange_logger.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

class TstLoggingSecretMask final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void masksSecretMembersAtAnyDepth()
    {
        const QByteArray body = "{\"email\":\"me@x.io\",\"password\":\"hunter2\",\"new_password\":\"p2\","
                                "\"code\":\"123456\",\"data\":{\"access_token\":\"AT\",\"refresh_token\":\"RT\","
                                "\"id_token\":\"IT\",\"subscription_url\":\"https://s/u\",\"vpn_uuid\":\"VU1\","
                                "\"nodes\":[{\"private_key\":\"PK\",\"name\":\"n1\"}],\"code_verifier\":\"cv\","
                                "\"client_secret\":\"cs\"},\"token\":\"T\",\"otp\":\"999\"}";
        const QString masked = SecretMask::maskBody(body);
        // The search is case-sensitive, so the upper-case values are not found by chance inside
        // the lower-case member names that remain.
        for (const char *secret :
             {"hunter2", "p2\"", "123456", "AT", "RT", "IT", "https://s/u", "VU1", "PK", "cv", "cs", "\"T\"", "999"})
            QVERIFY2(!masked.contains(QLatin1String(secret)), secret);
        // Without these two checks, output that hides everything would pass the loop above.
        QVERIFY(masked.contains(QStringLiteral("me@x.io")));
        QVERIFY(masked.contains(QStringLiteral("n1")));
    }

    void envelopeCodeStaysReadable()
    {
        // The test above masks "code" when it holds text; here it is a number and has to stay
        // readable.
        const QString masked = SecretMask::maskBody(R"({"code":1003,"message":"bad"})");
        QCOMPARE(masked, QStringLiteral(R"({"code":1003,"message":"bad"})"));
    }

    // The configuration text contains an equals sign too, yet must not be treated as a form. Its
    // 21 bytes are 13 up to the value, 7 for the value and 1 for the newline.
    void nonJsonBodies()
    {
        // Form posts (the Google token exchange) keep their shape with secrets masked.
        const QString form =
            SecretMask::maskBody("grant_type=authorization_code&code=abc&code_verifier=v1&client_secret=s3");
        // Field names decide, not values: authorization_code stays although it contains the word
        // "code".
        QCOMPARE(form, QStringLiteral("grant_type=authorization_code&code=***&code_verifier=***&client_secret=***"));
        // Free text (a tunnel configuration, a key file) is only summarised.
        QCOMPARE(SecretMask::maskBody("PrivateKey = abc def\n"), QStringLiteral("<21 bytes>"));
        // An empty body gives an empty string, not a size of zero bytes.
        QCOMPARE(SecretMask::maskBody(""), QString());
    }

    void urls()
    {
        const QString u = SecretMask::maskUrl(
            QUrl(QStringLiteral("https://user:pw@api.x.io/sub?token=abc&country=VN&access_token=zz")));
        QVERIFY(!u.contains(QStringLiteral("abc")));
        QVERIFY(!u.contains(QStringLiteral("zz")));
        QVERIFY(!u.contains(QStringLiteral("pw")));
        QVERIFY(u.contains(QStringLiteral("country=VN")));
        // The host follows the scheme directly, so the user name is gone as well as the password.
        QVERIFY(u.startsWith(QStringLiteral("https://api.x.io/sub?")));
    }

    // "token" names a token symbol in the wallet, staking and premium calls and a secret elsewhere.
    void tokenSymbolsStayReadable_data()
    {
        QTest::addColumn<QString>("logged");
        QTest::addColumn<QString>("expected");
        // Masking already runs while the table is filled; the test function only compares two
        // finished strings.
        const auto body = [](const char *b) { return SecretMask::maskBody(QByteArray(b)); };
        const auto url = [](const char *u) { return SecretMask::maskUrl(QUrl(QString::fromLatin1(u))); };
        // QJsonObject keeps its members sorted by name, so "amount" comes out before "token".
        QTest::newRow("symbol in JSON") << body(R"({"token":"USDT","amount":"1.5"})")
                                        << R"({"amount":"1.5","token":"USDT"})";
        QTest::newRow("nested symbols") << body(R"({"data":[{"token":"BNB"},{"token":"USDC"}]})")
                                        << R"({"data":[{"token":"BNB"},{"token":"USDC"}]})";
        QTest::newRow("secret in JSON") << body(R"({"token":"eyJhbGciOiJIUzI1NiJ9.e30.x"})") << R"({"token":"***"})";
        // This and the next two rows mark the limits of a symbol: it needs capitals, one letter is
        // too short and 13 are too long. The rows above show that three and four letters pass.
        QTest::newRow("lower case") << body(R"({"token":"usdt"})") << R"({"token":"***"})";
        QTest::newRow("one letter") << body(R"({"token":"T"})") << R"({"token":"***"})";
        QTest::newRow("overlong") << body(R"({"token":"ABCDEFGHIJKLM"})") << R"({"token":"***"})";
        // A number cannot be a symbol, so it is masked, and the result is text.
        QTest::newRow("not text") << body(R"({"token":12345})") << R"({"token":"***"})";
        // null carries no value to hide.
        QTest::newRow("null stays") << body(R"({"token":null})") << R"({"token":null})";
        // Only the exact name "token" is judged by its value. access_token is masked even though
        // its value is in capitals.
        QTest::newRow("other secrets still masked")
            << body(R"({"token":"USDT","access_token":"AT"})") << R"({"access_token":"***","token":"USDT"})";
        // Queries and forms follow the same rule as JSON: a symbol stays, anything else becomes
        // ***.
        QTest::newRow("symbol in query") << url("https://api.x.io/wallet/history?token=USDT&page=1")
                                         << "https://api.x.io/wallet/history?token=USDT&page=1";
        QTest::newRow("secret in query") << url("http://127.0.0.1:9090/traffic?token=s3cr3t")
                                         << "http://127.0.0.1:9090/traffic?token=***";
        // In a form "code" is masked even when it is a number, unlike in JSON.
        QTest::newRow("symbol in form") << body("token=ETH&code=1") << "token=ETH&code=***";
        QTest::newRow("secret in form") << body("token=abc%2Fdef") << "token=***";
    }
    void tokenSymbolsStayReadable()
    {
        QFETCH(QString, logged);
        QFETCH(QString, expected);
        QCOMPARE(logged, expected);
    }

    void loggerLinesCarryNoHeadersOrSecrets()
    {
        HttpRequest r;
        r.method = "POST";
        // Nothing is sent: request and response are filled by hand and only turned into text.
        r.baseUrl = QUrl(QStringLiteral("http://127.0.0.1:1"));
        r.path = QStringLiteral("/auth/login");
        r.body = QJsonObject{{QStringLiteral("email"), QStringLiteral("me@x.io")},
                             {QStringLiteral("password"), QStringLiteral("hunter2")}};
        // Headers are left out of the line altogether, so this value must not show up in any form.
        r.headers.insert("Authorization", "Bearer SECRET");
        const QString line = ExchangeLogger::requestLine(r);
        QVERIFY(line.startsWith(QStringLiteral("--> POST http://127.0.0.1:1/auth/login")));
        QVERIFY(!line.contains(QStringLiteral("hunter2")));
        QVERIFY(!line.contains(QStringLiteral("SECRET")));

        HttpResponse resp;
        resp.status = 200;
        resp.statusMessage = QStringLiteral("OK");
        resp.headers.insert("set-cookie", "sid=S1");
        // The tokens sit one level down, inside the usual answer envelope.
        resp.body = R"({"code":0,"data":{"access_token":"AT1","refresh_token":"RT1"}})";
        const QString answer = ExchangeLogger::responseLine(r, resp);
        QVERIFY(answer.startsWith(QStringLiteral("<-- 200 OK POST")));
        QVERIFY(!answer.contains(QStringLiteral("AT1")));
        QVERIFY(!answer.contains(QStringLiteral("S1")));

        // A valid JSON array of 1 + 10000 + 2 = 10003 bytes without secrets. The line has to stay
        // under 4300 characters, so a long body must be cut.
        resp.body = "[" + QByteArray("1,").repeated(5000) + "1]";
        QVERIFY(ExchangeLogger::responseLine(r, resp).size() < 4300);
    }
};

QTEST_GUILESS_MAIN(TstLoggingSecretMask)
#include "tst_logging_secret_mask.moc"

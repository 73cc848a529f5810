/*
 * Follows a failed request from the transport error to the sentence the user reads. failureFromDio
 * picks the kind of failure and its code, describeFailure looks the code up in the ApiErrorCodes
 * table, and the toast centre shows the result. The table itself is checked for order, gaps and
 * translations, and ApiResponse for how strictly it reads the code, message and data of an answer.
 * Installed translators act on the whole application, so the translation test has to take its own
 * out again before other tests compare English text.
 */
#include "core/error/api_error_codes.h"
#include "core/error/failure_helpers.h"
#include "core/network/api_response.h"
#include "shared/toast_center.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

namespace {

// Builds the error for a request the server did answer: the response is present, unlike in the
// rows that pass std::nullopt for no answer at all.
HttpError answered(int status, const QByteArray &body)
{
    HttpResponse r;
    r.status = status;
    r.body = body;
    return HttpError{HttpError::Kind::BadResponse, QStringLiteral("HTTP %1").arg(status), HttpRequest{}, r};
}

// Text that is not a JSON object yields an empty object here, not an error. Values of other types
// are therefore passed to fromJson directly in envelopeOfNoObjectThrows.
QJsonValue parse(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

} // namespace

class TstErrorFailure final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fromTransportError_data()
    {
        QTest::addColumn<HttpError>("error");
        QTest::addColumn<bool>("unauthorizedIsAuth");
        QTest::addColumn<Failure>("expected");
        QTest::addColumn<QString>("text");

        // These kinds carry no response, so there is neither a status nor a code to keep and all
        // three become the same network failure.
        for (auto kind : {HttpError::Kind::Connection, HttpError::Kind::Timeout, HttpError::Kind::Cancel}) {
            QTest::addRow("no answer, kind %d", int(kind))
                << HttpError{kind, QStringLiteral("x"), {}, std::nullopt} << true << Failure::network()
                << QStringLiteral("Network error");
        }
        // The body cannot be read as JSON, so the HTTP status 500 serves as the code and there is
        // no server message.
        QTest::newRow("500 html") << answered(500, "<html>oops</html>") << true << Failure::server(std::nullopt, 500)
                                  << QStringLiteral("Something went wrong");
        // A bare status 429 has a sentence of its own, which differs from that of envelope code
        // 1018 in the next row.
        QTest::newRow("429 no body") << answered(429, "") << true << Failure::server(std::nullopt, 429)
                                     << QStringLiteral("Too many requests. Please wait a moment and try again.");
        // A readable code in the body replaces the HTTP status: 1018 is kept, not 429. The
        // server's message stays in the failure, but the user sees the sentence from the table.
        QTest::newRow("envelope 1018") << answered(429, R"({"code":1018,"message":"slow down"})") << true
                                       << Failure::server(QStringLiteral("slow down"), 1018)
                                       << QStringLiteral("Too many requests, try again later");
        // At login a 401 means wrong credentials, not a lost session. With the flag off the code
        // 1003 survives and gives the matching sentence.
        QTest::newRow("401 login, flag off")
            << answered(401, R"({"code":1003,"message":"bad"})") << false
            << Failure::server(QStringLiteral("bad"), 1003) << QStringLiteral("Invalid email or password");
        // The same answer with the flag on becomes an auth failure, and both code and message are
        // dropped.
        QTest::newRow("401 elsewhere") << answered(401, R"({"code":1003,"message":"bad"})") << true << Failure::auth()
                                       << QStringLiteral("Session expired");
        // A code must be a JSON number and a message a JSON string. Neither holds here, so the
        // status 400 is used and the message is left out.
        QTest::newRow("code as text") << answered(400, R"({"code":"3002","message":7})") << true
                                      << Failure::server(std::nullopt, 400) << QStringLiteral("Something went wrong");
        // 3002.0 is a whole number, so it is accepted as code 3002.
        QTest::newRow("fractional code") << answered(400, R"({"code":3002.0})") << true
                                         << Failure::server(std::nullopt, 3002)
                                         << QStringLiteral("Insufficient balance");
        // Far too large for an integer code, so the status 400 is used in its place.
        QTest::newRow("huge code") << answered(400, R"({"code":1e300})") << true << Failure::server(std::nullopt, 400)
                                   << QStringLiteral("Something went wrong");
        // An unknown code is kept in the failure for diagnosis, yet the user gets the general
        // sentence and not the server's text.
        QTest::newRow("unlisted code") << answered(400, R"({"code":9999,"message":"server text"})") << true
                                       << Failure::server(QStringLiteral("server text"), 9999)
                                       << QStringLiteral("Something went wrong");
        QTest::newRow("array body") << answered(404, "[1,2]") << true << Failure::server(std::nullopt, 404)
                                    << QStringLiteral("Something went wrong");
        // The sentence equals that of an auth failure, but the failure must stay a server failure:
        // code that reacts to a lost session looks at the kind, not the text.
        QTest::newRow("1011 is no lost session")
            << answered(400, R"({"code":1011})") << true << Failure::server(std::nullopt, 1011)
            << QStringLiteral("Session expired");
        QTest::newRow("valid envelope on 404")
            << answered(404, R"({"code":2004,"message":"x"})") << true << Failure::server(QStringLiteral("x"), 2004)
            << QStringLiteral("Node not found");
    }
    void fromTransportError()
    {
        QFETCH(HttpError, error);
        QFETCH(bool, unauthorizedIsAuth);
        QFETCH(Failure, expected);
        QFETCH(QString, text);
        const Failure f = failureFromDio(error, unauthorizedIsAuth);
        // The failure and its sentence are compared separately, since different failures can share
        // one sentence.
        QCOMPARE(f, expected);
        QCOMPARE(describeFailure(f), text);
    }

    void describesEveryKind()
    {
        // The inner text "boom" must not reach the user.
        QCOMPARE(describeFailure(Failure::unexpected(QStringLiteral("boom"))), QStringLiteral("Something went wrong"));
        QCOMPARE(describeFailure(Failure::server()), QStringLiteral("Something went wrong"));
        QCOMPARE(Failure::auth().toString(), QStringLiteral("AuthFailure(null)"));
    }

    void errorCodeTable()
    {
        const QList<int> codes = ApiErrorCodes::knownCodes();
        // The exact count makes an added or dropped code show up here; it has to change together
        // with the table.
        QCOMPARE(codes.size(), 97);
        QVERIFY(std::is_sorted(codes.cbegin(), codes.cend()));
        // is_sorted accepts equal neighbours, so duplicates need this second check. It finds them
        // all because sorting puts equal codes side by side.
        QVERIFY(std::adjacent_find(codes.cbegin(), codes.cend()) == codes.cend());
        // These are gaps between known codes and values outside the table. They must give no
        // sentence, so that the caller can fall back to the general one.
        for (int absent : {1017, 1020, 1022, 2007, 2008, 4006, 4009, 5008, 5010, 5016, 9999, 0, -1})
            QVERIFY2(!ApiErrorCodes::getUserMessage(absent), qPrintable(QString::number(absent)));
        QVERIFY(!ApiErrorCodes::getUserMessage(std::nullopt));
        QCOMPARE(*ApiErrorCodes::getUserMessage(2003),
                 QStringLiteral("Free quota exceeded — upgrade to keep connecting"));
        QCOMPARE(*ApiErrorCodes::getUserMessage(1016), QStringLiteral("Invalid or expired code"));
    }

    // Every code and failure sentence has its text in both other languages.
    void translationsAreComplete_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("vi") << QStringLiteral("vi");
        QTest::newRow("zh_CN") << QStringLiteral("zh_CN");
    }
    void translationsAreComplete()
    {
        QFETCH(QString, language);
        QTranslator t;
        // The translation is read from the application's resources; if it is absent, the row ends
        // here, before anything is installed.
        QVERIFY(t.load(QStringLiteral(":/i18n/app_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&t);
        for (int code : ApiErrorCodes::knownCodes()) {
            // The sentence is translated at the moment of the call, so the English text can only
            // be had with the translator taken out. It is put back at once for the translated
            // lookup below.
            const QString english = [&] {
                QCoreApplication::removeTranslator(&t);
                const QString e = *ApiErrorCodes::getUserMessage(code);
                QCoreApplication::installTranslator(&t);
                return e;
            }();
            const QString translated = *ApiErrorCodes::getUserMessage(code);
            // A text equal to the English one means that the entry was never translated.
            QVERIFY2(!translated.isEmpty() && translated != english, qPrintable(QString::number(code)));
        }
        if (language == QLatin1String("vi")) {
            QCOMPARE(*ApiErrorCodes::getUserMessage(2004), QStringLiteral("Không tìm thấy máy chủ"));
            // Two codes may share a sentence in one language and differ in another, as 5001 and
            // 5003 do in the Chinese branch.
            QCOMPARE(*ApiErrorCodes::getUserMessage(5001), *ApiErrorCodes::getUserMessage(5003));
            QCOMPARE(describeFailure(Failure::network()), QStringLiteral("Lỗi mạng"));
        } else {
            QCOMPARE(*ApiErrorCodes::getUserMessage(5001), QStringLiteral("未找到质押等级"));
            QCOMPARE(*ApiErrorCodes::getUserMessage(5003), QStringLiteral("未找到质押包"));
            QCOMPARE(describeFailure(Failure::unexpected(QString())), QStringLiteral("出错了，请稍后重试"));
            QCOMPARE(describeFailure(Failure::auth()), QStringLiteral("登录已过期"));
        }
        // Tests that run later, such as showFailureToastsTheSentence, expect English.
        QCoreApplication::removeTranslator(&t);
    }

    void showFailureToastsTheSentence()
    {
        ToastCenter center(nullptr);
        QSignalSpy spy(&center, &ToastCenter::shown);
        center.showFailure(Failure::network());
        QCOMPARE(spy.size(), 1);
        // Argument 1 of the signal is the kind and argument 2 the text; the receiver relies on
        // this order.
        QCOMPARE(spy.first().at(1).value<ToastCenter::Kind>(), ToastCenter::Kind::Error);
        QCOMPARE(spy.first().at(2).toString(), QStringLiteral("Network error"));
    }

    void envelope_data()
    {
        // In rows that must throw, the columns after "throws" are mere fillers and are not
        // compared.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("throws");
        QTest::addColumn<qint64>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("hasData");
        QTest::newRow("code only") << QByteArray(R"({"code":0})") << false << qint64(0) << QString() << false;
        // A missing code reads as -1, so an answer without one is not mistaken for success, which
        // is 0.
        QTest::newRow("no code") << QByteArray(R"({"message":"m","data":1})") << false << qint64(-1)
                                 << QStringLiteral("m") << true;
        // null counts as absent for all three members, so there is no data and the reader must not
        // run.
        QTest::newRow("nulls") << QByteArray(R"({"code":null,"message":null,"data":null})") << false << qint64(-1)
                               << QString() << false;
        // A code past 32 bits is a failure code like any other, never cut down to 0 (success).
        QTest::newRow("2^32") << QByteArray(R"({"code":4294967296})") << false << qint64(4294967296LL) << QString()
                              << false;
        // JSON numbers are read as doubles, which lie 1024 apart just below 2^63, so this is the
        // largest one that fits in 64 bits.
        QTest::newRow("2^63 - 1024") << QByteArray(R"({"code":9223372036854774784})") << false
                                     << qint64(9223372036854774784LL) << QString() << false;
        // The lower bound itself fits, while 2^63 in the next row does not: the signed range
        // reaches one further down than up.
        QTest::newRow("-2^63") << QByteArray(R"({"code":-9223372036854775808})") << false
                               << std::numeric_limits<qint64>::min() << QString() << false;
        // Not a whole number within 64 bits: the answer cannot be read.
        QTest::newRow("2^63") << QByteArray(R"({"code":9223372036854775808})") << true << qint64(0) << QString()
                              << false;
        QTest::newRow("1e300") << QByteArray(R"({"code":1e300})") << true << qint64(0) << QString() << false;
        QTest::newRow("fraction") << QByteArray(R"({"code":2.9})") << true << qint64(0) << QString() << false;
        // Cutting off the fraction would turn 0.5 into 0 and report success, so a fraction must
        // throw.
        QTest::newRow("small fraction") << QByteArray(R"({"code":0.5})") << true << qint64(0) << QString() << false;
        QTest::newRow("code as text") << QByteArray(R"({"code":"0"})") << true << qint64(0) << QString() << false;
        QTest::newRow("message as number")
            << QByteArray(R"({"code":0,"message":5})") << true << qint64(0) << QString() << false;
    }
    void envelope()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, throws);
        QFETCH(qint64, code);
        QFETCH(QString, message);
        QFETCH(bool, hasData);
        // Counts the calls to show that the reader runs once when there is data and not at all
        // otherwise.
        int readerCalls = 0;
        const auto reader = [&](const QJsonValue &v) {
            ++readerCalls;
            return v.toInt();
        };
        try {
            const auto r = ApiResponse<int>::fromJson(parse(json), reader);
            // Reached only if nothing was thrown, so a row that should throw fails here.
            QVERIFY(!throws);
            QCOMPARE(r.code, code);
            QCOMPARE(r.message, message);
            QCOMPARE(r.data.has_value(), hasData);
            QCOMPARE(readerCalls, hasData ? 1 : 0);
        } catch (const JsonReadError &) {
            QVERIFY(throws);
        }
    }

    void envelopeOfNoObjectThrows()
    {
        // Undefined, an array and a number are refused outright, whereas an object that merely
        // lacks a code is read as -1.
        for (const QJsonValue &v : {QJsonValue(QJsonValue::Undefined), QJsonValue(QJsonArray{1}), QJsonValue(3)}) {
            bool threw = false;
            try {
                (void)ApiResponse<int>::fromJson(v, [](const QJsonValue &) { return 0; });
            } catch (const JsonReadError &) {
                threw = true;
            }
            QVERIFY(threw);
        }
    }
};

QTEST_GUILESS_MAIN(TstErrorFailure)
#include "tst_error_failure.moc"

#include "core/network/client_context_interceptor.h"
#include "core/network/device_context.h"
#include "platform/device_info.h"
#include "test_util.h"

#include <QTest>

namespace {

// Counts lookups and can fail on demand. The counter is mutable because computerName() is const,
// and it goes up before the throw, so a failed lookup counts too.
class CountingDeviceInfo final : public DeviceInfo {
public:
    explicit CountingDeviceInfo(QString name, bool throws = false) : m_name(std::move(name)), m_throws(throws) {}
    QString computerName() const override
    {
        ++calls;
        if (m_throws)
            throw std::runtime_error("no name");
        return m_name;
    }
    QString productName() const override { return {}; }
    mutable int calls = 0;

private:
    QString m_name;
    bool m_throws;
};

} // namespace

class TstNetworkDeviceContext final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sanitize_data()
    {
        QTest::addColumn<QString>("in");
        // A QString column cannot hold an absent optional, so this marker stands for it and
        // sanitize() tests for it.
        QTest::addColumn<QString>("out"); // "<none>" for nothing
        const QString none = QStringLiteral("<none>");
        QTest::newRow("em dash and umlaut") << QStringLiteral("Café—Büro") << QStringLiteral("Cafe-Buro");
        QTest::newRow("sharp s") << QStringLiteral("Straße") << QStringLiteral("Strasse");
        QTest::newRow("ligature") << QStringLiteral("Œuvre PC") << QStringLiteral("OEuvre PC");
        QTest::newRow("vietnamese") << QStringLiteral("Máy tính của Đức") << QStringLiteral("May tinh cua Duc");
        QTest::newRow("upper forms") << QStringLiteral("ÅÇÉÑÖÜŸ") << QStringLiteral("ACENOUY");
        QTest::newRow("chinese only") << QStringLiteral("我的电脑") << none;
        // The literal is split after \x7f because a hex escape takes in as many hex digits as
        // follow, and the next letter, d, is one. Tab, newline, DEL and the double space each end
        // up as a single space.
        QTest::newRow("control chars") << QStringLiteral("a\tb\nc\x7f"
                                                         "d  e")
                                       << QStringLiteral("a b c d e");
        QTest::newRow("punctuation") << QStringLiteral("“Bob’s” PC…\u00A0«x»·×")
                                     << QStringLiteral("\"Bob's\" PC... <<x>>.x");
        QTest::newRow("unknown model") << QStringLiteral("  Unknown Model ") << none;
        QTest::newRow("unknown device") << QStringLiteral("Unknown device") << none;
        QTest::newRow("blank") << QStringLiteral(" \t ") << none;
        QTest::newRow("64 kept") << QString(64, QLatin1Char('a')) << QString(64, QLatin1Char('a'));
        QTest::newRow("70 cut") << QString(70, QLatin1Char('b')) << QString(64, QLatin1Char('b'));
        // The input has 67 characters. Cutting it to 64 leaves 63 letters and a space, so trimming
        // must also happen after the cut, or the name would end in a blank.
        QTest::newRow("cut then trimmed")
            << (QString(63, QLatin1Char('c')) + QStringLiteral(" xyz")) << QString(63, QLatin1Char('c'));
    }
    void sanitize()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        const auto r = DeviceContext::sanitizeDeviceName(in);
        // Absence is checked on the optional itself, because value_or() would also accept a result
        // that really was the marker text.
        if (out == QLatin1String("<none>"))
            QVERIFY2(!r, qPrintable(r.value_or(QString())));
        else
            QCOMPARE(r.value_or(QStringLiteral("<none>")), out);
        QVERIFY(!DeviceContext::sanitizeDeviceName(std::nullopt));
    }

    void nameLookedUpOnce()
    {
        // The test keeps its own shared pointer so it can read the counter after the context has
        // used the object.
        auto info = std::make_shared<CountingDeviceInfo>(QStringLiteral("Desk"));
        DeviceContext ctx(info);
        QCOMPARE(await(ctx.deviceName()), std::optional<QString>(QStringLiteral("Desk")));
        QCOMPARE(await(ctx.deviceName()), std::optional<QString>(QStringLiteral("Desk")));
        QCOMPARE(info->calls, 1);
    }

    void headerValues_data()
    {
        QTest::addColumn<QString>("computer");
        QTest::addColumn<bool>("throws");
        QTest::addColumn<QByteArray>("deviceName");
        QTest::newRow("plain") << QStringLiteral("Office PC") << false << QByteArray("Office PC");
        // This row and the next two reach the fallback by different routes: no character survives
        // the folding, the name is a known placeholder, or the lookup throws.
        QTest::newRow("folds to nothing") << QStringLiteral("电脑") << false << QByteArray("windows");
        QTest::newRow("placeholder") << QStringLiteral("Unknown Model") << false << QByteArray("windows");
        QTest::newRow("lookup fails") << QStringLiteral("x") << true << QByteArray("windows");
    }
    void headerValues()
    {
        QFETCH(QString, computer);
        QFETCH(bool, throws);
        QFETCH(QByteArray, deviceName);
        ClientContextInterceptor step(
            std::make_shared<DeviceContext>(std::make_shared<CountingDeviceInfo>(computer, throws)));
        HttpRequest r;
        r.path = QStringLiteral("/auth/login");
        await(step.onRequest(r));
        QCOMPARE(r.headers.value("X-Device-Name"), deviceName);
        QCOMPARE(r.headers.value("X-Client-Platform"), QByteArray("windows"));

        // A fresh request, so headers from the login request cannot hide a mistake. The path
        // decides whether the step adds headers, and logout gets none.
        HttpRequest other;
        other.path = QStringLiteral("/auth/logout");
        await(step.onRequest(other));
        QVERIFY(other.headers.isEmpty());
    }

    void headerSafety()
    {
        // Tab and the tilde, the last printable ASCII character, pass. Empty text, a line break,
        // which would end the header line early, and non-ASCII letters are refused.
        QVERIFY(ClientContextInterceptor::isHeaderSafe(QStringLiteral("a\tb~")));
        QVERIFY(!ClientContextInterceptor::isHeaderSafe(QString()));
        QVERIFY(!ClientContextInterceptor::isHeaderSafe(QStringLiteral("a\nb")));
        QVERIFY(!ClientContextInterceptor::isHeaderSafe(QStringLiteral("é")));
    }
};

QTEST_GUILESS_MAIN(TstNetworkDeviceContext)
#include "tst_network_device_context.moc"

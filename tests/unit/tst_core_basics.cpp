/*
 * Checks four building blocks: object lifetimes in a registry, suppression of repeated states,
 * reading of a reply envelope from JSON, and number formatting. The last two run from tables. The
 * registry case relies on a counter shared by the whole process to tell how often a lazy object
 * was built.
 */
#include "core/di/registry.h"
#include "core/network/api_response.h"
#include "core/state/state_holder.h"
#include "core/utils/json_reader.h"

#include <QTest>

namespace {
struct Thing {
    int n = 0;
};
// The counter is never set back, so the case that expects 0 must be the first to build a Made.
struct Made {
    static inline int count = 0;
    Made() { ++count; }
};
} // namespace

class TstCoreBasics final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void registryLifetimes()
    {
        Registry r;
        r.registerReady<Thing>(std::make_shared<Thing>(Thing{7}));
        r.registerLazy<Made>([] { return std::make_shared<Made>(); });
        // Registering a builder must not run it; the first get below does.
        QCOMPARE(Made::count, 0);
        QCOMPARE(r.get<Thing>().n, 7);
        Made *a = &r.get<Made>();
        QCOMPARE(&r.get<Made>(), a);
        QCOMPARE(Made::count, 1);

        // The factory stands beside the ready Thing registered above. Both created objects are
        // alive when compared, so different addresses prove that create builds anew per call.
        r.registerFactory<Thing>([] { return std::make_unique<Thing>(Thing{1}); });
        auto x = r.create<Thing>();
        auto y = r.create<Thing>();
        QVERIFY(x.get() != y.get());
    }

    void stateHolderDropsEqualStates()
    {
        // The holder already starts at 0, yet publishing 0 goes out once; equal states are dropped
        // only after that.
        StateHolder<int> h(0);
        QVERIFY(h.publish(0)); // the first publication always goes out
        QVERIFY(!h.publish(0));
        QVERIFY(h.publish(1));
    }

    void envelope_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("hasData");
        QTest::addColumn<bool>("throws");
        QTest::newRow("code only") << QByteArray(R"({"code":0})") << 0 << QString() << false << false;
        // A missing code is readable and becomes -1, whereas a code of the wrong kind throws.
        QTest::newRow("no code") << QByteArray(R"({"message":"x"})") << -1 << QStringLiteral("x") << false << false;
        // A fractional code is no code: the answer cannot be read (never cut to a whole one).
        QTest::newRow("fractional code") << QByteArray(R"({"code":2.9,"data":1})") << 0 << QString() << false << true;
        QTest::newRow("null data") << QByteArray(R"({"code":0,"data":null})") << 0 << QString() << false << false;
        QTest::newRow("code as text") << QByteArray(R"({"code":"0"})") << 0 << QString() << false << true;
        QTest::newRow("message not text") << QByteArray(R"({"code":0,"message":3})") << 0 << QString() << false << true;
        QTest::newRow("not an object") << QByteArray(R"([1])") << 0 << QString() << false << true;
    }

    void envelope()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, code);
        QFETCH(QString, message);
        QFETCH(bool, hasData);
        QFETCH(bool, throws);
        // Rows that throw leave code, message and hasData unused; reaching the wrong branch fails
        // on throws.
        try {
            auto r = ApiResponse<int>::fromJson(Json::parse(json), [](const QJsonValue &v) { return v.toInt(); });
            QVERIFY(!throws);
            QCOMPARE(r.code, code);
            QCOMPARE(r.message, message);
            QCOMPARE(r.data.has_value(), hasData);
        } catch (const JsonReadError &) {
            QVERIFY(throws);
        }
    }

    void numberText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // A whole double keeps its ".0", so the text still shows a fractional type.
        QTest::newRow("whole") << 1.0 << QStringLiteral("1.0");
        QTest::newRow("tenth") << 0.1 << QStringLiteral("0.1");
        QTest::newRow("negative") << -12.5 << QStringLiteral("-12.5");
    }

    void numberText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(Json::formatNumber(value), text);
    }
};

QTEST_GUILESS_MAIN(TstCoreBasics)
#include "tst_core_basics.moc"

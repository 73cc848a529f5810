/*
 * Times the reading of a generated service answer, from body bytes to a list of typed records. The
 * parsed body goes to the envelope reader together with readList, which turns the data array into
 * records through readRecord. A second benchmark times the parsing alone, so the difference
 * between the two is roughly the cost of the envelope and the fields. Bodies are built before the
 * timed blocks.
 */
#include "core/network/api_response.h"
#include "core/network/http_types.h"
#include "core/utils/json_reader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// Reading one service answer end to end: the body bytes to JSON, then the envelope with a list of
// records through the field reader. The goal is linear growth and under 20 ms for 1 MB / 10,000
// records; the 1,000-record row shows the growth.
namespace {

// Latency is optional so that a missing value stays distinct from a measured 0.
struct Record {
    qint64 id = 0;
    QString name;
    QString address;
    std::optional<int> latency;
    bool premium = false;
    QString country;
};

// A field reader is set up per record, so its cost is counted once for each list entry.
Record readRecord(const QJsonValue &v)
{
    const JsonFields f(v, "record");
    Record r;
    r.id = f.reqTruncated(QStringLiteral("id"));
    r.name = f.reqText(QStringLiteral("name"));
    r.address = f.text(QStringLiteral("address"), QString());
    r.latency = f.int32(QStringLiteral("latency")); // as the node list reads it
    r.premium = f.flag(QStringLiteral("is_premium"), false);
    r.country = f.text(QStringLiteral("country_code"), QString());
    return r;
}

// Anything but an array, null included, throws; an empty array gives an empty list. Reserving the
// full size avoids reallocations while the list grows.
QList<Record> readList(const QJsonValue &v)
{
    if (!v.isArray())
        throw JsonReadError(QStringLiteral("data: expected a list"));
    const QJsonArray a = v.toArray();
    QList<Record> out;
    out.reserve(a.size());
    for (const QJsonValue &e : a)
        out.append(readRecord(e));
    return out;
}

// Values vary with the index: record 301 gets latency 1 and is not premium, record 300 gets
// latency 0 and is.
QByteArray makeBody(int records)
{
    QJsonArray data;
    for (int i = 0; i < records; ++i) {
        data.append(QJsonObject{
            {QStringLiteral("id"), i},
            {QStringLiteral("name"), QStringLiteral("Node %1").arg(i)},
            {QStringLiteral("address"), QStringLiteral("n%1.example.net").arg(i)},
            {QStringLiteral("latency"), i % 300},
            {QStringLiteral("is_premium"), i % 2 == 0},
            {QStringLiteral("country_code"), QStringLiteral("DE")},
        });
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("code"), 0},
                                     {QStringLiteral("message"), QStringLiteral("ok")},
                                     {QStringLiteral("data"), data}})
        .toJson(QJsonDocument::Compact);
}

} // namespace

class BenchEnvelope final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readEnvelope_data()
    {
        // With linear growth the second row takes about ten times as long as the first.
        QTest::addColumn<int>("records");
        QTest::newRow("1000 records") << 1000;
        QTest::newRow("10000 records") << 10000;
    }
    void readEnvelope()
    {
        QFETCH(int, records);
        HttpResponse response;
        response.status = 200;
        response.body = makeBody(records);
        if (records == 10000)
            qInfo("body: %lld bytes", qint64(response.body.size()));
        qsizetype read = 0;
        QBENCHMARK
        {
            const auto env = ApiResponse<QList<Record>>::fromJson(response.json(), readList);
            read = env.data->size();
        }
        // Checking the count after the timed block shows that no record was lost.
        QCOMPARE(read, records);
    }

    // The share of the body-to-JSON step alone.
    void parseOnly()
    {
        HttpResponse response;
        response.body = makeBody(10000);
        QBENCHMARK
        {
            QVERIFY(response.json().isObject());
        }
    }
};

QTEST_GUILESS_MAIN(BenchEnvelope)
#include "bench_envelope.moc"

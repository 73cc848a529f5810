/*
 * Measures how long a node list takes from raw JSON bytes to a filtered, sorted list. The set-up
 * slot, which Qt Test runs before the benchmark slot, builds the payload once and keeps it
 * serialised in m_body, so making the data stays out of the figure. The benchmark slot then
 * parses, filters and sorts it anew on each pass.
 */
#include "core/network/models/node_responses.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <algorithm>

// 2,000 node records read from the service's JSON, filtered (free nodes of one country) and
// sorted by latency then name. Goal: under 10 ms.
class BenchNodes final : public QObject {
    Q_OBJECT
    QByteArray m_body;

private Q_SLOTS:
    void initTestCase()
    {
        const QStringList countries{QStringLiteral("Singapore"), QStringLiteral("Japan"), QStringLiteral("Germany"),
                                    QStringLiteral("United States")};
        QJsonArray nodes;
        // The moduli spread the records: 500 are in Japan (i = 1, 5, 9 and so on), of which 166
        // carry is_premium. Latency repeats every 400 records, so i = 1, 401, 801, 1201 and 1601
        // all get 37 and all land in Japan, which makes the sort fall back on names.
        for (int i = 0; i < 2000; ++i)
            nodes.append(QJsonObject{{QStringLiteral("id"), i},
                                     {QStringLiteral("name"), QStringLiteral("Node %1").arg(i)},
                                     {QStringLiteral("country"), countries[i % countries.size()]},
                                     {QStringLiteral("city"), QStringLiteral("City %1").arg(i % 50)},
                                     {QStringLiteral("flag"), QStringLiteral("🇸🇬")},
                                     {QStringLiteral("address"), QStringLiteral("203.0.113.%1:443").arg(i % 250)},
                                     {QStringLiteral("port"), 443},
                                     {QStringLiteral("protocol"), QStringLiteral("vless")},
                                     {QStringLiteral("latency"), (i * 37) % 400},
                                     {QStringLiteral("load"), i % 100},
                                     {QStringLiteral("status"), QStringLiteral("online")},
                                     {QStringLiteral("is_premium"), i % 3 == 0}});
        m_body = QJsonDocument(QJsonObject{{QStringLiteral("nodes"), nodes}, {QStringLiteral("total_nodes"), 2000}})
                     .toJson(QJsonDocument::Compact);
    }

    void readFilterSort()
    {
        QList<VpnNode> picked;
        QBENCHMARK
        {
            const NodesListResponse r = NodesListResponse::fromJson(QJsonDocument::fromJson(m_body).object());
            picked.clear();
            for (const VpnNode &n : r.nodes)
                if (!n.isPremiumNode() && n.country == QLatin1String("Japan"))
                    picked.append(n);
            std::sort(picked.begin(), picked.end(), [](const VpnNode &a, const VpnNode &b) {
                // A node without a latency counts as INT_MAX and so sorts after the measured ones.
                const int la = a.latency.value_or(INT_MAX), lb = b.latency.value_or(INT_MAX);
                return la != lb ? la < lb : a.name < b.name;
            });
        }
        // Checked outside the timed block; an empty result would make the figure meaningless.
        QVERIFY(!picked.isEmpty());
    }
};

QTEST_GUILESS_MAIN(BenchNodes)
#include "bench_nodes.moc"

/*
 * Checks how the node list is sorted and filtered, which level a tunnel line gets, which address
 * the traffic socket uses, and how a list model follows a bounded log buffer. The first four are
 * plain calls with fixed input, so no server is needed. The model case instead keeps one model and
 * one buffer alive through a series of syncs, and each step starts from the rows the step before
 * it left. Node order is compared through ids, which the two helpers fill in and read back.
 */
#include "features/connect/clash_log_store.h"
#include "features/connect/clash_stats_store.h"
#include "features/node/node_sorting.h"

#include <QAbstractItemModelTester>
#include <QTest>

namespace {
// An empty name falls back to the id, so cases that don't care about names give only an id.
// Premium left out stays unset, a third state beside true and false.
VpnNode node(const QString &id, const QString &name = QString(), std::optional<bool> premium = std::nullopt)
{
    VpnNode n;
    n.id = id;
    n.name = name.isEmpty() ? id : name;
    n.isPremium = premium;
    return n;
}

// Reduces the nodes to their ids, so that one QCOMPARE checks both which nodes are left and their
// order.
QStringList ids(const QList<VpnNode> &nodes)
{
    QStringList out;
    for (const VpnNode &n : nodes)
        out << n.id;
    return out;
}
} // namespace

// Pure parts of the node list, the log store and the traffic store.
class TstConnectStores final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sortByLatency_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QStringList>("expected");
        // D has 10, A and C tie at 30, and B has no latency. The input order is C, B, A, D, so A
        // before C shows that a tie is not settled by input position.
        QTest::newRow("ascending") << int(NodeSortDirection::Ascending) << QStringList{"D", "A", "C", "B"};
        // Only the measured groups change places: A and C (30) now precede D (10), while A still
        // precedes C and B stays last. Plain reversal of the ascending list would give B, C, A, D.
        QTest::newRow("descending") << int(NodeSortDirection::Descending) << QStringList{"A", "C", "D", "B"};
    }
    void sortByLatency()
    {
        QFETCH(int, direction);
        QFETCH(QStringList, expected);
        const QMap<QString, std::optional<int>> lat{{"A", 30}, {"B", std::nullopt}, {"C", 30}, {"D", 10}};
        const auto sorted = sortNodes({node("C"), node("B"), node("A"), node("D")}, NodeSortField::Latency,
                                      NodeSortDirection(direction), [&](const VpnNode &n) { return lat.value(n.id); });
        QCOMPARE(ids(sorted), expected);
    }

    void sortByName()
    {
        const QList<VpnNode> nodes{node("3", "beta"), node("2", "Alpha"), node("1", "alpha")};
        // The latency lookup is left empty here, so a sort by name must work without calling it.
        QCOMPARE(ids(sortNodes(nodes, NodeSortField::Name, NodeSortDirection::Ascending, {})),
                 (QStringList{"1", "2", "3"}));
        // "Alpha" and "alpha" tie because case is ignored, and the tie keeps ids ascending in both
        // directions: 3, 1, 2 and not 3, 2, 1.
        QCOMPARE(ids(sortNodes(nodes, NodeSortField::Name, NodeSortDirection::Descending, {})),
                 (QStringList{"3", "1", "2"}));
    }

    void premiumFilter()
    {
        // b carries no premium flag and c carries false; the premium filter has to drop both.
        const QList<VpnNode> nodes{node("a", {}, true), node("b"), node("c", {}, false)};
        QCOMPARE(ids(applyNodeFilter(nodes, NodeFilter::Premium)), QStringList{"a"});
        QCOMPARE(ids(applyNodeFilter(nodes, NodeFilter::All)), (QStringList{"a", "b", "c"}));
    }

    void tunnelLineLevels_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("level");
        QTest::newRow("warn word") << "x WARN y"
                                   << "warning";
        // The level word must stand alone: WARN inside a longer word doesn't count, and a line
        // without a match falls back to info.
        QTest::newRow("WARNINGS is no match") << "x WARNINGS y"
                                              << "info";
        QTest::newRow("lower-case error") << "an error here"
                                          << "info";
        QTest::newRow("fatal exec") << "FATAL could not exec /x: y"
                                    << "fatal";
        QTest::newRow("not running") << "ERROR sing-box is not running after start."
                                     << "error";
        QTest::newRow("trace") << "TRACE dns"
                               << "debug";
        // A later ERROR doesn't raise a line that has already matched INFO.
        QTest::newRow("first match wins") << "INFO then ERROR"
                                          << "info";
    }
    void tunnelLineLevels()
    {
        QFETCH(QString, line);
        QFETCH(QString, level);
        QCOMPARE(ClashLogStore::levelForTunnelLine(line), level);
    }

    void trafficAddress_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("secret");
        QTest::addColumn<QString>("expected");
        // https turns into wss, the path of the base is replaced and not extended, so /api is
        // gone, and the secret becomes the token query item.
        QTest::newRow("https with secret") << "https://127.0.0.1:9443/api"
                                           << "s3cret"
                                           << "wss://127.0.0.1:9443/traffic?token=s3cret";
        // A base without a port gets the scheme's default written out, 80 for http, and an empty
        // secret adds no query at all.
        QTest::newRow("http default port") << "http://127.0.0.1"
                                           << ""
                                           << "ws://127.0.0.1:80/traffic";
        QTest::newRow("plain") << "http://127.0.0.1:9090"
                               << ""
                               << "ws://127.0.0.1:9090/traffic";
    }
    void trafficAddress()
    {
        QFETCH(QString, base);
        QFETCH(QString, secret);
        QFETCH(QString, expected);
        QCOMPARE(ClashStatsStore::trafficUrl(QUrl(base), secret).toString(), expected);
    }

    void logModelInsertsAndRemovesWithoutResets()
    {
        ClashLogModel model;
        // Checks the model's signals and indexes for consistency on every change, so a wrong row
        // range in begin or end calls fails the case even where the row counts agree.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        int resets = 0;
        connect(&model, &QAbstractItemModel::modelReset, this, [&] { ++resets; });
        std::deque<ClashLogEntry> entries;
        // Adds n lines to a buffer capped at 500, then makes one sync call with the number of new
        // lines, as when many lines arrive between two frames. n may exceed the cap.
        const auto add = [&](int n) {
            for (int i = 0; i < n; ++i) {
                entries.push_back(
                    {QStringLiteral("info"), QString::number(entries.size()), QDateTime::currentDateTime()});
                while (entries.size() > 500)
                    entries.pop_front();
            }
            model.sync(entries, n);
        };
        add(300);
        QCOMPARE(model.rowCount(), 300);
        add(300); // 100 fall off the front
        QCOMPARE(model.rowCount(), 500);
        QCOMPARE(model.index(0).data(ClashLogModel::PayloadRole).toString(), entries.front().payload);
        // A burst larger than the ring between two frames: every row takes its new line in place, so
        // a view rebuilds only the rows it shows, once.
        int removed = 0;
        // These counters are connected only now, so the inserts and the removal of the first two
        // syncs don't show in them.
        int inserted = 0;
        QList<std::pair<int, int>> changed;
        connect(&model, &QAbstractItemModel::rowsRemoved, this, [&] { ++removed; });
        connect(&model, &QAbstractItemModel::rowsInserted, this, [&] { ++inserted; });
        connect(&model, &QAbstractItemModel::dataChanged, this, [&](const QModelIndex &from, const QModelIndex &to) {
            changed << std::pair{from.row(), to.row()};
        });
        add(1200);
        QCOMPARE(model.rowCount(), 500);
        QCOMPARE(model.index(0).data(ClashLogModel::PayloadRole).toString(), entries.front().payload);
        QCOMPARE(model.index(499).data(ClashLogModel::PayloadRole).toString(), entries.back().payload);
        QCOMPARE(removed, 0);
        QCOMPARE(inserted, 0);
        QCOMPARE(changed, (QList<std::pair<int, int>>{{0, 499}}));
        // Cleared, then refilled with fewer lines than the view holds before the next frame: the
        // rows left over go from the end.
        entries.clear();
        // Only the list of changed ranges is emptied; removed keeps running, so the 1 expected
        // below is the total since the burst.
        changed.clear();
        // The model still holds 500 rows: 0 to 119 take the new lines in place and 120 to 499 go
        // in a single removal.
        add(120);
        QCOMPARE(model.rowCount(), 120);
        QCOMPARE(model.index(0).data(ClashLogModel::PayloadRole).toString(), entries.front().payload);
        QCOMPARE(model.index(119).data(ClashLogModel::PayloadRole).toString(), entries.back().payload);
        QCOMPARE(changed, (QList<std::pair<int, int>>{{0, 119}}));
        QCOMPARE(removed, 1);
        entries.clear();
        // An empty buffer must take the last 120 rows out as a removal too, since the reset count
        // covers the whole case.
        model.sync(entries, 0);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(resets, 0);
    }
};

// The include below brings in the meta-object code, which a Q_OBJECT class defined in a source
// file needs in order to link.
QTEST_MAIN(TstConnectStores)
#include "tst_connect_stores.moc"

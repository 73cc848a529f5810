/*
 * Checks the order of VPN nodes at two levels: orderVisibleNodes with explicit inputs, and
 * NodeSheetModel driven through its setters. The central rule is that rows keep their places while
 * the set of visible ids is unchanged and no new sort is requested, even if latencies change
 * meanwhile. A ping entry takes precedence over the latency stored in the node. The model tests
 * also watch the signals, because an order change has to reach a view as row moves and not as a
 * reset.
 */
#include "features/home/node_sheet_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {
// By default a node has no latency and is not premium, so a test names only what matters to it.
VpnNode node(const QString &id, const QString &name, std::optional<int> latency = std::nullopt, bool premium = false)
{
    VpnNode n;
    n.id = id;
    n.name = name;
    n.latency = latency;
    n.isPremium = premium;
    return n;
}

QStringList ids(const QList<VpnNode> &nodes)
{
    QStringList out;
    for (const VpnNode &n : nodes)
        out.append(n.id);
    return out;
}

// Reads the order through the model, so it reflects sorting and filtering and not the order of the
// input list.
QStringList rowIds(const NodeSheetModel &m)
{
    QStringList out;
    for (int i = 0; i < m.rowCount(); ++i)
        out.append(m.idAt(i));
    return out;
}
} // namespace

class TstHomeNodeOrder final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void orderRule_data()
    {
        // hasLast tells "never shown before" from "shown before with no rows"; an empty last list
        // alone could mean either.
        QTest::addColumn<bool>("hasLast");
        QTest::addColumn<QStringList>("last");
        QTest::addColumn<bool>("resort");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("resorted");
        // Nodes a..c have cached pings 80, 20, 50; d has no latency at all.
        const QStringList abc{"a", "b", "c"};
        // Ascending pings give b (20), c (50), a (80).
        QTest::newRow("first showing sorts")
            << false << QStringList() << false << abc << QStringList{"b", "c", "a"} << true;
        // a, c, b is not the latency order (80, 50, 20), so getting it back proves that no sort
        // took place.
        QTest::newRow("same ids keep order")
            << true << QStringList{"a", "c", "b"} << false << abc << QStringList{"a", "c", "b"} << false;
        // Same input as the row above except for the request, which alone brings back b, c, a.
        QTest::newRow("resort requested")
            << true << QStringList{"a", "c", "b"} << true << abc << QStringList{"b", "c", "a"} << true;
        // d has neither a ping nor a latency of its own and goes after the nodes with a value.
        QTest::newRow("new node re-sorts")
            << true << QStringList{"a", "c", "b"} << false << QStringList{"a", "b", "c", "d"}
            << QStringList{"b", "c", "a", "d"} << true;
        QTest::newRow("removed node re-sorts")
            << true << QStringList{"a", "c", "b"} << false << QStringList{"a", "b"} << QStringList{"b", "a"} << true;
        // Both lists hold three ids, but x is gone and c is new: the ids must be compared, not
        // just their number.
        QTest::newRow("same count other ids")
            << true << QStringList{"a", "x", "b"} << false << abc << QStringList{"b", "c", "a"} << true;
        // Empty before and empty now is an unchanged set, so nothing is reported as re-sorted.
        QTest::newRow("empty") << true << QStringList() << false << QStringList() << QStringList() << false;
    }
    void orderRule()
    {
        QFETCH(bool, hasLast);
        QFETCH(QStringList, last);
        QFETCH(bool, resort);
        QFETCH(QStringList, visible);
        QFETCH(QStringList, expected);
        QFETCH(bool, resorted);
        const QHash<QString, VpnNode> all{
            {"a", node("a", "A")}, {"b", node("b", "B")}, {"c", node("c", "C")}, {"d", node("d", "D")}};
        QList<VpnNode> list;
        for (const QString &id : visible)
            list.append(all.value(id));
        const NodeLatencyMap pings{{"a", 80}, {"b", 20}, {"c", 50}};
        // last is passed only when hasLast is set; otherwise the function sees no earlier order at
        // all.
        const NodeOrder o = orderVisibleNodes(list, hasLast ? std::optional<QStringList>(last) : std::nullopt, resort,
                                              NodeSortField::Latency, NodeSortDirection::Ascending, pings);
        QCOMPARE(ids(o.nodes), expected);
        // The returned ids must follow the same order as the returned nodes.
        QCOMPARE(o.ids, expected);
        QCOMPARE(o.resorted, resorted);
    }

    void pingEntryWinsOverNodeLatency()
    {
        // An unreachable probe (key without value) outranks the node's own latency.
        const QList<VpnNode> list{node("a", "A", 10), node("b", "B", 30)};
        // By its own latency a (10) would come before b (30). The entry without a value makes a
        // count as unreachable, so it goes last.
        const NodeLatencyMap pings{{"a", std::nullopt}};
        const NodeOrder o =
            orderVisibleNodes(list, std::nullopt, false, NodeSortField::Latency, NodeSortDirection::Ascending, pings);
        QCOMPARE(ids(o.nodes), (QStringList{"b", "a"}));
    }

    void latencyTexts()
    {
        // Zero is a real measurement and shows as "0 ms". An entry without a value and an id with
        // no entry look alike, and an id in the probing set shows dots even though 42 is known.
        const NodeLatencyMap pings{{"a", 0}, {"b", std::nullopt}, {"c", 42}};
        QCOMPARE(NodeSheetModel::latencyText("a", pings, {}), QStringLiteral("0 ms"));
        QCOMPARE(NodeSheetModel::latencyText("b", pings, {}), QStringLiteral("--"));
        QCOMPARE(NodeSheetModel::latencyText("z", pings, {}), QStringLiteral("--"));
        QCOMPARE(NodeSheetModel::latencyText("c", pings, {"c"}), QStringLiteral("..."));
    }

    void modelKeepsRowsWhileProbesStreamIn()
    {
        NodeSheetModel m;
        // Checks the model's consistency as it changes and reports violations as failures of this
        // test.
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(&m, &QAbstractItemModel::modelReset);
        QSignalSpy moves(&m, &QAbstractItemModel::rowsMoved);
        const QList<VpnNode> nodes{node("a", "A"), node("b", "B"), node("c", "C")};
        // The last argument holds the ids still being probed. The first fill sorts by the pings: b
        // 20, c 50, a 80.
        m.setNodeState(nodes, {{"a", 80}, {"b", 20}, {"c", 50}}, {"a", "b", "c"});
        QCOMPARE(rowIds(m), (QStringList{"b", "c", "a"}));
        // Row 0 is b, whose ping of 20 is hidden while its probe runs.
        QCOMPARE(m.index(0).data(NodeSheetModel::LatencyTextRole).toString(), QStringLiteral("..."));

        // The last row now answers fastest: texts change, rows stay.
        m.setNodeState(nodes, {{"a", 10}, {"b", 20}, {"c", 50}}, {});
        // Sorting now would give a (10), b (20), c (50); the ids are the same as before, so the
        // old order stays.
        QCOMPARE(rowIds(m), (QStringList{"b", "c", "a"}));
        QCOMPARE(m.index(2).data(NodeSheetModel::LatencyTextRole).toString(), QStringLiteral("10 ms"));
        QCOMPARE(moves.count(), 0);

        // Choosing the current sort again re-sorts with the latest latencies, by moving rows.
        m.setSortDirection(0);
        QCOMPARE(rowIds(m), (QStringList{"a", "b", "c"}));
        QVERIFY(moves.count() > 0);

        m.setSortField(1);
        m.setSortDirection(1);
        QCOMPARE(rowIds(m), (QStringList{"c", "b", "a"}));
        // The spy was attached before the first fill, so even filling the empty model must not
        // reset it.
        QCOMPARE(resets.count(), 0);
    }

    // The node holder hands its list as node records; plain maps (scripts, tests) read the same.
    void variantListOfRecordsOrMaps()
    {
        NodeSheetModel m;
        VpnNode tokyo = node("jp-1", "Tokyo 1", 40);
        tokyo.city = QStringLiteral("Tokyo");
        tokyo.country = QStringLiteral("Japan");
        const QVariantList nodes{
            QVariant::fromValue(tokyo),
            QVariantMap{{"id", "us-1"}, {"name", "New York 1"}, {"latency", 90}, {"premium", true}}};
        // The ping of 12 replaces the first node's own 40. The second has no ping and sorts by its
        // own 90, so it comes after.
        m.setNodeStateFromVariant(nodes, {{"jp-1", 12}}, {});
        QCOMPARE(rowIds(m), (QStringList{"jp-1", "us-1"}));
        QCOMPARE(m.index(0).data(NodeSheetModel::NameRole).toString(), QStringLiteral("Tokyo 1"));
        QCOMPARE(m.index(0).data(NodeSheetModel::SubtitleRole).toString(), QStringLiteral("Tokyo · Japan"));
        QCOMPARE(m.index(0).data(NodeSheetModel::LatencyTextRole).toString(), QStringLiteral("12 ms"));
        // The "premium" key of the map reached the node, and the user is not premium unless told
        // otherwise.
        QVERIFY(m.isLockedAt(1));
        QCOMPARE(m.nodeValueAt(0).value<VpnNode>().id, QStringLiteral("jp-1"));
    }

    void premiumFilterSelectionAndLocks()
    {
        NodeSheetModel m;
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        VpnNode p = node("p", "Premium one", 5, true);
        p.city = QStringLiteral("Tokyo");
        // An empty country must leave no separator behind: the subtitle is "Tokyo" alone.
        p.country = QStringLiteral("");
        // Without pings the nodes' own latencies decide: p (5) comes before a (30).
        m.setNodeState({node("a", "A", 30), p}, {}, {});
        QCOMPARE(m.rowCount(), 2);
        QCOMPARE(m.index(0).data(NodeSheetModel::IdRole).toString(), QStringLiteral("p"));
        QVERIFY(m.isLockedAt(0));
        QCOMPARE(m.index(0).data(NodeSheetModel::SubtitleRole).toString(), QStringLiteral("Tokyo"));
        // The lock depends on node and user together, so changing the user unlocks the row without
        // new node data.
        m.setUserPremium(true);
        QVERIFY(!m.isLockedAt(0));

        // Smart mode marks no node even when one was selected before.
        m.setSelectedId(QStringLiteral("a"));
        QVERIFY(!m.index(1).data(NodeSheetModel::SelectedRole).toBool());
        // The id set during smart mode was remembered: leaving the mode marks its row without
        // selecting again.
        m.setSmartMode(false);
        QVERIFY(m.index(1).data(NodeSheetModel::SelectedRole).toBool());

        m.setFilter(1);
        QCOMPARE(rowIds(m), QStringList{"p"});
        // The filter stays in force when new nodes arrive. The only node left is not premium, so
        // no row passes.
        m.setNodeState({node("a", "A", 30)}, {}, {});
        QCOMPARE(m.rowCount(), 0); // "No nodes match this filter"
    }
};

QTEST_MAIN(TstHomeNodeOrder)
#include "tst_home_node_order.moc"

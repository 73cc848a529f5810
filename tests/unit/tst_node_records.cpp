/*
 * Checks the records that hold nodes, connection state and stored settings, along with the ping
 * address parser and the line splitter. The JSON tests pin down which loose input is accepted,
 * which raises JsonReadError, and how values are written back. The storage tests share one
 * Preferences object, rebuilt by init() on a new temporary directory, so nothing saved by one test
 * is seen by the next. They often write or inspect the raw keys beside the storage class, to tell
 * what is stored from what is read back.
 */
#include "core/config/preference_keys.h"
#include "core/network/models/node_responses.h"
#include "core/network/models/vpn_node.h"
#include "core/network/tcp_probe.h"
#include "core/utils/json_reader.h"
#include "features/connect/connect_state.h"
#include "features/node/node_storage.h"
#include "features/routing/country_rules_storage.h"
#include "platform/command_runner.h"
#include "platform/preferences.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Text whose top level is not an object comes back as an empty object here, because
// QJsonDocument::object() does that. Tests that need another shape must build the value
// themselves.
QJsonValue json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

// Sets the id and name and leaves the other fields at their defaults, which is enough where a test
// needs just a node's identity.
VpnNode node(const QString &id, const QString &name = QString())
{
    VpnNode n;
    n.id = id;
    n.name = name;
    return n;
}
} // namespace

class TstNodeRecords final : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::shared_ptr<Preferences> m_prefs;

private Q_SLOTS:
    void init()
    {
        // Qt Test calls init() before each test function and each data row. Replacing the pointer
        // also deletes the previous temporary directory.
        m_dir = std::make_unique<QTemporaryDir>();
        m_prefs = std::make_shared<Preferences>(m_dir->filePath(QStringLiteral("prefs.ini")));
    }

    void nodeReadsLooselyTypedIdAndWritesAllKeysInOrder()
    {
        // Covers the lenient side of reading: a numeric id becomes text, a null name becomes
        // empty, and 443.9 is cut to 443 instead of being rounded to 444.
        const VpnNode n = VpnNode::fromJson(json(R"({"id":42,"name":null,"port":443.9,"latency":-1})"));
        QCOMPARE(n.id, QStringLiteral("42"));
        QCOMPARE(n.name, QString());
        QCOMPARE(n.port, 443);
        QCOMPARE(n.latency, -1);
        // Keys missing from the input stay unset instead of becoming zero or empty text, and an
        // unset premium flag counts as not premium.
        QVERIFY(!n.country && !n.city && !n.flag && !n.address && !n.protocol && !n.load && !n.status && !n.isPremium);
        QVERIFY(!n.isPremiumNode());
        // Compared as bytes, so key order matters as well as content. QJsonObject sorts its keys,
        // so going through it would not give this order. Unset fields are written as null, not
        // left out.
        QCOMPARE(n.toJsonText(),
                 QByteArray(R"({"id":"42","name":"","country":null,"city":null,"flag":null,"address":null,)"
                            R"("port":443,"protocol":null,"latency":-1,"load":null,"status":null,"is_premium":null})"));
        QCOMPARE(VpnNode::fromJson(QJsonDocument::fromJson(n.toJsonText()).object()), n);

        const VpnNode full =
            VpnNode::fromJson(json(R"({"id":"sg","name":"SG","country":"Singapore","city":"S","flag":"🇸🇬",)"
                                   R"("address":"[::1]:443","port":443,"protocol":"vless","latency":5,"load":7,)"
                                   R"("status":"online","is_premium":true})"));
        QVERIFY(full.isPremiumNode());
        QCOMPARE(VpnNode::fromJson(full.toJson()), full);
    }

    void nodeOfTheWrongShapeFails_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("name number") << QByteArray(R"({"id":"1","name":5})");
        QTest::newRow("port text") << QByteArray(R"({"id":"1","port":"443"})");
        QTest::newRow("premium text") << QByteArray(R"({"id":"1","is_premium":"yes"})");
        // This is 2^32 + 1. Cut to 32 bits it would turn into a believable latency of 1, so it has
        // to be refused before any narrowing.
        QTest::newRow("latency past 32 bits") << QByteArray(R"({"id":"1","latency":4294967297})");
        // One more than the largest signed 64-bit integer, so the range check must come before a
        // conversion to an integer type.
        QTest::newRow("port 2^63") << QByteArray(R"({"id":"1","port":9223372036854775808})");
        QTest::newRow("not an object") << QByteArray(R"([1])");
    }

    void nodeOfTheWrongShapeFails()
    {
        QFETCH(QByteArray, text);
        const QJsonDocument doc = QJsonDocument::fromJson(text);
        // An array is passed on as an array. Calling object() on it would give an empty object,
        // and the row would no longer test a wrong top-level shape.
        const QJsonValue v = doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
        QVERIFY_THROWS_EXCEPTION(JsonReadError, VpnNode::fromJson(v));
    }

    void nodeListAndSubscriptionRecords()
    {
        // A null list is read as an empty one, while a count given as text or an entry that is not
        // an object makes the whole response fail.
        QVERIFY(NodesListResponse::fromJson(json(R"({"nodes":null,"total_nodes":0})")).nodes.isEmpty());
        QVERIFY_THROWS_EXCEPTION(JsonReadError, NodesListResponse::fromJson(json(R"({"nodes":[],"total_nodes":"3"})")));
        QVERIFY_THROWS_EXCEPTION(JsonReadError, NodesListResponse::fromJson(json(R"({"nodes":[1]})")));
        QCOMPARE(SubscriptionResponse::fromJson(json("{\"subscription_url\":\"https://x\",\"expires_at\":null}"))
                     .subscriptionUrl,
                 QStringLiteral("https://x"));
        QVERIFY_THROWS_EXCEPTION(JsonReadError, SubscriptionResponse::fromJson(json(R"({"vpn_uuid":1})")));
        const FreeQuotaResponse q =
            FreeQuotaResponse::fromJson(json(R"({"total_seconds":3600.5,"remaining_seconds":10,"is_premium":false})"));
        // The fraction is cut off, so 3600.5 seconds become 3600. The text below also shows that
        // keys absent from the input come back as null, in a fixed order.
        QCOMPARE(q.totalSeconds, 3600);
        QCOMPARE(
            q.toOrderedJson().toCompact(),
            QByteArray(
                R"({"total_seconds":3600,"used_seconds":null,"remaining_seconds":10,"reset_at":null,"is_premium":false,"expires_at":null})"));
    }

    void connectStateCopyAndEquality()
    {
        ConnectState s;
        s.status = ConnectStatus::Connected;
        s.selectedNode = node(QStringLiteral("a"), QStringLiteral("Alpha"));
        s.smartMode = false;
        s.errorMessage = QStringLiteral("warn");
        s.connectError = ConnectError::QuotaExpired;
        s.proxyMode = ProxyMode::Global;
        s.connectedAt = QDateTime::fromMSecsSinceEpoch(1000);

        // An empty change set keeps status, node, mode and time but drops both error fields. A
        // caller that wants an error to outlast a copy must pass it again.
        const ConnectState copy = s.copyWith({});
        QVERIFY(!copy.errorMessage && !copy.connectError);
        QCOMPARE(copy.status, ConnectStatus::Connected);
        QCOMPARE(copy.selectedNode->name, QStringLiteral("Alpha"));
        QCOMPARE(copy.proxyMode, ProxyMode::Global);
        QCOMPARE(copy.connectedAt, s.connectedAt);

        // An unset time in the change set means "keep the old one", so removing it needs a flag of
        // its own. When both are given, the flag wins over the new time.
        QVERIFY(!s.copyWith({.connectedAt = QDateTime::fromMSecsSinceEpoch(5), .clearConnectedAt = true}).connectedAt);
        QCOMPARE(s.copyWith({.connectedAt = QDateTime::fromMSecsSinceEpoch(5)}).connectedAt->toMSecsSinceEpoch(), 5);

        // Two states with the same node id are equal even if the node's name differs, so code that
        // relies on equality to notice changes will not see a rename.
        ConnectState renamed = s;
        renamed.selectedNode = node(QStringLiteral("a"), QStringLiteral("Other name"));
        QVERIFY(renamed == s);
        renamed.selectedNode = node(QStringLiteral("b"));
        QVERIFY(!(renamed == s));

        // Names are matched with exact case. "GLOBAL" is therefore unknown and falls back to Rule,
        // as a missing name does.
        QCOMPARE(proxyModeFromName(QStringLiteral("GLOBAL")), ProxyMode::Rule);
        QCOMPARE(proxyModeFromName(QStringLiteral("direct")), ProxyMode::Direct);
        QCOMPARE(proxyModeFromName(std::nullopt), ProxyMode::Rule);
        QCOMPARE(toString(ConnectStatus::Connected), QStringLiteral("ConnectStatus.connected"));
        QCOMPARE(enumName(ProxyMode::Global), QStringLiteral("global"));

        // Smart mode starts off when a node was already chosen and on when there is none.
        const ConnectState start = ConnectState::initial(node(QStringLiteral("x")), QStringLiteral("direct"));
        QVERIFY(!start.smartMode);
        QCOMPARE(start.proxyMode, ProxyMode::Direct);
        QVERIFY(ConnectState::initial(std::nullopt, std::nullopt).smartMode);
        QVERIFY(ConnectState::reset() == ConnectState::initial(std::nullopt, QStringLiteral("rule")));
    }

    void nodeStorageRoundTrips()
    {
        NodeStorage storage(m_prefs);
        // Nothing has been saved yet, so an absent key must read as no selection instead of an
        // empty node.
        QVERIFY(!storage.readSelected());
        const VpnNode n = VpnNode::fromJson(json(R"({"id":"sg","name":"SG","port":443,"is_premium":false})"));
        storage.saveSelected(n);
        QCOMPARE(storage.readSelected(), n);
        storage.clearSelected();
        QVERIFY(!m_prefs->contains(PrefKeys::selectedNode));

        // The storage does not interpret the mode. proxyModeFromName() would turn this same text
        // into Rule, but reading and saving must leave it alone.
        storage.saveProxyMode(QStringLiteral("GLOBAL"));
        QCOMPARE(storage.readProxyMode(), QStringLiteral("GLOBAL")); // kept as stored

        // A node with a null ping is not the same as a node missing from the map. The round trip
        // must keep the "jp" key although it has no value.
        NodeLatencyMap pings{{QStringLiteral("sg"), 40}, {QStringLiteral("jp"), std::nullopt}};
        storage.saveNodeCache({n, node(QStringLiteral("jp"))}, pings);
        const auto cache = storage.readNodeCache();
        QVERIFY(cache);
        QCOMPARE(cache->nodes.size(), 2);
        QCOMPARE(cache->nodes.first(), n);
        QCOMPARE(cache->pings, pings);
        QVERIFY(cache->pings.contains(QStringLiteral("jp")) && !cache->pings.value(QStringLiteral("jp")));

        // The time goes in as UTC and comes back as local time, so the comparison uses
        // milliseconds since the epoch, which do not depend on the zone.
        const QDateTime at = QDateTime::fromMSecsSinceEpoch(1'700'000'123'456, Qt::UTC);
        storage.saveConnectedAt(at);
        QCOMPARE(storage.readConnectedAt()->toMSecsSinceEpoch(), at.toMSecsSinceEpoch());
        QCOMPARE(storage.readConnectedAt()->timeSpec(), Qt::LocalTime);
        storage.clearConnectedAt();
        QVERIFY(!storage.readConnectedAt());
    }

    void unreadableStoredValuesReadAsNothingAndStay_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("selected as array") << PrefKeys::selectedNode << QStringLiteral("[]");
        QTest::newRow("selected wrong type") << PrefKeys::selectedNode << QStringLiteral(R"({"id":"1","port":"x"})");
        QTest::newRow("selected not json") << PrefKeys::selectedNode << QStringLiteral("{");
        QTest::newRow("cache ping text") << PrefKeys::nodeCache
                                         << QStringLiteral(R"({"nodes":[],"pings":{"a":"fast"}})");
        // Would read as 1 ms if cut to 32 bits.
        QTest::newRow("cache ping past 32 bits")
            << PrefKeys::nodeCache << QStringLiteral(R"({"nodes":[],"pings":{"a":4294967297}})");
        QTest::newRow("cache node not object") << PrefKeys::nodeCache << QStringLiteral(R"({"nodes":[3]})");
        QTest::newRow("cache not object") << PrefKeys::nodeCache << QStringLiteral("[]");
    }

    void unreadableStoredValuesReadAsNothingAndStay()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        m_prefs->setString(key, text);
        NodeStorage storage(m_prefs);
        // Both readers run for each row. One meets the damaged text and the other an absent key,
        // and neither may throw or report a value.
        QVERIFY(!storage.readSelected());
        QVERIFY(!storage.readNodeCache());
        // A failed read must not remove or rewrite the stored text.
        QCOMPARE(m_prefs->getString(key), text);
    }

    void cacheWithNullsReadsEmpty()
    {
        // Null members still make a valid cache, just an empty one. That differs from the damaged
        // texts above, which give no cache at all.
        const auto cache = NodeStorage::decodeNodeCache(R"({"nodes":null,"pings":null})");
        QVERIFY(cache && cache->nodes.isEmpty() && cache->pings.isEmpty());
    }

    void countryRulesStorage()
    {
        CountryRulesStorage s(m_prefs);
        // Written straight to the preferences in lower case, to show that reading changes the code
        // to upper case. The "de" check below shows that saving does so too.
        m_prefs->setString(PrefKeys::countryRulesCode, QStringLiteral("vn"));
        QCOMPARE(s.readCode(), QStringLiteral("VN"));
        // Saving an empty code removes the key, so a later read finds nothing instead of an empty
        // code.
        s.saveCode(QString());
        QVERIFY(!m_prefs->contains(PrefKeys::countryRulesCode));
        QVERIFY(!s.readCode());
        s.saveCode(QStringLiteral("de"));
        QCOMPARE(m_prefs->getString(PrefKeys::countryRulesCode), QStringLiteral("DE"));
        s.saveManual(true);
        QVERIFY(s.readManual());
        // False is stored by removing the key, and an absent key reads as false.
        s.saveManual(false);
        QVERIFY(!m_prefs->contains(PrefKeys::countryRulesManual));
        QVERIFY(!s.readManual());
        QVERIFY(!s.readLastDetected());
        s.saveLastDetected(QStringLiteral("jp"));
        QCOMPARE(s.readLastDetected(), QStringLiteral("JP"));
    }

    void pingTargets_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("port");     // 0: none given
        QTest::addColumn<QString>("host"); // empty: no target
        QTest::addColumn<int>("resolvedPort");
        QTest::newRow("host:port") << QStringLiteral("1.2.3.4:8443") << 0 << QStringLiteral("1.2.3.4") << 8443;
        // A port passed by the caller takes priority over the one in the address, but the address
        // is still split to get the bare host.
        QTest::newRow("given port wins") << QStringLiteral("1.2.3.4:8443") << 443 << QStringLiteral("1.2.3.4") << 443;
        QTest::newRow("bracketed v6") << QStringLiteral("[2001:db8::1]:443") << 0 << QStringLiteral("2001:db8::1")
                                      << 443;
        QTest::newRow("bare v6 with port")
            << QStringLiteral("2001:db8::1") << 443 << QStringLiteral("2001:db8::1") << 443;
        // Without brackets the final ":1" could be part of the address or a port. With no separate
        // port to settle it, no target is returned.
        QTest::newRow("bare v6 no port") << QStringLiteral("2001:db8::1") << 0 << QString() << 0;
        QTest::newRow("letters as port") << QStringLiteral("host:abc") << 0 << QString() << 0;
        // The text after the colon is dropped as an unusable port, and the given port takes its
        // place. In the row above no port was given, so the same address has no target.
        QTest::newRow("letters, port given") << QStringLiteral("host:abc") << 80 << QStringLiteral("host") << 80;
        QTest::newRow("unclosed bracket") << QStringLiteral("[::1:80") << 80 << QString() << 0;
        QTest::newRow("blank") << QStringLiteral("   ") << 80 << QString() << 0;
        // Ports end at 65535, so a given port beyond that yields no target.
        QTest::newRow("port out of range") << QStringLiteral("h") << 70000 << QString() << 0;
        // Blanks around the address are trimmed. Port 0 is not usable, but that does no harm here
        // because the given 22 replaces it.
        QTest::newRow("parsed out of range, given ok") << QStringLiteral(" h:0 ") << 22 << QStringLiteral("h") << 22;
    }

    void pingTargets()
    {
        QFETCH(QString, address);
        QFETCH(int, port);
        QFETCH(QString, host);
        QFETCH(int, resolvedPort);
        // The table's 0 becomes an absent port, so the parser never receives 0 as a given port
        // from these rows.
        const auto t = resolvePingTarget(address, port ? std::optional<int>(port) : std::nullopt);
        if (host.isEmpty()) {
            QVERIFY(!t);
        } else {
            QVERIFY(t);
            QCOMPARE(*t, (PingTarget{host, resolvedPort}));
        }
    }

    void lineSplitter()
    {
        QStringList lines;
        LineSplitter s([&](const QString &l) { lines << l; });
        // A carriage return with a line feed counts as one break, and a lone carriage return also
        // ends a line. "thr" has no ending yet, so it must be held until the next chunk completes
        // "three".
        s.feed("one\r\ntwo\rthr");
        s.feed("ee\n\xc3");    // a split multi-byte character...
        // The byte 0xC3 from the last chunk joins 0xA9 to form "é". The byte 0xFF never occurs in
        // UTF-8, so it becomes U+FFFD without losing the rest of the line.
        s.feed("\xa9\xff!\n"); // ...joined; a bad byte replaced
        s.feed("tail");
        // The last text had no line ending, so it would stay in the buffer without this call.
        s.finish();
        QCOMPARE(lines, (QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three"),
                                     QStringLiteral("é\uFFFD!"), QStringLiteral("tail")}));
    }
};

QTEST_GUILESS_MAIN(TstNodeRecords)
#include "tst_node_records.moc"

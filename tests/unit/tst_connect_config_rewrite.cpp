/*
 * Feeds small JSON configurations through the rewriting functions and compares the whole output
 * text, so a moved key or a reformatted number fails just as a wrong rule does. The first tests
 * pin down OrderedJson by itself, then the node rewrites are checked as text in, text out. Where a
 * _data function exists, it fills a table and the test of the same name runs once per row. The
 * rewrites are also run on their own output, because a second pass must add nothing. The last
 * tests cover the local proxy's port and endpoint, colour codes in log text and the country query.
 */
#include "core/json/ordered_json.h"
#include "features/connect/local_proxy_info.h"
#include "features/connect/vpn_config_loader.h"
#include "tunlink/tunlink.h"

#include <QJsonDocument>
#include <QTest>

// The configuration rewrites keep everything they do not touch exactly as it was: key order,
// number text and string escapes.
class TstConnectConfigRewrite final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Only the blanks between tokens may differ between the two columns. Anything inside a string
    // or a number has to come out with the characters it came in with.
    void orderedJsonRoundTripsCompactText_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("compact");
        // Reading these numbers into a double and printing them again would lose their form: 1.50
        // would become 1.5 and 1e3 would become 1000. Key order is tested at both levels, z before
        // a and y before b.
        QTest::newRow("order and numbers")
            << QByteArray("{ \"z\": 1.50, \"a\": [1e3, -0, 2E-2], \"m\": {\"y\": true, \"b\": null} }")
            << QByteArray("{\"z\":1.50,\"a\":[1e3,-0,2E-2],\"m\":{\"y\":true,\"b\":null}}");
        QTest::newRow("escapes kept") << QByteArray("{\"k\\u0041\":\"a\\\"b\\\\c\\n\\u00e9\\ud83d\\ude00 é\"}")
                                      << QByteArray("{\"k\\u0041\":\"a\\\"b\\\\c\\n\\u00e9\\ud83d\\ude00 é\"}");
        // A bare string is a complete document here, with no object or array needed around it.
        QTest::newRow("scalar top level") << QByteArray(" \"x\" ") << QByteArray("\"x\"");
    }

    void orderedJsonRoundTripsCompactText()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, compact);
        const auto doc = OrderedJson::parse(input);
        QVERIFY(doc);
        QCOMPARE(doc->toCompact(), compact);
    }

    void orderedJsonRejectsMalformedText_data()
    {
        QTest::addColumn<QByteArray>("input");
        // These are near misses of valid JSON: trailing commas, a leading zero, a number that
        // stops after its point, an unknown escape, a raw line break in a string, and a second
        // value after the first. The text goes in as an argument of the row name, not as its
        // format.
        for (const char *bad : {"", "{", "{\"a\":}", "[1,]", "{\"a\":1,}", "01", "1.", "-", "\"\\x\"", "\"a\nb\"",
                                "tru", "{} {}", "{'a':1}", "[1 2]", "\"\\u12g4\""})
            QTest::addRow("bad %s", bad) << QByteArray(bad);
        // 300 nested arrays are well formed, so only a depth limit can refuse them. Without one,
        // deeply nested input could exhaust the stack of a recursive parser.
        QTest::newRow("too deep") << QByteArray(300, '[') + QByteArray(300, ']');
    }

    void orderedJsonRejectsMalformedText()
    {
        QFETCH(QByteArray, input);
        QVERIFY(!OrderedJson::parse(input));
    }

    void orderedJsonDecodesAndReplaces()
    {
        auto doc = OrderedJson::parse(R"({"b":"x\u00e9\ud83d\ude00","a":1,"b":2})");
        QVERIFY(doc);
        QCOMPARE(doc->find(u"b")->toString(), QStringLiteral("xé😀")); // first of repeated keys
        doc->set(QStringLiteral("a"), OrderedJson::string(QStringLiteral("q\"\n\x01")));
        // A key that does not exist yet is added at the end of the object.
        doc->set(QStringLiteral("new"), OrderedJson::integer(-5));
        // The first b still has its escapes although find() has decoded it: reading a value must
        // not change how it is written.
        const QByteArray expected = "{\"b\":\"x\\u00e9\\ud83d\\ude00\",\"a\":\"q\\\"\\n\\u0001\",\"b\":2,\"new\":-5}";
        QCOMPARE(doc->toCompact(), expected);
    }

    void directRouteGoesAfterTheSniffRule()
    {
        // The direct outbound has a tag of its own, bypass, so a rule with a fixed name would
        // fail. Of the three nodes, n1 is IPv4, n2 is IPv6 with blanks around it, and n3 is a host
        // name, which cannot be written as an address range.
        const QString input = QStringLiteral(
            R"({"log":{"level":"warn"},"outbounds":[{"type":"direct","tag":"bypass"},{"tag":"n1","server":"1.2.3.4","server_port":443},)"
            R"({"tag":"n2","server":" 2001:db8::1 "},{"tag":"n3","server":"node.example.com"}],)"
            R"("route":{"rules":[{"action":"sniff"},{"outbound":"proxy","port":[80,443]}],"final":"proxy"}})");
        const QString out = injectNodeDirectRoute(input);
        // The new rule lands at index 1, behind sniff and ahead of the proxy rule, because rules
        // are matched in order and the proxy rule would otherwise catch ports 80 and 443 first. An
        // IPv4 address becomes a /32 and an IPv6 one a /128. The blanks are trimmed for the rule
        // only; the server field of n2 keeps them.
        QCOMPARE(
            out,
            QStringLiteral(
                R"({"log":{"level":"warn"},"outbounds":[{"type":"direct","tag":"bypass"},{"tag":"n1","server":"1.2.3.4","server_port":443},)"
                R"({"tag":"n2","server":" 2001:db8::1 "},{"tag":"n3","server":"node.example.com"}],)"
                R"("route":{"rules":[{"action":"sniff"},{"action":"route","ip_cidr":["1.2.3.4/32","2001:db8::1/128"],"outbound":"bypass"},)"
                R"({"outbound":"proxy","port":[80,443]}],"final":"proxy"}})"));
        // Running it again on its own output changes nothing.
        QCOMPARE(injectNodeDirectRoute(out), out);
    }

    // An empty second column expects the input back character for character, so these rows also
    // show that a configuration with nothing to add is not reformatted.
    void directRouteCases_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected"); // empty: unchanged
        // Without a direct outbound there is no tag a rule could point to.
        QTest::newRow("no direct outbound")
            << QStringLiteral(R"({"outbounds":[{"tag":"n","server":"1.2.3.4"}]})") << QString();
        QTest::newRow("only host names") << QStringLiteral(R"({"outbounds":[{"type":"direct"},{"server":"a.b"}]})")
                                         << QString();
        // A tag that is present but not text stops the rewrite. It is not treated like an absent
        // or null tag, which stands for "direct" in the rows below.
        QTest::newRow("tag not text") << QStringLiteral(
                                             R"({"outbounds":[{"type":"direct","tag":5},{"server":"1.2.3.4"}]})")
                                      << QString();
        QTest::newRow("not json") << QStringLiteral("{oops") << QString();
        QTest::newRow("outbounds not a list") << QStringLiteral(R"({"outbounds":{}})") << QString();
        QTest::newRow("already routed")
            << QStringLiteral(
                   R"({"outbounds":[{"type":"direct"},{"server":"1.2.3.4"},{"server":"5.6.7.8"}],"route":{"rules":[{"ip_cidr":["5.6.7.8/32"],"outbound":"direct"}]}})")
            << QString();
        QTest::newRow("no route, absent tag, sorted by text")
            << QStringLiteral(
                   R"({"outbounds":[{"type":"direct"},{"server":"9.9.9.9"},{"server":"10.0.0.1"},{"server":"9.9.9.9"}]})")
            << QStringLiteral(
                   R"({"outbounds":[{"type":"direct"},{"server":"9.9.9.9"},{"server":"10.0.0.1"},{"server":"9.9.9.9"}],)"
                   R"("route":{"rules":[{"action":"route","ip_cidr":["10.0.0.1/32","9.9.9.9/32"],"outbound":"direct"}]}})");
        // Decoding an escaped lone surrogate is lossy: the rule must carry the tag as written.
        QTest::newRow("tag with a lone surrogate")
            << QStringLiteral(R"({"outbounds":[{"type":"direct","tag":"d\udc00"},{"server":"1.2.3.4"}]})")
            << QStringLiteral(
                   R"({"outbounds":[{"type":"direct","tag":"d\udc00"},{"server":"1.2.3.4"}],)"
                   R"("route":{"rules":[{"action":"route","ip_cidr":["1.2.3.4/32"],"outbound":"d\udc00"}]}})");
        QTest::newRow("rule for another lone surrogate is not ours")
            << QStringLiteral(
                   R"({"outbounds":[{"type":"direct","tag":"d\udc00"},{"server":"1.2.3.4"}],"route":{"rules":[{"ip_cidr":["1.2.3.4/32"],"outbound":"d\udc01"}]}})")
            << QStringLiteral(
                   R"({"outbounds":[{"type":"direct","tag":"d\udc00"},{"server":"1.2.3.4"}],"route":{"rules":[)"
                   R"({"action":"route","ip_cidr":["1.2.3.4/32"],"outbound":"d\udc00"},{"ip_cidr":["1.2.3.4/32"],"outbound":"d\udc01"}]}})");
        QTest::newRow("same tag, other escapes")
            << QStringLiteral(
                   R"({"outbounds":[{"type":"direct","tag":"dA"},{"server":"1.2.3.4"}],"route":{"rules":[{"ip_cidr":["1.2.3.4/32"],"outbound":"d\u0041"}]}})")
            << QString();
        // Only a leading sniff rule keeps its place; with hijack-dns in front, the new rule goes
        // to index 0. Here route also stands before outbounds, and that order has to survive.
        QTest::newRow("first rule not sniff")
            << QStringLiteral(
                   R"({"route":{"final":"x","rules":[{"action":"hijack-dns"}]},"outbounds":[{"type":"direct","tag":null},{"server":"1.1.1.1"}]})")
            << QStringLiteral(
                   R"({"route":{"final":"x","rules":[{"action":"route","ip_cidr":["1.1.1.1/32"],"outbound":"direct"},{"action":"hijack-dns"}]},)"
                   R"("outbounds":[{"type":"direct","tag":null},{"server":"1.1.1.1"}]})");
    }

    void directRouteCases()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        const QString out = injectNodeDirectRoute(input);
        QCOMPARE(out, expected.isEmpty() ? input : expected);
        QCOMPARE(injectNodeDirectRoute(out), out); // a second pass adds nothing
    }

    void tunExclusionCases_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected"); // empty: unchanged
        // Nothing is missing from the list, so it is not even sorted. Sorting it anyway would
        // change the text of a configuration that needs no change.
        QTest::newRow("already excluded, order kept")
            << QStringLiteral(
                   R"({"inbounds":[{"type":"tun","route_exclude_address":["9.9.9.9/32","1.2.3.4/32"]}],"outbounds":[{"server":"1.2.3.4"}]})")
            << QString();
        // One missing node causes the whole list to be rebuilt in text order, with the old entries
        // kept. The mixed inbound beside it stays as it is.
        QTest::newRow("new node merged and sorted")
            << QStringLiteral(
                   R"({"inbounds":[{"type":"tun","tag":"t","route_exclude_address":["9.9.9.9/32","1.2.3.4/32"]},{"type":"mixed"}],"outbounds":[{"server":"5.6.7.8"}]})")
            << QStringLiteral(
                   R"({"inbounds":[{"type":"tun","tag":"t","route_exclude_address":["1.2.3.4/32","5.6.7.8/32","9.9.9.9/32"]},{"type":"mixed"}],"outbounds":[{"server":"5.6.7.8"}]})");
        // Unlike the route rule, an exclusion names no outbound, so it is added even when there is
        // no direct one.
        QTest::newRow("no exclusions yet, no direct outbound")
            << QStringLiteral(R"({"inbounds":[{"type":"tun"}],"outbounds":[{"server":"2001:db8::1"}]})")
            << QStringLiteral(
                   R"({"inbounds":[{"type":"tun","route_exclude_address":["2001:db8::1/128"]}],"outbounds":[{"server":"2001:db8::1"}]})");
        QTest::newRow("no tun inbound") << QStringLiteral(
                                               R"({"inbounds":[{"type":"mixed"}],"outbounds":[{"server":"1.2.3.4"}]})")
                                        << QString();
        QTest::newRow("no inbounds list") << QStringLiteral(R"({"outbounds":[{"server":"1.2.3.4"}]})") << QString();
        // A direct outbound with an unusable tag does stop this rewrite too, though having no
        // direct outbound at all does not.
        QTest::newRow("direct tag not text")
            << QStringLiteral(
                   R"({"inbounds":[{"type":"tun"}],"outbounds":[{"type":"direct","tag":[]},{"server":"1.2.3.4"}]})")
            << QString();
    }

    void tunExclusionCases()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        const QString out = excludeNodeIpsFromTun(input);
        QCOMPARE(out, expected.isEmpty() ? input : expected);
        QCOMPARE(excludeNodeIpsFromTun(out), out);
    }

    void bothRewritesTogetherAreIdempotent()
    {
        const QString input = QStringLiteral(
            R"({"inbounds":[{"type":"tun","route_exclude_address":["192.168.0.0/16"]}],)"
            R"("outbounds":[{"type":"direct","tag":"direct"},{"type":"vless","tag":"a","server":"203.0.113.1"}],"route":{"rules":[]}})");
        const QString once = excludeNodeIpsFromTun(injectNodeDirectRoute(input));
        QVERIFY(once != input);
        // The combined function must match the two single steps run one after the other. For the
        // indented input, the expected text goes through QJsonDocument as well, because
        // QJsonDocument sorts object keys and the two sides would otherwise differ in key order.
        QCOMPARE(rewriteNodeRoutes(input), once);
        // Pretty-printed input gives the same compact result.
        QCOMPARE(rewriteNodeRoutes(
                     QString::fromUtf8(QJsonDocument::fromJson(input.toUtf8()).toJson(QJsonDocument::Indented))),
                 QString::fromUtf8(QJsonDocument::fromJson(once.toUtf8()).toJson(QJsonDocument::Compact)));
        QCOMPARE(excludeNodeIpsFromTun(injectNodeDirectRoute(once)), once);
        QVERIFY(QJsonDocument::fromJson(once.toUtf8()).isObject());
    }

    // The two expected values come from separate readers. They agree on the port except for 1e16,
    // where extractMixedPort gives -1 while the authority shows 2080.
    void mixedInboundAndEndpoint_data()
    {
        QTest::addColumn<QString>("config");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("authority");
        QTest::newRow("wildcard v4") << QStringLiteral(
                                            R"({"inbounds":[{"type":"mixed","listen":"0.0.0.0","listen_port":7890}]})")
                                     << 7890 << QStringLiteral("127.0.0.1:7890");
        QTest::newRow("v6 loopback") << QStringLiteral(
                                            R"({"inbounds":[{"type":"mixed","listen":"::1","listen_port":7890}]})")
                                     << 7890 << QStringLiteral("::1:7890");
        // Blanks and brackets are removed before the wildcard check, so " [::] " is recognised as
        // the IPv6 form of the same case.
        QTest::newRow("bracketed any") << QStringLiteral(
                                              R"({"inbounds":[{"type":"mixed","listen":" [::] ","listen_port":1}]})")
                                       << 1 << QStringLiteral("127.0.0.1:1");
        // Entries that are not objects or not of type mixed are passed over. A listen value of the
        // wrong type counts as absent and does not spoil the port beside it.
        QTest::newRow("listen not text")
            << QStringLiteral(R"({"inbounds":["x",{"type":"tun"},{"type":"mixed","listen":5,"listen_port":9}]})") << 9
            << QStringLiteral("127.0.0.1:9");
        // The string "7890" is not converted to a number; it counts as no port, and the default
        // 2080 applies.
        QTest::newRow("port is text") << QStringLiteral(R"({"inbounds":[{"type":"mixed","listen_port":"7890"}]})")
                                      << 2080 << QStringLiteral("127.0.0.1:2080");
        // A number that is no port is refused (start() fails), never replaced by the default.
        QTest::newRow("port past 1e15") << QStringLiteral(R"({"inbounds":[{"type":"mixed","listen_port":1e16}]})") << -1
                                        << QStringLiteral("127.0.0.1:2080");
        QTest::newRow("inbounds not a list")
            << QStringLiteral(R"({"inbounds":{}})") << 2080 << QStringLiteral("127.0.0.1:2080");
        QTest::newRow("not json") << QStringLiteral("]") << 2080 << QStringLiteral("127.0.0.1:2080");
        QTest::newRow("nothing") << QString() << 2080 << QStringLiteral("127.0.0.1:2080");
    }

    void mixedInboundAndEndpoint()
    {
        QFETCH(QString, config);
        QFETCH(int, port);
        QFETCH(QString, authority);
        // Only a null string stands for having no configuration. The "]" row is not null, so it
        // reaches the parser and tests the failure there.
        const std::optional<QString> text = config.isNull() ? std::nullopt : std::optional<QString>(config);
        QCOMPARE(Tunlink::extractMixedPort(text), port);
        QCOMPARE(LocalProxyInfo::fromConfigJson(text).authority(), authority);
    }

    void stripAnsi()
    {
        // [0000] looks much like a colour code but has no escape character in front, so it must
        // stay.
        QCOMPARE(Tunlink::stripAnsi(QStringLiteral("\x1b[32mINFO\x1b[0m[0000] up")), QStringLiteral("INFO[0000] up"));
        // A code may hold several numbers separated by semicolons. The blank between the two codes
        // is ordinary text, which is why the test trims it itself.
        QCOMPARE(Tunlink::stripAnsi(QStringLiteral("\x1b[1;31m \x1b[0m")).trimmed(), QString());
    }

    void countryQuery_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("expected");
        // The code is put into upper case and joined to the existing query with an ampersand.
        QTest::newRow("added") << QStringLiteral("https://h/sub?t=1") << QStringLiteral("de")
                               << QStringLiteral("https://h/sub?t=1&country=DE");
        // The old country is removed where it stood and the new one goes to the end, so the
        // address never carries two.
        QTest::newRow("replaced, others kept") << QStringLiteral("https://h/sub?country=US&x=1") << QStringLiteral("de")
                                               << QStringLiteral("https://h/sub?x=1&country=DE");
        // Having no code means leaving the address alone, not clearing a country it already has.
        QTest::newRow("none") << QStringLiteral("https://h/sub?country=US") << QString()
                              << QStringLiteral("https://h/sub?country=US");
    }

    void countryQuery()
    {
        QFETCH(QString, address);
        QFETCH(QString, country);
        QFETCH(QString, expected);
        const std::optional<QString> code = country.isEmpty() ? std::nullopt : std::optional<QString>(country);
        QCOMPARE(VpnConfigLoader::appendCountry(QUrl(address), code).toString(), expected);
    }
};

// The tests need an application object but no window system. The moc output is included after the
// class because Q_OBJECT is used in a source file, not in a header.
QTEST_GUILESS_MAIN(TstConnectConfigRewrite)
#include "tst_connect_config_rewrite.moc"

#include "features/connect/vpn_config_loader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <nlohmann/json.hpp>

// The node-route rewrites on a configuration of about 5 MB (large rule sets, many outbounds), the
// size of the biggest configurations the service builds. Goal: under 50 ms for what the loader
// runs (both rewrites in one pass).
class BenchConfigRewrite final : public QObject {
    Q_OBJECT
    QString m_config;

private Q_SLOTS:
    void initTestCase()
    {
        QJsonArray outbounds{QJsonObject{{QStringLiteral("type"), QStringLiteral("direct")},
                                         {QStringLiteral("tag"), QStringLiteral("direct")}}};
        for (int i = 0; i < 2000; ++i)
            outbounds.append(
                QJsonObject{{QStringLiteral("type"), QStringLiteral("vless")},
                            {QStringLiteral("tag"), QStringLiteral("node-%1").arg(i)},
                            {QStringLiteral("server"),
                             QStringLiteral("10.%1.%2.%3").arg(i / 65536).arg((i / 256) % 256).arg(i % 256)},
                            {QStringLiteral("server_port"), 443},
                            {QStringLiteral("uuid"),
                             QStringLiteral("00000000-0000-4000-8000-%1").arg(i, 12, 10, QLatin1Char('0'))}});
        QJsonArray rules{QJsonObject{{QStringLiteral("action"), QStringLiteral("sniff")}}};
        for (int r = 0; r < 48; ++r) {
            QJsonArray domains;
            for (int d = 0; d < 3000; ++d)
                domains.append(QStringLiteral("host-%1-%2.example-domain.com").arg(r).arg(d));
            rules.append(QJsonObject{{QStringLiteral("domain_suffix"), domains},
                                     {QStringLiteral("outbound"), QStringLiteral("proxy")}});
        }
        const QJsonObject config{
            {QStringLiteral("inbounds"), QJsonArray{QJsonObject{{QStringLiteral("type"), QStringLiteral("tun")}},
                                                    QJsonObject{{QStringLiteral("type"), QStringLiteral("mixed")},
                                                                {QStringLiteral("listen_port"), 7890}}}},
            {QStringLiteral("outbounds"), outbounds},
            {QStringLiteral("route"), QJsonObject{{QStringLiteral("rules"), rules}}}};
        m_config = QString::fromUtf8(QJsonDocument(config).toJson(QJsonDocument::Compact));
        qInfo("configuration size: %.1f MB", m_config.toUtf8().size() / 1e6);
    }

    void loaderRewrite()
    {
        QString out;
        QBENCHMARK
        {
            out = rewriteNodeRoutes(m_config);
        }
        QVERIFY(out.size() > m_config.size());
    }

    void rewritesOneAfterTheOther()
    {
        QString out;
        QBENCHMARK
        {
            out = excludeNodeIpsFromTun(injectNodeDirectRoute(m_config));
        }
        QCOMPARE(out, rewriteNodeRoutes(m_config));
    }

    // The floor of the same rewrite on nlohmann::ordered_json: only its parse of the configuration
    // and its compact dump, with the UTF-16/UTF-8 conversions the loader's QString interface needs
    // and no rewriting at all. Kept to weigh the library against the loader's own order-keeping
    // parser (loaderRewrite above).
    void orderedJsonParseAndDumpOnly()
    {
        QString out;
        QBENCHMARK
        {
            const QByteArray utf8 = m_config.toUtf8();
            const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(utf8.constBegin(), utf8.constEnd());
            const std::string text = doc.dump();
            out = QString::fromUtf8(text.data(), qsizetype(text.size()));
        }
        QVERIFY(!out.isEmpty());
    }

    void secondRunChangesNothing()
    {
        const QString once = rewriteNodeRoutes(m_config);
        QString twice;
        QBENCHMARK
        {
            twice = rewriteNodeRoutes(once);
        }
        QCOMPARE(twice, once);
    }
};

QTEST_GUILESS_MAIN(BenchConfigRewrite)
#include "bench_config_rewrite.moc"

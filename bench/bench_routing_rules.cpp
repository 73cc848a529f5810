#include "core/network/models/rule_models.h"
#include "features/routing/routing_rules_cubit.h"

#include <QJsonObject>
#include <QTest>

// Reading and comparing the user's routing choices with 40,000 apps chosen: both are one pass
// (an index by key), where a search per key made each take seconds.
class BenchRoutingRules final : public QObject {
    Q_OBJECT

    static constexpr int kChoices = 40000;

    static QJsonObject choices()
    {
        QJsonObject sel;
        for (int i = 0; i < kChoices; ++i)
            sel.insert(QStringLiteral("app.%1").arg(i), i % 2 ? QStringLiteral("proxy") : QStringLiteral("direct"));
        return QJsonObject{{QStringLiteral("app_selections"), sel}};
    }

private Q_SLOTS:
    void read()
    {
        const QJsonObject json = choices();
        QBENCHMARK
        {
            const UserRoutingConfig c = UserRoutingConfig::fromJson(json);
            QCOMPARE(c.appSelections.size(), kChoices);
        }
    }

    void compareInAnotherOrder()
    {
        const UserRoutingConfig a = UserRoutingConfig::fromJson(choices());
        UserRoutingConfig b = a;
        std::reverse(b.appSelections.begin(), b.appSelections.end());
        QBENCHMARK
        {
            QVERIFY(a == b);
        }
    }
};

QTEST_GUILESS_MAIN(BenchRoutingRules)
#include "bench_routing_rules.moc"

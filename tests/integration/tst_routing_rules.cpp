/*
 * Tests routing rules from JSON parsing up to the cubit behind the screen, against a loopback
 * service. A load combines two answers: the catalog supplies the apps and the saved choices,
 * meaning modes that differ from an app's default, while the user configuration supplies the
 * custom domains. Toggles then edit a draft beside the saved configuration, and apply() sends that
 * draft and runs a callback on success. init builds a new service, client, API and repository for
 * each test, and the cubits made in the tests borrow that repository.
 */
#include "core/network/api/rules_api.h"
#include "core/network/http_client.h"
#include "core/network/models/rule_models.h"
#include "fake_service.h"
#include "features/routing/routing_rules_cubit.h"
#include "features/routing/rules_repository.h"
#include "test_util.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
// Builds one catalog entry. An undefined defaultMode or mode leaves that member out, so a test can
// tell an absent mode from a null one.
QJsonObject app(const QString &key, const QString &name, const QJsonValue &defaultMode,
                const QJsonValue &mode = QJsonValue::Undefined, bool routable = true)
{
    QJsonObject o{
        {QStringLiteral("app_key"), key}, {QStringLiteral("app_name"), name}, {QStringLiteral("routable"), routable}};
    if (!defaultMode.isUndefined())
        o.insert(QStringLiteral("default_mode"), defaultMode);
    if (!mode.isUndefined())
        o.insert(QStringLiteral("mode"), mode);
    return o;
}
} // namespace

// Routing rules: records, the three requests over loopback, and the screen's holder.
class TstRoutingRules final : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeService> m_service;
    std::unique_ptr<HttpClient> m_http;
    std::unique_ptr<RulesApi> m_api;
    std::unique_ptr<RulesRepository> m_repo;
    int m_saves = 0;

    // The callback handed to the cubit only counts, so m_saves shows how often a save was reported
    // as done.
    std::unique_ptr<RoutingRulesCubit> makeCubit()
    {
        return std::make_unique<RoutingRulesCubit>(*m_repo, [this]() -> QCoro::Task<> {
            ++m_saves;
            co_return;
        });
    }

    void serveCatalog(const QJsonValue &data)
    {
        m_service->on("GET", QStringLiteral("/rules/apps/catalog"), FakeService::Reply::envelope(data));
    }

private Q_SLOTS:
    void init()
    {
        m_service = std::make_unique<FakeService>();
        // A return of 0 from start() means the service is not running, and the test stops here
        // before it builds a client on its address.
        QVERIFY(m_service->start() != 0);
        m_http = std::make_unique<HttpClient>(QUrl(m_service->baseUrl()));
        m_api = std::make_unique<RulesApi>(*m_http);
        m_repo = std::make_unique<RulesRepository>(*m_api);
        m_saves = 0;
        // Four cases in one catalog: "a" is saved as direct against a proxy default, "b" has a
        // mode equal to its default, "c" has no saved mode, and "d" is not routable.
        serveCatalog(QJsonObject{{QStringLiteral("apps"),
                                  QJsonArray{app(QStringLiteral("a"), QStringLiteral("Netflix"),
                                                 QStringLiteral("proxy"), QStringLiteral("direct")),
                                             app(QStringLiteral("b"), QStringLiteral("Internet Radio"),
                                                 QStringLiteral("direct"), QStringLiteral("direct")),
                                             app(QStringLiteral("c"), QStringLiteral("Chat"), QStringLiteral("proxy")),
                                             app(QStringLiteral("d"), QStringLiteral("Old"), QStringLiteral("proxy"),
                                                 QJsonValue::Undefined, false)}}});
        // The selection for "zzz" names an app outside the catalog, and the 7 among the domains is
        // not an object; neither may reach the loaded configuration.
        m_service->on(
            "GET", QStringLiteral("/rules/user"),
            FakeService::Reply::envelope(QJsonObject{
                {QStringLiteral("app_selections"), QJsonObject{{QStringLiteral("zzz"), QStringLiteral("direct")}}},
                {QStringLiteral("custom_domains"),
                 QJsonArray{QJsonObject{{QStringLiteral("domain"), QStringLiteral("x.com")},
                                        {QStringLiteral("mode"), QStringLiteral("direct")}},
                            7}}}));
        // Echoes the body back as the data, so a save gets an answer that agrees with what was
        // sent.
        m_service->on("PUT", QStringLiteral("/rules/user"),
                      [](const FakeService::Request &r) { return FakeService::Reply::envelope(r.json()); });
    }

    void entryReading_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("routable");
        QTest::addColumn<bool>("fails");
        // The numeric app_key is accepted as well: the row expects no failure, and the reading
        // test requires a key that is not empty.
        QTest::newRow("mode absent: default")
            << QByteArray(R"({"app_key":1,"default_mode":"direct"})") << "direct" << true << false;
        // A null mode does not fall back to the default: default_mode is direct here, yet the
        // result is proxy.
        QTest::newRow("mode null: proxy")
            << QByteArray(R"({"app_key":"a","default_mode":"direct","mode":null})") << "proxy" << true << false;
        // Mode names are matched by exact case, so "DIRECT" is unknown text and reads as proxy; a
        // null routable counts as true.
        QTest::newRow("other text: proxy")
            << QByteArray(R"({"app_key":"a","mode":"DIRECT","routable":null})") << "proxy" << true << false;
        QTest::newRow("not routable") << QByteArray(R"({"app_key":"a","mode":"direct","routable":false})") << "direct"
                                      << false << false;
        // Unlike an odd mode, a name of the wrong type is an error. The mode and routable columns
        // are not looked at in this row, because the test returns after checking the exception.
        QTest::newRow("number name fails") << QByteArray(R"({"app_key":"a","app_name":3})") << "" << true << true;
    }
    void entryReading()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, mode);
        QFETCH(bool, routable);
        QFETCH(bool, fails);
        const QJsonValue v = QJsonDocument::fromJson(json).object();
        if (fails) {
            QVERIFY_THROWS_EXCEPTION(JsonReadError, (void)AppCatalogEntry::fromJson(v));
            return;
        }
        const AppCatalogEntry e = AppCatalogEntry::fromJson(v);
        QCOMPARE(RuleModes::name(e.mode), mode);
        QCOMPARE(e.routable, routable);
        QVERIFY(!e.appKey.isEmpty());
    }

    void loadBuildsSavedChoicesFromTheCatalog()
    {
        auto cubit = makeCubit();
        // Watches the model through the whole load and turns any breach of the item model rules,
        // such as rows changing without the matching signals, into a test failure.
        QAbstractItemModelTester tester(cubit->visibleAppsModel(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        await(cubit->load());
        const RoutingRulesState &s = cubit->state();
        QCOMPARE(s.status, RoutingRulesStatus::Ready);
        QCOMPARE(s.catalog.size(), 4);
        // Only A differs from its default; the service's own selection map is not used.
        QCOMPARE(s.savedConfig.appSelections.size(), 1);
        // The catalog gives "a" the mode direct against a proxy default, so it is kept as a
        // choice; "b" is direct on both sides and leaves no entry.
        QCOMPARE(s.savedConfig.selection(QStringLiteral("a")), RuleMode::Direct);
        QCOMPARE(s.savedConfig.customDomains.size(), 1); // the non-object element is skipped
        QCOMPARE(s.draft, s.savedConfig);
        QVERIFY(!s.dirty());
        // The app that is not routable is still listed; it just can't be switched.
        QCOMPARE(cubit->visibleCount(), 4);
    }

    void togglingBackToDefaultIsNotDirtyAndUnroutableIgnored()
    {
        auto cubit = makeCubit();
        await(cubit->load());
        cubit->toggleService(QStringLiteral("c"), RuleMode::Direct);
        QVERIFY(cubit->dirty());
        // Proxy is the default of "c", so choosing it again removes the difference and the draft
        // equals the saved configuration once more.
        cubit->toggleService(QStringLiteral("c"), RuleMode::Proxy);
        QVERIFY(!cubit->dirty());
        // "d" is in the catalog but not routable, and "nope" below is not there at all; both
        // toggles must leave the draft untouched.
        cubit->toggleService(QStringLiteral("d"), RuleMode::Direct);
        QVERIFY(!cubit->dirty());
        cubit->toggleService(QStringLiteral("nope"), RuleMode::Direct);
        QVERIFY(!cubit->dirty());
    }

    void searchTrimsAndFolds()
    {
        auto cubit = makeCubit();
        QAbstractItemModelTester tester(cubit->visibleAppsModel(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        await(cubit->load());
        // The search text is trimmed and compared without regard to case, and it may match inside
        // a word: "net" is found in "Netflix" and in "Internet".
        cubit->setSearch(QStringLiteral("  NET "));
        QCOMPARE(cubit->visibleCount(), 2); // Netflix and Internet Radio
        // Blanks alone trim down to an empty search, which shows the full list again.
        cubit->setSearch(QStringLiteral("   "));
        QCOMPARE(cubit->visibleCount(), 4);
    }

    void saveSendsDraftInChoiceOrderThenCallsBack()
    {
        auto cubit = makeCubit();
        await(cubit->load());
        // The order of these two toggles matters: "c" comes before "b" here, and the body checked
        // below must list them the same way, not by key.
        cubit->toggleService(QStringLiteral("c"), RuleMode::Direct);
        cubit->toggleService(QStringLiteral("b"), RuleMode::Proxy);
        await(cubit->apply());
        QCOMPARE(cubit->state().status, RoutingRulesStatus::Ready);
        QVERIFY(!cubit->dirty());
        QCOMPARE(m_saves, 1);
        // The list holds every request to this path, including the GET sent by load(), so the PUT
        // is taken from the end.
        const auto puts = m_service->requestsTo(QStringLiteral("/rules/user"));
        const QByteArray body = puts.last().body;
        // Compared as raw bytes because QJsonObject sorts its keys, and parsing the body would
        // hide the order. "a" comes first from the load, then "c" and "b" as toggled; "b" is sent
        // as proxy since its default is direct.
        QCOMPARE(
            body,
            QByteArray(
                R"({"app_selections":{"a":"direct","c":"direct","b":"proxy"},"custom_domains":[{"domain":"x.com","mode":"direct"}]})"));
    }

    void saveFailureKeepsDraftUntilDiscarded()
    {
        // Takes the place of the echoing answer from init, so the PUT is refused with code 500 in
        // the envelope.
        m_service->on("PUT", QStringLiteral("/rules/user"),
                      FakeService::Reply::envelope(QJsonValue::Undefined, 500, QStringLiteral("no")));
        auto cubit = makeCubit();
        await(cubit->load());
        cubit->toggleService(QStringLiteral("c"), RuleMode::Direct);
        await(cubit->apply());
        QCOMPARE(cubit->state().error, RoutingRulesError::Save);
        // A refused save must not cost the user any edits: the draft still differs from the saved
        // configuration, and the callback has not run.
        QVERIFY(cubit->dirty());
        QCOMPARE(m_saves, 0);
        // Discarding returns the draft to the saved configuration and clears the save error along
        // with it.
        cubit->discardDraft();
        QVERIFY(!cubit->dirty());
        QVERIFY(!cubit->state().error);
    }

    void loadFailures_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("catalog refused") << 0;
        // Each row breaks one of the two answers while the other stays as init set it, so a load
        // succeeds only if both can be read.
        QTest::newRow("user config with a number mode") << 1;
        QTest::newRow("catalog dropped") << 2;
    }
    void loadFailures()
    {
        QFETCH(int, kind);
        if (kind == 0)
            m_service->on("GET", QStringLiteral("/rules/apps/catalog"),
                          FakeService::Reply::envelope(QJsonValue::Undefined, 401));
        else if (kind == 1)
            m_service->on("GET", QStringLiteral("/rules/user"),
                          FakeService::Reply::envelope(
                              QJsonObject{{QStringLiteral("app_selections"), QJsonObject{{QStringLiteral("a"), 1}}}}));
        else
            m_service->on("GET", QStringLiteral("/rules/apps/catalog"), FakeService::Reply::dropped());
        auto cubit = makeCubit();
        await(cubit->load());
        QCOMPARE(cubit->state().status, RoutingRulesStatus::Error);
        QCOMPARE(cubit->state().error, RoutingRulesError::Load);
    }

    void oddCatalogShapeIsEmptyNotAFailure()
    {
        // A text where the list of apps belongs is read as no apps, unlike a refused or dropped
        // answer, which ends in the error state.
        serveCatalog(QJsonObject{{QStringLiteral("apps"), QStringLiteral("text")}});
        auto cubit = makeCubit();
        await(cubit->load());
        QCOMPARE(cubit->state().status, RoutingRulesStatus::Ready);
        QVERIFY(cubit->state().catalog.isEmpty());
    }

    void userChoicesCompareByKey_data()
    {
        using Sel = QList<std::pair<QString, RuleMode>>;
        QTest::addColumn<Sel>("a");
        QTest::addColumn<Sel>("b");
        QTest::addColumn<bool>("equal");
        const RuleMode p = RuleModes::fromName(QStringLiteral("proxy"));
        const RuleMode d = RuleModes::fromName(QStringLiteral("direct"));
        QTest::newRow("same order") << Sel{{"x", p}, {"y", d}} << Sel{{"x", p}, {"y", d}} << true;
        // Order counts when choices are sent but not when they are compared; otherwise the same
        // choices made in another order would look like an unsaved change.
        QTest::newRow("other order") << Sel{{"x", p}, {"y", d}} << Sel{{"y", d}, {"x", p}} << true;
        QTest::newRow("other mode") << Sel{{"x", p}, {"y", d}} << Sel{{"x", p}, {"y", p}} << false;
        // Both sides hold two entries, so comparing sizes is not enough: "y" has to be looked up
        // and found absent.
        QTest::newRow("other key, same size") << Sel{{"x", p}, {"y", d}} << Sel{{"x", p}, {"z", d}} << false;
        QTest::newRow("one more") << Sel{{"x", p}} << Sel{{"x", p}, {"y", d}} << false;
        QTest::newRow("none") << Sel{} << Sel{} << true;
    }
    void userChoicesCompareByKey()
    {
        using Sel = QList<std::pair<QString, RuleMode>>;
        QFETCH(Sel, a);
        QFETCH(Sel, b);
        QFETCH(bool, equal);
        const UserRoutingConfig ca = UserRoutingConfig().withSelections(a);
        const UserRoutingConfig cb = UserRoutingConfig().withSelections(b);
        QCOMPARE(ca == cb, equal);
        // Checked in both directions, since a lookup from one side only would miss an extra entry:
        // with {x} against {x, y}, each key of the first is found in the second.
        QCOMPARE(cb == ca, equal);
        // The same choices with other custom domains differ.
        UserRoutingConfig withDomain = cb;
        // In the rows with equal choices, this one added domain is all that separates the two
        // configurations.
        withDomain.customDomains.append(CustomDomain{});
        QVERIFY(!(ca == withDomain));
    }

    void closedHolderPublishesNothingLate()
    {
        // The 200 ms delay keeps the load unfinished until the cubit has been destroyed.
        m_service->on("GET", QStringLiteral("/rules/user"), FakeService::Reply::envelope(QJsonObject()).after(200));
        auto cubit = makeCubit();
        int published = 0;
        QObject::connect(cubit.get(), &RoutingRulesCubit::stateChanged, this, [&published] { ++published; });
        auto task = cubit->load();
        // The loading state is published before load() first suspends, so the count is already 1
        // when the call returns.
        QCOMPARE(published, 1); // "loading"
        QCOMPARE(cubit->state().status, RoutingRulesStatus::Loading);
        // Destroys the cubit while its load is still suspended; the task is held separately and
        // can be awaited afterwards.
        cubit.reset();
        await(std::move(task)); // the answers arrive after the holder closed and must not touch it
        QCOMPARE(published, 1);
        QStringList paths;
        for (const auto &r : m_service->requests())
            paths << r.path;
        // Proves that the delayed request really went out; without it, the unchanged count would
        // also hold if no answer had ever been due. The joined paths are printed if the check
        // fails.
        QVERIFY2(paths.contains(QStringLiteral("/rules/user")), qPrintable(paths.join(QLatin1Char(' '))));
    }
};

QTEST_MAIN(TstRoutingRules)
#include "tst_routing_rules.moc"

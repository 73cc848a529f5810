#include "core/router/app_router.h"
#include "core/router/route_redirect.h"
#include "core/router/route_table.h"
#include "test_util.h"

#include <QCoroTimer>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

class TstRouter final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void redirect_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("consent");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("lands");
        // Without consent everything, sign-in pages included, leads to the consent screen.
        for (const char *p : {"/login", "/home", "/register", "/consent", "/staking/package", "/linked-accounts"})
            QTest::addRow("no consent %s", p) << QString::fromLatin1(p) << false << false << QStringLiteral("/consent");
        QTest::newRow("no consent, signed in") << "/home" << false << true << "/consent";
        // Consent, no token.
        for (const char *p : {"/home", "/settings", "/change-password", "/staking/package", "/linked-accounts"})
            QTest::addRow("signed out %s", p) << QString::fromLatin1(p) << true << false << QStringLiteral("/login");
        for (const char *p : {"/login", "/register", "/forgot-password"})
            QTest::addRow("signed out stays %s", p)
                << QString::fromLatin1(p) << true << false << QString::fromLatin1(p);
        QTest::newRow("consent page, signed out") << "/consent" << true << false << "/login";
        // Signed in.
        for (const char *p : {"/login", "/register", "/forgot-password"})
            QTest::addRow("signed in bounced %s", p)
                << QString::fromLatin1(p) << true << true << QStringLiteral("/home");
        QTest::newRow("consent page, signed in") << "/consent" << true << true << "/home";
        QTest::newRow("linked accounts → settings") << "/linked-accounts" << true << true << "/settings";
        QTest::newRow("change password stays") << "/change-password" << true << true << "/change-password";
        QTest::newRow("unknown path stays") << "/nowhere" << true << true << "/nowhere";
    }

    void redirect()
    {
        QFETCH(QString, path);
        QFETCH(bool, consent);
        QFETCH(bool, signedIn);
        QFETCH(QString, lands);
        QCOMPARE(RouteRedirect::resolve(path, consent, signedIn), lands);
    }

    void tableHasEveryRouteOnce()
    {
        const auto &routes = RouteTable::routes();
        QCOMPARE(routes.size(), 37);
        QSet<QString> paths;
        for (const RouteSpec &r : routes) {
            QVERIFY2(r.page.startsWith(QStringLiteral("qrc:/Orva/")) && r.page.endsWith(QStringLiteral(".qml")),
                     qPrintable(r.page));
            paths.insert(r.path);
        }
        QCOMPARE(paths.size(), 37);
        QCOMPARE(RouteTable::find(QStringLiteral("/change-password"))->page,
                 RouteTable::find(QStringLiteral("/forgot-password"))->page);
    }

    // A route's page is in the source tree, or its area is not built yet and the page is on the
    // table's list of unavailable pages; a listed page that exists must leave the list.
    void everyPageExistsOrIsListedUnavailable()
    {
        const QString prefix = QStringLiteral("qrc:/Orva/");
        const QStringList &unavailable = RouteTable::unavailablePages();
        QSet<QString> routed;
        QStringList failures;
        for (const RouteSpec &r : RouteTable::routes()) {
            const QString file = r.page.mid(prefix.size());
            routed.insert(file);
            const bool exists = QFile::exists(QStringLiteral(ORVA_SOURCE_DIR "/src/") + file);
            const bool listed = unavailable.contains(file);
            if (!exists && !listed)
                failures << r.path + QStringLiteral(": ") + file +
                                QStringLiteral(" is missing and not listed unavailable");
            if (exists && listed)
                failures << r.path + QStringLiteral(": ") + file + QStringLiteral(" exists but is listed unavailable");
        }
        for (const QString &file : unavailable)
            if (!routed.contains(file))
                failures << file + QStringLiteral(" is listed unavailable but no route shows it");
        if (!failures.isEmpty())
            QFAIL(qPrintable(failures.join(u'\n')));
    }

    void arguments_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QVariantMap>("expected");
        QTest::newRow("token history default") << "/token-history" << QVariantMap{{"token", "USDT"}};
        QTest::newRow("token history given") << "/token-history?token=ORVA" << QVariantMap{{"token", "ORVA"}};
        QTest::newRow("delete account empty e-mail") << "/delete-account" << QVariantMap{{"email", ""}};
        QTest::newRow("change password e-mail")
            << "/change-password?email=a%2Bb%40x.io" << QVariantMap{{"email", "a+b@x.io"}};
        QTest::newRow("change password none") << "/change-password" << QVariantMap{};
        QTest::newRow("history package no only")
            << "/staking/history?packageNo=P-7" << QVariantMap{{"packageNo", "P-7"}};
        QTest::newRow("history id not a number") << "/staking/history?packageId=x" << QVariantMap{};
        QTest::newRow("package id") << "/staking/package?id=42" << QVariantMap{{"packageId", qint64(42)}};
        QTest::newRow("package id above 32 bits")
            << "/staking/redeem?id=4294967297" << QVariantMap{{"packageId", qint64(4294967297)}};
        QTest::newRow("deposit network") << "/deposit?network=TRC20" << QVariantMap{{"network", "TRC20"}};
        QTest::newRow("checkout order") << "/checkout-pending?order=T1" << QVariantMap{{"order", "T1"}};
    }

    void arguments()
    {
        QFETCH(QString, location);
        QFETCH(QVariantMap, expected);
        const QUrl url(location);
        const RouteSpec *route = RouteTable::find(url.path());
        QVERIFY(route);
        QCOMPARE(RouteTable::arguments(*route, QUrlQuery(url), {}), expected);
    }

    void goPushPop()
    {
        AppRouter router{AppRouter::Hooks{}};
        int tokenReads = 0;
        bool consent = false;
        router.setHooks({[&] { return consent; },
                         [&]() -> QCoro::Task<bool> {
                             ++tokenReads;
                             co_return true;
                         }});

        await(router.goAsync(QStringLiteral("/home")));
        QCOMPARE(router.location(), QStringLiteral("/consent"));
        QCOMPARE(tokenReads, 0); // without consent the secure store is not read

        consent = true;
        await(router.goAsync(QStringLiteral("/change-password?email=a%40b.c")));
        QCOMPARE(router.location(), QStringLiteral("/change-password?email=a%40b.c"));
        QCOMPARE(router.stack().size(), 1);

        // A push completes with the result it is popped with.
        auto pushed = router.pushAsync(QStringLiteral("/settings"));
        QTRY_COMPARE(router.stack().size(), 2);
        QCOMPARE(router.path(), QStringLiteral("/settings"));
        router.pop(QStringLiteral("done"));
        QCOMPARE(await(std::move(pushed)), QVariant(QStringLiteral("done")));
        QCOMPARE(router.path(), QStringLiteral("/change-password"));

        // go replaces the whole stack; a pending push ends with no result.
        auto second = router.pushAsync(QStringLiteral("/about"));
        QTRY_COMPARE(router.stack().size(), 2);
        await(router.goAsync(QStringLiteral("/linked-accounts")));
        QCOMPARE(await(std::move(second)), QVariant());
        QCOMPARE(router.location(), QStringLiteral("/settings"));
        QCOMPARE(router.stack().size(), 1);

        // The last entry is never popped.
        router.pop();
        QCOMPARE(router.stack().size(), 1);
        router.resetForTesting();
    }

    // A router deleted while pushes wait for their entries (one still open, one closed but not yet
    // woken by the event loop) ends both pushers: the open one with no result, the other with its own.
    void deletedRouterEndsWaitingPushes()
    {
        auto router = std::make_unique<AppRouter>(
            AppRouter::Hooks{[] { return true; }, []() -> QCoro::Task<bool> { co_return true; }});
        await(router->goAsync(QStringLiteral("/settings")));
        auto open = [](AppRouter &r, QString to, std::optional<QVariant> &out) -> QCoro::Task<> {
            out = co_await r.pushAsync(std::move(to));
        };
        std::optional<QVariant> first;
        std::optional<QVariant> second;
        QCoro::Task<> a = open(*router, QStringLiteral("/about"), first);
        QTRY_COMPARE(router->stack().size(), 2);
        QCoro::Task<> b = open(*router, QStringLiteral("/linked-accounts"), second);
        QTRY_COMPARE(router->stack().size(), 3);
        router->pop(QStringLiteral("closed")); // its pusher is woken from the event loop, later

        router.reset();
        QVERIFY(a.isReady());
        QVERIFY(b.isReady());
        QCOMPARE(first, std::optional<QVariant>(QVariant()));
        QCOMPARE(second, std::optional<QVariant>(QVariant(QStringLiteral("closed"))));
    }

    // A page's own defaults (`routeArgs: ({})`) are bindings that run at the end of creation; the
    // pushed values must win over them, or the page never sees the object it was pushed with.
    void pageValuesWinOverThePagesDefaults()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml\n"
                          "QtObject {\n"
                          "  property var routeArgs: ({})\n"
                          "  property int routeEntryId: -1\n"
                          "  property string order: \"\"\n"
                          "  property string seen: \"\"\n"
                          "  Component.onCompleted: seen = routeArgs.extra ? routeArgs.extra.planId : \"none\"\n"
                          "}\n",
                          QUrl());
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        // The extra as QML hands it over: a script object.
        const QVariant extra = QVariant::fromValue(engine.evaluate(QStringLiteral("({planId: 'monthly'})")));
        const QVariantMap args{{QStringLiteral("extra"), extra}, {QStringLiteral("order"), QStringLiteral("A1")}};
        QObject *page = component.beginCreate(engine.rootContext());
        QVERIFY(page);
        AppRouter::setPageValues(component, page,
                                 {{QStringLiteral("routeArgs"), args},
                                  {QStringLiteral("routeEntryId"), 7},
                                  {QStringLiteral("order"), QStringLiteral("A1")},
                                  {QStringLiteral("undeclared"), 1}});
        component.completeCreate();
        QCOMPARE(page->property("seen").toString(), QStringLiteral("monthly"));
        QCOMPARE(page->property("routeEntryId").toInt(), 7);
        QCOMPARE(page->property("order").toString(), QStringLiteral("A1"));
        delete page;
    }

    void failingTokenCheckCountsAsSignedOut()
    {
        AppRouter router{AppRouter::Hooks{}};
        router.setHooks({[] { return true; },
                         []() -> QCoro::Task<bool> {
                             co_await QCoro::sleepFor(std::chrono::milliseconds(1));
                             throw std::runtime_error("keyring locked");
                         }});
        await(router.goAsync(QStringLiteral("/home")));
        QCOMPARE(router.location(), QStringLiteral("/login"));
        router.resetForTesting();
    }
};

QTEST_MAIN(TstRouter)
#include "tst_router.moc"

/*
 * Checks navigation: where a path leads, what the page there receives, and how the stack behaves
 * as entries open and close. The route table is built once and shared; some tests question it
 * directly, others hand it to an AppRouter whose consent and sign-in answers come from lambdas.
 * Route values are first judged by the table, then set on small inline QML components that show
 * what a page would read. Navigation is asynchronous, so tests wait for its tasks or poll the
 * stack before looking at the result. Routers declared as plain locals are reset before their test
 * ends.
 */
#include "app/app_routes.h"
#include "core/router/app_router.h"
#include "core/router/route_redirect.h"
#include "core/router/route_table.h"
#include "features/premium/premium_route_values.h"
#include "features/staking/renew_cubit.h"
#include "features/staking/staking_route_values.h"
#include "features/staking/subscribe_cubit.h"
#include "features/wallet/wallet_route_values.h"
#include "shared/billing/confirm_billing_args.h"
#include "test_util.h"

#include <QCoroTimer>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>
#include <optional>

// A statically linked QML plugin has to be referenced by name, or the linker may leave it out and
// `import Orva` in the inline components would fail.
Q_IMPORT_QML_PLUGIN(OrvaPlugin)

namespace {

// The first hook answers for consent and the second for the sign-in token. The second is a
// coroutine that finishes without waiting, so it adds no delay to a navigation.
AppRouter::Hooks signedIn()
{
    return {[] { return true; }, []() -> QCoro::Task<bool> { co_return true; }};
}

// What the page reads of a value: its error text, when the value's type has one.
QString errorOf(const QVariant &value)
{
    // There is no meta-object for plain types such as QString or for an empty variant. QObject
    // pointers do have one, but constData() then points at the pointer and not at the object, so
    // callers must keep those out, as routeValues does.
    const QMetaObject *gadget = value.metaType().metaObject();
    const int index = gadget ? gadget->indexOfProperty("error") : -1;
    return index < 0 ? QString() : gadget->property(index).readOnGadget(value.constData()).toString();
}

} // namespace

// The table belongs to the test object and goes to the routers as a shared pointer. No test writes
// to it, so the order of the tests does not matter for it.
class TstRouter final : public QObject {
    Q_OBJECT
    std::shared_ptr<RouteTable> m_routes = appRoutes();

private Q_SLOTS:
    // The rows follow the order of the decision: consent first, then the token, then the pages
    // that make no sense once signed in. A path is judged by the first rule that applies, so
    // /linked-accounts leads to three different places depending on the two flags.
    void redirect_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("consent");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("lands");
        // Without consent everything, sign-in pages included, leads to the consent screen.
        for (const char *p : {"/login", "/home", "/register", "/consent", "/staking/package", "/linked-accounts"})
            QTest::addRow("no consent %s", p) << QString::fromLatin1(p) << false << false << QStringLiteral("/consent");
        // Being signed in does not get round the consent screen.
        QTest::newRow("no consent, signed in") << "/home" << false << true << "/consent";
        // Consent, no token.
        for (const char *p : {"/home", "/settings", "/change-password", "/staking/package", "/linked-accounts"})
            QTest::addRow("signed out %s", p) << QString::fromLatin1(p) << true << false << QStringLiteral("/login");
        for (const char *p : {"/login", "/register", "/forgot-password"})
            QTest::addRow("signed out stays %s", p)
                << QString::fromLatin1(p) << true << false << QString::fromLatin1(p);
        // Once consent is given its page is no longer a place to stay: it leads on to sign-in, or
        // to home in the signed-in row below.
        QTest::newRow("consent page, signed out") << "/consent" << true << false << "/login";
        // Signed in.
        for (const char *p : {"/login", "/register", "/forgot-password"})
            QTest::addRow("signed in bounced %s", p)
                << QString::fromLatin1(p) << true << true << QStringLiteral("/home");
        QTest::newRow("consent page, signed in") << "/consent" << true << true << "/home";
        QTest::newRow("linked accounts → settings") << "/linked-accounts" << true << true << "/settings";
        // It shows the same page as /forgot-password but is meant for a signed-in user, so it must
        // not be sent home with the sign-in pages.
        QTest::newRow("change password stays") << "/change-password" << true << true << "/change-password";
        // The redirect leaves a path it does not know alone instead of choosing a substitute.
        QTest::newRow("unknown path stays") << "/nowhere" << true << true << "/nowhere";
    }

    void redirect()
    {
        QFETCH(QString, path);
        QFETCH(bool, consent);
        QFETCH(bool, signedIn);
        QFETCH(QString, lands);
        // The decision depends on the table, the path and the two flags alone, so it can be tested
        // without a router or its hooks.
        QCOMPARE(RouteRedirect::resolve(*m_routes, path, consent, signedIn), lands);
    }

    // Adding a route means raising both counts here and adding its row to
    // everyPathResolvesAsBefore_data, which lists the same 37 paths.
    void tableHasEveryRouteOnce()
    {
        const auto &routes = m_routes->routes();
        QCOMPARE(routes.size(), 37);
        QSet<QString> paths;
        for (const RouteSpec &r : routes) {
            QVERIFY2(r.page.startsWith(QStringLiteral("qrc:/Orva/")) && r.page.endsWith(QStringLiteral(".qml")),
                     qPrintable(r.page));
            // A set drops duplicates, so two routes with one path would leave it smaller than the
            // list, which the plain count above cannot show.
            paths.insert(r.path);
        }
        QCOMPARE(paths.size(), 37);
        // Paths are unique but pages are not: these two routes share one.
        QCOMPARE(m_routes->find(QStringLiteral("/change-password"))->page,
                 m_routes->find(QStringLiteral("/forgot-password"))->page);
    }

    // A route's page is in the source tree, or its area is not built yet and the page is on the
    // table's list of unavailable pages; a listed page that exists must leave the list.
    void everyPageExistsOrIsListedUnavailable()
    {
        const QString prefix = QStringLiteral("qrc:/Orva/");
        const QStringList &unavailable = RouteTable::unavailablePages();
        QSet<QString> routed;
        // Problems are gathered and reported together at the end, so one run names them all
        // instead of stopping at the first.
        QStringList failures;
        for (const RouteSpec &r : m_routes->routes()) {
            // Without the prefix, the page address becomes a path below src, such as
            // features/home/HomeShellPage.qml. The unavailable list uses the same form.
            const QString file = r.page.mid(prefix.size());
            routed.insert(file);
            // Looks in the source tree, not in the compiled resources, so ORVA_SOURCE_DIR must be
            // a string literal supplied by the build.
            const bool exists = QFile::exists(QStringLiteral(ORVA_SOURCE_DIR "/src/") + file);
            const bool listed = unavailable.contains(file);
            if (!exists && !listed)
                failures << r.path + QStringLiteral(": ") + file +
                                QStringLiteral(" is missing and not listed unavailable");
            if (exists && listed)
                failures << r.path + QStringLiteral(": ") + file + QStringLiteral(" exists but is listed unavailable");
        }
        // The reverse check: an entry must belong to a route, or it would stay on the list
        // unnoticed after its route is removed or renamed.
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
        // With no token in the query the route supplies USDT itself, so the page has a token
        // either way.
        QTest::newRow("token history default") << "/token-history" << QVariantMap{{"token", "USDT"}};
        QTest::newRow("token history given") << "/token-history?token=ORVA" << QVariantMap{{"token", "ORVA"}};
        // This page gets an empty e-mail when none is given, while /change-password below gets no
        // e-mail entry at all. The difference matters to a page that has a default of its own.
        QTest::newRow("delete account empty e-mail") << "/delete-account" << QVariantMap{{"email", ""}};
        // Values arrive decoded: %2B becomes a plus sign and %40 an at sign. A plus left bare in a
        // query is a different matter, hence the encoded form.
        QTest::newRow("change password e-mail")
            << "/change-password?email=a%2Bb%40x.io" << QVariantMap{{"email", "a+b@x.io"}};
        QTest::newRow("change password none") << "/change-password" << QVariantMap{};
        QTest::newRow("history package no only")
            << "/staking/history?packageNo=P-7" << QVariantMap{{"packageNo", "P-7"}};
        // An unreadable id is left out instead of being passed on as 0, which a page could take
        // for a real package.
        QTest::newRow("history id not a number") << "/staking/history?packageId=x" << QVariantMap{};
        QTest::newRow("package id") << "/staking/package?id=42" << QVariantMap{{"packageId", qint64(42)}};
        // 4294967297 is 2^32 + 1, so a 32-bit conversion would turn it into package 1.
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
        // Routes are found by path alone; the query is handed over separately in the comparison
        // below.
        const RouteSpec *route = m_routes->find(url.path());
        QVERIFY(route);
        QCOMPARE(RouteTable::arguments(*route, QUrlQuery(url)), expected);
    }

    // Every path the areas register shows the page it always showed, on the same background, behind
    // the same guard.
    void everyPathResolvesAsBefore_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("background");
        // The path doubles as the row's name, so a failure says which route changed.
        const auto row = [](const char *path, const char *page, bool background) {
            QTest::newRow(path) << QString::fromLatin1(path) << QString::fromLatin1(page) << background;
        };
        row("/consent", "features/consent/ConsentPage.qml", false);
        row("/login", "features/auth/LoginPage.qml", false);
        row("/register", "features/auth/RegisterPage.qml", false);
        row("/forgot-password", "features/auth/ForgotPasswordPage.qml", false);
        row("/home", "features/home/HomeShellPage.qml", false);
        row("/change-password", "features/auth/ForgotPasswordPage.qml", false);
        row("/delete-account", "features/settings/DeleteAccountPage.qml", false);
        row("/settings", "features/settings/SettingsPage.qml", true);
        row("/devices", "features/settings/devices/DevicesPage.qml", true);
        row("/linked-accounts", "features/settings/identities/LinkedAccountsPage.qml", true);
        row("/about", "features/settings/AboutPage.qml", true);
        row("/proxy-info", "features/settings/ProxyInfoPage.qml", true);
        row("/routing-rules", "features/routing/RoutingRulesPage.qml", true);
        row("/deposit", "features/wallet/DepositPage.qml", false);
        row("/withdraw", "features/wallet/WithdrawPage.qml", false);
        row("/address-book", "features/wallet/address_book/AddressBookPage.qml", false);
        row("/token-history", "features/wallet/TokenHistoryPage.qml", false);
        row("/diagnostics", "features/diagnostics/DiagnosticsPage.qml", false);
        row("/notifications", "features/notification/NotificationPage.qml", false);
        row("/subscription", "features/premium/SubscriptionPage.qml", false);
        row("/order-history", "features/premium/OrderHistoryPage.qml", false);
        row("/checkout-pending", "features/premium/CheckoutPendingPage.qml", false);
        row("/staking/subscribe", "features/staking/SubscribePackagePage.qml", true);
        row("/staking/confirm-billing", "shared/billing/ConfirmBillingPage.qml", true);
        row("/staking/subscribe-success", "features/staking/SubscribeSuccessPage.qml", true);
        row("/staking/package", "features/staking/PackageDetailPage.qml", true);
        row("/staking/expired", "features/staking/ExpiredPackagesPage.qml", true);
        row("/staking/redeem", "features/staking/redemption/PledgeRedemptionPage.qml", true);
        row("/staking/redeem-success", "features/staking/redemption/RedemptionSuccessPage.qml", true);
        row("/staking/renew", "features/staking/RenewPackagePage.qml", true);
        row("/staking/renew-success", "features/staking/RenewSuccessPage.qml", true);
        row("/staking/transfer", "features/staking/transfer/TransferPage.qml", true);
        row("/staking/transfer-success", "features/staking/transfer/TransferSuccessPage.qml", true);
        row("/staking/history", "features/staking/HistoricalReturnsPage.qml", true);
        row("/trailmark", "features/trailmark/TrailmarkPage.qml", true);
        row("/trailmark/store", "features/trailmark/PointsStorePage.qml", true);
        row("/trailmark/history", "features/trailmark/RewardHistoryPage.qml", true);
    }

    void everyPathResolvesAsBefore()
    {
        QFETCH(QString, path);
        QFETCH(QString, page);
        QFETCH(bool, background);
        const RouteSpec *route = m_routes->find(path);
        QVERIFY(route);
        QCOMPARE(route->page, QStringLiteral("qrc:/Orva/") + page);
        QCOMPARE(route->background, background);
        // The comparison below works both ways: these three must be closed to signed-in users, and
        // no other route may be. /change-password shares a page with one of them but not its
        // guard.
        const bool signInPage = path == u"/login" || path == u"/register" || path == u"/forgot-password";
        QCOMPARE(route->access == RouteAccess::SignedOutOnly, signInPage);
    }

    // A route's value reaches the page as it was built, digit for digit; a missing, unreadable or
    // foreign value is refused (the page is not made) and says why.
    void routeValues_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("qmlType"); // the page's property type
        QTest::addColumn<QString>("shown");   // what QML reads: an expression over `route`
        QTest::addColumn<QString>("expected");

        const RenewRoute renew = RenewRoute::fromRecord(
            QStringLiteral(R"({"id":4294967297,"package_no":"P-1","principal":"1000.123456789012345678"})"));
        // Checked before the members below, because the package is there to be dereferenced only
        // when the record could be read.
        QVERIFY2(renew.valid(), qPrintable(renew.error));
        QVERIFY(renew.package->principal);
        QCOMPARE(renew.package->principal->toString(), QStringLiteral("1000.123456789012345678"));
        // The id is read as text because a QML int has 32 bits and could not hold it.
        QTest::newRow("renew: id above 32 bits")
            << "/staking/renew" << QVariant::fromValue(renew) << true << "renewRoute"
            << "route.packageIdText"
            << "4294967297";
        const SubscribeRoute tier = SubscribeRoute::fromRecord(
            QStringLiteral(R"({"id":"pro","name":"Pro","price":"5000.000000000000000001"})"));
        QVERIFY2(tier.valid(), qPrintable(tier.error));
        QVERIFY(tier.tier->price);
        QCOMPARE(tier.tier->price->toString(), QStringLiteral("5000.000000000000000001"));
        QTest::newRow("subscribe: tier") << "/staking/subscribe" << QVariant::fromValue(tier) << true
                                         << "subscribeRoute"
                                         << "route.tierId"
                                         << "pro";
        // 29 significant digits, far beyond a double. The amount has to stay decimal or text on
        // its way through QML.
        QTest::newRow("transfer: 18 decimals")
            << "/staking/transfer-success"
            << QVariant::fromValue(TransferSuccessRoute::fromText(QStringLiteral("12345678901.123456789012345678")))
            << true << "transferSuccessRoute"
            << "route.amount"
            << "12345678901.123456789012345678";
        // Covers the smallest amount with 18 decimals and a negative result, so the page must get
        // the sign and the flag that goes with it, not just the digits.
        RedemptionSuccessRoute redeemed;
        redeemed.packageNo = QStringLiteral("SP-9");
        redeemed.refund = money::Decimal::parse(u"0.000000000000000001");
        redeemed.earned = money::Decimal::parse(u"-0.5");
        QTest::newRow("redemption: 18 decimals")
            << "/staking/redeem-success" << QVariant::fromValue(redeemed) << true << "redemptionSuccessRoute"
            << "route.refundAmount + ' ' + route.totalEarned + ' ' + route.totalEarnedPositive"
            << "0.000000000000000001 -0.5 false";
        QTest::newRow("checkout: plan") << "/checkout-pending"
                                        << QVariant::fromValue(
                                               CheckoutRoute{QStringLiteral("monthly"), QStringLiteral("1 Month")})
                                        << true << "checkoutRoute"
                                        << "route.planId + '/' + route.planName"
                                        << "monthly/1 Month";
        // This route accepts having no value, and the page then sees a default one whose valid is
        // false. The renewal route below refuses the same absence.
        QTest::newRow("checkout: resuming, no plan") << "/checkout-pending" << QVariant() << true << "checkoutRoute"
                                                     << "route.valid"
                                                     << "false";

        // The QML columns stay empty because routeValues returns before it builds a component for
        // a refused value.
        const auto refused = [](const char *name, const char *path, const QVariant &value) {
            QTest::newRow(name) << QString::fromLatin1(path) << value << false << QString() << QString() << QString();
        };
        refused("renew: unreadable record", "/staking/renew",
                QVariant::fromValue(RenewRoute::fromRecord(QStringLiteral("{\"id\": \"x\""))));
        refused("renew: none", "/staking/renew", QVariant());
        // A comma is not a decimal point; the text is refused, not cut to 12.
        refused("transfer: not a number", "/staking/transfer-success",
                QVariant::fromValue(TransferSuccessRoute::fromText(QStringLiteral("12,5"))));
        // The text would parse as an amount, but the route wants its own value type, so even a
        // readable bare text is turned away.
        refused("transfer: a bare text", "/staking/transfer-success", QVariant(QStringLiteral("12.5")));
        refused("redemption: no amounts", "/staking/redeem-success", QVariant::fromValue(RedemptionSuccessRoute{}));
        // The renewal is valid in itself and is accepted on its own route. Here the type is wrong,
        // so validity alone is not enough.
        refused("subscribe: a renewal's value", "/staking/subscribe", QVariant::fromValue(renew));
        // Having no value means resuming and is accepted above, but a value that is present must
        // name a plan.
        refused("checkout: empty plan", "/checkout-pending", QVariant::fromValue(CheckoutRoute{}));
        refused("confirm billing: none", "/staking/confirm-billing", QVariant());
        // The pointer type is the right one, so a check of the type alone would let this null
        // through to the page.
        refused("confirm billing: null object", "/staking/confirm-billing",
                QVariant::fromValue<ConfirmBillingArgs *>(nullptr));
        // The variant holds a bare pointer and owns nothing; the test object as parent keeps the
        // object alive until the rows have run.
        refused("subscribe success: another object", "/staking/subscribe-success",
                QVariant::fromValue<QObject *>(new QObject(this)));
    }

    void routeValues()
    {
        QFETCH(QString, path);
        QFETCH(QVariant, value);
        QFETCH(bool, accepted);
        QFETCH(QString, qmlType);
        QFETCH(QString, shown);
        QFETCH(QString, expected);
        const RouteSpec *route = m_routes->find(path);
        QVERIFY(route);
        // An empty text means accepted; otherwise it is the reason.
        const QString refused = RouteTable::whyRefused(*route, value);
        QCOMPARE(refused.isEmpty(), accepted);
        // A value of the right type that could not be built passes on its own reason.
        if (!accepted && value.metaType() == route->valueType &&
            !(value.metaType().flags() & QMetaType::PointerToQObject))
            QVERIFY2(!errorOf(value).isEmpty() && refused.contains(errorOf(value)), qPrintable(refused));

        // Through the router: a refused value leaves the entry without a page of its own.
        AppRouter router{m_routes, signedIn()};
        // Gives the router an entry to replace, as replaceAsync swaps the top one.
        await(router.goAsync(QStringLiteral("/home")));
        await(router.replaceAsync(path, value));
        // A refusal does not redirect: the path stays the requested one and the entry carries a
        // flag instead.
        QCOMPARE(router.path(), path);
        QCOMPARE(router.stack().constLast().toMap().value(QStringLiteral("valueRefused")).toBool(), !accepted);
        router.resetForTesting();
        if (!accepted)
            return;

        // As the page reads it: the typed property the router sets, and back again unchanged.
        QQmlEngine engine;
        // The module lies under qrc:/Orva, so the engine finds `import Orva` from this root.
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        // The component is put together from the row: a property of the page's type and the
        // expression a page would use. String() lets numbers and booleans be compared as text too.
        component.setData(("import QtQml\nimport Orva\nQtObject {\n  property " + qmlType + " route\n" +
                           "  readonly property string shown: String(" + shown + ")\n}\n")
                              .toUtf8(),
                          QUrl());
        // Inline source compiles at once, so a misspelt type or member shows up here with the
        // engine's message.
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        // Creation is split in two so that the value can be set between construction and the first
        // run of the bindings, as setPageValues expects.
        QObject *page = component.beginCreate(engine.rootContext());
        QVERIFY(page);
        // With no value the property keeps its type's default, which is what the resuming checkout
        // row reads.
        if (value.isValid())
            AppRouter::setPageValues(component, page, {{QStringLiteral("route"), value}});
        component.completeCreate();
        QCOMPARE(page->property("shown").toString(), expected);
        // Beyond the displayed text, the whole value must compare equal after its stay in QML,
        // which catches a field lost on the way.
        if (value.isValid())
            QCOMPARE(page->property("route"), value);
        // beginCreate() leaves the object to the caller, and it has to go before the engine
        // declared above is destroyed.
        delete page;
    }

    void goPushPop()
    {
        AppRouter router{m_routes, AppRouter::Hooks{}};
        int tokenReads = 0;
        bool consent = false;
        // Both hooks refer to the locals, so setting consent to true further down changes the
        // router's answer on the next navigation without new hooks.
        router.setHooks({[&] { return consent; },
                         [&]() -> QCoro::Task<bool> {
                             ++tokenReads;
                             co_return true;
                         }});

        await(router.goAsync(QStringLiteral("/home")));
        QCOMPARE(router.location(), QStringLiteral("/consent"));
        QCOMPARE(tokenReads, 0); // without consent the secure store is not read

        consent = true;
        // location() keeps the query, still encoded, while path() leaves it out, as the check
        // after the pop shows.
        await(router.goAsync(QStringLiteral("/change-password?email=a%40b.c")));
        QCOMPARE(router.location(), QStringLiteral("/change-password?email=a%40b.c"));
        QCOMPARE(router.stack().size(), 1);

        // A push completes with the result it is popped with.
        auto pushed = router.pushAsync(QStringLiteral("/settings"));
        // The entry appears once the redirect checks are done, so the stack is polled. A pop made
        // too early would meet a single entry, which is not popped, and the push would then stay
        // open.
        QTRY_COMPARE(router.stack().size(), 2);
        QCOMPARE(router.path(), QStringLiteral("/settings"));
        router.pop(QStringLiteral("done"));
        // Awaited after the pop on purpose: the task ends when its entry is closed, so waiting for
        // it first would block the step that closes it.
        QCOMPARE(await(std::move(pushed)), QVariant(QStringLiteral("done")));
        QCOMPARE(router.path(), QStringLiteral("/change-password"));

        // go replaces the whole stack; a pending push ends with no result.
        auto second = router.pushAsync(QStringLiteral("/about"));
        QTRY_COMPARE(router.stack().size(), 2);
        await(router.goAsync(QStringLiteral("/linked-accounts")));
        // An invalid variant means no result, which tells a dropped push from one popped with a
        // value such as "done".
        QCOMPARE(await(std::move(second)), QVariant());
        // The redirect applies inside the router too: /linked-accounts was asked for, and the
        // stack holds /settings.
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
        // Held by pointer so that the test can delete it halfway, while two pushers are still
        // waiting.
        auto router = std::make_unique<AppRouter>(m_routes, signedIn());
        await(router->goAsync(QStringLiteral("/settings")));
        // The lambda captures nothing, and the path is taken by value, so the coroutine's own
        // frame keeps it across the wait. The output is a reference and must outlive the task.
        auto open = [](AppRouter &r, QString to, std::optional<QVariant> &out) -> QCoro::Task<> {
            out = co_await r.pushAsync(std::move(to));
        };
        // Two levels of emptiness: no outer value means that the pusher has not come back, while
        // an outer value holding an invalid variant means that it came back without a result.
        std::optional<QVariant> first;
        std::optional<QVariant> second;
        QCoro::Task<> a = open(*router, QStringLiteral("/about"), first);
        // Waiting here fixes the order of the stack, so that the pop further down closes the
        // second push and not the first.
        QTRY_COMPARE(router->stack().size(), 2);
        QCoro::Task<> b = open(*router, QStringLiteral("/linked-accounts"), second);
        QTRY_COMPARE(router->stack().size(), 3);
        router->pop(QStringLiteral("closed")); // its pusher is woken from the event loop, later

        // Must follow the pop with no turn of the event loop between them. Any wait here would
        // wake the second pusher normally, and its pending state would go untested.
        router.reset();
        // Checked straight after the deletion, so the router's destruction itself has to end both
        // pushers, with no help from later events.
        QVERIFY(a.isReady());
        QVERIFY(b.isReady());
        QCOMPARE(first, std::optional<QVariant>(QVariant()));
        QCOMPARE(second, std::optional<QVariant>(QVariant(QStringLiteral("closed"))));
    }

    // The withdrawal goes from the form to the confirmation step whole: QML holds it as a typed
    // value and hands it back digit for digit; the empty one the form gives when it is incomplete
    // says so instead of turning into an amount of 0.
    void withdrawalRoundTripsThroughQml()
    {
        WithdrawDetails details;
        details.address = QStringLiteral("0xabc");
        // 18 decimals with more digits than a double can hold, so a detour through a QML number
        // would change the amount.
        details.amount = *money::Decimal::parse(u"0.123456789012345678");
        details.network = QStringLiteral("eth");
        details.token = QStringLiteral("ETH");
        details.expectedFee = QStringLiteral("0.0012");
        const WithdrawalRoute withdrawal{details};
        QVERIFY(withdrawal.valid());
        // A default value is a legal object but not a usable withdrawal, and it must bring a
        // reason that the form can show.
        QVERIFY(!WithdrawalRoute{}.valid());
        QVERIFY(!WithdrawalRoute{}.error().isEmpty());

        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        // `passedOn` is bound to `details`, so the value is copied from one QML property to
        // another before it is read back. `shown` picks the amount or the error depending on
        // valid.
        component.setData("import QtQml\nimport Orva\nQtObject {\n  property withdrawalRoute details\n"
                          "  property withdrawalRoute passedOn: details\n"
                          "  readonly property string shown: details.valid ? details.amount + ' ' + details.token : "
                          "details.error\n}\n",
                          QUrl());
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        // Declared after the engine, so it is destroyed before it.
        std::unique_ptr<QObject> page(component.create());
        QVERIFY(page);
        QCOMPARE(page->property("shown").toString(), QStringLiteral("no complete withdrawal"));
        // Setting the property makes both bindings run again, which turns the error text into the
        // amount.
        page->setProperty("details", QVariant::fromValue(withdrawal));
        QCOMPARE(page->property("shown").toString(), QStringLiteral("0.123456789012345678 ETH"));
        QCOMPARE(page->property("passedOn").value<WithdrawalRoute>(), withdrawal);
    }

    // A page's own defaults (`order: ""`) are bindings that run at the end of creation; the pushed
    // values must win over them, or the page never sees the value it was pushed with.
    void pageValuesWinOverThePagesDefaults()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        // Stands in for a page. `seen` is filled in Component.onCompleted, so it records what the
        // page knows at that moment and not what arrives later.
        component.setData("import QtQml\n"
                          "import Orva\n"
                          "QtObject {\n"
                          "  property checkoutRoute route\n"
                          "  property int routeEntryId: -1\n"
                          "  property string order: \"\"\n"
                          "  property string seen: \"\"\n"
                          "  Component.onCompleted: seen = route.valid ? route.planId : \"none\"\n"
                          "}\n",
                          QUrl());
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        // The value as QML hands it over: made by the area's value factory.
        PremiumRouteValues values;
        // The plan's name is empty and the value still counts as valid; compare the refused row,
        // where the plan id is empty as well.
        const QVariant plan = QVariant::fromValue(values.checkout(QStringLiteral("monthly"), QString()));
        QObject *page = component.beginCreate(engine.rootContext());
        QVERIFY(page);
        // Must come between beginCreate() and completeCreate(): earlier there is no object, and
        // later onCompleted has already run. The last entry names a property the page does not
        // have and must not keep the others from being set.
        AppRouter::setPageValues(component, page,
                                 {{QStringLiteral("route"), plan},
                                  {QStringLiteral("routeEntryId"), 7},
                                  {QStringLiteral("order"), QStringLiteral("A1")},
                                  {QStringLiteral("undeclared"), 1}});
        component.completeCreate();
        // "none" here would mean that the value came too late for onCompleted.
        QCOMPARE(page->property("seen").toString(), QStringLiteral("monthly"));
        QCOMPARE(page->property("routeEntryId").toInt(), 7);
        QCOMPARE(page->property("order").toString(), QStringLiteral("A1"));
        delete page;
    }

    void failingTokenCheckCountsAsSignedOut()
    {
        AppRouter router{m_routes, AppRouter::Hooks{}};
        router.setHooks({[] { return true; },
                         []() -> QCoro::Task<bool> {
                             // The short sleep makes the check suspend first, so the exception
                             // arrives later through the awaiting coroutine and not straight out
                             // of the hook's call.
                             co_await QCoro::sleepFor(std::chrono::milliseconds(1));
                             throw std::runtime_error("keyring locked");
                         }});
        await(router.goAsync(QStringLiteral("/home")));
        // The failure is treated like a missing token: the navigation finishes on the sign-in
        // page, and the exception does not reach the caller.
        QCOMPARE(router.location(), QStringLiteral("/login"));
        router.resetForTesting();
    }
};

// Starts a GUI application when Qt Gui is linked, unlike the guiless main, and provides the event
// loop support that the waiting tests rely on.
QTEST_MAIN(TstRouter)
#include "tst_router.moc"

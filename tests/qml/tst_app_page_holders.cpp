/*
 * Opens the client's QML pages against a fake service and checks the lifetime of the holder object
 * that each listed page exposes through a property. One data-driven test walks a table of pages
 * and reads the holder back by property name; a second lets AppRouter create the page, so that the
 * holder's value comes from the route. Both share one FakeService and one Screen::Rig. init()
 * refills the service's replies, starts the rig and then prepares the router; cleanup() closes the
 * rig, resets the router and stops the rig last.
 */
#include "core/di/registry.h"
#include "core/router/app_router.h"
#include "fake_service.h"
#include "screen_rig.h"
#include "test_util.h"

#include <QCoroQml>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// The QML module is linked in statically; without this reference the linker could drop its plugin
// and the pages' types would be unknown to the engine.
Q_IMPORT_QML_PLUGIN(OrvaPlugin)

namespace {

// The adjacent raw literals join into one JSON object, which is later pasted into a QML expression
// between single quotes, so the text must hold no single quote itself. The name "Starter" is what
// the subscribe row expects to read back from tierName.
const char *kStarter = R"({"id":"starter","name":"Starter","price":"1000","annual_rate":"0.12",)"
                       R"("daily_reward":"0.33","staking_days":30,"nodes":1,"remaining":100})";

// The direct children of `page` that are holders of `type`.
int holdersOf(QObject *page, const char *type)
{
    int n = 0;
    // Holders nested deeper, in a child item of the page, are left out. inherits() compares class
    // names along the meta-object chain, so a subclass counts as well.
    for (QObject *child : page->findChildren<QObject *>(QString(), Qt::FindDirectChildrenOnly))
        n += child->inherits(type) ? 1 : 0;
    return n;
}

} // namespace

// Every page gets its own holder from its area's factory, bound once: made a single time from the
// values the page was opened with, owned by the page and gone with it.
class TstAppPageHolders final : public QObject {
    Q_OBJECT
    FakeService m_service;
    Screen::Rig m_rig{QStringLiteral("tst_app_page_holders"), {900, 800}, Screen::Language::Fixed};

private Q_SLOTS:
    void initTestCase()
    {
        QCoro::Qml::registerTypes();
        QVERIFY(m_service.start());
    }

    void init()
    {
        // Clearing comes first, so that the replies installed next are the ones the test sees and
        // nothing remains from the row before.
        m_service.state().clear();
        installHappyPath(m_service);
        m_rig.start(&m_service);
        di().get<AppRouter>().resetForTesting();
        // Both hooks give a constant true, the second through a coroutine, so routing here does
        // not depend on a stored session.
        di().get<AppRouter>().setHooks({[] { return true; }, []() -> QCoro::Task<bool> { co_return true; }});
    }

    void cleanup()
    {
        m_rig.close();
        di().get<AppRouter>().resetForTesting();
        m_rig.stop();
    }

    void ownedByThePageAndGoneWithIt_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QByteArray>("type");
        // A property of the holder that shows it was made from the page's final values (none: "").
        QTest::addColumn<QByteArray>("seen");
        QTest::addColumn<QVariant>("expected");

        // Values given as bindings, which run in the same pass as the page's own binding.
        const QByteArray tier = QByteArray("StakingRouteValues.subscribe('") + kStarter + "')";
        // The default values let a row stop after the type; an empty `seen` then skips the value
        // check. A call such as String(7) makes the property a binding, while a plain literal
        // would be set during creation, before bindings run, and would not test the order.
        const struct {
            const char *name;
            QByteArray page;
            const char *property;
            const char *type;
            const char *seen = "";
            QVariant expected = {};
        } rows[] = {
            {"login", "LoginPage {}", "cubit", "LoginCubit"},
            {"register", "RegisterPage {}", "cubit", "RegisterCubit"},
            {"register google", "RegisterPage {}", "googleCubit", "LoginCubit"},
            {"forgot password", "ForgotPasswordPage {}", "cubit", "ForgotPasswordCubit"},
            {"settings", "SettingsPage {}", "settingsCubit", "SettingsCubit"},
            {"devices", "DevicesPage {}", "cubit", "DevicesCubit"},
            {"linked accounts", "LinkedAccountsPage {}", "cubit", "LinkedAccountsCubit"},
            {"routing rules", "RoutingRulesPage {}", "cubit", "RoutingRulesCubit"},
            {"delete account", "DeleteAccountPage { email: String('a@b.co') }", "cubit", "DeleteAccountCubit", "email",
             QStringLiteral("a@b.co")},
            {"subscription", "SubscriptionPage {}", "cubit", "PremiumCubit"},
            {"order history", "OrderHistoryPage {}", "cubit", "OrderHistoryCubit"},
            {"subscribe", "SubscribePackagePage { route: " + tier + " }", "cubit", "SubscribeCubit", "tierName",
             QStringLiteral("Starter")},
            {"package detail", "PackageDetailPage { packageId: String(7) }", "cubit", "PackageDetailView"},
            {"returns", "HistoricalReturnsPage { packageId: String(7) }", "cubit", "HistoricalReturnsCubit"},
            {"expired", "ExpiredPackagesPage {}", "cubit", "ExpiredPackagesCubit"},
            {"redemption", "PledgeRedemptionPage { packageId: String(1) }", "cubit", "RedemptionCubit"},
            {"transfer", "TransferPage {}", "cubit", "TransferCubit"},
            {"token history", "TokenHistoryPage { token: String('BTC') }", "cubit", "TokenHistoryCubit", "token",
             QStringLiteral("BTC")},
            {"deposit", "DepositPage { network: String('bsc') }", "cubit", "DepositCubit"},
            {"withdraw", "WithdrawPage {}", "form", "WithdrawForm"},
            {"address book", "AddressBookPage {}", "cubit", "AddressBookCubit"},
            {"base address", "BaseUrlDialog {}", "controller", "DevMenuController"},
            {"consent", "ConsentPage {}", "controller", "ConsentController"},
            {"home shell", "HomeShellPage { autoStart: false }", "controller", "HomeShellController"},
        };
        for (const auto &r : rows)
            QTest::newRow(r.name) << r.page << QByteArray(r.property) << QByteArray(r.type) << QByteArray(r.seen)
                                  << r.expected;
    }

    void ownedByThePageAndGoneWithIt()
    {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, property);
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, seen);
        QFETCH(QVariant, expected);

        QQuickItem *item = m_rig.load(page);
        QVERIFY(item);
        // A QPointer turns null when its object is destroyed, which lets the last check see the
        // deletion without touching freed memory.
        QPointer<QObject> holder = item->property(property.constData()).value<QObject *>();
        QVERIFY(holder);
        QVERIFY(holder->inherits(type.constData()));
        QCOMPARE(holder->parent(), item);
        // Explicit C++ ownership keeps the JavaScript garbage collector away from the holder; its
        // life then hangs on its parent, the page.
        QCOMPARE(QQmlEngine::objectOwnership(holder), QQmlEngine::CppOwnership);
        if (!seen.isEmpty())
            QCOMPARE(holder->property(seen.constData()), expected);

        // A binding that ran twice would leave two children of this type. RegisterPage still
        // counts one here, because its two holders are of different types.
        QCOMPARE(holdersOf(item, type.constData()), 1);

        // Deleting a QObject deletes its children at once, so the holder must be gone without a
        // turn of the event loop.
        delete item;
        QVERIFY(!holder);
    }

    // The router hands the route's values to the page before its bindings run, so the holder is
    // made once, from them.
    void routeValuesReachTheHolder()
    {
        QQuickItem *host = m_rig.loadRoot("Item { width: 900; height: 800 }");
        QVERIFY(host);

        AppRouter &router = di().get<AppRouter>();
        router.go(QStringLiteral("/token-history?token=ORVA"));
        // The navigation may finish after go() has returned, so the stack is polled before its
        // last entry is read.
        QTRY_COMPARE(router.stack().size(), 1);
        // Stack entries are variant maps; the "id" of the entry is what createPage() takes to find
        // the route and its values.
        const int entry = router.stack().constLast().toMap().value(QStringLiteral("id")).toInt();
        QQuickItem *page = router.createPage(entry, host);
        QVERIFY(page);
        QPointer<QObject> holder = page->property("cubit").value<QObject *>();
        QVERIFY(holder);
        QCOMPARE(holder->property("token").toString(), QStringLiteral("ORVA"));
        QCOMPARE(holdersOf(page, "TokenHistoryCubit"), 1);
        delete page;
        QVERIFY(!holder);
    }
};

QTEST_MAIN(TstAppPageHolders)
#include "tst_app_page_holders.moc"

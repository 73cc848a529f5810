/*
 * Builds the application's object graph with its real composition function and checks what comes
 * out: that registrations can be made, that QML and C++ see the same objects, that configuration
 * reaches its readers, and that consent, tokens and the node cache follow their rules. Most tests
 * call build() on the process-wide registry, then ask the registry or a QML probe for objects. QML
 * singletons are looked up in that same registry, so it must be composed before an engine asks for
 * one, and cleanup() empties it after each test.
 */
#include "app/app_startup.h"
#include "app/composition.h"
#include "app/startup_checks.h"
#include "core/config/config_links.h"
#include "core/config/env_config.h"
#include "core/config/preference_keys.h"
#include "core/di/registry.h"
#include "core/language/language_manager.h"
#include "core/network/clash_api_client.h"
#include "core/router/app_router.h"
#include "core/startup/startup_gate.h"
#include "core/storage/consent_storage.h"
#include "core/storage/token_storage.h"
#include "core/utils/token_registry.h"
#include "fake_service.h"
#include "features/app/adaptive.h"
#include "features/auth/auth_validation.h"
#include "features/auth/login_cubit.h"
#include "features/connect/clash_log_store.h"
#include "features/connect/clash_stats_store.h"
#include "features/connect/connect_cubit.h"
#include "features/connect/free_quota_service.h"
#include "features/desktop/hot_key_service.h"
#include "features/desktop/menu_bar_service.h"
#include "features/home/home_texts.h"
#include "features/locale/locale_cubit.h"
#include "features/node/node_storage.h"
#include "features/notification/notification_cubit.h"
#include "features/profile/profile_cubit.h"
#include "features/routing/country_rules_cubit.h"
#include "features/settings/account_tools.h"
#include "features/staking/staking_cubit.h"
#include "features/staking/staking_route_values.h"
#include "features/trailmark/trailmark_cubit.h"
#include "features/update/update_cubit.h"
#include "features/update/update_dialogs.h"
#include "features/wallet/wallet_cubit.h"
#include "platform/preferences.h"
#include "platform/reduced_motion.h"
#include "platform/secure_store.h"
#include "platform/secure_store_memory.h"
#include "platform/system_languages.h"
#include "platform/url_opener.h"
#include "platform/window_control.h"
#include "shared/app_toast.h"
#include "shared/toast_center.h"
#include "test_util.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A secure store that counts reads and can be told to fail.
class CountingStore final : public SecureStore {
public:
    // Counts failed reads too, since it is raised before the failure check; a test can thus tell
    // whether the store was touched at all.
    int reads = 0;
    // Affects reads only; write and remove go on succeeding.
    bool failing = false;
    // Open to the tests, which put tokens here directly instead of going through the token
    // storage.
    QHash<QString, QString> entries;
    QCoro::Task<StoreResult<std::optional<QString>>> read(QString key) override
    {
        ++reads;
        if (failing)
            co_return std::unexpected(SecureStoreError{QStringLiteral("locked")});
        // A missing key is a successful read with no value, distinct from the error above, so
        // callers can be tested on both.
        co_return entries.contains(key) ? std::optional<QString>(entries.value(key)) : std::nullopt;
    }
    QCoro::Task<StoreResult<void>> write(QString key, QString value) override
    {
        entries.insert(key, value);
        co_return StoreResult<void>{};
    }
    QCoro::Task<StoreResult<void>> remove(QString key) override
    {
        entries.remove(key);
        co_return StoreResult<void>{};
    }
};

// What QML gets for the singleton `name` of the Orva module, in a fresh engine each time: a type
// Qt made by itself would differ between two engines and from the registry's object.
QObject *qmlSingleton(QQmlEngine &engine, const QString &name)
{
    QQmlComponent component(&engine);
    // The name is pasted in as a QML identifier, so a name that is not a singleton of the module
    // makes the probe fail instead of returning some other object.
    component.setData(("import QtQml\nimport Orva\nQtObject { property QtObject object: " + name + " }").toUtf8(),
                      QUrl(QStringLiteral("qrc:/singletons/Probe.qml")));
    // The probe is deleted on return, but its property only refers to the singleton, so the
    // returned pointer does not depend on it.
    const std::unique_ptr<QObject> probe(component.create());
    return probe ? probe->property("object").value<QObject *>() : nullptr;
}

using RegistryObject = std::function<QObject *(Registry &)>;
// Returns a function rather than the object, because the data table is filled before the test
// composes the registry; the lookup happens when the test calls it.
template <typename T> RegistryObject object()
{
    // Converted to QObject here so that it can be compared directly with the pointer QML returns.
    return [](Registry &r) -> QObject * { return &r.get<T>(); };
}
} // namespace

// Lets a table column hold the lookup function.
Q_DECLARE_METATYPE(RegistryObject)

// The real composition root, built over an in-memory secure store and addresses where nothing
// listens: every registration can be made, and the start-up check list is satisfied.
class TstAppComposition final : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Held by the fixture so a test can inspect or change the very preferences and store that the
    // composed objects use.
    std::shared_ptr<Preferences> m_prefs;
    std::shared_ptr<CountingStore> m_store;

    // Composes the graph into the given registry with new preferences and a new store. Pointers to
    // the earlier ones held by the fixture are replaced, so call it before using either member.
    void build(Registry &r, std::shared_ptr<EnvConfig> env = nullptr)
    {
        // The folder is shared by the whole class, so the file is named after the running test
        // function; a consent given in one test is then not found by another.
        m_prefs = std::make_shared<Preferences>(
            m_dir.filePath(QStringLiteral("%1.ini").arg(QString::fromLatin1(QTest::currentTestFunction()))));
        // A new store for each call starts with no entries and a read count of 0, which the
        // consent test relies on.
        m_store = std::make_shared<CountingStore>();
        CompositionInputs in;
        in.version = std::make_shared<AppVersion>(
            AppVersion{QStringLiteral("ORVA VPN"), QStringLiteral("1.0"), QStringLiteral("7")});
        in.preferences = m_prefs;
        in.env = std::move(env);
        in.secureStore = m_store;
        in.apiBaseUrl = QUrl(QStringLiteral("http://127.0.0.1:9/api"));
        in.geoIpBaseUrl = QUrl(QStringLiteral("http://127.0.0.1:9/geo"));
        compose(r, in);
    }

private Q_SLOTS:
    // Runs after the test's local engines are gone, so QML never outlives the registry objects it
    // was reading.
    void cleanup() { di().reset(); }

    // A start against another service origin than the one that issued the stored tokens signs in
    // afresh: no request carries them and the router leads to sign-in.
    void tokensStayWithTheirOrigin_data()
    {
        QTest::addColumn<QString>("override"); // "stored" or "environment"
        QTest::addColumn<QString>("recorded"); // the tokens' origin; "<none>": stored before origins were
        QTest::addColumn<bool>("kept");
        // An origin is recorded as scheme, host and port, without the path that the configured
        // address has.
        const QString configured = QStringLiteral("https://api.example.com:443");
        QTest::newRow("stored override, tokens of the configured address") << "stored" << configured << false;
        QTest::newRow("stored override, tokens without an origin") << "stored"
                                                                   << "<none>" << false;
        QTest::newRow("environment override") << "environment" << configured << false;
        // The only row where the tokens survive: they were issued by the address the client is
        // about to use.
        QTest::newRow("tokens of the address in force") << "stored"
                                                        << "<service>" << true;
    }

    // Starts the client on a service whose address overrides the configured one, with tokens
    // already stored, and then looks at three places for them: the request sent, the router's
    // sign-in answer and the store itself.
    void tokensStayWithTheirOrigin()
    {
        QFETCH(QString, override);
        QFETCH(QString, recorded);
        QFETCH(bool, kept);
        FakeService service;
        QVERIFY(service.start());
        // The profile route answers with or without a token, so the request is recorded in either
        // case and its header can be examined.
        service.on("GET", QStringLiteral("/profile"), FakeService::Reply::envelope(QJsonObject{}));

        auto prefs = std::make_shared<Preferences>(m_dir.filePath(QStringLiteral("origin.ini")));
        prefs->setBool(PrefKeys::hasRunBefore, true); // not a first start: nothing is wiped for that
        // The rows share origin.ini, so an override stored by an earlier row would otherwise still
        // be there when the environment row runs.
        prefs->remove(PrefKeys::debugApiBaseUrl);
        // The address comes either from preferences or from an environment variable; both must
        // beat the API_BASE_URL in the text below.
        if (override == QLatin1String("stored"))
            prefs->setString(PrefKeys::debugApiBaseUrl, service.baseUrl());
        else
            qputenv("ORVA_API_BASE_URL", service.baseUrl().toUtf8());
        auto env = std::make_shared<EnvConfig>(
            EnvConfig::fromText("API_BASE_URL=https://api.example.com/api/v1\n", prefs.get()));
        // Cleared right after the configuration is built and before the first check that could
        // leave the function, so the variable cannot reach another test. The comparison below also
        // shows that the value was captured, not read again.
        qunsetenv("ORVA_API_BASE_URL");
        QCOMPARE(env->apiBaseUrl(), service.baseUrl());

        auto store = std::make_shared<InMemorySecureStore>();
        store->entries.insert(TokenStorage::kAccessKey, QStringLiteral("access-of-another-host"));
        store->entries.insert(TokenStorage::kRefreshKey, QStringLiteral("refresh-of-another-host"));
        if (recorded == QLatin1String("<service>"))
            store->entries.insert(TokenStorage::kOriginKey, TokenStorage::originOf(service.baseUrl()));
        else if (recorded != QLatin1String("<none>"))
            store->entries.insert(TokenStorage::kOriginKey, recorded);
        CompositionInputs in;
        in.version = std::make_shared<AppVersion>(
            AppVersion{QStringLiteral("ORVA VPN"), QStringLiteral("1.0"), QStringLiteral("7")});
        in.preferences = prefs;
        in.env = env;
        in.secureStore = store;
        in.apiBaseUrl = QUrl(env->apiBaseUrl());
        in.geoIpBaseUrl = QUrl(service.baseUrl());
        // Composed only now, when the preferences, the configuration and the stored tokens are in
        // place.
        compose(di(), in);

        // Awaited before the profile load, so what the check decides about the stored tokens is in
        // force when the request goes out.
        await(AppStartup::checkStoredSignIn(di().shared<TokenStorage>(), prefs));
        await(di().get<ProfileCubit>().loadAsync());
        // One request is expected whether or not the tokens are kept; this also guarantees that
        // the next line has a first request to read.
        QCOMPARE(service.countTo(QStringLiteral("/profile")), 1);
        const QByteArray bearer = service.requestsTo(QStringLiteral("/profile")).constFirst().header("Authorization");
        QCOMPARE(!bearer.isEmpty(), kept);
        QCOMPARE(await(routerHooks(di()).signedIn()), kept);
        // The refresh token must be gone from the store, not just left out of requests, or a later
        // start could pick it up again.
        QCOMPARE(store->entries.contains(TokenStorage::kRefreshKey), kept);
    }

    // Makes each registered object once, so a constructor whose dependency was never registered
    // shows up here and not when a user opens the page that needs it.
    void everyRegistrationCanBeMade()
    {
        Registry &r = di();
        build(r);
        QCOMPARE(r.missingRequired(), QStringList());
        const auto all = r.registrations();
        // Without this an empty registry would pass, as the loop below would have nothing to
        // check.
        QVERIFY(!all.empty());
        for (const Registry::Registration &reg : all) {
            QVERIFY2(!reg.name.isEmpty(), "a registration without a name");
            reg.make(); // a missing dependency stops the test here, naming its type
        }
        // Two lookups must give one object: a second connection holder would have a state of its
        // own.
        QCOMPARE(&r.get<ConnectCubit>(), &r.get<ConnectCubit>());
        // The registry hands out the instance passed in, not another one opened on the same file.
        QCOMPARE(&r.get<Preferences>(), m_prefs.get());
        QCOMPARE(r.get<AppVersion>().buildNumber, QStringLiteral("7"));
    }

    // Requires three types and registers one, to show how the start-up check reports what is
    // absent.
    void aMissingRegistrationIsNamed()
    {
        // A registry of its own, so the process-wide one is not left with these deliberately
        // incomplete requirements.
        Registry r;
        r.registerLazy<ConsentStorage>([this] { return std::make_shared<ConsentStorage>(m_prefs); });
        r.require<ConsentStorage>();
        r.require<ProfileCubit>();
        r.require<AppVersion>();
        // Missing types are listed by name in the order they were required, and the registered one
        // is left out.
        QCOMPARE(r.missingRequired(), (QStringList{QStringLiteral("ProfileCubit"), QStringLiteral("AppVersion")}));
    }

    // Walks one registry through no consent, consent without a token, consent with a token, and a
    // store that fails; only the third makes start-up wait.
    void waitConditionReadsTheStoreOnlyWithConsent()
    {
        Registry &r = di();
        build(r);
        // Looks up the holders and evaluates the condition anew on each call, so each step below
        // sees the state set just before it.
        auto wait = [&r] {
            return await(StartupChecks::startupWaitCondition(r.get<ConsentStorage>(), r.shared<TokenStorage>()));
        };
        QCOMPARE(wait(), false);
        // The result alone would not prove this: false is also the answer without a token. The
        // count shows that the secure store was left alone, by the composition as well.
        QCOMPARE(m_store->reads, 0);

        r.get<ConsentStorage>().accept();
        QCOMPARE(wait(), false); // no token
        // Only that a read took place matters; how many reads one check needs is left open.
        QVERIFY(m_store->reads > 0);

        m_store->entries.insert(TokenStorage::kAccessKey, QStringLiteral("a"));
        // The earlier answer of no token is not remembered: the store is read again and the new
        // entry counts.
        QCOMPARE(wait(), true);

        // A failing secure store counts as no token.
        m_store->failing = true;
        // The token is still among the entries, so this false comes from the failed read alone.
        QCOMPARE(await(StartupChecks::hasStoredToken(r.shared<TokenStorage>())), false);
        QCOMPARE(wait(), false);
    }

    // Checks that the router's consent hook follows the stored preference.
    void routerSeesConsent()
    {
        Registry &r = di();
        build(r);
        // The hooks are taken once, before consent exists. The later calls on this same copy must
        // see the change, so the hook has to read the value when called.
        const AppRouter::Hooks hooks = routerHooks(r);
        QVERIFY(!hooks.consentGiven());
        m_prefs->setString(PrefKeys::consentAccepted, QStringLiteral("yes")); // wrong type: not given
        QVERIFY(!hooks.consentGiven());
        r.get<ConsentStorage>().accept();
        QVERIFY(hooks.consentGiven());
    }

    // Follows one set of made-up values to four readers: a QML singleton, an object QML makes
    // itself, a holder made on request and a registry singleton. It builds into the process-wide
    // registry because the first two are given no configuration directly.
    void theConfigurationReachesItsReaders()
    {
        using K = EnvConfig::Keys;
        Registry &r = di();
        build(r, std::make_shared<EnvConfig>(EnvConfig::fromValues({{K::termsOfUseUrl, "https://t.example/terms"},
                                                                    {K::privacyPolicyUrl, "https://t.example/privacy"},
                                                                    {K::faqUrl, "https://t.example/faq"},
                                                                    {K::clashApiBaseUrl, "http://127.0.0.1:7"},
                                                                    {K::googleDesktopClientId, "cid"},
                                                                    {K::googleDesktopClientSecret, "sec"}},
                                                                   AppEnv::Dev)));

        // QML's singleton is the registry's, built from the composed configuration.
        QQmlEngine engine;
        // The module's description is found under this resource path; without it the import of
        // Orva in the probe fails.
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport Orva\nQtObject { property string terms: ConfigLinks.termsOfUseUrl;"
                          " property string env: ConfigLinks.envName; property bool prod: ConfigLinks.isProd }",
                          QUrl(QStringLiteral("qrc:/config/Probe.qml")));
        const std::unique_ptr<QObject> probe(component.create());
        // Shows the QML error on failure, since the property reads below need an existing probe.
        QVERIFY2(probe, qPrintable(component.errorString()));
        QCOMPARE(probe->property("terms").toString(), QStringLiteral("https://t.example/terms"));
        QCOMPARE(probe->property("env").toString(), QStringLiteral("dev"));
        QCOMPARE(probe->property("prod").toBool(), false);

        const AccountTools tools; // as QML makes it
        QCOMPARE(tools.privacyPolicyUrl(), QStringLiteral("https://t.example/privacy"));
        QCOMPARE(tools.faqUrl(), QStringLiteral("https://t.example/faq"));
        // Asks for a new object, as a page would; Google sign-in counts as supported with both the
        // client id and the secret configured.
        QVERIFY(r.create<LoginCubit>()->googleSupported());
        QCOMPARE(r.get<ClashApiClient>().baseUrl(), QUrl(QStringLiteral("http://127.0.0.1:7")));
    }

    // Every app-wide holder QML reaches as a singleton is the registry's own object, not a second
    // one Qt made with a default constructor.
    void qmlSingletonsAreTheRegistrysObjects_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<RegistryObject>("fromRegistry");
        // Uses one string for the row's label and the QML identifier, so a failing row names the
        // singleton at fault.
        const auto row = [](const char *name, RegistryObject o) {
            QTest::newRow(name) << QString::fromLatin1(name) << o;
        };
        row("ToastCenter", object<ToastCenter>());
        row("AppToast", object<AppToast>());
        row("WindowControl", object<WindowControl>());
        row("UrlOpener", object<UrlOpener>());
        row("ReducedMotion", object<ReducedMotion>());
        row("SystemLanguages", object<SystemLanguages>());
        row("ConfigLinks", object<ConfigLinks>());
        row("AppRouter", object<AppRouter>());
        row("StartupGate", object<StartupGate>());
        row("Adaptive", object<Adaptive>());
        row("LanguageManager", object<LanguageManager>());
        row("AuthValidation", object<AuthValidation>());
        row("HomeTexts", object<HomeTexts>());
        row("LocaleCubit", object<LocaleCubit>());
        row("NotificationCubit", object<NotificationCubit>());
        row("ProfileCubit", object<ProfileCubit>());
        row("TokenRegistry", object<TokenRegistry>());
        row("StakingCubit", object<StakingCubit>());
        row("WalletCubit", object<WalletCubit>());
        row("TrailmarkCubit", object<TrailmarkCubit>());
        row("UpdateCubit", object<UpdateCubit>());
        row("UpdateDialogs", object<UpdateDialogs>());
        row("HotKeyService", object<HotKeyService>());
        row("MenuBarService", object<MenuBarService>());
        row("CountryRulesCubit", object<CountryRulesCubit>());
        row("ConnectCubit", object<ConnectCubit>());
        row("ClashStatsStore", object<ClashStatsStore>());
        row("ClashLogStore", object<ClashLogStore>());
        row("FreeQuotaService", object<FreeQuotaService>());
    }
    void qmlSingletonsAreTheRegistrysObjects()
    {
        QFETCH(QString, name);
        QFETCH(RegistryObject, fromRegistry);
        Registry &r = di();
        // Must come before the lookup function is called, as that reads from the composed
        // registry.
        build(r);
        QObject *expected = fromRegistry(r);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QObject *seen = qmlSingleton(engine, name);
        // Separates a name QML does not know from one that resolves to the wrong object, which the
        // next line catches.
        QVERIFY2(seen, qPrintable(name + QStringLiteral(" is not a QML singleton of the module")));
        // Compares addresses: an equal-looking second object would have its own state, and changes
        // made in C++ would not reach the pages.
        QCOMPARE(seen, expected);
    }

    // No registry object that QML also reads as a singleton is missing from the table above: each
    // one is the same object in two engines (a type Qt builds itself gives each engine its own).
    void everyRegistrySingletonIsShared()
    {
        Registry &r = di();
        build(r);
        // Both engines stay alive through the loop, so two separate objects cannot end up at the
        // same address and pass as one.
        QQmlEngine first;
        first.addImportPath(QStringLiteral("qrc:/"));
        QQmlEngine second;
        second.addImportPath(QStringLiteral("qrc:/"));
        QStringList checked;
        // Many registered names are not QML singletons, and each failed probe can log a warning;
        // messages are dropped during the loop to keep the output readable.
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        for (const Registry::Registration &reg : r.registrations()) {
            // A factory gives a new object on each request, so sharing is not expected of it.
            if (reg.lifetime == Registry::Lifetime::Factory)
                continue;
            reg.make();
            // Relies on the registry naming a type as QML does; a name unknown to QML gives null
            // and is skipped.
            QObject *a = qmlSingleton(first, reg.name);
            if (!a)
                continue; // not a QML singleton
            QObject *b = qmlSingleton(second, reg.name);
            if (a != b) {
                // Restored before QFAIL, which returns from the function and would otherwise leave
                // messages silenced for the tests that follow.
                qInstallMessageHandler(previous);
                QFAIL(qPrintable(reg.name + QStringLiteral(": QML makes its own object in each engine")));
            }
            checked << reg.name;
        }
        qInstallMessageHandler(previous);
        // Guards against a loop that skipped everything, for example because no name resolved: one
        // known singleton must have been compared.
        QVERIFY(checked.contains(QStringLiteral("TokenRegistry")));
    }

    // The success pages format ORVA with the registry's token list (two decimals here), not with
    // an empty copy's default four.
    void successPagesFormatWithTheRegistrysTokens()
    {
        Registry &r = di();
        build(r);
        PaymentToken orva;
        orva.symbol = QStringLiteral("ORVA");
        // Two decimals tell the cases apart: 12.3456 becomes 12.34 here, cut and not rounded to
        // 12.35, while four decimals would leave it unchanged.
        orva.decimals = 2;
        // Set before the pages are made, so they find the list already filled.
        r.get<TokenRegistry>().setTokens({orva});
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        // Returns null after logging the QML error. The caller owns the page, which is declared
        // after the engine and so destroyed before it.
        const auto load = [&engine](const QByteArray &page) {
            QQmlComponent component(&engine);
            component.setData("import QtQuick\nimport Orva\n" + page, QUrl(QStringLiteral("qrc:/success/Probe.qml")));
            std::unique_ptr<QObject> made(component.create());
            if (!made)
                qWarning() << component.errorString();
            return made;
        };
        // This page receives its route while it is being created, from the helper that QML uses to
        // build route values.
        const auto transfer = load("TransferSuccessPage { width: 400; height: 700;"
                                   " route: StakingRouteValues.transferSuccess(\"12.3456\") }");
        QVERIFY(transfer);
        QCOMPARE(transfer->property("amount").toString(), QStringLiteral("12.34"));
        // Made without a route, unlike the page above; the route is set afterwards, so the shown
        // amount must also follow a later change.
        const auto redemption = load("RedemptionSuccessPage { width: 400; height: 700 }");
        QVERIFY(redemption);
        RedemptionSuccessRoute redeemed;
        // Parsed from text, which keeps the decimal digits exact, without a detour through
        // floating point.
        redeemed.refund = money::Decimal::parse(u"12.3456");
        redeemed.earned = money::Decimal::parse(u"1.5");
        redemption->setProperty("route", QVariant::fromValue(redeemed));
        QCOMPARE(redemption->property("refund").toString(), QStringLiteral("12.34"));
    }

    // Calls the premium hook directly with false and checks its effect on the stored preferences.
    void leavingPremiumDropsTheNodeCache()
    {
        Registry &r = di();
        build(r);
        // Empty lists are enough: saving them still creates the key.
        r.get<NodeStorage>().saveNodeCache({}, {});
        // Confirms that there is something to drop; otherwise the final check would pass even if
        // the hook did nothing.
        QVERIFY(m_prefs->contains(PrefKeys::nodeCache));
        await(onPremiumChanged(r, false));
        QVERIFY(!m_prefs->contains(PrefKeys::nodeCache));
    }
};

// The success pages are Qt Quick items, so this test needs a GUI application object and not only a
// core one.
QTEST_MAIN(TstAppComposition)
#include "tst_app_composition.moc"

#include "app/composition.h"
#include "app/startup_checks.h"
#include "core/config/env_config.h"
#include "core/config/preference_keys.h"
#include "core/di/registry.h"
#include "core/network/clash_api_client.h"
#include "core/storage/consent_storage.h"
#include "core/storage/token_storage.h"
#include "features/auth/login_cubit.h"
#include "features/connect/connect_cubit.h"
#include "features/node/node_storage.h"
#include "features/profile/profile_cubit.h"
#include "features/settings/account_tools.h"
#include "platform/preferences.h"
#include "platform/secure_store.h"
#include "test_util.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A secure store that counts reads and can be told to fail.
class CountingStore final : public SecureStore {
public:
    int reads = 0;
    bool failing = false;
    QHash<QString, QString> entries;
    QCoro::Task<StoreResult<std::optional<QString>>> read(QString key) override
    {
        ++reads;
        if (failing)
            co_return std::unexpected(SecureStoreError{QStringLiteral("locked")});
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
} // namespace

// The real composition root, built over an in-memory secure store and addresses where nothing
// listens: every registration can be made, and the start-up check list is satisfied.
class TstAppComposition final : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    std::shared_ptr<Preferences> m_prefs;
    std::shared_ptr<CountingStore> m_store;

    void build(Registry &r, std::shared_ptr<EnvConfig> env = nullptr)
    {
        m_prefs = std::make_shared<Preferences>(
            m_dir.filePath(QStringLiteral("%1.ini").arg(QString::fromLatin1(QTest::currentTestFunction()))));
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
    void cleanup() { di().reset(); }

    void everyRegistrationCanBeMade()
    {
        Registry &r = di();
        build(r);
        QCOMPARE(r.missingRequired(), QStringList());
        const auto all = r.registrations();
        QVERIFY(!all.empty());
        for (const Registry::Registration &reg : all) {
            QVERIFY2(!reg.name.isEmpty(), "a registration without a name");
            reg.make(); // a missing dependency stops the test here, naming its type
        }
        QCOMPARE(&r.get<ConnectCubit>(), &r.get<ConnectCubit>());
        QCOMPARE(&r.get<Preferences>(), m_prefs.get());
        QCOMPARE(r.get<AppVersion>().buildNumber, QStringLiteral("7"));
    }

    void aMissingRegistrationIsNamed()
    {
        Registry r;
        r.registerLazy<ConsentStorage>([this] { return std::make_shared<ConsentStorage>(m_prefs); });
        r.require<ConsentStorage>();
        r.require<ProfileCubit>();
        r.require<AppVersion>();
        QCOMPARE(r.missingRequired(), (QStringList{QStringLiteral("ProfileCubit"), QStringLiteral("AppVersion")}));
    }

    void waitConditionReadsTheStoreOnlyWithConsent()
    {
        Registry &r = di();
        build(r);
        auto wait = [&r] {
            return await(StartupChecks::startupWaitCondition(r.get<ConsentStorage>(), r.shared<TokenStorage>()));
        };
        QCOMPARE(wait(), false);
        QCOMPARE(m_store->reads, 0);

        r.get<ConsentStorage>().accept();
        QCOMPARE(wait(), false); // no token
        QVERIFY(m_store->reads > 0);

        m_store->entries.insert(TokenStorage::kAccessKey, QStringLiteral("a"));
        QCOMPARE(wait(), true);

        // A failing secure store counts as no token.
        m_store->failing = true;
        QCOMPARE(await(StartupChecks::hasStoredToken(r.shared<TokenStorage>())), false);
        QCOMPARE(wait(), false);
    }

    void routerSeesConsent()
    {
        Registry &r = di();
        build(r);
        const AppRouter::Hooks hooks = routerHooks(r);
        QVERIFY(!hooks.consentGiven());
        m_prefs->setString(PrefKeys::consentAccepted, QStringLiteral("yes")); // wrong type: not given
        QVERIFY(!hooks.consentGiven());
        r.get<ConsentStorage>().accept();
        QVERIFY(hooks.consentGiven());
    }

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
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport Orva\nQtObject { property string terms: ConfigLinks.termsOfUseUrl;"
                          " property string env: ConfigLinks.envName; property bool prod: ConfigLinks.isProd }",
                          QUrl(QStringLiteral("qrc:/config/Probe.qml")));
        const std::unique_ptr<QObject> probe(component.create());
        QVERIFY2(probe, qPrintable(component.errorString()));
        QCOMPARE(probe->property("terms").toString(), QStringLiteral("https://t.example/terms"));
        QCOMPARE(probe->property("env").toString(), QStringLiteral("dev"));
        QCOMPARE(probe->property("prod").toBool(), false);

        const AccountTools tools; // as QML makes it
        QCOMPARE(tools.privacyPolicyUrl(), QStringLiteral("https://t.example/privacy"));
        QCOMPARE(tools.faqUrl(), QStringLiteral("https://t.example/faq"));
        QVERIFY(r.create<LoginCubit>()->googleSupported());
        QCOMPARE(r.get<ClashApiClient>().baseUrl(), QUrl(QStringLiteral("http://127.0.0.1:7")));
    }

    void leavingPremiumDropsTheNodeCache()
    {
        Registry &r = di();
        build(r);
        r.get<NodeStorage>().saveNodeCache({}, {});
        QVERIFY(m_prefs->contains(PrefKeys::nodeCache));
        await(onPremiumChanged(r, false));
        QVERIFY(!m_prefs->contains(PrefKeys::nodeCache));
    }
};

QTEST_MAIN(TstAppComposition)
#include "tst_app_composition.moc"

/*
 * Drives the client's first screens from the startup splash onward and watches the router's path,
 * the shown page and the stored consent. Each test begins with start(), whose two flags decide
 * whether consent and an access token already exist. It starts the rig, puts the test's own
 * storage and gate into the registry, sets the router's hooks and loads the router view, in that
 * order. cleanup() closes the view, returns the language to English and stops the rig.
 */
#include "app/composition.h"
#include "core/analytics/analytics_service.h"
#include "core/config/preference_keys.h"
#include "core/di/registry.h"
#include "core/language/language_manager.h"
#include "core/router/app_router.h"
#include "core/startup/startup_gate.h"
#include "core/storage/consent_storage.h"
#include "core/storage/token_storage.h"
#include "platform/preferences.h"
#include "platform/secure_store_memory.h"
#include "screen_rig.h"
#include "shared/toast_center.h"

#include <QCoroQml>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OrvaPlugin)

using namespace std::chrono_literals;

namespace {
QQuickItem *findItem(QObject *root, const char *name)
{
    return root->findChild<QQuickItem *>(QLatin1String(name));
}

// Emits the signal by name through the meta-object, without pointer events, so no exposed window
// is needed. A failed QVERIFY leaves this helper alone; the calling test runs on.
void click(QObject *button)
{
    QVERIFY(button);
    QMetaObject::invokeMethod(button, "clicked");
}
} // namespace

class TstAppScreens final : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    Screen::Rig m_rig{QStringLiteral("tst_app_screens")};
    std::shared_ptr<InMemorySecureStore> m_store;
    std::shared_ptr<Preferences> m_prefs;

    void start(bool consent, bool token)
    {
        // The product's graph; the foundation's pieces these screens start from are this test's.
        m_rig.start();
        // The tests here have no data rows, so currentDataTag() is null and the file gets a random
        // number, such as p1804.ini; with a data tag it would be p0.ini.
        m_prefs = std::make_shared<Preferences>(
            m_dir.filePath(QStringLiteral("p%1.ini").arg(QTest::currentDataTag() ? 0 : std::rand())));
        // Should a file name come up twice, a consent saved by an earlier test must not leak into
        // this one.
        m_prefs->remove(PrefKeys::consentAccepted);
        if (consent)
            m_prefs->setBool(PrefKeys::consentAccepted, true);
        di().registerReady<Preferences>(m_prefs);
        di().registerLazy<ConsentStorage>([this] { return std::make_shared<ConsentStorage>(m_prefs); });
        di().registerLazy<AnalyticsService>([] { return std::make_shared<AnalyticsService>(); });
        m_store = std::make_shared<InMemorySecureStore>();
        if (token)
            m_store->entries.insert(TokenStorage::kAccessKey, QStringLiteral("access"));
        // The factory captures its own copy of the pointer, so it keeps this store alive even
        // after a later start() has replaced m_store.
        auto store = m_store;
        di().registerLazy<TokenStorage>([store] { return std::make_shared<TokenStorage>(store); });
        // A short splash so the tests do not wait for the product's 500 ms.
        di().registerLazy<StartupGate>([] {
            return std::make_shared<StartupGate>([]() -> QCoro::Task<bool> { co_return false; },
                                                 StartupGateTimings{20ms, 100ms});
        });

        // Set after the test's storages are registered and before the view loads, so the first
        // navigation is already decided from them.
        di().get<AppRouter>().setHooks(routerHooks(di()));

        QVERIFY(m_rig.loadRouter(R"(StartupSplash { objectName: "startupSplash"; anchors.fill: parent })"));
    }

    // An empty name stands for "no page yet", which lets callers poll this while the router is
    // still changing pages.
    QString currentPageName()
    {
        QQuickItem *page = m_rig.routerPage();
        return page ? page->objectName() : QString();
    }

private Q_SLOTS:
    void initTestCase() { QCoro::Qml::registerTypes(); }
    void cleanup()
    {
        m_rig.close();
        // Runs after a failed test too, so a language switch that stopped half way does not carry
        // into the next test. It needs the registry, hence its place before stop().
        di().get<LanguageManager>().setLanguage(QStringLiteral("en"));
        m_rig.stop();
    }

    void firstStartShowsConsentAndAgreeLeadsToLogin()
    {
        start(false, false);
        QTRY_COMPARE(di().get<AppRouter>().path(), QStringLiteral("/consent"));
        QTRY_COMPARE(currentPageName(), QStringLiteral("consentPage"));

        // Decline only warns.
        const int before = di().get<ToastCenter>().toasts().size();
        click(findItem(m_rig.root(), "declineButton"));
        // A full toast list cannot grow, so a count already at maxVisible passes at once; starting
        // from 0, the list must reach at least 1.
        QTRY_VERIFY(di().get<ToastCenter>().toasts().size() > before || before == ToastCenter::maxVisible);
        QCOMPARE(di().get<AppRouter>().path(), QStringLiteral("/consent"));
        QVERIFY(!m_prefs->contains(PrefKeys::consentAccepted));

        // A double click stores consent once and navigates once.
        auto *agree = findItem(m_rig.root(), "agreeButton");
        click(agree);
        click(agree);
        QTRY_COMPARE(di().get<AppRouter>().path(), QStringLiteral("/login"));
        QCOMPARE(m_prefs->getBool(PrefKeys::consentAccepted), std::optional<bool>(true));
        // One entry means that login took the place of the consent page and that the second click
        // pushed nothing on top.
        QCOMPARE(di().get<AppRouter>().stack().size(), 1);
        QTRY_VERIFY(currentPageName() != QStringLiteral("consentPage"));
    }

    void agreeWithSurvivingCredentialsLeadsHome()
    {
        // The token is there but consent is not: the consent page still comes first, and agreeing
        // then leads past the login page.
        start(false, true);
        QTRY_COMPARE(currentPageName(), QStringLiteral("consentPage"));
        click(findItem(m_rig.root(), "agreeButton"));
        QTRY_COMPARE(di().get<AppRouter>().path(), QStringLiteral("/home"));
    }

    void languageSwitchRetranslatesTheShownScreen()
    {
        start(false, false);
        QTRY_COMPARE(currentPageName(), QStringLiteral("consentPage"));
        auto *title = findItem(m_rig.root(), "consentTitle");
        QVERIFY(title);
        QCOMPARE(title->property("text").toString(), QStringLiteral("Your privacy & data"));
        // The texts are compared without polling, so the switch must retranslate bindings before
        // setLanguage() returns. Both tag forms, with an underscore and with a hyphen, have to
        // find their catalogue.
        di().get<LanguageManager>().setLanguage(QStringLiteral("vi_VN"));
        QCOMPARE(title->property("text").toString(), QStringLiteral("Quyền riêng tư & dữ liệu của bạn"));
        di().get<LanguageManager>().setLanguage(QStringLiteral("zh-Hant"));
        QCOMPARE(title->property("text").toString(), QStringLiteral("您的隐私与数据"));
        di().get<LanguageManager>().setLanguage(QStringLiteral("en"));
        QCOMPARE(title->property("text").toString(), QStringLiteral("Your privacy & data"));
    }

    void splashGoesAndPagesWithoutScreenShowAPlaceholder()
    {
        start(true, true);
        auto *splash = findItem(m_rig.root(), "startupSplash");
        QVERIFY(splash);
        // The two properties change in turn: `shown` goes false when the splash starts to leave,
        // `present` when it has finished.
        QTRY_VERIFY(!splash->property("shown").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(!splash->property("present").toBool(), 3000);
        // Once faded out, the stage and its endless pulse are taken down and the cover is gone.
        QTRY_VERIFY(!findItem(splash, "splashStage"));
        QVERIFY(!findItem(splash, "splashOverlay")->isVisible());

        QTRY_COMPARE(di().get<AppRouter>().path(), QStringLiteral("/home"));
        const RouteSpec *route = di().get<AppRouter>().routes().find(QStringLiteral("/staking/expired"));
        di().get<AppRouter>().go(QStringLiteral("/staking/expired"));
        QTRY_COMPARE(di().get<AppRouter>().path(), QStringLiteral("/staking/expired"));
        // A resource URL's path with a colon in front is a name QFile understands: qrc:/a/B.qml
        // becomes :/a/B.qml. The placeholder is expected just while the route's page is absent
        // from the resources.
        if (!QFile::exists(QLatin1Char(':') + QUrl(route->page).path())) {
            QTRY_COMPARE(currentPageName(), QStringLiteral("placeholderPage"));
            auto *title = findItem(m_rig.root(), "placeholderTitle");
            QTRY_COMPARE(title->property("text").toString(), QStringLiteral("/staking/expired"));
        }
    }
};

QTEST_MAIN(TstAppScreens)
#include "tst_app_screens.moc"

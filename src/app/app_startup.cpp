#include "app/app_startup.h"

#include "core/analytics/analytics_service.h"

#include "app/composition.h"
#include "app/desktop_composition.h"
#include "base/logging.h"
#include "core/analytics/firebase_bootstrap.h"
#include "core/config/env_config.h"
#include "core/di/registry.h"
#include "core/language/language_manager.h"
#include "core/router/app_router.h"
#include "core/storage/token_storage.h"
#include "core/utils/async_util.h"
#include "core/utils/guarded_task.h"
#include "core/utils/session_end_watch.h"
#include "features/connect/clash_log_store.h"
#include "features/connect/connect_cubit.h"
#include "features/connect/free_quota_service.h"
#include "features/update/update_cubit.h"
#include "platform/preferences.h"
#include "platform/quit_signals.h"
#include "platform/secure_store.h"
#include "platform/single_instance.h"
#include "platform/system_languages.h"
#include "platform/tray_host.h"
#include "platform/window_control.h"
#include "shared/kit_fonts.h"
#include "shared/settings_save_notice.h"
#include "tunlink/tunlink.h"
#ifdef ORVA_HAVE_XCB
#include "platform/x11_hot_key_host.h"
#endif

#include <QCoroQml>
#include <QCoroSignal>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

namespace AppStartup {

QCoro::Task<> checkStoredSignIn(std::shared_ptr<TokenStorage> tokens, std::shared_ptr<Preferences> preferences)
{
    const auto result = co_await tokens->clearIfFreshInstall(*preferences);
    if (!result)
        qCWarning(lcApp) << "Could not wipe the credentials of an earlier installation";
    // Tokens never travel to a service address other than the one that issued them.
    const auto dropped = co_await tokens->dropTokensOfOtherOrigin();
    if (!dropped)
        qCWarning(lcApp) << "Could not delete the tokens of another service address; they are not used";
}

void startGuarded(QCoro::Task<> task, const char *what)
{
    guardedTask(std::move(task), what);
}

QCoro::Task<bool> finishBeforeQuit(Registry &r, std::chrono::milliseconds limit)
{
    QCoro::Task<> stop = [](Registry &r) -> QCoro::Task<> {
        if (r.isMade<ConnectCubit>())
            co_await guardedTask(r.get<ConnectCubit>().disconnectForQuit(), "Stopping the VPN core before quitting");
        // A sign-out, expiry or deletion under way runs to its end, so the next start does not
        // find the tokens and files of the user who just left.
        if (r.isMade<SessionEndWatch>())
            co_await r.get<SessionEndWatch>().settled();
    }(r);
    // A core that will not stop must not keep the client from ending (a log-out waits for us).
    const auto finished = co_await awaitWithin(
        [](QCoro::Task<> t) -> QCoro::Task<bool> {
            co_await std::move(t);
            co_return true;
        }(std::move(stop)),
        limit);
    if (!finished)
        qCWarning(lcApp) << "Quitting: the VPN core or the session end did not finish in time";
    co_return finished.has_value();
}

QCoro::Task<> quit()
{
    // One quit per process; a later caller (the Windows session end after a window close) waits
    // for the one under way.
    struct Run {
        bool started = false;
        bool finished = false;
        AsyncSignal *ended = new AsyncSignal; // lives as long as the process
    };
    static Run run;
    if (run.started) {
        while (!run.finished)
            co_await qCoro(run.ended, &AsyncSignal::fired);
        co_return;
    }
    run.started = true;
    co_await finishBeforeQuit(di(), quitLimit);
    run.finished = true;
    run.ended->fire();
    QCoreApplication::quit();
}

void loadRootView(QQmlApplicationEngine &engine, const QUrl &url)
{
    KitFonts::install();
    engine.load(url);
}

QCoro::Task<> run(QQmlApplicationEngine &engine, std::shared_ptr<LinkSource> links)
{
    QCoro::Qml::registerTypes();

    // Firebase records its options and sends nothing; it never holds start-up up.
    FirebaseBootstrap::init();

    std::shared_ptr<Preferences> preferences = Preferences::openDefault();
    auto env = std::make_shared<EnvConfig>(EnvConfig::load(*preferences));
    CompositionInputs inputs;
    inputs.env = env;
    inputs.version = std::make_shared<AppVersion>(
        AppVersion{QStringLiteral("ORVA VPN"), QStringLiteral(ORVA_VERSION), QStringLiteral(ORVA_BUILD_NUMBER)});
    inputs.preferences = preferences;
    inputs.secureStore = SecureStore::createDefault();
    inputs.apiBaseUrl = QUrl(env->apiBaseUrl());
    inputs.geoIpBaseUrl = QUrl(env->geoIpBaseUrl());
    Registry &registry = di();
    if (links) {
        // A later start without a link only brings the window up.
        if (auto *instance = qobject_cast<SingleInstance *>(links.get()))
            QObject::connect(instance, &SingleInstance::showRequested, instance, [&registry] {
                WindowControl &window = registry.get<WindowControl>();
                window.show();
                window.focus();
            });
        registry.registerReady<LinkSource>(links);
    }
    compose(registry, inputs);
    // A forgotten registration stops the client here, by name, instead of failing quietly later.
    if (const QStringList missing = registry.missingRequired(); !missing.isEmpty())
        qFatal("Start-up: not registered: %s", qPrintable(missing.join(QStringLiteral(", "))));
    // The VPN core of a run that ended without stopping may have left the system proxy set.
    startGuarded(registry.get<Tunlink>().ensureProxyCleared(), "Clearing a stale system proxy");
    // The routes' pages report events: the analytics service is up before the first one.
    registry.get<AnalyticsService>();

    // Credentials of an earlier installation must be gone before any view can read them.
    co_await guardedTask(checkStoredSignIn(registry.shared<TokenStorage>(), preferences),
                         "Checking the stored sign-in");
    // Settings files the client may not read or replace: said once, not passed over.
    startGuarded(registry.get<SettingsSaveNotice>().watch(*preferences, *inputs.secureStore),
                 "Checking that settings can be saved");

    startGuarded(registry.get<ClashLogStore>().hydrate(), "Reloading the core log");
    // Made now so that the free-time quota follows the VPN from its first state change on.
    registry.get<FreeQuotaService>();
    // Updates are looked for at start-up and then on the updater's own schedule.
    registry.get<UpdateCubit>().beginAutoChecks();

    // Until the language holder takes over, follow the system's first language.
    LanguageManager &languages = registry.get<LanguageManager>();
    if (languages.language().isEmpty())
        languages.setLanguage(registry.get<SystemLanguages>().languages().value(0));

#ifdef ORVA_HAVE_XCB
    // The shortcut's host side: only where there is an X11 display.
    X11HotKeyHost::installForApplication(registry.get<MethodChannelHost>(), qApp);
#endif
    // The tray's host side, fed only through the tray channel; every quit from it goes through quit().
    TrayHost::Actions trayActions;
    trayActions.showWindow = [&registry] {
        WindowControl &window = registry.get<WindowControl>();
        window.show();
        window.focus();
    };
    trayActions.quit = [] { return quit(); };
    auto *tray = new TrayHost(registry.get<MethodChannelHost>(), std::move(trayActions), &engine);
    // Links, the scheme registration, the tray channel and the shortcut: none is waited for.
    DesktopStartup::start(registry);
    // Only now does the client answer the tray: "trayReady" must reach it.
    startGuarded(tray->install(&engine), "Tray");

    languages.addEngine(&engine);
    // The Orva module's QML files live under qrc:/Orva; without this path only the types of the
    // importing file's own folder resolve.
    engine.addImportPath(QStringLiteral("qrc:/"));
    loadRootView(engine, QUrl(QString::fromLatin1(rootUrl)));
    if (engine.rootObjects().isEmpty()) {
        qCCritical(lcApp) << "The root view failed to load";
        QCoreApplication::exit(1);
        co_return;
    }
    if (auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst())) {
        WindowControl &control = registry.get<WindowControl>();
        control.attach(window);
        control.applyInitialOptions();
        control.showPrepared();
    }
#ifdef ORVA_DEV_ROUTE_OPENER
    // Developer builds only: open a page by its path (ORVA_OPEN_ROUTE="/deposit"), for pages that
    // no menu leads to. Pushed once start-up has settled on its first page; the router's own
    // redirects (sign-in, consent) still apply.
    if (const QString path = qEnvironmentVariable("ORVA_OPEN_ROUTE").trimmed(); path.startsWith(u'/')) {
        // Pages that need an attached record (a staking tier or package) take it as JSON text
        // from ORVA_OPEN_ROUTE_EXTRA.
        const QString extra = qEnvironmentVariable("ORVA_OPEN_ROUTE_EXTRA").trimmed();
        AppRouter &router = registry.get<AppRouter>();
        QTimer::singleShot(2000, &router, [&router, path, extra] {
            qCInfo(lcApp) << "Developer route opener:" << path;
            router.push(path, extra.isEmpty() ? QVariant() : QVariant(extra));
        });
    }
#endif
    // Closing the window (while it is not hidden to the tray instead) ends the client, but only
    // after the VPN core is stopped.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(qGuiApp, &QGuiApplication::lastWindowClosed, qGuiApp, [] { startGuarded(quit(), "Quitting"); });
    // Log-out, shutdown or a terminal end the client the same way.
    auto *quitSignals = new QuitSignals(qGuiApp);
    QObject::connect(quitSignals, &QuitSignals::quitRequested, qGuiApp,
                     [] { startGuarded(quit(), "Quitting on request"); });
    quitSignals->setSessionEndPath([] { return quit(); }, quitLimit);
}

} // namespace AppStartup

#include "app_startup.h"

#include "features/update/update_cubit.h"

#include "app_router.h"
#include "clash_log_store.h"
#include "connect_cubit.h"
#include "env_config.h"
#include "firebase_bootstrap.h"
#include "guarded_task.h"
#include "language_manager.h"
#include "logging.h"
#include "preferences.h"
#include "register_dependencies.h"
#include "registry.h"
#include "system_languages.h"
#include "free_quota_service.h"
#include "token_storage.h"
#include "tunlink.h"
#include "window_control.h"

#include <QCoroQml>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

namespace {

// A step whose owner is not part of this build yet.
void notYet(const char *step)
{
    qCInfo(lcApp) << "Start-up:" << step << "is not available in this build; skipped";
}

QCoro::Task<> clearFreshInstall(std::shared_ptr<Preferences> preferences)
{
    if (!di().isRegistered<TokenStorage>()) {
        notYet("TokenStorage.clearIfFreshInstall");
        co_return;
    }
    const auto result = co_await di().get<TokenStorage>().clearIfFreshInstall(*preferences);
    if (!result)
        qCWarning(lcApp) << "Could not wipe the credentials of an earlier installation";
}

} // namespace

namespace AppStartup {

void startGuarded(QCoro::Task<> task, const char *what)
{
    guardedTask(std::move(task), what);
}

QCoro::Task<> quit()
{
    static bool quitting = false;
    if (quitting)
        co_return;
    quitting = true;
    if (di().isMade<ConnectCubit>()) {
        QCoro::Task<> stop = di().get<ConnectCubit>().disconnectForQuit();
        co_await guardedTask(std::move(stop), "Stopping the VPN core before quitting");
    }
    QCoreApplication::quit();
}

QCoro::Task<> run(QQmlApplicationEngine &engine)
{
    QCoro::Qml::registerTypes();

    // Firebase records its options and sends nothing; it never holds start-up up.
    FirebaseBootstrap::init();

    // The VPN core of a run that ended without stopping may have left the system proxy set.
    startGuarded(Tunlink::ensureProxyCleared(), "Clearing a stale system proxy");

    std::shared_ptr<Preferences> preferences = Preferences::openDefault();
    EnvConfig::load(*preferences);
    auto version = std::make_shared<AppVersion>(AppVersion{QStringLiteral("ORVA VPN"), QStringLiteral(ORVA_VERSION),
                                                           QStringLiteral(ORVA_BUILD_NUMBER)});
    registerDependencies(version, preferences);

    // Credentials of an earlier installation must be gone before any view can read them.
    co_await guardedTask(clearFreshInstall(preferences), "Fresh-install check");

    if (di().isRegistered<ClashLogStore>())
        startGuarded(di().get<ClashLogStore>().hydrate(), "Reloading the core log");
    else
        notYet("ClashLogStore.hydrate");
    // Made now so that the free-time quota follows the VPN from its first state change on.
    if (di().isRegistered<FreeQuotaService>())
        di().get<FreeQuotaService>();
    else
        notYet("FreeQuotaService");
    notYet("DeepLinkService.init");
    if (di().isRegistered<UpdateCubit>())
        di().get<UpdateCubit>().beginAutoChecks();
    else
        notYet("UpdateCubit.beginAutoChecks");
    notYet("registerWindowsUrlProtocol");
    notYet("MenuBarService.init");
    notYet("HotKeyService.init");

    // Until the language holder takes over, follow the system's first language.
    if (LanguageManager::instance().language().isEmpty())
        LanguageManager::instance().setLanguage(SystemLanguages::instance().languages().value(0));

    LanguageManager::instance().addEngine(&engine);
    // The Orva module's QML files live under qrc:/Orva; without this path only the types of the
    // importing file's own folder resolve.
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QString::fromLatin1(rootUrl)));
    if (engine.rootObjects().isEmpty()) {
        qCCritical(lcApp) << "The root view failed to load";
        QCoreApplication::exit(1);
        co_return;
    }
    if (auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst())) {
        WindowControl &control = WindowControl::instance();
        control.attach(window);
        control.applyInitialOptions();
        control.showPrepared();
    }
    // Closing the window (while it is not hidden to the tray instead) ends the client, but only
    // after the VPN core is stopped.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(qGuiApp, &QGuiApplication::lastWindowClosed, qGuiApp,
                     [] { startGuarded(quit(), "Quitting"); });
}

} // namespace AppStartup

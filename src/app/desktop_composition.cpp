/*
 * Registers the desktop services with the registry and starts them. Three adapter classes turn
 * what the tray, shortcut and link services ask for into lookups of app-wide holders such as
 * ConnectCubit and ProfileCubit, so those services see only narrow interfaces. composeDesktop has
 * to run before DesktopStartup::start, which takes the services out of the registry and launches
 * their init tasks without waiting for them. Adapters and factories keep a reference to the
 * registry, so it must outlive everything made here.
 */
#include "app/desktop_composition.h"
#include "app/composition.h"

#include "app/app_startup.h"
#include "core/di/qml_singleton.h"
#include "core/di/registry.h"
#include "core/language/language_manager.h"
#include "core/network/clash_api_client.h"
#include "core/router/app_router.h"
#include "core/storage/token_storage.h"
#include "core/utils/clock.h"
#include "features/connect/clash_stats_store.h"
#include "features/connect/connect_cubit.h"
#include "features/connect/vpn_config_loader.h"
#include "features/desktop/deep_link_service.h"
#include "features/desktop/hot_key_service.h"
#include "features/desktop/hot_key_storage.h"
#include "features/desktop/menu_bar_service.h"
#include "features/desktop/url_protocol.h"
#include "features/home/home_shell_controller.h"
#include "features/node/node_repository.h"
#include "features/node/node_storage.h"
#include "features/premium/checkout_screen_tracker.h"
#include "features/premium/pending_checkout_storage.h"
#include "features/profile/profile_cubit.h"
#include "platform/command_runner.h"
#include "platform/link_source.h"
#include "platform/preferences.h"
#include "platform/window_control.h"
#include "shared/toast_center.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QStandardPaths>

namespace {

// The desktop channels' views of the rest of the client. Each reads the registry when called, as
// the holders behind them are made on first use.
class RegistryDesktopConnection final : public DesktopConnection {
public:
    // Stores the reference and looks nothing up, so making the adapter does not make ConnectCubit
    // or the stores behind it.
    explicit RegistryDesktopConnection(Registry &r) : m_r(r) {}
    ConnectState connectState() const override { return m_r.get<ConnectCubit>().state(); }
    Stats stats() const override
    {
        // Stats is filled by position: latency, then the down rate, then the up rate. A change to
        // the order of its fields has to be repeated here.
        const ClashStatsStore &s = m_r.get<ClashStatsStore>();
        return Stats{s.latency(), s.downRate(), s.upRate()};
    }
    // The optional is passed on as the loader gives it, so callers must handle having no
    // configuration.
    std::optional<QString> configJson() const override { return m_r.get<VpnConfigLoader>().cachedConfigJson(); }
    QCoro::Task<ClashApiResult> coreConnections() override
    {
        // The result goes back unexamined; telling a failed request from a good one is the
        // caller's job.
        return m_r.get<ClashApiClient>().request(QStringLiteral("GET"), QStringLiteral("/connections"));
    }
    // The cubit's task is handed straight to the caller, who has to await it to learn when the
    // work ends or that it threw.
    QCoro::Task<> toggle() override { return m_r.get<ConnectCubit>().toggleAsync(); }
    QCoro::Task<> selectSmart() override { return m_r.get<ConnectCubit>().selectSmartAsync(); }
    void selectNode(const VpnNode &node) override { m_r.get<ConnectCubit>().selectNode(node); }
    // Makes the cubit if nothing has used it yet, unlike RegistryClientRestart::stopVpn, which
    // checks isMade first.
    QCoro::Task<> disconnectForQuit() override { return m_r.get<ConnectCubit>().disconnectForQuit(); }

private:
    Registry &m_r;
};

// Account and node data for the tray. nodeCache answers at once from storage, while fetchNodes
// asks the repository and may suspend.
class RegistryTrayAccount final : public TrayAccount {
public:
    explicit RegistryTrayAccount(Registry &r) : m_r(r) {}
    QString email() const override { return m_r.get<ProfileCubit>().email(); }
    bool isPremium() const override { return m_r.get<ProfileCubit>().isPremium(); }
    std::optional<NodeCache> nodeCache() const override { return m_r.get<NodeStorage>().readNodeCache(); }
    // A failed fetch becomes nullopt and its error detail is dropped here. A successful fetch of
    // zero nodes still gives an optional holding an empty list, so callers can tell "failed" from
    // "no nodes".
    QCoro::Task<std::optional<QList<VpnNode>>> fetchNodes() override
    {
        auto result = co_await m_r.get<NodeRepository>().fetchNodes();
        if (!result)
            co_return std::nullopt;
        co_return std::optional<QList<VpnNode>>(*result);
    }

private:
    Registry &m_r;
};

// Window, routing, sign-in and toast access for the desktop services, each call forwarded to the
// registry's current holder.
class RegistryDesktopShell final : public DesktopShell {
public:
    explicit RegistryDesktopShell(Registry &r) : m_r(r) {}
    // Signed in means only that the token storage reports a token; no request is made here to
    // check it.
    QCoro::Task<bool> signedIn() override { return m_r.get<TokenStorage>().hasToken(); }
    QCoro::Task<> showWindow() override
    {
        // The window is shown before it is focused, because a hidden window cannot take the focus.
        WindowControl &window = m_r.get<WindowControl>();
        window.show();
        window.focus();
        // Nothing is awaited above, so this statement is what makes the function a coroutine and
        // gives the caller a finished task.
        co_return;
    }
    void openSettings() override
    {
        AppRouter &router = m_r.get<AppRouter>();
        // Keeps a second settings page from being stacked on the first. The match is exact: at
        // "/settings" nothing is pushed, while at "/home" or at a path below "/settings" the page
        // is.
        if (router.path() != QLatin1String("/settings"))
            router.push(QStringLiteral("/settings"));
    }
    void infoToast(const QString &message) override { m_r.get<ToastCenter>().show(ToastCenter::Kind::Info, message); }

private:
    Registry &m_r;
};

} // namespace

// The factories run on first use, so the order among the lazy registrations does not matter, but
// whatever they look up must be registered by then. The two isRegistered checks are different:
// they look at the registry at the moment this function runs.
void composeDesktop(Registry &r)
{
    r.registerLazy<MethodChannelHost>([] { return std::make_shared<MethodChannelHost>(); });
    r.registerLazy<HotKeyStorage>([&r] { return std::make_shared<HotKeyStorage>(r.shared<Preferences>()); });
    r.registerLazy<DesktopConnection>([&r] { return std::make_shared<RegistryDesktopConnection>(r); });
    r.registerLazy<TrayAccount>([&r] { return std::make_shared<RegistryTrayAccount>(r); });
    r.registerLazy<DesktopShell>([&r] { return std::make_shared<RegistryDesktopShell>(r); });
    r.registerLazy<HotKeyService>([&r] {
        // The channel host, connection and shell are the same registry instances that
        // MenuBarService gets below.
        return std::make_shared<HotKeyService>(r.get<MethodChannelHost>(), r.get<DesktopConnection>(),
                                               r.get<DesktopShell>(), r.get<HotKeyStorage>(), Clock::system());
    });
    r.registerLazy<MenuBarService>([&r] {
        // Making the service also makes ConnectCubit, ProfileCubit and LanguageManager, because
        // the connections need live senders. They are set up inside the factory, so they exist
        // exactly once, with the one instance the registry holds.
        auto service = std::make_shared<MenuBarService>(r.get<MethodChannelHost>(), r.get<DesktopConnection>(),
                                                        r.get<TrayAccount>(), r.get<DesktopShell>());
        // The raw pointer is the receiver of the connections, so Qt drops them when the service is
        // destroyed and no signal reaches a dead object.
        MenuBarService *s = service.get();
        QObject::connect(&r.get<ConnectCubit>(), &ConnectCubit::stateChanged, s,
                         &MenuBarService::onConnectStateChanged);
        QObject::connect(&r.get<ProfileCubit>(), &ProfileCubit::stateChanged, s, &MenuBarService::onProfileChanged);
        QObject::connect(&r.get<LanguageManager>(), &LanguageManager::languageChanged, s,
                         &MenuBarService::onLanguageChanged);
        return service;
    });
    // A link source registered earlier wins; ManualLinkSource is the fallback. A platform's own
    // source therefore has to be registered before composeDesktop runs.
    if (!r.isRegistered<LinkSource>())
        r.registerLazy<LinkSource>([] { return std::make_shared<ManualLinkSource>(); });
    r.registerLazy<DeepLinkService>([&r] {
        DeepLinkService::Operations ops;
        // With two checkout pages showing, 2 > 0 gives true; with none, false.
        ops.pendingScreenShowing = [&r] { return r.get<CheckoutScreenTracker>().showingCount() > 0; };
        ops.pollNow = [&r] { r.get<CheckoutScreenTracker>().pollNowIfShowing(); };
        // Returns whether a home shell was there to take the request. false means nothing was
        // resumed, for example while no shell exists yet. The shell is looked up on each call
        // because it belongs to a page and can go away.
        ops.resume = [] {
            HomeShellController *shell = HomeShellController::current();
            if (!shell)
                return false;
            shell->resumePendingCheckout();
            return true;
        };
        return std::make_shared<DeepLinkService>(r.get<PendingCheckoutStorage>(), r.get<LinkSource>(), std::move(ops));
    });
    // As with the link source, a runner registered beforehand is kept.
    if (!r.isRegistered<CommandRunner>())
        r.registerLazy<CommandRunner>([] { return std::make_shared<ProcessCommandRunner>(); });
}

namespace DesktopStartup {
// Call after composeDesktop. Each get makes its service on the spot, and each init task goes to
// startGuarded with a label, so this function returns without waiting for any of them.
void start(Registry &r)
{
    AppStartup::startGuarded(r.get<DeepLinkService>().init(), "Deep links");
    const QString executable = QCoreApplication::applicationFilePath();
    // Shared ownership, so the runner stays alive for as long as the registration coroutine holds
    // its copy.
    std::shared_ptr<CommandRunner> runner = r.shared<CommandRunner>();
#ifdef Q_OS_WIN
    // The runner and path are passed as parameters, not captured. A coroutine copies its
    // parameters into its own frame, while captures live in the lambda object, a temporary that is
    // gone once this statement ends, possibly before the coroutine resumes.
    AppStartup::startGuarded(
        [](std::shared_ptr<CommandRunner> runner, QString exe) -> QCoro::Task<> {
            co_await registerWindowsUrlProtocol(*runner, exe);
        }(runner, executable),
        "Link scheme registration");
#else
    // Parameters instead of captures for the same lifetime reason as in the Windows branch. This
    // variant also needs the user's generic data folder, on Linux usually ~/.local/share.
    AppStartup::startGuarded(
        [](std::shared_ptr<CommandRunner> runner, QString exe) -> QCoro::Task<> {
            co_await registerDesktopUrlProtocol(*runner, exe,
                                                QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
        }(runner, executable),
        "Link scheme registration");
#endif
    // This first get runs the factory above, so the state, profile and language connections are in
    // place before init starts.
    AppStartup::startGuarded(r.get<MenuBarService>().init(), "Tray channel");
    AppStartup::startGuarded(r.get<HotKeyService>().init(), "Global shortcut");
}
} // namespace DesktopStartup

// QML calls this to obtain the singleton. It returns the registry's instance, so QML and C++ share
// one service instead of the engine building a second.
HotKeyService *HotKeyService::create(QQmlEngine *, QJSEngine *)
{
    return registrySingleton<HotKeyService>();
}

// The same bridge as HotKeyService::create, for the tray service.
MenuBarService *MenuBarService::create(QQmlEngine *, QJSEngine *)
{
    return registrySingleton<MenuBarService>();
}

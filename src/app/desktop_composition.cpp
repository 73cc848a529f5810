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

std::function<QCoro::Task<>()> showAndFocusWindow(Registry &r)
{
    return [&r]() -> QCoro::Task<> {
        WindowControl &window = r.get<WindowControl>();
        window.show();
        window.focus();
        co_return;
    };
}

MenuBarService::Deps menuBarDeps(Registry &r)
{
    MenuBarService::Deps d;
    d.connectState = [&r] { return r.get<ConnectCubit>().state(); };
    d.stats = [&r] {
        const ClashStatsStore &s = r.get<ClashStatsStore>();
        return MenuBarService::Stats{s.latency(), s.downRate(), s.upRate()};
    };
    d.email = [&r] { return r.get<ProfileCubit>().email(); };
    d.isPremium = [&r] { return r.get<ProfileCubit>().isPremium(); };
    d.readNodeCache = [&r] { return r.get<NodeStorage>().readNodeCache(); };
    d.fetchNodes = [&r]() -> QCoro::Task<std::optional<QList<VpnNode>>> {
        auto result = co_await r.get<NodeRepository>().fetchNodes();
        if (!result)
            co_return std::nullopt;
        co_return std::optional<QList<VpnNode>>(*result);
    };
    d.configJson = [&r] { return r.get<VpnConfigLoader>().cachedConfigJson(); };
    d.coreRequest = [&r](QString method, QString path) { return r.get<ClashApiClient>().request(method, path); };
    d.toggle = [&r] { return r.get<ConnectCubit>().toggleAsync(); };
    d.selectSmart = [&r] { return r.get<ConnectCubit>().selectSmartAsync(); };
    d.selectNode = [&r](const VpnNode &node) { r.get<ConnectCubit>().selectNode(node); };
    d.disconnectForQuit = [&r] { return r.get<ConnectCubit>().disconnectForQuit(); };
    d.openSettings = [&r] {
        AppRouter &router = r.get<AppRouter>();
        if (router.path() != QLatin1String("/settings"))
            router.push(QStringLiteral("/settings"));
    };
    d.signedIn = [&r] { return r.get<TokenStorage>().hasToken(); };
    d.showWindow = showAndFocusWindow(r);
    return d;
}

} // namespace

void composeDesktop(Registry &r)
{
    r.registerLazy<MethodChannelHost>([] { return std::make_shared<MethodChannelHost>(); });
    r.registerLazy<HotKeyStorage>([&r] { return std::make_shared<HotKeyStorage>(r.shared<Preferences>()); });
    r.registerLazy<HotKeyService>([&r] {
        HotKeyService::Deps d;
        d.signedIn = [&r] { return r.get<TokenStorage>().hasToken(); };
        d.connectStatus = [&r] { return r.get<ConnectCubit>().state().status; };
        d.toggle = [&r] { AppStartup::startGuarded(r.get<ConnectCubit>().toggleAsync(), "Shortcut toggle"); };
        d.showWindow = showAndFocusWindow(r);
        d.infoToast = [&r](const QString &message) { r.get<ToastCenter>().show(ToastCenter::Kind::Info, message); };
        return std::make_shared<HotKeyService>(r.get<MethodChannelHost>(), std::move(d), r.get<HotKeyStorage>(),
                                               Clock::system());
    });
    r.registerLazy<MenuBarService>([&r] {
        auto service = std::make_shared<MenuBarService>(r.get<MethodChannelHost>(), menuBarDeps(r));
        MenuBarService *s = service.get();
        QObject::connect(&r.get<ConnectCubit>(), &ConnectCubit::stateChanged, s,
                         &MenuBarService::onConnectStateChanged);
        QObject::connect(&r.get<ProfileCubit>(), &ProfileCubit::stateChanged, s, &MenuBarService::onProfileChanged);
        QObject::connect(&r.get<LanguageManager>(), &LanguageManager::languageChanged, s,
                         &MenuBarService::onLanguageChanged);
        return service;
    });
    if (!r.isRegistered<LinkSource>())
        r.registerLazy<LinkSource>([] { return std::make_shared<ManualLinkSource>(); });
    r.registerLazy<DeepLinkService>([&r] {
        DeepLinkService::Operations ops;
        ops.pendingScreenShowing = [&r] { return r.get<CheckoutScreenTracker>().showingCount() > 0; };
        ops.pollNow = [&r] { r.get<CheckoutScreenTracker>().pollNowIfShowing(); };
        ops.resume = [] {
            HomeShellController *shell = HomeShellController::current();
            if (!shell)
                return false;
            shell->resumePendingCheckout();
            return true;
        };
        return std::make_shared<DeepLinkService>(r.get<PendingCheckoutStorage>(), r.get<LinkSource>(), std::move(ops));
    });
    if (!r.isRegistered<CommandRunner>())
        r.registerLazy<CommandRunner>([] { return std::make_shared<ProcessCommandRunner>(); });
}

namespace DesktopStartup {
void start(Registry &r)
{
    AppStartup::startGuarded(r.get<DeepLinkService>().init(), "Deep links");
    const QString executable = QCoreApplication::applicationFilePath();
    std::shared_ptr<CommandRunner> runner = r.shared<CommandRunner>();
#ifdef Q_OS_WIN
    AppStartup::startGuarded(
        [](std::shared_ptr<CommandRunner> runner, QString exe) -> QCoro::Task<> {
            co_await registerWindowsUrlProtocol(*runner, exe);
        }(runner, executable),
        "Link scheme registration");
#else
    AppStartup::startGuarded(
        [](std::shared_ptr<CommandRunner> runner, QString exe) -> QCoro::Task<> {
            co_await registerDesktopUrlProtocol(*runner, exe,
                                                QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
        }(runner, executable),
        "Link scheme registration");
#endif
    AppStartup::startGuarded(r.get<MenuBarService>().init(), "Tray channel");
    AppStartup::startGuarded(r.get<HotKeyService>().init(), "Global shortcut");
}
} // namespace DesktopStartup

HotKeyService *HotKeyService::create(QQmlEngine *, QJSEngine *)
{
    return registrySingleton<HotKeyService>();
}

MenuBarService *MenuBarService::create(QQmlEngine *, QJSEngine *)
{
    return registrySingleton<MenuBarService>();
}

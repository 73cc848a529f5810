/*
 * Assembles the self-updater and links it to the home shell. The update service feeds UpdateCubit,
 * whose changes are forwarded to the shell, and the shell's dialog callback leads back to
 * UpdateDialogs. The installer sees the VPN only through a small adapter that can report and stop
 * it. The factories resolve through di() and not through the parameter, so composeUpdate expects
 * to be given that same registry.
 */
#include "app/update_composition.h"

#include "app/app_startup.h"
#include "core/config/env_config.h"
#include "core/di/registry.h"
#include "core/network/api/app_update_api.h"
#include "core/network/dio_client.h"
#include "core/startup/startup_gate.h"
#include "core/utils/clock.h"
#include "features/connect/connect_cubit.h"
#include "features/home/home_shell_controller.h"
#include "features/settings/account_tools.h"
#include "features/update/appcast_update_service.h"
#include "features/update/update_cubit.h"
#include "features/update/update_dialogs.h"
#include "platform/app_folders.h"
#include "platform/command_runner.h"
#include "platform/preferences.h"
#include "shared/toast_center.h"

#include <QDir>

namespace {

QString appNameOr(const AppVersion &v)
{
    return v.appName.isEmpty() ? QStringLiteral("ORVA VPN") : v.appName;
}

// For display only: the dash fills the dialog text, while the update service is given the raw
// version field.
QString versionOr(const AppVersion &v)
{
    return v.version.isEmpty() ? QStringLiteral("—") : v.version;
}

// The home shell opens the dialog for results of automatic checks, once the start-up gate is open.
void forwardToHomeShell(UpdateCubit &cubit)
{
    // Looked up once, when the update cubit is created. Without a registered gate, results are
    // forwarded immediately.
    StartupGate *gate = di().isRegistered<StartupGate>() ? &di().get<StartupGate>() : nullptr;
    // Reads the cubit's current state on every call and carries nothing over from the signal. A
    // result that arrives while the gate is closed is therefore not lost: the first call returns
    // early, and readyChanged runs the same code again once the gate is ready.
    const auto forward = [&cubit, gate] {
        if (gate && !gate->isReady())
            return;
        if (HomeShellController *shell = HomeShellController::current())
            shell->onUpdateState(cubit.offersUpdate(), cubit.userInitiated());
    };
    // The cubit is also the context object, so Qt drops both connections when it is destroyed and
    // the captured reference is not used afterwards.
    QObject::connect(&cubit, &UpdateCubit::stateChanged, &cubit, forward);
    if (gate)
        QObject::connect(gate, &StartupGate::readyChanged, &cubit, forward);
}

// The connection as the installer sees it; it may be absent in a composition without the VPN.
class ConnectInstallVpnControl final : public InstallVpnControl {
public:
    bool active() const override
    {
        if (!di().isRegistered<ConnectCubit>())
            return false;
        // A connection still being set up counts as active, so the installer knows to stop that as
        // well.
        const ConnectStatus s = di().get<ConnectCubit>().status();
        return s == ConnectStatus::Connected || s == ConnectStatus::Connecting;
    }
    QCoro::Task<> stop() override
    {
        if (!di().isRegistered<ConnectCubit>())
            co_return;
        ConnectCubit &connect = di().get<ConnectCubit>();
        // The two active states need different calls: an established connection is disconnected, a
        // pending attempt is cancelled. Either is awaited, so the caller continues only after it
        // has finished; in other states there is nothing to stop.
        if (connect.status() == ConnectStatus::Connected) {
            QCoro::Task<> stop = connect.disconnect();
            co_await stop;
        } else if (connect.status() == ConnectStatus::Connecting) {
            QCoro::Task<> stop = connect.cancelConnect();
            co_await stop;
        }
    }
};

} // namespace

void composeUpdate(Registry &r)
{
    r.registerLazy<AppUpdateApi>([] { return std::make_shared<AppUpdateApi>(di().get<DioClient>().httpClient()); });
    r.registerLazy<DesktopUpdateService>([]() -> std::shared_ptr<DesktopUpdateService> {
        const AppVersion &v = di().get<AppVersion>();
        AppcastUpdateConfig config;
#ifdef ORVA_DEV_APPCAST_URL
        // A developer build made for the stand-in service reads the stand-in's feed.
        config.feedUrl = QStringLiteral(ORVA_DEV_APPCAST_URL);
#else
        config.feedUrl = di().get<EnvConfig>().windowsAppcastUrl();
#endif
        config.runningVersion = v.version;
        // The build number is text and may be empty or malformed. " 120 " becomes 120, while ""
        // and "1.2" fail to parse and become 0.
        bool ok = false;
        const qint64 build = v.buildNumber.trimmed().toLongLong(&ok);
        config.runningBuild = ok ? build : 0;
        config.downloadDir =
            QDir(AppFolders::platformDefault()->applicationSupport()).filePath(QStringLiteral("updates"));
        return std::make_shared<AppcastUpdateService>(
            config, Ed25519UpdateVerifier(builtInUpdatePublicKey()), di().get<AppUpdateApi>(),
            std::make_shared<ProcessCommandRunner>(),
            // Ends the client the way every exit does: VPN stopped and proxy cleared first.
            []() -> QCoro::Task<> {
                QCoro::Task<> quit = AppStartup::quit();
                co_await quit;
            });
    });
    r.registerLazy<UpdateCubit>([] {
        auto cubit =
            std::make_shared<UpdateCubit>(di().get<Preferences>(), di().get<DesktopUpdateService>(), Clock::system());
        // Connected before the cubit leaves the factory, so state changes caused by its first user
        // already reach the shell.
        forwardToHomeShell(*cubit);
        return cubit;
    });
    r.registerLazy<InstallVpnControl>([] { return std::make_shared<ConnectInstallVpnControl>(); });
    r.registerLazy<UpdateDialogs>([] {
        return std::make_shared<UpdateDialogs>(di().get<UpdateCubit>(), di().get<ToastCenter>(),
                                               di().get<InstallVpnControl>());
    });
    // Registered ready-made, unlike the lazy entries above, but it holds just a callback. The
    // dialogs, and with them the cubit and the service, are resolved when the callback runs. Name
    // and version pass through the fallbacks, so the dialog has no blank fields.
    r.registerReady<HomeUpdateDialog>(std::make_shared<HomeUpdateDialog>(HomeUpdateDialog{[]() -> QCoro::Task<> {
        const AppVersion &v = di().get<AppVersion>();
        QCoro::Task<> dialog = di().get<UpdateDialogs>().showUpdateDialog(appNameOr(v), versionOr(v));
        co_await dialog;
    }}));
}

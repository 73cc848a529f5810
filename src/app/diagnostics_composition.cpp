#include "app/composition.h"

#include "base/logging.h"
#include "core/config/env_config.h"
#include "core/di/registry.h"
#include "core/network/exchange_logger.h"
#include "core/storage/token_storage.h"
#include "features/connect/connect_cubit.h"
#include "features/connect/log_storage_service.h"
#include "features/diagnostics/app_log_collector.h"
#include "features/diagnostics/dev_menu_controller.h"
#include "shared/toast_center.h"

#include <QCoreApplication>

namespace {

DevMenuController::Deps devMenuDeps(Registry &r)
{
    DevMenuController::Deps d;
    d.effectiveBaseUrl = [&r] { return r.get<EnvConfig>().apiBaseUrl(); };
    d.builtInBaseUrl = EnvConfig::builtInApiBaseUrl();
    d.fallbackBaseUrl = [] {
        const QString asset = EnvConfig::readBuiltInAsset().value(EnvConfig::Keys::apiBaseUrl).trimmed();
        return asset.isEmpty() ? EnvConfig::builtInApiBaseUrl() : asset;
    };
    d.setOverride = [&r](const QString &url) { return r.get<EnvConfig>().setOverrideApiBaseUrl(url); };
    d.clearOverride = [&r] { return r.get<EnvConfig>().clearOverrideApiBaseUrl(); };
    d.clearTokens = [&r]() -> QCoro::Task<bool> {
        const auto cleared = co_await r.get<TokenStorage>().clear();
        if (!cleared)
            qCWarning(lcAuth) << "the stored tokens could not be removed; the API address stays";
        co_return cleared.has_value();
    };
    d.stopVpn = [&r]() -> QCoro::Task<> {
        if (!r.isMade<ConnectCubit>())
            co_return;
        try {
            co_await r.get<ConnectCubit>().disconnectForQuit();
        } catch (const std::exception &e) {
            qCWarning(lcVpn) << "stopping the VPN core before the restart failed:" << e.what();
        }
    };
    d.flushLog = [&r]() -> QCoro::Task<> {
        try {
            co_await r.get<LogStorageService>().flush();
        } catch (const std::exception &e) {
            qCWarning(lcCore) << "the diagnostic log could not be flushed before the restart:" << e.what();
        }
    };
    d.toastSuccess = [&r](const QString &message) { r.get<ToastCenter>().show(ToastCenter::Kind::Success, message); };
    d.exitProcess = [](int code) { QCoreApplication::exit(code); };
    return d;
}

} // namespace

// The diagnostics screens and the developer menu: the in-app log collector fed by the exchange
// logger, and what the developer menu's holder needs; DiagnosticsScreens makes the per-page holders.
void composeDiagnostics(Registry &r)
{
    r.registerLazy<AppLogCollector>([] { return std::make_shared<AppLogCollector>(AppLogCollector::kDefaultLimit); });
    r.registerLazy<DevMenuController::Deps>([&r] { return std::make_shared<DevMenuController::Deps>(devMenuDeps(r)); });
    if (r.isRegistered<ExchangeLogger>()) {
        std::weak_ptr<AppLogCollector> collector = r.shared<AppLogCollector>();
        r.get<ExchangeLogger>().setSink([collector](const QString &line) {
            if (auto c = collector.lock())
                c->append(line);
        });
    }
}

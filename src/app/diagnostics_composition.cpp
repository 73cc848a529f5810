/*
 * Connects the diagnostics area to the rest of the client. Two adapters let the developer menu
 * change the API address through EnvConfig and carry out the steps of a restart: clearing tokens,
 * stopping the VPN, flushing the log and exiting. composeDiagnostics registers them with the log
 * collector and points the exchange logger's sink at that collector. The order of the restart
 * steps is up to the caller.
 */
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

// The developer menu's address setting is the configuration's override.
class EnvApiAddressSettings final : public ApiAddressSettings {
public:
    explicit EnvApiAddressSettings(Registry &r) : m_r(r) {}
    QString effective() const override { return m_r.get<EnvConfig>().apiBaseUrl(); }
    // Reads the asset itself, so an active override has no effect on the answer. An asset value of
    // only spaces trims to empty and gives the built-in address.
    QString withoutOverride() const override
    {
        const QString asset = EnvConfig::readBuiltInAsset().value(EnvConfig::Keys::apiBaseUrl).trimmed();
        return asset.isEmpty() ? EnvConfig::builtInApiBaseUrl() : asset;
    }
    QString builtIn() const override { return EnvConfig::builtInApiBaseUrl(); }
    Stored setOverride(const QString &url) override { return m_r.get<EnvConfig>().setOverrideApiBaseUrl(url); }
    Stored clearOverride() override { return m_r.get<EnvConfig>().clearOverrideApiBaseUrl(); }

private:
    Registry &m_r;
};

// Failures to stop the VPN or flush the log are logged and swallowed here, while a failure to
// clear tokens is reported to the caller.
class RegistryClientRestart final : public ClientRestart {
public:
    explicit RegistryClientRestart(Registry &r) : m_r(r) {}
    QCoro::Task<bool> clearTokens() override
    {
        // A failure is both logged and returned as false, so the caller can stop before changing
        // the address.
        const auto cleared = co_await m_r.get<TokenStorage>().clear();
        if (!cleared)
            qCWarning(lcAuth) << "the stored tokens could not be removed; the API address stays";
        co_return cleared.has_value();
    }
    void announce(const QString &message) override { m_r.get<ToastCenter>().show(ToastCenter::Kind::Success, message); }
    QCoro::Task<> stopVpn() override
    {
        // get would make the cubit just to disconnect it; if it was never made, there is no
        // connection of its to stop.
        if (!m_r.isMade<ConnectCubit>())
            co_return;
        // An error derived from std::exception must not block the restart, so it ends as a
        // warning.
        try {
            co_await m_r.get<ConnectCubit>().disconnectForQuit();
        } catch (const std::exception &e) {
            qCWarning(lcVpn) << "stopping the VPN core before the restart failed:" << e.what();
        }
    }
    QCoro::Task<> flushLog() override
    {
        try {
            co_await m_r.get<LogStorageService>().flush();
        } catch (const std::exception &e) {
            qCWarning(lcCore) << "the diagnostic log could not be flushed before the restart:" << e.what();
        }
    }
    // Asks the event loop to return with this code. Unlike std::exit it comes back to the caller,
    // so code after the call still runs.
    void exitProcess(int code) override { QCoreApplication::exit(code); }

private:
    Registry &m_r;
};

} // namespace

// The diagnostics screens and the developer menu: the in-app log collector fed by the exchange
// logger, and what the developer menu's holder needs; DiagnosticsScreens makes the per-page holders.
void composeDiagnostics(Registry &r)
{
    r.registerLazy<AppLogCollector>([] { return std::make_shared<AppLogCollector>(AppLogCollector::kDefaultLimit); });
    r.registerLazy<ApiAddressSettings>([&r] { return std::make_shared<EnvApiAddressSettings>(r); });
    r.registerLazy<ClientRestart>([&r] { return std::make_shared<RegistryClientRestart>(r); });
    // The logger must already be registered when this function runs, or no sink is set. Despite
    // the lazy registration above, this branch makes the collector and the logger at once.
    if (r.isRegistered<ExchangeLogger>()) {
        // The sink holds only a weak reference, so the logger does not keep the collector alive.
        // Once the collector is gone, lines are dropped.
        std::weak_ptr<AppLogCollector> collector = r.shared<AppLogCollector>();
        r.get<ExchangeLogger>().setSink([collector](const QString &line) {
            if (auto c = collector.lock())
                c->append(line);
        });
    }
}

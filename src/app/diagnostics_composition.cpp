#include "app/composition.h"
#include "app/diagnostics_screens.h"

#include "base/logging.h"
#include "core/analytics/firebase_bootstrap.h"
#include "core/config/env_config.h"
#include "core/di/registry.h"
#include "core/network/clash_api_client.h"
#include "core/network/exchange_logger.h"
#include "core/storage/token_storage.h"
#include "features/connect/clash_log_store.h"
#include "features/connect/connect_cubit.h"
#include "features/connect/log_storage_service.h"
#include "features/diagnostics/app_log_collector.h"
#include "features/diagnostics/clash_connections_cubit.h"
#include "features/diagnostics/clash_console_cubit.h"
#include "features/diagnostics/clash_logs_export.h"
#include "features/diagnostics/clash_proxies_cubit.h"
#include "features/diagnostics/dev_menu_controller.h"
#include "features/diagnostics/diagnostics_text.h"
#include "shared/toast_center.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QJSEngine>
#include <QPointer>
#include <QStandardPaths>

namespace {

void toast(ToastCenter::Kind kind, const QString &message, const QString &description, int durationMs)
{
    di().get<ToastCenter>().show(kind, message, description, durationMs);
}

void copyText(const QString &text)
{
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        app->clipboard()->setText(text);
}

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
// logger, and the per-page holders that DiagnosticsScreens hands out.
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

DiagnosticsScreens *DiagnosticsScreens::create(QQmlEngine *, QJSEngine *)
{
    auto *self = new DiagnosticsScreens;
    QJSEngine::setObjectOwnership(self, QJSEngine::JavaScriptOwnership);
    return self;
}

ClashLogsExport *DiagnosticsScreens::logsExport(QObject *owner)
{
    ClashLogsExport::Deps d;
    d.downloadsFolder = [] { return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation); };
    d.documentsFolder = [] { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); };
    d.copyText = &copyText;
    d.now = [] { return QDateTime::currentDateTime(); };
    d.toast = &toast;
    return new ClashLogsExport(di().get<ClashLogStore>(), std::move(d), owner);
}

ClashProxiesCubit *DiagnosticsScreens::proxies(QObject *owner)
{
    return new ClashProxiesCubit(di().get<ClashApiClient>(), &toast, owner);
}

ClashConnectionsCubit *DiagnosticsScreens::connections(QObject *owner)
{
    return new ClashConnectionsCubit(di().get<ClashApiClient>(), &toast, std::chrono::milliseconds(1500), owner);
}

ClashConsoleCubit *DiagnosticsScreens::console(QObject *owner)
{
    return new ClashConsoleCubit(di().get<ClashApiClient>(), &toast, &copyText, owner);
}

DevMenuController *DiagnosticsScreens::devMenu(QObject *owner)
{
    return new DevMenuController(di().get<DevMenuController::Deps>(), owner);
}

QString DiagnosticsScreens::envLine() const
{
    std::optional<AppVersion> version;
    if (di().isRegistered<AppVersion>())
        version = di().get<AppVersion>();
    const EnvConfig &env = di().get<EnvConfig>();
    return DiagnosticsText::envLine(version, env.isProd(), env.apiBaseUrl(), env.clashApiBaseUrl());
}

bool DiagnosticsScreens::isProd() const
{
    return di().get<EnvConfig>().isProd();
}

AppLogCollector *DiagnosticsScreens::appLogs() const
{
    if (!di().isRegistered<AppLogCollector>())
        return nullptr;
    AppLogCollector *collector = &di().get<AppLogCollector>();
    QJSEngine::setObjectOwnership(collector, QJSEngine::CppOwnership);
    return collector;
}

QString DiagnosticsScreens::crashTestText() const
{
    return QStringLiteral(
               "Crashlytics is inactive here (windows, isReady=%1). It only runs on iOS/Android \u2014 build "
               "there with crash reporting on (ENV=prod, or ENABLE_CRASH_REPORTING=true in .env.dev).")
        .arg(FirebaseBootstrap::crashReportingReady() ? QStringLiteral("true") : QStringLiteral("false"));
}

/*
 * Builds the objects behind the diagnostics pages. Each factory method takes its dependencies from
 * the global registry, passes plain functions for toasts and copying, and gives the result to the
 * asking page through ownedByPage. The remaining getters read app-wide state directly.
 * composeDiagnostics must have run before devMenu is called.
 */
#include "app/diagnostics_screens.h"

#include "app/page_holder.h"
#include "core/analytics/firebase_bootstrap.h"
#include "core/config/env_config.h"
#include "core/di/registry.h"
#include "core/network/clash_api_client.h"
#include "core/utils/clock.h"
#include "features/connect/clash_log_store.h"
#include "features/diagnostics/diagnostics_text.h"
#include "platform/app_folders.h"
#include "shared/toast_center.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QJSEngine>

namespace {

// A free function, so its address can serve as the callback. The toast center is looked up on each
// call and not stored in the holders.
void toast(ToastCenter::Kind kind, const QString &message, const QString &description, int durationMs)
{
    di().get<ToastCenter>().show(kind, message, description, durationMs);
}

// The clipboard belongs to QGuiApplication. With a plain QCoreApplication, or no application
// object at all, the cast gives null and nothing is copied.
void copyText(const QString &text)
{
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        app->clipboard()->setText(text);
}

} // namespace

ClashLogsExport *DiagnosticsScreens::logsExport(QObject *owner)
{
    return ownedByPage(owner,
                       std::make_unique<ClashLogsExport>(di().get<ClashLogStore>(), AppFolders::platformDefault(),
                                                         Clock::system(), &copyText, &toast));
}

ClashProxiesCubit *DiagnosticsScreens::proxies(QObject *owner)
{
    return ownedByPage(owner, std::make_unique<ClashProxiesCubit>(di().get<ClashApiClient>(), &toast));
}

ClashConnectionsCubit *DiagnosticsScreens::connections(QObject *owner)
{
    return ownedByPage(owner, std::make_unique<ClashConnectionsCubit>(di().get<ClashApiClient>(), &toast,
                                                                      std::chrono::milliseconds(1500)));
}

ClashConsoleCubit *DiagnosticsScreens::console(QObject *owner)
{
    return ownedByPage(owner, std::make_unique<ClashConsoleCubit>(di().get<ClashApiClient>(), &toast, &copyText));
}

// The controller is new for each page, but the address settings and restart adapter it works on
// are the shared ones from the registry.
DevMenuController *DiagnosticsScreens::devMenu(QObject *owner)
{
    return ownedByPage(owner,
                       std::make_unique<DevMenuController>(di().get<ApiAddressSettings>(), di().get<ClientRestart>()));
}

// The version stays empty when AppVersion is not registered, and the formatter receives that empty
// optional instead of the lookup being tried.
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

// Null when the collector is not registered, so QML has to check before using it.
AppLogCollector *DiagnosticsScreens::appLogs() const
{
    if (!di().isRegistered<AppLogCollector>())
        return nullptr;
    AppLogCollector *collector = &di().get<AppLogCollector>();
    // The registry owns the collector. Marking it as C++ owned keeps QML's garbage collector from
    // deleting it.
    QJSEngine::setObjectOwnership(collector, QJSEngine::CppOwnership);
    return collector;
}

// Only the readiness flag varies; it is spelled out as a word so the text reads isReady=true or
// isReady=false.
QString DiagnosticsScreens::crashTestText() const
{
    return QStringLiteral(
               "Crashlytics is inactive here (windows, isReady=%1). It only runs on iOS/Android \u2014 build "
               "there with crash reporting on (ENV=prod, or ENABLE_CRASH_REPORTING=true in .env.dev).")
        .arg(FirebaseBootstrap::crashReportingReady() ? QStringLiteral("true") : QStringLiteral("false"));
}

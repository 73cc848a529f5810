#include "app/composition.h"

#include "app/app_routes.h"
#include "core/di/qml_singleton.h"
#include "core/di/registry.h"
#include "core/language/language_manager.h"
#include "core/router/app_router.h"
#include "features/app/adaptive.h"
#include "features/auth/auth_validation.h"
#include "features/home/home_texts.h"
#include "platform/reduced_motion.h"
#include "platform/system_languages.h"
#include "platform/url_opener.h"
#include "platform/window_control.h"
#include "shared/app_toast.h"
#include "shared/settings_save_notice.h"
#include "shared/toast_center.h"

// The app-wide objects every screen reaches: the router, the toasts, the language, the window, the
// link opener, the system's motion and language settings and the layout units. Each is one object of the
// registry, handed to C++ users through their constructors and to QML as a singleton.
void composeShell(Registry &r)
{
    r.registerLazy<RouteTable>([] { return appRoutes(); });
    r.registerLazy<AppRouter>([&r] { return std::make_shared<AppRouter>(r.shared<RouteTable>(), routerHooks(r)); });
    r.registerLazy<ToastCenter>([] { return std::make_shared<ToastCenter>(nullptr); });
    r.registerLazy<AppToast>([&r] { return std::make_shared<AppToast>(r.get<ToastCenter>()); });
    r.registerLazy<SettingsSaveNotice>([&r] {
        return std::make_shared<SettingsSaveNotice>([&r](const QString &message, const QString &detail) {
            r.get<ToastCenter>().show(ToastCenter::Kind::Warning, message, detail, 8000);
        });
    });
    r.registerLazy<WindowControl>([] { return std::make_shared<WindowControl>(nullptr); });
    r.registerLazy<UrlOpener>([] { return std::make_shared<UrlOpener>(UrlOpener::Launcher{}); });
    r.registerLazy<ReducedMotion>([] { return std::make_shared<ReducedMotion>(nullptr); });
    r.registerLazy<SystemLanguages>([] { return std::make_shared<SystemLanguages>(nullptr); });
    r.registerLazy<Adaptive>([] { return std::make_shared<Adaptive>(nullptr); });
    r.registerLazy<LanguageManager>([] { return std::make_shared<LanguageManager>(nullptr); });
    // Texts the screens derive in C++: they follow the active language.
    r.registerLazy<AuthValidation>([&r] { return std::make_shared<AuthValidation>(r.get<LanguageManager>()); });
    r.registerLazy<HomeTexts>([&r] { return std::make_shared<HomeTexts>(r.get<LanguageManager>()); });
}

// The UI kit and the platform layers know no registry: their QML singletons are handed out here.
ToastCenter *ToastCenter::create(QQmlEngine *, QJSEngine *)
{
    return registrySingleton<ToastCenter>();
}

AppToast *AppToast::create(QQmlEngine *, QJSEngine *)
{
    return registrySingleton<AppToast>();
}

WindowControl *WindowControl::create(QQmlEngine *, QJSEngine *)
{
    return registrySingleton<WindowControl>();
}

UrlOpener *UrlOpener::create(QQmlEngine *, QJSEngine *)
{
    return registrySingleton<UrlOpener>();
}

ReducedMotion *ReducedMotion::create(QQmlEngine *, QJSEngine *)
{
    return registrySingleton<ReducedMotion>();
}

SystemLanguages *SystemLanguages::create(QQmlEngine *, QJSEngine *)
{
    return registrySingleton<SystemLanguages>();
}

#include "home_shell_controller.h"

#include "registry.h"
#include "startup_gate.h"

#include <QMetaObject>

namespace {

// Calls a no-argument invokable of an app-wide holder found by class name; nothing when the holder
// is not registered (e.g. in screen tests).
std::function<void()> invokeOn(const char *className, const char *method)
{
    return [className, method] {
        if (QObject *o = di().getByName(QString::fromLatin1(className)))
            QMetaObject::invokeMethod(o, method);
    };
}

StartupGate *registeredGate()
{
    return di().isRegistered<StartupGate>() ? &di().get<StartupGate>() : nullptr;
}

} // namespace

// The QML-made shell takes its hooks from the app-wide holders. Holders of later areas (update
// dialog, pending checkout) are not wired yet: their hooks stay empty and answer "nothing to do".
HomeShellHooks homeShellHooksFromRegistry()
{
    HomeShellHooks h;
    h.loadProfile = invokeOn("ProfileCubit", "load");
    h.fetchUnreadCount = invokeOn("NotificationCubit", "fetchUnreadCount");
    h.reconcilePremium = invokeOn("FreeQuotaService", "reconcilePremium");
    return h;
}

HomeShellController::HomeShellController(QObject *parent)
    : HomeShellController(homeShellHooksFromRegistry(), registeredGate(), {}, parent)
{
}

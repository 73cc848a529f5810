/*
 * Lets the QML engine obtain its ConfigLinks through registrySingleton.
 */
#include "core/config/config_links.h"

#include "core/di/qml_singleton.h"

ConfigLinks *ConfigLinks::create(QQmlEngine *, QJSEngine *)
{
    return registrySingleton<ConfigLinks>();
}

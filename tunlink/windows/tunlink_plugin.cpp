/*
 * Registration ties a handler on the "tunlink" channel to one plug-in object, which answers each
 * call on the spot from the method name alone.
 */
#include "tunlink_plugin.h"

#include "platform_version.h"

namespace tunlink {

void TunlinkPlugin::Register(embedding::PluginRegistrar *registrar)
{
    auto channel = std::make_unique<embedding::MethodChannel>(registrar->messenger(), "tunlink");
    auto plugin = std::make_unique<TunlinkPlugin>();
    // The lambda borrows a raw pointer, so it must be taken before the move below empties the
    // unique_ptr.
    channel->setMethodCallHandler(
        [plugin = plugin.get()](const embedding::MethodCall &call, std::unique_ptr<embedding::MethodResult> result) {
            plugin->OnMethodCall(call, std::move(result));
        });
    registrar->addPlugin(std::move(plugin));
}

void TunlinkPlugin::OnMethodCall(const embedding::MethodCall &call, std::unique_ptr<embedding::MethodResult> result)
{
    // Names match in full, byte for byte; the arguments are never read.
    const std::string &method = call.method;
    // Each branch answers exactly once. "start" gets true though nothing is started here; "Start"
    // would get notImplemented.
    if (method == "getPlatformVersion")
        result->success(platformVersionText(systemVersionAtLeast));
    else if (method == "start" || method == "stop" || method == "getVPNPermission")
        result->success(true);
    else
        result->notImplemented();
}

} // namespace tunlink

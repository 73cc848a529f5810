#include "include/tunlink_plugin_c_api.h"

#include "tunlink_plugin.h"

void TunlinkPluginCApiRegisterWithRegistrar(OrvaPluginRegistrarRef registrar)
{
    // Nothing may unwind into the host: an allocation failure leaves the channel unregistered.
    try {
        if (embedding::PluginRegistrar *wrapper = embedding::PluginRegistrarManager::instance().registrarFor(registrar))
            tunlink::TunlinkPlugin::Register(wrapper);
    } catch (...) {
    }
}

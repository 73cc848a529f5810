#pragma once

#include "embedding/method_channel.h"
#include "embedding/plugin_registrar.h"

#include <memory>

namespace tunlink {

// The "tunlink" channel's answerer. The client controls the VPN core itself on Windows, so every
// answer is fixed and the plug-in keeps no state.
class TunlinkPlugin final : public embedding::Plugin {
public:
    static void Register(embedding::PluginRegistrar *registrar);

    void OnMethodCall(const embedding::MethodCall &call, std::unique_ptr<embedding::MethodResult> result);
};

} // namespace tunlink

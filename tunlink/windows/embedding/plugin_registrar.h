#pragma once

#include "embedding/binary_messenger.h"
#include "embedding/plugin_host_api.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace embedding {

// A native plug-in object; the registrar owns it from registration to engine shutdown.
class Plugin {
public:
    virtual ~Plugin() = default;
};

// The plug-in side of one host registrar: its messenger and the plug-ins it owns.
class PluginRegistrar final {
public:
    explicit PluginRegistrar(const OrvaPluginRegistrar &api) : m_messenger(api) {}
    PluginRegistrar(const PluginRegistrar &) = delete;
    PluginRegistrar &operator=(const PluginRegistrar &) = delete;

    BinaryMessenger &messenger() { return m_messenger; }
    void addPlugin(std::unique_ptr<Plugin> plugin) { m_plugins.push_back(std::move(plugin)); }

private:
    // Members go in reverse order: the plug-ins first, then the messenger with the handlers that point
    // at them; the host calls none of those by then.
    BinaryMessenger m_messenger;
    std::vector<std::unique_ptr<Plugin>> m_plugins;
};

// The process-wide table from host registrar handles to their wrappers: one wrapper per handle,
// made on first request and destroyed with the host's registrar.
class PluginRegistrarManager final {
public:
    static PluginRegistrarManager &instance();

    // nullptr for a null handle or one from a host with an older, smaller registrar record.
    PluginRegistrar *registrarFor(OrvaPluginRegistrarRef handle);

private:
    PluginRegistrarManager() = default;
    static void onRegistrarDestroyed(void *handle);

    std::mutex m_mutex;
    std::map<OrvaPluginRegistrarRef, std::unique_ptr<PluginRegistrar>> m_registrars;
};

} // namespace embedding

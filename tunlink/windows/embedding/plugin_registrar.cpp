/*
 * Ties each host registrar handle to one C++ wrapper and drops the wrapper when the host reports
 * the registrar's end. A mutex guards the table, and the destruction callback carries the handle
 * itself as the key to look up.
 */
#include "embedding/plugin_registrar.h"

namespace embedding {

PluginRegistrarManager &PluginRegistrarManager::instance()
{
    static PluginRegistrarManager manager;
    return manager;
}

PluginRegistrar *PluginRegistrarManager::registrarFor(OrvaPluginRegistrarRef handle)
{
    // The size is checked before the function pointers, since a smaller record may not contain
    // them.
    if (!handle || handle->structSize < sizeof(OrvaPluginRegistrar) || !handle->setMessageHandler ||
        !handle->sendReply || !handle->setDestructionHandler)
        return nullptr;
    std::lock_guard lock(m_mutex);
    auto &slot = m_registrars[handle];
    if (!slot) {
        slot = std::make_unique<PluginRegistrar>(*handle);
        handle->setDestructionHandler(handle->host, &PluginRegistrarManager::onRegistrarDestroyed, handle);
    }
    return slot.get();
}

void PluginRegistrarManager::onRegistrarDestroyed(void *handle)
{
    PluginRegistrarManager &self = instance();
    // Declared outside the locked block: a plug-in destructor that called registrarFor while the
    // mutex was held would deadlock.
    std::unique_ptr<PluginRegistrar> gone;
    {
        std::lock_guard lock(self.m_mutex);
        auto it = self.m_registrars.find(static_cast<OrvaPluginRegistrarRef>(handle));
        if (it == self.m_registrars.end())
            return;
        gone = std::move(it->second);
        self.m_registrars.erase(it);
    }
    // The plug-ins' destructors run outside the lock.
}

} // namespace embedding

#include "embedding/plugin_registrar.h"

namespace embedding {

MessageReply::~MessageReply()
{
    send({});
}

void MessageReply::send(const Bytes &message)
{
    if (!m_handle)
        return;
    OrvaReplyHandle *handle = m_handle;
    m_handle = nullptr;
    m_api->sendReply(m_api->host, handle, message.data(), message.size());
}

void BinaryMessenger::setMessageHandler(const std::string &channel, MessageHandler handler)
{
    if (!handler) {
        m_api.setMessageHandler(m_api.host, channel.c_str(), nullptr, nullptr);
        m_slots.erase(channel);
        return;
    }
    auto slot = std::make_unique<Slot>(Slot{this, std::move(handler)});
    m_api.setMessageHandler(m_api.host, channel.c_str(), &BinaryMessenger::deliver, slot.get());
    m_slots[channel] = std::move(slot);
}

void BinaryMessenger::deliver(void *userData, const std::uint8_t *message, std::size_t size, OrvaReplyHandle *reply)
{
    auto *slot = static_cast<Slot *>(userData);
    // Nothing may unwind into the host's C frames; a reply dropped unsent goes out empty.
    try {
        slot->handler(message, size, std::make_unique<MessageReply>(slot->messenger->m_api, reply));
    } catch (...) {
    }
}

void MethodResult::success(const EncodableValue &result)
{
    if (m_reply)
        m_reply->send(StandardMethodCodec::encodeSuccessEnvelope(result));
    m_reply.reset();
}

void MethodResult::error(const std::string &code, const std::optional<std::string> &message,
                         const EncodableValue &details)
{
    if (m_reply)
        m_reply->send(StandardMethodCodec::encodeErrorEnvelope(code, message, details));
    m_reply.reset();
}

void MethodResult::notImplemented()
{
    if (m_reply)
        m_reply->send({});
    m_reply.reset();
}

void MethodChannel::setMethodCallHandler(Handler handler) const
{
    if (!handler) {
        m_messenger.setMessageHandler(m_name, nullptr);
        return;
    }
    m_messenger.setMessageHandler(m_name, [handler = std::move(handler)](const std::uint8_t *message, std::size_t size,
                                                                         std::unique_ptr<MessageReply> reply) {
        auto call = StandardMethodCodec::decodeMethodCall(message, size);
        if (!call)
            return; // an unreadable call gets the empty answer of its dropped reply
        handler(*call, std::make_unique<MethodResult>(std::move(reply)));
    });
}

PluginRegistrarManager &PluginRegistrarManager::instance()
{
    static PluginRegistrarManager manager;
    return manager;
}

PluginRegistrar *PluginRegistrarManager::registrarFor(OrvaPluginRegistrarRef handle)
{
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

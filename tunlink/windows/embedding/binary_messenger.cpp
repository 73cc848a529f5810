/*
 * Bridges the host's C callbacks to C++ handlers: each installed handler sits in a heap slot whose
 * address the host gets as user data, and deliver uses that slot to reach the handler, passing it
 * an owning reply object.
 */
#include "embedding/binary_messenger.h"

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
    // Cleared before the call, so a later send, the destructor's included, finds null and does
    // nothing.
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
    // The host is switched to the new slot before the map assignment below frees the old one, so
    // it never holds a dangling pointer.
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

} // namespace embedding

#pragma once

#include "embedding/plugin_host_api.h"
#include "embedding/standard_method_codec.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace embedding {

// The answer to one incoming message, sent exactly once: the first send wins, and an answer object
// dropped without a send answers empty ("not implemented") so the host never waits for ever.
class MessageReply final {
public:
    MessageReply(const OrvaPluginRegistrar &api, OrvaReplyHandle *handle) : m_api(&api), m_handle(handle) {}
    MessageReply(const MessageReply &) = delete;
    MessageReply &operator=(const MessageReply &) = delete;
    ~MessageReply();

    void send(const Bytes &message);

private:
    const OrvaPluginRegistrar *m_api;
    OrvaReplyHandle *m_handle;
};

// The handler takes the reply over; it may answer later, on the same thread.
using MessageHandler =
    std::function<void(const std::uint8_t *message, std::size_t size, std::unique_ptr<MessageReply> reply)>;

// The registrar's messenger: keeps each channel's handler alive for as long as the registrar lives.
class BinaryMessenger final {
public:
    explicit BinaryMessenger(const OrvaPluginRegistrar &api) : m_api(api) {}
    BinaryMessenger(const BinaryMessenger &) = delete;
    BinaryMessenger &operator=(const BinaryMessenger &) = delete;

    void setMessageHandler(const std::string &channel, MessageHandler handler);

private:
    static void deliver(void *userData, const std::uint8_t *message, std::size_t size, OrvaReplyHandle *reply);

    struct Slot {
        BinaryMessenger *messenger;
        MessageHandler handler;
    };
    const OrvaPluginRegistrar &m_api;
    std::map<std::string, std::unique_ptr<Slot>> m_slots;
};

} // namespace embedding

#pragma once

#include "embedding/plugin_host_api.h"
#include "embedding/standard_method_codec.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace embedding {

// A native plug-in object; the registrar owns it from registration to engine shutdown.
class Plugin {
public:
    virtual ~Plugin() = default;
};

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

// The result object of one method call.
class MethodResult final {
public:
    explicit MethodResult(std::unique_ptr<MessageReply> reply) : m_reply(std::move(reply)) {}

    void success(const EncodableValue &result = {});
    void error(const std::string &code, const std::optional<std::string> &message = std::nullopt,
               const EncodableValue &details = {});
    void notImplemented();

private:
    std::unique_ptr<MessageReply> m_reply;
};

// A named channel over the messenger, speaking the standard method codec. The handler stays with the
// messenger when the channel object goes.
class MethodChannel final {
public:
    using Handler = std::function<void(const MethodCall &call, std::unique_ptr<MethodResult> result)>;

    MethodChannel(BinaryMessenger &messenger, std::string name) : m_messenger(messenger), m_name(std::move(name)) {}
    void setMethodCallHandler(Handler handler) const;

private:
    BinaryMessenger &m_messenger;
    std::string m_name;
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
    // Declared before the plug-ins: they go first, while the handlers that point at them still exist
    // but can no longer be called.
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

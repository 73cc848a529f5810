#pragma once

#include "embedding/binary_messenger.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace embedding {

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

} // namespace embedding

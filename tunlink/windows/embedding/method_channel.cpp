/*
 * Turns raw channel messages into decoded method calls, and results into reply envelopes. The
 * installed lambda decodes a message, moves its reply into a MethodResult and passes both to the
 * handler. Whichever result method runs first sends its answer and releases the reply, so later
 * ones do nothing.
 */
#include "embedding/method_channel.h"

namespace embedding {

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
    // The lambda owns the handler and captures nothing of the channel object, so it stays valid
    // after that object is destroyed.
    m_messenger.setMessageHandler(m_name, [handler = std::move(handler)](const std::uint8_t *message, std::size_t size,
                                                                         std::unique_ptr<MessageReply> reply) {
        auto call = StandardMethodCodec::decodeMethodCall(message, size);
        if (!call)
            return; // an unreadable call gets the empty answer of its dropped reply
        handler(*call, std::make_unique<MethodResult>(std::move(reply)));
    });
}

} // namespace embedding

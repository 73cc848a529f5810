#pragma once

#include "embedding/encodable_value.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace embedding {

using Bytes = std::vector<std::uint8_t>;

struct MethodCall {
    std::string method;
    EncodableValue arguments;
};

// What an answer on a method channel carries. An empty message is the third answer, "not
// implemented", and has no envelope.
struct MethodEnvelope {
    bool success = true;
    EncodableValue value; // the result, or the error's details
    std::string errorCode;
    std::optional<std::string> errorMessage;
    bool operator==(const MethodEnvelope &) const = default;
};

// The standard method codec. Values are a tag byte and a payload, integers little-endian:
//   0 none | 1 true | 2 false | 3 int64 (8 bytes) | 4 double (8 bytes, IEEE 754)
//   5 text (uint32 byte length, UTF-8) | 6 list (uint32 count, values) | 7 map (uint32 count, key value ...)
// A call is the method name as a text value followed by one arguments value. A success envelope is the
// byte 0 and the result value; an error envelope is the byte 1, the code (text), the message (text or
// none) and the details value.
class StandardMethodCodec final {
public:
    // Deeper nesting is refused on reading, so that a hostile message cannot exhaust the stack.
    static constexpr int maxDepth = 64;

    static void writeValue(Bytes &out, const EncodableValue &value);
    static Bytes encodeMethodCall(const MethodCall &call);
    static Bytes encodeSuccessEnvelope(const EncodableValue &result);
    static Bytes encodeErrorEnvelope(const std::string &code, const std::optional<std::string> &message,
                                     const EncodableValue &details = {});

    // std::nullopt for anything but exactly one well-formed item filling the whole message.
    [[nodiscard]] static std::optional<EncodableValue> decodeValue(const std::uint8_t *data, std::size_t size);
    [[nodiscard]] static std::optional<MethodCall> decodeMethodCall(const std::uint8_t *data, std::size_t size);
    [[nodiscard]] static std::optional<MethodEnvelope> decodeEnvelope(const std::uint8_t *data, std::size_t size);
};

} // namespace embedding

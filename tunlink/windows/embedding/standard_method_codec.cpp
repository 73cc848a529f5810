/*
 * Writes values, calls and envelopes as bytes and reads them back with a bounds-checked cursor.
 * Encoders append to one output buffer, with writeValue calling itself for the contents of lists
 * and maps. Decoders run a Reader over the caller's bytes; Reader::value picks the payload by its
 * tag and recurses with a rising depth. A failed read travels up through each level as
 * std::nullopt, and the public decoders also refuse a message with bytes left over.
 */
#include "embedding/standard_method_codec.h"

#include <cstring>
#include <type_traits>

namespace embedding {

namespace {

enum Tag : std::uint8_t { Null = 0, True = 1, False = 2, Int64 = 3, Float64 = 4, Text = 5, List = 6, Map = 7 };

// Shifting makes the output independent of the machine's byte order: 258 goes out as 02 01 00 00.
void writeU32(Bytes &out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(std::uint8_t(v >> (8 * i)));
}

void writeU64(Bytes &out, std::uint64_t v)
{
    for (int i = 0; i < 8; ++i)
        out.push_back(std::uint8_t(v >> (8 * i)));
}

// Writes the tag as well as the payload, so names and codes written here read back through
// Reader::value like other text. The length counts bytes, not characters.
void writeText(Bytes &out, const std::string &text)
{
    out.push_back(Text);
    writeU32(out, std::uint32_t(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

// A cursor over bytes it does not own, which must outlive it. Each read checks remaining() before
// moving, so m_pos never passes m_size and the subtraction cannot wrap. After a failed read the
// position may lie in the middle of a value, so callers give up rather than go on.
class Reader {
public:
    Reader(const std::uint8_t *data, std::size_t size) : m_data(data), m_size(size) {}

    bool atEnd() const { return m_pos == m_size; }
    std::size_t remaining() const { return m_size - m_pos; }

    bool byte(std::uint8_t &b)
    {
        if (remaining() < 1)
            return false;
        b = m_data[m_pos++];
        return true;
    }

    // T must be an unsigned type. Each byte is widened to T before the shift, so the upper bytes
    // are not lost: 02 01 00 00 read as 32 bits gives 2 + (1 << 8) = 258.
    template <typename T> bool little(T &v)
    {
        if (remaining() < sizeof(T))
            return false;
        v = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            v |= T(m_data[m_pos + i]) << (8 * i);
        m_pos += sizeof(T);
        return true;
    }

    // Reads one whole value, leaving the cursor just behind it. The depth check bounds the
    // recursion: a number inside 64 nested lists is read at depth 64 and accepted, while one more
    // list puts it at 65 and the whole message is refused.
    std::optional<EncodableValue> value(int depth)
    {
        std::uint8_t tag = 0;
        if (depth > StandardMethodCodec::maxDepth || !byte(tag))
            return std::nullopt;
        switch (tag) {
        case Null:
            return EncodableValue();
        case True:
            return EncodableValue(true);
        case False:
            return EncodableValue(false);
        case Int64: {
            std::uint64_t v = 0;
            if (!little(v))
                return std::nullopt;
            return EncodableValue(std::int64_t(v));
        }
        case Float64: {
            std::uint64_t bits = 0;
            if (!little(bits))
                return std::nullopt;
            double d = 0;
            // Copies the bit pattern rather than converting the number; the byte order was already
            // settled when the integer was assembled.
            std::memcpy(&d, &bits, sizeof d);
            return EncodableValue(d);
        }
        case Text: {
            std::uint32_t length = 0;
            // Compared with what is left before the string is built, so a false length causes
            // neither a read past the end nor a huge allocation.
            if (!little(length) || length > remaining())
                return std::nullopt;
            std::string text(reinterpret_cast<const char *>(m_data + m_pos), length);
            m_pos += length;
            return EncodableValue(std::move(text));
        }
        case List: {
            std::uint32_t count = 0;
            // Every item takes at least one byte: a count beyond that is a lie, not a reason to reserve.
            if (!little(count) || count > remaining())
                return std::nullopt;
            EncodableList list;
            list.reserve(count);
            for (std::uint32_t i = 0; i < count; ++i) {
                auto item = value(depth + 1);
                if (!item)
                    return std::nullopt;
                list.push_back(std::move(*item));
            }
            return EncodableValue(std::move(list));
        }
        case Map: {
            std::uint32_t count = 0;
            // A pair takes at least two bytes, one tag each for key and value, so 10 remaining
            // bytes allow at most 5 pairs.
            if (!little(count) || count > remaining() / 2)
                return std::nullopt;
            EncodableMap map;
            map.reserve(count);
            for (std::uint32_t i = 0; i < count; ++i) {
                auto key = value(depth + 1);
                if (!key)
                    return std::nullopt;
                auto item = value(depth + 1);
                if (!item)
                    return std::nullopt;
                // Pairs are appended as they come, so duplicate keys are kept and their order
                // survives.
                map.emplace_back(std::move(*key), std::move(*item));
            }
            return EncodableValue(std::move(map));
        }
        default:
            return std::nullopt;
        }
    }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

} // namespace

// Appends the tag and then the payload, so nested values simply follow their container's count. A
// list of true and none becomes 06, 02 00 00 00, 01, 00.
void StandardMethodCodec::writeValue(Bytes &out, const EncodableValue &value)
{
    std::visit(
        [&out](const auto &v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                out.push_back(Null);
            } else if constexpr (std::is_same_v<T, bool>) {
                out.push_back(v ? True : False);
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                out.push_back(Int64);
                writeU64(out, std::uint64_t(v));
            } else if constexpr (std::is_same_v<T, double>) {
                std::uint64_t bits = 0;
                std::memcpy(&bits, &v, sizeof bits);
                out.push_back(Float64);
                writeU64(out, bits);
            } else if constexpr (std::is_same_v<T, std::string>) {
                writeText(out, v);
            } else if constexpr (std::is_same_v<T, EncodableList>) {
                out.push_back(List);
                writeU32(out, std::uint32_t(v.size()));
                for (const auto &item : v)
                    writeValue(out, item);
            } else {
                out.push_back(Map);
                writeU32(out, std::uint32_t(v.size()));
                for (const auto &[key, item] : v) {
                    writeValue(out, key);
                    writeValue(out, item);
                }
            }
        },
        static_cast<const EncodableValue::variant &>(value));
}

Bytes StandardMethodCodec::encodeMethodCall(const MethodCall &call)
{
    Bytes out;
    writeText(out, call.method);
    writeValue(out, call.arguments);
    return out;
}

Bytes StandardMethodCodec::encodeSuccessEnvelope(const EncodableValue &result)
{
    // Braces make one byte of value 0; parentheses would make an empty vector and lose the
    // envelope's kind.
    Bytes out{0};
    writeValue(out, result);
    return out;
}

Bytes StandardMethodCodec::encodeErrorEnvelope(const std::string &code, const std::optional<std::string> &message,
                                               const EncodableValue &details)
{
    Bytes out{1};
    writeText(out, code);
    // A missing message still takes its place as a none value, so the details are always the third
    // value, and an empty message stays distinct from a missing one.
    writeValue(out, message ? EncodableValue(*message) : EncodableValue());
    writeValue(out, details);
    return out;
}

std::optional<EncodableValue> StandardMethodCodec::decodeValue(const std::uint8_t *data, std::size_t size)
{
    Reader reader(data, size);
    auto value = reader.value(0);
    if (!value || !reader.atEnd())
        return std::nullopt;
    return value;
}

std::optional<MethodCall> StandardMethodCodec::decodeMethodCall(const std::uint8_t *data, std::size_t size)
{
    Reader reader(data, size);
    auto method = reader.value(0);
    if (!method || !std::holds_alternative<std::string>(*method))
        return std::nullopt;
    // Arguments are required even when there are none to pass: the call must then end in a single
    // none tag.
    auto arguments = reader.value(0);
    if (!arguments || !reader.atEnd())
        return std::nullopt;
    return MethodCall{std::get<std::string>(std::move(*method)), std::move(*arguments)};
}

std::optional<MethodEnvelope> StandardMethodCodec::decodeEnvelope(const std::uint8_t *data, std::size_t size)
{
    Reader reader(data, size);
    std::uint8_t kind = 0;
    if (!reader.byte(kind))
        return std::nullopt;
    MethodEnvelope envelope;
    if (kind == 0) {
        auto value = reader.value(0);
        if (!value || !reader.atEnd())
            return std::nullopt;
        envelope.value = std::move(*value);
        return envelope;
    }
    if (kind != 1)
        return std::nullopt;
    auto code = reader.value(0);
    // Each read runs only if the one before it succeeded. A non-empty details therefore proves
    // that code and message are present too, which makes the dereferences below valid.
    auto message = code ? reader.value(0) : std::nullopt;
    auto details = message ? reader.value(0) : std::nullopt;
    if (!details || !reader.atEnd() || !std::holds_alternative<std::string>(*code))
        return std::nullopt;
    envelope.success = false;
    envelope.errorCode = std::get<std::string>(*code);
    if (std::holds_alternative<std::string>(*message))
        envelope.errorMessage = std::get<std::string>(*message);
    else if (!message->isNull())
        return std::nullopt;
    envelope.value = std::move(*details);
    return envelope;
}

} // namespace embedding

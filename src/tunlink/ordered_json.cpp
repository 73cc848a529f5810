/*
 * Reads JSON text into a tree that keeps object members in their order, and writes that tree back
 * without whitespace. OrderedJsonParser walks the bytes once by recursive descent and stores
 * strings, keys and numbers in their raw spelling. decodeRaw turns escapes into text when a caller
 * asks for it, and encodeRaw does the reverse for values built in code. writeCompact emits the raw
 * bytes unchanged, so whatever is stored in them must already be valid JSON content. In an object,
 * m_keys and m_items run in parallel: key i belongs to item i.
 */
#include "ordered_json.h"

#include <cstdlib>

namespace {
// Every nested array or object costs a few stack frames, so the depth is bounded: 256 nested
// arrays still parse, the 257th makes the whole parse fail.
constexpr int kMaxDepth = 256;

// Without a backslash the raw bytes are already the UTF-8 of the text, so the escape loop can be
// skipped.
bool needsDecoding(const QByteArray &raw)
{
    return raw.contains('\\');
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Decodes the body of a JSON string that the parser has already validated.
QString decodeRaw(const QByteArray &raw)
{
    if (!needsDecoding(raw))
        return QString::fromUtf8(raw);
    QString out;
    out.reserve(raw.size());
    // Plain bytes are gathered and converted together, because a character of several UTF-8 bytes
    // would be broken if each byte were converted alone.
    QByteArray run;
    auto flush = [&] {
        if (!run.isEmpty()) {
            out += QString::fromUtf8(run);
            run.clear();
        }
    };
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c != '\\') {
            run.append(c);
            continue;
        }
        flush();
        // A validated string never ends in a lone backslash, so there is a byte to read here.
        const char e = raw[++i];
        switch (e) {
        case '"': out += QLatin1Char('"'); break;
        case '\\': out += QLatin1Char('\\'); break;
        case '/': out += QLatin1Char('/'); break;
        case 'b': out += QLatin1Char('\b'); break;
        case 'f': out += QLatin1Char('\f'); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'u': {
            ushort code = 0;
            for (int k = 1; k <= 4; ++k)
                code = ushort(code * 16 + hexValue(raw[i + k]));
            i += 4;
            out += QChar(code);
            break;
        }
        default: break;
        }
    }
    flush();
    return out;
}

// Produces the body of a JSON string without the surrounding quotes, the same form the parser
// stores; writeCompact adds the quotes.
QByteArray encodeRaw(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    out.reserve(utf8.size() + 2);
    static const char hex[] = "0123456789abcdef";
    for (const char c : utf8) {
        // Where char is signed, the bytes of a non-ASCII character are negative and would pass the
        // test for control characters below; as unsigned they are 0x80 or more and are copied as
        // they are.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (u < 0x20) {
                out += "\\u00";
                out += hex[u >> 4];
                out += hex[u & 0xF];
            } else {
                out += c;
            }
        }
    }
    return out;
}
} // namespace

// A cursor over a byte range: p is the next byte to read and e is one past the last. Each method
// returns false on malformed input and leaves p wherever it stopped, so after a failure the parser
// and the partly filled output are of no further use.
class OrderedJsonParser {
public:
    OrderedJsonParser(const char *begin, const char *end) : p(begin), e(end) {}

    bool document(OrderedJson &out)
    {
        skipWs();
        if (!value(out, 0))
            return false;
        skipWs();
        // Anything but whitespace after the first value is an error, so "1 2" is refused.
        return p == e;
    }

private:
    void skipWs()
    {
        while (p < e && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t'))
            ++p;
    }

    bool literal(const char *word, qsizetype len)
    {
        // The remaining length is checked first, so the comparison does not run past the end of
        // the input.
        if (e - p < len || qstrncmp(p, word, size_t(len)) != 0)
            return false;
        p += len;
        return true;
    }

    // Chooses the rule from the first byte alone and sets the type before the rest is checked, so
    // the caller must look at the result before using the output. The depth passed in is that of
    // the enclosing container, 0 at the top.
    bool value(OrderedJson &out, int depth)
    {
        if (p >= e)
            return false;
        switch (*p) {
        case '{': return object(out, depth + 1);
        case '[': return array(out, depth + 1);
        case '"':
            out.m_type = OrderedJson::Type::String;
            return string(out.m_raw);
        case 't':
            out.m_type = OrderedJson::Type::Bool;
            out.m_bool = true;
            return literal("true", 4);
        case 'f':
            out.m_type = OrderedJson::Type::Bool;
            out.m_bool = false;
            return literal("false", 5);
        case 'n':
            out.m_type = OrderedJson::Type::Null;
            return literal("null", 4);
        default:
            // Any other byte is tried as a number, and number() refuses it if it is neither a
            // minus sign nor a digit.
            out.m_type = OrderedJson::Type::Number;
            return number(out.m_raw);
        }
    }

    bool number(QByteArray &raw)
    {
        const char *start = p;
        if (p < e && *p == '-')
            ++p;
        if (p >= e)
            return false;
        // A leading zero stands alone. For "012" the number ends after the 0, and the caller then
        // fails on the 1 because it expects a separator or the end.
        if (*p == '0') {
            ++p;
        } else if (*p >= '1' && *p <= '9') {
            while (p < e && *p >= '0' && *p <= '9')
                ++p;
        } else {
            return false;
        }
        if (p < e && *p == '.') {
            ++p;
            const char *digits = p;
            while (p < e && *p >= '0' && *p <= '9')
                ++p;
            if (p == digits)
                return false;
        }
        if (p < e && (*p == 'e' || *p == 'E')) {
            ++p;
            if (p < e && (*p == '+' || *p == '-'))
                ++p;
            const char *digits = p;
            while (p < e && *p >= '0' && *p <= '9')
                ++p;
            if (p == digits)
                return false;
        }
        // The spelling is kept and not converted, so 1.0 or an integer too large for a double is
        // written back exactly as it was read.
        raw = QByteArray(start, p - start);
        return true;
    }

    // Expects p on the opening quote. Checks the escapes but stores them undecoded and without the
    // quotes, leaving p after the closing quote.
    bool string(QByteArray &raw)
    {
        ++p; // opening quote
        const char *start = p;
        while (p < e) {
            const auto c = static_cast<unsigned char>(*p);
            if (c == '"') {
                raw = QByteArray(start, p - start);
                ++p;
                return true;
            }
            if (c < 0x20)
                return false;
            if (c == '\\') {
                if (++p >= e)
                    return false;
                switch (*p) {
                case '"': case '\\': case '/': case 'b': case 'f': case 'n': case 'r': case 't':
                    ++p;
                    break;
                case 'u':
                    // p is on the u, so five bytes are needed: the u itself and its four digits.
                    if (e - p < 5)
                        return false;
                    for (int k = 1; k <= 4; ++k)
                        if (hexValue(p[k]) < 0)
                            return false;
                    p += 5;
                    break;
                default:
                    return false;
                }
                continue;
            }
            ++p;
        }
        // The input ended before a closing quote.
        return false;
    }

    bool array(OrderedJson &out, int depth)
    {
        if (depth > kMaxDepth)
            return false;
        out.m_type = OrderedJson::Type::Array;
        ++p;
        skipWs();
        if (p < e && *p == ']') {
            ++p;
            return true;
        }
        while (true) {
            // The element is added before it is parsed, so that it is filled in place. After a
            // comma the loop always expects another value, which is why "[1,]" fails on the
            // bracket.
            out.m_items.emplace_back();
            skipWs();
            if (!value(out.m_items.back(), depth))
                return false;
            skipWs();
            if (p >= e)
                return false;
            if (*p == ',') {
                ++p;
                continue;
            }
            if (*p == ']') {
                ++p;
                return true;
            }
            return false;
        }
    }

    bool object(OrderedJson &out, int depth)
    {
        if (depth > kMaxDepth)
            return false;
        out.m_type = OrderedJson::Type::Object;
        ++p;
        skipWs();
        if (p < e && *p == '}') {
            ++p;
            return true;
        }
        while (true) {
            skipWs();
            if (p >= e || *p != '"')
                return false;
            // Keys are not compared with earlier ones: a repeated key is kept as a second member,
            // and writeCompact writes both.
            out.m_keys.emplace_back();
            if (!string(out.m_keys.back()))
                return false;
            skipWs();
            if (p >= e || *p != ':')
                return false;
            ++p;
            skipWs();
            out.m_items.emplace_back();
            if (!value(out.m_items.back(), depth))
                return false;
            skipWs();
            if (p >= e)
                return false;
            if (*p == ',') {
                ++p;
                continue;
            }
            if (*p == '}') {
                ++p;
                return true;
            }
            return false;
        }
    }

    const char *p;
    const char *e;
};

OrderedJson OrderedJson::boolean(bool value)
{
    OrderedJson j;
    j.m_type = Type::Bool;
    j.m_bool = value;
    return j;
}

OrderedJson OrderedJson::integer(qint64 value)
{
    OrderedJson j;
    j.m_type = Type::Number;
    j.m_raw = QByteArray::number(value);
    return j;
}

OrderedJson OrderedJson::string(const QString &value)
{
    OrderedJson j;
    j.m_type = Type::String;
    j.m_raw = encodeRaw(value);
    return j;
}

OrderedJson OrderedJson::array()
{
    OrderedJson j;
    j.m_type = Type::Array;
    return j;
}

OrderedJson OrderedJson::object()
{
    OrderedJson j;
    j.m_type = Type::Object;
    return j;
}

// The parser copies the pieces it keeps, so the result does not depend on the caller's buffer.
// Malformed input gives nullopt, never a partial tree.
std::optional<OrderedJson> OrderedJson::parse(QByteArrayView utf8)
{
    OrderedJson out;
    OrderedJsonParser parser(utf8.data(), utf8.data() + utf8.size());
    if (!parser.document(out))
        return std::nullopt;
    return out;
}

double OrderedJson::toDouble() const
{
    if (m_type != Type::Number)
        return 0;
    return std::strtod(m_raw.constData(), nullptr);
}

QString OrderedJson::toString() const
{
    return m_type == Type::String ? decodeRaw(m_raw) : QString();
}

// Text for any type: strings are decoded, numbers keep their spelling, and arrays and objects come
// out as compact JSON.
QString OrderedJson::textForm() const
{
    switch (m_type) {
    case Type::String: return decodeRaw(m_raw);
    case Type::Number: return QString::fromLatin1(m_raw);
    case Type::Bool: return m_bool ? QStringLiteral("true") : QStringLiteral("false");
    case Type::Null: return QStringLiteral("null");
    default: return QString::fromUtf8(toCompact());
    }
}

// A linear search that returns the first match, so of two equal keys the earlier one wins.
// Anything but an object gives -1.
qsizetype OrderedJson::indexOf(QStringView key) const
{
    if (m_type != Type::Object)
        return -1;
    for (size_t i = 0; i < m_keys.size(); ++i) {
        const QByteArray &k = m_keys[i];
        // Keys may be spelled with escapes, so those are decoded before comparing; the others are
        // compared directly as UTF-8, without building a QString.
        if (needsDecoding(k) ? decodeRaw(k) == key : QtPrivate::compareStrings(QUtf8StringView(k), key) == 0)
            return qsizetype(i);
    }
    return -1;
}

const OrderedJson *OrderedJson::find(QStringView key) const
{
    const qsizetype i = indexOf(key);
    return i < 0 ? nullptr : &m_items[size_t(i)];
}

OrderedJson *OrderedJson::find(QStringView key)
{
    const qsizetype i = indexOf(key);
    return i < 0 ? nullptr : &m_items[size_t(i)];
}

// Replacing a value keeps the member's place and the key's original spelling; a new key goes to
// the end. The value should already be an object, since indexOf finds nothing in other types.
void OrderedJson::set(const QString &key, OrderedJson value)
{
    const qsizetype i = indexOf(key);
    if (i >= 0) {
        m_items[size_t(i)] = std::move(value);
        return;
    }
    m_keys.push_back(encodeRaw(key));
    m_items.push_back(std::move(value));
}

// The index is not checked: it must be from 0 up to, but not including, the number of keys.
QString OrderedJson::keyAt(qsizetype i) const
{
    return decodeRaw(m_keys[size_t(i)]);
}

QByteArray OrderedJson::toCompact() const
{
    QByteArray out;
    writeCompact(out);
    return out;
}

// Appends to one shared buffer through the whole recursion, so nested values do not each build a
// string of their own.
void OrderedJson::writeCompact(QByteArray &out) const
{
    switch (m_type) {
    case Type::Null: out += "null"; break;
    case Type::Bool: out += m_bool ? "true" : "false"; break;
    case Type::Number: out += m_raw; break;
    case Type::String:
        out += '"';
        out += m_raw;
        out += '"';
        break;
    case Type::Array:
        out += '[';
        for (size_t i = 0; i < m_items.size(); ++i) {
            if (i)
                out += ',';
            m_items[i].writeCompact(out);
        }
        out += ']';
        break;
    case Type::Object:
        out += '{';
        for (size_t i = 0; i < m_keys.size(); ++i) {
            if (i)
                out += ',';
            out += '"';
            out += m_keys[i];
            out += "\":";
            m_items[i].writeCompact(out);
        }
        out += '}';
        break;
    }
}

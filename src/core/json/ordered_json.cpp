/*
 * Parses JSON into a tree that keeps member order and the spelling of numbers and strings, and
 * writes it back as compact text. The first pass checks the whole document but takes only the
 * outermost container apart; containers inside it are held as offsets into a shared Source.
 * Opening such a node runs the parser again over its span, one level deep, relying on the earlier
 * check. Writing copies unopened spans and walks opened nodes item by item. A container with m_src
 * set is still a span and must be opened before its members are read or changed.
 */
#include "core/json/ordered_json.h"

#include "core/json/json_text.h"

#include <cstdlib>
#include <cstring>

namespace {
// skipValue recurses once per nested container, so this bounds the stack. Depth counts open
// containers from 1 at the top: 256 nested arrays pass, the 257th is refused.
constexpr int kMaxDepth = 256;

bool needsDecoding(const QByteArray &raw)
{
    return raw.contains('\\');
}

using JsonText::hexValue;

// Decodes the body of a JSON string that the parser has already validated.
QString decodeRaw(const QByteArray &raw)
{
    if (!needsDecoding(raw))
        return QString::fromUtf8(raw);
    QString out;
    out.reserve(raw.size());
    // Plain bytes are gathered and decoded together, since a multi-byte UTF-8 character cut apart
    // would not decode.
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
        // Reading ahead needs no bounds check: skipString has refused cut escapes in parsed text,
        // and encodeRaw writes complete ones.
        const char e = raw[++i];
        if (e == 'u') {
            ushort code = 0;
            for (int k = 1; k <= 4; ++k)
                code = ushort(code * 16 + hexValue(raw[i + k]));
            // i is on the 'u'; this moves it to the last digit and the loop steps past. Each
            // escape is one UTF-16 unit, so a surrogate pair is appended in two rounds and joins
            // up in the QString.
            i += 4;
            out += QChar(code);
        } else {
            out += QLatin1Char(JsonText::unescaped(e));
        }
    }
    flush();
    return out;
}

// Gives the escaped form in which m_raw and m_keys are kept, so writeCompact can put out set and
// parsed text alike without escaping again.
QByteArray encodeRaw(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    out.reserve(utf8.size() + 2);
    JsonText::appendEscaped(out, std::string_view(utf8.constData(), size_t(utf8.size())));
    return out;
}
} // namespace

// Works in two modes. Unchecked, it validates the grammar as it goes; checked, it steps over
// nested containers by their brackets alone, so it must only be given spans that an unchecked run
// has accepted.
class OrderedJsonParser {
public:
    using Source = OrderedJson::Source;

    OrderedJsonParser(std::shared_ptr<Source> src, qsizetype begin, qsizetype end, bool checked)
        : m_src(std::move(src)), m_checked(checked), base(m_src->bytes.constData()), p(base + begin), e(base + end)
    {
    }

    bool document(OrderedJson &out)
    {
        skipWs();
        if (!value(out, 0, 1))
            return false;
        skipWs();
        return p == e;
    }

    // Fills `node` (a container whose span starts at p) one level deep.
    bool expand(OrderedJson &node) { return container(node, 0, 1); }

    bool sawWhiteSpace() const { return m_sawWs; }

private:
    void skipWs()
    {
        const char *start = p;
        while (p < e && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t'))
            ++p;
        if (p != start)
            m_sawWs = true;
    }

    // Skips a string of checked text: p at the opening quote, leaves p after the closing one.
    void fastSkipString()
    {
        ++p;
        while (true) {
            const char *q = static_cast<const char *>(std::memchr(p, '"', size_t(e - p)));
            if (!q) {
                p = e;
                return;
            }
            // An escaped quote has an odd number of backslashes before it.
            const char *b = q;
            while (b > p && b[-1] == '\\')
                --b;
            // With two backslashes before the quote q - b is 2 and the string ends; with one it is
            // 1 and the search goes on behind that quote.
            p = q + 1;
            if ((q - b) % 2 == 0)
                return;
        }
    }

    // Skips one value of checked text without looking at it twice.
    void fastSkipValue()
    {
        if (*p == '"') {
            fastSkipString();
            return;
        }
        if (*p != '{' && *p != '[') {
            while (p < e && *p != ',' && *p != ']' && *p != '}' && *p != ' ' && *p != '\n' && *p != '\r' && *p != '\t')
                ++p;
            return;
        }
        // One counter serves both bracket kinds because checked text is balanced. Strings are
        // jumped over, so a bracket inside one does not count: in [1,{"a":"]"}] the depth goes 1,
        // 2, 1, 0.
        int depth = 0;
        while (p < e) {
            const char c = *p;
            if (c == '"') {
                fastSkipString();
                continue;
            }
            ++p;
            if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                if (--depth == 0)
                    return;
            }
        }
    }

    // The length is tested first so that the comparison stays within e. What follows the word is
    // left to the caller: "truex" passes here and fails there on the x.
    bool literal(const char *word, qsizetype len)
    {
        if (e - p < len || qstrncmp(p, word, size_t(len)) != 0)
            return false;
        p += len;
        return true;
    }

    // `expandLevels` > 0 takes containers apart; 0 only checks them and keeps their span.
    bool value(OrderedJson &out, int depth, int expandLevels)
    {
        if (p >= e)
            return false;
        switch (*p) {
        case '{':
        case '[':
            if (expandLevels > 0)
                return container(out, depth + 1, expandLevels);
            return lazyContainer(out, depth + 1);
        case '"': {
            out.m_type = OrderedJson::Type::String;
            const char *start = p + 1;
            if (!skipString())
                return false;
            // p is behind the closing quote, so the extra 1 leaves that quote out: for "ab" p -
            // start is 3 and two bytes are copied. Escapes stay as written until the text is asked
            // for.
            out.m_raw = QByteArray(start, p - start - 1);
            return true;
        }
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
        default: {
            out.m_type = OrderedJson::Type::Number;
            const char *start = p;
            if (!skipNumber())
                return false;
            out.m_raw = QByteArray(start, p - start);
            return true;
        }
        }
    }

    // Keeps a container as offsets, without filling m_keys or m_items. The node's share in m_src
    // keeps the bytes alive while it is unopened.
    bool lazyContainer(OrderedJson &out, int depth)
    {
        out.m_type = *p == '{' ? OrderedJson::Type::Object : OrderedJson::Type::Array;
        const char *start = p;
        // skipValue adds the container's own level itself, hence depth - 1. A checked span needs
        // no depth test, as the first run has made it.
        if (m_checked)
            fastSkipValue();
        else if (!skipValue(depth - 1))
            return false;
        out.m_src = m_src;
        out.m_begin = start - base;
        out.m_end = p - base;
        return true;
    }

    bool skipNumber()
    {
        const JsonText::Number n = JsonText::scanNumber(p, e);
        if (!n)
            return false;
        p = n.end;
        return true;
    }

    // p at the opening quote; leaves p after the closing quote.
    bool skipString()
    {
        ++p;
        while (p < e) {
            // Plain characters first, in a tight loop.
            while (p < e && static_cast<unsigned char>(*p) >= 0x20 && *p != '"' && *p != '\\')
                ++p;
            if (p >= e)
                return false;
            const auto c = static_cast<unsigned char>(*p);
            if (c == '"') {
                ++p;
                return true;
            }
            if (c < 0x20)
                return false;
            if (c == '\\') {
                if (++p >= e)
                    return false;
                if (*p != 'u') {
                    if (!JsonText::unescaped(*p))
                        return false;
                    ++p;
                    continue;
                }
                // p is on the 'u', so the escape needs 5 bytes: the letter and four digits.
                // decodeRaw counts on this when it reads ahead.
                if (e - p < 5)
                    return false;
                for (int k = 1; k <= 4; ++k)
                    if (hexValue(p[k]) < 0)
                        return false;
                p += 5;
                continue;
            }
            ++p;
        }
        return false;
    }

    // Checks one value without building anything.
    bool skipValue(int depth)
    {
        if (p >= e)
            return false;
        switch (*p) {
        case '"':
            return skipString();
        case 't':
            return literal("true", 4);
        case 'f':
            return literal("false", 5);
        case 'n':
            return literal("null", 4);
        case '[':
        case '{': {
            if (depth + 1 > kMaxDepth)
                return false;
            const bool isObject = *p == '{';
            const char close = isObject ? '}' : ']';
            ++p;
            skipWs();
            if (p < e && *p == close) {
                ++p;
                return true;
            }
            // A trailing comma fails in the next round: in an array ']' does not start a value,
            // and in an object '}' is not the quote of a key.
            while (true) {
                skipWs();
                if (isObject) {
                    if (p >= e || *p != '"' || !skipString())
                        return false;
                    skipWs();
                    if (p >= e || *p != ':')
                        return false;
                    ++p;
                    skipWs();
                }
                if (!skipValue(depth + 1))
                    return false;
                skipWs();
                if (p >= e)
                    return false;
                if (*p == ',') {
                    ++p;
                    continue;
                }
                if (*p == close) {
                    ++p;
                    return true;
                }
                return false;
            }
        }
        default:
            return skipNumber();
        }
    }

    // Appends to out as it reads; after a failure out is partly filled, and parse() drops the
    // whole tree. m_keys[i] belongs to m_items[i], and an array leaves m_keys empty.
    bool container(OrderedJson &out, int depth, int expandLevels)
    {
        if (depth > kMaxDepth)
            return false;
        const bool isObject = *p == '{';
        const char close = isObject ? '}' : ']';
        out.m_type = isObject ? OrderedJson::Type::Object : OrderedJson::Type::Array;
        ++p;
        skipWs();
        if (p < e && *p == close) {
            ++p;
            return true;
        }
        while (true) {
            skipWs();
            if (isObject) {
                if (p >= e || *p != '"')
                    return false;
                const char *start = p + 1;
                if (!skipString())
                    return false;
                out.m_keys.emplace_back(start, p - start - 1);
                skipWs();
                if (p >= e || *p != ':')
                    return false;
                ++p;
                skipWs();
            }
            out.m_items.emplace_back();
            if (!value(out.m_items.back(), depth, expandLevels - 1))
                return false;
            skipWs();
            if (p >= e)
                return false;
            if (*p == ',') {
                ++p;
                continue;
            }
            if (*p == close) {
                ++p;
                return true;
            }
            return false;
        }
    }

    // Declaration order matters: the constructor takes base from m_src, and p and e from base, so
    // m_src must come first.
    std::shared_ptr<Source> m_src;
    bool m_checked;
    bool m_sawWs = false;
    const char *base;
    const char *p;
    const char *e;
};

namespace {
// Writes checked JSON text without the white space between its tokens.
void writeCompactSpan(QByteArray &out, const OrderedJson::Source &src, qsizetype begin, qsizetype end)
{
    const char *p = src.bytes.constData() + begin;
    const char *e = src.bytes.constData() + end;
    if (src.compact) {
        out.append(p, e - p);
        return;
    }
    // run marks the first byte not yet copied, and each blank ends a run. In {"a b": 1} the key is
    // jumped over with its blank, so {"a b": goes out first and 1} at the end.
    const char *run = p;
    while (p < e) {
        const char c = *p;
        if (c == '"') {
            // Jump over the string to its closing quote.
            ++p;
            while (p < e) {
                const char *q = static_cast<const char *>(std::memchr(p, '"', size_t(e - p)));
                if (!q) {
                    p = e;
                    break;
                }
                const char *b = q;
                while (b > p && b[-1] == '\\')
                    --b;
                p = q + 1;
                if ((q - b) % 2 == 0)
                    break;
            }
            continue;
        }
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            out.append(run, p - run);
            run = p + 1;
        }
        ++p;
    }
    out.append(run, e - run);
}
} // namespace

// Turns a span into keys and items in place, even for const callers. Reading an unopened node
// therefore writes to it, so threads sharing one need a lock of their own.
void OrderedJson::expandFromSource() const
{
    // The local src keeps the bytes alive during the run. m_src is cleared before filling because
    // writeCompact takes a set m_src for a span and would ignore the items.
    auto src = std::const_pointer_cast<Source>(std::move(m_src));
    m_src.reset();
    OrderedJsonParser parser(src, m_begin, m_end, true);
    // The span was checked when the document was parsed, so this cannot fail.
    const bool ok = parser.expand(const_cast<OrderedJson &>(*this));
    Q_ASSERT(ok);
    Q_UNUSED(ok);
}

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

std::optional<OrderedJson> OrderedJson::parse(const QByteArray &utf8)
{
    OrderedJson out;
    // The spans made below hold this same Source, so the compact flag set at the end reaches them
    // too.
    auto src = std::make_shared<Source>();
    src->bytes = utf8;
    OrderedJsonParser parser(src, 0, utf8.size(), false);
    if (!parser.document(out))
        return std::nullopt;
    // Known only now, after the whole text was read; spans are written out faster when true.
    src->compact = !parser.sawWhiteSpace();
    return out;
}

double OrderedJson::toDouble() const
{
    if (m_type != Type::Number)
        return 0;
    // m_raw is a zero-terminated copy of one number, so strtod stops where the number ends.
    return std::strtod(m_raw.constData(), nullptr);
}

QString OrderedJson::toString() const
{
    return m_type == Type::String ? decodeRaw(m_raw) : QString();
}

// Strings come decoded and without quotes, numbers with their digits as written (1.50 stays 1.50),
// and containers as compact JSON.
QString OrderedJson::textForm() const
{
    switch (m_type) {
    case Type::String:
        return decodeRaw(m_raw);
    case Type::Number:
        return QString::fromLatin1(m_raw);
    case Type::Bool:
        return m_bool ? QStringLiteral("true") : QStringLiteral("false");
    case Type::Null:
        return QStringLiteral("null");
    default:
        return QString::fromUtf8(toCompact());
    }
}

// Searches in order and gives -1 for a missing key or a value that is no object. Parsing keeps
// duplicate keys, and the first of them is the one found.
qsizetype OrderedJson::indexOf(QStringView key) const
{
    if (m_type != Type::Object)
        return -1;
    expand();
    for (size_t i = 0; i < m_keys.size(); ++i) {
        // Keys are kept as written, so one spelled with an escape must be decoded to match.
        // Without a backslash the UTF-8 bytes are compared with the UTF-16 key directly, building
        // no QString.
        const QByteArray &k = m_keys[i];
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

// The item may be changed through the pointer: the look-up has opened this object, so writeCompact
// walks its items and picks the change up.
OrderedJson *OrderedJson::find(QStringView key)
{
    const qsizetype i = indexOf(key);
    return i < 0 ? nullptr : &m_items[size_t(i)];
}

// Replacing keeps the key's place and spelling; a new key goes to the end. indexOf must run before
// the lists are touched, as it also opens an object that is still a span.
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

QString OrderedJson::keyAt(qsizetype i) const
{
    expand();
    return decodeRaw(m_keys[size_t(i)]);
}

QByteArray OrderedJson::toCompact() const
{
    QByteArray out;
    writeCompact(out);
    return out;
}

void OrderedJson::writeCompact(QByteArray &out) const
{
    switch (m_type) {
    case Type::Null:
        out += "null";
        break;
    case Type::Bool:
        out += m_bool ? "true" : "false";
        break;
    case Type::Number:
        out += m_raw;
        break;
    case Type::String:
        out += '"';
        out += m_raw;
        out += '"';
        break;
    case Type::Array:
        // Still a span, so its items were not opened or changed and the source text stands for
        // them.
        if (m_src) {
            writeCompactSpan(out, *m_src, m_begin, m_end);
            break;
        }
        out += '[';
        for (size_t i = 0; i < m_items.size(); ++i) {
            if (i)
                out += ',';
            m_items[i].writeCompact(out);
        }
        out += ']';
        break;
    case Type::Object:
        if (m_src) {
            writeCompactSpan(out, *m_src, m_begin, m_end);
            break;
        }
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

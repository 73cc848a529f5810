#include "core/network/models/wallet_json_value.h"

#include "core/money/number_text.h"
#include "core/utils/json_reader.h"

#include <charconv>
#include <cmath>

namespace WalletJson {

class Parser final {
public:
    explicit Parser(std::string_view text) : m_p(text.data()), m_end(text.data() + text.size()) {}

    Value document()
    {
        skipBlanks();
        Value v = value(0);
        skipBlanks();
        if (m_p != m_end)
            fail("unexpected text after the value");
        return v;
    }

private:
    [[noreturn]] void fail(const char *what) const
    {
        throw JsonReadError(QStringLiteral("wallet: unreadable answer: %1").arg(QLatin1String(what)));
    }

    void skipBlanks()
    {
        while (m_p != m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t'))
            ++m_p;
    }

    bool literal(std::string_view word)
    {
        if (size_t(m_end - m_p) < word.size() || std::string_view(m_p, word.size()) != word)
            return false;
        m_p += word.size();
        return true;
    }

    Value value(int depth)
    {
        if (m_p == m_end)
            fail("unexpected end");
        switch (*m_p) {
        case '{':
            return object(depth + 1);
        case '[':
            return array(depth + 1);
        case '"':
            return Value(string());
        case 't':
            if (literal("true"))
                return Value(true);
            break;
        case 'f':
            if (literal("false"))
                return Value(false);
            break;
        case 'n':
            if (literal("null"))
                return Value();
            break;
        default:
            if (*m_p == '-' || (*m_p >= '0' && *m_p <= '9'))
                return number();
        }
        fail("invalid value");
    }

    Value object(int depth)
    {
        if (depth > Value::maxDepth)
            fail("nested too deeply");
        ++m_p; // '{'
        Value::Object members;
        skipBlanks();
        if (m_p != m_end && *m_p == '}') {
            ++m_p;
            return Value(std::move(members));
        }
        for (;;) {
            skipBlanks();
            if (m_p == m_end || *m_p != '"')
                fail("expected a key");
            std::string key = string();
            skipBlanks();
            if (m_p == m_end || *m_p != ':')
                fail("expected ':'");
            ++m_p;
            skipBlanks();
            Value v = value(depth);
            bool replaced = false;
            for (auto &m : members) {
                if (m.first == key) {
                    m.second = std::move(v);
                    replaced = true;
                    break;
                }
            }
            if (!replaced)
                members.emplace_back(std::move(key), std::move(v));
            skipBlanks();
            if (m_p == m_end)
                fail("unexpected end");
            if (*m_p == ',') {
                ++m_p;
                continue;
            }
            if (*m_p == '}') {
                ++m_p;
                return Value(std::move(members));
            }
            fail("expected ',' or '}'");
        }
    }

    Value array(int depth)
    {
        if (depth > Value::maxDepth)
            fail("nested too deeply");
        ++m_p; // '['
        Value::Array items;
        skipBlanks();
        if (m_p != m_end && *m_p == ']') {
            ++m_p;
            return Value(std::move(items));
        }
        for (;;) {
            skipBlanks();
            items.push_back(value(depth));
            skipBlanks();
            if (m_p == m_end)
                fail("unexpected end");
            if (*m_p == ',') {
                ++m_p;
                continue;
            }
            if (*m_p == ']') {
                ++m_p;
                return Value(std::move(items));
            }
            fail("expected ',' or ']'");
        }
    }

    static void appendUtf8(std::string &out, char32_t c)
    {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }

    char32_t hex4()
    {
        if (m_end - m_p < 4)
            fail("short \\u escape");
        char32_t c = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = *m_p++;
            c <<= 4;
            if (h >= '0' && h <= '9')
                c |= char32_t(h - '0');
            else if (h >= 'a' && h <= 'f')
                c |= char32_t(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F')
                c |= char32_t(h - 'A' + 10);
            else
                fail("bad \\u escape");
        }
        return c;
    }

    // One UTF-8 sequence starting at m_p, checked (no overlongs, no surrogates, at most U+10FFFF).
    void copyUtf8(std::string &out)
    {
        const auto b0 = static_cast<unsigned char>(*m_p);
        int len = 0;
        char32_t c = 0;
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            len = 2;
            c = b0 & 0x1F;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            len = 3;
            c = b0 & 0x0F;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            len = 4;
            c = b0 & 0x07;
        } else {
            fail("invalid UTF-8");
        }
        if (m_end - m_p < len)
            fail("invalid UTF-8");
        for (int i = 1; i < len; ++i) {
            const auto b = static_cast<unsigned char>(m_p[i]);
            if ((b & 0xC0) != 0x80)
                fail("invalid UTF-8");
            c = (c << 6) | (b & 0x3F);
        }
        if ((len == 3 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))) || (len == 4 && (c < 0x10000 || c > 0x10FFFF)))
            fail("invalid UTF-8");
        out.append(m_p, size_t(len));
        m_p += len;
    }

    std::string string()
    {
        ++m_p; // '"'
        std::string out;
        const char *run = m_p;
        for (;;) {
            if (m_p == m_end)
                fail("unterminated string");
            const auto c = static_cast<unsigned char>(*m_p);
            if (c == '"') {
                out.append(run, size_t(m_p - run));
                ++m_p;
                return out;
            }
            if (c < 0x20)
                fail("control character in a string");
            if (c < 0x80 && c != '\\') {
                ++m_p;
                continue;
            }
            out.append(run, size_t(m_p - run));
            if (c >= 0x80) {
                copyUtf8(out);
            } else {
                ++m_p; // '\\'
                if (m_p == m_end)
                    fail("unterminated string");
                const char e = *m_p++;
                switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    char32_t u = hex4();
                    if (u >= 0xD800 && u <= 0xDBFF) {
                        if (m_end - m_p < 6 || m_p[0] != '\\' || m_p[1] != 'u')
                            fail("lone surrogate");
                        m_p += 2;
                        const char32_t low = hex4();
                        if (low < 0xDC00 || low > 0xDFFF)
                            fail("lone surrogate");
                        u = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
                    } else if (u >= 0xDC00 && u <= 0xDFFF) {
                        fail("lone surrogate");
                    }
                    appendUtf8(out, u);
                    break;
                }
                default:
                    fail("bad escape");
                }
            }
            run = m_p;
        }
    }

    Value number()
    {
        const char *start = m_p;
        bool integer = true;
        if (*m_p == '-')
            ++m_p;
        if (m_p == m_end)
            fail("bad number");
        if (*m_p == '0') {
            ++m_p;
        } else if (*m_p >= '1' && *m_p <= '9') {
            while (m_p != m_end && *m_p >= '0' && *m_p <= '9')
                ++m_p;
        } else {
            fail("bad number");
        }
        if (m_p != m_end && *m_p == '.') {
            integer = false;
            ++m_p;
            if (m_p == m_end || *m_p < '0' || *m_p > '9')
                fail("bad number");
            while (m_p != m_end && *m_p >= '0' && *m_p <= '9')
                ++m_p;
        }
        bool negativeExponent = false;
        if (m_p != m_end && (*m_p == 'e' || *m_p == 'E')) {
            integer = false;
            ++m_p;
            if (m_p != m_end && (*m_p == '+' || *m_p == '-'))
                negativeExponent = *m_p++ == '-';
            if (m_p == m_end || *m_p < '0' || *m_p > '9')
                fail("bad number");
            while (m_p != m_end && *m_p >= '0' && *m_p <= '9')
                ++m_p;
        }
        if (integer) {
            qint64 i = 0;
            if (std::from_chars(start, m_p, i).ec == std::errc())
                return Value(i);
            quint64 u = 0;
            if (*start != '-' && std::from_chars(start, m_p, u).ec == std::errc())
                return Value(u);
            // Beyond 64 bits: a general reader keeps it as a floating-point number.
        }
        double d = 0;
        const auto r = std::from_chars(start, m_p, d);
        if (r.ec == std::errc::result_out_of_range) {
            if (!negativeExponent)
                fail("number out of range");
            d = *start == '-' ? -0.0 : 0.0;
        } else if (r.ec != std::errc()) {
            fail("bad number");
        }
        return Value(d);
    }

    const char *m_p;
    const char *m_end;
};

Value Value::parse(std::string_view text)
{
    return Parser(text).document();
}

double Value::number() const
{
    if (auto i = std::get_if<qint64>(&m_v))
        return double(*i);
    if (auto u = std::get_if<quint64>(&m_v))
        return double(*u);
    return std::get<double>(m_v);
}

const Value *Value::find(std::string_view key) const
{
    const auto *members = std::get_if<Object>(&m_v);
    if (!members)
        return nullptr;
    for (const Member &m : *members)
        if (m.first == key)
            return &m.second;
    return nullptr;
}

namespace {
void dumpString(std::string &out, const std::string &s)
{
    out += '"';
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                static const char hex[] = "0123456789abcdef";
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 15];
            } else {
                out += ch;
            }
        }
    }
    out += '"';
}

void dumpValue(std::string &out, const Value &v)
{
    if (v.is_null())
        out += "null";
    else if (v.is_boolean())
        out += v.boolean() ? "true" : "false";
    else if (v.is_number_unsigned())
        out += std::to_string(v.unsignedInteger());
    else if (v.is_number_integer())
        out += std::to_string(v.integer());
    else if (v.is_number_float())
        out += money::numberText(v.number()).toStdString();
    else if (v.is_string())
        dumpString(out, v.text());
    else if (v.is_array()) {
        out += '[';
        bool first = true;
        for (const Value &e : v.array()) {
            if (!first)
                out += ',';
            first = false;
            dumpValue(out, e);
        }
        out += ']';
    } else {
        out += '{';
        bool first = true;
        for (const auto &m : v.members()) {
            if (!first)
                out += ',';
            first = false;
            dumpString(out, m.first);
            out += ':';
            dumpValue(out, m.second);
        }
        out += '}';
    }
}
} // namespace

std::string Value::dump() const
{
    std::string out;
    dumpValue(out, *this);
    return out;
}

} // namespace WalletJson

#include "core/json/exact_json.h"

#include "core/json/json_text.h"
#include "core/money/number_text.h"
#include "core/utils/json_reader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <type_traits>

// A strict RFC 8259 reader straight into the value tree. It is the hot path of the wallet's largest
// answers (a token list or a history page runs to a few hundred kilobytes), where a general
// library's reader with an event layer on top spent most of the time of the whole read. What it
// refuses: anything outside the grammar (comments, trailing commas, single quotes, blanks other
// than space, tab, CR and LF), invalid UTF-8 (overlong forms, surrogates, beyond U+10FFFF, cut
// sequences), lone surrogates in escapes, raw control characters in strings, numbers that overflow
// a double, nesting deeper than ExactJson::maxDepth and a byte order mark. Integers beyond 64 bits are
// read as doubles; an underflow gives a signed zero. Duplicate keys: the last value wins, at the
// place of the first.
namespace {
// The bytes that end a plain run inside a string: the closing quote, an escape, a control
// character (refused) and the start of a multi-byte UTF-8 sequence (checked).
constexpr auto kStringStop = [] {
    std::array<bool, 256> stop{};
    for (int c = 0; c < 256; ++c)
        stop[size_t(c)] = c < 0x20 || c == '"' || c == '\\' || c >= 0x80;
    return stop;
}();
} // namespace

class ExactJsonParser final {
public:
    explicit ExactJsonParser(std::string_view text)
        : m_begin(text.data()), m_p(text.data()), m_end(text.data() + text.size())
    {
    }

    ExactJson document()
    {
        if (text().starts_with("\xEF\xBB\xBF"))
            fail("byte order mark");
        skipBlanks();
        ExactJson v = value(0);
        skipBlanks();
        if (m_p != m_end)
            fail("unexpected text after the value");
        return v;
    }

private:
    std::string_view text() const { return {m_p, size_t(m_end - m_p)}; }

    // Where and why, never the text itself: the answer may hold addresses, and this message may be
    // logged. Lines and columns count bytes from 1.
    [[noreturn]] void fail(const char *why) const
    {
        int line = 1;
        const char *lineStart = m_begin;
        for (const char *c = m_begin; c < m_p; ++c) {
            if (*c == '\n') {
                ++line;
                lineStart = c + 1;
            }
        }
        throw JsonReadError(QStringLiteral("wallet: unreadable answer: line %1, column %2: %3")
                                .arg(line)
                                .arg(qint64(m_p - lineStart) + 1)
                                .arg(QLatin1String(why)));
    }

    static bool blank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
    void skipBlanks()
    {
        while (m_p != m_end && blank(*m_p))
            ++m_p;
    }

    void expectWord(std::string_view word)
    {
        if (!text().starts_with(word))
            fail("invalid literal");
        m_p += word.size();
    }

    ExactJson value(int depth)
    {
        if (m_p == m_end)
            fail("unexpected end");
        switch (*m_p) {
        case '{':
            return object(depth + 1);
        case '[':
            return array(depth + 1);
        case '"':
            return ExactJson(string<QString>());
        case 't':
            expectWord("true");
            return ExactJson(true);
        case 'f':
            expectWord("false");
            return ExactJson(false);
        case 'n':
            expectWord("null");
            return ExactJson();
        default:
            if (*m_p == '-' || (*m_p >= '0' && *m_p <= '9'))
                return number();
            fail("invalid value");
        }
    }

    // Members and items are gathered on one scratch stack each and moved into a container of the
    // exact size when it closes: one allocation per container instead of one per doubling.
    ExactJson object(int depth)
    {
        if (opens('}', depth))
            return ExactJson(ExactJson::Object{});
        const size_t base = m_members.size();
        for (;;) {
            skipBlanks();
            if (m_p == m_end || *m_p != '"')
                fail("expected a key");
            std::string key = string<std::string>();
            skipBlanks();
            if (m_p == m_end || *m_p != ':')
                fail("expected ':'");
            ++m_p;
            skipBlanks();
            ExactJson v = value(depth);
            auto same = m_members.begin() + qsizetype(base);
            for (; same != m_members.end(); ++same)
                if (same->first == key)
                    break;
            if (same != m_members.end())
                same->second = std::move(v);
            else
                m_members.emplace_back(std::move(key), std::move(v));
            if (closesAfterElement('}'))
                return ExactJson(takeFrom<ExactJson::Object>(m_members, base));
        }
    }

    // Steps over a container's opening bracket; true when it closes at once (empty).
    bool opens(char close, int depth)
    {
        if (depth > ExactJson::maxDepth)
            fail("nested too deeply");
        ++m_p;
        skipBlanks();
        if (m_p != m_end && *m_p == close) {
            ++m_p;
            return true;
        }
        return false;
    }

    // After an element: false when a ',' announces the next one, true when the container closes.
    bool closesAfterElement(char close)
    {
        skipBlanks();
        if (m_p == m_end)
            fail("unexpected end");
        if (*m_p == ',') {
            ++m_p;
            return false;
        }
        if (*m_p != close)
            fail(close == '}' ? "expected ',' or '}'" : "expected ',' or ']'");
        ++m_p;
        return true;
    }

    // The members or items read since `base` leave the shared stack as the finished container;
    // what lies below them belongs to the containers still open.
    template <typename Container, typename Stack> static Container takeFrom(Stack &stack, size_t base)
    {
        const auto first = stack.begin() + qsizetype(base);
        Container out(std::make_move_iterator(first), std::make_move_iterator(stack.end()));
        stack.erase(first, stack.end());
        return out;
    }

    ExactJson array(int depth)
    {
        if (opens(']', depth))
            return ExactJson(ExactJson::Array{});
        const size_t base = m_items.size();
        for (;;) {
            skipBlanks();
            ExactJson v = value(depth);
            m_items.push_back(std::move(v));
            if (closesAfterElement(']'))
                return ExactJson(takeFrom<ExactJson::Array>(m_items, base));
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
        char32_t c = 0;
        for (int i = 0; i < 4; ++i, ++m_p) {
            if (m_p == m_end)
                fail("unexpected end in a \\u escape");
            const int h = JsonText::hexValue(*m_p);
            if (h < 0)
                fail("invalid \\u escape");
            c = (c << 4) | char32_t(h);
        }
        return c;
    }

    // One UTF-8 sequence at m_p, checked and skipped; the error points at the offending byte.
    void skipUtf8()
    {
        const auto b0 = static_cast<unsigned char>(*m_p);
        int len = 0;
        unsigned char lo = 0x80, hi = 0xBF; // the range of the second byte
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            len = 2;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            len = 3;
            if (b0 == 0xE0)
                lo = 0xA0; // overlong below
            else if (b0 == 0xED)
                hi = 0x9F; // surrogates above
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            len = 4;
            if (b0 == 0xF0)
                lo = 0x90;
            else if (b0 == 0xF4)
                hi = 0x8F; // beyond U+10FFFF above
        } else {
            fail("ill-formed UTF-8 byte");
        }
        ++m_p;
        for (int i = 1; i < len; ++i, ++m_p) {
            if (m_p == m_end)
                fail("ill-formed UTF-8 byte");
            const auto b = static_cast<unsigned char>(*m_p);
            if (b < (i == 1 ? lo : 0x80) || b > (i == 1 ? hi : 0xBF))
                fail("ill-formed UTF-8 byte");
        }
    }

    // A key as UTF-8, a string value as the QString a record keeps.
    template <typename Text> Text string()
    {
        ++m_p; // '"'
        std::string out;
        const char *run = m_p;
        for (;;) {
            // Plain ASCII runs are the bulk of every answer: scanned a byte per table look-up and
            // copied once.
            while (m_p != m_end && !kStringStop[static_cast<unsigned char>(*m_p)])
                ++m_p;
            if (m_p == m_end)
                fail("unexpected end in a string");
            const auto c = static_cast<unsigned char>(*m_p);
            if (c == '"') {
                const char *close = m_p++;
                if constexpr (std::is_same_v<Text, QString>) {
                    if (out.empty())
                        return QString::fromUtf8(run, close - run);
                    out.append(run, size_t(close - run));
                    return QString::fromUtf8(out.data(), qsizetype(out.size()));
                } else {
                    out.append(run, size_t(close - run));
                    return out;
                }
            }
            if (c >= 0x80) {
                skipUtf8();
                continue; // a checked sequence joins the run
            }
            if (c < 0x20)
                fail("control character in a string");
            out.append(run, size_t(m_p - run));
            ++m_p; // '\\'
            if (m_p == m_end)
                fail("unexpected end in a string");
            const char letter = *m_p++;
            if (letter != 'u') {
                const char plain = JsonText::unescaped(letter);
                if (!plain) {
                    --m_p;
                    fail("invalid escape");
                }
                out += plain;
                run = m_p;
                continue;
            }
            char32_t u = hex4();
            if (u >= 0xD800 && u <= 0xDBFF) {
                if (!text().starts_with("\\u"))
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
            run = m_p;
        }
    }

    ExactJson number()
    {
        const JsonText::Number n = JsonText::scanNumber(m_p, m_end);
        if (!n)
            fail("invalid number");
        const char *start = m_p;
        m_p = n.end;
        if (n.integer && n.digitsEnd - n.digits <= 20) {
            // Up to 20 digits can still fit 64 bits; the checked multiply says whether they do.
            quint64 magnitude = 0;
            bool fits = true;
            for (const char *d = n.digits; d != n.digitsEnd && fits; ++d)
                fits = !__builtin_mul_overflow(magnitude, 10u, &magnitude) &&
                       !__builtin_add_overflow(magnitude, quint64(*d - '0'), &magnitude);
            if (fits) {
                if (!n.negative) {
                    if (magnitude <= quint64(std::numeric_limits<qint64>::max()))
                        return ExactJson(qint64(magnitude));
                    return ExactJson(magnitude);
                }
                if (magnitude <= quint64(std::numeric_limits<qint64>::max()) + 1)
                    return ExactJson(qint64(0 - magnitude));
            }
        }
        double d = 0;
        const auto r = std::from_chars(start, m_p, d);
        if (r.ec == std::errc::result_out_of_range) {
            if (!tiny(n.digits, m_p))
                fail("number overflow");
            d = n.negative ? -0.0 : 0.0;
        } else if (r.ec != std::errc() || r.ptr != m_p) {
            fail("invalid number");
        }
        return ExactJson(ExactJson::Real{d, std::string(start, m_p)});
    }

    // Whether a number that is out of a double's range is so because it is too close to zero: its
    // decimal exponent (that of its first significant digit) is negative. Only reached on a range
    // error, so the cost of looking at the text again does not matter.
    static bool tiny(const char *digits, const char *end)
    {
        long long intDigits = 0, index = 0, first = -1;
        bool afterPoint = false;
        const char *p = digits;
        for (; p != end && *p != 'e' && *p != 'E'; ++p) {
            if (*p == '.') {
                afterPoint = true;
                continue;
            }
            if (!afterPoint)
                ++intDigits;
            if (first < 0 && *p != '0')
                first = index;
            ++index;
        }
        if (first < 0)
            return true;
        long long exponent = 0;
        if (p != end) {
            ++p;
            const bool minus = *p == '-';
            if (*p == '+' || *p == '-')
                ++p;
            for (; p != end; ++p)
                exponent = std::min(exponent * 10 + (*p - '0'), 1000000000LL);
            if (minus)
                exponent = -exponent;
        }
        return intDigits - 1 - first + exponent < 0;
    }

    const char *m_begin;
    const char *m_p;
    const char *m_end;
    std::vector<ExactJson::Member> m_members;
    std::vector<ExactJson> m_items;
};

ExactJson ExactJson::parse(std::string_view text)
{
    return ExactJsonParser(text).document();
}

double ExactJson::number() const
{
    if (auto i = std::get_if<qint64>(&m_v))
        return double(*i);
    if (auto u = std::get_if<quint64>(&m_v))
        return double(*u);
    return std::get<Real>(m_v).value;
}

std::string ExactJson::numberLexeme() const
{
    if (auto i = std::get_if<qint64>(&m_v))
        return std::to_string(*i);
    if (auto u = std::get_if<quint64>(&m_v))
        return std::to_string(*u);
    return std::get<Real>(m_v).lexeme;
}

const ExactJson *ExactJson::find(std::string_view key) const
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
void dumpString(std::string &out, std::string_view s)
{
    out += '"';
    JsonText::appendEscaped(out, s);
    out += '"';
}

void dumpValue(std::string &out, const ExactJson &v)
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
        dumpString(out, v.text().toStdString());
    else if (v.is_array()) {
        out += '[';
        bool first = true;
        for (const ExactJson &e : v.array()) {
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

std::string ExactJson::dump() const
{
    std::string out;
    dumpValue(out, *this);
    return out;
}

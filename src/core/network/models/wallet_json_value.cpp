#include "core/network/models/wallet_json_value.h"

#include "core/money/number_text.h"
#include "core/utils/json_reader.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace WalletJson {

namespace {

[[noreturn]] void fail(const QString &what)
{
    throw JsonReadError(QStringLiteral("wallet: unreadable answer: %1").arg(what));
}

} // namespace

// Builds a Value from the library's SAX events. The library's lexer does the checking (grammar,
// UTF-8, escapes and surrogates, numbers out of range); this adds the nesting limit and keeps one
// member per key, the last one written, at the place of the first.
class ValueBuilder final {
public:
    using Json = nlohmann::json;

    Value take() { return std::move(m_root); }

    bool null() { return put(Value()); }
    bool boolean(bool b) { return put(Value(b)); }
    bool number_integer(Json::number_integer_t i) { return put(Value(qint64(i))); }
    bool number_unsigned(Json::number_unsigned_t u)
    {
        if (u <= Json::number_unsigned_t(std::numeric_limits<qint64>::max()))
            return put(Value(qint64(u)));
        return put(Value(quint64(u)));
    }
    bool number_float(Json::number_float_t d, const Json::string_t &) { return put(Value(double(d))); }
    // Strings and keys are copied, not moved: the lexer's buffer then keeps its capacity for the
    // next token instead of growing again byte by byte.
    bool string(Json::string_t &s) { return put(Value(std::string(s))); }
    bool binary(Json::binary_t &) { fail(QStringLiteral("binary value")); }

    bool start_object(std::size_t) { return open(Value::Object{}); }
    bool key(Json::string_t &k)
    {
        m_keys.back().assign(k);
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(Value::Array{}); }
    bool end_array() { return close(); }

    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &e)
    {
        // Where and why, without the library's echo of the text it read: that is the service's
        // answer, and this message may be logged.
        std::string_view what(e.what());
        what = what.substr(0, what.find("; last read:"));
        fail(QString::fromUtf8(what.data(), qsizetype(what.size())));
    }

private:
    template <typename Container> bool open(Container c)
    {
        if (m_open.size() >= size_t(Value::maxDepth))
            fail(QStringLiteral("nested too deeply"));
        m_open.push_back(Value(std::move(c)));
        m_keys.emplace_back();
        return true;
    }

    bool close()
    {
        Value done = std::move(m_open.back());
        m_open.pop_back();
        m_keys.pop_back();
        return put(std::move(done));
    }

    bool put(Value v)
    {
        if (m_open.empty()) {
            m_root = std::move(v);
            return true;
        }
        auto &into = m_open.back().m_v;
        if (auto *items = std::get_if<Value::Array>(&into)) {
            items->push_back(std::move(v));
            return true;
        }
        auto &members = std::get<Value::Object>(into);
        const std::string &key = m_keys.back();
        for (auto &m : members) {
            if (m.first == key) {
                m.second = std::move(v);
                return true;
            }
        }
        members.emplace_back(key, std::move(v));
        return true;
    }

    Value m_root;
    std::vector<Value> m_open;       // the arrays and objects being filled, innermost last
    std::vector<std::string> m_keys; // per open container: the key of the member that comes next
};

Value Value::parse(std::string_view text)
{
    // The library skips a byte order mark; the service never sends one, and JSON text has none.
    if (text.starts_with("\xEF\xBB\xBF"))
        fail(QStringLiteral("byte order mark"));
    ValueBuilder builder;
    nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &builder);
    return builder.take();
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

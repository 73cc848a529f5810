#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// A parsed JSON value that keeps what Qt's JSON reader loses: whether a number was written as an
// integer ("8") or not ("8.0", "8e0"), and the digits of every other number as written, so an
// amount such as 0.1000000000000000000001 reaches the decimal type without passing through a
// double. Filled by a strict reader of its own, several times faster than a general library's for
// the large token lists and history pages. Duplicate keys: the last one wins.
class ExactJson final {
public:
    using Array = std::vector<ExactJson>;
    using Member = std::pair<std::string, ExactJson>;
    using Object = std::vector<Member>;

    // Throws JsonReadError on malformed JSON, invalid UTF-8, numbers out of range or nesting
    // deeper than maxDepth.
    [[nodiscard]] static ExactJson parse(std::string_view text);
    static constexpr int maxDepth = 256;

    ExactJson() = default;
    static ExactJson object() { return ExactJson(Object{}); }

    bool is_null() const { return std::holds_alternative<std::monostate>(m_v); }
    bool is_boolean() const { return std::holds_alternative<bool>(m_v); }
    bool is_number_integer() const { return std::holds_alternative<qint64>(m_v) || is_number_unsigned(); }
    bool is_number_unsigned() const { return std::holds_alternative<quint64>(m_v); }
    bool is_number_float() const { return std::holds_alternative<Real>(m_v); }
    bool is_number() const { return is_number_integer() || is_number_float(); }
    bool is_string() const { return std::holds_alternative<QString>(m_v); }
    bool is_array() const { return std::holds_alternative<Array>(m_v); }
    bool is_object() const { return std::holds_alternative<Object>(m_v); }

    bool boolean() const { return std::get<bool>(m_v); }
    qint64 integer() const { return std::get<qint64>(m_v); }
    quint64 unsignedInteger() const { return std::get<quint64>(m_v); }
    // Any number as a double.
    double number() const;
    // Any number as it was written ("1.50", "2E-8"); an integer as its digits.
    std::string numberLexeme() const;
    // Strings are decoded once, while parsing: records take them over without a copy.
    const QString &text() const { return std::get<QString>(m_v); }
    const Array &array() const { return std::get<Array>(m_v); }
    const Object &members() const { return std::get<Object>(m_v); }

    // The member's value, or nullptr when there is none (or this is not an object).
    const ExactJson *find(std::string_view key) const;
    // Compact JSON text.
    std::string dump() const;

private:
    friend class ExactJsonParser;
    // A number with a fraction part or an exponent: its nearest double and its text.
    struct Real {
        double value = 0;
        std::string lexeme;
    };
    template <typename T> explicit ExactJson(T v) : m_v(std::move(v)) {}

    std::variant<std::monostate, bool, qint64, quint64, Real, QString, Array, Object> m_v;
};

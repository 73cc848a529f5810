#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

// A JSON value that keeps the key order of its objects and the exact text of its numbers and
// strings. The core's configuration comes from the service and goes to the core; we only touch a
// few keys of it, so everything else must come out as it went in (QJsonObject would sort keys and
// reformat numbers).
class OrderedJson final {
public:
    enum class Type : quint8 { Null, Bool, Number, String, Array, Object };

    // The parsed text that containers not yet taken apart still point into.
    struct Source {
        QByteArray bytes;
        bool compact = true; // no white space between tokens anywhere in the document
    };

    OrderedJson() = default;
    static OrderedJson boolean(bool value);
    static OrderedJson integer(qint64 value);
    static OrderedJson string(const QString &value);
    static OrderedJson array();
    static OrderedJson object();

    // Strict RFC 8259 parse of a whole document; nothing on any syntax error or on nesting deeper
    // than a sane limit. The whole text is checked at once, but containers are only taken apart
    // when they are first looked into: a large configuration of which we touch three keys costs
    // about one pass over its bytes.
    [[nodiscard]] static std::optional<OrderedJson> parse(const QByteArray &utf8);

    Type type() const { return m_type; }
    bool isNull() const { return m_type == Type::Null; }
    bool isBool() const { return m_type == Type::Bool; }
    bool isNumber() const { return m_type == Type::Number; }
    bool isString() const { return m_type == Type::String; }
    bool isArray() const { return m_type == Type::Array; }
    bool isObject() const { return m_type == Type::Object; }

    bool toBool() const { return m_bool; }
    double toDouble() const;
    QString toString() const; // decoded text of a string; empty for other types
    // A string's body exactly as escaped in the JSON text; empty for other types. Decoding is
    // lossy for escaped lone surrogates, which this keeps.
    QByteArrayView escapedString() const { return m_type == Type::String ? QByteArrayView(m_raw) : QByteArrayView(); }
    // Text form of a scalar as a program would print it: strings as they are, numbers as written,
    // true/false/null; arrays and objects as compact JSON.
    QString textForm() const;

    // Arrays.
    std::vector<OrderedJson> &items()
    {
        expand();
        return m_items;
    }
    const std::vector<OrderedJson> &items() const
    {
        expand();
        return m_items;
    }
    void append(OrderedJson value)
    {
        expand();
        m_items.push_back(std::move(value));
    }

    // Objects. Keys are compared by their decoded text; the first of repeated keys wins.
    const OrderedJson *find(QStringView key) const;
    OrderedJson *find(QStringView key);
    // Replaces the value in place when the key exists, else appends the key at the end.
    void set(const QString &key, OrderedJson value);
    qsizetype memberCount() const
    {
        expand();
        return qsizetype(m_keys.size());
    }
    QString keyAt(qsizetype i) const;
    const OrderedJson &valueAt(qsizetype i) const
    {
        expand();
        return m_items[size_t(i)];
    }

    QByteArray toCompact() const;
    void writeCompact(QByteArray &out) const;

private:
    friend class OrderedJsonParser;
    qsizetype indexOf(QStringView key) const;
    // Takes a container that is still only a span of the source apart, one level deep.
    void expand() const
    {
        if (m_src)
            expandFromSource();
    }
    void expandFromSource() const;

    Type m_type = Type::Null;
    bool m_bool = false;
    QByteArray m_raw; // number lexeme, or string body as escaped in JSON
    // A container not yet taken apart: its checked text is m_src->bytes[m_begin, m_end).
    mutable std::shared_ptr<const Source> m_src;
    mutable qsizetype m_begin = 0;
    mutable qsizetype m_end = 0;
    mutable std::vector<QByteArray> m_keys;   // object keys, escaped as in JSON
    mutable std::vector<OrderedJson> m_items; // array items, or object values parallel to m_keys
};

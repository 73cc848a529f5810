#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>

// Thrown when a server record does not have the shape its reader expects. Repositories catch it and
// report an UnexpectedFailure, so one bad field fails its record and never the process.
class JsonReadError final : public std::runtime_error {
public:
    explicit JsonReadError(const QString &what) : std::runtime_error(what.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

// Reads the fields of one JSON object by key. "req*" fails on absence or a wrong type; "opt*" gives
// nothing for absent or null and fails on a wrong type; "lenient*" also accepts numbers sent as
// numeric strings (and gives nothing for text that is not a number). null always counts as absent.
class JsonFields final {
public:
    // Fails unless `value` is an object.
    explicit JsonFields(const QJsonValue &value, const char *record = "record");
    explicit JsonFields(QJsonObject object, const char *record = "record");

    const QJsonObject &object() const { return m_obj; }
    bool has(const QString &key) const; // present and not null

    QString reqString(const QString &key) const;
    std::optional<QString> optString(const QString &key) const;
    QString string(const QString &key, const QString &fallback) const { return optString(key).value_or(fallback); }

    qint64 reqInt(const QString &key) const;
    std::optional<qint64> optInt(const QString &key) const; // fractions are cut
    std::optional<qint64> lenientInt(const QString &key) const;
    std::optional<qint64> optWhole(const QString &key) const; // a fraction fails instead of being cut
    std::optional<int> optInt32(const QString &key) const;    // fails outside the range of int
    qint64 integer(const QString &key, qint64 fallback) const { return optInt(key).value_or(fallback); }

    double reqDouble(const QString &key) const;
    std::optional<double> optDouble(const QString &key) const;
    std::optional<double> lenientDouble(const QString &key) const;

    bool reqBool(const QString &key) const;
    std::optional<bool> optBool(const QString &key) const;
    bool boolean(const QString &key, bool fallback) const { return optBool(key).value_or(fallback); }

    std::optional<QJsonObject> optObject(const QString &key) const;
    std::optional<QJsonArray> optArray(const QString &key) const;

    // Reads each element of an array field with `read`; absent or null gives an empty list.
    template <typename T> QList<T> list(const QString &key, const std::function<T(const QJsonValue &)> &read) const
    {
        QList<T> out;
        if (auto arr = optArray(key)) {
            out.reserve(arr->size());
            for (const QJsonValue &v : *arr)
                out.append(read(v));
        }
        return out;
    }

    [[noreturn]] void fail(const QString &key, const char *expected) const;

private:
    QJsonValue value(const QString &key) const;

    QJsonObject m_obj;
    const char *m_record;
};

namespace Json {
// Number as text: the shortest form that reads back to the same double, always with a fraction
// part ("1.0", "0.1", "1.5e-07").
QString formatNumber(double value);

// Parses a whole document; fails (JsonReadError) on empty or malformed input.
QJsonValue parse(const QByteArray &bytes);
} // namespace Json

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

// One line of the VPN core's log: its level ("fatal", "error", "warning", "info", "debug", "raw", or
// whatever type the core's stream gave), its text and when it was received.
struct ClashLogEntry {
    QString level;
    QString payload;
    QDateTime timestamp; // local time

    bool operator==(const ClashLogEntry &) const = default;

    // {"level", "payload", "timestamp"}; the timestamp as local time without a zone suffix, with
    // milliseconds.
    [[nodiscard]] QJsonObject toJson() const;
    // The same record as compact JSON text, written straight to bytes: the log file serialises
    // thousands of lines a second and the object round trip would dominate.
    [[nodiscard]] QByteArray toJsonBytes() const;

    // "level" absent gives "info", "payload" absent gives "", a missing or unreadable "timestamp"
    // gives the Unix epoch. A key of the wrong type throws JsonReadError.
    [[nodiscard]] static ClashLogEntry fromJson(const QJsonValue &json);

    // The timestamp form of the JSON record.
    [[nodiscard]] static QString formatTimestamp(const QDateTime &t);
};

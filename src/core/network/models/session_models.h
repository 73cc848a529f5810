#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

// A server time stamp in the ISO-8601 forms the service writes: "2024-05-01T10:00:00Z",
// "2024-05-01 10:00:00", with or without fractions and offsets. A time with "Z" or an offset is
// UTC (converted to that instant); one without a zone is local time. Anything else gives none.
[[nodiscard]] std::optional<QDateTime> parseServerDateTime(const QString &text);

// One signed-in device session of the account.
struct SessionDto {
    qint64 id = 0;
    QString deviceName;
    QString platform;
    QString ipAddress;
    QDateTime sessionStartedAt;
    QDateTime lastUsedAt;
    bool isCurrent = false; // the session of this client

    // Throws JsonReadError for a missing id or time, or a time that is no date.
    [[nodiscard]] static SessionDto fromJson(const QJsonValue &json);
    // The holder drops a state equal to the current one, so records compare by value.
    bool operator==(const SessionDto &) const = default;
};

// The data of GET "/auth/sessions".
struct SessionListResponse {
    QList<SessionDto> sessions;
    [[nodiscard]] static SessionListResponse fromJson(const QJsonValue &json);
};

// The data of POST "/auth/sessions/revoke-others".
struct RevokeOthersResponse {
    qint64 revokedCount = 0;
    [[nodiscard]] static RevokeOthersResponse fromJson(const QJsonValue &json);
};

#pragma once

#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// A notification's text in one language.
struct NotificationTranslation {
    std::optional<QString> title;
    std::optional<QString> content;

    [[nodiscard]] static NotificationTranslation fromJson(const QJsonValue &json);
    bool operator==(const NotificationTranslation &) const = default;
};

// One notification as the service sends it. Titles, bodies and metadata are the service's plain text.
struct NotificationItem {
    std::optional<qint64> id;
    std::optional<QString> title;
    std::optional<QString> content;
    std::optional<QString> type;
    std::optional<bool> isRead;
    QMap<QString, NotificationTranslation> translations; // language code → translation
    std::optional<QString> i18nKey;
    std::optional<QString> metadata; // a JSON object written as text
    std::optional<QString> createdAt;

    [[nodiscard]] static NotificationItem fromJson(const QJsonValue &json);

    NotificationItem asRead() const
    {
        NotificationItem n = *this;
        n.isRead = true;
        return n;
    }
    bool isUnread() const { return !isRead.value_or(false); }

    // The translation's text for `languageCode` when it is there and not empty, else the item's own.
    std::optional<QString> titleFor(const QString &languageCode) const;
    std::optional<QString> contentFor(const QString &languageCode) const;

    // The holder's state compares lists; two items are alike when every field is.
    bool operator==(const NotificationItem &) const = default;
};

// The data of GET "/notifications".
struct NotificationListResponse {
    QList<NotificationItem> list;
    std::optional<qint64> pageSize;
    std::optional<qint64> total;
    std::optional<qint64> unreadCount;

    [[nodiscard]] static NotificationListResponse fromJson(const QJsonValue &json);
};

// The data of GET "/notifications/unread-count".
struct UnreadCountResponse {
    std::optional<qint64> count;
    [[nodiscard]] static UnreadCountResponse fromJson(const QJsonValue &json);
};

#include "core/network/models/notification_models.h"

#include "core/utils/json_reader.h"

#include <QJsonObject>

NotificationTranslation NotificationTranslation::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "translation");
    return NotificationTranslation{f.optString(QStringLiteral("title")), f.optString(QStringLiteral("content"))};
}

NotificationItem NotificationItem::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "notification");
    NotificationItem n;
    n.id = f.optInt(QStringLiteral("id"));
    n.title = f.optString(QStringLiteral("title"));
    n.content = f.optString(QStringLiteral("content"));
    n.type = f.optString(QStringLiteral("type"));
    n.isRead = f.optBool(QStringLiteral("is_read"));
    // Translations are read leniently: a map that is not an object is no map, and an entry that is
    // not an object is skipped, so one odd language never hides the notification.
    const QJsonValue tr = f.object().value(QStringLiteral("translations"));
    if (tr.isObject()) {
        const QJsonObject o = tr.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (!it.value().isObject())
                continue;
            n.translations.insert(it.key(), NotificationTranslation::fromJson(it.value()));
        }
    }
    n.i18nKey = f.optString(QStringLiteral("i18n_key"));
    n.metadata = f.optString(QStringLiteral("metadata"));
    n.createdAt = f.optString(QStringLiteral("created_at"));
    return n;
}

std::optional<QString> NotificationItem::titleFor(const QString &languageCode) const
{
    auto it = translations.constFind(languageCode);
    if (it != translations.constEnd() && it->title && !it->title->isEmpty())
        return it->title;
    return title;
}

std::optional<QString> NotificationItem::contentFor(const QString &languageCode) const
{
    auto it = translations.constFind(languageCode);
    if (it != translations.constEnd() && it->content && !it->content->isEmpty())
        return it->content;
    return content;
}

NotificationListResponse NotificationListResponse::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "notification list");
    NotificationListResponse r;
    r.list = f.list<NotificationItem>(QStringLiteral("list"), &NotificationItem::fromJson);
    (void)f.optInt(QStringLiteral("page")); // read for its type, not kept
    r.pageSize = f.optInt(QStringLiteral("page_size"));
    r.total = f.optInt(QStringLiteral("total"));
    r.unreadCount = f.optInt(QStringLiteral("unread_count"));
    return r;
}

UnreadCountResponse UnreadCountResponse::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "unread count");
    return UnreadCountResponse{f.optInt(QStringLiteral("count"))};
}

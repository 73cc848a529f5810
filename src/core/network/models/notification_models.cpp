/*
 * Parses notifications, their lists and the unread count, and picks the text to show for a
 * language. Each item keeps its own title and content next to a map of translations; titleFor()
 * and contentFor() look in the map first and fall back to the item's own text.
 */
#include "core/network/models/notification_models.h"

#include "core/utils/json_reader.h"

#include <QJsonObject>

NotificationTranslation NotificationTranslation::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "translation");
    // The braces fill the struct by position, so title and content must stay in the order in which
    // the header declares them.
    return NotificationTranslation{f.text(QStringLiteral("title")), f.text(QStringLiteral("content"))};
}

NotificationItem NotificationItem::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "notification");
    NotificationItem n;
    n.id = f.truncated(QStringLiteral("id"));
    n.title = f.text(QStringLiteral("title"));
    n.content = f.text(QStringLiteral("content"));
    n.type = f.text(QStringLiteral("type"));
    n.isRead = f.flag(QStringLiteral("is_read"));
    // Translations are read leniently: a map that is not an object is no map, and an entry that is
    // not an object is skipped, so one odd language never hides the notification.
    const QJsonValue tr = f.object().value(QStringLiteral("translations"));
    // When the key is absent value() gives undefined, which is no object either, so the map simply
    // stays empty.
    if (tr.isObject()) {
        const QJsonObject o = tr.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (!it.value().isObject())
                continue;
            n.translations.insert(it.key(), NotificationTranslation::fromJson(it.value()));
        }
    }
    n.i18nKey = f.text(QStringLiteral("i18n_key"));
    n.metadata = f.text(QStringLiteral("metadata"));
    n.createdAt = f.text(QStringLiteral("created_at"));
    return n;
}

std::optional<QString> NotificationItem::titleFor(const QString &languageCode) const
{
    auto it = translations.constFind(languageCode);
    // The code must match a key exactly: with only "en" stored, "en-US" gets the item's own title.
    // A translation lacking a title falls back too, even if it has content.
    if (it != translations.constEnd() && it->title && !it->title->isEmpty())
        return it->title;
    return title;
}

std::optional<QString> NotificationItem::contentFor(const QString &languageCode) const
{
    auto it = translations.constFind(languageCode);
    // Decided apart from the title, so one notification can show a translated title over its own
    // untranslated content.
    if (it != translations.constEnd() && it->content && !it->content->isEmpty())
        return it->content;
    return content;
}

NotificationListResponse NotificationListResponse::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "notification list");
    NotificationListResponse r;
    r.list = f.list<NotificationItem>(QStringLiteral("list"), &NotificationItem::fromJson);
    (void)f.truncated(QStringLiteral("page")); // read for its type, not kept
    // The paging numbers stay optional, so a missing total is not mistaken for zero.
    r.pageSize = f.truncated(QStringLiteral("page_size"));
    r.total = f.truncated(QStringLiteral("total"));
    r.unreadCount = f.truncated(QStringLiteral("unread_count"));
    return r;
}

UnreadCountResponse UnreadCountResponse::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "unread count");
    // An absent count stays empty and is not reported as zero unread.
    return UnreadCountResponse{f.truncated(QStringLiteral("count"))};
}

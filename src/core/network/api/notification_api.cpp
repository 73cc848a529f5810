/*
 * Sends the notification requests and reads each answer through readEnvelope, which also receives
 * a failed HttpResult as it is. The two changing calls use ignoreData as their reader, so they
 * yield no record.
 */
#include "core/network/api/notification_api.h"

QCoro::Task<NotificationApi::Reply<UnreadCountResponse>> NotificationApi::getUnreadCount()
{
    const HttpResult r = co_await m_client->get(QStringLiteral("/notifications/unread-count"));
    co_return readEnvelope<UnreadCountResponse>(r, &UnreadCountResponse::fromJson);
}

// The caller picks the page but not its size: page 3 goes out as page=3&page_size=20.
QCoro::Task<NotificationApi::Reply<NotificationListResponse>> NotificationApi::getNotifications(int page)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("page"), QString::number(page));
    query.addQueryItem(QStringLiteral("page_size"), QString::number(pageSize));
    const HttpResult r = co_await m_client->get(QStringLiteral("/notifications"), query);
    co_return readEnvelope<NotificationListResponse>(r, &NotificationListResponse::fromJson);
}

QCoro::Task<NotificationApi::Reply<NoData>> NotificationApi::markAllAsRead()
{
    const HttpResult r = co_await m_client->put(QStringLiteral("/notifications/read-all"));
    co_return readEnvelope<NoData>(r, &ignoreData);
}

// The id is written as a decimal number, so it stays a single path segment without any encoding.
QCoro::Task<NotificationApi::Reply<NoData>> NotificationApi::deleteNotification(qint64 id)
{
    const HttpResult r = co_await m_client->del(QStringLiteral("/notifications/") + QString::number(id));
    co_return readEnvelope<NoData>(r, &ignoreData);
}

#include "notification_api.h"

namespace {

// An answer without a body reads as an empty object: code -1, empty message. A body that is not
// JSON at all is a malformed answer.
QJsonValue bodyOf(const HttpResponse &response)
{
    if (response.body.trimmed().isEmpty())
        return QJsonObject();
    const QJsonValue v = response.json();
    if (v.isUndefined())
        throw JsonReadError(QStringLiteral("notification answer: not JSON"));
    return v.isNull() ? QJsonValue(QJsonObject()) : v;
}

template <typename T>
NotificationApi::Reply<T> envelope(const HttpResult &result, const std::function<T(const QJsonValue &)> &read)
{
    if (!result)
        return std::unexpected(result.error());
    return ApiResponse<T>::fromJson(bodyOf(*result), read);
}

} // namespace

QCoro::Task<NotificationApi::Reply<UnreadCountResponse>> NotificationApi::getUnreadCount()
{
    const HttpResult r = co_await m_client->get(QStringLiteral("/notifications/unread-count"));
    co_return envelope<UnreadCountResponse>(r, &UnreadCountResponse::fromJson);
}

QCoro::Task<NotificationApi::Reply<NotificationListResponse>> NotificationApi::getNotifications(int page)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("page"), QString::number(page));
    query.addQueryItem(QStringLiteral("page_size"), QString::number(pageSize));
    const HttpResult r = co_await m_client->get(QStringLiteral("/notifications"), query);
    co_return envelope<NotificationListResponse>(r, &NotificationListResponse::fromJson);
}

QCoro::Task<NotificationApi::Reply<NoData>> NotificationApi::markAllAsRead()
{
    const HttpResult r = co_await m_client->put(QStringLiteral("/notifications/read-all"));
    co_return envelope<NoData>(r, &ignoreData);
}

QCoro::Task<NotificationApi::Reply<NoData>> NotificationApi::deleteNotification(qint64 id)
{
    const HttpResult r = co_await m_client->del(QStringLiteral("/notifications/") + QString::number(id));
    co_return envelope<NoData>(r, &ignoreData);
}
